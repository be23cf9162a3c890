// A monopile of the PISA design models against the same pile on p-y curves:
// D = 10 m steel tube (wall 90 mm), 35 m embedded, 500 increments, one load
// case of 10 MN at 87.5 m above the ground, through whole runs of the
// engine (the input and NAMES.DAT written into a temporary folder, OGO
// called there), and the secant iteration of that load case alone (the
// records of the run kept, the case analysed again as the stiffness matrix
// analyses its cases, without reporting). The PISA case (dense sand,
// general Dunkirk sand model) is to stay within twice the p-y case (API
// sand, friction angle 38 degrees).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "bench/whole_run.h"
#include "engine/ogo.h"
#include "engine/run_state.h"
#include "solution/load_case.h"

namespace {

std::string Monopile_Input(const std::string& soil_layers) {
  std::ostringstream s;
  s << "ORMYXP6\nTITLE\nMonopile\n-\n-\n-\n-\nOPTIONS\nUnits SI\nUseLRFD NO\n"
       "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
       "ComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 500\nMaxDeflection 5.0\n"
       "Tolerance 2.54E-7\nIncrements 500\nPrintSummaryOnly NO\nPrintIncrement 10\n"
       "PrintPYCurves NO\nComputeInteraction NO\n"
       "SECTIONS\n1\n1\n11\n35.0\n2\n2.1E8\n10000.0\n10000.0\n2827433.4\n2827433.4\n"
       "3.5342917E13\n3.5342917E13\n"
       "SOIL LAYERS\n"
    << soil_layers << "LOADING\n1\n1 1 10000.0 875000.0 0.0 1\n0\nEND\n";
  return s.str();
}

const char* PISA_SAND = "1\n19 0.0 60.0\n10.0 75.0 100000.0\n10.0 75.0 150000.0\n";
const char* API_SAND = "1\n6 0.0 60.0\n10.0 38.0 40000.0\n10.0 38.0 40000.0\n";

void Run(benchmark::State& state, const char* soil, const char* tag) {
  const int32_t status = ormyx_bench::Run_Whole_Input(state, Monopile_Input(soil), "monopile-" + std::string(tag));
  state.counters["status"] = status;
  state.counters["iterations"] = ormyx::RS().sol.lc.i_IterationsUsed;
  state.counters["head_deflection_mm"] = 1000.0 * ormyx::RS().sol.pile.rd_Y[1];
}

// The load case alone, after one whole run has filled the records.
void Iterate(benchmark::State& state, const char* soil, const char* tag) {
  const int32_t status = ormyx_bench::Run_Once(Monopile_Input(soil), "monopile-case-" + std::string(tag));
  for (auto _ : state) ormyx::Analyse_Case(1, ormyx::CASE_STIFFNESS);
  state.counters["status"] = status;
  state.counters["converged"] = ormyx::RS().sol.lc.b_Converged != 0;
  state.counters["iterations"] = ormyx::RS().sol.lc.i_IterationsUsed;
}

void BM_Monopile_PISA_Sand(benchmark::State& state) { Run(state, PISA_SAND, "pisa"); }
void BM_Monopile_API_Sand(benchmark::State& state) { Run(state, API_SAND, "py"); }
void BM_Monopile_PISA_Sand_Case(benchmark::State& state) { Iterate(state, PISA_SAND, "pisa"); }
void BM_Monopile_API_Sand_Case(benchmark::State& state) { Iterate(state, API_SAND, "py"); }
BENCHMARK(BM_Monopile_PISA_Sand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Monopile_API_Sand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Monopile_PISA_Sand_Case)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Monopile_API_Sand_Case)->Unit(benchmark::kMillisecond);

}  // namespace
