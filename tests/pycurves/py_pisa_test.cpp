// PISA monopile soil reactions against independent references:
//   - the conic as the root through the origin of its implicit equation
//       -n (Y - X)^2 + (1 - n)(Y - K X)(Y - 1) = 0,  X = x/x_u, Y = y/y_u, K = k x_u/y_u,
//     found here by bisection (not by the closed form);
//   - the worked values of the two calibrations (Cowden clay: D = 7.5 m,
//     L = 22.5 m, z = 5 m, s_u = 100 kPa, G0 = 60 MPa; Dunkirk sand: D = 10 m,
//     L = 35 m, z = 5 m, D_R = 0.75, sigma'_v = 50 kPa (350 kPa at the base),
//     G0 = 100 MPa, |p| = 1000 kN/m for the distributed moment), given to
//     seven significant digits;
//   - the normalisations written out from their definitions;
//   - central differences of the curves for the secant stiffness at zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pycurves/pisa.h"
#include "tests/pycurves/alloc_counter.h"

namespace {

using namespace ormyx;

// The root through the origin of the implicit conic equation, by bisection.
// F(Y) is a quadratic whose coefficients are read off F itself (c = F(0),
// a and b from F(1) and F(-1)); the branch through the origin is the smaller
// root where the parabola opens upward (both roots positive there) and the
// larger one where it opens downward. F(1) = -n (1 - X)^2 <= 0 bounds both.
double Implicit_Conic(double xu, double n, double k, double yu, double x) {
  if (x <= 0.0) return 0.0;
  if (x >= xu) return yu;
  const double X = x / xu, K = k * xu / yu;
  auto F = [&](double Y) { return -n * (Y - X) * (Y - X) + (1.0 - n) * (Y - K * X) * (Y - 1.0); };
  const double c = F(0.0), a = 0.5 * (F(1.0) + F(-1.0)) - c, b = 0.5 * (F(1.0) - F(-1.0));
  const double vertex = a != 0.0 ? -b / (2.0 * a) : 0.0;
  double lo = 0.0, hi = 1.0;  // F(lo) >= 0 >= F(hi)
  if (a < 0.0) lo = std::clamp(vertex, 0.0, 1.0);
  if (a > 0.0) hi = std::clamp(vertex, 0.0, 1.0);
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (F(mid) > 0.0 ? lo : hi) = mid;
  }
  return yu * 0.5 * (lo + hi);
}

Pisa_Conic Conic(double xu, double n, double k, double yu) {
  Pisa_Conic c;
  c.rd_Xu = xu;
  c.rd_n = n;
  c.rd_k = k;
  c.rd_Yu = yu;
  return c;
}

Pisa_Point Clay_Point(double z) {
  Pisa_Point pt;
  pt.rd_D = 7.5;
  pt.rd_L = 22.5;
  pt.rd_z = z;
  pt.rd_Su = 100.0;
  pt.rd_G0 = 60000.0;
  return pt;
}

Pisa_Point Sand_Point(double z) {
  Pisa_Point pt;
  pt.rd_D = 10.0;
  pt.rd_L = 35.0;
  pt.rd_z = z;
  pt.rd_DR = 0.75;
  pt.rd_SigmaV = 10.0 * z;
  pt.rd_G0 = 100000.0;
  return pt;
}

// The curves of a worked example: the distributed reactions at z = 5 m, the
// base reactions at z = L (same parameters; the base's soil values).
Pisa_Curves Worked_Curves(bool sand, int r) {
  Pisa_Curves c;
  const bool base = r == PISA_HB || r == PISA_MB;
  if (sand)
    Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(base ? 35.0 : 5.0), c);
  else
    Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), Clay_Point(base ? 22.5 : 5.0), c);
  return c;
}

constexpr double P_WORKED = 1000.0;  // |p| of the sand distributed moment

void Expect_Close(double got, double want, double rel, const char* what) {
  EXPECT_NEAR(got, want, rel * std::fabs(want)) << what;
}

const char* const REACTION_NAME[] = {"", "p", "m", "H_B", "M_B"};

// ---------------------------------------------------------------------------
// Worked values.

struct Worked_Parameters {
  bool sand;
  int r;
  double xu, n, k, yu, initial, ultimate, reached_at;
};

const Worked_Parameters WORKED_PARAMETERS[] = {
    {false, PISA_P, 241.4, 0.9167, 9.5, 4.919045, 570000.0, 3689.283, 3.0175},
    {false, PISA_M, 0.1903549, 0.0, 1.355713, 0.2580667, 4575532.0, 1451.625, 3.172582e-4},
    {false, PISA_HB, 235.7, 0.7848, 1.6445, 0.54816, 740025.0, 3083.400, 2.94625},
    {false, PISA_MB, 173.1, 0.7529, 0.208204, 0.56156, 5270164.0, 23690.81, 0.2885},
    {true, PISA_P, 77.0175, 0.9634475, 7.74845, 18.87884, 774845.0, 9439.421, 0.3850875},
    {true, PISA_M, 0.01492458, 0.0, 17.0, 0.2537179, 3.4e8, 2537.179, 7.46229e-6},
    {true, PISA_HB, 1.428275, 0.5314277, 3.109871, 0.417225, 3109871.0, 14602.87, 0.04998963},
    {true, PISA_MB, 44.89, 0.67395, 0.3515, 0.2106637, 3.515e7, 73732.31, 0.157115},
};

