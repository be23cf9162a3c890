// ormyx --check-increments: every input is run as usual, then again with
// twice the pile increments (half when twice would pass the most allowed),
// and the two runs are compared per load case (host/increment_check). The
// comparison is printed after the outcome of the runs and goes into the
// report page and the results document when they are written.
#pragma once
#include "host/plan.h"

namespace ormyx::host {

// Runs the batch of opt, then the check runs; returns the batch's exit code.
// The check is advice: an input whose check cannot be made (no load case, a
// failed run) says why and leaves the exit code as the batch left it.
int fn_Run_Checked_Batch(const Batch_Options& opt);

}  // namespace ormyx::host
