// Test fixture of monopiles with PISA layers: an elastic pile (solver
// fixture) whose soil is given as PISA layers filled straight into the soil
// records, iterated with the engine's own p pass, and the statics of the
// solution read back from the run-wide state.
#pragma once
#include <cmath>

#include "input/reader.h"
#include "pycurves/pisa.h"
#include "tests/solution/solver_fixture.h"

namespace pisa_test {

using namespace ormyx;

// Profile values of a PISA layer at its top or bottom (s_u, G_0 in stress
// units, D_R in percent).
struct Pisa_Values {
  double gamma = 10.0;
  double su = 0.0;
  double DR = 0.0;
  double G0 = 0.0;
};

// A pile of length Lp (head at the ground unless ground > 0), width D and
// stiffness EI on N increments, with no soil yet; the real p pass.
inline void Setup_Monopile(double Lp, int N, double EI, double D) {
  solver_test::Setup_Elastic_Pile(Lp, N, EI, D, 1.0);
  Run_State& s = RS();
  s.sol.lc.Soil_Moduli_Hook = nullptr;
  s.prob.opt.i_MaxIterations = 500;
  s.prob.opt.rd_ConvergenceTolerance = 1.0e-8;
  Initialize_Soil_Model_Names();
}

// Append a layer of model code from depth top to bottom; a custom layer
// takes the parameter set given.
inline void Add_Pisa_Layer(int code, double top, double bottom, const Pisa_Values& vt, const Pisa_Values& vb,
                           const Pisa_Model* custom = nullptr) {
  Soil_Records& soil = RS().prob.soil;
  const int L = ++soil.i_Number_of_Layers;
  soil.i_SoilLayer_py_Type[L] = code;
  soil.XLayerTop[L] = top;
  soil.XLayerBottom[L] = bottom;
  Soil_Profile_Record& pp = soil.Soil_Profile_Points;
  pp.i_Number_of_Points = 2 * L;
  for (int j = 0; j < 2; ++j) {
    const int k = 2 * L - 1 + j;
    const Pisa_Values& v = j == 0 ? vt : vb;
    pp.X[k] = j == 0 ? top : bottom;
    pp.rd_Gamma[k] = v.gamma;
    pp.rd_c[k] = v.su;
    pp.rd_DR[k] = v.DR;
    pp.rd_G0[k] = v.G0;
  }
  if (custom) soil.Pisa_Custom[L] = *custom;
  soil.rd_GroundSurfaceDepth = soil.XLayerTop[1];
}

// A rule P = P1 + P2 zeta.
inline Pisa_Rule Linear(int variable, double P1, double P2 = 0.0) {
  Pisa_Rule r;
  r.i_Form = PISA_LINEAR;
  r.i_Variable = variable;
  r.rd_P1 = P1;
  r.rd_P2 = P2;
  return r;
}

// A custom clay set whose four reactions are linear springs (n = 0 with an
// ultimate reaction far out of reach, y_u/x_u = 1e-3 below every slope) of normalised initial slopes
// k_p = kp0 + kp1 z/D, k_m = km0 + km1 z/D, k_H and k_M; a slope of 0
// switches the reaction off.
inline Pisa_Model Linear_Springs(double kp0, double kp1, double km0, double km1, double kH, double kM) {
  Pisa_Model m;
  m.i_Kind = PISA_CUSTOM;
  m.i_Soil = PISA_CLAY;
  const double slopes[4][2] = {{kp0, kp1}, {km0, km1}, {kH, 0.0}, {kM, 0.0}};
  for (int r = 1; r <= 4; ++r) {
    m.rule(r, PISA_XU) = Linear(PISA_Z_OVER_D, 1.0e12);
    m.rule(r, PISA_N) = Linear(PISA_Z_OVER_D, 0.0);
    m.rule(r, PISA_K) = Linear(r <= 2 ? PISA_Z_OVER_D : PISA_L_OVER_D, slopes[r - 1][0], slopes[r - 1][1]);
    m.rule(r, PISA_YU) = Linear(PISA_Z_OVER_D, 1.0e9);
  }
  return m;
}

// Statics of the converged solution (pile of uniform EI, head load type 1):
// the head shear against the integral of p plus the tip shears, and the
// moment balance about the head with the integrals of x p and m, the tip
// shears at the tip and the base moment, each as a fraction of its scale
// (head shear; head shear times pile length). The integrals are those the
// difference equations imply: trapezoids of the nodal p, and each
// half-interval's m over its length.
struct Statics {
  double force = 0.0, moment = 0.0;
  double p_integral = 0.0, m_integral = 0.0, base_shear = 0.0, base_moment = 0.0;
};

inline Statics Read_Statics() {
  const Run_State& s = RS();
  const Pile_Model& pm = s.sol.pile;
  const Node_Results& r = s.sol.res;
  const int n = pm.i_Number_of_Nodes;
  const double h = pm.rd_h, xt = pm.rd_X[n];
  Statics st;
  double ip = 0.0, ixp = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double w = (k == 1 || k == n) ? h / 2.0 : h;
    // Soil reaction less the applied load, per length.
    const double p = pm.rd_SoilModulus[k] * pm.rd_Y[k] - pm.rd_SoilForce[k];
    ip += w * p;
    ixp += w * pm.rd_X[k] * p;
  }
  double im = 0.0;
  for (int k = 1; k < n; ++k) im += h * pm.rd_HalfMoment[k];
  const double H = s.sol.solver.rd_TipShear + pm.rd_BaseShear;
  st.p_integral = ip;
  st.m_integral = im;
  st.base_shear = pm.rd_BaseShear;
  st.base_moment = pm.rd_BaseMoment;
  const double P = r.rd_HeadShear, M = r.rd_HeadMoment, Q = s.sol.lc.rd_AxialThrust;
  st.force = (P - ip - H) / std::fabs(P);
  st.moment = (M + ixp + im + xt * H + pm.rd_BaseMoment - Q * (pm.rd_Y[n] - pm.rd_Y[1])) /
              (std::fabs(P) * xt + std::fabs(M));
  return st;
}

// The engine's own segment-by-segment check (warning 550) of the converged
// solution: its largest moment and force imbalances, each as a fraction of
// the largest moment (and shear) of the case.
struct Segment_Check {
  double moment = 0.0, force = 0.0;
};
inline Segment_Check Run_Segment_Check() {
  const int n = RS().sol.pile.i_Number_of_Nodes;
  Node_Results& r = RS().sol.res;
  Clear_Case_Maxima();
  for (int k = 1; k <= n; ++k) {
    Compute_Node_Results(k);
    if (k >= 3) Verify_Node_Equilibrium(k);
  }
  Verify_Node_Equilibrium(n + 1);
  return {std::fabs(r.rd_MaxMomentImbalance / r.rd_MaxMoment), std::fabs(r.rd_MaxForceImbalance / r.rd_MaxShear)};
}

}  // namespace pisa_test
