// The p-y framework: the layer pass that turns the current deflections into
// secant soil moduli layer by layer, the dispatch of each layer to the
// routine of its soil model, the rock flags, the layered-soil correction
// (equivalent depth), the sloping ground factor of the clay models, and the
// steps every model routine shares for one point of its layer.
//
// A model routine has the form Py_<Model>(L): it processes points
// RS().py.i_FirstPoint .. i_LastPoint of layer L. In solution mode
// (RS().py.i_ReportMode = 0) the points are nodes and the routine stores
// rd_SoilModulus (and rd_SoilForce under soil movement); in report mode the
// points are output depths, point k at depth rd_X(k) of the pile model, and
// the routine writes each curve to the report and the plot file.
#pragma once
#include <string_view>

#include "engine/run_state.h"
#include "pycurves/py_state.h"
#include "pycurves/soil_properties.h"

namespace ormyx {

using Py_Layer_Routine = void (*)(int L);

// The layer pass in solution mode, once per iteration: every layer that
// holds nodes, in order from the top; returns at once on a recorded error.
void Py_Layer_Pass();

// Report mode for the p-y curves at user depths: n output depths (0 goes
// back to solution mode).
void Set_Py_Report_Mode(int n);
bool fn_Py_Report_Mode();
// Report-mode call for layer L, whose first and last output points are held
// in i_TopNodeInLayer / i_BottomNodeInLayer: takes the rock-above state from
// the layer's flag and calls the layer's model routine (nothing for a layer
// without points or without a model).
void Py_Report_Layer(int L);

// When a model computes the equivalent depth of its layer (the layered-soil
// correction): never, at the first node of every solution pass, or once per
// run.
enum Equivalent_Depth_Rule { EQUIV_NONE, EQUIV_EVERY_PASS, EQUIV_ONCE_PER_RUN };

// How a layer takes part in the rock flags (a layer flagged as lying below a
// rock-type layer takes no layered-soil correction).
enum Py_Rock_Role {
  PY_SOIL,       // flagged when a rock-type layer lies above
  PY_ROCK,       // rock-type: flags the layers below, flagged itself only below rock
  PY_WEAK_ROCK,  // rock-type that flags itself as well
  PY_OUTSIDE     // neither flagged nor flagging (user-input curves)
};

// Kind of soil a layer counts as where the strength fn_c is taken at a layer
// interface.
enum Interface_Class {
  INTERFACE_OTHER,
  INTERFACE_COHESIVE,
  INTERFACE_COHESIONLESS,
  INTERFACE_ROCK,
  INTERFACE_USER,
  INTERFACE_ELASTIC,
  INTERFACE_CEMENTED  // cohesive where its profile point has cohesion, else cohesionless
};

// What a model's routine keeps in the p-y state for the layers below it.
enum Py_Kept_State : unsigned {
  KEEPS_NOTHING = 0,
  // The integral of its resistance over the layer (rd_LayerResistance); the
  // pass sets it to 0 for a layer whose model keeps none.
  KEEPS_LAYER_RESISTANCE = 1,
  // A copy of it (rd_LiquefiedLayerResistance) that stands in for the layer
  // resistance once that has dropped below 0.01.
  KEEPS_LIQUEFIED_RESISTANCE = 2
};

using Py_Equivalent_Depth_Routine = double (*)(int L, double Ftot);

// One row of the p-y model table: everything the framework needs to know of
// a soil model. Adding a model touches its own file and one row.
struct Py_Model_Entry {
  std::string_view keyword;   // without trailing blanks
  Py_Layer_Routine routine;   // the model routine of the keyword
  Py_Rock_Role rock;
  // Depth of the layer's own soil that holds the resistance Ftot of the
  // layers above, and when it is computed; nullptr and EQUIV_NONE for a
  // model without a layered-soil correction.
  Py_Equivalent_Depth_Routine equivalent_depth;
  Equivalent_Depth_Rule equivalent_rule;
  Interface_Class interface_class;
  unsigned keeps;             // Py_Kept_State bits
  // The routine also runs while a load case is set up, once per node, to
  // give its nodes their starting moduli (vuggy limestone).
  bool case_set_up;
};
// The row of layer L's keyword; nullptr when none matches.
const Py_Model_Entry* fn_Py_Model_Of_Layer(int L);

// The call of layer L's routine while a load case is set up (models with
// case_set_up), with its rock flag and count.
void Py_Set_Up_Layer_For_Case(int L);
bool fn_Py_Layer_Set_Up_With_Case(int L);
bool fn_Py_Layer_Lacks_Equivalent_Depth(int L);
bool fn_Py_Layer_Has_Rock_Above(int L);

// Layered-soil correction: the depth at which layer L's own soil, as a
// half-space, holds the resistance of the layers above (the routine of its
// model row); stored in rd_EquivDepthTop(L). Uses the properties at the
// layer's first node.
void Compute_Equivalent_Depth(int L);

// Sloping ground factor of the clay models for a pile deflection y (the
// sign test) and the current effective slope.
double fn_Sloping_Ground_Factor(double y);

// Soil movement is given (one or more soil movement points).
bool fn_Soil_Movement_Present();

// One point of a layer, after the shared steps.
struct Py_Point {
  int L = 0;            // layer
  int k = 0;            // node (solution mode) or output point (report mode)
  bool first = false;   // first point of the layer
  bool last = false;    // last point of the layer
  bool report = false;  // report mode
  double xv = 0.0;      // vertical depth below the pile head
  double x = 0.0;       // distance along the pile
  double z0 = 0.0;      // depth below the ground surface
  double b = 0.0;       // pile diameter (p-y width)
  double pm = 1.0;      // p-multiplier
  double ym = 1.0;      // y-multiplier
  double ys = 0.0;      // soil movement at the node
  double y_rel = 0.0;   // |y - ys| / ym at the node (solution mode)
  double y_sign = 0.0;  // pile deflection for the slope sign test
  // The node's soil values when they were read without an error (solution
  // mode); nullptr in report mode and at a node where a look-up fails.
  const Node_Soil* soil = nullptr;
};

// Depth, diameter, multipliers, soil movement and relative deflection of
// point k of layer L; in solution mode from the node's table entry. False
// when an error is recorded.
bool Py_Begin_Point(int L, int k, Py_Point& pt);

// Soil values at point pt: the node's when it has them, otherwise read from
// the profile at its depth by the functions of soil_properties.h, which
// record their errors (the caller tests Error_Recorded() afterwards).
inline double fn_Point_c(const Py_Point& pt) { return pt.soil ? pt.soil->rd_c : fn_c(pt.xv); }
inline double fn_Point_c_Average(const Py_Point& pt) { return pt.soil ? pt.soil->rd_cAverage : fn_c_Average(pt.xv); }
// Average effective unit weight from the ground surface.
inline double fn_Point_Gamma(const Py_Point& pt) { return pt.soil ? pt.soil->rd_Gamma : fn_Gamma_Average(pt.xv); }
inline double fn_Point_Epsilon50(const Py_Point& pt) { return pt.soil ? pt.soil->rd_Epsilon50 : fn_Epsilon50(pt.xv); }
inline double fn_Point_J(const Py_Point& pt) { return pt.soil ? pt.soil->rd_J : fn_J(pt.xv); }
// Friction angle (degrees).
inline double fn_Point_Phi(const Py_Point& pt) { return pt.soil ? pt.soil->rd_Phi : fn_Phi(pt.xv); }
inline bool fn_Point_At_Interface(const Py_Point& pt) {
  return pt.soil ? pt.soil->b_AtInterface != 0 : fn_c_At_Interface(pt.xv);
}

// Effective depth for the strength equations (layered-soil correction);
// calls Compute_Equivalent_Depth at the first node in solution mode as the
// layer's model row says. The caller tests Error_Recorded() afterwards.
double fn_Effective_Depth(const Py_Point& pt);

// Under soil movement: rd_SoilForce = ys * rd_SoilModulus + distributed load.
void Py_Store_Soil_Force(const Py_Point& pt);

// Layer resistance for the layered-soil correction: trapezoids of the
// resistance r node to node, and r down to the layer bottom below the last
// node; r_prev carries r from point to point. Returns the layer's sum.
double& Py_Sum_Layer_Resistance(const Py_Point& pt, double r, double& r_prev);
// Layer 1 with the ground surface above the pile head: the models then take
// the whole layer's resistance from its values at the top and at this point.
bool fn_Py_Ground_Above_Head(int L);

// A node whose relative deflection lies near a model's small-deflection
// threshold, where the model's modulus jumps, can alternate between the two
// branches for ever (with a period of two passes or more). Records the branch
// of node k in this pass (solution mode) and tells whether the node has
// changed branch PY_HOLD_AFTER_FLIPS times in this load case; such a node
// stays held for the rest of the case, and the model then gives it the
// modulus that is continuous at the threshold. A node that merely passes the
// threshold while the solution settles changes branch a few times only.
inline constexpr int PY_HOLD_AFTER_FLIPS = 8;
bool fn_Py_Threshold_Hold(int k, bool below);
// Clears the threshold records of every node (first pass of a load case).
void Py_Clear_Threshold_Holds();

// The first node of layer L with the values an equivalent-depth routine
// starts from: its vertical depth, the pile width there, the cohesion and the
// average effective unit weight. False when the layer holds no node
// (node = 0) or a property function recorded an error.
struct Py_Layer_Top {
  int node = 0;
  double xv = 0.0, b = 0.0, c = 0.0, gamma = 0.0;
};
bool fn_Py_Layer_Top(int L, Py_Layer_Top& t);

// Pile deflection of the last solution at vertical depth xv, linear between
// the two nodes that bracket it.
double fn_Deflection_At_Depth(double xv);

}  // namespace ormyx
