// A 24 in x 0.5 in steel pipe, 60 ft, elastic, in one soft clay layer
// (c = 500 psf, gamma' = 50 pcf, eps50 = 0.01, static), 400 increments, 500
// iterations, free head with shear V. Below 1e-5 y50 the limiting modulus is a
// third of the curve's secant there, and nodes near a zero crossing of the
// deflection used to flip between the two branches for ever at tolerances of
// 1e-6 in and 1e-7 in (runtime error 10). Such nodes are now held on the
// secant at the threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/test_support.h"

using namespace ormyx_test;

namespace {

std::string Pipe_Input(const std::string& shear, const std::string& tol, int model_code) {
  std::string s =
      "ORMYXP6\nTITLE\nSteel pipe in soft clay\nx\nx\nx\nx\n"
      "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
      "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\n"
      "MaxIterations 500\nMaxDeflection 100.0\nTolerance %TOL%\nIncrements 400\n"
      "PrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\nComputeInteraction NO\n"
      "SECTIONS\n1\n1\n11\n60.0\n3\n2.9E7\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n"
      "2549.3\n2549.3\n"
      "SOIL LAYERS\n1\n%MODEL% 0.0 70.0\n%PROPS%\n%PROPS%\n"
      "LOADING\n1\n1 1 %SHEAR% 0.0 0.0 1\n0\nEND\n";
  auto put = [&s](const std::string& key, const std::string& v) {
    s.replace(s.find(key), key.size(), v);
  };
  put("%TOL%", tol);
  put("%MODEL%", std::to_string(model_code));
  // Soft clay with J = 0.5 from the profile gives the same curve as code 1.
  const std::string props = model_code == 15 ? "50.0 500.0 0.01 0.5" : "50.0 500.0 0.01";
  put("%PROPS%", props);
  put("%PROPS%", props);
  put("%SHEAR%", shear);
  return s;
}

// Number of iterations of the case, from the output summary.
int Iterations(const std::string& report) {
  const std::string label = "Number of iterations             =";
  const std::size_t p = report.find(label);
  return p == std::string::npos ? -1 : std::stoi(report.substr(p + label.size()));
}

// Head deflection from plot record Line 10 of node 1 (seven digits).
double Head_Deflection(const std::string& plot) {
  for (const std::string& l : Split_Lines(plot)) {
    if (l.find("Line 10(  1)") == std::string::npos) continue;
    double x = 0.0, y = 0.0;
    std::sscanf(l.c_str(), "%lf %lf", &x, &y);
    return y;
  }
  return -1e300;
}

}  // namespace

// The hardest cases of the table of V = 5 .. 60 kips by tolerance: each
// ended with runtime error 10 after 500 iterations before nodes were held.
// The iteration counts are those of the table; the head deflection must agree
// with the run of the same shear at 1e-5 in, which converged before the change
// as well (0.1344090, 0.2858398, 0.7361838, 1.030888, 1.370062 in), within the
// spread of the tolerance sequence, 2e-5 in.
TEST(SoftClayConvergence, AlternatingNodesAreHeldAndTheCaseConverges) {
  struct Case {
    const char* shear;
    const char* tol;
    int iterations;
    double y_at_1e5;
  } cases[] = {
      {"25000.0", "1.0E-6", 31, 0.7361838}, {"30000.0", "1.0E-6", 32, 1.030888},
      {"35000.0", "1.0E-6", 33, 1.370062},  {"10000.0", "1.0E-7", 33, 0.1344090},
      {"15000.0", "1.0E-7", 34, 0.2858398},
  };
  for (const Case& c : cases) {
    Run_Result r = Run_Engine(Pipe_Input(c.shear, c.tol, 1));
    ASSERT_EQ(r.status, 0) << c.shear << " " << c.tol;
    EXPECT_EQ(Iterations(r.report), c.iterations) << c.shear << " " << c.tol;
    EXPECT_NEAR(Head_Deflection(r.plot), c.y_at_1e5, 2e-5) << c.shear << " " << c.tol;
    EXPECT_EQ(Count_Containing(r.report, "Runtime Error No. 10"), 0);
  }
}

TEST(SoftClayConvergence, SoftClayWithJHoldsAlternatingNodesToo) {
  // J = 0.5 in the profile gives the curve of code 1, hence the same run.
  Run_Result r = Run_Engine(Pipe_Input("25000.0", "1.0E-6", 15));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Iterations(r.report), 31);
  EXPECT_NEAR(Head_Deflection(r.plot), 0.7361972, 1e-7);
}

TEST(SoftClayConvergence, CasesWithoutAlternationAreUnchanged) {
  // No node of these runs changes branch more than five times: iterations and
  // head deflection are those of the runs before nodes were held.
  struct Case {
    const char* shear;
    const char* tol;
    int iterations;
    double y;
  } cases[] = {{"5000.0", "1.0E-7", 28, 0.03670603},
               {"20000.0", "1.0E-7", 36, 0.4872701},
               {"60000.0", "1.0E-6", 35, 3.700471}};
  for (const Case& c : cases) {
    Run_Result r = Run_Engine(Pipe_Input(c.shear, c.tol, 1));
    ASSERT_EQ(r.status, 0) << c.shear;
    EXPECT_EQ(Iterations(r.report), c.iterations) << c.shear;
    EXPECT_NEAR(Head_Deflection(r.plot), c.y, 0.5e-7 * std::fmax(1.0, c.y)) << c.shear;
  }
}
