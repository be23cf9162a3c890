// Calibration tables of the PISA design models: Cowden clay (stiff glacial
// clay till) and the general Dunkirk sand model with relative density. The
// distributed reactions vary with z/D (and, in sand, z/L); the base
// reactions with L/D. The distributed moment's ultimate rotation is m_u/k_m
// in both: its curve has n = 0, so any larger value gives the same curve.
#include "pycurves/pisa.h"

namespace ormyx {

namespace {

// P1 + P2 zeta, with P1 and P2 linear in the relative density.
Pisa_Rule Lin(int variable, double P1, double P2, double P1_DR = 0.0, double P2_DR = 0.0) {
  Pisa_Rule r;
  r.i_Form = PISA_LINEAR;
  r.i_Variable = variable;
  r.rd_P1 = P1;
  r.rd_P2 = P2;
  r.rd_P1_DR = P1_DR;
  r.rd_P2_DR = P2_DR;
  return r;
}

// A constant, P1 + P1_DR D_R.
Pisa_Rule Con(double P1, double P1_DR = 0.0) { return Lin(PISA_Z_OVER_D, P1, 0.0, P1_DR); }

// P1 + P2 exp(P3 zeta).
Pisa_Rule Exp(int variable, double P1, double P2, double P3) {
  Pisa_Rule r = Lin(variable, P1, P2);
  r.i_Form = PISA_EXPONENTIAL;
  r.rd_P3 = P3;
  return r;
}

Pisa_Rule Yu_Over_K() {
  Pisa_Rule r;
  r.i_Form = PISA_YU_OVER_K;
  return r;
}

void Set_Row(Pisa_Model& m, int r, const Pisa_Rule& xu, const Pisa_Rule& n, const Pisa_Rule& k, const Pisa_Rule& yu) {
  m.rule(r, PISA_XU) = xu;
  m.rule(r, PISA_N) = n;
  m.rule(r, PISA_K) = k;
  m.rule(r, PISA_YU) = yu;
}

Pisa_Model Build_Cowden_Clay() {
  Pisa_Model m;
  m.i_Kind = PISA_COWDEN_CLAY;
  m.i_Soil = PISA_CLAY;
  constexpr int ZD = PISA_Z_OVER_D, LD = PISA_L_OVER_D;
  Set_Row(m, PISA_P, Con(241.4), Lin(ZD, 0.9390, -0.03345), Lin(ZD, 10.6, -1.650),
          Exp(ZD, 10.7, -7.101, -0.3085));
  Set_Row(m, PISA_M, Yu_Over_K(), Con(0.0), Lin(ZD, 1.420, -0.09643), Lin(ZD, 0.2899, -0.04775));
  Set_Row(m, PISA_HB, Con(235.7), Lin(LD, 0.8793, -0.03150), Lin(LD, 2.717, -0.3575), Lin(LD, 0.4038, 0.04812));
  Set_Row(m, PISA_MB, Con(173.1), Lin(LD, 1.079, -0.1087), Lin(LD, 0.2146, -0.002132), Lin(LD, 0.8192, -0.08588));
  return m;
}

Pisa_Model Build_Dunkirk_Sand() {
  Pisa_Model m;
  m.i_Kind = PISA_DUNKIRK_SAND;
  m.i_Soil = PISA_SAND;
  constexpr int ZD = PISA_Z_OVER_D, ZL = PISA_Z_OVER_L, LD = PISA_L_OVER_D;
  Set_Row(m, PISA_P, Con(146.1, -92.11), Con(0.917, 0.06193), Lin(ZD, 8.731, -0.9178, -0.6982),
          Lin(ZL, 0.3667, 0.3375, 25.89, -8.9));
  Set_Row(m, PISA_M, Yu_Over_K(), Con(0.0), Con(17.00), Lin(ZL, 0.2605, -0.1989, 0.0, 0.2019));
  Set_Row(m, PISA_HB, Lin(LD, 0.5150, 0.1695, 2.883, -0.7018), Lin(LD, 0.09978, 0.004994, 0.7974, -0.07005),
          Lin(LD, 6.505, -0.007969, -2.985, -0.4299), Lin(LD, 0.09952, 0.03988, 0.7996, -0.1606));
  Set_Row(m, PISA_MB, Con(44.89), Con(0.3, 0.4986), Con(0.3515), Lin(LD, 0.09981, 0.01998, 0.3710, -0.09041));
  return m;
}

}  // namespace

const Pisa_Model& fn_Pisa_Cowden_Clay() {
  static const Pisa_Model model = Build_Cowden_Clay();
  return model;
}

const Pisa_Model& fn_Pisa_Dunkirk_Sand() {
  static const Pisa_Model model = Build_Dunkirk_Sand();
  return model;
}

}  // namespace ormyx
