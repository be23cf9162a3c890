// Run-wide state of the lateral response solution: the node model of the
// pile, the beam-column solver's working arrays and change measures, the
// state of the load case being iterated, the nodal results and their maxima,
// the per-case summary records and the moment-EI table. It lives in RS().sol.
//
// Units: everything is held in the analysis units that apply after the input
// conversion (US customary: inches and pounds; SI: metres and kN; generic: the
// user's L and F). Lengths along the pile (rd_X, rd_h, rd_PileLength) and
// depths (rd_Depth) are in the same length unit as the layer depths.
//
// Node arrays are indexed k = 1 .. n (n = i_Number_of_Nodes, at most 501),
// with room for the two imaginary nodes above the head (0, -1) and the ones
// below the tip (n + 1, n + 2) that the difference formulas touch.
#pragma once
#include <cstdint>

#include "engine/fixed_array.h"
#include "input/rec_loading.h"
#include "pycurves/pisa.h"
#include "section/mei_table.h"

namespace ormyx {

inline constexpr int MAX_INCREMENTS = 500;
inline constexpr int MAX_NODES = MAX_INCREMENTS + 1;   // 501
inline constexpr int NODE_LO = -1;                     // y(-1), y(0): above the head
inline constexpr int NODE_HI = MAX_NODES + 2;          // y(n+1) below the tip, and one spare
inline constexpr int MAX_LAYER_ENTRIES = 80;           // i_TopNodeInLayer / i_BottomNodeInLayer
inline constexpr int MAX_CASES = 100;                  // load cases or LRFD combinations
inline constexpr int MAX_CASE_SECTIONS = 20;

using Node_Array = Fixed_Array<double, NODE_LO, NODE_HI>;
using Node_Int_Array = Fixed_Array<int32_t, NODE_LO, NODE_HI>;

// Properties of the pile at one distance along its axis.
struct Section_Properties {
  double rd_Diameter = 0.0;          // p-y width
  double rd_StructuralWidth = 0.0;   // structural width (embedded poles)
  double rd_Inertia = 0.0;           // moment of inertia I
  double rd_Area = 0.0;              // area A
  double rd_EI = 0.0;                // bending stiffness (the product E I interpolated)
};

// Soil values of the profile at the vertical depth of one node, read by the
// p-y models in every pass.
struct Node_Soil {
  int32_t b_Read = 0;                // L_TRUE when every value below was read without an error
  int32_t b_AtInterface = 0;         // the depth lies at an inner profile point
  double rd_c = 0.0;                 // cohesion (uniaxial compressive strength for rock)
  double rd_cAverage = 0.0;          // average cohesion from the ground surface
  double rd_Gamma = 0.0;             // average effective unit weight from the ground surface
  double rd_Epsilon50 = 0.0;         // epsilon-50 as given (0 or less: a model's default applies)
  double rd_J = 0.0;                 // J of the profile
  double rd_Phi = 0.0;               // friction angle (degrees)
  double rd_pMultiplier = 0.0;       // p- and y-multipliers at the node's distance
  double rd_yMultiplier = 0.0;
};

// What the position of a node gives: its section properties and its soil.
struct Node_Values {
  Section_Properties section;
  Node_Soil soil;
};

// The pile divided into equally spaced nodes, from the head (1) to the tip (n).
struct Pile_Model {
  int32_t i_NumberOfIncrements = 0;  // N (40 .. 500)
  int32_t i_Number_of_Nodes = 0;     // n = N + 1
  double rd_h = 0.0;                 // increment length = rd_PileLength / N
  double rd_PileLength = 0.0;        // length of the pile being analysed
  double rd_SavedPileLength = 0.0;   // pile length saved before the first load case
  int32_t b_PileLengthSaved = 0;     // L_TRUE once rd_SavedPileLength holds the value

