// The node model of the pile: node positions, sections and properties of the
// nodes, nodes of each soil layer, the soil values of each node, soil
// movement and distributed load.
#include "solution/pile_model.h"

#include <cmath>
#include <string>

#include "engine/format.h"
#include "engine/messages.h"
#include "engine/portable_math.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "pycurves/soil_properties.h"
#include "solution/pisa_beam.h"

namespace ormyx {

namespace {

// The pile cannot be divided into nodes (increments outside 3..500 or a pile
// of no length): a clear input error instead of a division by zero.
bool Check_Node_Count(int increments, double length) {
  // Accepts 3..MAX_INCREMENTS increments and a positive finite length. For example, 2 increments
  // or a NaN length records input error 83 and leaves the node arrays untouched.
  if (increments >= 3 && increments <= MAX_INCREMENTS && length > 0.0 && std::isfinite(length))
    return true;
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, Input_Error_Header(83));
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "The pile cannot be divided into nodes: number of increments = " +
                            fmt::I0(increments) + ", pile length = " + fmt::E(length, 12, 4));
  Write_Line(CH_REPORT, "The number of increments must lie between 3 and 500 and the pile length "
                        "must be greater than 0.");
  Record_Input_Error(83);
  return false;
}

// Number of soil layers that the layer lists can hold.
int Layer_Count() {
  // Same limit as the load-case code: 0..MAX_LAYERS.
  int nl = RS().prob.soil.i_Number_of_Layers;
  if (nl < 0) nl = 0;
  if (nl > MAX_LAYERS) nl = MAX_LAYERS;
  return nl;
}

}  // namespace

// N increments give N+1 evenly spaced nodes. A length of 40 in 20 increments gives h = 2 and nodes
// at 0, 2, ..., 40. No depths, sections or soil values are set here.
void Build_Initial_Nodes() {
  Run_State& s = RS();
  Pile_Model& pm = s.sol.pile;
  const int N = s.prob.opt.i_NumberOfIncrements;
  const double length = s.prob.sec.rd_PileLength;
  if (!Check_Node_Count(N, length)) return;
  pm.i_NumberOfIncrements = N;
  pm.i_Number_of_Nodes = N + 1;
  pm.rd_PileLength = length;
  pm.rd_h = length / N;
  for (int k = 1; k <= pm.i_Number_of_Nodes; ++k) pm.rd_X[k] = (k - 1) * pm.rd_h;
  // The tip is forced to the exact length, so rounding in (k-1)*h cannot leave it short or long.
  if (pm.rd_X[pm.i_Number_of_Nodes] != length) pm.rd_X[pm.i_Number_of_Nodes] = length;
}

// Uses the saved full length once Build_Pile_Nodes has stored it, and the current length before
// that.
void Build_Nodes() {
  const Pile_Model& pm = RS().sol.pile;
  Build_Nodes_For_Length(pm.b_PileLengthSaved ? pm.rd_SavedPileLength : pm.rd_PileLength);
}

