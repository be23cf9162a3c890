// Whole runs of positional inputs with PISA layers: each ends normally and
// in balance (the report's output verification, no warning 550); the Cowden
// clay calibration written out as a custom layer gives the same answer as
// the clay model; a run in US customary units gives the SI run's answer
// converted; a pile whose tip lies in a p-y layer runs without base
// reactions.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using ormyx_test::Run_Engine;
using ormyx_test::Run_Result;

constexpr double kPi = 3.14159265358979323846;
constexpr double FT = 0.3048, IN = 0.0254, LBF = 4.4482216152605e-3;  // m, m, kN

std::string Num(double v) {
  std::ostringstream s;
  s.precision(15);
  s << v;
  std::string t = s.str();
  if (t.find_first_of(".eE") == std::string::npos) t += ".0";
  return t;
}

// A steel tube of diameter D and wall t (m), embedded over its whole length
// Lp (m) below a head at the ground, in SI or US customary units; soil lines
// as given (in the file's units); loads "P M" pairs in kN and kN-m.
struct Monopile {
  bool us = false;
  double D = 10.0, t = 0.09, Lp = 35.0;
  std::string soil;
  std::vector<std::pair<double, double>> loads;
  int increments = 200;
};

std::string Input(const Monopile& m) {
  const double E = 2.1e8;  // kPa
  const double A = kPi * m.D * m.t, I = kPi / 8.0 * m.D * m.D * m.D * m.t;
  std::ostringstream s;
  s << "ORMYXP6\nTITLE\nMonopile with PISA layers\n\n\n\n\nOPTIONS\n"
    << "Units " << (m.us ? "USCS" : "SI") << "\nUseLRFD NO\nComputeKmatrix NO\n"
    << "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\n"
    << "Loading STATIC     0\nMaxIterations 500\nMaxDeflection " << (m.us ? "200.0" : "5.0")
    << "\nTolerance " << (m.us ? "4.0E-7" : "1.0E-8") << "\nIncrements " << m.increments
    << "\nPrintSummaryOnly NO\nPrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\n"
    << "SECTIONS\n1\n1\n11\n";
  if (m.us) {
    const double psi = 1.0 / (LBF / (IN * IN));  // psi in a kPa
    s << Num(m.Lp / FT) << "\n2\n" << Num(E * psi) << "\n" << Num(m.D / IN) << "\n" << Num(m.D / IN) << "\n"
      << Num(A / (IN * IN)) << "\n" << Num(A / (IN * IN)) << "\n" << Num(I / std::pow(IN, 4)) << "\n"
      << Num(I / std::pow(IN, 4)) << "\n";
  } else {
    s << Num(m.Lp) << "\n2\n" << Num(E) << "\n" << Num(m.D * 1e3) << "\n" << Num(m.D * 1e3) << "\n"
      << Num(A * 1e6) << "\n" << Num(A * 1e6) << "\n" << Num(I * 1e12) << "\n" << Num(I * 1e12) << "\n";
  }
  s << "SOIL LAYERS\n" << m.soil << "LOADING\n" << m.loads.size() << "\n";
  int c = 0;
  for (const auto& [P, M] : m.loads) {
    const double Pf = m.us ? P / LBF : P, Mf = m.us ? M / (LBF * IN) : M;
    s << ++c << " 1 " << Num(Pf) << " " << Num(Mf) << " 0.0 1\n";
  }
  s << "0\nEND\n";
  return s.str();
}

// Pile-head deflection of each load case from the report's output summaries.
std::vector<double> Head_Deflections(const Run_Result& r) {
  std::vector<double> y;
  for (const std::string& l : r.report_lines()) {
    const auto at = l.find("Pile-head deflection             =");
    if (at != std::string::npos) y.push_back(std::stod(l.substr(at + 35)));
  }
  return y;
}

void Expect_Normal_Balanced_Run(const Run_Result& r, size_t cases) {
  EXPECT_EQ(r.status, 0) << r.message;
  EXPECT_EQ(ormyx_test::Count_Containing(r.report, "Output Verification: Computed forces and moments are within"),
            static_cast<int>(cases))
      << r.report;
  EXPECT_EQ(ormyx_test::Count_Containing(r.report, "ERROR 5501"), 0);
  EXPECT_EQ(ormyx_test::Count_Containing(r.report, "Error 5501"), 0);
}

const char* kSand = "1\n19 0.0 60.0\n10.0 75.0 100000.0\n10.0 75.0 150000.0\n";
const char* kClay = "1\n18 0.0 60.0\n9.0 100.0 60000.0\n9.0 250.0 150000.0\n";
// The Cowden clay calibration as a custom layer (clay normalisation).
const char* kClayAsCustom =
    "1\n20 0.0 60.0\n9.0 100.0 0.0 60000.0\n9.0 250.0 0.0 150000.0\n1\n"
    "1 1 241.4 0 0 0 0\n1 1 0.9390 0 -0.03345 0 0\n1 1 10.6 0 -1.650 0 0\n2 1 10.7 0 -7.101 0 -0.3085\n"
    "3 1 0 0 0 0 0\n1 1 0 0 0 0 0\n1 1 1.420 0 -0.09643 0 0\n1 1 0.2899 0 -0.04775 0 0\n"
    "1 3 235.7 0 0 0 0\n1 3 0.8793 0 -0.03150 0 0\n1 3 2.717 0 -0.3575 0 0\n1 3 0.4038 0 0.04812 0 0\n"
    "1 3 173.1 0 0 0 0\n1 3 1.079 0 -0.1087 0 0\n1 3 0.2146 0 -0.002132 0 0\n1 3 0.8192 0 -0.08588 0 0\n";

