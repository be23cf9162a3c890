// PISA reactions of the beam: the curves at the nodes, half-intervals and
// base, the secants that start each load case and their update in each
// iteration. The solver reads the secants (solution/solver.cpp).
#include "solution/pisa_beam.h"

#include <cmath>

#include "engine/messages.h"
#include "engine/run_state.h"
#include "pycurves/pisa_layer.h"
#include "pycurves/soil_properties.h"
#include "solution/pile_model.h"

namespace ormyx {

namespace {

int Node_Count() {
  const int n = RS().sol.pile.i_Number_of_Nodes;
  return n < 0 ? 0 : (n > MAX_NODES ? MAX_NODES : n);
}

// Average effective unit weight from the ground surface to node k: the
// node's table value, else read (recording the error of a depth below the
// profile).
double fn_Node_Gamma(int k) {
  const Pile_Model& pm = RS().sol.pile;
  const Node_Soil& v = pm.node(k).soil;
  return v.b_Read != 0 ? v.rd_Gamma : fn_Gamma_Average(pm.rd_Depth(k));
}

// |p| at node k from its secant modulus and its deflection relative to the soil.
double fn_Node_p(int k) {
  const Pile_Model& pm = RS().sol.pile;
  return std::fabs(pm.rd_SoilModulus(k) * (pm.rd_Y(k) - pm.rd_SoilMovement(k)));
}

}  // namespace

void Fill_Pisa_Curves(int n) {
  Pile_Model& pm = RS().sol.pile;
  pm.b_Pisa.fill(L_FALSE);
  pm.b_PisaBase = pm.b_PisaAny = L_FALSE;
  pm.pisa_base = Pisa_Curves{};
  if (n > MAX_NODES) n = MAX_NODES;
  for (int L = 1; L <= fn_Layer_Count(); ++L) {
    const Pisa_Model* model = fn_Pisa_Model_Of_Layer(L);
    const int top = pm.i_TopNodeInLayer(L);
    int bottom = pm.i_BottomNodeInLayer(L);
    if (!model || top < 1) continue;
    if (bottom > n) bottom = n;
    for (int k = top; k <= bottom; ++k) {
      const double gamma = fn_Node_Gamma(k);
      if (Error_Recorded()) return;
      const double xv = pm.rd_Depth(k);
      Set_Pisa_Curves(*model, fn_Pisa_Point(L, xv, pm.node(k).section.rd_Diameter, gamma), pm.pisa_node(k));
      pm.b_Pisa(k) = pm.b_PisaAny = L_TRUE;
      if (k < n) {
        // The half-interval below the node takes the node's layer.
        const double xh = (pm.rd_X(k) + pm.rd_X(k + 1)) / 2.0;
        const double xvh = (xv + pm.rd_Depth(k + 1)) / 2.0;
        const double gamma_h = fn_Gamma_Average(xvh);
        if (Error_Recorded()) return;
        Set_Pisa_Curves(*model, fn_Pisa_Point(L, xvh, Section_Properties_At_X(xh).rd_Diameter, gamma_h),
                        pm.pisa_half(k));
      }
    }
    if (top <= n && n <= bottom) {
      // The layer holding the tip gives the base reactions, at z = L.
      Set_Pisa_Curves(*model, fn_Pisa_Point(L, pm.rd_Depth(n), pm.node(n).section.rd_Diameter, fn_Node_Gamma(n)),
                      pm.pisa_base);
      if (Error_Recorded()) return;
      pm.b_PisaBase = pm.b_PisaAny = L_TRUE;
    }
  }
}

bool fn_Pile_Has_Pisa() { return RS().sol.pile.b_PisaAny != 0; }

void Start_Pisa_Reactions() {
  Pile_Model& pm = RS().sol.pile;
  pm.rd_HalfMomentStiffness.fill(0.0);
  pm.rd_HalfMoment.fill(0.0);
  pm.rd_BaseShear = pm.rd_BaseMoment = 0.0;
  pm.rd_BaseShearStiffness = pm.rd_BaseMomentStiffness = 0.0;
  if (!fn_Pile_Has_Pisa()) return;
  const int n = Node_Count();
  for (int k = 1; k <= n; ++k) {
    if (pm.b_Pisa(k) == 0) continue;
    const Node_Soil& v = pm.node(k).soil;
    const double ym = v.rd_yMultiplier != 0.0 ? v.rd_yMultiplier : 1.0;
    pm.rd_SoilModulus(k) = v.rd_pMultiplier / ym * fn_Pisa_Initial_Stiffness(pm.pisa_node(k), PISA_P, 0.0);
    if (k < n) pm.rd_HalfMomentStiffness(k) = fn_Pisa_Initial_Stiffness(pm.pisa_half(k), PISA_M, 0.0);
  }
  // A head in a PISA layer: the half-interval above it continues the one
  // below, so that the head shear condition holds the distributed moment at
  // the head.
  pm.rd_HalfMomentStiffness(0) = pm.b_Pisa(1) != 0 ? pm.rd_HalfMomentStiffness(1) : 0.0;
  if (pm.b_PisaBase != 0) {
    pm.rd_BaseShearStiffness = fn_Pisa_Initial_Stiffness(pm.pisa_base, PISA_HB, 0.0);
    pm.rd_BaseMomentStiffness = fn_Pisa_Initial_Stiffness(pm.pisa_base, PISA_MB, 0.0);
  }
}

void Update_Pisa_Reactions() {
  Pile_Model& pm = RS().sol.pile;
  if (!fn_Pile_Has_Pisa()) return;
  const int n = Node_Count();
  const double h = pm.rd_h;
  if (n < 2 || !(h > 0.0)) return;
  const Node_Array& y = pm.rd_Y;
  for (int k = 1; k < n; ++k) {
    double& K = pm.rd_HalfMomentStiffness(k);
    if (pm.b_Pisa(k) == 0) {
      K = 0.0;
      continue;
    }
    const double psi = (y(k + 1) - y(k)) / h;
    const double p_abs = (fn_Node_p(k) + fn_Node_p(k + 1)) / 2.0;
    // No relaxation: the secant of the nearly rigid-plastic sand moment is
    // bounded by its initial slope where the rotation changes sign, and the
    // iteration settles without it.
    K = fn_Pisa_Secant(pm.pisa_half(k), PISA_M, psi, p_abs);
  }
  pm.rd_HalfMomentStiffness(0) = pm.b_Pisa(1) != 0 ? pm.rd_HalfMomentStiffness(1) : 0.0;
  if (pm.b_PisaBase != 0) {
    const double psi_B = (y(n + 1) - y(n - 1)) / (2.0 * h);
    pm.rd_BaseShearStiffness = fn_Pisa_Secant(pm.pisa_base, PISA_HB, y(n) - pm.rd_SoilMovement(n), 0.0);
    pm.rd_BaseMomentStiffness = fn_Pisa_Secant(pm.pisa_base, PISA_MB, psi_B, 0.0);
  }
}

}  // namespace ormyx
