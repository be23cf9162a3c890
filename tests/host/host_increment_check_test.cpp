// The increment check against a beam on an elastic foundation: Richardson's
// estimate of the discretisation error, from the run and its check run,
// bounds the true error of the run, and too few increments get the verdict
// that says so; the command prints the check and puts it into the page and
// the results document.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "elastic_subgrade_input.h"
#include "host/increment_check.h"
#include "test_support.h"

using namespace ormyx::host;

namespace {

// A long free-head pile with a head shear: y0 = 2 H lambda / k,
// M_max = (H / lambda) e^(-pi/4) sin(pi/4), V_max = H.
struct Closed_Form {
  double y0, m_max, v_max;
};

Closed_Form Long_Pile(const elastic_subgrade::Pile_In_Subgrade& p, double H) {
  const double k = elastic_subgrade::Subgrade_k(p), lam = elastic_subgrade::Lambda(k, elastic_subgrade::EI(p));
  return {2.0 * H * lam / k, H / lam * std::exp(-M_PI / 4) * std::sin(M_PI / 4), H};
}

Plot_Data Run_Plot(elastic_subgrade::Pile_In_Subgrade p, int increments) {
  p.increments = increments;
  ormyx_test::Run_Result r = ormyx_test::Run_Engine(elastic_subgrade::Input(p));
  EXPECT_EQ(r.status, 0) << r.message;
  Plot_Data d;
  Plot_Read_Error e;
  EXPECT_TRUE(fn_Parse_Plot_Text(r.plot, d, e)) << e.message;
  return d;
}

elastic_subgrade::Pile_In_Subgrade Soft_Pile() {
  elastic_subgrade::Pile_In_Subgrade p;
  p.length = 60.0;       // ft; lambda L = 5.7: a long pile
  p.inertia = 2000.0;    // in^4
  p.subgrade = 500.0;    // psi
  p.soil_bottom = 100.0;
  p.loads = {"1 1 20000.0 0.0 0.0 1"};
  return p;
}

}  // namespace

TEST(Increment_Check, ChecksAtTwiceOrHalf) {
  struct Row { int n, check; } rows[] = {{40, 80}, {100, 200}, {250, 500}, {251, 126}, {500, 250}, {79, 158}};
  for (const Row& r : rows) EXPECT_EQ(fn_Check_Increments_For(r.n), r.check) << r.n;
}

TEST(Increment_Check, RichardsonRecoversAQuadraticError) {
  // f(n) = 3 + 50 / n^2: the error of the value at n is 50 / n^2 whichever
  // second run it is estimated from.
  auto f = [](int n) { return 3.0 + 50.0 / (double(n) * n); };
  for (int check : {80, 20, 57}) EXPECT_NEAR(fn_Richardson_Error(f(40), f(check), 40, check), 50.0 / 1600.0, 1e-12);
}

// The estimate of the run's error bounds its true error against the closed
// form, for the head deflection and the largest moment.
TEST(Increment_Check, EstimateBoundsTheTrueErrorOfAnElasticPile) {
  const elastic_subgrade::Pile_In_Subgrade p = Soft_Pile();
  const Closed_Form exact = Long_Pile(p, 20000.0);
  for (int n : {40, 80, 160}) {
    const int m = fn_Check_Increments_For(n);
    Increment_Check c;
    std::string why;
    ASSERT_TRUE(fn_Compare_Increments(Run_Plot(p, n), Run_Plot(p, m), n, m, c, why)) << why;
    ASSERT_EQ(c.cases.size(), 1u);
    const Increment_Check_Case& k = c.cases[0];
    const double true_y = std::fabs(k.run[FIG_HEAD_DEFLECTION] - exact.y0) / exact.y0;
    const double true_m = std::fabs(k.run[FIG_MAX_MOMENT] - exact.m_max) / exact.m_max;
    EXPECT_GE(k.estimate[FIG_HEAD_DEFLECTION], true_y) << n;
    EXPECT_GE(k.estimate[FIG_MAX_MOMENT], true_m) << n;
    EXPECT_NEAR(k.run[FIG_MAX_SHEAR], exact.v_max, 0.01 * exact.v_max) << n;
  }
}

