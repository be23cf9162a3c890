// Nodal results, the equilibrium check of the difference solution and the
// report of a load case with its plot records.
#include "solution/results.h"

#include <cmath>
#include <string>

#include "engine/format.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "pycurves/pisa_report.h"
#include "solution/pile_model.h"
#include "solution/pisa_beam.h"
#include "engine/plot_records.h"
#include "solution/stiffness_matrix.h"

namespace ormyx {

namespace {

// Any value below 1e-20 in magnitude prints as zero. For example, a deflection of 3e-25 shows as 0
// in the table columns that pass through here.
double Small_To_Zero(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// Largest moment imbalance of a sound solution, as a fraction of the largest
// moment of the case.
constexpr double IMBALANCE_FRACTION = 1.0e-6;

// Joins the trimmed length label and the trimmed force label with a hyphen. The imbalance warnings
// use the result as their moment unit.
std::string Moment_Unit() {
  const Unit_Labels& u = RS().labels;
  return std::string(u.length.trimmed()) + "-" + std::string(u.force.trimmed());
}

}  // namespace

// Must run before a case's node loop. Compute_Node_Results keeps a maximum only when the new value
// is larger in magnitude, so values left from a previous case would survive.
void Clear_Case_Maxima() {
  Node_Results& r = RS().sol.res;
  r.rd_MaxMoment = r.rd_X_MaxMoment = 0.0;
  r.rd_MaxShear = r.rd_X_MaxShear = 0.0;
  r.rd_MaxStress = 0.0;
  r.rd_MaxMomentImbalance = r.rd_MaxForceImbalance = 0.0;
  r.i_NodeMaxMomentImbalance = r.i_NodeMaxForceImbalance = 0;
}

// Nodes must come in order 1 .. n. Node 2's shear reads node 1's stored moment, and the head
// values are set only in node 1's branch. Derivatives are finite differences on rd_Y, which reach
// the imaginary nodes 0, -1 and n+1 beside the head and the tip.
void Compute_Node_Results(int k) {
  Run_State& st = RS();
  Pile_Model& pm = st.sol.pile;
  Node_Results& r = st.sol.res;
  const Load_Case_State& lc = st.sol.lc;
  const int n = pm.i_Number_of_Nodes;
  const double h = pm.rd_h, h2 = h * h, h3 = h2 * h;
  const double Q = lc.rd_AxialThrust;
  const Node_Array& R = pm.rd_EI;
  const Node_Array& y = pm.rd_Y;
  double curv = 0.0, M = 0.0, V = 0.0, S = 0.0, eic = 0.0;

  // Distributed moment (PISA layers) of the half-intervals beside node k:
  // the shear carries their mean (the solver's central differences).
  const bool pisa = fn_Pile_Has_Pisa();
  auto m_mean = [&](int j) { return (pm.rd_HalfMoment[j - 1] + pm.rd_HalfMoment[j]) / 2.0; };

  // At the tip the shear comes from the solver and the slope is a backward difference. Moment,
  // curvature and EI stay zero unless a PISA base loads the tip.
  if (k == n) {
    V = st.sol.solver.rd_TipShear;
    S = (y[n] - y[n - 1]) / h;
    if (pisa && pm.b_PisaBase != 0) {
      // The tip carries the base shear and the base moment: EI y'' = -M_B.
      V += pm.rd_BaseShear;
      M = -pm.rd_BaseMoment;
      // Curvature is M/EI only for a nonzero EI. Otherwise it stays zero so the division is
      // skipped.
      if (R[n] != 0.0) curv = M / R[n];
    }
  } else if (k > 1) {
    // Central second difference. For example, y = 0.3, 0.2, 0.12 at k-1, k, k+1 with h = 10 gives
    // curv = (0.12 - 0.4 + 0.3)/100 = 2e-4.
    curv = (y[k + 1] - 2.0 * y[k] + y[k - 1]) / h2;
    M = R[k] * curv;
    S = (y[k + 1] - y[k - 1]) / (2.0 * h);
    // Node 2 takes the central difference of the moments at nodes 3 and 1, using node 1's stored
    // result. This is why node 1 must be computed first.
    if (k == 2) {
      const double M3 = R[3] * (y[4] - 2.0 * y[3] + y[2]) / h2;
      V = (M3 - r.rd_Moment[1]) / (2.0 * h) + Q * (y[3] - y[1]) / (2.0 * h);
    } else {
      // Equals (M_{k+1} - M_{k-1})/(2h), with each moment built from its own node's EI, plus the
      // axial term Q times the slope.
      V = Q * S + (R[k + 1] * (y[k + 2] - 2.0 * y[k + 1] + y[k]) -
                   R[k - 1] * (y[k] - 2.0 * y[k - 1] + y[k - 2])) /
                      (2.0 * h3);
    }
    // Subtracts m_mean(k) = (m[k-1] + m[k])/2, the half-intervals k-1/2 and k+1/2 on either side
    // of the node.
    if (pisa) V -= m_mean(k);
    eic = R[k];
  } else {
    // The head curvature uses imaginary node 0.
    curv = (y[2] - 2.0 * y[1] + y[0]) / h2;
    M = R[1] * curv;
    if (lc.i_LoadingType == 5) {
      // One-sided differences at a head of given deflection and slope.
      S = (4.0 * y[2] - 3.0 * y[1] - y[3]) / (2.0 * h);
      const double M2 = R[2] * (y[3] - 2.0 * y[2] + y[1]) / h2;
      const double M3 = R[3] * (y[4] - 2.0 * y[3] + y[2]) / h2;
      // The same one-sided difference applied to the moments at nodes 1, 2 and 3 gives dM/dx at
      // the head.
      V = Q * S + (4.0 * M2 - 3.0 * M - M3) / (2.0 * h);
      // The distributed moment at the head, extrapolated from the two
      // half-intervals below it.
      if (pisa) V -= (3.0 * pm.rd_HalfMoment[1] - pm.rd_HalfMoment[2]) / 2.0;
    } else {
      S = (y[2] - y[0]) / (2.0 * h);
      // The moment at imaginary node 0 is formed with R[1], as in Verify_Node_Equilibrium.
      V = Q * S + (R[2] * (y[3] - 2.0 * y[2] + y[1]) - R[1] * (y[1] - 2.0 * y[0] + y[-1])) / (2.0 * h3);
      if (pisa) V -= m_mean(1);
    }
    eic = R[1];
    const int t = lc.i_LoadingType;
    // Shear reports lc.rd_Pt for loading types 1 to 3 and moment reports lc.rd_Mt for types 1 and
    // 4. Slope reports lc.rd_St only for type 5. In every other case the computed value is
    // reported.
    r.rd_HeadShear = (t <= 3) ? lc.rd_Pt : V;
    r.rd_HeadMoment = (t == 1 || t == 4) ? lc.rd_Mt : M;
    r.rd_HeadSlope = (t == 5) ? lc.rd_St : S;
  }
  r.rd_Curvature[k] = curv;
  r.rd_Moment[k] = M;
  r.rd_Shear[k] = V;
  r.rd_Slope[k] = S;
  r.rd_EI_Used[k] = eic;

  // Keeps the signed value of largest magnitude. Because the comparison is strict, a tie keeps the
  // earlier, shallower node.
  if (std::fabs(M) > std::fabs(r.rd_MaxMoment)) {
    r.rd_MaxMoment = M;
    r.rd_X_MaxMoment = pm.rd_X[k];
  }
  if (std::fabs(V) > std::fabs(r.rd_MaxShear)) {
    r.rd_MaxShear = V;
    r.rd_X_MaxShear = pm.rd_X[k];
  }
  const int c = lc.i_CaseIndex, sec = pm.i_SectionOfNode[k];
  // Per-section maxima are kept only when the case and section indices lie within the table
  // bounds. Otherwise they are skipped.
  if (c >= 1 && c <= MAX_CASES && sec >= 1 && sec <= MAX_CASE_SECTIONS) {
    Section_Maximum& sm = st.sol.Section_Maxima(c, sec);
    if (std::fabs(M) > std::fabs(sm.rd_Moment)) {
      sm.rd_Moment = M;
      sm.i_MomentNode = k;
    }
    if (std::fabs(V) > std::fabs(sm.rd_Shear)) {
      sm.rd_Shear = V;
      sm.i_ShearNode = k;
    }
  }

  // The soil's reaction on the pile: its modulus times the deflection relative
  // to the moving soil. The distributed load is an applied load, reported in
  // its own column, and is not part of the soil reaction.
  double p;
  // The soil reaction takes the opposite sign of the deflection relative to the soil. For example,
  // Es = 50 with y = 0.2 and movement 0.05 gives p = -7.5.
  if (st.prob.opt.b_UseSoilMovement != L_FALSE)
    p = -(y[k] - pm.rd_SoilMovement[k]) * pm.rd_SoilModulus[k];
  else
    p = -pm.rd_SoilModulus[k] * y[k];
  // A non-finite modulus times a zero deflection gives NaN. At an undeflected node it is reported
  // as zero.
  if (std::isnan(p) && y[k] == 0.0) p = 0.0;
  r.rd_SoilReaction[k] = p;

  const Section_Properties& sp = fn_Node_Section(k);
  // The extreme fibre distance is half the diameter. For the embedded-pole shape of elastic and
  // elastic-plastic sections it is half the structural width instead.
  double cdist = sp.rd_Diameter / 2.0;
  const Section_Records& sr = st.prob.sec;
  if (sec >= 1 && sec <= sr.i_Number_of_Sections) {
    const Pile_Section_Record& ps = sr.Pile_Section[sec];
    if ((ps.i_SectionType == SECTION_ELASTIC || ps.i_SectionType == SECTION_ELASTIC_PLASTIC) &&
        ps.i_ShapeCode == ELASTIC_SHAPE_EMBEDDED_POLE)
      cdist = sp.rd_StructuralWidth / 2.0;
  }
  // Axial plus bending stress, both taken as magnitudes. For example, Q = 100, A = 10, M = 1000, c
  // = 6 and I = 600 give 10 + 10 = 20. A zero area or inertia gives zero.
  const double sigma = (sp.rd_Inertia == 0.0 || sp.rd_Area == 0.0)
                           ? 0.0
                           : std::fabs(Q) / sp.rd_Area + std::fabs(M) * cdist / sp.rd_Inertia;
  r.rd_TotalStress[k] = sigma;
  if (sigma > r.rd_MaxStress) r.rd_MaxStress = sigma;

  // These hold the values of the node most recently computed.
  r.rd_CurMoment = M;
  r.rd_CurShear = V;
  r.rd_CurSlope = S;
  r.rd_CurSoilReaction = p;
  r.rd_CurStress = sigma;
}

namespace {

// The si_report flag changes only the wording of one line. The message channel always passes
// false.
void Write_Imbalance_Text(Channel ch, bool si_report) {
  Write_Line(ch);
  Write_Line(ch, "Force and moment imbalances may be too large for a good solution.");
  Write_Line(ch);
  Write_Line(ch, "The cause of the imbalance may be due to extreme changes in magnitude");
  Write_Line(ch, si_report ? "of nonlinear bending stiffness within the top three nodal points of the pile"
                           : "of nonlinear bending stiffness within three nodal points of the top of the pile");
  Write_Line(ch, "which may affect the finite difference computation of shear force.");
  Write_Line(ch);
  Write_Line(ch, "Please examine curves and printed output for deflection, moment, shear force,");
  Write_Line(ch, "and number of iterations to determine if computed values are reasonable.");
  Write_Line(ch, "If the shear force shows large changes, increase the number of nodal points");
  Write_Line(ch, "(pile increments) and repeat the analysis.");
  Write_Line(ch);
}

// The message channel shows each imbalance with the node where it occurs. The report channel shows
// only the values, and adds a blank line after each one in SI.
void Write_Imbalance_Warning(bool si) {
  const Node_Results& r = RS().sol.res;
  const std::string mu = Moment_Unit();
  const std::string fu(RS().labels.force.trimmed());
  Blank_Lines(CH_MESSAGE, 2);
  Write_Line(CH_MESSAGE, si ? "**** Warning - Possible Solution Error 550 ****"
                            : "**** Warning - POSSIBLE SOLUTION ERROR 550 ****");
  Write_Imbalance_Text(CH_MESSAGE, false);
  Write_Line(CH_MESSAGE, "Maximum internal moment imbalance for pile solution         = " +
                             fmt::E(r.rd_MaxMomentImbalance, 12, 5) + " " + mu + " at node " +
                             fmt::I0(r.i_NodeMaxMomentImbalance));
  Write_Line(CH_MESSAGE, "Maximum internal lateral force imbalance for pile  solution = " +
                             fmt::E(r.rd_MaxForceImbalance, 12, 5) + " " + fu + " at node " +
                             fmt::I0(r.i_NodeMaxForceImbalance));
  Blank_Lines(CH_REPORT, 2);
  Write_Line(CH_REPORT, si ? "**** Warning - Possible Solution Error 5501 ****"
                           : "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****");
  Write_Imbalance_Text(CH_REPORT, si);
  Put(CH_REPORT, "Maximum internal moment imbalance for pile        = ");
  Write_Number(r.rd_MaxMomentImbalance, 14);
  Put(CH_REPORT, " " + mu);
  End_Line();
  if (si) Write_Line(CH_REPORT);
  Put(CH_REPORT, "Maximum internal lateral force imbalance for pile = ");
  Write_Number(r.rd_MaxForceImbalance, 14);
  Put(CH_REPORT, " " + fu);
  End_Line();
  if (si) Write_Line(CH_REPORT);
}

}  // namespace

// Checks the segment from node a-2 to node a-1. It must be called for a = 3, 4, .. n in turn, each
// after Compute_Node_Results(a), and then for a = n + 1. The rd_Eq_* fields carry the shear, slope
// and two moments from one call to the next.
void Verify_Node_Equilibrium(int a) {
  Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  Node_Results& r = st.sol.res;
  const int n = pm.i_Number_of_Nodes;
  const double h = pm.rd_h;
  const double Q = st.sol.lc.rd_AxialThrust;
  const Node_Array& y = pm.rd_Y;
  const Node_Array& R = pm.rd_EI;
  // The first call seeds the running values from nodes 1 and 2 and clears the imbalance trackers.
  if (a == 3) {
    // The head shear as the solver imposes it: the difference of the moments
    // at nodes 2 and 0, each with its own stiffness (R0 = R1).
    r.rd_Eq_S = (y[2] - y[0]) / (2.0 * h);
    r.rd_Eq_V =
        (R[2] * (y[3] - 2.0 * y[2] + y[1]) - R[1] * (y[1] - 2.0 * y[0] + y[-1])) / (2.0 * h * h * h);
    r.rd_Eq_M1 = r.rd_Moment[1];
    r.rd_Eq_M2 = r.rd_Moment[2];
    r.rd_MaxMomentImbalance = r.rd_MaxForceImbalance = 0.0;
    r.i_NodeMaxMomentImbalance = r.i_NodeMaxForceImbalance = 0;
  }
  const bool tip = (a == n + 1);
  const bool pisa = fn_Pile_Has_Pisa();
  const double Ma = tip ? 0.0 : r.rd_Moment[a];
  // Central difference of the moments at a and a-2, giving the shear at node a-1 without the axial
  // term.
  double D = (Ma - r.rd_Eq_M1) / (2.0 * h);
  double S, middle;
  if (!tip) {
    S = (y[a] - y[a - 2]) / (2.0 * h);
    middle = r.rd_Eq_M2;
  } else {
    S = (y[n] - y[n - 1]) / h;
    middle = 0.0;
    if (pisa && pm.b_PisaBase != 0) middle = -pm.rd_BaseMoment;
  }
  const double T = Q * S;
  // At the tip the difference shear is cancelled (T + D = 0). The solver's tip shear is subtracted
  // instead, below.
  if (tip) D = -T;
  double V1 = r.rd_Eq_V + r.rd_Eq_S * Q;
  // Net lateral load per length at each end of the segment: the soil force less Es times the
  // deflection.
  const double w1 = pm.rd_SoilForce[a - 2] - pm.rd_SoilModulus[a - 2] * y[a - 2];
  const double w2 = pm.rd_SoilForce[a - 1] - pm.rd_SoilModulus[a - 1] * y[a - 1];
  // PISA layers: the shears carry the mean distributed moment of the
  // half-intervals beside their node, the segment its own distributed
  // moment, and the tip the base shear (the base moment is the tip's
  // moment above).
  double mV2 = 0.0, mSeg = 0.0;
  if (pisa) {
    const Node_Array& m = pm.rd_HalfMoment;
    V1 -= (m[a - 3] + m[a - 2]) / 2.0;
    if (!tip) mV2 = (m[a - 2] + m[a - 1]) / 2.0;
    mSeg = m[a - 2] * h;
  }
  // Force balance over the segment: the shear at a-2, less the shear at a-1, plus the trapezoidal
  // load (w1 + w2)h/2.
  double If = V1 - (T + D - mV2) + (w1 + w2) * h / 2.0;
  if (tip) If -= st.sol.solver.rd_TipShear;
  if (tip && pisa) If -= pm.rd_BaseShear;
  // Moment balance about node a-1: the end shear and half of w1 over the arm h, the axial thrust's
  // offset, and the change in moment.
  double Im = (V1 + w1 * h / 2.0) * h + Q * (y[a - 2] - y[a - 1]) + (r.rd_Eq_M1 - middle);
  if (pisa) Im += mSeg;
  if (std::fabs(Im) > std::fabs(r.rd_MaxMomentImbalance)) {
    r.rd_MaxMomentImbalance = Im;
    r.i_NodeMaxMomentImbalance = a;
  }
  if (std::fabs(If) > std::fabs(r.rd_MaxForceImbalance)) {
    r.rd_MaxForceImbalance = If;
    r.i_NodeMaxForceImbalance = a;
  }
  // Shifts the window one node down, so the next call checks the segment from a-1 to a.
  r.rd_Eq_V = D;
  r.rd_Eq_S = S;
  r.rd_Eq_M1 = r.rd_Eq_M2;
  r.rd_Eq_M2 = Ma;
  if (!tip) return;

  // The limit is a millionth of the largest moment of the case, and never
  // less than 1 in-lb (its SI equal) for a pile that carries almost nothing:
  // a balanced solution leaves only round-off, some 1e-10 of the largest moment.
  const Problem_Options& o = st.prob.opt;
  const double im = std::fabs(r.rd_MaxMomentImbalance);
  // The limit is computed before the unit check. For units other than US and SI nothing is
  // written.
  const double floor_limit = (o.IUNITS == US_UNITS) ? 1.0 : 0.00011298;
  // For example, a maximum moment of 5e7 gives a limit of 50. A maximum moment of 1e5 gives 0.1,
  // so the floor of 1 applies.
  const double lim = std::fmax(floor_limit, IMBALANCE_FRACTION * std::fabs(r.rd_MaxMoment));
  if (o.IUNITS != US_UNITS && o.IUNITS != SI_UNITS) return;
  if (im <= lim) {
    // The success note appears only in full reports that are not stiffness-matrix runs. The
    // warning is written regardless.
    if (o.b_PrintSummaryOnly == L_FALSE && o.b_ComputeKmatrix == L_FALSE) {
      Write_Line(CH_REPORT);
      Write_Line(CH_REPORT,
                 "Output Verification: Computed forces and moments are within specified convergence "
                 "limits.");
      Write_Line(CH_REPORT);
    }
  } else {
    Write_Imbalance_Warning(o.IUNITS == SI_UNITS);
  }
}

namespace {

// The label is padded to column 56 and followed by "= ", the value and the unit.
void Head_Line(const std::string& label, const std::string& value, const std::string& unit) {
  Put(CH_REPORT, label);
  Tab_To(CH_REPORT, 56);
  Put(CH_REPORT, "= " + value + unit);
  End_Line(CH_REPORT);
}

// The meaning of rd_Condition1 and rd_Condition2 depends on the loading type. Rotations print in
// exponent format and head displacements with six decimals. Any type outside 1 to 4 is reported as
// type 5.
void Write_Head_Conditions(bool si) {
  const Load_Case_State& lc = RS().sol.lc;
  const std::string v1 = fmt::F(lc.rd_Condition1, 15, 3);
  const std::string v2 = fmt::F(lc.rd_Condition2, 15, 3);
  const std::string q = fmt::F(lc.rd_AxialThrust, 15, 3);
  switch (lc.i_LoadingType) {
    case 1:
      Write_Line(CH_REPORT, "Pile-head conditions are Shear and Moment (Loading Type 1)");
      Write_Line(CH_REPORT);
      Head_Line("Shear force at pile head", v1, si ? " kN" : " lbs");
      Head_Line("Applied moment at pile head        ", v2, si ? " kN-m" : " in-lbs");
      Head_Line("Axial thrust load on pile head     ", q, si ? " kN" : " lbs");
      Write_Line(CH_REPORT);
      break;
    case 2:
      Write_Line(CH_REPORT, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      Write_Line(CH_REPORT);
      Head_Line("Shear force at pile head", v1, si ? " kN" : " lbs");
      Head_Line("Rotation of pile head   ", fmt::E(lc.rd_Condition2, 15, 3), " radians");
      Head_Line("Axial load at pile head ", q, si ? " kN" : " lbs");
      Write_Line(CH_REPORT);
      // A head rotation below 1e-10 in magnitude is reported as a fixed head.
      if (std::fabs(lc.rd_Condition2) < 1e-10)
        Write_Line(CH_REPORT, "(Zero slope for this load indicates fixed-head conditions)");
      else
        Write_Line(CH_REPORT,
                   "(Non-zero slope for this load does indicates rotated pile-head condition)");
      Write_Line(CH_REPORT);
      break;
    case 3:
      Write_Line(CH_REPORT,
                 "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Head_Line("Shear force at pile head", v1, si ? " kN" : " lb");
      Head_Line("Rotational stiffness    ", v2, si ? " kN-m/rad" : " in-lb/rad");
      Head_Line("Axial load at pile head ", q, si ? " kN" : " lbs");
      Write_Line(CH_REPORT);
      break;
    case 4:
      Write_Line(CH_REPORT, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Head_Line("Displacement of pile head", fmt::F(lc.rd_Condition1, 15, 6),
                si ? " meters" : " inches");
      Head_Line("Moment at pile head      ", v2, si ? " kN-m" : " in-lbs");
      Head_Line("Axial load at pile head  ", q, si ? " kN" : " lbs");
      Write_Line(CH_REPORT);
      break;
    default:
      Write_Line(CH_REPORT,
                 "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Head_Line("Displacement of pile head", fmt::F(lc.rd_Condition1, 15, 6),
                si ? " meters" : " inches");
      Head_Line("Rotation of pile head    ", fmt::E(lc.rd_Condition2, 15, 3), " radians");
      Head_Line("Axial load on pile head  ", q, si ? " kN" : " lbs");
      Write_Line(CH_REPORT);
      break;
  }
}

// The unit row is SI when si is set and US otherwise. It is called only for US or SI reports.
void Write_Table_Header(bool si) {
  Write_Line(CH_REPORT,
             "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  "
             "Soil Spr.   Distrib. ");
  Write_Line(CH_REPORT,
             "     X         y        Moment     Force         S       Stress   Stiffness      p     "
             "    Es*h    Lat. Load ");
  if (si)
    Write_Line(CH_REPORT,
               "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m   "
               "     kN/m      kN/m    ");
  else
    Write_Line(CH_REPORT,
               "   feet      inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in  "
               "    lb/inch    lb/inch ");
  Write_Line(CH_REPORT,
             "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
             "---------- ----------");
}

void Write_Table_Row(int k, bool us) {
  const Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  const Node_Results& r = st.sol.res;
  const int n = pm.i_Number_of_Nodes;
  // US depths are stored in inches and printed in feet, so 120 prints as 10.
  Write_Number(us ? pm.rd_X[k] / 12.0 : pm.rd_X[k], 10);
  Write_Number(Small_To_Zero(pm.rd_Y[k]), 11);
  Write_Number(Small_To_Zero(r.rd_Moment[k]), 11);
  Write_Number(Small_To_Zero(r.rd_Shear[k]), 11);
  Write_Number(r.rd_Slope[k], 11);
  Write_Number(r.rd_TotalStress[k], 11);
  Write_Number(r.rd_EI_Used[k], 11);
  Write_Number(r.rd_SoilReaction[k], 11);
  // Es*h is halved at the head and the tip, whose tributary length is half an interval. For
  // example, Es = 100 and h = 12 give 1200 at interior nodes and 600 at the ends.
  const double spring = pm.rd_SoilModulus[k] * pm.rd_h * ((k == 1 || k == n) ? 0.5 : 1.0);
  Write_Number(spring, 11);
  Write_Number(pm.rd_SoilForce[k], 11);
  End_Line();
}

void Summary_Line(const char* label, double v, const char* unit) {
  Put(CH_REPORT, label);
  Write_Number(v, 14);
  Put(CH_REPORT, unit);
  End_Line();
}

}  // namespace

// ---------------------------------------------------------------------------
// Monopile (PISA) reactions in the case report and the closing plot records.

namespace {

// Node values of the PISA reactions: the distributed moment and its secant
// stiffness as the average of the two adjacent half-intervals (one-sided at
// the head and tip), the ultimate m likewise (the sand's with |p| of the
// half-interval, the mean of its nodes' |p|), and the ultimate p of the node.
struct Pisa_Node_Values {
  bool pisa = false;
  double m = 0.0, k_m = 0.0, m_u = 0.0, p_u = 0.0;
};

// The ultimate distributed moment of half-interval j+1/2 is zero unless node j is in a PISA layer.
// It takes the mean |p| from the reported soil reactions at j and j+1, so both nodes must be
// computed first.
double fn_Half_Moment_Ultimate(int j) {
  const Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  if (pm.b_Pisa[j] == L_FALSE) return 0.0;
  const Node_Array& p = st.sol.res.rd_SoilReaction;
  return fn_Pisa_Ultimate_Reaction(pm.pisa_half(j), PISA_M, 0.5 * (std::fabs(p[j]) + std::fabs(p[j + 1])));
}

Pisa_Node_Values fn_Pisa_Node_Values(int k) {
  const Pile_Model& pm = RS().sol.pile;
  const int n = pm.i_Number_of_Nodes;
  Pisa_Node_Values v;
  v.pisa = pm.b_Pisa[k] != L_FALSE;
  // Node 1 uses only 1.5 and node n only n-1/2, each with weight 1. Interior nodes average two
  // half-intervals with weight 1/2 each. A single-node pile (hi = 0) gets zeros.
  const int lo = k > 1 ? k - 1 : k, hi = k < n ? k : k - 1;  // half-intervals j + 1/2, lo <= j <= hi
  if (hi >= 1 && lo <= hi) {
    const double w = 1.0 / (hi - lo + 1);
    for (int j = lo; j <= hi; ++j) {
      v.m += w * pm.rd_HalfMoment[j];
      v.k_m += w * pm.rd_HalfMomentStiffness[j];
      v.m_u += w * fn_Half_Moment_Ultimate(j);
    }
  }
  // Ultimate p is scaled by the node's p-multiplier. It is zero off PISA layers, which blanks the
  // p mobilisation.
  if (v.pisa) v.p_u = fn_Pisa_Ultimate_Reaction(pm.pisa_node(k), PISA_P, 0.0) * pm.node(k).soil.rd_pMultiplier;
  return v;
}

double fn_Base_Rotation() {
  const Pile_Model& pm = RS().sol.pile;
  const int n = pm.i_Number_of_Nodes;
  // Central difference through imaginary node n+1, the same rotation psi_B that
  // Update_Pisa_Reactions uses.
  return (pm.rd_Y[n + 1] - pm.rd_Y[n - 1]) / (2.0 * pm.rd_h);
}

// r selects the PISA_HB or PISA_MB curve. The result is zero when the tip is not in a PISA layer.
double fn_Base_Ultimate(int r) {
  const Pile_Model& pm = RS().sol.pile;
  return pm.b_PisaBase != L_FALSE ? fn_Pisa_Ultimate_Reaction(pm.pisa_base, r, 0.0) : 0.0;
}

// A mobilisation |reaction| / ultimate, blank where there is no ultimate.
void Write_Mobilisation(double reaction, double ultimate) {
  // For example, p = -300 with p_u = 1200 prints 0.25. A zero or negative ultimate leaves the
  // 11-character column blank.
  if (ultimate > 0.0)
    Write_Number(std::fabs(reaction) / ultimate, 11);
  else
    Write_Blanks(11);
}

void Write_Pisa_Table(int c, bool us, bool si) {
  const Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  const Node_Results& r = st.sol.res;
  const int n = pm.i_Number_of_Nodes;
  // Rows follow the same increment as the main table, so with inc = 5 they fall at nodes 1, 6, 11
  // and so on.
  const int inc = st.prob.opt.i_PrintIncrement >= 1 ? st.prob.opt.i_PrintIncrement : 1;
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Monopile (PISA) Soil Reactions for Load Case " + fmt::I0(c) + ":");
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT,
             "   Depth    Deflect.    Slope     Soil Res.  Mobilized   Distrib.    Moment    Mobilized");
  Write_Line(CH_REPORT,
             "     X         y          S           p       p / p_u    Moment m  Stiff. k_m   m / m_u");
  // US and SI have their own unit rows. Any other unit system gets generic L/F symbols.
  if (us)
    Write_Line(CH_REPORT,
               "   feet      inches    radians     lb/in               in-lb/in    lbs/rad");
  else if (si)
    Write_Line(CH_REPORT,
               "   meters    meters    radians      kN/m                kN-m/m      kN/rad");
  else
    Write_Line(CH_REPORT,
               "     L          L      radians      F/L                  F-L/L       F/rad");
  Write_Line(CH_REPORT,
             "---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------");
  for (int k = 1; k <= n; ++k) {
    if ((k - 1) % inc != 0) continue;
    const Pisa_Node_Values v = fn_Pisa_Node_Values(k);
    Write_Number(us ? pm.rd_X[k] / 12.0 : pm.rd_X[k], 10);
    Write_Number(Small_To_Zero(pm.rd_Y[k]), 11);
    Write_Number(r.rd_Slope[k], 11);
    Write_Number(r.rd_SoilReaction[k], 11);
    Write_Mobilisation(r.rd_SoilReaction[k], v.p_u);
    Write_Number(Small_To_Zero(v.m), 11);
    Write_Number(v.k_m, 11);
    Write_Mobilisation(v.m, v.m_u);
    End_Line();
  }
  Write_Line(CH_REPORT);
  if (pm.b_PisaBase == L_FALSE) {
    Write_Line(CH_REPORT, "No base shear or base moment: the pile tip does not lie in a PISA layer.");
  } else {
    const std::string fu(RS().labels.force.trimmed());
    const std::string mu(RS().labels.moment.trimmed());
    // Mobilisation is appended only when the ultimate is positive, printed with four decimals.
    auto line = [](const char* label, double v, const std::string& unit, double ultimate) {
      Put(CH_REPORT, label);
      Write_Number(v, 14);
      Put(CH_REPORT, " " + unit);
      if (ultimate > 0.0) Put(CH_REPORT, ", mobilized " + fmt::F(std::fabs(v) / ultimate, 7, 4));
      End_Line();
    };
    line("Base shear at the pile tip, H_B      = ", pm.rd_BaseShear, fu, fn_Base_Ultimate(PISA_HB));
    line("Base moment at the pile tip, M_B     = ", pm.rd_BaseMoment, mu, fn_Base_Ultimate(PISA_MB));
  }
  Write_Line(CH_REPORT);
}

// The values of load case c kept for the closing plot records.
void Keep_Pisa_Case(int c) {
  Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  Pisa_Output_State& out = st.sol.pisa_out;
  const int n = pm.i_Number_of_Nodes;
  if (c < 1 || c > MAX_CASES || n < 1 || n > MAX_NODES) return;
  out.b_Pile = L_TRUE;
  out.b_Base = pm.b_PisaBase != L_FALSE ? L_TRUE : L_FALSE;
  // i_Cases rises to the highest case number kept. The closing records loop up to it.
  if (c > out.i_Cases) out.i_Cases = c;
  out.i_Nodes = n;
  for (int k = 1; k <= n; ++k) {
    const Pisa_Node_Values v = fn_Pisa_Node_Values(k);
    out.rd_NodeMoment(c, k) = v.m;
    out.rd_NodeMomentStiffness(c, k) = v.k_m;
    out.rd_NodeMomentUltimate(c, k) = v.m_u;
    out.rd_NodeLoadUltimate(k) = v.p_u;
    out.b_NodePisa(k) = v.pisa ? L_TRUE : L_FALSE;
  }
  Pisa_Output_Case& b = out.base(c);
  // The base record is reset first, so a case whose tip is not in a PISA layer leaves zeros.
  b = Pisa_Output_Case{};
  if (pm.b_PisaBase == L_FALSE) return;
  b.rd_BaseShear = pm.rd_BaseShear;
  b.rd_BaseMoment = pm.rd_BaseMoment;
  b.rd_BaseShearStiffness = pm.rd_BaseShearStiffness;
  b.rd_BaseMomentStiffness = pm.rd_BaseMomentStiffness;
  b.rd_BaseRotation = fn_Base_Rotation();
  b.rd_BaseShearUltimate = fn_Base_Ultimate(PISA_HB);
  b.rd_BaseMomentUltimate = fn_Base_Ultimate(PISA_MB);
}

}  // namespace

void Write_Pisa_Plot_Records() {
  const Run_State& st = RS();
  const Pisa_Output_State& out = st.sol.pisa_out;
  // Nothing is written unless at least one case was kept.
  if (out.b_Pile == L_FALSE) return;
  const int nodes = out.i_Nodes;
  const bool base = out.b_Base != L_FALSE;
  // Record 17 gives the counts. Each curve then has a record 18 with its conic parameters and
  // scales, followed by PISA_CURVE_POINTS records 19.
  Write_Plot_Line_17(out.i_Cases, nodes, out.i_Curves, base ? 1 : 0);
  for (int i = 1; i <= out.i_Curves; ++i) {
    const Pisa_Output_Curve& k = out.curve(i);
    const int r = k.i_Reaction;
    const Pisa_Curve& cv = k.curve;
    const Pisa_Curves c = fn_Pisa_Curves_Of(k.i_Soil, k.b_ScaledByP, r, cv);
    Write_Plot_Line_18(r, PISA_CURVE_POINTS, fn_Pisa_Conic_Fault(cv.conic), k.i_Layer, k.rd_Depth,
                       cv.conic.rd_Xu, cv.conic.rd_n, cv.conic.rd_k, cv.conic.rd_Yu,
                       cv.rd_ArgumentScale, fn_Pisa_Reaction_Scale(c, r, k.rd_pAbs), i);
    for (int j = 1; j <= PISA_CURVE_POINTS; ++j) {
      double a = 0.0, v = 0.0;
      Pisa_Curve_Point(c, r, k.rd_pAbs, j, a, v);
      Write_Plot_Line_19(a, v, j);
    }
  }
  // Each case number 1 .. i_Cases writes its base record 20 and a record 21 for every node.
  for (int c = 1; c <= out.i_Cases; ++c) {
    const Pisa_Output_Case& b = out.base(c);
    Write_Plot_Line_20(c, b.rd_BaseShear, b.rd_BaseMoment, b.rd_BaseShearStiffness,
                       b.rd_BaseMomentStiffness, b.rd_BaseRotation, b.rd_BaseShearUltimate,
                       b.rd_BaseMomentUltimate);
    for (int k = 1; k <= nodes; ++k)
      Write_Plot_Line_21(k, out.b_NodePisa(k) != L_FALSE ? 1 : 0, out.rd_NodeMoment(c, k),
                         out.rd_NodeMomentStiffness(c, k), out.rd_NodeLoadUltimate(k),
                         out.rd_NodeMomentUltimate(c, k));
  }
}

// The order matters: headers, cleared maxima, node results with running equilibrium checks, the
// tip check, the PISA table and its kept values, then the summaries. Stiffness-matrix runs skip
// the case headers, plot record 10 and the PISA output.
void Write_Pile_Response(int c, int iterations) {
  Run_State& st = RS();
  const Problem_Options& o = st.prob.opt;
  Pile_Model& pm = st.sol.pile;
  Node_Results& r = st.sol.res;
  const int n = pm.i_Number_of_Nodes;
  const bool us = o.IUNITS == US_UNITS, si = o.IUNITS == SI_UNITS;
  const bool stiff = st.sol.b_StiffnessMatrixRun != L_FALSE;
  const bool brief = o.b_PrintSummaryOnly != L_FALSE;
  const bool lrfd = o.b_UseLRFD != L_FALSE;
  const bool have_case = c >= 1 && c <= MAX_CASES;

  if (!stiff) {
    if (!brief) {
      Blank_Lines(CH_REPORT, 2);
      Write_Line(CH_REPORT, std::string(80, '-'));
      Write_Line(CH_REPORT, fmt::X(17) + "Computed Values of Pile Loading and Deflection");
      if (lrfd) {
        Write_Line(CH_REPORT, fmt::X(17) + "for Lateral Loading for LRFD Load Case Number " + fmt::I0(c));
        Write_Line(CH_REPORT);
        std::string name;
        if (c >= 1 && c <= MAX_LRFD_COMBINATIONS)
          name = std::string(st.prob.load.LRFD_Combination[c].name.trimmed());
        Write_Line(CH_REPORT, "Load Case No. " + fmt::I0(c) + ":  " + name);
        Blank_Lines(CH_REPORT, 2);
      } else {
        Write_Line(CH_REPORT, fmt::X(19) + "for Lateral Loading for Load Case Number " + fmt::I0(c));
      }
      Write_Line(CH_REPORT, std::string(80, '-'));
      Write_Line(CH_REPORT);
    }
    // Plot record 9, with the load and node counts, is written once, at case 1.
    if (c == 1) Write_Plot_Line_9(st.prob.load.i_Number_of_Loads, n, o.IUNITS);
    if (!brief && (us || si)) Write_Head_Conditions(si);
  }

  // Clear_Case_Maxima runs here so the maxima and imbalances cover only this case's nodes.
  Clear_Case_Maxima();
  if (!brief && (us || si)) Write_Table_Header(si);
  const int inc = o.i_PrintIncrement >= 1 ? o.i_PrintIncrement : 1;
  for (int k = 1; k <= n; ++k) {
    Compute_Node_Results(k);
    // The equilibrium check starts at node 3 because its first call needs nodes 1 and 2 already
    // computed.
    if (k >= 3) Verify_Node_Equilibrium(k);
    if (!stiff)
      Write_Plot_Line_10(k, pm.rd_X[k], pm.rd_Y[k], r.rd_Moment[k], r.rd_Shear[k],
                         r.rd_SoilReaction[k], r.rd_EI_Used[k]);
    // The head values are stored after node 1, which is the only node that sets them.
    if (k == 1 && have_case) {
      Case_Summary& cs = st.sol.Case_Summary_Record[c];
      cs.rd_HeadSlope = r.rd_HeadSlope;
      cs.rd_HeadShear = r.rd_HeadShear;
      cs.rd_HeadMoment = r.rd_HeadMoment;
      cs.rd_HeadDeflection = pm.rd_Y[1];
    }
    if ((k - 1) % inc == 0 && !brief) Write_Table_Row(k, us);
  }
  // The tip check runs last because its limit uses the maximum moment over all nodes.
  Verify_Node_Equilibrium(n + 1);

  if (!brief && o.i_Analysis_Type == ANALYSIS_LATERAL) {
    bool nonlinear = false;
    // The nonlinear note is printed if any section type is not elastic.
    for (int s = 1; s <= st.prob.sec.i_Number_of_Sections; ++s)
      if (st.prob.sec.Pile_Section[s].i_SectionType != SECTION_ELASTIC) nonlinear = true;
    Write_Line(CH_REPORT);
    if (nonlinear) {
      Write_Line(CH_REPORT,
                 "* This analysis makes computations of pile response using nonlinear "
                 "moment-curvature relationships. ");
      Write_Line(CH_REPORT,
                 "  The above values of total stress are computed for combined axial and bending "
                 "stress in elastic ");
      Write_Line(CH_REPORT,
                 "  sections and do not equal actual stresses in concrete and steel in the range of "
                 "nonlinear bending. ");
    } else {
      Write_Line(CH_REPORT, "* The above values of total stress are combined axial and bending stress. ");
    }
    Write_Line(CH_REPORT);
  }
  if (fn_Pile_Has_Pisa()) {
    if (!brief && !stiff) Write_Pisa_Table(c, us, si);
    if (!stiff) Keep_Pisa_Case(c);
  }

  if (have_case) {
    Case_Summary& cs = st.sol.Case_Summary_Record[c];
    cs.rd_MaxMoment = r.rd_MaxMoment;
    cs.rd_MaxShear = r.rd_MaxShear;
    cs.rd_X_MaxMoment = r.rd_X_MaxMoment;
    cs.rd_X_MaxShear = r.rd_X_MaxShear;
    cs.i_Iterations = iterations;
  }

  int z = 0;
  // Counts strict sign changes of deflection between consecutive nodes, including node n against
  // imaginary node n+1. A node at exactly zero breaks no pair. For example, 0.2, -0.1, -0.3, 0.05
  // gives 2.
  for (int k = 1; k <= n; ++k) {
    const double a = pm.rd_Y[k], b = pm.rd_Y[k + 1];
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++z;
  }
  r.i_ZeroDeflectionPoints = z;

  if (!brief) {
    Write_Line(CH_REPORT);
    Write_Line(CH_REPORT, "Output Summary for Load Case No. " + fmt::I0(c) + ":");
    Write_Line(CH_REPORT);
    if (us || si) {
      const char* len = us ? " inches" : " meters";
      const char* below = us ? " inches below pile head" : " meters below pile head";
      Summary_Line("Pile-head deflection             = ", pm.rd_Y[1], len);
      Summary_Line("Computed slope at pile head      = ", r.rd_HeadSlope, " radians");
      Summary_Line("Maximum bending moment           = ", r.rd_MaxMoment, us ? " inch-lbs" : " kN-m");
      Summary_Line("Maximum shear force              = ", r.rd_MaxShear, us ? " lbs" : " kN");
      // The depths print as stored, in inches or meters, unlike the table, which converts US
      // depths to feet.
      Summary_Line("Depth of maximum bending moment  = ", r.rd_X_MaxMoment, below);
      Summary_Line("Depth of maximum shear force     = ", r.rd_X_MaxShear, below);
      Put(CH_REPORT, "Number of iterations             = ");
      Write_Integer(iterations, 14);
      End_Line();
      Put(CH_REPORT, "Number of zero deflection points = ");
      Write_Integer(z, 14);
      End_Line();
      Write_Line(CH_REPORT);
    }
  }

  // The stiffness matrix table follows the last of its synthetic cases.
  if (stiff && c == STIFFNESS_CASES) Write_Stiffness_Matrix_Table();
}

}  // namespace ormyx