TEST(Pisa_Worked, ParametersStiffnessAndUltimateOfBothCalibrations) {
  constexpr double rel = 1.0e-6;  // seven significant digits
  for (const Worked_Parameters& w : WORKED_PARAMETERS) {
    SCOPED_TRACE(std::string(w.sand ? "sand " : "clay ") + REACTION_NAME[w.r]);
    const Pisa_Curves c = Worked_Curves(w.sand, w.r);
    const Pisa_Conic& cn = c.curve(w.r).conic;
    Expect_Close(cn.rd_Xu, w.xu, rel, "x_u");
    EXPECT_NEAR(cn.rd_n, w.n, 1.0e-6) << "n";
    Expect_Close(cn.rd_k, w.k, rel, "k");
    Expect_Close(cn.rd_Yu, w.yu, rel, "y_u");
    Expect_Close(fn_Pisa_Initial_Stiffness(c, w.r, P_WORKED), w.initial, rel, "initial stiffness");
    Expect_Close(fn_Pisa_Ultimate_Reaction(c, w.r, P_WORKED), w.ultimate, rel, "ultimate");
    Expect_Close(fn_Pisa_Ultimate_Argument(c, w.r), w.reached_at, rel, "reached at");
    EXPECT_EQ(fn_Pisa_Conic_Fault(cn), PISA_CONIC_OK);
  }
}

struct Worked_Point {
  bool sand;
  int r;
  double x_bar, y_bar, argument, reaction;
};

const Worked_Point WORKED_POINTS[] = {
    {false, PISA_P, 4.828, 2.903495, 0.06035, 2177.621},
    {false, PISA_P, 24.14, 4.234316, 0.30175, 3175.737},
    {false, PISA_P, 120.7, 4.863351, 1.50875, 3647.513},
    {false, PISA_P, 241.4, 4.919045, 3.0175, 3689.283},
    {false, PISA_M, 0.003807098, 0.005161333, 6.345163e-6, 29.03250},
    {false, PISA_M, 0.01903549, 0.02580667, 3.172582e-5, 145.1625},
    {false, PISA_M, 0.09517745, 0.1290333, 1.586291e-4, 725.8125},
    {false, PISA_M, 0.1903549, 0.2580667, 3.172582e-4, 1451.625},
    {false, PISA_HB, 4.714, 0.4513050, 0.058925, 2538.591},
    {false, PISA_HB, 23.57, 0.5269026, 0.294625, 2963.827},
    {false, PISA_HB, 117.85, 0.5467569, 1.473125, 3075.508},
    {false, PISA_HB, 235.7, 0.54816, 2.94625, 3083.400},
    {false, PISA_MB, 3.462, 0.2377848, 0.00577, 10031.55},
    {false, PISA_MB, 17.31, 0.4285188, 0.02885, 18078.14},
    {false, PISA_MB, 86.55, 0.5490122, 0.14425, 23161.45},
    {false, PISA_MB, 173.1, 0.56156, 0.2885, 23690.81},
    {true, PISA_P, 1.54035, 2.748643, 0.00770175, 1374.322},
    {true, PISA_P, 7.70175, 6.808335, 0.03850875, 3404.168},
    {true, PISA_P, 38.50875, 15.47964, 0.1925438, 7739.818},
    {true, PISA_P, 77.0175, 18.87884, 0.3850875, 9439.421},
    {true, PISA_M, 2.984916e-4, 0.005074357, 1.492458e-7, 50.74357},
    {true, PISA_M, 0.001492458, 0.02537179, 7.46229e-7, 253.7179},
    {true, PISA_M, 0.00746229, 0.1268589, 3.731145e-6, 1268.589},
    {true, PISA_M, 0.01492458, 0.2537179, 7.46229e-6, 2537.179},
    {true, PISA_HB, 0.0285655, 0.0744001, 9.997925e-4, 2604.003},
    {true, PISA_HB, 0.1428275, 0.2298737, 0.004998963, 8045.580},
    {true, PISA_HB, 0.7141375, 0.3955194, 0.02499481, 13843.18},
    {true, PISA_HB, 1.428275, 0.417225, 0.04998963, 14602.87},
    {true, PISA_MB, 0.8978, 0.1067063, 0.0031423, 37347.22},
    {true, PISA_MB, 4.489, 0.1755074, 0.0157115, 61427.58},
    {true, PISA_MB, 22.445, 0.2078364, 0.0785575, 72742.74},
    {true, PISA_MB, 44.89, 0.2106637, 0.157115, 73732.31},
};

const Worked_Parameters& Parameters_Of(bool sand, int r) {
  for (const Worked_Parameters& w : WORKED_PARAMETERS)
    if (w.sand == sand && w.r == r) return w;
  return WORKED_PARAMETERS[0];
}

TEST(Pisa_Worked, CurvePointsNormalisedAndInPhysicalUnits) {
  // Seven significant digits in the table; one value (0.0744001) has six.
  constexpr double rel = 2.0e-6;
  for (const Worked_Point& w : WORKED_POINTS) {
    SCOPED_TRACE(std::string(w.sand ? "sand " : "clay ") + REACTION_NAME[w.r] + " at " + std::to_string(w.argument));
    // The conic alone, with the tabulated parameters.
    const Worked_Parameters& wp = Parameters_Of(w.sand, w.r);
    const Pisa_Conic cn = Conic(wp.xu, wp.n, wp.k, wp.yu);
    Expect_Close(fn_Pisa_Conic(cn, w.x_bar), w.y_bar, rel, "y_bar of the conic");
    // The reaction of the calibration at the physical argument, both signs.
    const Pisa_Curves c = Worked_Curves(w.sand, w.r);
    Expect_Close(fn_Pisa_Normalised_Argument(c, w.r, w.argument), w.x_bar, rel, "x_bar of the argument");
    Expect_Close(fn_Pisa_Reaction(c, w.r, w.argument, P_WORKED), w.reaction, rel, "reaction");
    Expect_Close(fn_Pisa_Reaction(c, w.r, -w.argument, P_WORKED), -w.reaction, rel, "reaction, negative");
    Expect_Close(fn_Pisa_Secant(c, w.r, -w.argument, P_WORKED), w.reaction / w.argument, rel, "secant");
  }
}