  Node_Array rd_X;                   // distance of node k from the head along the axis
  Node_Array rd_Depth;               // vertical depth of node k below the head (X cos(batter))
  Node_Array rd_Y;                   // current deflection; imaginary nodes -1, 0 and n + 1 included
  Node_Array rd_EI;                  // bending stiffness used by the solver
  Node_Array rd_SoilModulus;         // secant soil modulus Es (p / y), set by the p-y layer pass
  Node_Array rd_SoilForce;           // lateral load per unit length W (distributed load + ys Es)
  Node_Array rd_SoilMovement;        // free-field lateral soil movement ys (0 when none)
  Node_Array rd_PlasticMoment;       // plastic moment of elastic-plastic sections
  Node_Array rd_Hinge;               // elastic-plastic node state: 0 never plastic, 1 plastic, 2 fell back
  Node_Int_Array i_SectionOfNode;    // section containing node k (boundary node: upper section)

  // First and last node of soil layer L; 0 when the layer holds no node.
  List<int32_t, MAX_LAYER_ENTRIES> i_TopNodeInLayer;
  List<int32_t, MAX_LAYER_ENTRIES> i_BottomNodeInLayer;

  // Section and soil values of node k, filled wherever the nodes are built
  // (Fill_Node_Tables).
  List<Node_Values, MAX_NODES> node;

  // Monopile (PISA) reactions. A node in a PISA layer has its curves at the
  // node (p) and at the half-interval below it (k + 1/2, the distributed
  // moment); the base curves are those of the layer holding the tip.
  Node_Int_Array b_Pisa;                  // L_TRUE for a node in a PISA layer
  List<Pisa_Curves, MAX_NODES> pisa_node;  // curves at node k
  List<Pisa_Curves, MAX_NODES> pisa_half;  // curves at the half-interval k + 1/2
  int32_t b_PisaBase = 0;                 // L_TRUE when the tip lies in a PISA layer
  int32_t b_PisaAny = 0;                  // L_TRUE when a node or the tip lies in a PISA layer
  Pisa_Curves pisa_base;                  // base shear and base moment curves
  Node_Array rd_HalfMomentStiffness;      // secant k_m at k + 1/2 (moment per length per radian)
  Node_Array rd_HalfMoment;               // distributed moment m at k + 1/2 (moment per length)
  double rd_BaseShear = 0.0;              // H_B, with the sign of the tip deflection
  double rd_BaseMoment = 0.0;             // M_B, with the sign of the base rotation
  double rd_BaseShearStiffness = 0.0;     // K_HB = H_B / y_n
  double rd_BaseMomentStiffness = 0.0;    // K_MB = M_B / psi_B
};

// Working arrays and results of the finite-difference beam-column solver.
struct Solver_State {
  // Recursion y_k = B_k y_(k-1) - C_k y_(k-2) + D_k + E_k from the tip upward.
  Node_Array rd_A, rd_B, rd_C, rd_D, rd_E;
  Table<double, 5, 5> F;             // head system matrix ("F Matrix")
  List<double, 5> G;                 // right side ("G Vector")
  List<double, 5> YG;                // solution ("YG Vector")
  double rd_dYmax = 0.0;             // largest |y(new) - y(old)| of the last solve
  double rd_Delta_dYmax = 0.0;       // |rd_dYmax - previous rd_dYmax|
  double rd_dYmax_Previous = 0.0;    // rd_dYmax of the solve before (0 at iteration 1)
  double rd_TipShear = 0.0;          // tip shear V_t used by the last solve
};

// The load case being analysed and its iteration.
struct Load_Case_State {
  int32_t i_CaseIndex = 0;           // load case (or LRFD combination) number
  int32_t i_Iteration = 0;           // 0 before the first solve
  int32_t i_IterationsUsed = 0;      // iterations run by the last Analyse_Load_Case
  int32_t b_Converged = 0;           // L_TRUE after convergence of the current case
  int32_t i_LoadingType = 1;         // 1 .. 5
  double rd_Pt = 0.0;                // head shear (types 1-3)
  double rd_Mt = 0.0;                // head moment (types 1, 4)
  double rd_St = 0.0;                // head slope (types 2, 5)
  double rd_Kr = 0.0;                // head rotational stiffness (type 3)
  double rd_Yt = 0.0;                // head deflection (types 4, 5)
  double rd_AxialThrust = 0.0;       // Q, compression positive
  double rd_Condition1 = 0.0;        // the case's condition 1 and 2 as given, for the report
  double rd_Condition2 = 0.0;
  int32_t i_ThrustEntry = 1;         // t: entry of the axial thrust list enclosing P
  double rd_ThrustP = 0.0;           // P: Q (in kips for US customary units)
  // Test hook: when set, the iteration calls it in place of the p-y layer pass
  // (it must set rd_SoilModulus and rd_SoilForce of every node). Tests only.
  void (*Soil_Moduli_Hook)(int iteration) = nullptr;
};

// Nodal results of the current load case and their running maxima.
struct Node_Results {
  Node_Array rd_Curvature;
  Node_Array rd_Moment;
  Node_Array rd_Shear;
  Node_Array rd_Slope;
  Node_Array rd_SoilReaction;        // p
  Node_Array rd_TotalStress;         // |Q|/A + |M| c / I
  Node_Array rd_EI_Used;             // copy of the stiffness (0 at the tip)

