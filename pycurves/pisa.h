// Monopile soil reactions of the PISA design models: the distributed lateral
// load p(v), the distributed moment m(psi), the base shear H_B(v_B) and the
// base moment M_B(psi_B). Each follows the four-parameter conic function in
// normalised form; the parameters vary with depth by the calibration tables
// of Cowden clay and of the general Dunkirk sand model, or by a custom set.
//
// The routines here work on one point (a node or the pile base) and hold no
// run state: Set_Pisa_Curves turns the depth and the soil values into the
// four curves (parameters and scales), which depend on the depth alone and
// can be kept per node; the reaction and secant routines evaluate a curve at
// the current displacement or rotation and allocate nothing. Every curve is
// odd in its argument: a reaction has the sign of the motion it resists.
#pragma once
#include <cstdint>

#include "engine/fixed_array.h"

namespace ormyx {

// The four reactions, in the order of the tables and of every list below.
enum Pisa_Reaction { PISA_P = 1, PISA_M = 2, PISA_HB = 3, PISA_MB = 4 };
inline constexpr int PISA_REACTIONS = 4;

// The four parameters of a conic, in the order of the tables.
enum Pisa_Parameter { PISA_XU = 1, PISA_N = 2, PISA_K = 3, PISA_YU = 4 };
inline constexpr int PISA_PARAMETERS = 4;

// ---------------------------------------------------------------------------
// The conic function.

// Normalised ultimate displacement (or rotation) x_u, curvature n, initial
// slope k and normalised ultimate reaction y_u.
struct Pisa_Conic {
  double rd_Xu = 0.0;
  double rd_n = 0.0;
  double rd_k = 0.0;
  double rd_Yu = 0.0;
};

// Normalised reaction at normalised argument x (odd in x): the root through
// the origin of
//   -n (y/y_u - x/x_u)^2 + (1 - n)(y/y_u - k x/y_u)(y/y_u - 1) = 0
// for |x| < x_u, y_u beyond. n is clamped to 0..1; n = 0 gives min(k x, y_u);
// k <= y_u/x_u or n = 1 gives the straight line y_u x/x_u up to x_u; x_u,
// y_u or k not positive (or not finite) gives no reaction.
double fn_Pisa_Conic(const Pisa_Conic& c, double x);

// Secant y/x of the conic at x (even in x); the initial slope at x = 0.
double fn_Pisa_Conic_Secant(const Pisa_Conic& c, double x);

// Initial slope of the conic as evaluated (k, or y_u/x_u on the straight
// line; 0 outside the model).
double fn_Pisa_Conic_Initial_Slope(const Pisa_Conic& c);

// Why a conic's parameters lie outside the model's admissible set (0: they
// do not). The evaluation still gives a finite curve by the guards above.
enum Pisa_Conic_Fault {
  PISA_CONIC_OK = 0,
  PISA_CONIC_NOT_POSITIVE = 1,  // x_u, y_u or k not positive, or not finite
  PISA_CONIC_N_RANGE = 2,       // n outside 0..1
  PISA_CONIC_SLOPE = 3,         // k < y_u/x_u with n < 1: the straight line replaces the given slope
};
int fn_Pisa_Conic_Fault(const Pisa_Conic& c);

// ---------------------------------------------------------------------------
// Depth variation of the parameters.

// Which normalisation the reactions use: clay (s_u) or sand (sigma'_v, and
// |p| D for the distributed moment).
enum Pisa_Soil { PISA_CLAY = 1, PISA_SAND = 2 };

// Which parameter set: the two calibrations, or one given as input.
enum Pisa_Model_Kind { PISA_COWDEN_CLAY = 1, PISA_DUNKIRK_SAND = 2, PISA_CUSTOM = 3 };

// Form of a parameter's variation, with relative density D_R (fraction):
//   LINEAR:      P = P1 + P2 zeta
//   EXPONENTIAL: P = P1 + P2 exp(P3 zeta)
//   YU_OVER_K:   x_u = y_u / k of the same reaction (the distributed moment
//                of both calibrations; for x_u only)
// where P1 = rd_P1 + rd_P1_DR D_R and P2 = rd_P2 + rd_P2_DR D_R.
enum Pisa_Form { PISA_LINEAR = 1, PISA_EXPONENTIAL = 2, PISA_YU_OVER_K = 3 };
// The variable zeta of a parameter.
enum Pisa_Variable { PISA_Z_OVER_D = 1, PISA_Z_OVER_L = 2, PISA_L_OVER_D = 3 };

struct Pisa_Rule {
  int32_t i_Form = PISA_LINEAR;
  int32_t i_Variable = PISA_Z_OVER_D;
  double rd_P1 = 0.0, rd_P1_DR = 0.0;
  double rd_P2 = 0.0, rd_P2_DR = 0.0;
  double rd_P3 = 0.0;
};

// A parameter set: rule(reaction, parameter).
struct Pisa_Model {
  int32_t i_Kind = PISA_CUSTOM;
  int32_t i_Soil = PISA_CLAY;
  Table<Pisa_Rule, PISA_REACTIONS, PISA_PARAMETERS> rule;
};

// The calibrations (built once, read-only).
const Pisa_Model& fn_Pisa_Cowden_Clay();
const Pisa_Model& fn_Pisa_Dunkirk_Sand();

// Value of a linear or exponential rule at relative density D_R and the
// three depth ratios; 0 for a YU_OVER_K rule or an unknown code.
double fn_Pisa_Rule_Value(const Pisa_Rule& r, double D_R, double z_over_D, double z_over_L, double L_over_D);

// Whether model m can be evaluated: soil, form and variable codes known,
// YU_OVER_K only on x_u. On failure the reaction and parameter of the first
// bad rule (0 and 0 for a bad soil code).
bool fn_Pisa_Model_Valid(const Pisa_Model& m, int& reaction, int& parameter);

// ---------------------------------------------------------------------------
// One point: its geometry and soil values.

struct Pisa_Point {
  double rd_D = 0.0;       // pile outer diameter
  double rd_L = 0.0;       // embedded length (depth of the tip below the ground surface)
  double rd_z = 0.0;       // depth below the ground surface (L at the base)
  double rd_Su = 0.0;      // clay: undrained shear strength at z
  double rd_G0 = 0.0;      // small-strain shear modulus at z
  double rd_DR = 0.0;      // sand: relative density at z (fraction)
  double rd_SigmaV = 0.0;  // sand: vertical effective stress at z, from the unit weights above
};

// Scales of one reaction: the normalised argument is a / X_s and the
// normalised reaction r / Y_s (Y_s of the sand distributed moment is |p| D,
// and rd_ReactionScale holds D). Both 0 where the curve carries nothing
// (above the ground, sigma'_v = 0, or a soil value or D not positive).
struct Pisa_Curve {
  Pisa_Conic conic;
  double rd_ArgumentScale = 0.0;
  double rd_ReactionScale = 0.0;
};

struct Pisa_Curves {
  int32_t i_Soil = PISA_CLAY;
  int32_t b_ScaledByP = 0;  // the distributed moment scales with |p| (sand)
  List<Pisa_Curve, PISA_REACTIONS> curve;
};

// X_s and Y_s of reaction r at point pt for the soil's normalisation:
//   clay  p: s_u D/G0, s_u D     m: s_u/G0, s_u D^2    H_B: s_u D/G0, s_u D^2   M_B: s_u/G0, s_u D^3
//   sand  p: s'_v D/G0, s'_v D   m: s'_v/G0, D (x |p|) H_B: s'_v D/G0, s'_v D^2 M_B: s'_v/G0, s'_v D^3
// with the soil values of the point (those at z = L for the base).
void Pisa_Scales(int soil, const Pisa_Point& pt, int r, double& X_s, double& Y_s);

// The four curves of model m at point pt: the conic parameters from the
// rules (the distributed reactions with z/D and z/L, the base reactions
// with L/D) and the scales. A point above the ground (z < 0) carries none.
void Set_Pisa_Curves(const Pisa_Model& m, const Pisa_Point& pt, Pisa_Curves& c);

// Normalisations of reaction r and back. p_abs is the current |p| at the
// same depth; only the sand distributed moment uses it. A zero scale gives
// a zero normalised value.
double fn_Pisa_Reaction_Scale(const Pisa_Curves& c, int r, double p_abs);
double fn_Pisa_Normalised_Argument(const Pisa_Curves& c, int r, double a);
double fn_Pisa_Argument(const Pisa_Curves& c, int r, double x_bar);
double fn_Pisa_Normalised_Reaction(const Pisa_Curves& c, int r, double value, double p_abs);
double fn_Pisa_Reaction_Value(const Pisa_Curves& c, int r, double y_bar, double p_abs);

// Reaction r at displacement or rotation a (sign of a), and its secant
// stiffness reaction/a (the initial stiffness at a = 0).
double fn_Pisa_Reaction(const Pisa_Curves& c, int r, double a, double p_abs);
double fn_Pisa_Secant(const Pisa_Curves& c, int r, double a, double p_abs);

// Initial stiffness, ultimate reaction and the argument at which the
// ultimate is reached, of reaction r.
double fn_Pisa_Initial_Stiffness(const Pisa_Curves& c, int r, double p_abs);
double fn_Pisa_Ultimate_Reaction(const Pisa_Curves& c, int r, double p_abs);
double fn_Pisa_Ultimate_Argument(const Pisa_Curves& c, int r);

// The four reactions and their secant stiffnesses at one point for local
// displacement v and rotation psi: p and H_B of v, m and M_B of psi (the
// sand distributed moment with the |p| just found). At a node only p and m
// apply; at the base (z = L) H_B and M_B.
struct Pisa_Reactions {
  List<double, PISA_REACTIONS> rd_Reaction;  // p, m, H_B, M_B
  List<double, PISA_REACTIONS> rd_Secant;    // E_s, k_m, K_HB, K_MB
};
void Pisa_Point_Reactions(const Pisa_Model& m, const Pisa_Point& pt, double v, double psi, Pisa_Reactions& out);

// ---------------------------------------------------------------------------
// Calibration range, for a warning: bits of what lies outside
// L/D 2..6, D 5..10 m and (sand) D_R 0.45..0.90. D_metres is the diameter in
// metres, not checked when not positive (generic units). A custom model is
// its own calibration and always in range.
enum Pisa_Range_Bit { PISA_RANGE_L_OVER_D = 1, PISA_RANGE_D = 2, PISA_RANGE_DR = 4 };
int fn_Pisa_Calibration_Range(const Pisa_Model& m, double L_over_D, double D_metres, double D_R);

// Bits (1 << (r - 1)) of the reactions whose conic at this point has a
// fault by fn_Pisa_Conic_Fault; 0 when all are admissible.
int fn_Pisa_Curves_Faults(const Pisa_Curves& c);

}  // namespace ormyx
