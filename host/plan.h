// Planning the runs of the ormyx command: one job for every input file, with
// its output folder and file names, and the checks that make a usage error
// (missing inputs, unusable output folders, outputs that collide).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ormyx::host {

constexpr int MAX_JOBS = 1024;

struct Batch_Options {
  std::vector<std::string> inputs;
  std::string out_dir;
  bool has_out = false;
  int jobs = 1;
  bool html = false;  // also write STEM.html, the report page of each run
  bool json = false;  // also write STEM.json, the results document of each run
  bool quiet = false; // print no outcome blocks (the runs of the increment check)
  // The engine entry the workers call; null: OGO. Tests put a wrapper here
  // to make a worker fail in chosen ways.
  int32_t (*engine)(int32_t) = nullptr;
};

// Names of the run files inside the work folder.
struct Run_Names {
  std::string input, report, plot, message;
};

// One input file and its run.
struct Job {
  std::string arg;                // the input as given on the command line
  std::filesystem::path input;    // absolute path of the input
  std::filesystem::path out_dir;  // absolute output folder
  std::string stem;               // base name of the outputs
  Run_Names names;
  bool html = false;              // write STEM.html after the run
  bool json = false;              // write STEM.json after the run
  std::filesystem::path work;     // work folder, empty when none exists
  bool running = false;           // a worker runs it
  bool done = false;
  int exit_code = 0;
  std::string block;              // the lines to print for this input
};

// Strict parse of a job count: digits only, 1 .. MAX_JOBS.
bool fn_Parse_Jobs(const std::string& text, int& jobs);

// Builds the jobs of opt.inputs and checks everything that makes a usage
// error. Returns -1 to go on, else the exit code (the message is printed).
int fn_Plan_Jobs(const Batch_Options& opt, std::vector<Job>& jobs);

// Prints "ormyx: INPUT: message" on the error output.
void Host_Error(const Job& job, const std::string& message);

}  // namespace ormyx::host