  // Values of the node computed last.
  double rd_CurMoment = 0.0, rd_CurShear = 0.0, rd_CurSlope = 0.0;
  double rd_CurSoilReaction = 0.0, rd_CurStress = 0.0;

  // Head values of the case completed from the results (reported values).
  double rd_HeadShear = 0.0, rd_HeadMoment = 0.0, rd_HeadSlope = 0.0;

  // Running maxima of the case (signed values of largest magnitude) and
  // their distances from the head; the largest total stress.
  double rd_MaxMoment = 0.0, rd_X_MaxMoment = 0.0;
  double rd_MaxShear = 0.0, rd_X_MaxShear = 0.0;
  double rd_MaxStress = 0.0;

  // Equilibrium check carried from node to node.
  double rd_Eq_M1 = 0.0;             // moment two nodes back (M')
  double rd_Eq_M2 = 0.0;             // moment one node back (M'')
  double rd_Eq_V = 0.0;              // shear (V')
  double rd_Eq_S = 0.0;              // slope (S')
  double rd_MaxMomentImbalance = 0.0;
  int32_t i_NodeMaxMomentImbalance = 0;
  double rd_MaxForceImbalance = 0.0;
  int32_t i_NodeMaxForceImbalance = 0;

  int32_t i_ZeroDeflectionPoints = 0;
};

// Per-case values read by the summary tables and the stiffness matrix.
struct Case_Summary {
  double rd_HeadDeflection = 0.0;
  double rd_HeadSlope = 0.0;
  double rd_HeadShear = 0.0;
  double rd_HeadMoment = 0.0;
  double rd_MaxMoment = 0.0;         // signed moment of largest magnitude along the pile
  double rd_MaxShear = 0.0;          // signed shear of largest magnitude along the pile
  double rd_X_MaxMoment = 0.0;       // its distance from the head
  double rd_X_MaxShear = 0.0;
  int32_t i_Iterations = 0;
};

// Distributed lateral loads of an LRFD analysis: the load-group profiles of
// each load type averaged over the tributary length of every node (force per
// length), rebuilt at the set-up of every LRFD load case, and the names of
// the load types used in their report.
inline constexpr int MAX_LRFD_LOAD_NODES = 505;
inline constexpr int LRFD_TYPE_COUNT = 13;
struct LRFD_Distributed_Load_State {
  Table<double, MAX_LRFD_LOAD_NODES, LRFD_TYPE_COUNT> rd_LRFD_TypeLoad;  // (node k, load type t)
  List<Text<30>, LRFD_TYPE_COUNT> LRFD_Load_Type_Names;
};

// Per case and section: the signed moment and shear of largest magnitude.
struct Section_Maximum {
  double rd_Moment = 0.0;
  int32_t i_MomentNode = 0;
  double rd_Shear = 0.0;
  int32_t i_ShearNode = 0;
};

// Pile-head deflection versus pile length: the number of lengths recorded
// for each load case (KYL) and the points of the case being studied.
inline constexpr int MAX_LENGTH_POINTS = 100;

struct Length_Point {
  double rd_Length = 0.0;            // pile length (internal length unit)
  double rd_HeadDeflection = 0.0;    // y_1
  double rd_MaxMoment = 0.0;         // signed moment of largest magnitude
  double rd_MaxShear = 0.0;          // signed shear of largest magnitude
};

struct Length_Study_State {
  List<int32_t, MAX_CASES> KYL;
  List<Length_Point, MAX_LENGTH_POINTS> points;
};

// Monopile (PISA) outputs kept for the plot records written at the end of
// the run, after every other record: the curves reported at the printed p-y
// depths (and the base curves once) and, per load case, the node values of
// the distributed moment and the base reactions. Written only for a pile
// with PISA layers.
inline constexpr int MAX_PISA_OUTPUT_CURVES = 2 * MAX_PRINTED_PY_DEPTHS + 2;  // p and m per printed depth, H_B and M_B
// (Every member starts at zero bytes, as the run state's reset gives them.)
struct Pisa_Output_Curve {
  int32_t i_Reaction = 0;          // PISA_P .. PISA_MB
  int32_t i_Layer = 0;             // soil layer of the curve (the tip's for the base)
  int32_t i_Soil = 0;              // normalisation of the curves (Pisa_Curves::i_Soil)
  int32_t b_ScaledByP = 0;         // the distributed moment scales with |p| (sand)
  double rd_Depth = 0.0;           // depth below the pile head (the tip's vertical depth for the base)
  double rd_pAbs = 0.0;            // |p| the sand distributed moment is scaled by (p_u of the depth)
  Pisa_Curve curve;                // the reaction's conic and scales
};
struct Pisa_Output_Case {
  double rd_BaseShear = 0.0, rd_BaseMoment = 0.0;        // H_B, M_B
  double rd_BaseShearStiffness = 0.0, rd_BaseMomentStiffness = 0.0;
  double rd_BaseRotation = 0.0;                          // psi_B
  double rd_BaseShearUltimate = 0.0, rd_BaseMomentUltimate = 0.0;
};
struct Pisa_Output_State {
  int32_t b_Pile = 0;              // L_TRUE once a load case of a pile with PISA layers is stored
  int32_t b_Base = 0;              // L_TRUE when its tip lies in a PISA layer
  int32_t i_Curves = 0;
  List<Pisa_Output_Curve, MAX_PISA_OUTPUT_CURVES> curve;
  int32_t i_Cases = 0;             // load cases stored (1 .. i_Cases)
  int32_t i_Nodes = 0;
  List<Pisa_Output_Case, MAX_CASES> base;
  // (case, node): node values of m and k_m (averages of the adjacent
  // half-intervals) and the ultimate m of the node (the sand's scales with |p|).
  Table<double, MAX_CASES, MAX_NODES> rd_NodeMoment;
  Table<double, MAX_CASES, MAX_NODES> rd_NodeMomentStiffness;
  Table<double, MAX_CASES, MAX_NODES> rd_NodeMomentUltimate;
  // Per node, the same in every case: in a PISA layer, and the ultimate p.
  List<int32_t, MAX_NODES> b_NodePisa;
  List<double, MAX_NODES> rd_NodeLoadUltimate;
};

struct Solution_State {
  Pile_Model pile;
  Solver_State solver;
  Load_Case_State lc;
  Node_Results res;
  List<Case_Summary, MAX_CASES> Case_Summary_Record;
  Table<Section_Maximum, MAX_CASES, MAX_CASE_SECTIONS> Section_Maxima;  // (case, section)
  MEI_Table mei;                     // moment-EI tables of every section and thrust
  LRFD_Distributed_Load_State lrfd;  // nodal averages of the LRFD load-group profiles
  int32_t b_StiffnessMatrixRun = 0;  // L_TRUE while the stiffness matrix repeats the analysis
  int32_t i_PrintPYCurvesRequested = 0;  // the user-depth p-y request saved before the cases
  Length_Study_State study;          // deflection-length study
  Pisa_Output_State pisa_out;        // monopile (PISA) outputs for the closing plot records
};

}  // namespace ormyx