TEST(Increment_Check, VerdictSaysWhetherTheIncrementsSuffice) {
  elastic_subgrade::Pile_In_Subgrade p = Soft_Pile();
  Increment_Check coarse, fine;
  std::string why;
  ASSERT_TRUE(fn_Compare_Increments(Run_Plot(p, 40), Run_Plot(p, 80), 40, 80, coarse, why)) << why;
  ASSERT_TRUE(fn_Compare_Increments(Run_Plot(p, 250), Run_Plot(p, 500), 250, 500, fine, why)) << why;
  EXPECT_FALSE(coarse.suffice);
  EXPECT_NE(coarse.verdict.find("the increments do not suffice"), std::string::npos) << coarse.verdict;
  EXPECT_TRUE(fine.suffice);
  EXPECT_EQ(fine.verdict, "changes below 1 %: the increments suffice");
  const std::string text = fn_Increment_Check_Text(fine);
  EXPECT_NE(text.find("increments: 250 against 500"), std::string::npos) << text;
  EXPECT_NE(text.find(fine.verdict), std::string::npos) << text;
}

TEST(Increment_Check, RunsWithoutMatchingCasesAreRefused) {
  Plot_Data a, b;
  Increment_Check c;
  std::string why;
  EXPECT_FALSE(fn_Compare_Increments(a, b, 100, 200, c, why));
  EXPECT_EQ(why, "the run has no load case to check");
  a.summary.resize(2);
  b.summary.resize(1);
  EXPECT_FALSE(fn_Compare_Increments(a, b, 100, 200, c, why));
  EXPECT_EQ(why, "the check run has 1 load cases, the run 2");
}

// The command: the check printed after the outcome, and written into the
// page and the results document; nothing of the check runs is left beside
// the outputs.
namespace {

struct Cli_Run {
  int exit_code = -1;
  std::string out;
};

Cli_Run Run_Cli(const std::string& dir, const std::string& args) {
  const std::string out = dir + "/.stdout";
  const std::string cmd = "cd '" + dir + "' && '" + ORMYX_CLI + "' " + args + " >'" + out + "' 2>&1 </dev/null";
  const int st = std::system(cmd.c_str());
  Cli_Run r;
  r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = ormyx_test::Read_File(out);
  std::filesystem::remove(out);
  return r;
}

}  // namespace

TEST(Increment_Check_Command, PrintsTheCheckAndWritesItIntoThePageAndDocument) {
  const std::string dir = ormyx_test::Make_Temp_Dir("increment_cli");
  elastic_subgrade::Pile_In_Subgrade p = Soft_Pile();
  p.increments = 40;
  ormyx_test::Write_File(dir + "/pile.inp", elastic_subgrade::Input(p));
  const Cli_Run r = Run_Cli(dir, "--check-increments --html --json pile.inp");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_NE(r.out.find("status: 0\nincrements: 40 against 80\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the increments do not suffice; use more and check again"), std::string::npos) << r.out;

  const nlohmann::json doc = nlohmann::json::parse(ormyx_test::Read_File(dir + "/pile.json"));
  const nlohmann::json& c = doc.at("increment_check");
  EXPECT_EQ(c.at("run_increments"), 40);
  EXPECT_EQ(c.at("check_increments"), 80);
  EXPECT_EQ(c.at("suffice"), false);
  ASSERT_EQ(c.at("cases").size(), 1u);
  const double y40 = c["cases"][0]["head_deflection"]["run"], y80 = c["cases"][0]["head_deflection"]["check"];
  EXPECT_GT(std::fabs(y40 - y80), 0.01 * std::fabs(y80));
  const std::string page = ormyx_test::Read_File(dir + "/pile.html");
  EXPECT_NE(page.find("<table id=\"increment-check\">"), std::string::npos);
  EXPECT_NE(page.find(c.at("verdict").get<std::string>()), std::string::npos);

  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"pile.html", "pile.inp", "pile.json", "pile.msg", "pile.out", "pile.plt"}));
}

TEST(Increment_Check_Command, ARunWithoutLoadCasesSaysSoAndKeepsItsStatus) {
  const std::string dir = ormyx_test::Make_Temp_Dir("increment_cli_ei");
  const Cli_Run r = Run_Cli(dir, "--check-increments --out . '" + ormyx_test::Example_Path("si_ei_only.inp") + "'");
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_NE(r.out.find("increment check: not made: the run has no load case to check"), std::string::npos) << r.out;
}
