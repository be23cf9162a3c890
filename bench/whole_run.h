// One whole run of the engine per benchmark iteration: the input and the
// run's name files written into a fresh work folder, OGO called there, the
// folder removed again.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ogo.h"

namespace ormyx_bench {

// Runs input once in a work folder named after tag; the run's status.
inline int32_t Run_Once(const std::string& input, const std::string& tag) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ormyx-" + tag + "-" + std::to_string(getpid()));
  const fs::path old = fs::current_path();
  fs::create_directories(dir);
  std::ofstream(dir / "input.inp") << input;
  std::ofstream(dir / "NAMES.DAT") << "input.inp\nreport.out\nplot.plt\nrun.msg\n";
  std::ofstream(dir / "M_vs_EI_report_names.txt") << "";
  fs::current_path(dir);
  const int32_t status = OGO(6034);
  fs::current_path(old);
  fs::remove_all(dir);
  return status;
}

// Runs input once per iteration of state; the status of the last run.
inline int32_t Run_Whole_Input(benchmark::State& state, const std::string& input, const std::string& tag) {
  int32_t status = 0;
  for (auto _ : state) status = Run_Once(input, tag);
  return status;
}

}  // namespace ormyx_bench
