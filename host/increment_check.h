// The check of the number of pile increments: the problem run again with
// twice the increments (half when twice would pass the 500 allowed), and for
// every load case the head deflection, largest moment and largest shear of
// both runs compared. The change between the two runs, and Richardson's
// estimate of the discretisation error of the user's run, tell whether the
// increments suffice.
#pragma once
#include <string>
#include <vector>

#include "host/plot_reader.h"

namespace ormyx::host {

constexpr int MIN_INCREMENTS = 40, MAX_INCREMENTS = 500;

// The limit on the relative change between the two runs below which the
// increments are judged to suffice.
constexpr double INCREMENT_CHANGE_LIMIT = 0.01;

// The three figures compared, in the order of Increment_Figures::value.
enum Increment_Figure { FIG_HEAD_DEFLECTION = 0, FIG_MAX_MOMENT = 1, FIG_MAX_SHEAR = 2, FIG_COUNT = 3 };
extern const char* const INCREMENT_FIGURE_NAMES[FIG_COUNT];  // "head deflection", ...

// One load case: the figures of the user's run and of the check run, their
// relative change, and the estimated relative error of the user's run.
struct Increment_Check_Case {
  int number = 0;
  double run[FIG_COUNT] = {};
  double check[FIG_COUNT] = {};
  double change[FIG_COUNT] = {};    // |check - run| / max(|run|, |check|)
  double estimate[FIG_COUNT] = {};  // estimated |error| / |run| (fn_Error_Estimate)
};

struct Increment_Check {
  int run_increments = 0;
  int check_increments = 0;
  std::vector<Increment_Check_Case> cases;
  double largest_change = 0.0;
  bool suffice = false;
  std::string verdict;  // one line for people
};

// The increments of the check run for a run of n: 2n, or n/2 (rounded up)
// when 2n would pass the largest number allowed.
int fn_Check_Increments_For(int n);

// Richardson's estimate of the error of the value run at n_run increments,
// from a second value at n_check: the error of a second-order difference
// scheme goes with the square of the increment length.
double fn_Richardson_Error(double run, double check, int n_run, int n_check);

// The estimated error of the run, relative to its value: Richardson's
// estimate times a safety factor of 1.25, as in Roache's grid convergence
// index. The factor covers the largest moment and shear, which are taken at
// the nodes and so converge less smoothly than the deflection.
constexpr double ERROR_SAFETY_FACTOR = 1.25;
double fn_Error_Estimate(double run, double check, int n_run, int n_check);

// Compares the summaries (Line 13) of the two runs. False, with why, when a
// run has no load case or the two do not have the same load cases.
bool fn_Compare_Increments(const Plot_Data& run, const Plot_Data& check, int n_run, int n_check,
                           Increment_Check& out, std::string& why);

// The comparison as a small table for the terminal, with the verdict last.
std::string fn_Increment_Check_Text(const Increment_Check& check);

// The comparison as a table of the report page.
std::string fn_Increment_Check_Html(const Increment_Check& check);

}  // namespace ormyx::host