TEST(Pisa_Worked, PointRoutineGivesTheFourReactions) {
  // Sand at z = 5 m at the worked v = 0.03850875 m (p = 3404.168 kN/m): m
  // takes that |p|, here at a rotation past its ultimate (m = -m_u |p| D).
  Pisa_Reactions out;
  Pisa_Point_Reactions(fn_Pisa_Dunkirk_Sand(), Sand_Point(5.0), 0.03850875, -1.0e-4, out);
  Expect_Close(out.rd_Reaction(PISA_P), 3404.168, 1e-6, "p");
  Expect_Close(out.rd_Reaction(PISA_M), -0.2537179 * 3404.168 * 10.0, 2e-6, "m = m_u |p| D");
  Expect_Close(out.rd_Secant(PISA_M), 0.2537179 * 3404.168 * 10.0 / 1.0e-4, 2e-6, "k_m");
  Expect_Close(out.rd_Secant(PISA_P), 3404.168 / 0.03850875, 1e-6, "E_s");
  // Clay at the base: the base reactions of the worked table.
  Pisa_Point_Reactions(fn_Pisa_Cowden_Clay(), Clay_Point(22.5), 0.294625, 0.02885, out);
  Expect_Close(out.rd_Reaction(PISA_HB), 2963.827, 1e-6, "H_B");
  Expect_Close(out.rd_Reaction(PISA_MB), 18078.14, 1e-6, "M_B");
  Expect_Close(out.rd_Secant(PISA_HB), 2963.827 / 0.294625, 1e-6, "K_HB");
  Expect_Close(out.rd_Secant(PISA_MB), 18078.14 / 0.02885, 1e-6, "K_MB");
}

// ---------------------------------------------------------------------------
// The conic function.

TEST(Pisa_Conic, ClosedFormIsTheRootOfTheImplicitEquation) {
  struct Case {
    double xu, n, k, yu;
  } cases[] = {
      {241.4, 0.9167, 9.5, 4.919045},  {77.0175, 0.9634475, 7.74845, 18.87884},
      {1.428275, 0.5314277, 3.109871, 0.417225}, {10.0, 0.5, 3.0, 2.0},  // a = 0
      {10.0, 0.1, 0.25, 2.0},          {10.0, 0.999, 50.0, 1.0},
      {1.0, 0.3, 1.0001, 1.0},         {5.0, 0.75, 1.0e4, 1.0},
      {1.0e-3, 0.6, 2.0e4, 1.0},       {200.0, 0.01, 0.011, 2.0},
  };
  for (const Case& t : cases) {
    const Pisa_Conic cn = Conic(t.xu, t.n, t.k, t.yu);
    double prev = 0.0;
    for (int i = 0; i <= 400; ++i) {
      const double x = t.xu * i / 400.0 * (i < 40 ? i / 40.0 : 1.0);  // dense near the origin
      const double y = fn_Pisa_Conic(cn, x);
      const double want = Implicit_Conic(t.xu, t.n, t.k, t.yu, x);
      ASSERT_NEAR(y, want, 1.0e-12 * t.yu) << "n = " << t.n << ", k = " << t.k << ", x = " << x;
      ASSERT_GE(y, prev) << "rising";
      ASSERT_LE(y, t.yu);
      prev = y;
    }
  }
}

TEST(Pisa_Conic, LimitsOfTheCurvature) {
  const double xu = 10.0, k = 3.0, yu = 2.0;
  for (double f : {0.0, 0.01, 0.2, 0.5, 0.6667, 0.99, 1.0, 1.5}) {
    const double x = f * xu;
    SCOPED_TRACE("x = " + std::to_string(x));
    // n = 0: bilinear with the initial slope; n = 1: the straight line.
    EXPECT_DOUBLE_EQ(fn_Pisa_Conic(Conic(xu, 0.0, k, yu), x), std::fmin(k * x, yu));
    EXPECT_DOUBLE_EQ(fn_Pisa_Conic(Conic(xu, 1.0, k, yu), x), yu * std::fmin(x / xu, 1.0));
    // n outside 0..1 clamped.
    EXPECT_DOUBLE_EQ(fn_Pisa_Conic(Conic(xu, -0.5, k, yu), x), std::fmin(k * x, yu));
    EXPECT_DOUBLE_EQ(fn_Pisa_Conic(Conic(xu, 1.5, k, yu), x), yu * std::fmin(x / xu, 1.0));
    // k at y_u/x_u: the straight line for every n (0/0 in the closed form at
    // x_u), and continuous as k comes down to it.
    for (double n : {0.0, 0.3, 0.5, 0.9}) {
      EXPECT_NEAR(fn_Pisa_Conic(Conic(xu, n, yu / xu, yu), x), yu * std::fmin(x / xu, 1.0), 1e-14);
      EXPECT_NEAR(fn_Pisa_Conic(Conic(xu, n, yu / xu * (1.0 + 1e-9), yu), x), yu * std::fmin(x / xu, 1.0),
                  1e-7);
    }
  }
}

