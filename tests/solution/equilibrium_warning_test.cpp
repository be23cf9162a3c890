// The equilibrium check after each load case (warning 550 in the run-message
// file, 5501 in the report): no shipped example and no reference input warns,
// a sound solution leaves only round-off whatever the size of its loads or its
// unit system, and a solution that does not balance the loads it reports
// warns once its imbalance passes a millionth of the largest moment (never
// below 1 in-lb, or its SI equal).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/solution/solver_fixture.h"
#include "tests/plot_records.h"
#include "test_support.h"
#include "engine/run_files.h"

namespace {

using namespace solver_test;
namespace fs = std::filesystem;

const std::string SOURCE = ORMYX_SOURCE_DIR;

std::vector<std::string> All_Inputs() {
  std::vector<std::string> all;
  for (const char* dir : {"/examples", "/tests/data", "/tests/data/golden"}) {
    std::vector<std::string> part;
    for (const auto& e : fs::directory_iterator(SOURCE + dir))
      if (e.is_regular_file() && e.path().extension() == ".inp") part.push_back(e.path().string());
    std::sort(part.begin(), part.end());
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

class Sound_Input : public ::testing::TestWithParam<std::string> {};

// Every load case of every example and reference input ends without the
// warning; each reported case (not summary-only, no stiffness matrix) shows
// the verification line instead.
TEST_P(Sound_Input, NoImbalanceWarning) {
  const std::string stem = fs::path(GetParam()).stem().string();
  const std::string dir = ormyx_test::Prepare_Input_Folder(GetParam(), "equilibrium");
  const int status = ormyx_test::Run_OGO_In(dir);
  const std::string rep = ormyx_test::Read_File(dir + "/" + stem + ".out");
  const std::string msg = ormyx_test::Read_File(dir + "/" + stem + ".msg");
  EXPECT_LT(status, 100) << msg;  // warnings (negative) allowed, no error
  for (const std::string* text : {&rep, &msg}) {
    EXPECT_EQ(ormyx_test::Count_Containing(*text, "SOLUTION ERROR 550"), 0) << stem;
    EXPECT_EQ(ormyx_test::Count_Containing(*text, "Solution Error 550"), 0) << stem;
    EXPECT_EQ(ormyx_test::Count_Containing(*text, "imbalance"), 0) << stem;
  }
  const int verified = ormyx_test::Count_Containing(
      rep, "Output Verification: Computed forces and moments are within specified convergence limits.");
  const int cases = ormyx_test::Count_Containing(rep, "Output Summary for Load Case No. ");
  // A stiffness-matrix run has no verification line.
  if (ormyx_test::Read_File(GetParam()).find("ComputeKmatrix YES") == std::string::npos) {
    EXPECT_EQ(verified, cases) << stem;
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Sound_Input, ::testing::ValuesIn(All_Inputs()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           std::string s = fs::path(p.param).stem().string();
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

// Report and run-message files of a test that calls the routines directly.
struct Capture {
  std::string dir = ormyx_test::Make_Temp_Dir("equilibrium");
  Capture() {
    Open_Output(CH_REPORT, dir + "/report.out");
    Open_Output(CH_MESSAGE, dir + "/run.msg");
    Open_Output(CH_PLOT, dir + "/plot.plt");
  }
  std::string Report() {
    Close_Output(CH_REPORT);
    Close_Output(CH_MESSAGE);
    Close_Output(CH_PLOT);
    return ormyx_test::Read_File(dir + "/report.out") + ormyx_test::Read_File(dir + "/run.msg");
  }
};

// One case of the table: an elastic pile (lambda L = 12, 100 increments) in a
// uniform subgrade, head shear V in the unit system, with the soil modulus of
// every node changed by the given fraction after the solution (deflections
// reported with soil reactions they were not solved for), and whether the
// check warns.
struct Case {
  const char* what;
  int units;
  double V;
  int type;
  double disturbance;
  bool warns;
};

// A pile that carries 1e4 lb has a largest moment of some 1.6e5 in-lb, so a
// 1e-4 disturbance of its soil reaction gives an imbalance far above both
// 1e-6 of that moment and 1 in-lb; with 1 lb it lies below the 1 in-lb floor.
const Case CASES[] = {
    {"sound, US, 1e4 lb", US_UNITS, 1.0e4, 1, 0.0, false},
    {"sound, US, 1e9 lb (round-off alone)", US_UNITS, 1.0e9, 1, 0.0, false},
    {"sound, SI, 44.48 kN", SI_UNITS, 44.48, 1, 0.0, false},
    {"sound, US, fixed head", US_UNITS, 1.0e4, 2, 0.0, false},
    {"sound, US, 1e-6 lb (almost nothing)", US_UNITS, 1.0e-6, 1, 0.0, false},
    {"unbalanced, US, 1e4 lb", US_UNITS, 1.0e4, 1, 1.0e-2, true},
    {"unbalanced, US, 1e9 lb", US_UNITS, 1.0e9, 1, 1.0e-4, true},
    {"unbalanced, US, fixed head", US_UNITS, 1.0e4, 2, 1.0e-2, true},
    {"unbalanced, SI, 4.448e6 kN", SI_UNITS, 4.448e6, 1, 1.0e-4, true},
    {"unbalanced below the floor, US, 1 lb", US_UNITS, 1.0, 1, 1.0e-2, false},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Imbalance : public ::testing::TestWithParam<Case> {};

TEST_P(Imbalance, WarnsOnlyWhenTheSolutionDoesNotBalance) {
  const Case& c = GetParam();
  const double lambda = Lambda(1000.0, 1.0e10);
  Setup_Elastic_Pile(12.0 / lambda, 100, 1.0e10);
  RS().prob.opt.IUNITS = c.units;
  Set_Unit_Labels(c.units);
  RS().prob.opt.i_PrintIncrement = 50;
  g_subgrade = 1000.0;
  Set_Load(c.type, c.V, 0.0);
  Build_Pile_Nodes();
  Analyse_Load_Case(1);
  ASSERT_EQ(RS().status.i_ErrorNumber, 0);
  Pile_Model& pm = RS().sol.pile;
  for (int k = 1; k <= pm.i_Number_of_Nodes; ++k) pm.rd_SoilModulus[k] *= 1.0 + c.disturbance;
  Capture cap;
  Write_Pile_Response(1, 6);
  const std::string text = cap.Report();
  const Node_Results& r = RS().sol.res;
  const double im = std::fabs(r.rd_MaxMomentImbalance), M = std::fabs(r.rd_MaxMoment);
  if (c.disturbance == 0.0) {
    EXPECT_LT(im, 1e-10 * M) << c.what;
  }
  const bool warned = text.find(c.units == US_UNITS ? "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****"
                                                    : "**** Warning - Possible Solution Error 5501 ****") !=
                      std::string::npos;
  EXPECT_EQ(warned, c.warns) << c.what << ": imbalance " << im << " of a largest moment " << M;
  EXPECT_EQ(text.find("Output Verification") == std::string::npos, c.warns) << c.what;
  if (c.warns) {
    // The limit: a millionth of the largest moment, not less than 1 in-lb.
    const double floor_limit = c.units == US_UNITS ? 1.0 : 0.00011298;
    EXPECT_GT(im, std::max(floor_limit, 1e-6 * M)) << c.what;
    EXPECT_NE(text.find(c.units == US_UNITS ? "**** Warning - POSSIBLE SOLUTION ERROR 550 ****"
                                            : "**** Warning - Possible Solution Error 550 ****"),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Imbalance, ::testing::ValuesIn(CASES));

// A pile whose stiffness changes a hundredfold within its top 2 ft: its
// discretisation error at 40 increments is large (the head deflection some 16 %
// below that at 400 increments) while every segment balances; the check does
// not pretend to see that error.
std::string Two_Stiffness_Input(int increments) {
  auto section = [](int n, double length, double inertia) {
    return std::to_string(n) + "\n11\n" + std::to_string(length) + "\n2\n4.0E6\n24.0\n24.0\n452.389\n452.389\n" +
           std::to_string(inertia) + "\n" + std::to_string(inertia) + "\n";
  };
  return "ORMYXP6\nTITLE\nElastic pile, 24 in, I 162.86 in4 over the top 2 ft, 16286 in4 below\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
         "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 300\n"
         "MaxDeflection 10.0\nTolerance 1.0E-5\nIncrements " + std::to_string(increments) +
         "\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\nComputeInteraction NO\n"
         "SECTIONS\n2\n" + section(1, 2.0, 162.86) + section(2, 38.0, 16286.0) +
         "SOIL LAYERS\n1\n1 0.0 50.0\n110.0 500.0 0.02\n110.0 800.0 0.01\n"
         "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\nEND\n";
}

double Head_Deflection(const std::string& report) {
  const std::string label = "Pile-head deflection             = ";
  const auto at = report.find(label);
  return at == std::string::npos ? std::nan("") : std::stod(report.substr(at + label.size()));
}

TEST(Imbalance_Limits, CoarseButBalancedSolutionDoesNotWarn) {
  const auto coarse = ormyx_test::Run_Engine(Two_Stiffness_Input(40));
  const auto fine = ormyx_test::Run_Engine(Two_Stiffness_Input(400));
  ASSERT_EQ(coarse.status, 0) << coarse.report;
  ASSERT_EQ(fine.status, 0) << fine.report;
  const double y40 = Head_Deflection(coarse.report), y400 = Head_Deflection(fine.report);
  EXPECT_GT((y400 - y40) / y400, 0.10);
  for (const auto* r : {&coarse, &fine}) {
    EXPECT_EQ(r->message.find("550"), std::string::npos);
    EXPECT_NE(r->report.find("Output Verification"), std::string::npos);
  }
}

// A 24 in elastic pile cut to 2 ft (EI = 6.5e10 lb-in2, h = 0.24 in), fixed
// head, 10 kips, in stiff clay without free water: the rows of its head system differ only in
// their last digits. Eliminated in natural order they lost the equations of
// nodes 1 and 2 (the largest shear came out as 10 506 lb, at node 2, and the
// check warned); with the row exchanges of a small pivot the
// solution keeps its statics from the head down and does not warn.
const char* const SHORT_STIFF_PILE =
    "ORMYXP6\nTITLE\nElastic pile, 24 in, 2 ft long, fixed head\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
    "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 300\n"
    "MaxDeflection 1000.0\nTolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\n"
    "PrintPYCurves NO\nComputeInteraction NO\n"
    "SECTIONS\n1\n1\n11\n2.0\n2\n4.0E6\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n"
    "SOIL LAYERS\n1\n3 0.0 50.0\n120.0 1000.0 0.007\n120.0 1000.0 0.007\n"
    "LOADING\n1\n1 2 10000.0 0.0 0.0 1\n0\nEND\n";

TEST(Imbalance_Limits, ShortStiffPileKeepsItsStatics) {
  const auto r = ormyx_test::Run_Engine(SHORT_STIFF_PILE);
  ASSERT_EQ(r.status, 0) << r.report;
  const std::vector<ormyx_test::Plot_Node> nodes = ormyx_test::Plot_Nodes(r.plot);
  ASSERT_EQ(nodes.size(), 101u);
  EXPECT_NEAR(nodes[0].V, 10000.0, 1e-2);  // seven digits in the plot file
  // Shear down the pile by the statics of the soil reactions (trapezoids).
  double statics = nodes[0].V;
  for (int k = 1; k <= 3; ++k) {
    statics += 0.5 * (nodes[k].x - nodes[k - 1].x) * (nodes[k - 1].p + nodes[k].p);
    EXPECT_NEAR(nodes[k].V, statics, 1e-5 * 10000.0) << "node " << k + 1;
  }
  for (const ormyx_test::Plot_Node& n : nodes) EXPECT_LE(std::fabs(n.V), 10000.0 + 1e-2) << n.x;
  EXPECT_EQ(r.message.find("POSSIBLE SOLUTION ERROR 550"), std::string::npos) << r.message;
  EXPECT_EQ(r.report.find("POSSIBLE SOLUTION ERROR 5501"), std::string::npos);
}

// The same pile in a length study: every length short enough to be rigid
// (its soil reactions all of one sign) carries its largest shear at the
// head, where it equals the head shear.
TEST(Imbalance_Limits, LengthStudyOfAShortPileReportsTheHeadShear) {
  std::string input = SHORT_STIFF_PILE;
  const std::string one = "1 2 10000.0 0.0 0.0 1\n", study = "1 2 10000.0 0.0 0.0 0\n";
  input.replace(input.find(one), one.size(), study);
  const std::string two_ft = "\n11\n2.0\n", ten_ft = "\n11\n10.0\n";
  input.replace(input.find(two_ft), two_ft.size(), ten_ft);
  const auto r = ormyx_test::Run_Engine(input);
  ASSERT_EQ(r.status, 0) << r.report;
  int rows = 0;
  for (const std::string& line : r.plot_lines()) {
    if (line.find("Line 12:") == std::string::npos) continue;
    double length = 0, y = 0, m = 0, v = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf %lf", &length, &y, &m, &v), 4) << line;
    if (length > 48.0) continue;  // 4 ft and shorter: lambda L below 0.3
    ++rows;
    EXPECT_NEAR(std::fabs(v), 10000.0, 1.0) << "length " << length << " in";
  }
  EXPECT_GT(rows, 3);
}

}  // namespace
