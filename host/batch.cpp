#include "host/batch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ogo.h"
#include "host/host_util.h"
#include "host/html_report.h"
#include "host/json_report.h"
#include "host/run_texts.h"
#include "host/work_folder.h"
#include "host/workers.h"

namespace ormyx::host {

namespace {

namespace fs = std::filesystem;

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// The stop signal that has arrived, set by its handler.
volatile sig_atomic_t g_signal = 0;

void On_Signal(int sig) { g_signal = sig; }

// A stopping signal that has arrived, or 0. The stopping signals are held
// back outside the wait for the workers, so one may still be pending.
int fn_Pending_Signal() {
  if (g_signal) return g_signal;
  sigset_t pending;
  if (::sigpending(&pending) != 0) return 0;
  for (int sig : STOP_SIGNALS)
    if (sigismember(&pending, sig)) return sig;
  return 0;
}

// Stops the workers after a signal, removes the work folders of the runs
// that were going on (nothing of them has been moved into place) and ends
// the command by that signal, as if it had not been caught.
[[noreturn]] void Abort_Jobs(std::vector<Job>& jobs, Worker_Pool& pool, Work_Folders& folders,
                             int sig) {
  pool.Stop_All();
  for (Job& job : jobs)
    if (job.running) Remove_Work_Folder(job);
  folders.Remove_All();
  ::signal(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  ::sigprocmask(SIG_UNBLOCK, &one, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);
}

// The HTML page and the results document of a finished run, when asked for.
void Write_Pages(Job& job, const Run_Outcome& outcome, bool have_status) {
  const std::string base = (job.out_dir / job.stem).string();
  if (job.html) {
    std::string why;
    if (!fn_Write_Run_Html(base + ".plt", base + ".msg", base + ".out", base + ".html", job.stem,
                           why)) {
      Host_Error(job, why);
      job.exit_code = EXIT_RUN_ERROR;
    }
  }
  if (job.json) {
    // The results document, also for a run that failed: it carries the error.
    Json_Run_Info info;
    info.input_name = job.input.filename().string();
    info.has_status = have_status;
    info.status = outcome.status;
    if (!have_status)
      info.host_error = !outcome.replied && WIFSIGNALED(outcome.wait_status)
                            ? "the analysis stopped abnormally (signal " +
                                  std::to_string(WTERMSIG(outcome.wait_status)) + ")"
                            : std::string("the analysis stopped without a status");
    bool plot_read = false;
    std::string why;
    if (!fn_Write_Run_Json(base + ".plt", base + ".msg", base + ".out", base + ".json", info,
                           plot_read, why)) {
      Host_Error(job, why);
      job.exit_code = EXIT_RUN_ERROR;
    }
  }
}

// True when the worker of a run was ended by a stop signal from outside (a
// kill, the out-of-memory killer): the run was stopped, not ended.
bool fn_Stopped_From_Outside(const Run_Outcome& outcome) {
  if (outcome.replied || !WIFSIGNALED(outcome.wait_status)) return false;
  const int sig = WTERMSIG(outcome.wait_status);
  return sig == SIGINT || sig == SIGTERM || sig == SIGHUP || sig == SIGKILL;
}

// After the run has ended: the printed block from the engine's standard
// output and the run-message file, the run files moved into place, the work
// folder given back (kept, and named, when a file could not be moved).
void Finish_Job(Job& job, const Run_Outcome& outcome, Work_Folders& folders) {
  job.running = false;
  job.done = true;
  if (fn_Stopped_From_Outside(outcome)) {
    // Nothing of a stopped run moves into place.
    Host_Error(job, "the analysis was stopped (signal " +
                        std::to_string(WTERMSIG(outcome.wait_status)) +
                        "); the earlier outputs are left as they were");
    job.exit_code = EXIT_RUN_ERROR;
    Remove_Work_Folder(job);
    return;
  }
  const bool have_status = outcome.replied && outcome.kind == REPLY_STATUS;

  std::vector<std::string> lines;
  for (const std::string& l : fn_Lines(outcome.console))
    if (!fn_Left_Trimmed(l).empty()) lines.push_back(l);
  std::string message;
  if (fn_Read_File_If((job.work / job.names.message).string(), message))
    for (const std::string& l : fn_Outcome_Lines(message)) lines.push_back(l);

  if (have_status) {
    lines.push_back("status: " + std::to_string(outcome.status));
    job.exit_code = outcome.status > 0 ? EXIT_RUN_ERROR : 0;
  } else {
    if (!outcome.replied && WIFSIGNALED(outcome.wait_status))
      Host_Error(job, "the analysis stopped abnormally (signal " +
                          std::to_string(WTERMSIG(outcome.wait_status)) + ")");
    else if (outcome.replied && outcome.kind == REPLY_NO_FOLDER)
      Host_Error(job, "cannot enter the work folder " + job.work.string());
    else if (outcome.replied && outcome.kind == REPLY_ENGINE_FAULT)
      Host_Error(job, "the analysis stopped with an unexpected failure of the engine");
    else
      Host_Error(job, "the analysis stopped without a status");
    job.exit_code = EXIT_RUN_ERROR;
  }

  if (fn_Move_Run_Files(job)) {
    folders.Give_Back(job);
  } else {
    Host_Error(job, "the files that could not be moved are left in " + job.work.string());
    job.exit_code = EXIT_RUN_ERROR;
    job.work.clear();
  }
  Write_Pages(job, outcome, have_status);
  for (const std::string& l : lines) job.block += l + "\n";
}

void Print_Block(const Job& job, bool prefixed) {
  std::string text;
  std::istringstream in(job.block);
  std::string line;
  while (std::getline(in, line)) text += (prefixed ? job.arg + ": " : std::string()) + line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Hands job index to a worker. False when no worker can take it just now
// (nothing is left behind); a job that cannot run at all is finished as failed.
bool Launch(std::vector<Job>& jobs, std::size_t index, Worker_Pool& pool, Work_Folders& folders) {
  Job& job = jobs[index];
  if (!pool.Has_Room()) return false;
  if (!folders.Prepare(job)) {
    job.done = true;
    job.exit_code = EXIT_RUN_ERROR;
    return true;
  }
  const Worker_Pool::Result r = pool.Hand_Out(index, job.work.string());
  if (r == Worker_Pool::TAKEN) {
    job.running = true;
    return true;
  }
  const int e = errno;
  folders.Give_Back(job);
  if (r == Worker_Pool::BUSY && pool.Running() > 0) return false;  // after a run has ended
  Host_Error(job, "cannot start the analysis process: " +
                      (r == Worker_Pool::BUSY ? std::string("no process left") : fn_Errno_Text(e)));
  job.done = true;
  job.exit_code = EXIT_RUN_ERROR;
  return true;
}

// Hands the jobs to the pool as it has room and finishes them as their
// runs end; prints their blocks in input order (none when quiet). Returns
// the worst exit code.
int Run_Jobs(std::vector<Job>& jobs, Worker_Pool& pool, Work_Folders& folders,
             const sigset_t& wait_mask, bool quiet) {
  std::deque<std::size_t> again;  // jobs handed back by a worker that died before them
  std::vector<Pool_Event> events;
  const bool prefixed = jobs.size() > 1;
  std::size_t next = 0, printed = 0;
  int worst = 0;
  while (printed < jobs.size()) {
    if (int sig = fn_Pending_Signal()) Abort_Jobs(jobs, pool, folders, sig);
    while (!again.empty() || next < jobs.size()) {
      const bool retried = !again.empty();
      if (!Launch(jobs, retried ? again.front() : next, pool, folders)) break;
      if (retried) again.pop_front();
      else ++next;
    }
    if (next == jobs.size() && again.empty()) pool.Close_Queues();
    events.clear();
    if (pool.Running() > 0 && !pool.Wait(wait_mask, events) && errno != EINTR) break;
    for (Pool_Event& ev : events) {
      // A worker that died may have been stopped with the whole batch (a
      // Ctrl-C reaches every process of the terminal): the stop comes first.
      if (ev.worker_died)
        if (int sig = fn_Pending_Signal()) Abort_Jobs(jobs, pool, folders, sig);
      Job& job = jobs[ev.job];
      if (ev.handed_back) {
        job.running = false;
        folders.Give_Back(job);
        again.push_back(ev.job);
      } else {
        Finish_Job(job, ev.outcome, folders);
      }
    }
    while (printed < jobs.size() && jobs[printed].done) {
      if (!quiet) Print_Block(jobs[printed], prefixed);
      worst = std::max(worst, jobs[printed].exit_code);
      ++printed;
    }
  }
  return worst;
}

}  // namespace

int fn_Run_Batch(const Batch_Options& opt) {
  std::vector<Job> jobs;
  int code = fn_Plan_Jobs(opt, jobs);
  if (code >= 0) return code;
  // The stopping signals are taken only while waiting for the workers, so a
  // run's files are never half moved when the batch stops.
  struct sigaction sa{};
  sa.sa_handler = On_Signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : STOP_SIGNALS) ::sigaction(sig, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);  // a closed standard output must not stop the runs half way
  sigset_t stopping, old_mask;
  sigemptyset(&stopping);
  for (int sig : STOP_SIGNALS) sigaddset(&stopping, sig);
  ::sigprocmask(SIG_BLOCK, &stopping, &old_mask);
  sigset_t wait_mask = old_mask;
  for (int sig : STOP_SIGNALS) sigdelset(&wait_mask, sig);
  {
    Work_Folders folders;
    Worker_Pool pool(std::min(opt.jobs, int(jobs.size())), opt.engine ? opt.engine : &OGO);
    code = Run_Jobs(jobs, pool, folders, wait_mask, opt.quiet);
  }  // the workers have ended and the work folders are gone, the stop signals still held back
  ::sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  return code;
}

}  // namespace ormyx::host