TEST(Pisa_Conic, ContinuousTowardsBothLimitsOfTheCurvature) {
  // The largest distance from the n = 0 and n = 1 curves over 0..x_u shrinks
  // steadily with the distance of n from its limit (as sqrt(1 - n) near 1);
  // the closed form stays on the implicit equation's root all the way.
  const double xu = 10.0, k = 3.0, yu = 2.0;
  double prev0 = yu, prev1 = yu;
  for (double eps : {1e-2, 1e-4, 1e-6, 1e-8, 1e-10, 1e-12, 1e-14, 1e-16}) {
    double dev0 = 0.0, dev1 = 0.0;
    for (int i = 1; i < 1000; ++i) {
      const double x = xu * i / 1000.0;
      const double y0 = fn_Pisa_Conic(Conic(xu, eps, k, yu), x), y1 = fn_Pisa_Conic(Conic(xu, 1.0 - eps, k, yu), x);
      ASSERT_NEAR(y0, Implicit_Conic(xu, eps, k, yu, x), 1e-12) << "n = " << eps << ", x = " << x;
      ASSERT_NEAR(y1, Implicit_Conic(xu, 1.0 - eps, k, yu, x), 1e-12) << "n = 1 - " << eps << ", x = " << x;
      dev0 = std::fmax(dev0, std::fabs(y0 - std::fmin(k * x, yu)));
      dev1 = std::fmax(dev1, std::fabs(y1 - yu * x / xu));
    }
    EXPECT_LT(dev0, prev0) << "n = " << eps;
    EXPECT_LT(dev1, prev1) << "n = 1 - " << eps;
    EXPECT_LT(dev1, 5.0 * std::sqrt(eps)) << "n = 1 - " << eps;
    prev0 = dev0;
    prev1 = dev1;
  }
  EXPECT_LT(prev0, 1e-13);
  EXPECT_LT(prev1, 1e-7);
}

TEST(Pisa_Conic, ContinuousAtTheUltimateAndOddInTheArgument) {
  for (double n : {0.0, 0.25, 0.5, 0.7529, 0.9634475, 1.0}) {
    const Pisa_Conic cn = Conic(4.0, n, 2.0, 1.5);
    EXPECT_NEAR(fn_Pisa_Conic(cn, 4.0 * (1.0 - 1.0e-10)), 1.5, 1.0e-6) << "n = " << n;
    EXPECT_EQ(fn_Pisa_Conic(cn, 4.0), 1.5);
    EXPECT_EQ(fn_Pisa_Conic(cn, 400.0), 1.5);
    EXPECT_EQ(fn_Pisa_Conic(cn, std::numeric_limits<double>::infinity()), 1.5);
    for (double x : {0.01, 1.0, 3.9, 8.0}) EXPECT_EQ(fn_Pisa_Conic(cn, -x), -fn_Pisa_Conic(cn, x));
  }
}

TEST(Pisa_Conic, GuardsGiveFiniteValuesAndReportTheFault) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Pisa_Conic c;
    int fault;
  } cases[] = {
      {Conic(10.0, 0.5, 3.0, 2.0), PISA_CONIC_OK},
      {Conic(10.0, 0.0, 0.2, 2.0), PISA_CONIC_OK},               // n = 0, k = y_u/x_u
      {Conic(10.0, 1.0, 0.1, 2.0), PISA_CONIC_OK},               // n = 1: k plays no part
      {Conic(0.0, 0.5, 3.0, 2.0), PISA_CONIC_NOT_POSITIVE},
      {Conic(10.0, 0.5, -1.0, 2.0), PISA_CONIC_NOT_POSITIVE},
      {Conic(10.0, 0.5, 3.0, 0.0), PISA_CONIC_NOT_POSITIVE},
      {Conic(inf, 0.5, 3.0, 2.0), PISA_CONIC_NOT_POSITIVE},
      {Conic(10.0, nan, 3.0, 2.0), PISA_CONIC_NOT_POSITIVE},
      {Conic(10.0, 1.2, 3.0, 2.0), PISA_CONIC_N_RANGE},
      {Conic(10.0, -0.1, 3.0, 2.0), PISA_CONIC_N_RANGE},
      {Conic(10.0, 0.5, 0.1, 2.0), PISA_CONIC_SLOPE},            // straight line instead
  };
  for (const Case& t : cases) {
    EXPECT_EQ(fn_Pisa_Conic_Fault(t.c), t.fault) << t.c.rd_Xu << " " << t.c.rd_n << " " << t.c.rd_k;
    for (double x : {0.0, 1e-310, 1e-300, 1e-8, 1.0, 9.999, 10.0, 1e300, inf, -3.0}) {
      const double y = fn_Pisa_Conic(t.c, x), s = fn_Pisa_Conic_Secant(t.c, x);
      EXPECT_TRUE(std::isfinite(y) && std::isfinite(s)) << "x = " << x;
      if (t.fault == PISA_CONIC_NOT_POSITIVE) {
        EXPECT_EQ(y, 0.0);
      }
    }
  }
  EXPECT_DOUBLE_EQ(fn_Pisa_Conic(Conic(10.0, 0.5, 0.1, 2.0), 5.0), 1.0);  // y_u x/x_u
}

TEST(Pisa_Conic, SecantIsTheCurveOverTheArgumentAndTheSlopeAtZero) {
  for (double n : {0.0, 0.2, 0.5, 0.7848, 0.9167, 0.9999, 1.0}) {
    const double xu = 50.0, k = 4.0, yu = 3.0;
    const Pisa_Conic cn = Conic(xu, n, k, yu);
    // Near n = 1 the initial slope holds over a short stretch only (of the
    // order of (1 - n) x_u / 4K, K = k x_u / y_u), so the step is small.
    const double h = 1.0e-13 * xu;
    const double slope0 = (fn_Pisa_Conic(cn, h) - fn_Pisa_Conic(cn, -h)) / (2.0 * h);
    const double want0 = n >= 1.0 ? yu / xu : k;
    EXPECT_NEAR(fn_Pisa_Conic_Secant(cn, 0.0), want0, 1e-15) << "n = " << n;
    EXPECT_NEAR(slope0, want0, 1e-5 * want0) << "n = " << n;
    EXPECT_EQ(fn_Pisa_Conic_Initial_Slope(cn), fn_Pisa_Conic_Secant(cn, 0.0));
    for (double x : {1e-300, 1e-12, 1e-6, 0.01, 0.5, 7.0, 49.0, 50.0, 120.0}) {
      const double s = fn_Pisa_Conic_Secant(cn, x);
      EXPECT_NEAR(s * x, fn_Pisa_Conic(cn, x), 1e-14 * yu + 1e-14 * k * x) << "n = " << n << ", x = " << x;
      EXPECT_EQ(fn_Pisa_Conic_Secant(cn, -x), s);
      EXPECT_LE(s, want0 * (1.0 + 1e-15));
    }
  }
}

