// PISA layers in the p-y framework: the curves kept with the node tables
// against curves built here from points written out by hand (z from the
// ground surface, L the tip depth below it, D_R as a fraction, sigma'_v the
// sum of the unit weights of every layer above, s_u and G_0 interpolated in
// the layer), and the secant modulus the layer pass gives each node against
// p(y)/y of its curve.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/messages.h"
#include "pycurves/pisa.h"
#include "pycurves/py_framework.h"
#include "tests/pycurves/py_fixture.h"

namespace {

using namespace py_test;

// Profile values of a PISA layer (s_u and G_0 in stress units, D_R in %).
void Set_Pisa_Values(int L, double su_t, double su_b, double DR, double G0_t, double G0_b) {
  Soil_Profile_Record& pp = RS().prob.soil.Soil_Profile_Points;
  pp.rd_c[2 * L - 1] = su_t;
  pp.rd_c[2 * L] = su_b;
  pp.rd_DR[2 * L - 1] = pp.rd_DR[2 * L] = DR;
  pp.rd_G0[2 * L - 1] = G0_t;
  pp.rd_G0[2 * L] = G0_b;
}

void Expect_Same_Curves(const Pisa_Curves& a, const Pisa_Curves& b, const char* where, int k) {
  EXPECT_EQ(a.i_Soil, b.i_Soil) << where << k;
  for (int r = 1; r <= PISA_REACTIONS; ++r) {
    const Pisa_Curve &x = a.curve(r), &y = b.curve(r);
    const double tol = 1e-12;
    EXPECT_NEAR(x.conic.rd_Xu, y.conic.rd_Xu, tol * std::fabs(y.conic.rd_Xu)) << where << k << " r" << r;
    EXPECT_NEAR(x.conic.rd_n, y.conic.rd_n, tol) << where << k << " r" << r;
    EXPECT_NEAR(x.conic.rd_k, y.conic.rd_k, tol * std::fabs(y.conic.rd_k)) << where << k << " r" << r;
    EXPECT_NEAR(x.conic.rd_Yu, y.conic.rd_Yu, tol * std::fabs(y.conic.rd_Yu)) << where << k << " r" << r;
    EXPECT_NEAR(x.rd_ArgumentScale, y.rd_ArgumentScale, tol * y.rd_ArgumentScale) << where << k << " r" << r;
    EXPECT_NEAR(x.rd_ReactionScale, y.rd_ReactionScale, tol * y.rd_ReactionScale) << where << k << " r" << r;
  }
}

// Ground surface 2 below the head; a Reese sand from 2 to 6 (unit weight
// 18), a PISA sand from 6 to 40 (unit weight 10, D_R 60 %, G_0 from 80000 to
// 148000); the pile 32 long, width 5, 64 increments: L = 30.
void Sand_Below_Sand() {
  Setup_Pile(SI_UNITS, 32.0, 64, 5.0);
  Point_Values top{18.0, 0.0, 0.0, 0.0, 35.0};
  Add_Uniform_Layer(SOIL_SAND, 2.0, 6.0, top);
  Add_Uniform_Layer(SOIL_PISA_SAND, 6.0, 40.0, Point_Values{10.0});
  Set_Pisa_Values(2, 0.0, 0.0, 60.0, 80000.0, 148000.0);
  Assign_Layers();
}

// The point at vertical depth xv of the PISA sand above, by hand.
Pisa_Point Sand_Point(double xv) {
  Pisa_Point p;
  p.rd_D = 5.0;
  p.rd_L = 30.0;
  p.rd_z = xv - 2.0;
  p.rd_DR = 0.6;
  p.rd_G0 = 80000.0 + (148000.0 - 80000.0) * (xv - 6.0) / 34.0;
  p.rd_SigmaV = 18.0 * 4.0 + 10.0 * (xv - 6.0);
  return p;
}

TEST(Pisa_Layer, NodeHalfAndBaseCurvesAreThoseOfTheirPoints) {
  Sand_Below_Sand();
  const Pile_Model& pm = RS().sol.pile;
  const int n = pm.i_Number_of_Nodes;
  int pisa_nodes = 0;
  for (int k = 1; k <= n; ++k) {
    const double xv = pm.rd_Depth[k];
    // Nodes from the depth of 6 (node 13) down are in the PISA layer.
    EXPECT_EQ(pm.b_Pisa[k] != 0, xv >= 6.0) << k;
    if (pm.b_Pisa[k] == 0) continue;
    ++pisa_nodes;
    Pisa_Curves c;
    Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(xv), c);
    Expect_Same_Curves(pm.pisa_node[k], c, "node ", k);
    if (k < n) {
      Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(xv + 0.25), c);
      Expect_Same_Curves(pm.pisa_half[k], c, "half ", k);
    }
  }
  EXPECT_EQ(pisa_nodes, n - 12);
  ASSERT_EQ(pm.b_PisaBase, L_TRUE);
  Pisa_Curves c;
  Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(32.0), c);
  Expect_Same_Curves(pm.pisa_base, c, "base ", n);
}