TEST(Pisa_Input_Run, SandAndClayMonopilesEndNormallyInBalance) {
  for (const char* soil : {kSand, kClay, kClayAsCustom}) {
    Monopile m;
    m.soil = soil;
    m.loads = {{8000.0, 8000.0 * 87.5}, {18000.0, 18000.0 * 87.5}};
    const Run_Result r = Run_Engine(Input(m));
    Expect_Normal_Balanced_Run(r, 2);
    const std::vector<double> y = Head_Deflections(r);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_GT(y[0], 0.0);
    EXPECT_GT(y[1], 18.0 / 8.0 * y[0]);  // softening
  }
}

TEST(Pisa_Input_Run, CowdenClayAsCustomLayerGivesTheSameAnswer) {
  Monopile a, b;
  a.soil = kClay;
  b.soil = kClayAsCustom;
  a.loads = b.loads = {{12000.0, 12000.0 * 87.5}};
  const std::vector<double> ya = Head_Deflections(Run_Engine(Input(a)));
  const std::vector<double> yb = Head_Deflections(Run_Engine(Input(b)));
  ASSERT_EQ(ya.size(), 1u);
  ASSERT_EQ(yb.size(), 1u);
  EXPECT_EQ(ya[0], yb[0]);
}

// The same monopiles in US customary units (ft, in, psf, pcf, psi, lb): the
// clay and the sand (whose sigma'_v comes from the unit weight).
TEST(Pisa_Input_Run, UsCustomaryUnitsGiveTheSiAnswer) {
  const double psf = 1.0 / (LBF / (FT * FT));  // psf in a kPa
  const double pcf = 1.0 / (LBF / (FT * FT * FT));
  struct Soil {
    int code;
    double gamma, v_top, v_bottom, G_top, G_bottom;  // v: s_u (kPa) or D_R (%)
    bool stress;                                      // v is a stress
  };
  for (const Soil& c : {Soil{18, 9.0, 100.0, 250.0, 60000.0, 150000.0, true},
                        Soil{19, 10.0, 75.0, 75.0, 100000.0, 150000.0, false}}) {
    Monopile si, us;
    std::ostringstream a, b;
    a << "1\n" << c.code << " 0.0 60.0\n"
      << Num(c.gamma) << " " << Num(c.v_top) << " " << Num(c.G_top) << "\n"
      << Num(c.gamma) << " " << Num(c.v_bottom) << " " << Num(c.G_bottom) << "\n";
    const double vf = c.stress ? psf : 1.0;
    b << "1\n" << c.code << " 0.0 " << Num(60.0 / FT) << "\n"
      << Num(c.gamma * pcf) << " " << Num(c.v_top * vf) << " " << Num(c.G_top * psf) << "\n"
      << Num(c.gamma * pcf) << " " << Num(c.v_bottom * vf) << " " << Num(c.G_bottom * psf) << "\n";
    si.soil = a.str();
    us.soil = b.str();
    us.us = true;
    si.loads = us.loads = {{12000.0, 12000.0 * 87.5}};
    const Run_Result rs = Run_Engine(Input(si)), ru = Run_Engine(Input(us));
    Expect_Normal_Balanced_Run(rs, 1);
    Expect_Normal_Balanced_Run(ru, 1);
    const std::vector<double> ys = Head_Deflections(rs), yu = Head_Deflections(ru);
    ASSERT_EQ(ys.size(), 1u);
    ASSERT_EQ(yu.size(), 1u);
    // The summary prints 8 digits.
    EXPECT_NEAR(yu[0] * IN, ys[0], 2e-6 * ys[0]) << c.code;
  }
}

// PISA sand over a p-y sand whose layer holds the tip: the PISA layer keeps
// its p and m, the tip has no base reactions, and the run balances.
TEST(Pisa_Input_Run, TipInAPyLayerRunsWithoutBaseReactions) {
  Monopile m;
  m.soil = "2\n19 0.0 20.0\n10.0 75.0 100000.0\n10.0 75.0 120000.0\n6 20.0 60.0\n10.0 38.0 30000.0\n10.0 38.0 30000.0\n";
  m.loads = {{10000.0, 10000.0 * 87.5}};
  const Run_Result r = Run_Engine(Input(m));
  Expect_Normal_Balanced_Run(r, 1);
  ASSERT_EQ(Head_Deflections(r).size(), 1u);
}

}  // namespace