// ---------------------------------------------------------------------------
// Normalisations.

TEST(Pisa_Normalisation, ScalesFollowTheirDefinitionsAndRoundTrip) {
  const double D = 8.0, su = 120.0, sv = 90.0, G0 = 75000.0, p_abs = 640.0;
  Pisa_Point pt;
  pt.rd_D = D;
  pt.rd_L = 30.0;
  pt.rd_z = 9.0;
  pt.rd_Su = su;
  pt.rd_SigmaV = sv;
  pt.rd_G0 = G0;
  pt.rd_DR = 0.6;
  struct Case {
    bool sand;
    int r;
    double X_s, Y_s;
  } cases[] = {
      {false, PISA_P, su * D / G0, su * D},   {false, PISA_M, su / G0, su * D * D},
      {false, PISA_HB, su * D / G0, su * D * D}, {false, PISA_MB, su / G0, su * D * D * D},
      {true, PISA_P, sv * D / G0, sv * D},    {true, PISA_M, sv / G0, p_abs * D},
      {true, PISA_HB, sv * D / G0, sv * D * D}, {true, PISA_MB, sv / G0, sv * D * D * D},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.sand ? "sand " : "clay ") + REACTION_NAME[t.r]);
    Pisa_Curves c;
    Set_Pisa_Curves(t.sand ? fn_Pisa_Dunkirk_Sand() : fn_Pisa_Cowden_Clay(), pt, c);
    EXPECT_DOUBLE_EQ(c.curve(t.r).rd_ArgumentScale, t.X_s);
    EXPECT_DOUBLE_EQ(fn_Pisa_Reaction_Scale(c, t.r, p_abs), t.Y_s);
    for (double a : {-0.3, 0.0, 1e-6, 0.02, 2.5}) {
      const double xb = fn_Pisa_Normalised_Argument(c, t.r, a);
      EXPECT_DOUBLE_EQ(xb, a / t.X_s);
      EXPECT_NEAR(fn_Pisa_Argument(c, t.r, xb), a, 1e-15 * std::fabs(a));
      const double value = fn_Pisa_Reaction(c, t.r, a, p_abs);
      const double yb = fn_Pisa_Normalised_Reaction(c, t.r, value, p_abs);
      EXPECT_NEAR(yb, fn_Pisa_Conic(c.curve(t.r).conic, xb), 1e-15 * std::fabs(yb));
      EXPECT_NEAR(fn_Pisa_Reaction_Value(c, t.r, yb, p_abs), value, 1e-15 * std::fabs(value));
    }
  }
}

TEST(Pisa_Normalisation, SandMomentScalesWithTheLateralLoad) {
  Pisa_Curves c;
  Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(5.0), c);
  const double psi = 2.0e-6;
  const double m1 = fn_Pisa_Reaction(c, PISA_M, psi, 1000.0);
  EXPECT_DOUBLE_EQ(fn_Pisa_Reaction(c, PISA_M, psi, -3000.0), 3.0 * m1);
  EXPECT_EQ(fn_Pisa_Reaction(c, PISA_M, psi, 0.0), 0.0);
  EXPECT_EQ(fn_Pisa_Secant(c, PISA_M, 0.0, 0.0), 0.0);
  // Clay ignores |p|.
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), Clay_Point(5.0), c);
  EXPECT_EQ(fn_Pisa_Reaction(c, PISA_M, psi, 0.0), fn_Pisa_Reaction(c, PISA_M, psi, 5000.0));
}

// ---------------------------------------------------------------------------
// Secant stiffness in physical units.

TEST(Pisa_Secant, AgainstTheCurveAndItsCentralDifferenceAtZero) {
  for (bool sand : {false, true}) {
    for (int r = 1; r <= PISA_REACTIONS; ++r) {
      SCOPED_TRACE(std::string(sand ? "sand " : "clay ") + REACTION_NAME[r]);
      const Pisa_Curves c = Worked_Curves(sand, r);
      const double Xs = c.curve(r).rd_ArgumentScale;
      const double h = 1.0e-9 * Xs;
      const double fd = (fn_Pisa_Reaction(c, r, h, P_WORKED) - fn_Pisa_Reaction(c, r, -h, P_WORKED)) / (2.0 * h);
      const double K0 = fn_Pisa_Secant(c, r, 0.0, P_WORKED);
      EXPECT_NEAR(K0, fd, 1e-6 * K0);
      EXPECT_DOUBLE_EQ(K0, fn_Pisa_Initial_Stiffness(c, r, P_WORKED));
      for (double f : {1e-4, 0.003, 0.05, 0.4, 0.97, 1.0, 3.0}) {
        const double a = f * fn_Pisa_Ultimate_Argument(c, r);
        const double R = fn_Pisa_Reaction(c, r, a, P_WORKED);
        EXPECT_NEAR(fn_Pisa_Secant(c, r, a, P_WORKED) * a, R, 1e-13 * std::fabs(R)) << "f = " << f;
        EXPECT_NEAR(fn_Pisa_Secant(c, r, -a, P_WORKED) * -a, -R, 1e-13 * std::fabs(R)) << "f = " << f;
      }
    }
  }
}

