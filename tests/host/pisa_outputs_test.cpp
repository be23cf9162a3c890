// Whole runs of monopiles in PISA layers, their outputs against the PISA
// design models worked by hand here from the published tables (the
// closed-form conic root and the Cowden clay and Dunkirk sand parameters),
// not through the engine's PISA module:
//   - the distributed moment of every node (Line 21) as the mean of the two
//     half-intervals beside it, each m(psi) at its rotation from the Line 10
//     deflections; its ultimate and the ultimate p of the node;
//   - the base shear and base moment (Line 20) from the tip deflection and
//     the base rotation, with their ultimates;
//   - the mobilizations of the results document, and its PISA keys;
//   - the case report's table and base lines; the plot file read whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/json_report.h"
#include "host/plot_reader.h"
#include "tests/test_support.h"

namespace {

using namespace ormyx::host;
using namespace ormyx_test;
using Json = nlohmann::ordered_json;

struct Site {
  const char* name;
  bool sand;
  double D, L, t;  // diameter, embedded length (head at the ground), wall (m)
  double gamma, su, DR, G0;
  double V, M;     // head shear (kN) and moment (kN-m)
};

const Site SITES[] = {
    {"Cowden clay", false, 7.5, 22.5, 0.075, 9.0, 100.0, 0.0, 60000.0, 8000.0, 160000.0},
    {"Dunkirk sand", true, 10.0, 35.0, 0.09, 10.0, 0.0, 75.0, 100000.0, 10000.0, 875000.0},
};

std::string Input(const Site& s) {
  const double pi = 3.14159265358979;
  const double Do = s.D * 1000.0, Di = (s.D - 2.0 * s.t) * 1000.0;  // mm
  const double A = pi / 4.0 * (Do * Do - Di * Di), I = pi / 64.0 * (std::pow(Do, 4) - std::pow(Di, 4));
  auto f = [](double v) { return std::to_string(v); };
  std::string soil = s.sand ? "19 0.0 " + f(s.L + 10.0) + "\n" + f(s.gamma) + " " + f(s.DR) + " " + f(s.G0) + "\n"
                            : "18 0.0 " + f(s.L + 10.0) + "\n" + f(s.gamma) + " " + f(s.su) + " " + f(s.G0) + "\n";
  soil += soil.substr(soil.find('\n') + 1);  // the same values at the bottom
  return "ORMYXP6\nTITLE\nMonopile in " + std::string(s.name) +
         "\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
         "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 500\nMaxDeflection 5.0\n"
         "Tolerance 2.54E-9\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 1\nPrintPYCurves YES\n"
         "ComputeInteraction NO\nSECTIONS\n1\n1\n11\n" +
         f(s.L) + "\n2\n2.1E8\n" + f(Do) + "\n" + f(Do) + "\n" + f(A) + "\n" + f(A) + "\n" + f(I) + "\n" + f(I) +
         "\nSOIL LAYERS\n1\n" + soil + "LOADING\n2\n1 1 " + f(s.V) + " " + f(s.M) + " 0.0 0\n1 1 " +
         f(0.5 * s.V) + " " + f(0.5 * s.M) + " 0.0 0\n0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nEND\n";
}

// The conic of the PISA design models in closed form (the rationalised root),
// with y_u beyond x_u and the straight line where n = 1.
double Conic(double x, double xu, double n, double k, double yu) {
  x = std::fabs(x);
  if (x >= xu) return yu;
  if (n >= 1.0) return yu * x / xu;
  if (n == 0.0) return std::min(k * x, yu);
  const double a = 1.0 - 2.0 * n;
  const double b = 2.0 * n * x / xu - (1.0 - n) * (1.0 + k * x / yu);
  const double c = (1.0 - n) * k * x / yu - n * (x / xu) * (x / xu);
  return yu * 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
}

// Reactions of the two calibrations at depth z (m), by the tables.
struct Hand {
  const Site& s;
  double sv(double z) const { return s.gamma * z; }
  // Ultimate p and the m(psi) of a half-interval at depth z with |p| = p_abs.
  double p_u(double z) const {
    if (s.sand) return (0.3667 + 25.89 * s.DR / 100.0 + (0.3375 - 8.9 * s.DR / 100.0) * z / s.L) * sv(z) * s.D;
    return (10.7 - 7.101 * std::exp(-0.3085 * z / s.D)) * s.su * s.D;
  }
  double m_bar_u(double z) const {
    return s.sand ? 0.2605 + (-0.1989 + 0.2019 * s.DR / 100.0) * z / s.L : 0.2899 - 0.04775 * z / s.D;
  }
  double m_u(double z, double p_abs) const {
    return s.sand ? m_bar_u(z) * p_abs * s.D : m_bar_u(z) * s.su * s.D * s.D;
  }
  double m(double z, double psi, double p_abs) const {
    const double km = s.sand ? 17.0 : 1.420 - 0.09643 * z / s.D;
    const double stress = s.sand ? sv(z) : s.su;
    const double mb = std::min(km * std::fabs(psi) * s.G0 / stress, m_bar_u(z));
    return std::copysign(s.sand ? mb * p_abs * s.D : mb * s.su * s.D * s.D, psi);
  }
  // Base shear and base moment at the tip, and their ultimates.
  double H_B(double v) const {
    const double LD = s.L / s.D, stress = s.sand ? sv(s.L) : s.su, dr = s.DR / 100.0;
    const double xu = s.sand ? (0.5150 + 2.883 * dr) + (0.1695 - 0.7018 * dr) * LD : 235.7;
    const double n = s.sand ? (0.09978 + 0.7974 * dr) + (0.004994 - 0.07005 * dr) * LD : 0.8793 - 0.03150 * LD;
    const double k = s.sand ? (6.505 - 2.985 * dr) + (-0.007969 - 0.4299 * dr) * LD : 2.717 - 0.3575 * LD;
    const double yu = s.sand ? (0.09952 + 0.7996 * dr) + (0.03988 - 0.1606 * dr) * LD : 0.4038 + 0.04812 * LD;
    return std::copysign(Conic(v * s.G0 / (stress * s.D), xu, n, k, yu) * stress * s.D * s.D, v);
  }
  double M_B(double psi) const {
    const double LD = s.L / s.D, stress = s.sand ? sv(s.L) : s.su, dr = s.DR / 100.0;
    const double xu = s.sand ? 44.89 : 173.1;
    const double n = s.sand ? 0.3 + 0.4986 * dr : 1.079 - 0.1087 * LD;
    const double k = s.sand ? 0.3515 : 0.2146 - 0.002132 * LD;
    const double yu = s.sand ? (0.09981 + 0.3710 * dr) + (0.01998 - 0.09041 * dr) * LD : 0.8192 - 0.08588 * LD;
    return std::copysign(Conic(psi * s.G0 / stress, xu, n, k, yu) * stress * std::pow(s.D, 3), psi);
  }
  double H_B_u() const { return H_B(1.0e6); }
  double M_B_u() const { return M_B(1.0e6); }
};

}  // namespace