void Build_Nodes_For_Length(double length) {
  Run_State& s = RS();
  Pile_Model& pm = s.sol.pile;
  pm.rd_PileLength = length;
  // The model's own increment count takes precedence; the input count is used only before any
  // build.
  const int N = pm.i_NumberOfIncrements > 0 ? pm.i_NumberOfIncrements : s.prob.opt.i_NumberOfIncrements;
  if (!Check_Node_Count(N, pm.rd_PileLength)) return;
  pm.i_NumberOfIncrements = N;
  const int n = N + 1;
  pm.i_Number_of_Nodes = n;
  pm.rd_h = pm.rd_PileLength / N;
  // Depth is the position along the pile times the cosine of the batter angle. A zero batter angle
  // keeps depth equal to position.
  const double cb = math::cos(s.prob.load.rd_BatterAngle);
  const bool lrfd = s.prob.opt.b_UseLRFD != L_FALSE;
  for (int k = 1; k <= n; ++k) {
    // The tip lies at the pile length exactly, also for its load and depth.
    const double x = (k == n) ? pm.rd_PileLength : (k - 1) * pm.rd_h;
    pm.rd_X[k] = x;
    pm.rd_Depth[k] = x * cb;
    if (!lrfd) pm.rd_SoilForce[k] = fn_Distributed_Load(x);
    // Hinge states are cleared, so each build starts with no plastic history.
    pm.rd_Hinge[k] = 0.0;
  }

  // Section of each node: top < x <= bottom, so a boundary node belongs to
  // the upper section.
  const Section_Records& sr = s.prob.sec;
  const int nsec = sr.i_Number_of_Sections;
  // Node 1 always gets section 1. A node that matches no section interval keeps the value from an
  // earlier build.
  pm.i_SectionOfNode[1] = 1;
  for (int k = 2; k <= n; ++k) {
    if (nsec <= 1) {
      pm.i_SectionOfNode[k] = 1;
      continue;
    }
    for (int sc = 1; sc <= nsec && 2 * sc <= sr.i_Number_of_Section_Points; ++sc) {
      const double top = sr.Section_Property_Points[2 * sc - 1].rd_X;
      const double bottom = sr.Section_Property_Points[2 * sc].rd_X;
      if (top < pm.rd_X[k] && pm.rd_X[k] <= bottom) {
        pm.i_SectionOfNode[k] = sc;
        break;
      }
    }
  }

  Fill_Node_Tables(n);
  // EI starts from each node's section EI; Update_EI_From_Moment may change it during a case.
  for (int k = 1; k <= n; ++k) pm.rd_EI[k] = pm.node[k].section.rd_EI;
  // In an LRFD analysis the case set-up averages the load-group profiles over
  // these nodes and stores the combination's loads.
  Interpolate_Soil_Movement();
}

// Points come in top/bottom pairs per section, so a boundary depth appears twice. With depths 0,
// 10, 10, 20: x 5 interpolates halfway, and x 10 takes point 3, the lower section's top. x beyond
// every point takes the last one. With no points the result keeps its defaults.
Section_Properties Section_Properties_At_X(double x) {
  const Section_Records& sr = RS().prob.sec;
  const int P = sr.i_Number_of_Section_Points;
  Section_Properties r;
  if (P < 1) return r;
  auto take = [&](int j) {
    const Section_Property_Point& p = sr.Section_Property_Points[j];
    r.rd_Diameter = p.rd_Diameter;
    r.rd_StructuralWidth = p.rd_StructuralWidth;
    r.rd_Inertia = p.rd_Inertia;
    r.rd_Area = p.rd_Area;
    r.rd_EI = p.rd_Modulus * p.rd_Inertia;
  };
  for (int j = 2; j <= P; ++j) {
    const double dj = sr.Section_Property_Points[j].rd_X;
    if (!(x <= dj)) continue;
    const double d0 = sr.Section_Property_Points[j - 1].rd_X;
    if (x == sr.Section_Property_Points[P].rd_X) {
      take(P);
    } else if (d0 <= x && x < dj) {
      // Linear between the two points; the product E I is interpolated.
      const Section_Property_Point& a = sr.Section_Property_Points[j - 1];
      const Section_Property_Point& b = sr.Section_Property_Points[j];
      const double f = (x - d0) / (dj - d0);
      r.rd_Diameter = a.rd_Diameter + (b.rd_Diameter - a.rd_Diameter) * f;
      r.rd_StructuralWidth = a.rd_StructuralWidth + (b.rd_StructuralWidth - a.rd_StructuralWidth) * f;
      r.rd_Inertia = a.rd_Inertia + (b.rd_Inertia - a.rd_Inertia) * f;
      r.rd_Area = a.rd_Area + (b.rd_Area - a.rd_Area) * f;
      const double ea = a.rd_Modulus * a.rd_Inertia, eb = b.rd_Modulus * b.rd_Inertia;
      r.rd_EI = ea + (eb - ea) * f;
    } else if (x == dj && j + 1 <= P && sr.Section_Property_Points[j + 1].rd_X == dj) {
      take(j + 1);  // section boundary: the top of the lower section
    } else {
      take(j);
    }
    return r;
  }
  take(P);
  return r;
}