// A PISA clay over a p-y clay holding the tip: no base curves; a shorter
// pile (the deflection-length study) rebuilds them with its own L.
TEST(Pisa_Layer, BaseCurvesOnlyForATipInAPisaLayerAndRebuiltForEachLength) {
  Setup_Pile(SI_UNITS, 30.0, 60, 6.0);
  Add_Uniform_Layer(SOIL_PISA_CLAY, 0.0, 20.0, Point_Values{9.0, 100.0});
  Add_Uniform_Layer(SOIL_SOFT_CLAY, 20.0, 40.0, Point_Values{9.0, 100.0, 0.01});
  Set_Pisa_Values(1, 100.0, 180.0, 0.0, 60000.0, 60000.0);
  Assign_Layers();
  const Pile_Model& pm = RS().sol.pile;
  EXPECT_EQ(pm.b_PisaBase, L_FALSE);
  EXPECT_NE(pm.b_Pisa[1], 0);
  EXPECT_EQ(pm.b_Pisa[pm.i_Number_of_Nodes], 0);
  // Shortened to 18: the tip lies in the clay, L = 18 in every curve.
  Build_Nodes_For_Length(18.0);
  ASSERT_EQ(pm.b_PisaBase, L_TRUE);
  Pisa_Point p;
  p.rd_D = 6.0;
  p.rd_L = 18.0;
  p.rd_z = 18.0;
  p.rd_Su = 100.0 + 80.0 * 18.0 / 20.0;
  p.rd_G0 = 60000.0;
  Pisa_Curves c;
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), p, c);
  Expect_Same_Curves(pm.pisa_base, c, "base ", 0);
  p.rd_z = pm.rd_Depth[5];
  p.rd_Su = 100.0 + 80.0 * p.rd_z / 20.0;
  Set_Pisa_Curves(fn_Pisa_Cowden_Clay(), p, c);
  Expect_Same_Curves(pm.pisa_node[5], c, "node ", 5);
}

// The layer pass: E_s = p(y)/y at every PISA node, the initial slope at
// y = 0, scaled by the p-multiplier over the y-multiplier.
TEST(Pisa_Layer, SecantModulusIsPOverYOfTheNodesCurve) {
  for (double y : {0.0, 0.004, 0.05, 0.6}) {
    Sand_Below_Sand();
    Loading_Records& ld = RS().prob.load;
    ld.i_Number_of_PY_Modifier_Points = 2;
    ld.PY_Modifier_Point[1] = {0.0, 0.5, 2.0};
    ld.PY_Modifier_Point[2] = {40.0, 0.5, 2.0};
    Assign_Layers();
    Set_Deflection(y);
    Py_Layer_Pass();
    ASSERT_FALSE(Error_Recorded());
    const Pile_Model& pm = RS().sol.pile;
    for (int k = 1; k <= pm.i_Number_of_Nodes; ++k) {
      if (pm.b_Pisa[k] == 0) continue;
      Pisa_Curves c;
      Set_Pisa_Curves(fn_Pisa_Dunkirk_Sand(), Sand_Point(pm.rd_Depth[k]), c);
      const double ys = y / 2.0;  // the y-multiplier stretches the curve
      const double Es = y == 0.0 ? 0.25 * fn_Pisa_Initial_Stiffness(c, PISA_P, 0.0)
                                 : 0.5 * fn_Pisa_Reaction(c, PISA_P, ys, 0.0) / y;
      EXPECT_NEAR(pm.rd_SoilModulus[k], Es, 1e-12 * Es) << "y " << y << " node " << k;
    }
  }
}

}  // namespace
