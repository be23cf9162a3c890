/*
 * Turns the current deflections into soil moduli layer by layer, and gives every model routine the
 * steps it shares for one point. A keyword table maps each layer to its routine, rock role,
 * equivalent-depth rule and kept state. Py_Layer_Pass walks the layers from the top: it sets
 * RS().py's point range, calls the routine, then updates the rock flags and layer resistance.
 * Because the order is top-down, the resistances of the layers above are already stored when a
 * lower layer computes its equivalent depth. Report-mode and case-set-up calls reuse the same
 * table and point range.
 */
#include "pycurves/py_framework.h"

#include <cmath>
#include <numbers>

#include "engine/messages.h"
#include "engine/portable_math.h"
#include "engine/run_state.h"
#include "pycurves/py_models.h"
#include "pycurves/soil_properties.h"
#include "solution/lrfd_loads.h"
#include "solution/pile_model.h"

namespace ormyx {

namespace {

// The p-y model table: a row per keyword, columns as in Py_Model_Entry.
constexpr unsigned RESISTANCE = KEEPS_LAYER_RESISTANCE;
// Looked up by exact keyword match, first row wins; the three PISA rows share one routine and
// differ only in interface class.
const Py_Model_Entry PY_MODEL_TABLE[] = {
    {"SoftClay", Py_Soft_Clay, PY_SOIL, fn_Soft_Clay_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"SoftClyJ", Py_Soft_Clay_J, PY_SOIL, fn_Soft_Clay_J_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"StfClyBW", Py_Stiff_Clay_Water, PY_SOIL, fn_Stiff_Clay_Water_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"StfClyAW", Py_Stiff_Clay_No_Water, PY_SOIL, fn_Stiff_Clay_No_Water_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"StfClyAK", Py_Stiff_Clay_No_Water_K, PY_SOIL, fn_Stiff_Clay_No_Water_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"Sand", Py_Reese_Sand, PY_SOIL, fn_Reese_Sand_Equivalent_Depth, EQUIV_ONCE_PER_RUN,
     INTERFACE_COHESIONLESS, RESISTANCE, false},
    {"API Sand", Py_API_Sand, PY_SOIL, fn_API_Sand_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_COHESIONLESS, RESISTANCE, false},
    {"Liq Sand", Py_Liquefied_Sand, PY_SOIL, nullptr, EQUIV_NONE,
     INTERFACE_COHESIONLESS, RESISTANCE | KEEPS_LIQUEFIED_RESISTANCE, false},
    {"Cem Silt", Py_Cemented_Silt, PY_SOIL, fn_Cemented_Silt_Equivalent_Depth, EQUIV_EVERY_PASS,
     INTERFACE_CEMENTED, RESISTANCE, false},
    {"User p-y", Py_User_Input, PY_OUTSIDE, nullptr, EQUIV_NONE,
     INTERFACE_USER, RESISTANCE, false},
    {"WeakRock", Py_Weak_Rock, PY_WEAK_ROCK, nullptr, EQUIV_NONE,
     INTERFACE_ROCK, KEEPS_NOTHING, false},
    {"Vuggy LS", Py_Vuggy_Limestone, PY_ROCK, nullptr, EQUIV_NONE,
     INTERFACE_ROCK, KEEPS_NOTHING, true},
    {"MassRock", Py_Massive_Rock, PY_ROCK, nullptr, EQUIV_NONE,
     INTERFACE_ROCK, KEEPS_NOTHING, false},
    {"KS Loess", Py_Loess, PY_SOIL, nullptr, EQUIV_NONE,
     INTERFACE_COHESIONLESS, KEEPS_NOTHING, false},
    {"Piedmont", Py_Piedmont, PY_ROCK, nullptr, EQUIV_NONE,
     INTERFACE_OTHER, KEEPS_NOTHING, false},
    {"Elast SG", Py_Elastic_Subgrade, PY_ROCK, nullptr, EQUIV_NONE,
     INTERFACE_ELASTIC, KEEPS_NOTHING, false},
    // Monopile layers take z from the ground surface (no layered-soil
    // correction of their own) and keep their ultimate resistance for the
    // layers below. At an interface the clay counts as cohesive, the sand as
    // cohesionless, a custom layer as cohesive where it has an s_u.
    {"PISAClay", Py_Pisa, PY_SOIL, nullptr, EQUIV_NONE,
     INTERFACE_COHESIVE, RESISTANCE, false},
    {"PISASand", Py_Pisa, PY_SOIL, nullptr, EQUIV_NONE,
     INTERFACE_COHESIONLESS, RESISTANCE, false},
    {"PISACust", Py_Pisa, PY_SOIL, nullptr, EQUIV_NONE,
     INTERFACE_CEMENTED, RESISTANCE, false},
};

// Point range of layer L from the layer's first and last entries, kept
// within the points that exist in the current mode.
void Set_Point_Range(int L, int limit) {
  // In report mode the top and bottom "nodes" of the layer hold its first and last output points.
  Py_State& py = RS().py;
  const Pile_Model& pm = RS().sol.pile;
  py.i_FirstPoint = pm.i_TopNodeInLayer(L);
  py.i_LastPoint = pm.i_BottomNodeInLayer(L);
  // Only the last point is capped, so a layer that starts beyond the limit gets a range with first
  // > last.
  if (py.i_LastPoint > limit) py.i_LastPoint = limit;
}

// Report mode limits the range to its n output depths, solution mode to the node count; e.g.
// report mode 12 gives 12, both capped at MAX_NODES.
int Point_Limit() {
  const Run_State& s = RS();
  int n = s.py.i_ReportMode != 0 ? s.py.i_ReportMode : s.sol.pile.i_Number_of_Nodes;
  if (n > MAX_NODES) n = MAX_NODES;
  return n;
}

// The rock flag and count after layer L's routine has run in a pass (a
// model outside the flags leaves both as they are), and the layer
// resistance of a model that keeps none.
void Finish_Layer(int L, const Py_Model_Entry& e) {
  Py_State& py = RS().py;
  // Zeroing keeps a value from an earlier pass out of the Ftot sum that lower layers build in
  // Compute_Equivalent_Depth.
  if (!(e.keeps & KEEPS_LAYER_RESISTANCE)) py.rd_LayerResistance(L) = 0.0;
  if (e.rock == PY_OUTSIDE) return;
  // A weak-rock layer counts itself before the test, so it always flags
  // itself; other rock-type layers flag only the layers below them.
  if (e.rock == PY_WEAK_ROCK) ++py.i_RockLayerCount;
  // The order of these steps sets who is flagged: a PY_ROCK layer 2 with nothing above tests a
  // count of 0, stays unflagged, then raises the count so that layer 3 is flagged; a weak-rock
  // layer 2 raises the count first and flags itself.
  if (py.i_RockLayerCount >= 1) py.ib_RockAbove(L) = L_TRUE;
  if (e.rock == PY_ROCK) ++py.i_RockLayerCount;
}

}  // namespace

const Py_Model_Entry* fn_Py_Model_Of_Layer(int L) {
  const std::string_view kw = fn_Layer_Keyword(L);
  // An empty keyword has no model, whatever the table holds.
  if (kw.empty()) return nullptr;
  for (const Py_Model_Entry& e : PY_MODEL_TABLE)
    if (kw == e.keyword) return &e;
  return nullptr;
}

void Py_Layer_Pass() {
  Run_State& s = RS();
  Py_State& py = s.py;
  const Pile_Model& pm = s.sol.pile;
  // Each pass starts in solution mode and rebuilds the rock count from the top.
  py.i_ReportMode = 0;
  py.i_RockLayerCount = 0;
  const int nl = fn_Layer_Count();
  for (int L = 1; L <= nl; ++L) {
    // A layer without nodes is skipped entirely, so its flags and resistance keep their old
    // values.
    if (pm.i_TopNodeInLayer(L) == 0) continue;
    const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
    if (!e) continue;
    Set_Point_Range(L, Point_Limit());
    e->routine(L);
    // On an error the pass stops before Finish_Layer, leaving this layer's and the lower layers'
    // state untouched.
    if (Error_Recorded()) return;
    Finish_Layer(L, *e);
  }
}

void Set_Py_Report_Mode(int n) { RS().py.i_ReportMode = n > 0 ? n : 0; }
bool fn_Py_Report_Mode() { return RS().py.i_ReportMode != 0; }

void Py_Report_Layer(int L) {
  Run_State& s = RS();
  Py_State& py = s.py;
  if (L < 1 || L > fn_Layer_Count() || !fn_Py_Report_Mode()) return;
  // Report calls come one layer at a time without the pass's running count, so the stored flag is
  // turned into a count of 1 or 0; only zero versus nonzero matters to fn_Effective_Depth.
  py.i_RockLayerCount = py.ib_RockAbove(L) != 0 ? 1 : 0;
  if (s.sol.pile.i_TopNodeInLayer(L) == 0) return;
  const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
  if (!e) return;
  Set_Point_Range(L, Point_Limit());
  e->routine(L);
}

bool fn_Py_Layer_Set_Up_With_Case(int L) {
  const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
  return e && e->case_set_up;
}

void Py_Set_Up_Layer_For_Case(int L) {
  Run_State& s = RS();
  Py_State& py = s.py;
  if (L < 1 || L > fn_Layer_Count() || s.sol.pile.i_TopNodeInLayer(L) == 0) return;
  const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
  if (!e) return;
  // The routine must run in solution mode here, on nodes.
  py.i_ReportMode = 0;
  Set_Point_Range(L, Point_Limit());
  e->routine(L);
  if (Error_Recorded()) return;
  if (!(e->keeps & KEEPS_LAYER_RESISTANCE)) py.rd_LayerResistance(L) = 0.0;
  if (py.i_RockLayerCount >= 1) py.ib_RockAbove(L) = L_TRUE;
  // Unlike Finish_Layer, the count rises after any model, so every later layer set up this way is
  // flagged.
  ++py.i_RockLayerCount;
}

bool fn_Py_Layer_Lacks_Equivalent_Depth(int L) {
  // An out-of-range layer counts as lacking a depth.
  if (L < 1 || L > MAX_LAYERS) return true;
  return RS().py.rd_EquivDepthTop(L) == EQUIV_DEPTH_UNSET;
}

bool fn_Py_Layer_Has_Rock_Above(int L) {
  if (L < 1 || L > MAX_LAYERS) return false;
  return RS().py.ib_RockAbove(L) != 0;
}

void Compute_Equivalent_Depth(int L) {
  Py_State& py = RS().py;
  // Layer 1 has nothing above it, so it gets no correction.
  if (L < 2 || L > fn_Layer_Count()) return;
  double Ftot = 0.0;
  for (int i = 1; i <= L - 1; ++i) {
    // A resistance below 0.01 is replaced by the liquefied copy, and the replacement is written
    // back into the stored array.
    if (py.rd_LayerResistance(i) < 0.01) py.rd_LayerResistance(i) = py.rd_LiquefiedLayerResistance(i);
    Ftot += py.rd_LayerResistance(i);
    if (Ftot > 1.0e20) Ftot = 100.0;
  }
  const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
  // The other models take no part in the correction: the stored depth stays.
  if (!e || !e->equivalent_depth) return;
  const double heq = e->equivalent_depth(L, Ftot);
  // On an error the old depth stays.
  if (Error_Recorded()) return;
  py.rd_EquivDepthTop(L) = heq;
}

double fn_Sloping_Ground_Factor(double y) {
  const double s = RS().prob.load.rd_SlopeMinusBatter;
  const double a = std::fabs(s);
  // No deflection or no slope gives factor 1.
  if (std::fabs(y) <= 1.0e-20 || a <= 1.0e-20) return 1.0;
  const bool same = (y > 1.0e-20 && s > 1.0e-20) || (y < -1.0e-20 && s < -1.0e-20);
  // Deflection and slope share a sign, e.g. a = 0.1: 1/(1 + tan 0.1) = 1/1.1003 ≈ 0.909.
  if (same) return 1.0 / (1.0 + math::tan(a));
  return math::cos(a) * 0.70710677 / math::cos(a + std::numbers::pi / 4.0);
}

bool fn_Soil_Movement_Present() { return RS().prob.load.i_Number_of_Soil_Movement_Points >= 1; }

// The node's read values are used when present; otherwise the profile is read, with an error test
// after each look-up.
bool fn_Py_Layer_Top(int L, Py_Layer_Top& t) {
  const Pile_Model& pm = RS().sol.pile;
  t = Py_Layer_Top{};
  t.node = pm.i_TopNodeInLayer(L);
  if (t.node < 1) return false;
  t.xv = pm.rd_Depth(t.node);
  t.b = fn_Node_Section(t.node).rd_Diameter;
  const Node_Soil& v = pm.node(t.node).soil;
  if (v.b_Read != 0) {
    t.c = v.rd_c;
    t.gamma = v.rd_Gamma;
    return true;
  }
  t.c = fn_c(t.xv);
  if (Error_Recorded()) return false;
  t.gamma = fn_Gamma_Average(t.xv);
  return !Error_Recorded();
}

// Example: nodes at depths 2 and 4 with Y 0.01 and 0.03 give 0.02 at xv = 3.
double fn_Deflection_At_Depth(double xv) {
  const Pile_Model& pm = RS().sol.pile;
  int n = pm.i_Number_of_Nodes;
  if (n > MAX_NODES) n = MAX_NODES;
  if (n < 1) return 0.0;
  // The negated tests clamp to the end nodes, and a NaN depth also falls to node 1.
  if (!(xv > pm.rd_Depth(1))) return pm.rd_Y(1);
  if (!(xv < pm.rd_Depth(n))) return pm.rd_Y(n);
  for (int i = 1; i < n; ++i) {
    const double d0 = pm.rd_Depth(i), d1 = pm.rd_Depth(i + 1);
    if (d0 <= xv && xv <= d1) {
      // Coincident node depths would divide by zero, so the upper node's value is returned.
      if (d1 == d0) return pm.rd_Y(i);
      return pm.rd_Y(i) + (pm.rd_Y(i + 1) - pm.rd_Y(i)) * (xv - d0) / (d1 - d0);
    }
  }
  return pm.rd_Y(n);
}

bool Py_Begin_Point(int L, int k, Py_Point& pt) {
  const Run_State& s = RS();
  const Py_State& py = s.py;
  const Pile_Model& pm = s.sol.pile;
  pt.L = L;
  pt.k = k;
  pt.first = k == py.i_FirstPoint;
  pt.last = k == py.i_LastPoint;
  pt.report = py.i_ReportMode != 0;
  // An output depth is not a node: the along-pile and vertical depths are taken as equal, there is
  // no soil movement, and the deflection for the sign test is interpolated.
  if (pt.report) {
    pt.xv = pm.rd_X(k);
    pt.x = pt.xv;
    pt.ys = 0.0;
    pt.y_sign = fn_Deflection_At_Depth(pt.xv);
    pt.b = Section_Properties_At_X(pt.x).rd_Diameter;
    pt.pm = fn_p_Multiplier(pt.x);
    pt.ym = fn_y_Multiplier(pt.x);
    pt.soil = nullptr;
    pt.y_rel = 0.0;
  } else {
    const Node_Values& v = pm.node(k);
    pt.xv = pm.rd_Depth(k);
    pt.x = pm.rd_X(k);
    pt.ys = fn_Soil_Movement_Present() ? pm.rd_SoilMovement(k) : 0.0;
    pt.y_sign = pm.rd_Y(k);
    pt.b = v.section.rd_Diameter;
    pt.pm = v.soil.rd_pMultiplier;
    pt.ym = v.soil.rd_yMultiplier;
    pt.soil = v.soil.b_Read != 0 ? &v.soil : nullptr;
    // Solution mode: the relative deflection is divided by the node's y-multiplier.
    pt.y_rel = std::fabs(pm.rd_Y(k) - pt.ys) / pt.ym;
  }
  pt.z0 = pt.xv - s.prob.soil.rd_GroundSurfaceDepth;
  return !Error_Recorded();
}

double fn_Effective_Depth(const Py_Point& pt) {
  Run_State& s = RS();
  const Soil_Records& soil = s.prob.soil;
  const Py_State& py = s.py;
  const int L = pt.L;
  // Layer 1 always uses the depth below the ground surface.
  if (L <= 1) return pt.z0;
  double z = pt.z0;
  // The correction applies only while no rock-type layer has been counted above.
  if (py.i_RockLayerCount == 0) {
    if (!pt.report && pt.first) {
      const Py_Model_Entry* e = fn_Py_Model_Of_Layer(L);
      const Equivalent_Depth_Rule rule = e ? e->equivalent_rule : EQUIV_NONE;
      // Recomputed only at the first point of a solution pass; a once-per-run layer only while its
      // depth is still unset. Report mode uses the stored depth.
      if (rule == EQUIV_EVERY_PASS || (rule == EQUIV_ONCE_PER_RUN && py.rd_EquivDepthTop(L) == EQUIV_DEPTH_UNSET)) {
        Compute_Equivalent_Depth(L);
        if (Error_Recorded()) return 0.0;
      }
    }
    // Example: xv 12, layer top 10, equivalent depth 3 gives z = 5.
    z = pt.xv - soil.XLayerTop(L) + py.rd_EquivDepthTop(L);
  }
  // Layers wholly above the pile head: depth from the top of the profile.
  if (soil.XLayerBottom(1) < -1.0e-8 || soil.XLayerBottom(2) < -1.0e-8) z = pt.xv - soil.XLayerTop(1);
  return z;
}

bool fn_Py_Threshold_Hold(int k, bool below) {
  Py_State& py = RS().py;
  if (k < 1 || k > MAX_NODES) return false;
  int32_t& flips = py.i_ThresholdFlips(k);
  int32_t& branch = py.i_ThresholdBranch(k);
  // A held node stays held and its branch record is not updated.
  if (flips >= PY_HOLD_AFTER_FLIPS) return true;
  const int32_t now = below ? -1 : 1;
  // The first recorded branch is not a flip; e.g. branches -1, 1, -1 count two flips.
  if (branch != 0 && branch != now) ++flips;
  branch = now;
  return flips >= PY_HOLD_AFTER_FLIPS;
}

void Py_Clear_Threshold_Holds() {
  Py_State& py = RS().py;
  py.i_ThresholdBranch.fill(0);
  py.i_ThresholdFlips.fill(0);
}

void Py_Store_Soil_Force(const Py_Point& pt) {
  if (pt.report || !fn_Soil_Movement_Present()) return;
  Pile_Model& pm = RS().sol.pile;
  pm.rd_SoilForce(pt.k) = pt.ys * pm.rd_SoilModulus(pt.k) + fn_Case_Distributed_Load(pt.k, pt.x);
}

// The first point resets the sum and enters only as r_prev; e.g. h = 0.5, r_prev 10, r 14 add 6. A
// layer with one point gets r times the distance to its bottom.
double& Py_Sum_Layer_Resistance(const Py_Point& pt, double r, double& r_prev) {
  Run_State& s = RS();
  double& R = s.py.rd_LayerResistance(pt.L);
  if (pt.first)
    R = 0.0;
  else
    R += (r_prev + r) * s.sol.pile.rd_h / 2.0;
  if (pt.last) R += r * (s.prob.soil.XLayerBottom(pt.L) - pt.x);
  r_prev = r;
  return R;
}

// The surface must lie more than 1e-5 above the pile head.
bool fn_Py_Ground_Above_Head(int L) { return RS().prob.soil.rd_GroundSurfaceDepth < -1.0e-5 && L == 1; }

}  // namespace ormyx