// Secant EI from the moment-curvature table of section s at thrust t. A moment at or below the
// first table moment, or a curvature at or below the first table curvature, gives the initial EI.
// Otherwise the table moment at the node's curvature is divided by that curvature. US values are
// multiplied by 1000.
double MEI_EI_At_Node(int k, int s, int t, double moment) {
  Run_State& st = RS();
  const Pile_Model& pm = st.sol.pile;
  const MEI_Entry& e = st.sol.mei.entry(s, t);
  const int m = e.i_Number_of_Points;
  // An entry without points gives no stiffness: the node keeps its own.
  if (m < 1) return pm.rd_EI[k];
  const double us = (st.prob.opt.IUNITS == US_UNITS) ? 1000.0 : 1.0;
  const int n = pm.i_Number_of_Nodes;
  if (std::fabs(moment) <= e.rd_Moment[1]) return e.rd_EI[1] * us;
  double phi = 0.0;
  if (k >= 1 && k < n)
    phi = std::fabs((pm.rd_Y[k + 1] - 2.0 * pm.rd_Y[k] + pm.rd_Y[k - 1]) / (pm.rd_h * pm.rd_h));
  if (phi <= e.rd_Curvature[1]) return e.rd_EI[1] * us;
  if (phi < e.rd_Curvature[m]) {
    for (int p = 1; p < m; ++p) {
      const double p0 = e.rd_Curvature[p], p1 = e.rd_Curvature[p + 1];
      if (p0 < phi && phi <= p1) {
        const double m0 = e.rd_Moment[p], m1 = e.rd_Moment[p + 1];
        // Curvatures 0.001 and 0.003 with moments 100 and 140 give, at phi 0.002, 120 / 0.002 =
        // 60000. Equal moments skip the interpolation.
        const double ms = (m0 == m1) ? m0 : m0 + (m1 - m0) * (phi - p0) / (p1 - p0);
        return ms / phi * us;
      }
    }
  }
  // Beyond the table the moment stays at the last table moment.
  return e.rd_Moment[m] / phi * us;
}

// A layer's top node is the first point at or below its top, but only if that point still lies
// within the layer. The first layer reaching the last point ends the scan and gets that point as
// its bottom. Each earlier layer with a top node ends one point above the next layer that has one.
void Assign_Points_To_Layers_By(const Node_Array& depth, int n) {
  Run_State& s = RS();
  Pile_Model& pm = s.sol.pile;
  const Soil_Records& soil = s.prob.soil;
  pm.i_TopNodeInLayer.fill(0);
  pm.i_BottomNodeInLayer.fill(0);
  const int nl = Layer_Count();
  if (nl == 0) {
    // Without layers, all n points count as layer 1's bottom, and its top stays 0.
    pm.i_BottomNodeInLayer[1] = n;
    return;
  }
  int stop = 0;
  for (int L = 1; L <= nl; ++L) {
    int k = 1;
    while (k <= n && !(soil.XLayerTop[L] <= depth[k])) ++k;
    if (k > n) continue;  // the layer lies below the last point
    if (soil.XLayerBottom[L] < depth[k]) continue;
    pm.i_TopNodeInLayer[L] = k;
    if (soil.XLayerBottom[L] >= depth[n]) {
      stop = L;
      break;
    }
  }
  // When no layer reaches the last point, the bottom is stored at nl+1, one past the layers.
  if (stop == 0) stop = nl + 1;
  pm.i_BottomNodeInLayer[stop] = n;
  for (int L = 1; L < stop; ++L) {
    if (pm.i_TopNodeInLayer[L] == 0) continue;
    int kl = L + 1;
    while (kl <= stop && pm.i_TopNodeInLayer[kl] == 0) ++kl;
    if (kl <= stop) {
      pm.i_BottomNodeInLayer[L] = pm.i_TopNodeInLayer[kl] - 1;
    } else {
      // -1 marks a layer with no following top node. The diagnostic goes only to the report and
      // records no error.
      pm.i_BottomNodeInLayer[L] = -1;
      Write_Line(CH_REPORT, "ERROR 2 in computing i_BottomNodeInLayer");
      Write_Line(CH_REPORT, "Num_Nodes_To_Assign = " + fmt::I0(n));
      Write_Line(CH_REPORT, "ilayer = " + fmt::I0(L));
      Write_Line(CH_REPORT, "klayer = " + fmt::I0(kl));
      Write_Line(CH_REPORT, "jlayer = " + fmt::I0(stop));
      Write_Line(CH_REPORT, "i_Number_of_Layers = " + fmt::I0(soil.i_Number_of_Layers));
    }
  }
}

