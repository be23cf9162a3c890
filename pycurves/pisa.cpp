// PISA monopile soil reactions: the conic function with its guards, the
// normalisations of the four reactions, the depth variation of the conic
// parameters, and the reactions and secant stiffnesses at one point.
#include "pycurves/pisa.h"

#include <cmath>

#include "engine/portable_math.h"
#include "engine/run_control.h"

namespace ormyx {

namespace {

// How a conic is evaluated once its parameters have passed the guards.
enum Conic_Shape {
  SHAPE_NONE,      // no reaction
  SHAPE_BILINEAR,  // n = 0: min(k x, y_u)
  SHAPE_LINE,      // n = 1 or k <= y_u/x_u: y_u x/x_u up to x_u
  SHAPE_CONIC,     // 0 < n < 1 and k > y_u/x_u
};

// Relative tolerance of k x_u >= y_u in the fault test: the distributed
// moment's x_u = y_u/k reproduces y_u only to rounding.
constexpr double SLOPE_TOLERANCE = 1.0e-12;

bool fn_Positive_Finite(double v) { return v > 0.0 && std::isfinite(v); }

Conic_Shape fn_Shape(const Pisa_Conic& c, double& n) {
  if (!fn_Positive_Finite(c.rd_Xu) || !fn_Positive_Finite(c.rd_Yu) || !fn_Positive_Finite(c.rd_k) ||
      std::isnan(c.rd_n))
    return SHAPE_NONE;
  n = c.rd_n < 0.0 ? 0.0 : (c.rd_n > 1.0 ? 1.0 : c.rd_n);
  if (n >= 1.0 || c.rd_k * c.rd_Xu <= c.rd_Yu) return SHAPE_LINE;
  if (n == 0.0) return SHAPE_BILINEAR;
  return SHAPE_CONIC;
}

// Secant y/x of the rising branch of a proper conic (0 < n < 1, K > 1),
// 0 <= x < x_u. With u = 1 - n, X = x/x_u and K = k x_u/y_u the quadratic
// a Y^2 + b Y + c = 0 in Y = y/y_u has
//   a = 1 - 2n,  b = 2nX - u(1 + KX),  c = X (uK - nX) = c1 x,
// and its discriminant b^2 - 4ac equals u^2 (1 - KX)^2 + 4nu X(1 - X)(K - 1),
// a sum of non-negative terms: formed so, it keeps its accuracy where the
// two roots come close (n near 1, X near 1). The root through the origin,
// 2c/(-b + sqrt(disc)), gives the secant without dividing by x, exact at
// x = 0 (k). Where b > 0 (n near 1, away from the origin; a < 0 there) the
// same root is taken as (-b - sqrt(disc))/(2a), free of cancellation.
double fn_Conic_Rising_Secant(const Pisa_Conic& c, double n, double x) {
  const double xu = c.rd_Xu, yu = c.rd_Yu;
  const double u = 1.0 - n;
  const double X = x / xu, K = c.rd_k * xu / yu;
  const double a = 1.0 - 2.0 * n;
  const double b = 2.0 * n * X - u * (1.0 + K * X);
  const double c1 = (u * K - n * X) / xu;
  const double root = std::sqrt(u * u * (1.0 - K * X) * (1.0 - K * X) + 4.0 * n * u * X * (1.0 - X) * (K - 1.0));
  double s = 0.0;
  if (b > 0.0 && a < 0.0) {
    s = yu * (-b - root) / (2.0 * a * x);
  } else {
    const double den = root - b;
    s = den > 0.0 ? yu * 2.0 * c1 / den : yu / xu;  // den > 0 for every proper conic
  }
  if (!(s >= 0.0)) return yu / xu;
  if (x > 0.0 && s * x > yu) return yu / x;
  return s;
}

bool fn_Valid_Form(int form, int parameter) {
  return form == PISA_LINEAR || form == PISA_EXPONENTIAL || (form == PISA_YU_OVER_K && parameter == PISA_XU);
}

bool fn_Valid_Variable(int v) { return v == PISA_Z_OVER_D || v == PISA_Z_OVER_L || v == PISA_L_OVER_D; }

}  // namespace

// ---------------------------------------------------------------------------
// The conic function.

double fn_Pisa_Conic(const Pisa_Conic& c, double x) {
  double n = 0.0;
  const Conic_Shape shape = fn_Shape(c, n);
  if (shape == SHAPE_NONE || x == 0.0) return 0.0;
  const double ax = std::fabs(x);
  double y = 0.0;
  if (ax >= c.rd_Xu) {
    y = c.rd_Yu;
  } else if (shape == SHAPE_LINE) {
    y = c.rd_Yu * ax / c.rd_Xu;
  } else if (shape == SHAPE_BILINEAR) {
    y = std::fmin(c.rd_k * ax, c.rd_Yu);
  } else {
    y = ax * fn_Conic_Rising_Secant(c, n, ax);
  }
  return x < 0.0 ? -y : y;
}

double fn_Pisa_Conic_Secant(const Pisa_Conic& c, double x) {
  double n = 0.0;
  const Conic_Shape shape = fn_Shape(c, n);
  if (shape == SHAPE_NONE) return 0.0;
  const double ax = std::fabs(x);
  if (ax >= c.rd_Xu) return c.rd_Yu / ax;
  switch (shape) {
    case SHAPE_LINE: return c.rd_Yu / c.rd_Xu;
    case SHAPE_BILINEAR: return c.rd_k * ax <= c.rd_Yu ? c.rd_k : c.rd_Yu / ax;
    default: return fn_Conic_Rising_Secant(c, n, ax);
  }
}

double fn_Pisa_Conic_Initial_Slope(const Pisa_Conic& c) { return fn_Pisa_Conic_Secant(c, 0.0); }

int fn_Pisa_Conic_Fault(const Pisa_Conic& c) {
  if (!fn_Positive_Finite(c.rd_Xu) || !fn_Positive_Finite(c.rd_Yu) || !fn_Positive_Finite(c.rd_k) ||
      std::isnan(c.rd_n))
    return PISA_CONIC_NOT_POSITIVE;
  if (c.rd_n < 0.0 || c.rd_n > 1.0) return PISA_CONIC_N_RANGE;
  if (c.rd_n < 1.0 && c.rd_k * c.rd_Xu < c.rd_Yu * (1.0 - SLOPE_TOLERANCE)) return PISA_CONIC_SLOPE;
  return PISA_CONIC_OK;
}

// ---------------------------------------------------------------------------
// Depth variation.

double fn_Pisa_Rule_Value(const Pisa_Rule& r, double D_R, double z_over_D, double z_over_L, double L_over_D) {
  double zeta = 0.0;
  switch (r.i_Variable) {
    case PISA_Z_OVER_D: zeta = z_over_D; break;
    case PISA_Z_OVER_L: zeta = z_over_L; break;
    case PISA_L_OVER_D: zeta = L_over_D; break;
    default: return 0.0;
  }
  const double P1 = r.rd_P1 + r.rd_P1_DR * D_R;
  const double P2 = r.rd_P2 + r.rd_P2_DR * D_R;
  if (r.i_Form == PISA_LINEAR) return P1 + P2 * zeta;
  if (r.i_Form == PISA_EXPONENTIAL) return P1 + P2 * math::exp(r.rd_P3 * zeta);
  return 0.0;
}

bool fn_Pisa_Model_Valid(const Pisa_Model& m, int& reaction, int& parameter) {
  reaction = 0;
  parameter = 0;
  if (m.i_Soil != PISA_CLAY && m.i_Soil != PISA_SAND) return false;
  for (int r = 1; r <= PISA_REACTIONS; ++r) {
    for (int q = 1; q <= PISA_PARAMETERS; ++q) {
      const Pisa_Rule& rule = m.rule(r, q);
      if (!fn_Valid_Form(rule.i_Form, q) || (rule.i_Form != PISA_YU_OVER_K && !fn_Valid_Variable(rule.i_Variable))) {
        reaction = r;
        parameter = q;
        return false;
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Scales and curves at a point.

void Pisa_Scales(int soil, const Pisa_Point& pt, int r, double& X_s, double& Y_s) {
  X_s = 0.0;
  Y_s = 0.0;
  const double D = pt.rd_D, G0 = pt.rd_G0;
  // s_u for clay, sigma'_v for sand: the stress both scales are built on.
  const double s = soil == PISA_SAND ? pt.rd_SigmaV : pt.rd_Su;
  if (!fn_Positive_Finite(D) || !fn_Positive_Finite(G0) || !fn_Positive_Finite(s)) return;
  switch (r) {
    case PISA_P:
      X_s = s * D / G0;
      Y_s = s * D;
      break;
    case PISA_M:
      X_s = s / G0;
      Y_s = soil == PISA_SAND ? D : s * D * D;
      break;
    case PISA_HB:
      X_s = s * D / G0;
      Y_s = s * D * D;
      break;
    case PISA_MB:
      X_s = s / G0;
      Y_s = s * D * D * D;
      break;
    default: break;
  }
}

void Set_Pisa_Curves(const Pisa_Model& m, const Pisa_Point& pt, Pisa_Curves& c) {
  c.i_Soil = m.i_Soil;
  c.b_ScaledByP = m.i_Soil == PISA_SAND ? L_TRUE : L_FALSE;
  for (int r = 1; r <= PISA_REACTIONS; ++r) c.curve(r) = Pisa_Curve{};
  const double D = pt.rd_D, L = pt.rd_L, z = pt.rd_z;
  if (!fn_Positive_Finite(D) || !fn_Positive_Finite(L) || !(z >= 0.0)) return;
  const double zD = z / D, zL = z / L, LD = L / D;
  const double D_R = pt.rd_DR;
  for (int r = 1; r <= PISA_REACTIONS; ++r) {
    Pisa_Curve& cv = c.curve(r);
    Pisa_Conic& cn = cv.conic;
    cn.rd_n = fn_Pisa_Rule_Value(m.rule(r, PISA_N), D_R, zD, zL, LD);
    cn.rd_k = fn_Pisa_Rule_Value(m.rule(r, PISA_K), D_R, zD, zL, LD);
    cn.rd_Yu = fn_Pisa_Rule_Value(m.rule(r, PISA_YU), D_R, zD, zL, LD);
    if (m.rule(r, PISA_XU).i_Form == PISA_YU_OVER_K)
      cn.rd_Xu = cn.rd_k > 0.0 ? cn.rd_Yu / cn.rd_k : 0.0;
    else
      cn.rd_Xu = fn_Pisa_Rule_Value(m.rule(r, PISA_XU), D_R, zD, zL, LD);
    Pisa_Scales(m.i_Soil, pt, r, cv.rd_ArgumentScale, cv.rd_ReactionScale);
  }
}

// ---------------------------------------------------------------------------
// Reactions in physical units.

double fn_Pisa_Reaction_Scale(const Pisa_Curves& c, int r, double p_abs) {
  const double Y = c.curve(r).rd_ReactionScale;
  return (r == PISA_M && c.b_ScaledByP != 0) ? Y * std::fabs(p_abs) : Y;
}

double fn_Pisa_Normalised_Argument(const Pisa_Curves& c, int r, double a) {
  const double X = c.curve(r).rd_ArgumentScale;
  return X > 0.0 ? a / X : 0.0;
}

double fn_Pisa_Argument(const Pisa_Curves& c, int r, double x_bar) {
  return x_bar * c.curve(r).rd_ArgumentScale;
}

double fn_Pisa_Normalised_Reaction(const Pisa_Curves& c, int r, double value, double p_abs) {
  const double Y = fn_Pisa_Reaction_Scale(c, r, p_abs);
  return Y > 0.0 ? value / Y : 0.0;
}

double fn_Pisa_Reaction_Value(const Pisa_Curves& c, int r, double y_bar, double p_abs) {
  return y_bar * fn_Pisa_Reaction_Scale(c, r, p_abs);
}

double fn_Pisa_Reaction(const Pisa_Curves& c, int r, double a, double p_abs) {
  const Pisa_Curve& cv = c.curve(r);
  const double X = cv.rd_ArgumentScale, Y = fn_Pisa_Reaction_Scale(c, r, p_abs);
  if (!(X > 0.0) || !(Y > 0.0)) return 0.0;
  return Y * fn_Pisa_Conic(cv.conic, a / X);
}

double fn_Pisa_Secant(const Pisa_Curves& c, int r, double a, double p_abs) {
  const Pisa_Curve& cv = c.curve(r);
  const double X = cv.rd_ArgumentScale, Y = fn_Pisa_Reaction_Scale(c, r, p_abs);
  if (!(X > 0.0) || !(Y > 0.0)) return 0.0;
  return Y / X * fn_Pisa_Conic_Secant(cv.conic, a / X);
}

double fn_Pisa_Initial_Stiffness(const Pisa_Curves& c, int r, double p_abs) {
  return fn_Pisa_Secant(c, r, 0.0, p_abs);
}

double fn_Pisa_Ultimate_Reaction(const Pisa_Curves& c, int r, double p_abs) {
  const Pisa_Curve& cv = c.curve(r);
  if (!(cv.rd_ArgumentScale > 0.0)) return 0.0;
  return fn_Pisa_Reaction_Value(c, r, fn_Pisa_Conic(cv.conic, cv.conic.rd_Xu), p_abs);
}

double fn_Pisa_Ultimate_Argument(const Pisa_Curves& c, int r) {
  const Pisa_Curve& cv = c.curve(r);
  return cv.conic.rd_Xu > 0.0 ? fn_Pisa_Argument(c, r, cv.conic.rd_Xu) : 0.0;
}

void Pisa_Point_Reactions(const Pisa_Model& m, const Pisa_Point& pt, double v, double psi, Pisa_Reactions& out) {
  Pisa_Curves c;
  Set_Pisa_Curves(m, pt, c);
  const double p = fn_Pisa_Reaction(c, PISA_P, v, 0.0);
  const double p_abs = std::fabs(p);
  for (int r = 1; r <= PISA_REACTIONS; ++r) {
    const double a = (r == PISA_P || r == PISA_HB) ? v : psi;
    out.rd_Reaction(r) = r == PISA_P ? p : fn_Pisa_Reaction(c, r, a, p_abs);
    out.rd_Secant(r) = fn_Pisa_Secant(c, r, a, p_abs);
  }
}

// ---------------------------------------------------------------------------
// Ranges.

int fn_Pisa_Calibration_Range(const Pisa_Model& m, double L_over_D, double D_metres, double D_R) {
  if (m.i_Kind == PISA_CUSTOM) return 0;
  int bits = 0;
  if (!(L_over_D >= 2.0 && L_over_D <= 6.0)) bits |= PISA_RANGE_L_OVER_D;
  if (D_metres > 0.0 && !(D_metres >= 5.0 && D_metres <= 10.0)) bits |= PISA_RANGE_D;
  if (m.i_Kind == PISA_DUNKIRK_SAND && !(D_R >= 0.45 && D_R <= 0.90)) bits |= PISA_RANGE_DR;
  return bits;
}

int fn_Pisa_Curves_Faults(const Pisa_Curves& c) {
  int bits = 0;
  for (int r = 1; r <= PISA_REACTIONS; ++r)
    if (fn_Pisa_Conic_Fault(c.curve(r).conic) != PISA_CONIC_OK) bits |= 1 << (r - 1);
  return bits;
}

}  // namespace ormyx