TEST(Pisa_Outputs, WholeRunsAgainstTheModelsByHand) {
  for (const Site& s : SITES) {
    SCOPED_TRACE(s.name);
    const Run_Result r = Run_Engine(Input(s));
    ASSERT_LE(r.status, 0) << r.report;
    Plot_Data d;
    Plot_Read_Error e;
    ASSERT_TRUE(fn_Parse_Plot_Text(r.plot, d, e)) << e.message;
    EXPECT_FALSE(d.partial) << d.partial_note;
    ASSERT_TRUE(d.has_line_17);
    EXPECT_TRUE(d.pisa_base);
    ASSERT_EQ(d.pisa_cases.size(), 2u);
    ASSERT_EQ(d.pisa_nodes, 101);
    // p and m at 5 m, then the base's H_B and M_B.
    ASSERT_EQ(d.pisa_curves.size(), 4u);
    EXPECT_EQ(d.pisa_curves[0].reaction, 1);
    EXPECT_EQ(d.pisa_curves[3].reaction, 4);

    const Hand hand{s};
    const double h = s.L / 100.0;
    for (std::size_t c = 0; c < 2; ++c) {
      SCOPED_TRACE("load case " + std::to_string(c + 1));
      const Plot_Load_Case& lc = d.cases[c];
      const Plot_Pisa_Case& pc = d.pisa_cases[c];
      ASSERT_EQ(lc.nodes.size(), 101u);
      // Half-interval j + 1/2 (0-based j): m(psi) at its depth and rotation.
      std::vector<double> half_m(100), half_mu(100);
      double m_scale = 0.0;
      for (int j = 0; j < 100; ++j) {
        const double z = (j + 0.5) * h;
        const double psi = (lc.nodes[j + 1].y - lc.nodes[j].y) / h;
        const double p_abs = 0.5 * (std::fabs(lc.nodes[j].p) + std::fabs(lc.nodes[j + 1].p));
        half_m[j] = hand.m(z, psi, p_abs);
        half_mu[j] = hand.m_u(z, p_abs);
        m_scale = std::max(m_scale, std::fabs(half_m[j]));
      }
      ASSERT_GT(m_scale, 0.0);
      for (int k = 0; k <= 100; ++k) {
        const int lo = std::max(k - 1, 0), hi = std::min(k, 99);
        double m = 0.0, mu = 0.0;
        for (int j = lo; j <= hi; ++j) {
          m += half_m[j] / (hi - lo + 1);
          mu += half_mu[j] / (hi - lo + 1);
        }
        const Plot_Pisa_Node& n = pc.nodes[k];
        EXPECT_TRUE(n.pisa);
        // Rotations from deflections of seven digits.
        EXPECT_NEAR(n.m, m, 2.0e-3 * m_scale) << "node " << k + 1;
        EXPECT_NEAR(n.m_ultimate, mu, 1.0e-3 * std::max(mu, 1.0)) << "node " << k + 1;
        const double z = k * h;
        EXPECT_NEAR(n.p_ultimate, hand.p_u(z), 1.0e-6 * std::max(hand.p_u(z), 1.0)) << "node " << k + 1;
        // The sand m_u takes |p| of the results, m that of the last iterate.
        EXPECT_LE(std::fabs(n.m), n.m_ultimate * (1.0 + 1e-5) + 1e-9);
      }
      // The base: H_B at the tip deflection, M_B at the base rotation.
      const double yt = lc.nodes[100].y;
      EXPECT_NEAR(pc.base_shear, hand.H_B(yt), 1.0e-4 * std::fabs(hand.H_B(yt)));
      EXPECT_NEAR(pc.base_moment, hand.M_B(pc.base_rotation), 1.0e-5 * std::fabs(pc.base_moment) + 1e-6);
      EXPECT_NEAR(pc.base_shear_ultimate, hand.H_B_u(), 1.0e-6 * hand.H_B_u());
      EXPECT_NEAR(pc.base_moment_ultimate, hand.M_B_u(), 1.0e-6 * hand.M_B_u());
      EXPECT_NEAR(pc.base_shear_stiffness, pc.base_shear / (yt), 1.0e-5 * std::fabs(pc.base_shear_stiffness));
      // The base rotation against the slope of the last nodes (second order).
      const double slope = (3.0 * lc.nodes[100].y - 4.0 * lc.nodes[99].y + lc.nodes[98].y) / (2.0 * h);
      EXPECT_NEAR(pc.base_rotation, slope, 0.05 * std::fabs(slope));
    }

    // The results document: the mobilizations from the node table and the ultimates.
    Json_Plot_Source src;
    src.present = src.readable = true;
    src.data = d;
    const Json doc = fn_Results_Json(src, r.report, r.message, Json_Run_Info{});
    ASSERT_EQ(doc["pisa_curves"].size(), 4u);
    for (std::size_t c = 0; c < 2; ++c) {
      const Json& p = doc["cases"][c]["pisa"];
      ASSERT_TRUE(p.is_object());
      for (int k : {10, 50, 99}) {
        const double z = k * h;
        EXPECT_NEAR(p["nodes"]["p_mobilization"][k].get<double>(),
                    std::fabs(d.cases[c].nodes[k].p) / hand.p_u(z), 1.0e-5);
        const double mob = p["nodes"]["m_mobilization"][k].get<double>();
        EXPECT_GE(mob, 0.0);
        EXPECT_LE(mob, 1.0 + 1e-5);
      }
      EXPECT_NEAR(p["base"]["shear_mobilization"].get<double>(),
                  std::fabs(d.pisa_cases[c].base_shear) / hand.H_B_u(), 1.0e-6);
    }

    // The case report: the table of every node and the base lines.
    EXPECT_EQ(Count_Containing(r.report, "Monopile (PISA) Soil Reactions for Load Case "), 2);
    EXPECT_EQ(Count_Containing(r.report, "Base shear at the pile tip, H_B      = "), 2);
    EXPECT_EQ(Count_Containing(r.report, "Base moment at the pile tip, M_B     = "), 2);
    EXPECT_NE(r.report.find("PISA Base Shear and Base Moment at the Pile Tip"), std::string::npos);
  }
}