void Fill_Node_Tables(int n) {
  Pile_Model& pm = RS().sol.pile;
  Assign_Points_To_Layers_By(pm.rd_Depth, n);
  // Layers are assigned over all n points, but the per-node tables are filled for at most
  // MAX_NODES.
  if (n > MAX_NODES) n = MAX_NODES;
  for (int k = 1; k <= n; ++k) {
    Node_Values& v = pm.node[k];
    v.section = Section_Properties_At_X(pm.rd_X[k]);
    Read_Node_Soil(pm.rd_Depth[k], pm.rd_X[k], v.soil);
  }
  Fill_Pisa_Curves(n);
}

void Interpolate_Soil_Movement() {
  Run_State& s = RS();
  Pile_Model& pm = s.sol.pile;
  const Loading_Records& ld = s.prob.load;
  const int n = pm.i_Number_of_Nodes;
  const int E = ld.i_Number_of_Soil_Movement_Points;
  // Fewer than two points, or more than the table holds, gives no movement at any node.
  if (E < 2 || E > MAX_SOIL_MOVEMENT_POINTS) {
    for (int k = 1; k <= n; ++k) pm.rd_SoilMovement[k] = 0.0;
    return;
  }
  const auto& P = ld.Soil_Movement_Point;
  int e = 2;
  for (int k = 1; k <= n; ++k) {
    const double x = pm.rd_X[k];
    if (x < P[1].X || x > P[E].X) {
      pm.rd_SoilMovement[k] = 0.0;
      continue;
    }
    while (e < E && P[e].X < x) ++e;
    const double d0 = P[e - 1].X, d1 = P[e].X;
    const double m0 = P[e - 1].movement, m1 = P[e].movement;
    // Points closer than 0.00001 are averaged rather than divided by a near-zero span.
    if (std::fabs(d1 - d0) < 0.00001)
      pm.rd_SoilMovement[k] = (m0 + m1) / 2.0;
    else
      pm.rd_SoilMovement[k] = m0 + (m1 - m0) * (x - d0) / (d1 - d0);
  }
}

// Averages the load over the node's tributary interval, x ± h/2 clipped to the pile, by
// trapezoidal integration of the piecewise linear table. With h 2, x 4 and a constant load of 3
// over 0..10, the integral is 6 and the result is 6/2 = 3.
double fn_Distributed_Load(double x) {
  Run_State& s = RS();
  const Pile_Model& pm = s.sol.pile;
  const Loading_Records& ld = s.prob.load;
  const int nq = ld.i_Number_of_Distributed_Points;
  if (nq < 1 || nq > MAX_DISTRIBUTED_POINTS) return 0.0;
  const auto& Z = ld.Distributed_Load_Point;
  const double h = pm.rd_h, Lp = pm.rd_PileLength;
  // A zero h returns 0 instead of dividing by it.
  if (!(h > 0.0)) return 0.0;
  const double u = std::fmax(0.0, x - h / 2.0);
  const double o = std::fmin(Lp, x + h / 2.0);
  if (Z[1].X >= o || u > Z[nq].X) return 0.0;
  // The interval clipped to the table; the load is piecewise linear between
  // the table points (two points at one depth make a step).
  const double a = std::fmax(u, Z[1].X);
  const double b = std::fmin(o, Z[nq].X);
  double sum = 0.0;
  for (int j = 1; j < nq; ++j) {
    const double z0 = Z[j].X, z1 = Z[j + 1].X;
    if (!(z1 > z0)) continue;
    const double lo = std::fmax(a, z0), hi = std::fmin(b, z1);
    if (!(hi > lo)) continue;
    const double q0 = Z[j].load, q1 = Z[j + 1].load;
    const double ql = q0 + (q1 - q0) * (lo - z0) / (z1 - z0);
    const double qh = q0 + (q1 - q0) * (hi - z0) / (z1 - z0);
    sum += (ql + qh) * (hi - lo) / 2.0;
  }
  // Head and tip have half-length intervals. The tip test relies on the build setting the tip
  // position to the pile length exactly.
  const bool end = (x == 0.0 || x == Lp);
  return sum / (end ? h / 2.0 : h);
}

}  // namespace ormyx
