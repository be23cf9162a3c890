// The increment check against a beam on an elastic foundation: Richardson's
// estimate of the discretisation error, from the run and its check run,
// bounds the true error of the run, and too few increments get the verdict
// that says so.
#include <gtest/gtest.h>

#include <cmath>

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
