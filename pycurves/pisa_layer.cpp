// PISA layers in the p-y framework. The curves of every node are built once
// per pile length with the node tables (solution/pisa_beam.cpp); this
// routine turns the p curve of a node into its secant modulus in each pass.
// The distributed moment and the base reactions are taken by the beam
// itself, not by the layer pass.
#include "pycurves/pisa_layer.h"

#include <cmath>

#include "engine/messages.h"
#include "engine/run_state.h"
#include "pycurves/py_framework.h"
#include "pycurves/py_models.h"
#include "pycurves/py_report.h"
#include "pycurves/soil_properties.h"

namespace ormyx {

namespace {

constexpr int CURVE_POINTS = 17;

// The p curve at an output depth: 17 points up to twice the displacement at
// which the ultimate resistance is reached.
void Report_Pisa_Curve(const Py_Point& pt, const Pisa_Curves& c) {
  const Pisa_Point pp = fn_Pisa_Point(pt.L, pt.xv, pt.b, fn_Gamma_Average(pt.xv));
  Py_Report_Title("p-y Curve of the PISA Design Model (distributed lateral load)");
  Py_Report_Depth_Lines(pt.L, pt.xv, pt.z0, 10);
  Py_Report_Value("Shaft Diameter", pt.b, 3, fn_Py_Length_Unit());
  Py_Report_Value("Embedded Length", pp.rd_L, 3, fn_Py_Length_Unit());
  Py_Report_Value("Initial Modulus", fn_Pisa_Initial_Stiffness(c, PISA_P, 0.0), 3, fn_Py_Stress_Unit());
  Py_Report_Value("Ultimate Lateral Load", fn_Pisa_Ultimate_Reaction(c, PISA_P, 0.0), 3,
                  fn_Py_Force_Per_Length_Unit());
  Py_Report_Multipliers(pt.pm, pt.ym);
  Py_Plot_Line_7(pt.xv, CURVE_POINTS, "Line 7:  p-y curve depth in PISA soil, no. p-y points on curve no. ",
                 pt.k);
  Py_Report_Curve_Heading();
  const double yu = fn_Pisa_Ultimate_Argument(c, PISA_P);
  for (int j = 1; j <= CURVE_POINTS; ++j) {
    const double y = 2.0 * yu * (j - 1) / (CURVE_POINTS - 1);
    const double p = pt.pm * fn_Pisa_Reaction(c, PISA_P, y, 0.0);
    Py_Report_Point(pt.ym * y, p, 3, 5);
    Py_Plot_Line_8(pt.ym * y, p, j, "PISA");
  }
}

}  // namespace

const Pisa_Model* fn_Pisa_Model_Of_Layer(int L) {
  const Soil_Records& soil = RS().prob.soil;
  if (L < 1 || L > fn_Layer_Count()) return nullptr;
  switch (soil.i_SoilLayer_py_Type(L)) {
    case SOIL_PISA_CLAY: return &fn_Pisa_Cowden_Clay();
    case SOIL_PISA_SAND: return &fn_Pisa_Dunkirk_Sand();
    case SOIL_PISA_CUSTOM: return &soil.Pisa_Custom(L);
    default: return nullptr;
  }
}

double fn_Pisa_Embedded_Length() {
  const Run_State& s = RS();
  const Pile_Model& pm = s.sol.pile;
  const int n = pm.i_Number_of_Nodes;
  if (n < 1 || n > MAX_NODES) return 0.0;
  return pm.rd_Depth(n) - s.prob.soil.rd_GroundSurfaceDepth;
}

Pisa_Point fn_Pisa_Point(int L, double xv, double D, double gamma_average) {
  const Soil_Profile_Record& pp = RS().prob.soil.Soil_Profile_Points;
  Pisa_Point pt;
  pt.rd_D = D;
  pt.rd_L = fn_Pisa_Embedded_Length();
  pt.rd_z = xv - RS().prob.soil.rd_GroundSurfaceDepth;
  pt.rd_Su = fn_Layer_Profile_Value(L, pp.rd_c, xv);
  pt.rd_G0 = fn_Layer_Profile_Value(L, pp.rd_G0, xv);
  pt.rd_DR = fn_Layer_Profile_Value(L, pp.rd_DR, xv) / 100.0;
  pt.rd_SigmaV = gamma_average * (pt.rd_z > 0.0 ? pt.rd_z : 0.0);
  return pt;
}

void Py_Pisa(int L) {
  Run_State& s = RS();
  Py_State& py = s.py;
  Pile_Model& pm = s.sol.pile;
  const Pisa_Model* model = fn_Pisa_Model_Of_Layer(L);
  if (!model) return;
  Py_Point pt;
  double pu_prev = 0.0;
  for (int k = py.i_FirstPoint; k <= py.i_LastPoint; ++k) {
    if (!Py_Begin_Point(L, k, pt)) return;
    if (pt.report) {
      const double gamma = fn_Gamma_Average(pt.xv);
      if (Error_Recorded()) return;
      Pisa_Curves c;
      Set_Pisa_Curves(*model, fn_Pisa_Point(L, pt.xv, pt.b, gamma), c);
      Report_Pisa_Curve(pt, c);
      continue;
    }
    const Pisa_Curves& c = pm.pisa_node(k);
    pm.rd_SoilModulus(k) = pt.pm / pt.ym * fn_Pisa_Secant(c, PISA_P, pt.y_rel, 0.0);
    Py_Store_Soil_Force(pt);
    // The layer's ultimate resistance, for the layered-soil correction of
    // the layers below.
    Py_Sum_Layer_Resistance(pt, pt.pm * fn_Pisa_Ultimate_Reaction(c, PISA_P, 0.0), pu_prev);
  }
}

}  // namespace ormyx