TEST(Pisa_Secant, NoNaNAtZeroDisplacement) {
  Pisa_Model custom = fn_Pisa_Cowden_Clay();
  custom.i_Kind = PISA_CUSTOM;
  struct Case {
    const Pisa_Model* m;
    Pisa_Point pt;
    bool stiff;  // every secant at zero positive (else: p and m of sand at the surface zero)
  } cases[] = {
      {&fn_Pisa_Cowden_Clay(), Clay_Point(0.0), true},  {&fn_Pisa_Cowden_Clay(), Clay_Point(5.0), true},
      {&fn_Pisa_Cowden_Clay(), Clay_Point(22.5), true}, {&custom, Clay_Point(3.0), true},
      {&fn_Pisa_Dunkirk_Sand(), Sand_Point(0.0), false}, {&fn_Pisa_Dunkirk_Sand(), Sand_Point(5.0), false},
      {&fn_Pisa_Dunkirk_Sand(), Sand_Point(35.0), false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE("z = " + std::to_string(t.pt.rd_z));
    Pisa_Reactions out;
    Pisa_Point_Reactions(*t.m, t.pt, 0.0, 0.0, out);
    for (int r = 1; r <= PISA_REACTIONS; ++r) {
      EXPECT_EQ(out.rd_Reaction(r), 0.0) << REACTION_NAME[r];
      EXPECT_TRUE(std::isfinite(out.rd_Secant(r))) << REACTION_NAME[r];
      if (t.stiff) {
        EXPECT_GT(out.rd_Secant(r), 0.0) << REACTION_NAME[r];
      }
    }
    // Sand: m has no stiffness until p develops; at the surface nothing.
    if (!t.stiff) {
      EXPECT_EQ(out.rd_Secant(PISA_M), 0.0);
      const double k_p = 8.731 - 0.6982 * 0.75 - 0.9178 * t.pt.rd_z / 10.0;  // E_s = k_p G0 below the surface
      EXPECT_NEAR(out.rd_Secant(PISA_P), t.pt.rd_z == 0.0 ? 0.0 : k_p * 1e5, 1e-9 * k_p * 1e5);
    }
  }
  // Above the ground no reaction at any displacement.
  Pisa_Reactions out;
  Pisa_Point_Reactions(fn_Pisa_Cowden_Clay(), Clay_Point(-1.0), 0.1, 0.01, out);
  for (int r = 1; r <= PISA_REACTIONS; ++r) EXPECT_EQ(out.rd_Reaction(r) + out.rd_Secant(r), 0.0);
}

TEST(Pisa_Secant, EvaluationAllocatesNothing) {
  Pisa_Curves c;
  Pisa_Reactions out;
  double sum = 0.0;
  const long before = ormyx_test::g_allocations;
  for (int i = 0; i <= 200; ++i) {
    const double v = 1e-4 * i, psi = 1e-6 * i;
    Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(0.1 * i), c);
    sum += fn_Pisa_Secant(c, PISA_P, v, 0.0) + fn_Pisa_Secant(c, PISA_M, psi, 500.0);
    Pisa_Point_Reactions(fn_Pisa_Cowden_Clay(), Clay_Point(0.1 * i), v, psi, out);
    sum += out.rd_Secant(PISA_MB);
  }
  EXPECT_EQ(ormyx_test::g_allocations - before, 0);
  EXPECT_TRUE(std::isfinite(sum));
}

// ---------------------------------------------------------------------------
// Depth variation and the custom set.

TEST(Pisa_Depth, CalibrationsAtOtherDepthsFollowTheirTables) {
  // Cowden p at z/D = 2, sand at D_R = 0.5, z/D = 1.5, z/L = 0.3, L/D = 5.
  Pisa_Curves c;
  Pisa_Point pt = Clay_Point(15.0);
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), pt, c);
  EXPECT_DOUBLE_EQ(c.curve(PISA_P).conic.rd_n, 0.9390 - 0.03345 * 2.0);
  EXPECT_DOUBLE_EQ(c.curve(PISA_P).conic.rd_k, 10.6 - 1.650 * 2.0);
  EXPECT_NEAR(c.curve(PISA_P).conic.rd_Yu, 10.7 - 7.101 * std::exp(-0.3085 * 2.0), 1e-14);
  EXPECT_NEAR(c.curve(PISA_M).conic.rd_Yu, 0.2899 - 0.04775 * 2.0, 1e-15);
  EXPECT_NEAR(c.curve(PISA_M).conic.rd_Xu, (0.2899 - 0.04775 * 2.0) / (1.420 - 0.09643 * 2.0), 1e-15);
  pt = Sand_Point(15.0);
  pt.rd_DR = 0.5;
  pt.rd_L = 50.0;
  Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), pt, c);
  const double DR = 0.5, zD = 1.5, zL = 0.3, LD = 5.0;
  struct Case {
    int r, q;
    double want;
  } cases[] = {
      {PISA_P, PISA_XU, 146.1 - 92.11 * DR},
      {PISA_P, PISA_N, 0.917 + 0.06193 * DR},
      {PISA_P, PISA_K, 8.731 - 0.6982 * DR - 0.9178 * zD},
      {PISA_P, PISA_YU, 0.3667 + 25.89 * DR + (0.3375 - 8.9 * DR) * zL},
      {PISA_M, PISA_N, 0.0},
      {PISA_M, PISA_K, 17.0},
      {PISA_M, PISA_YU, 0.2605 + (-0.1989 + 0.2019 * DR) * zL},
      {PISA_HB, PISA_XU, (0.5150 + 2.883 * DR) + (0.1695 - 0.7018 * DR) * LD},
      {PISA_HB, PISA_N, (0.09978 + 0.7974 * DR) + (0.004994 - 0.07005 * DR) * LD},
      {PISA_HB, PISA_K, (6.505 - 2.985 * DR) + (-0.007969 - 0.4299 * DR) * LD},
      {PISA_HB, PISA_YU, (0.09952 + 0.7996 * DR) + (0.03988 - 0.1606 * DR) * LD},
      {PISA_MB, PISA_XU, 44.89},
      {PISA_MB, PISA_N, 0.3 + 0.4986 * DR},
      {PISA_MB, PISA_K, 0.3515},
      {PISA_MB, PISA_YU, (0.09981 + 0.3710 * DR) + (0.01998 - 0.09041 * DR) * LD},
  };
  for (const Case& t : cases) {
    const Pisa_Conic& cn = c.curve(t.r).conic;
    const double got = t.q == PISA_XU ? cn.rd_Xu : t.q == PISA_N ? cn.rd_n : t.q == PISA_K ? cn.rd_k : cn.rd_Yu;
    EXPECT_NEAR(got, t.want, 1e-13 * (1.0 + std::fabs(t.want))) << REACTION_NAME[t.r] << " parameter " << t.q;
  }
}