namespace {

constexpr double FT = 0.3048, IN = 0.0254, LBF = 4.4482216152605e-3;  // m, m, kN
constexpr double PSF = LBF / (FT * FT), PCF = LBF / (FT * FT * FT);  // kPa, kN/m3

std::string Us_Input(const Site& s) {
  const double pi = 3.14159265358979;
  const double Do = s.D / IN, Di = (s.D - 2.0 * s.t) / IN;  // in
  const double A = pi / 4.0 * (Do * Do - Di * Di), I = pi / 64.0 * (std::pow(Do, 4) - std::pow(Di, 4));
  auto f = [](double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", v);
    std::string t = b;
    if (t.find_first_of(".eE") == std::string::npos) t += ".0";
    return t;
  };
  const std::string values = f(s.gamma / PCF) + " " + (s.sand ? f(s.DR) : f(s.su / PSF)) + " " + f(s.G0 / PSF) + "\n";
  const std::string soil = (s.sand ? "19 0.0 " : "18 0.0 ") + f((s.L + 10.0) / FT) + "\n" + values + values;
  const double psi = 1.0 / (LBF / (IN * IN));
  return "ORMYXP6\nTITLE\nMonopile in " + std::string(s.name) +
         " (US customary)\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
         "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 500\n"
         "MaxDeflection 200.0\nTolerance 1.0E-7\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 1\n"
         "PrintPYCurves YES\nComputeInteraction NO\nSECTIONS\n1\n1\n11\n" +
         f(s.L / FT) + "\n2\n" + f(2.1e8 * psi) + "\n" + f(Do) + "\n" + f(Do) + "\n" + f(A) + "\n" + f(A) + "\n" +
         f(I) + "\n" + f(I) + "\nSOIL LAYERS\n1\n" + soil + "LOADING\n1\n1 1 " + f(s.V / LBF) + " " +
         f(s.M / (LBF * IN)) + " 0.0 0\n0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 " + f(5.0 / FT) + "\nEND\n";
}

Plot_Data Read_Plot(const Run_Result& r) {
  Plot_Data d;
  Plot_Read_Error e;
  EXPECT_TRUE(fn_Parse_Plot_Text(r.plot, d, e)) << e.message;
  return d;
}

}  // namespace

