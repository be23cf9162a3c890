/*
 * Compares a run with a check run made with another number of pile increments.
 * fn_Check_Increments_For picks the check's count. fn_Compare_Increments pairs the two runs' load
 * cases by position, takes the head deflection and the largest moment and shear of each, and
 * derives a relative change and an error estimate from the two increment counts. It then judges
 * the largest change against INCREMENT_CHANGE_LIMIT, and the text and HTML functions print the
 * resulting Increment_Check as a console table and a page table.
 */
#include "host/increment_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ormyx::host {

// Indexed by the FIG_ constants, so the order must match the one Fill_Figures uses.
const char* const INCREMENT_FIGURE_NAMES[FIG_COUNT] = {"head deflection", "largest moment",
                                                      "largest shear"};

// Doubles n while that stays within MAX_INCREMENTS, and otherwise halves it, rounding up, but not
// below MIN_INCREMENTS. With the limit of 500 in the usage text, 100 gives 200 and 300 gives 150.
int fn_Check_Increments_For(int n) {
  if (2 * n <= MAX_INCREMENTS) return 2 * n;
  return std::max(MIN_INCREMENTS, (n + 1) / 2);
}

// f(h) = f + C h^2 with h = L/n: two runs give C, and the error of the run
// at n_run is C (L/n_run)^2.
double fn_Richardson_Error(double run, double check, int n_run, int n_check) {
  // Equal counts would make a - b zero, so the estimate is 0. Example: run 1.00 at n = 100 and
  // check 0.97 at n = 200 give a = 1e-4, b = 2.5e-5, and 0.03 × 1e-4 / 7.5e-5 = 0.04. A coarser
  // check gives -(run - check)/3.
  if (n_run == n_check) return 0.0;
  const double a = 1.0 / (double(n_run) * n_run), b = 1.0 / (double(n_check) * n_check);
  return (run - check) * a / (a - b);
}

namespace {

// The change is scaled by the larger magnitude: 0.97 against 1.00 gives 0.03. It is 0 when both
// values are zero.
double fn_Relative(double delta, double a, double b) {
  const double scale = std::max(std::fabs(a), std::fabs(b));
  return scale > 0.0 ? std::fabs(delta) / scale : 0.0;
}

void Fill_Figures(const Plot_Summary_Row& row, double (&f)[FIG_COUNT]) {
  f[FIG_HEAD_DEFLECTION] = row.top_y;
  // The moment and shear are compared as magnitudes, so a sign flip of the extreme does not count
  // as a change; the head deflection keeps its sign.
  f[FIG_MAX_MOMENT] = std::fabs(row.max_moment);
  f[FIG_MAX_SHEAR] = std::fabs(row.max_shear);
}

// Three significant digits of the fraction as a percentage: 0.0123 gives "1.23 %".
std::string fn_Percent(double fraction) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g %%", 100.0 * fraction);
  return buf;
}

}  // namespace

double fn_Error_Estimate(double run, double check, int n_run, int n_check) {
  // The estimate is relative to |run| alone and scaled by ERROR_SAFETY_FACTOR; it is 0 when the
  // run value is zero.
  return fn_Relative(ERROR_SAFETY_FACTOR * fn_Richardson_Error(run, check, n_run, n_check), run, run);
}

bool fn_Compare_Increments(const Plot_Data& run, const Plot_Data& check, int n_run, int n_check,
                           Increment_Check& out, std::string& why) {
  // The result is reset first, so a failed comparison returns the two counts and nothing left over
  // from an earlier call.
  out = Increment_Check{};
  out.run_increments = n_run;
  out.check_increments = n_check;
  if (run.summary.empty()) {
    why = "the run has no load case to check";
    return false;
  }
  if (check.summary.size() != run.summary.size()) {
    why = "the check run has " + std::to_string(check.summary.size()) + " load cases, the run " +
          std::to_string(run.summary.size());
    return false;
  }
  for (std::size_t i = 0; i < run.summary.size(); ++i) {
    Increment_Check_Case c;
    c.number = int(i) + 1;
    Fill_Figures(run.summary[i], c.run);
    Fill_Figures(check.summary[i], c.check);
    for (int f = 0; f < FIG_COUNT; ++f) {
      c.change[f] = fn_Relative(c.check[f] - c.run[f], c.run[f], c.check[f]);
      c.estimate[f] = fn_Error_Estimate(c.run[f], c.check[f], n_run, n_check);
      // Only the changes decide the verdict; the estimates are only shown.
      out.largest_change = std::max(out.largest_change, c.change[f]);
    }
    out.cases.push_back(c);
  }
  // The limit is strict: a change exactly at INCREMENT_CHANGE_LIMIT does not suffice. Advice to
  // use more increments is given only while the run is below MAX_INCREMENTS.
  out.suffice = out.largest_change < INCREMENT_CHANGE_LIMIT;
  if (out.suffice)
    out.verdict = "changes below 1 %: the increments suffice";
  else if (n_run >= MAX_INCREMENTS)
    out.verdict = "changes up to " + fn_Percent(out.largest_change) +
                  ": the increments do not suffice, and " + std::to_string(MAX_INCREMENTS) +
                  " is the most allowed";
  else
    out.verdict = "changes up to " + fn_Percent(out.largest_change) +
                  ": the increments do not suffice; use more and check again";
  return true;
}

std::string fn_Increment_Check_Text(const Increment_Check& check) {
  char line[256];
  std::string s = "increments: " + std::to_string(check.run_increments) + " against " +
                  std::to_string(check.check_increments) + "\n";
  // Fixed-width columns, with one line per load case and figure and the verdict last.
  std::snprintf(line, sizeof line, "  %-4s %-16s %14s %14s %9s %10s\n", "case", "figure", "run",
                "check", "change", "est. error");
  s += line;
  for (const Increment_Check_Case& c : check.cases)
    for (int f = 0; f < FIG_COUNT; ++f) {
      std::snprintf(line, sizeof line, "  %-4d %-16s %14.6g %14.6g %9s %10s\n", c.number,
                    INCREMENT_FIGURE_NAMES[f], c.run[f], c.check[f], fn_Percent(c.change[f]).c_str(),
                    fn_Percent(c.estimate[f]).c_str());
      s += line;
    }
  s += "  " + check.verdict + "\n";
  return s;
}

std::string fn_Increment_Check_Html(const Increment_Check& check) {
  std::string h = "<table id=\"increment-check\"><caption>Check of the pile increments: " +
                  std::to_string(check.run_increments) + " against " +
                  std::to_string(check.check_increments) +
                  "</caption>\n<tr><th>Load case</th><th>Figure</th><th>Run</th><th>Check</th>"
                  "<th>Change</th><th>Estimated error</th></tr>\n";
  char num[64];
  for (const Increment_Check_Case& c : check.cases)
    for (int f = 0; f < FIG_COUNT; ++f) {
      h += "<tr><td>" + std::to_string(c.number) + "</td><td>" + INCREMENT_FIGURE_NAMES[f] + "</td>";
      // Values use the same %.6g format as the text table, so the page and the console show the
      // same digits.
      std::snprintf(num, sizeof num, "<td>%.6g</td><td>%.6g</td>", c.run[f], c.check[f]);
      h += num;
      h += "<td>" + fn_Percent(c.change[f]) + "</td><td>" + fn_Percent(c.estimate[f]) + "</td></tr>\n";
    }
  return h + "</table>\n<p class=\"verdict\">" + check.verdict + "</p>\n";
}

}  // namespace ormyx::host
