/*
 * Runs the user's batch and then an increment check of every planned input. Each input is read as
 * a model, given the check's increment count, written to a temporary folder named after the
 * process id, and all these copies run together as one quiet second batch. Checked_Input keeps, in
 * job order, what the comparison needs afterwards. Each job's own plot file is compared with its
 * check plot, and the table is printed. When the job wrote a results document or report page, the
 * check is added to it. The temporary folder is removed at the end.
 */
#include "host/increment_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/run_control.h"
#include "host/batch.h"
#include "host/host_util.h"
#include "host/html_report.h"
#include "host/increment_check.h"
#include "host/json_report.h"
#include "host/model.h"

namespace ormyx::host {

namespace {

namespace fs = std::filesystem;

// The positional input of the check run of one input: the same problem with
// the check's number of increments. False, with why, when the input cannot
// be read as a model.
bool fn_Check_Input(const Job& job, int& n_run, int& n_check, std::string& text, std::string& why) {
  std::string source;
  if (!fn_Read_File_If(job.input.string(), source)) {
    why = "cannot read the input";
    return false;
  }
  Model m;
  Model_Error e;
  const std::string name = job.input.filename().string();
  // A file taken by fn_Is_Model_File as a model file is read as TOML, any other as positional
  // input. Either way the check input is written in positional form, with only the increment count
  // changed.
  if (!(fn_Is_Model_File(job.input.string()) ? fn_Read_Model_Toml(source, name, m, e)
                                             : fn_Read_Model_Inp(source, name, m, e))) {
    why = e.text();
    return false;
  }
  // The user's count is read before it is overwritten, so both counts reach the comparison.
  n_run = m.opt.increments;
  n_check = fn_Check_Increments_For(n_run);
  m.opt.increments = n_check;
  text = fn_Write_Model_Inp(m);
  return true;
}

// What the check of one input needs after the runs.
struct Checked_Input {
  Job job;
  bool runnable = false;
  int n_run = 0, n_check = 0;
  std::string check_input;  // the check run's input file
  std::string why;          // why no check could be made
};

// The results document of a run gains the check.
void Add_To_Json(const std::string& path, const Increment_Check& c) {
  std::ifstream in(path);
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;
  doc["increment_check"] = fn_Increment_Check_Json(c);
  std::string why;
  fn_Write_Results_Json(path, doc, why);
}

}  // namespace

int fn_Run_Checked_Batch(const Batch_Options& opt) {
  int code = fn_Run_Batch(opt);
  // A usage error ends here with no check. The check also runs only when fn_Plan_Jobs returns a
  // negative value; any other result returns the batch's code unchanged.
  if (code == EXIT_USAGE) return code;
  std::vector<Job> jobs;
  if (fn_Plan_Jobs(opt, jobs) >= 0) return code;

  std::error_code ec;
  // The folder name carries the process id. It is emptied first so that files left by an earlier
  // process with the same id cannot pass for this run's check plots.
  const fs::path tmp = fs::temp_directory_path(ec) / ("ormyx-check-" + std::to_string(::getpid()));
  fs::remove_all(tmp, ec);
  if (!fs::create_directories(tmp, ec)) {
    std::fprintf(stderr, "ormyx: cannot make a folder for the check runs: %s\n", ec.message().c_str());
    // This failure replaces the batch's exit code with EXIT_RUN_ERROR, even when the batch itself
    // succeeded.
    return EXIT_RUN_ERROR;
  }
  std::vector<Checked_Input> inputs;
  // The check batch writes only into the temporary folder and prints nothing of its own. It uses
  // the same parallelism and engine as the user's batch.
  Batch_Options check;
  check.out_dir = tmp.string();
  check.has_out = true;
  check.jobs = opt.jobs;
  check.quiet = true;
  check.engine = opt.engine;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Checked_Input c;
    c.job = jobs[i];
    std::string text;
    c.runnable = fn_Check_Input(c.job, c.n_run, c.n_check, text, c.why);
    if (c.runnable) {
      // Check inputs are named by position (check1.inp, check2.inp, ...), so two inputs that share
      // a stem do not overwrite each other.
      c.check_input = (tmp / ("check" + std::to_string(i + 1) + ".inp")).string();
      if (fn_Write_Text_File(c.check_input, text)) check.inputs.push_back(c.check_input);
      else c.runnable = false, c.why = "cannot write the input of the check run";
    }
    inputs.push_back(std::move(c));
  }
  // The exit code of the check batch is ignored. A failed check run shows up below as a missing or
  // unreadable check plot.
  if (!check.inputs.empty()) fn_Run_Batch(check);

  for (const Checked_Input& c : inputs) {
    // Lines get the input's name only when the batch has more than one job.
    const std::string prefix = jobs.size() > 1 ? c.job.arg + ": " : "";
    const std::string base = (c.job.out_dir / c.job.stem).string();
    std::string why = c.why;
    Increment_Check result;
    bool made = false;
    if (c.runnable) {
      Plot_Data run, again;
      Plot_Read_Error e;
      // The check run's plot is looked for under its input's stem in the temporary folder, for
      // example check2.plt for the second input.
      const std::string check_plot = (tmp / fs::path(c.check_input).stem()).string() + ".plt";
      if (!fn_Read_Plot_File(base + ".plt", run, e)) why = e.text(base + ".plt");
      else if (!fn_Read_Plot_File(check_plot, again, e)) why = "the check run with " +
                                                           std::to_string(c.n_check) +
                                                           " increments has no readable plot file";
      else made = fn_Compare_Increments(run, again, c.n_run, c.n_check, result, why);
    }
    if (!made) {
      std::printf("%sincrement check: not made: %s\n", prefix.c_str(), why.c_str());
      continue;
    }
    std::string text = fn_Increment_Check_Text(result);
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      std::printf("%s%s\n", prefix.c_str(), text.substr(at, end - at).c_str());
      at = end + 1;
    }
    // The results document and the report page are updated only when the job asked for them.
    // Failures in either leave the exit code as the batch left it.
    if (c.job.json) Add_To_Json(base + ".json", result);
    if (c.job.html) {
      std::string page_why;
      if (!fn_Write_Run_Html(base + ".plt", base + ".msg", base + ".out", base + ".html", c.job.stem,
                             page_why, &result))
        Host_Error(c.job, page_why);
    }
  }
  // Output is flushed before the folder is removed, and the batch's own code is returned.
  std::fflush(stdout);
  fs::remove_all(tmp, ec);
  return code;
}

}  // namespace ormyx::host