TEST(Pisa_Depth, CustomSetTakesEveryFormAndVariable) {
  // Clay normalisation; p with an exponential y_u in z/L, m with a given
  // ultimate rotation and n = 0.4, base reactions linear in L/D and D_R.
  Pisa_Model m;
  m.i_Kind = PISA_CUSTOM;
  m.i_Soil = PISA_CLAY;
  auto rule = [](int form, int var, double P1, double P2, double P3 = 0.0, double P1_DR = 0.0, double P2_DR = 0.0) {
    Pisa_Rule r;
    r.i_Form = form;
    r.i_Variable = var;
    r.rd_P1 = P1;
    r.rd_P2 = P2;
    r.rd_P3 = P3;
    r.rd_P1_DR = P1_DR;
    r.rd_P2_DR = P2_DR;
    return r;
  };
  m.rule(PISA_P, PISA_XU) = rule(PISA_LINEAR, PISA_Z_OVER_D, 100.0, 10.0);
  m.rule(PISA_P, PISA_N) = rule(PISA_LINEAR, PISA_Z_OVER_D, 0.8, 0.0);
  m.rule(PISA_P, PISA_K) = rule(PISA_LINEAR, PISA_Z_OVER_D, 8.0, -1.0);
  m.rule(PISA_P, PISA_YU) = rule(PISA_EXPONENTIAL, PISA_Z_OVER_L, 6.0, -3.0, -2.0);
  m.rule(PISA_M, PISA_XU) = rule(PISA_LINEAR, PISA_Z_OVER_D, 0.5, 0.0);
  m.rule(PISA_M, PISA_N) = rule(PISA_LINEAR, PISA_Z_OVER_D, 0.4, 0.0);
  m.rule(PISA_M, PISA_K) = rule(PISA_LINEAR, PISA_Z_OVER_D, 2.0, 0.0);
  m.rule(PISA_M, PISA_YU) = rule(PISA_LINEAR, PISA_Z_OVER_D, 0.3, 0.0);
  m.rule(PISA_HB, PISA_XU) = rule(PISA_LINEAR, PISA_L_OVER_D, 200.0, 0.0);
  m.rule(PISA_HB, PISA_N) = rule(PISA_LINEAR, PISA_L_OVER_D, 0.5, 0.05, 0.0, 0.1, -0.02);
  m.rule(PISA_HB, PISA_K) = rule(PISA_LINEAR, PISA_L_OVER_D, 2.0, -0.1);
  m.rule(PISA_HB, PISA_YU) = rule(PISA_LINEAR, PISA_L_OVER_D, 0.4, 0.05);
  m.rule(PISA_MB, PISA_XU) = rule(PISA_YU_OVER_K, PISA_Z_OVER_D, 0.0, 0.0);
  m.rule(PISA_MB, PISA_N) = rule(PISA_LINEAR, PISA_L_OVER_D, 0.0, 0.0);
  m.rule(PISA_MB, PISA_K) = rule(PISA_LINEAR, PISA_L_OVER_D, 0.25, 0.0);
  m.rule(PISA_MB, PISA_YU) = rule(PISA_LINEAR, PISA_L_OVER_D, 0.6, -0.05);
  int bad_r = -1, bad_q = -1;
  ASSERT_TRUE(fn_Pisa_Model_Valid(m, bad_r, bad_q));
  Pisa_Point pt = Clay_Point(5.0);  // z/D = 2/3, z/L = 2/9, L/D = 3
  pt.rd_DR = 0.5;
  Pisa_Curves c;
  Set_Pisa_Curves(m, pt, c);
  const Pisa_Conic& p = c.curve(PISA_P).conic;
  EXPECT_NEAR(p.rd_Xu, 100.0 + 10.0 * 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(p.rd_k, 8.0 - 2.0 / 3.0, 1e-14);
  EXPECT_NEAR(p.rd_Yu, 6.0 - 3.0 * std::exp(-2.0 * 2.0 / 9.0), 1e-14);
  EXPECT_NEAR(c.curve(PISA_HB).conic.rd_n, (0.5 + 0.1 * 0.5) + (0.05 - 0.02 * 0.5) * 3.0, 1e-14);
  EXPECT_NEAR(c.curve(PISA_MB).conic.rd_Xu, (0.6 - 0.15) / 0.25, 1e-14);
  // The m curve with n = 0.4 and its own ultimate rotation, in physical
  // units: s_u D^2 times the conic at psi G0/s_u.
  const double psi = 2.0e-4;
  EXPECT_NEAR(fn_Pisa_Reaction(c, PISA_M, psi, 0.0),
              100.0 * 7.5 * 7.5 * Implicit_Conic(0.5, 0.4, 2.0, 0.3, psi * 60000.0 / 100.0), 1e-8);
  // Bad rules are named.
  Pisa_Model bad = m;
  bad.rule(PISA_M, PISA_N).i_Form = PISA_YU_OVER_K;
  EXPECT_FALSE(fn_Pisa_Model_Valid(bad, bad_r, bad_q));
  EXPECT_EQ(bad_r, PISA_M);
  EXPECT_EQ(bad_q, PISA_N);
  bad = m;
  bad.rule(PISA_HB, PISA_K).i_Variable = 7;
  EXPECT_FALSE(fn_Pisa_Model_Valid(bad, bad_r, bad_q));
  EXPECT_EQ(bad_r, PISA_HB);
  EXPECT_EQ(bad_q, PISA_K);
  bad = m;
  bad.rule(PISA_P, PISA_YU).i_Form = 0;
  EXPECT_FALSE(fn_Pisa_Model_Valid(bad, bad_r, bad_q));
  bad = m;
  bad.i_Soil = 5;
  EXPECT_FALSE(fn_Pisa_Model_Valid(bad, bad_r, bad_q));
  EXPECT_EQ(bad_r, 0);
  // The two calibrations are valid sets.
  EXPECT_TRUE(fn_Pisa_Model_Valid(fn_Pisa_Cowden_Clay(), bad_r, bad_q));
  EXPECT_TRUE(fn_Pisa_Model_Valid(fn_Pisa_Dunkirk_Sand(), bad_r, bad_q));
}

// ---------------------------------------------------------------------------
// Ranges.

TEST(Pisa_Range, CalibrationRangeOfLOverDDiameterAndDensity) {
  Pisa_Model custom;
  custom.i_Kind = PISA_CUSTOM;
  struct Case {
    const Pisa_Model* m;
    double LD, D, DR;
    int bits;
  } cases[] = {
      {&fn_Pisa_Cowden_Clay(), 3.0, 7.5, 0.0, 0},
      {&fn_Pisa_Cowden_Clay(), 2.0, 5.0, 0.0, 0},
      {&fn_Pisa_Cowden_Clay(), 6.0, 10.0, 0.0, 0},
      {&fn_Pisa_Cowden_Clay(), 1.9, 7.5, 0.0, PISA_RANGE_L_OVER_D},
      {&fn_Pisa_Cowden_Clay(), 6.5, 4.0, 0.0, PISA_RANGE_L_OVER_D | PISA_RANGE_D},
      {&fn_Pisa_Cowden_Clay(), 4.0, 2.0, 0.0, PISA_RANGE_D},
      {&fn_Pisa_Cowden_Clay(), 4.0, 0.0, 0.0, 0},  // diameter unit unknown: not checked
      {&fn_Pisa_Dunkirk_Sand(), 3.5, 10.0, 0.75, 0},
      {&fn_Pisa_Dunkirk_Sand(), 3.5, 10.5, 0.3, PISA_RANGE_D | PISA_RANGE_DR},
      {&fn_Pisa_Dunkirk_Sand(), 8.0, 6.0, 0.95, PISA_RANGE_L_OVER_D | PISA_RANGE_DR},
      {&custom, 12.0, 1.0, 0.0, 0},
  };
  for (const Case& t : cases)
    EXPECT_EQ(fn_Pisa_Calibration_Range(*t.m, t.LD, t.D, t.DR), t.bits) << t.LD << " " << t.D << " " << t.DR;
}

TEST(Pisa_Range, ParametersLeaveTheAdmissibleSetWhereTheTablesDo) {
  // Admissible at L/D = 3 at every depth to the tip; Cowden p fails from
  // z/D 6.42 (k_p <= 0) and m from z/D 6.07 (m_u <= 0); Cowden H_B from
  // L/D 7.6 (k_H <= 0); sand M_B from L/D 6.7 at D_R 1 (M_Bu <= 0).
  Pisa_Curves c;
  for (double z = 0.0; z <= 22.5; z += 0.5) {
    Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), Clay_Point(z), c);
    EXPECT_EQ(fn_Pisa_Curves_Faults(c), 0) << "clay z = " << z;
  }
  for (double z = 0.0; z <= 35.0; z += 0.5) {
    Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(z), c);
    EXPECT_EQ(fn_Pisa_Curves_Faults(c), 0) << "sand z = " << z;
  }
  Pisa_Point pt = Clay_Point(0.0);
  pt.rd_L = 7.5 * 8.0;
  pt.rd_z = 7.5 * 6.2;
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), pt, c);
  EXPECT_EQ(fn_Pisa_Curves_Faults(c), 1 << (PISA_M - 1) | 1 << (PISA_HB - 1));
  pt.rd_z = 7.5 * 6.5;
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), pt, c);
  EXPECT_EQ(fn_Pisa_Curves_Faults(c), 1 << (PISA_P - 1) | 1 << (PISA_M - 1) | 1 << (PISA_HB - 1));
  // A faulty curve still gives finite values (none where its k or y_u is not positive).
  EXPECT_EQ(fn_Pisa_Reaction(c, PISA_P, 0.1, 0.0), 0.0);
  EXPECT_EQ(fn_Pisa_Secant(c, PISA_M, 0.0, 0.0), 0.0);
  pt = Sand_Point(0.0);
  pt.rd_DR = 1.0;
  pt.rd_L = 10.0 * 7.0;
  Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), pt, c);
  EXPECT_NE(fn_Pisa_Curves_Faults(c) & 1 << (PISA_MB - 1), 0);
}

}  // namespace
