// The report block of a monopile (PISA) layer at the printed p-y depths. It
// depends on the input alone: every curve comes from Set_Pisa_Curves with the
// layer's values at the depth (the base's are the beam's own base curves),
// and the sand distributed moment is shown for |p| = p_u of the same depth
// (it scales with the current |p|).
#include "pycurves/pisa_report.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/format.h"
#include "engine/messages.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "pycurves/pisa_layer.h"
#include "pycurves/py_framework.h"
#include "pycurves/py_report.h"
#include "pycurves/soil_properties.h"
#include "solution/pile_model.h"

namespace ormyx {

namespace {

constexpr double CURVE_FRACTIONS[PISA_CURVE_POINTS] = {0.0,  0.001, 0.002, 0.005, 0.01, 0.02,
                                                       0.05, 0.1,   0.2,   0.3,   0.4,  0.5,
                                                       0.6,  0.7,   0.8,   0.9,   1.0};

std::string Moment_Unit() { return std::string(RS().labels.moment.trimmed()); }
std::string Force_Unit() { return std::string(RS().labels.force.trimmed()); }

// Units of the argument and the reaction of reaction r.
std::string Argument_Unit(int r) { return (r == PISA_P || r == PISA_HB) ? fn_Py_Length_Unit() : "rad"; }
std::string Reaction_Unit(int r) {
  switch (r) {
    case PISA_P: return fn_Py_Force_Per_Length_Unit();
    case PISA_M: return Moment_Unit() + "/" + fn_Py_Length_Unit();
    case PISA_HB: return Force_Unit();
    default: return Moment_Unit();
  }
}
// Unit of the initial stiffness (reaction per argument).
std::string Stiffness_Unit(int r) {
  return (r == PISA_P || r == PISA_HB) ? Reaction_Unit(r) + "/" + fn_Py_Length_Unit()
                                       : Reaction_Unit(r) + "/rad";
}

const char* Argument_Symbol(int r) {
  static const char* const s[5] = {"", "y", "psi", "v_B", "psi_B"};
  return s[r >= 1 && r <= 4 ? r : 0];
}
const char* Reaction_Symbol(int r) {
  static const char* const s[5] = {"", "p", "m", "H_B", "M_B"};
  return s[r >= 1 && r <= 4 ? r : 0];
}

const char* Model_Title(int L) {
  switch (RS().prob.soil.i_SoilLayer_py_Type(L)) {
    case SOIL_PISA_CLAY: return "PISA Soil Reactions, PISA Clay (Cowden Clay Calibration)";
    case SOIL_PISA_SAND: return "PISA Soil Reactions, PISA Sand (General Dunkirk Sand Model)";
    default: return "PISA Soil Reactions, PISA Custom Model";
  }
}

// The soil values of a point, as the model uses them.
void Report_Soil_Values(const Pisa_Model& m, const Pisa_Point& pt) {
  const std::string su = fn_Py_Stress_Unit();
  Py_Report_Value("Pile Diameter", pt.rd_D, 3, fn_Py_Length_Unit());
  Py_Report_Value("Embedded Pile Length, L", fn_Py_Printed_Depth(pt.rd_L), 3, fn_Py_Depth_Unit());
  if (m.i_Soil == PISA_SAND) {
    Py_Report_Value("Vertical Effective Stress", pt.rd_SigmaV, 3, su);
  } else {
    Py_Report_Value("Undrained Shear Strength, s_u", pt.rd_Su, 3, su);
  }
  if (m.i_Soil == PISA_SAND || m.i_Kind == PISA_CUSTOM)
    Py_Report_Value("Relative Density, D_R", 100.0 * pt.rd_DR, 3, "percent");
  Py_Report_Value("Small-strain Shear Modulus, G_0", pt.rd_G0, 3, su);
}

void Table_Label(int r) {
  std::string s = fn_Pisa_Reaction_Name(r);
  s.resize(24, ' ');
  Put(CH_REPORT, s);
}

// Values are written as E15.7: seven significant digits whatever their size.
constexpr int FIELD = 15;

// A table heading: the first column's title, then titles right-aligned in
// the value fields, then a trailing text.
void Table_Heading(std::string_view first, std::initializer_list<std::string_view> titles,
                   std::string_view tail = {}) {
  std::string s(first);
  s.resize(24, ' ');
  for (std::string_view t : titles)
    s += std::string(t.size() < FIELD ? FIELD - t.size() : 0, ' ') + std::string(t);
  s += tail;
  Write_Line(CH_REPORT, s);
}

void Table_Rule(int columns) {
  std::string s(23, '-');
  for (int i = 0; i < columns; ++i) s += "  " + std::string(FIELD - 2, '-');
  Write_Line(CH_REPORT, s);
}

// The normalised parameters and the physical initial stiffness, ultimate
// reaction and its argument of the reactions r_from .. r_to; p_abs for the
// sand distributed moment.
void Report_Parameter_Tables(const Pisa_Curves& at_depth, const Pisa_Curves* base, int r_from,
                             int r_to, double p_abs) {
  auto curves_of = [&](int r) -> const Pisa_Curves& { return r >= PISA_HB ? *base : at_depth; };
  auto shown = [&](int r) { return r <= PISA_M || base != nullptr; };
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Normalized parameters of the conic curves of the PISA soil reactions:");
  Write_Line(CH_REPORT);
  Table_Heading("Reaction", {"x_u", "n", "k", "y_u"});
  Table_Rule(4);
  for (int r = r_from; r <= r_to; ++r) {
    if (!shown(r)) continue;
    const Pisa_Conic& cn = curves_of(r).curve(r).conic;
    Table_Label(r);
    Put(CH_REPORT, fmt::E(cn.rd_Xu, FIELD, 7) + fmt::E(cn.rd_n, FIELD, 7) + fmt::E(cn.rd_k, FIELD, 7) +
                       fmt::E(cn.rd_Yu, FIELD, 7));
    End_Line();
  }
  Write_Line(CH_REPORT);
  Table_Heading("Reaction", {"Initial", "Ultimate", "Argument at"}, "  Units");
  Table_Heading("", {"Stiffness", "Reaction", "Ultimate"});
  Table_Rule(3);
  for (int r = r_from; r <= r_to; ++r) {
    if (!shown(r)) continue;
    const Pisa_Curves& c = curves_of(r);
    Table_Label(r);
    Put(CH_REPORT, fmt::E(fn_Pisa_Initial_Stiffness(c, r, p_abs), FIELD, 7) +
                       fmt::E(fn_Pisa_Ultimate_Reaction(c, r, p_abs), FIELD, 7) +
                       fmt::E(fn_Pisa_Ultimate_Argument(c, r), FIELD, 7));
    Put(CH_REPORT, "  " + Stiffness_Unit(r) + ", " + Reaction_Unit(r) + ", " + Argument_Unit(r));
    End_Line();
  }
  Write_Line(CH_REPORT);
  bool any = false;
  for (int r = r_from; r <= r_to; ++r) {
    if (!shown(r)) continue;
    const int f = fn_Pisa_Conic_Fault(curves_of(r).curve(r).conic);
    if (f == PISA_CONIC_OK) continue;
    Write_Line(CH_REPORT, "Note: " + fn_Pisa_Reaction_Name(r) + ": " + fn_Pisa_Fault_Text(f) + ".");
    any = true;
  }
  if (!any) Write_Line(CH_REPORT, "The parameters of every curve above lie within the conic's admissible range.");
}

// A curve's column heading and its points.
void Report_Curve(const Pisa_Curves& c, int r, double p_abs) {
  Write_Line(CH_REPORT);
  Put(CH_REPORT, "     " + std::string(Argument_Symbol(r)) + ", " + Argument_Unit(r));
  Tab_To(CH_REPORT, 25);
  Put(CH_REPORT, std::string(Reaction_Symbol(r)) + ", " + Reaction_Unit(r));
  End_Line(CH_REPORT);
  Write_Line(CH_REPORT, "----------------    -----------------");
  for (int j = 1; j <= PISA_CURVE_POINTS; ++j) {
    double a = 0.0, v = 0.0;
    Pisa_Curve_Point(c, r, p_abs, j, a, v);
    Py_Report_Point(a, v, 3, 5);
  }
}

// Keeps curve r of a point for the plot records written at the end of the run.
void Keep_Curve(int r, int L, double depth, double p_abs, const Pisa_Curves& c) {
  Pisa_Output_State& out = RS().sol.pisa_out;
  if (out.i_Curves >= MAX_PISA_OUTPUT_CURVES) return;
  Pisa_Output_Curve& k = out.curve(++out.i_Curves);
  k.i_Reaction = r;
  k.i_Layer = L;
  k.i_Soil = c.i_Soil;
  k.b_ScaledByP = c.b_ScaledByP;
  k.rd_Depth = depth;
  k.rd_pAbs = p_abs;
  k.curve = c.curve(r);
}

// Vertical depth of the pile tip below the pile head (node n, as the beam
// has it) and the layer that holds it, for the base block's heading.
double fn_Pisa_Tip_Depth() {
  const Pile_Model& pm = RS().sol.pile;
  const int n = pm.i_Number_of_Nodes;
  return n >= 1 && n <= MAX_NODES ? pm.rd_Depth(n) : pm.rd_PileLength;
}

int fn_Pisa_Tip_Layer() {
  const Soil_Records& soil = RS().prob.soil;
  const double xt = fn_Pisa_Tip_Depth();
  const double tol = 1.0e-6 * std::fmax(1.0, std::fabs(xt));
  for (int L = 1; L <= fn_Layer_Count(); ++L)
    if (soil.XLayerTop(L) <= xt + tol && xt <= soil.XLayerBottom(L) + tol && fn_Pisa_Layer(L)) return L;
  return 0;
}

// The point of layer L at vertical depth xv, for pile diameter D.
Pisa_Point fn_Point_In_Layer(int L, double xv, double D) {
  return fn_Pisa_Point(L, xv, D, fn_Gamma_Average(xv));
}

// The base curves of the pile (those the beam uses), when its tip lies in a
// PISA layer, and the layer that holds the tip.
bool fn_Base_Curves(Pisa_Curves& c, int& tip_layer) {
  const Pile_Model& pm = RS().sol.pile;
  tip_layer = fn_Pisa_Tip_Layer();
  if (pm.b_PisaBase == L_FALSE) return false;
  c = pm.pisa_base;
  return true;
}

void Report_Point(int L, int k, const Pisa_Model& m) {
  Py_Point pt;
  if (!Py_Begin_Point(L, k, pt)) return;
  const Pisa_Point pp = fn_Point_In_Layer(L, pt.xv, pt.b);
  if (Error_Recorded()) return;
  Pisa_Curves c;
  Set_Pisa_Curves(m, pp, c);
  Pisa_Curves base;
  int tip_layer = 0;
  const bool has_base = fn_Base_Curves(base, tip_layer);
  if (Error_Recorded()) return;
  const double p_u = fn_Pisa_Ultimate_Reaction(c, PISA_P, 0.0);

  Py_Report_Title(Model_Title(L));
  Py_Report_Depth_Lines(L, pt.xv, pt.z0, 10);
  Report_Soil_Values(m, pp);
  Report_Parameter_Tables(c, has_base ? &base : nullptr, PISA_P, PISA_MB, p_u);
  if (c.b_ScaledByP != 0)
    Write_Line(CH_REPORT, "The distributed moment's stiffness and ultimate are for |p| = p_u of this depth.");
  if (!has_base)
    Write_Line(CH_REPORT, "No base shear or base moment: the pile tip does not lie in a PISA layer.");
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Distributed load (without p- and y-multipliers):");
  Report_Curve(c, PISA_P, 0.0);
  Write_Line(CH_REPORT);
  if (c.b_ScaledByP != 0)
    Write_Line(CH_REPORT, "Distributed moment for |p| = p_u = " + fn_Py_Number(p_u) + " " +
                              fn_Py_Force_Per_Length_Unit() + " (it scales with the current |p|):");
  else
    Write_Line(CH_REPORT, "Distributed moment:");
  Report_Curve(c, PISA_M, p_u);
  Keep_Curve(PISA_P, L, pt.xv, 0.0, c);
  Keep_Curve(PISA_M, L, pt.xv, p_u, c);
}

}  // namespace

Pisa_Curves fn_Pisa_Curves_Of(int soil, int scaled_by_p, int r, const Pisa_Curve& curve) {
  Pisa_Curves c;
  c.i_Soil = soil;
  c.b_ScaledByP = scaled_by_p;
  if (r >= 1 && r <= PISA_REACTIONS) c.curve(r) = curve;
  return c;
}

double fn_Pisa_Curve_Fraction(int j) {
  return j >= 1 && j <= PISA_CURVE_POINTS ? CURVE_FRACTIONS[j - 1] : 0.0;
}

bool fn_Pisa_Layer(int L) {
  if (L < 1 || L > MAX_LAYERS) return false;
  const int code = RS().prob.soil.i_SoilLayer_py_Type(L);
  return code == SOIL_PISA_CLAY || code == SOIL_PISA_SAND || code == SOIL_PISA_CUSTOM;
}

void Pisa_Curve_Point(const Pisa_Curves& c, int r, double p_abs, int j, double& argument,
                      double& reaction) {
  argument = fn_Pisa_Curve_Fraction(j) * fn_Pisa_Ultimate_Argument(c, r);
  reaction = fn_Pisa_Reaction(c, r, argument, p_abs);
}

std::string fn_Pisa_Fault_Text(int fault) {
  switch (fault) {
    case PISA_CONIC_OK: return "admissible";
    case PISA_CONIC_NOT_POSITIVE: return "x_u, y_u or k is not positive: the curve gives no reaction";
    case PISA_CONIC_N_RANGE: return "n lies outside 0 to 1: the nearer limit is used";
    case PISA_CONIC_SLOPE:
      return "k is less than y_u/x_u: the straight line to the ultimate point is used";
    default: return "unknown fault";
  }
}

std::string fn_Pisa_Reaction_Name(int r) {
  switch (r) {
    case PISA_P: return "p, distributed load";
    case PISA_M: return "m, distributed moment";
    case PISA_HB: return "H_B, base shear";
    case PISA_MB: return "M_B, base moment";
    default: return "?";
  }
}

void Pisa_Report_Layer(int L) {
  Run_State& s = RS();
  Py_State& py = s.py;
  const Pile_Model& pm = s.sol.pile;
  const Pisa_Model* m = fn_Pisa_Model_Of_Layer(L);
  if (!m || !fn_Py_Report_Mode() || pm.i_TopNodeInLayer(L) == 0) return;
  py.i_FirstPoint = pm.i_TopNodeInLayer(L);
  py.i_LastPoint = pm.i_BottomNodeInLayer(L);
  if (py.i_LastPoint > py.i_ReportMode) py.i_LastPoint = py.i_ReportMode;
  for (int k = py.i_FirstPoint; k <= py.i_LastPoint; ++k) {
    Report_Point(L, k, *m);
    if (Error_Recorded()) return;
  }
}

void Pisa_Report_Base() {
  Pisa_Curves base;
  int L = 0;
  if (!fn_Base_Curves(base, L)) return;
  const Pile_Model& pm = RS().sol.pile;
  const double xt = fn_Pisa_Tip_Depth();
  Py_Report_Title("PISA Base Shear and Base Moment at the Pile Tip");
  Py_Report_Depth_Lines(L, xt, xt - RS().prob.soil.rd_GroundSurfaceDepth, 10);
  if (const Pisa_Model* m = fn_Pisa_Model_Of_Layer(L)) {
    const Pisa_Point pt = fn_Point_In_Layer(L, xt, Section_Properties_At_X(pm.rd_PileLength).rd_Diameter);
    if (Error_Recorded()) return;
    Report_Soil_Values(*m, pt);
  }
  Report_Parameter_Tables(base, &base, PISA_HB, PISA_MB, 0.0);
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Base shear:");
  Report_Curve(base, PISA_HB, 0.0);
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Base moment:");
  Report_Curve(base, PISA_MB, 0.0);
  Keep_Curve(PISA_HB, L, xt, 0.0, base);
  Keep_Curve(PISA_MB, L, xt, 0.0, base);
}

}  // namespace ormyx
