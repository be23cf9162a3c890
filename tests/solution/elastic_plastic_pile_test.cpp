// A fixed-head pile of one elastic-plastic section loaded past its plastic
// moment: the stiffness update must settle instead of alternating between
// softened and elastic nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/plot_records.h"
#include "tests/test_support.h"

using namespace ormyx_test;

namespace {

// 60 ft pile, EI = 2.9e11 lb-in2, Mp = 4e5 in-lb, elastic subgrade 50000 psi,
// 24 in wide: the elastic fixed-head moment V/(2 lambda) reaches Mp at 25.5 kips.
std::string Input(const std::string& shear, const std::string& tolerance = "1.0E-5") {
  std::string s =
    "ORMYXP6\n"
    "TITLE\n"
    "Elastic-plastic fixed-head pile\n"
    "x\n"
    "x\n"
    "x\n"
    "x\n"
    "OPTIONS\n"
    "Units USCS\n"
    "UseLRFD NO\n"
    "ComputeKmatrix NO\n"
    "UseTipShear NO\n"
    "UseSoilMovement NO\n"
    "UsePYModifiers NO\n"
    "ComputeEIOnly NO\n"
    "Loading STATIC     0\n"
    "MaxIterations 100\n"
    "MaxDeflection 10.0\n"
    "Tolerance 1.0E-5\n"
    "Increments 100\n"
    "PrintSummaryOnly NO\n"
    "PrintIncrement 5\n"
    "PrintPYCurves NO\n"
    "ComputeInteraction NO\n"
    "SECTIONS\n"
    "1\n"
    "1\n"
    "12\n"
    "60.0\n"
    "2\n"
    "2.9E7\n"
    "4.0E5\n"
    "4.0E5\n"
    "24.0\n"
    "24.0\n"
    "452.389\n"
    "452.389\n"
    "10000.0\n"
    "10000.0\n"
    "SOIL LAYERS\n"
    "1\n"
    "13 0.0 70.0\n"
    "110.0 50000.0\n"
    "110.0 50000.0\n"
    "LOADING\n"
    "1\n"
    "1 2 %SHEAR% 0.0 0.0 1\n"
    "0\n"
    "END\n"
    ;
  s.replace(s.find("%SHEAR%"), 7, shear);
  s.replace(s.find("Tolerance 1.0E-5"), 16, "Tolerance " + tolerance);
  return s;
}

double Summary_Value(const std::string& report, const std::string& label) {
  std::size_t p = report.find(label);
  if (p == std::string::npos) return -1e300;
  return std::stod(report.substr(p + label.size()));
}

}  // namespace

TEST(ElasticPlasticPile, HingeAtTheHeadConverges) {
  // Before nodes were held at Mp this case alternated for 100 iterations and
  // stopped with runtime error 10.
  Run_Result r = Run_Engine(Input("100000"));
  ASSERT_EQ(r.status, 0) << r.message;
  double it = Summary_Value(r.report, "Number of iterations             =");
  EXPECT_GE(it, 6);
  EXPECT_LT(it, 50);
  double m = Summary_Value(r.report, "Maximum bending moment           =");
  EXPECT_NEAR(std::fabs(m), 4.0e5, 0.02 * 4.0e5);  // held at the plastic moment
}

TEST(ElasticPlasticPile, CasesThatConvergedKeepTheirResults) {
  // 20 kips stays elastic. Past the hinge the head node is far softer than
  // the node below it; the head shear condition now takes the stiffness of
  // each node, so the pile carries the given shear (before, 40 kips carried
  // 30.9 kips of soil reaction with a head deflection of 0.0009811 in, and
  // 60 kips 55.4 kips with 0.0022436 in).
  struct Case {
    const char* shear;
    double deflection;
    int iterations;
  } cases[] = {{"20000", 0.0005384, 6}, {"40000", 0.0014281, 8}, {"60000", 0.0024845, 8}};
  for (const Case& c : cases) {
    Run_Result r = Run_Engine(Input(c.shear));
    ASSERT_EQ(r.status, 0) << c.shear;
    EXPECT_NEAR(Summary_Value(r.report, "Pile-head deflection             ="), c.deflection, 5e-8)
        << c.shear;
    EXPECT_EQ(Summary_Value(r.report, "Number of iterations             ="), c.iterations) << c.shear;
  }
}

TEST(ElasticPlasticPile, ConvergedMomentsDoNotExceedThePlasticMoment) {
  // Past 25.5 kips a hinge forms at the fixed head, where the converged moment
  // is Mp; the largest moment may differ from Mp by the effect of the
  // tolerance only (the 40 kips case reported 1.08 Mp before). The soil
  // reaction balances the head shear (trapezoid integral of Line 10's p).
  const double Mp = 4.0e5;
  for (const char* shear : {"40000", "60000", "100000"}) {
    Run_Result r = Run_Engine(Input(shear, "1.0E-6"));
    ASSERT_EQ(r.status, 0) << shear;
    EXPECT_LT(std::fabs(Summary_Value(r.report, "Maximum bending moment           =")), 1.005 * Mp)
        << shear;
    const double V = std::stod(shear);
    EXPECT_NEAR(Integrate_Reaction(Plot_Nodes(r.plot)).force, -V, 1e-6 * V) << shear;
  }
  // At a tight tolerance the head moment of 40 kips is Mp.
  Run_Result r = Run_Engine(Input("40000", "1.0E-8"));
  ASSERT_EQ(r.status, 0);
  EXPECT_NEAR(std::fabs(Summary_Value(r.report, "Maximum bending moment           =")), Mp, 1e-4 * Mp);
  EXPECT_EQ(Summary_Value(r.report, "Depth of maximum bending moment  ="), 0.0);
}
