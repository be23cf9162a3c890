// The batch runner of the ormyx command: every input runs in a worker
// process (host/workers) in a private work folder (host/work_folder); after
// the run its files move into place and its outcome is printed.
#pragma once
#include "host/plan.h"

namespace ormyx::host {

// Checks the inputs and output folders (usage errors exit with 2), runs every
// input, at most opt.jobs at a time, prints their outcome blocks in input
// order and returns the exit code: 0, EXIT_RUN_ERROR or EXIT_USAGE. A single
// input is a batch of one. A stop signal (SIGINT, SIGTERM, SIGHUP) ends the
// workers, removes the work folders of the runs that were going on, leaving
// the earlier outputs of their inputs as they were, and ends the command by
// that signal.
int fn_Run_Batch(const Batch_Options& opt);

}  // namespace ormyx::host
