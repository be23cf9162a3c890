// Whole load cases of monopiles in PISA layers (the layers filled straight
// into the soil records), against independent references:
//   - statics: the head shear equals the integral of p plus the base shear,
//     and the moments about the head balance with the integrals of x p and
//     of m, the base shear at the tip and the base moment (the equilibrium
//     of the beam with a distributed couple, integrated over the pile);
//   - a rigid short pile on linear springs against its closed form, two
//     equations (force, moment about the head) in the head translation and
//     rotation with all four reactions, the spring integrals written out
//     here;
//   - a long pile with p alone against the semi-infinite beam on an elastic
//     foundation;
//   - convergence of the head deflection in the number of increments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/solution/pisa_fixture.h"
#include "tests/solution/pisa_validation_page.h"

namespace {

using namespace pisa_test;

// `make validate` writes the figures below into docs/validation.md.
const ::testing::Environment* const kPage = ::testing::AddGlobalTestEnvironment(new pisa_page::Page_Writer);

// The monopile of the example: D = 10 m steel tube (wall 0.09 m), 35 m
// embedded, in kN and m.
constexpr double kD = 10.0, kL = 35.0, kEcc = 87.5;
constexpr double kPi = 3.14159265358979323846;
constexpr double kEI = 2.1e8 * kPi / 8.0 * kD * kD * kD * 0.09;

// ---------------------------------------------------------------------------
// Statics of whole runs.

struct Statics_Case {
  const char* name;
  int soil;            // 1 sand, 2 Cowden clay, 3 sand over clay (tip in clay), 4 clay over elastic subgrade (no base)
  double ground;       // depth of the ground surface below the head (negative: above it)
  int type;            // loading type 1 (shear, moment) or 2 (shear, slope 0)
  double P;            // head shear; moment P * kEcc for type 1
  double Q;            // axial thrust
};

void Build_Statics_Case(const Statics_Case& c, int N) {
  Setup_Monopile(kL, N, kEI, kD);
  const Pisa_Values sand{10.0, 0.0, 75.0, 100000.0}, sand_deep{10.0, 0.0, 75.0, 150000.0};
  const Pisa_Values clay{9.0, 100.0, 0.0, 60000.0}, clay_deep{9.0, 250.0, 0.0, 150000.0};
  const double g = c.ground, bottom = 60.0;
  switch (c.soil) {
    case 1: Add_Pisa_Layer(SOIL_PISA_SAND, g, bottom, sand, sand_deep); break;
    case 2: Add_Pisa_Layer(SOIL_PISA_CLAY, g, bottom, clay, clay_deep); break;
    case 3:
      Add_Pisa_Layer(SOIL_PISA_SAND, g, g + 15.0, sand, sand);
      Add_Pisa_Layer(SOIL_PISA_CLAY, g + 15.0, bottom, clay, clay_deep);
      break;
    default: {
      Add_Pisa_Layer(SOIL_PISA_CLAY, g, g + 20.0, clay, clay_deep);
      Soil_Records& soil = RS().prob.soil;
      const int L = ++soil.i_Number_of_Layers;
      soil.i_SoilLayer_py_Type[L] = SOIL_ELASTIC_SUBGRADE;
      soil.XLayerTop[L] = g + 20.0;
      soil.XLayerBottom[L] = bottom;
      Soil_Profile_Record& pp = soil.Soil_Profile_Points;
      pp.i_Number_of_Points = 2 * L;
      for (int k : {2 * L - 1, 2 * L}) {
        pp.X[k] = k == 2 * L - 1 ? g + 20.0 : bottom;
        pp.rd_Gamma[k] = 9.0;
        pp.rd_ElasticSubgrade[k] = 8000.0;
      }
      break;
    }
  }
  solver_test::Set_Load(c.type, c.P, c.type == 1 ? c.P * kEcc : 0.0, c.Q);
  solver_test::Run_Case();
}

class Pisa_Statics : public ::testing::TestWithParam<Statics_Case> {};

const bool kStaticsNote = (pisa_page::Note(
                               "Statics of whole runs",
                               "The monopile of the example (D = 10 m steel tube, wall 90 mm, 35 m embedded, "
                               "100 increments) under a head shear P and moment 87.5 P: dense sand (D_R = 75 %, "
                               "G_0 100 to 150 MPa), Cowden clay (s_u 100 to 250 kPa, G_0 60 to 150 MPa), sand "
                               "over clay (tip in the clay), clay over an elastic subgrade (no base reactions), "
                               "the ground 3 m above the head, the ground 8 m below it, and a fixed head with "
                               "50 MN of axial thrust. Reference: equilibrium of the beam with a distributed "
                               "couple, P = int p + H_B and M_t + int x p + int m + x_t H_B + M_B - Q (y_t - y_0) "
                               "= 0, with the integrals the difference equations imply (trapezoids of the nodal "
                               "p, each half-interval's m over its length); residuals relative to P and to "
                               "P L + |M|. They are round-off of the difference solution, growing with the "
                               "number of increments (some 1e-10 at 100, 1e-8 at 500)."),
                           true);

// Residuals are round-off of the difference solution (they grow with the
// number of increments, about 1e-10 of the head shear at 100 increments).
TEST_P(Pisa_Statics, HeadShearAndMomentBalanceTheReactions) {
  const Statics_Case& c = GetParam();
  Build_Statics_Case(c, 100);
  ASSERT_EQ(RS().status.i_ErrorNumber, 0);
  ASSERT_EQ(RS().sol.lc.b_Converged, L_TRUE);
  const Statics st = Read_Statics();
  std::printf("%-28s y1 %.6g m-integral %.6g H_B %.6g M_B %.6g force %.2e moment %.2e\n", c.name,
              RS().sol.pile.rd_Y[1], st.m_integral, st.base_shear, st.base_moment, st.force, st.moment);
  EXPECT_LT(std::fabs(st.force), 1e-8);
  EXPECT_LT(std::fabs(st.moment), 1e-8);
  const std::string g = "Statics of whole runs";
  pisa_page::Add_Residual(g, std::string(c.name) + ": (P - int p - H_B) / P", st.force, 1e-8);
  pisa_page::Add_Residual(g, std::string(c.name) + ": moment about the head / (P L + |M|)", st.moment, 1e-8);
  // The reactions this run exercises are not zero.
  EXPECT_NE(st.m_integral, 0.0);
  if (c.soil != 4) {
    EXPECT_NE(st.base_shear, 0.0);
    EXPECT_NE(st.base_moment, 0.0);
  } else {
    EXPECT_EQ(st.base_shear, 0.0);
    EXPECT_EQ(st.base_moment, 0.0);
  }
  // The engine's own segment-by-segment check finds the same balance.
  const Segment_Check sc = Run_Segment_Check();
  EXPECT_LT(sc.moment, 1e-8);
  EXPECT_LT(sc.force, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Pisa_Statics,
    ::testing::Values(Statics_Case{"SandSmall", 1, 0.0, 1, 1000.0, 0.0},
                      Statics_Case{"SandLarge", 1, 0.0, 1, 30000.0, 0.0},
                      Statics_Case{"ClayLarge", 2, 0.0, 1, 20000.0, 0.0},
                      Statics_Case{"SandOverClay", 3, 0.0, 1, 15000.0, 0.0},
                      Statics_Case{"ClayOverSubgradeNoBase", 4, 0.0, 1, 5000.0, 0.0},
                      Statics_Case{"HeadBelowGround", 1, -3.0, 1, 10000.0, 0.0},
                      Statics_Case{"HeadAboveGround", 2, 8.0, 1, 8000.0, 0.0},
                      Statics_Case{"FixedHeadWithThrust", 1, 0.0, 2, 20000.0, 50000.0}),
    [](const ::testing::TestParamInfo<Statics_Case>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// A rigid short pile on linear springs.

// Normalised initial slopes of the four springs: p and m vary linearly with
// z/D (k_p = p0 + p1 z/D, k_m = m0 + m1 z/D), the base ones are constants of
// the pile; the physical stiffnesses in the clay normalisation are k_p G0,
// k_m G0 D^2, k_H G0 D and k_M G0 D^3.
struct Slopes {
  double p0, p1, m0, m1, H, M;
};
constexpr Slopes kLinear{5.0, 2.0, 1.0, 0.5, 2.0, 0.3};

struct Rigid_Answer {
  double u, theta;       // head deflection and rotation
  double P_p, P_m, H, M;  // integral of p, integral of m, base shear, base moment
};

// y = u + theta z on springs p = kp(z) y, m = km(z) theta, H_B = K_H y(L),
// M_B = K_M theta; force P = int p + H_B, moment about the head
// -M_t = int z p + int m + L H_B + M_B.
Rigid_Answer Rigid_Closed_Form(const Slopes& k, double D, double L, double G0, double P, double Mt) {
  const double I0 = G0 * (k.p0 * L + k.p1 * L * L / (2.0 * D));
  const double I1 = G0 * (k.p0 * L * L / 2.0 + k.p1 * L * L * L / (3.0 * D));
  const double I2 = G0 * (k.p0 * L * L * L / 3.0 + k.p1 * L * L * L * L / (4.0 * D));
  const double Im = G0 * D * D * (k.m0 * L + k.m1 * L * L / (2.0 * D));
  const double KH = k.H * G0 * D, KM = k.M * G0 * D * D * D;
  const double a11 = I0 + KH, a12 = I1 + KH * L;
  const double a21 = I1 + KH * L, a22 = I2 + Im + KH * L * L + KM;
  const double det = a11 * a22 - a12 * a21;
  Rigid_Answer r;
  r.u = (P * a22 - a12 * (-Mt)) / det;
  r.theta = (a11 * (-Mt) - a21 * P) / det;
  r.P_p = I0 * r.u + I1 * r.theta;
  r.P_m = Im * r.theta;
  r.H = KH * (r.u + r.theta * L);
  r.M = KM * r.theta;
  return r;
}

void Rigid_Run(double D, double L, double G0, double EI, double P, double Mt, int N, const Pisa_Model& model,
               int code) {
  Setup_Monopile(L, N, EI, D);
  const Pisa_Values v{10.0, 50.0, 60.0, G0};
  Add_Pisa_Layer(code, 0.0, L + 5.0, v, v, &model);
  solver_test::Set_Load(1, P, Mt);
  solver_test::Run_Case();
}

// The pile of the difference solution cannot be made rigid outright: the
// soil terms of its equations (E_s h^4) then drown in the bending terms
// (EI), whose ratio must stay well above the rounding of a double. So the
// pile is stiff (its bending adds some 1e-3 to the head deflection) and the
// rigid value is extrapolated from two stiffnesses, EI and 4 EI, as the
// flexible part falls as 1/EI: v = (4 v(4 EI) - v(EI)) / 3.
struct Rigid_Measured {
  double u, theta, P_p, P_m, H, M;
};

Rigid_Measured Rigid_Measure(double D, double L, double G0, double EI, double P, double Mt, int N,
                             const Pisa_Model& model, int code) {
  Rigid_Run(D, L, G0, EI, P, Mt, N, model, code);
  EXPECT_EQ(RS().status.i_ErrorNumber, 0);
  const Pile_Model& pm = RS().sol.pile;
  const Statics st = Read_Statics();
  // The rotation of a rigid pile: the mean slope over its length.
  const double theta = (pm.rd_Y[pm.i_Number_of_Nodes] - pm.rd_Y[1]) / pm.rd_X[pm.i_Number_of_Nodes];
  return {pm.rd_Y[1], theta, st.p_integral, st.m_integral, st.base_shear, st.base_moment};
}

Rigid_Measured Rigid_Extrapolated(double D, double L, double G0, double EI, double P, double Mt, int N,
                                  const Pisa_Model& model, int code) {
  const Rigid_Measured a = Rigid_Measure(D, L, G0, EI, P, Mt, N, model, code);
  const Rigid_Measured b = Rigid_Measure(D, L, G0, 4.0 * EI, P, Mt, N, model, code);
  auto x = [](double va, double vb) { return (4.0 * vb - va) / 3.0; };
  return {x(a.u, b.u), x(a.theta, b.theta), x(a.P_p, b.P_p), x(a.P_m, b.P_m), x(a.H, b.H), x(a.M, b.M)};
}

void Expect_Rigid(const Rigid_Measured& e, const Rigid_Answer& ref, double tol, const char* label,
                  bool figures = false) {
  if (figures) {
    const std::string g = "Rigid short pile on linear springs", l = std::string(label) + ": ";
    pisa_page::Add(g, l + "head deflection", e.u, ref.u, tol);
    pisa_page::Add(g, l + "rotation", e.theta, ref.theta, tol);
    pisa_page::Add(g, l + "integral of p", e.P_p, ref.P_p, tol);
    pisa_page::Add(g, l + "integral of m", e.P_m, ref.P_m, tol);
    pisa_page::Add(g, l + "base shear H_B", e.H, ref.H, tol);
    pisa_page::Add(g, l + "base moment M_B", e.M, ref.M, tol);
  }
  std::printf("%s: u %.8g (%.8g) theta %.8g (%.8g) int p %.8g (%.8g) int m %.8g (%.8g) H_B %.8g (%.8g) "
              "M_B %.8g (%.8g)\n",
              label, e.u, ref.u, e.theta, ref.theta, e.P_p, ref.P_p, e.P_m, ref.P_m, e.H, ref.H, e.M, ref.M);
  EXPECT_NEAR(e.u, ref.u, tol * std::fabs(ref.u));
  EXPECT_NEAR(e.theta, ref.theta, tol * std::fabs(ref.theta));
  EXPECT_NEAR(e.P_p, ref.P_p, tol * std::fabs(ref.P_p));
  EXPECT_NEAR(e.P_m, ref.P_m, tol * std::fabs(ref.P_m));
  EXPECT_NEAR(e.H, ref.H, tol * std::fabs(ref.H));
  EXPECT_NEAR(e.M, ref.M, tol * std::fabs(ref.M));
}

// The difference solution integrates p by trapezoids (an error in h^2; m,
// H_B and M_B are exact on a rigid pile), so the values at 25 and 50
// increments are extrapolated too: v = (4 v(50) - v(25)) / 3. Unextrapolated,
// 50 increments stay within 1e-3.
Rigid_Measured Rigid_Limit(double D, double L, double G0, double EI, double P, double Mt, const Pisa_Model& model,
                           int code, const Rigid_Answer& ref) {
  const Rigid_Measured a = Rigid_Extrapolated(D, L, G0, EI, P, Mt, 25, model, code);
  const Rigid_Measured b = Rigid_Extrapolated(D, L, G0, EI, P, Mt, 50, model, code);
  Expect_Rigid(b, ref, 1e-3, "50 increments");
  auto x = [](double va, double vb) { return (4.0 * vb - va) / 3.0; };
  return {x(a.u, b.u), x(a.theta, b.theta), x(a.P_p, b.P_p), x(a.P_m, b.P_m), x(a.H, b.H), x(a.M, b.M)};
}

TEST(Pisa_Rigid_Pile, LinearSpringsMatchTheClosedFormWithAllFourReactions) {
  const double D = 2.0, L = 10.0, G0 = 1000.0, P = 100.0, Mt = 500.0;
  const Slopes& k = kLinear;
  pisa_page::Note("Rigid short pile on linear springs",
                  "A pile of D = 2, L = 10 (head at the ground) under P = 100 and M = 500 on springs of the "
                  "custom set: k_p = 5 + 2 z/D, k_m = 1 + 0.5 z/D, k_H = 2, k_M = 0.3 (times G_0 = 1000, "
                  "G_0 D^2, G_0 D, G_0 D^3), then the Cowden clay calibration at a load 1e-6 of that, on the "
                  "initial slopes of its conics. Reference: the rigid pile y = u + theta z, two equations "
                  "(force; moment about the head with the integrals of z p and m, L H_B and M_B) with the "
                  "spring integrals written out. The engine's values are extrapolated to a rigid pile from "
                  "EI and 4 EI (EI = 1000 times the soil stiffness times L^4, the stiffest a double-precision "
                  "difference solution resolves) and to h = 0 from 25 and 50 increments.");
  const Rigid_Answer ref = Rigid_Closed_Form(k, D, L, G0, P, Mt);
  // Soil stiffness times L^4 is some 2.5e8: EI = 2.5e11 leaves 1e-3 to bending.
  const Rigid_Measured e =
      Rigid_Limit(D, L, G0, 2.5e11, P, Mt, Linear_Springs(k.p0, k.p1, k.m0, k.m1, k.H, k.M), SOIL_PISA_CUSTOM, ref);
  Expect_Rigid(e, ref, 2e-5, "linear springs", true);
}

// The Cowden clay calibration at a small load: its four conics on their
// initial slopes (L/D = 5), written out from the calibration table. Its p
// conic (n near 0.94, k x_u/y_u near 700) leaves the initial slope early:
// the secant is 1e-3 below it at v G0/(s_u D) = 1e-4, so the load keeps the
// normalised displacement near 1e-10.
TEST(Pisa_Rigid_Pile, CowdenClayAtSmallLoadMatchesItsInitialSlopes) {
  const double D = 2.0, L = 10.0, G0 = 1000.0, P = 1.0e-4, Mt = 5.0e-4;
  const Slopes k{10.6, -1.650, 1.420, -0.09643, 2.717 - 0.3575 * L / D, 0.2146 - 0.002132 * L / D};
  const Rigid_Answer ref = Rigid_Closed_Form(k, D, L, G0, P, Mt);
  const Rigid_Measured e = Rigid_Limit(D, L, G0, 2.5e11, P, Mt, fn_Pisa_Cowden_Clay(), SOIL_PISA_CLAY, ref);
  Expect_Rigid(e, ref, 3e-5, "Cowden clay, small load", true);
}

// ---------------------------------------------------------------------------
// A long pile with p alone.

// A custom set with p only (k_p constant, no distributed moment, no base
// reactions) is a uniform elastic subgrade E_s = k_p G0: the head
// deflection and rotation of a long pile (lambda L = 12) are those of the
// semi-infinite beam on an elastic foundation, to (lambda h)^2 (measured
// coefficients 0.31 and 0.41 for this head shear and moment).
TEST(Pisa_Long_Pile, PAloneIsTheBeamOnAnElasticFoundation) {
  pisa_page::Note("Long pile with p alone",
                  "A custom set with p alone (k_p G_0 = 2000, no distributed moment, no base reactions) under "
                  "V = 50 and M = 100 at the head of a pile with EI = 1e6 and lambda L = 12. Reference: the "
                  "semi-infinite beam on an elastic foundation (Hetenyi); the tolerances are 0.4 and 0.6 "
                  "(lambda h)^2.");
  const double D = 1.0, G0 = 1000.0, kp = 2.0, EI = 1.0e6, V = 50.0, M = 100.0;
  const double Es = kp * G0;
  const double lambda = solver_test::Lambda(Es, EI), L = 12.0 / lambda;
  for (int N : {100, 400}) {
    Setup_Monopile(L, N, EI, D);
    const Pisa_Model model = Linear_Springs(kp, 0.0, 0.0, 0.0, 0.0, 0.0);
    const Pisa_Values v{10.0, 50.0, 0.0, G0};
    Add_Pisa_Layer(SOIL_PISA_CUSTOM, 0.0, L + 1.0, v, v, &model);
    solver_test::Set_Load(1, V, M);
    solver_test::Run_Case();
    ASSERT_EQ(RS().status.i_ErrorNumber, 0);
    const solver_test::Beam_Solution ref = solver_test::Beam_Shear_Moment(Es, EI, V, M);
    const double lh = lambda * RS().sol.pile.rd_h;
    std::printf("long pile N %d: y1 %.8g (%.8g) slope %.8g (%.8g)\n", N, RS().sol.pile.rd_Y[1], ref.y(0.0),
                RS().sol.res.rd_HeadSlope, ref.slope(0.0));
    EXPECT_LT(solver_test::Rel(RS().sol.pile.rd_Y[1], ref.y(0.0)), 0.4 * lh * lh);
    EXPECT_LT(solver_test::Rel(RS().sol.res.rd_HeadSlope, ref.slope(0.0)), 0.6 * lh * lh);
    const std::string g = "Long pile with p alone", l = std::to_string(N) + " increments: ";
    pisa_page::Add(g, l + "head deflection", RS().sol.pile.rd_Y[1], ref.y(0.0), 0.4 * lh * lh);
    pisa_page::Add(g, l + "head rotation", RS().sol.res.rd_HeadSlope, ref.slope(0.0), 0.6 * lh * lh);
    EXPECT_EQ(Read_Statics().m_integral, 0.0);
    EXPECT_EQ(RS().sol.pile.b_PisaBase, L_TRUE);
    EXPECT_EQ(RS().sol.pile.rd_BaseShear, 0.0);
  }
}

// ---------------------------------------------------------------------------
// Convergence in the increments.

// The sand monopile of the example at a working load: the head deflection
// settles as the increments grow, its changes falling roughly as h^2.
TEST(Pisa_Convergence, HeadDeflectionConvergesInTheIncrements) {
  const Statics_Case c{"Sand", 1, 0.0, 1, 10000.0, 0.0};
  std::vector<double> y;
  const int Ns[] = {100, 200, 400, 500};
  for (int N : Ns) {
    Build_Statics_Case(c, N);
    ASSERT_EQ(RS().sol.lc.b_Converged, L_TRUE) << N;
    y.push_back(RS().sol.pile.rd_Y[1]);
    std::printf("increments %d: head deflection %.10g, iterations %d\n", N, y.back(), RS().sol.lc.i_IterationsUsed);
  }
  // Differences of successive halvings of h: a ratio near 4 for h^2.
  const double d1 = y[0] - y[1], d2 = y[1] - y[2];
  std::printf("differences %.4g %.4g ratio %.3f\n", d1, d2, d1 / d2);
  EXPECT_GT(d1 / d2, 3.0);
  EXPECT_LT(d1 / d2, 5.5);
  // 500 increments lie within the h^2 estimate of the limit from 200 and 400.
  const double limit = y[2] + (y[2] - y[1]) / 3.0;
  EXPECT_LT(std::fabs(y[3] - limit), std::fabs(y[2] - limit));
  const std::string g = "Convergence in the increments";
  char note[400];
  std::snprintf(note, sizeof note,
                "The sand monopile of the example (D = 10 m, 35 m embedded, G_0 from 100 to 150 MPa over 60 m, "
                "D_R = 75 %%) under 10 MN at 87.5 m above the ground. Reference: the limit extrapolated from 200 "
                "and 400 increments as h^2 falls. Successive halvings of h change the head deflection by %.4g m "
                "and %.4g m, a ratio of %.2f (4 for h^2).",
                d1, d2, d1 / d2);
  pisa_page::Note(g, note);
  for (std::size_t i = 0; i < y.size(); ++i)
    pisa_page::Add(g, std::to_string(Ns[i]) + " increments: head deflection (m)", y[i], limit, 1e-3);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Shear deformation (Timoshenko) for the example.

// By hand: a tube of radius R and wall t has I = pi R^3 t, A = 2 pi R t and
// a shear coefficient near 1/2, so EI/(kappa G A) = E R^2/(2 kappa G). A
// length l of pile loaded by H and M = H e at its top deflects by
// H l^2 (l/3 + e/2)/EI in bending and H l/(kappa G A) in shear: the ratio is
// EI/(kappa G A) / (l (l/3 + e/2)). The part of the pile that bends runs
// from the ground to the depth of rotation (0.7 L) or to the tip (L). The
// engine gives the share of the pile's bending in the ground-line
// deflection: the run with 10 EI removes 90 % of it.
TEST(Pisa_Timoshenko, ShearDeformationOfTheExampleByHand) {
  const double E = 2.1e8, nu = 0.3, G = E / (2.0 * (1.0 + nu)), R = kD / 2.0, kappa = 0.5, e = kEcc;
  const double EI_over_kGA = E * R * R / (2.0 * kappa * G);
  auto ratio = [&](double l) { return EI_over_kGA / (l * (l / 3.0 + e / 2.0)); };
  const double r_lo = ratio(kL), r_hi = ratio(0.7 * kL);
  double y[2];
  for (int i = 0; i < 2; ++i) {
    Setup_Monopile(kL, 200, i == 0 ? kEI : 10.0 * kEI, kD);
    const Pisa_Values v{10.0, 0.0, 75.0, 100000.0}, vb{10.0, 0.0, 75.0, 150000.0};
    Add_Pisa_Layer(SOIL_PISA_SAND, 0.0, 60.0, v, vb);
    solver_test::Set_Load(1, 10000.0, 10000.0 * kEcc);
    solver_test::Run_Case();
    ASSERT_EQ(RS().sol.lc.b_Converged, L_TRUE);
    y[i] = RS().sol.pile.rd_Y[1];
  }
  const double bending = (y[0] - y[1]) / 0.9, share = bending / y[0];
  EXPECT_GT(share, 0.0);
  EXPECT_LT(share, 1.0);
  EXPECT_GT(r_lo, 0.02);
  EXPECT_LT(r_hi, 0.06);
  char note[1200];
  std::snprintf(note, sizeof note,
                "The example: D = 10 m steel tube, wall 90 mm, 35 m embedded, load 87.5 m above the ground "
                "(shear and moment at the ground line), E = 210 GPa, G = E/2.6, shear coefficient 0.5 "
                "(thin circular tube): EI/(kappa G A) = E R^2/(2 kappa G) = %.0f m^2. A length l loaded by H and "
                "M = H e at its top deflects by H l^2 (l/3 + e/2)/EI in bending and H l/(kappa G A) in shear, "
                "a ratio of EI/(kappa G A)/(l (l/3 + e/2)): %.1f %% for l = 35 m (the whole embedded length), "
                "%.1f %% for l = 24.5 m (the depth of rotation, 0.7 L). So shear deformation adds some 3 to 5 %% "
                "to the pile's own bending deflection. Under 10 MN in the dense sand (the convergence case), "
                "the pile's bending makes %.0f %% of the ground-line deflection (%.4g m; %.4g m with 10 EI), the "
                "rest being the rotation and translation of the pile in the soil: shear deformation would add "
                "about %.1f to %.1f %% to the ground-line deflection. The Euler-Bernoulli beam of this engine is "
                "therefore stiffer than a Timoshenko beam for this pile by 1 to 2 %% of the ground-line "
                "deflection.",
                EI_over_kGA, 100.0 * r_lo, 100.0 * r_hi, 100.0 * share, y[0], y[1], 100.0 * share * r_lo,
                100.0 * share * r_hi);
  pisa_page::Note("Shear deformation (Timoshenko) for the example", note);
  std::printf("%s\n", note);
}

}  // namespace