// The same piles in US customary units (ft, in, pcf, psf, lb): every PISA
// output, converted, is the SI one; the report states the US units.
TEST(Pisa_Outputs, UsCustomaryUnitsGiveTheSiOutputs) {
  for (const Site& s : SITES) {
    SCOPED_TRACE(s.name);
    std::string si_text = Input(s);
    // Load case 1 alone, as in the US input.
    si_text.replace(si_text.find("LOADING\n2\n"), 10, "LOADING\n1\n");
    const std::size_t second = si_text.find("\n1 1 ", si_text.find("LOADING\n1\n") + 12);
    si_text.erase(second + 1, si_text.find("\n0\nDEPTHS") - second);
    const Run_Result si = Run_Engine(si_text), us = Run_Engine(Us_Input(s));
    ASSERT_LE(si.status, 0) << si.report;
    ASSERT_LE(us.status, 0) << us.report;
    const Plot_Data a = Read_Plot(si), b = Read_Plot(us);
    ASSERT_EQ(a.pisa_cases.size(), 1u);
    ASSERT_EQ(b.pisa_cases.size(), 1u);
    const Plot_Pisa_Case &ca = a.pisa_cases[0], &cb = b.pisa_cases[0];
    const double rel = 1.0e-4;
    EXPECT_NEAR(cb.base_shear * LBF, ca.base_shear, rel * std::fabs(ca.base_shear));
    EXPECT_NEAR(cb.base_moment * LBF * IN, ca.base_moment, rel * std::fabs(ca.base_moment));
    EXPECT_NEAR(cb.base_shear_ultimate * LBF, ca.base_shear_ultimate, 1e-6 * ca.base_shear_ultimate);
    EXPECT_NEAR(cb.base_moment_ultimate * LBF * IN, ca.base_moment_ultimate, 1e-6 * ca.base_moment_ultimate);
    double m_scale = 0.0;
    for (const Plot_Pisa_Node& n : ca.nodes) m_scale = std::max(m_scale, std::fabs(n.m));
    ASSERT_EQ(cb.nodes.size(), ca.nodes.size());
    for (std::size_t k = 0; k < ca.nodes.size(); ++k) {
      // m: lb-in/in = lb; k_m: lb/rad; p_u: lb/in.
      EXPECT_NEAR(cb.nodes[k].m * LBF, ca.nodes[k].m, 1e-3 * m_scale) << k;
      EXPECT_NEAR(cb.nodes[k].p_ultimate * LBF / IN, ca.nodes[k].p_ultimate,
                  1e-6 * std::max(ca.nodes[k].p_ultimate, 1.0)) << k;
    }
    // The curves at 5 m: arguments in in (or rad), reactions in US units.
    ASSERT_EQ(b.pisa_curves.size(), a.pisa_curves.size());
    const double arg[5] = {0, IN, 1.0, IN, 1.0}, val[5] = {0, LBF / IN, LBF, LBF, LBF * IN};
    for (std::size_t i = 0; i < a.pisa_curves.size(); ++i) {
      const Plot_Pisa_Curve &x = a.pisa_curves[i], &y = b.pisa_curves[i];
      ASSERT_EQ(x.reaction, y.reaction);
      EXPECT_NEAR(y.xu, x.xu, 1e-6 * x.xu);
      EXPECT_NEAR(y.yu, x.yu, 1e-6 * x.yu);
      const std::size_t last = x.points.size() - 1;
      EXPECT_NEAR(y.points[last].argument * arg[x.reaction], x.points[last].argument,
                  1e-6 * x.points[last].argument);
      EXPECT_NEAR(y.points[last].reaction * val[x.reaction], x.points[last].reaction,
                  1e-6 * x.points[last].reaction);
    }
    EXPECT_NE(us.report.find("   feet      inches    radians     lb/in               in-lb/in    lbs/rad"),
              std::string::npos);
    EXPECT_NE(us.report.find("Base moment at the pile tip, M_B     = "), std::string::npos);
    EXPECT_NE(us.report.find("m, distributed moment     "), std::string::npos);
    EXPECT_NE(us.report.find("in-lb/in/rad, in-lb/in, rad"), std::string::npos);
  }
}
