// The slice model: horizontal strips of the section, their boundaries and
// depths, and the area of every material in each slice.
#include <cmath>

#include "engine/format.h"
#include "engine/messages.h"
#include "engine/portable_math.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "section/section_model.h"

namespace ormyx {

namespace {

constexpr double PI = 3.141592653589793;

// Spread an area over the slices from the one holding yt down to the one
// holding yb: cumulative pieces are circular segments of diameter de measured
// from yt, and the last slice takes the remainder, so the pieces sum to total.
void Spread_Circular_Area(double de, double yt, double yb, double total, double sign,
                          Slice_Array& out, int32_t* first = nullptr, int32_t* last = nullptr) {
  const EI_Vars& EI = RS().sec.EI;
  const int32_t it = fn_FindSliceY(yt);
  const int32_t ib = fn_FindSliceY(yb);
  if (first) *first = it;
  if (last) *last = ib;
  // When the top and bottom fall in the same slice, the whole signed area goes to that one slice.
  // fn_FindSliceY returns NUM_SLICES for a y outside the boundaries, so an edge above the top or
  // below the bottom is placed in the last slice.
  if (it >= ib) {
    out[it] += sign * total;
    return;
  }
  double previous = 0.0;
  for (int32_t i = it; i <= ib; ++i) {
    // Each slice above ib gets the segment cut off at its lower boundary, minus what earlier
    // slices already took. For example, with de = 2 and yt = 1, a boundary at y = 0 gives s = 1, a
    // half disc of π/2. The slice ib takes total minus the running sum, so the pieces add up
    // exactly.
    const double c = i < ib ? fn_Circular_Segment_Area(de, yt - EI.rd_SliceBoundary[i]) : total;
    out[i] += sign * (c - previous);
    previous = c;
  }
}

// Rectangles are listed with polygons because their top is read from the polygon points, not from
// rd_D.
bool Is_Polygon_Shape(int32_t shape) {
  return shape == SHAPE_RECTANGLE || shape == SHAPE_RECTANGLE_VOID || shape == SHAPE_POLYGON ||
         shape == SHAPE_POLYGON_VOID;
}

}  // namespace

// Finds the area of a circle of diameter D lying within depth s of its top. The half-angle alpha
// has cos(alpha) = 1 - 2s/D, and the area is D²/8 (2·alpha − sin 2·alpha). A zero, negative or NaN
// input gives 0, and s ≥ D gives the full disc.
double fn_Circular_Segment_Area(double D, double s) {
  if (!(D > 0.0) || !(s > 0.0)) return 0.0;
  if (s >= D) return PI * D * D / 4.0;
  double c = 1.0 - 2.0 * s / D;
  // Clamping keeps acos inside its domain when rounding pushes c past ±1.
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  // When s = D/2, c is 0 and alpha is set to exactly π/2, so the result is the half disc πD²/8.
  const double alpha = std::fabs(c) < 1e-12 ? PI / 2.0 : math::acos(c);
  return D * D / 8.0 * (2.0 * alpha - math::sin(2.0 * alpha));
}

// Clips the closed polygon (points 1..n) to the half-plane y ≤ y0, then takes the shoelace area of
// the clipped polygon. The absolute value makes the vertex order irrelevant. For a square from
// (0,0) to (2,2) with y0 = 1, the kept part has area 2.
double fn_Polygon_Area_Below(int n, const List<double, MAX_POLY_POINTS>& x,
                             const List<double, MAX_POLY_POINTS>& y, double y0) {
  if (n < 3 || n > MAX_POLY_POINTS) return 0.0;
  // Each edge adds at most two vertices, so 2n points plus slack always fit.
  constexpr int CAP = 2 * MAX_POLY_POINTS + 2;
  List<double, CAP> cx, cy;
  int m = 0;
  auto add = [&](double px, double py) {
    if (m > 0) {
      const double dx = px - cx[m], dy = py - cy[m];
      // Vertices closer than 1e-4 are merged, so a crossing that falls on a vertex is not counted
      // twice.
      if (dx * dx + dy * dy < 1e-8) return;  // merge with the previous vertex
    }
    ++m;
    cx[m] = px;
    cy[m] = py;
  };
  for (int i = 1; i <= n; ++i) {
    const int j = i % n + 1;
    const bool p_in = y[i] <= y0;
    const bool q_in = y[j] <= y0;
    if (p_in) add(x[i], y[i]);
    if (p_in != q_in) {
      // This line runs only when the two ends lie on opposite sides of y0, so y[j] differs from
      // y[i] and the division is defined.
      const double t = (y0 - y[i]) / (y[j] - y[i]);
      add(x[i] + t * (x[j] - x[i]), y0);
    }
  }
  if (m > 1) {
    const double dx = cx[m] - cx[1], dy = cy[m] - cy[1];
    // Drops a closing vertex that repeats the first one.
    if (dx * dx + dy * dy < 1e-8) --m;
  }
  // Fewer than three distinct points enclose no area.
  if (m < 3) return 0.0;
  double twice = 0.0;
  for (int i = 1; i <= m; ++i) {
    const int j = i % m + 1;
    twice += cx[i] * cy[j] - cx[j] * cy[i];
  }
  return std::fabs(twice) / 2.0;
}

int32_t fn_FindSliceY(double y) {
  const EI_Vars& EI = RS().sec.EI;
  for (int32_t i = 1; i <= NUM_SLICES; ++i)
    if (EI.rd_SliceBoundary[i - 1] >= y && y > EI.rd_SliceBoundary[i]) return i;
  return NUM_SLICES;
}

void Calculate_Slice_Boundaries() {
  EI_Vars& EI = RS().sec.EI;
  const double h = EI.rd_SectionDepth;
  const double delta = h / NUM_SLICES;
  double top = EI.rd_D / 2.0;
  // A polygon section starts at its highest point. Every other section starts at D/2, which puts a
  // circle centred at y = 0.
  if (Is_Polygon_Shape(EI.i_AnalysisShape) && EI.i_NumPolyPoints > 0) {
    top = EI.rd_PolyY[1];
    for (int k = 2; k <= EI.i_NumPolyPoints; ++k)
      if (EI.rd_PolyY[k] > top) top = EI.rd_PolyY[k];
  }
  for (int32_t i = 0; i <= NUM_SLICES; ++i) EI.rd_SliceBoundary[i] = top - i * delta;
  // Each depth is the mid-depth of its slice, measured from the top: h/(2N), 3h/(2N), and so on.
  for (int32_t i = 1; i <= NUM_SLICES; ++i)
    EI.rd_SliceDepth[i] = h / (2.0 * NUM_SLICES) + (i - 1) * h / NUM_SLICES;
}

// These are gross concrete areas. The casing, bar and core steps later subtract from them, so this
// function must run first.
void Calculate_Concrete_Slice_Areas() {
  EI_Vars& EI = RS().sec.EI;
  const double h = EI.rd_SectionDepth;
  switch (EI.i_AnalysisShape) {
    case SHAPE_RECTANGLE:
    case SHAPE_RECTANGLE_VOID:
      for (int32_t i = 1; i <= NUM_SLICES; ++i)
        EI.rd_SliceAreaConcrete[i] = EI.rd_B * h / NUM_SLICES;
      break;
    case SHAPE_POLYGON:
    case SHAPE_POLYGON_VOID: {
      // Because the top boundary is the polygon's highest y, this first value is the whole polygon
      // area. Each slice is the difference between the areas below two successive boundaries.
      double above = fn_Polygon_Area_Below(EI.i_NumPolyPoints, EI.rd_PolyX, EI.rd_PolyY,
                                           EI.rd_SliceBoundary[0]);
      for (int32_t i = 1; i <= NUM_SLICES; ++i) {
        const double below = fn_Polygon_Area_Below(EI.i_NumPolyPoints, EI.rd_PolyX, EI.rd_PolyY,
                                                   EI.rd_SliceBoundary[i]);
        EI.rd_SliceAreaConcrete[i] = above - below;
        above = below;
      }
      break;
    }
    case SHAPE_CIRCLE:
    case SHAPE_CIRCLE_VOID:
    case SHAPE_CIRCLE_CASING:
    case SHAPE_CIRCLE_CASING_CORE: {
      const double delta = h / NUM_SLICES;
      double previous = 0.0;
      for (int32_t i = 1; i <= NUM_SLICES; ++i) {
        // The cumulative segment is measured from the circle top, which matches boundary 0 only
        // because the top was set to rd_D/2.
        const double c = fn_Circular_Segment_Area(EI.rd_D, i * delta);
        EI.rd_SliceAreaConcrete[i] = c - previous;
        previous = c;
      }
      break;
    }
    default:  // steel pipe: no concrete
      break;
  }
}

void Calculate_Casing_Slice_Areas() {
  EI_Vars& EI = RS().sec.EI;
  const int32_t shape = EI.i_AnalysisShape;
  if (shape != SHAPE_CIRCLE_CASING && shape != SHAPE_CIRCLE_CASING_CORE && shape != SHAPE_STEEL_PIPE)
    return;
  const double D = EI.rd_CasingDiameter;
  const double t = EI.rd_CasingThickness;
  // Adds the full outer disc and then subtracts the inner disc, leaving the ring of the casing in
  // each slice. With a thickness of 0 or less, the whole disc stays as casing area.
  Spread_Circular_Area(D, D / 2.0, -D / 2.0, PI * D * D / 4.0, 1.0, EI.rd_SliceAreaCasing);
  if (!(t > 0.0)) return;
  const double Di = D - 2.0 * t;
  if (Di > 0.0)
    Spread_Circular_Area(Di, D / 2.0 - t, -D / 2.0 + t, PI * Di * Di / 4.0, -1.0,
                         EI.rd_SliceAreaCasing);
  // For a steel pipe, nothing is subtracted here, because its concrete areas stay zero.
  if (shape != SHAPE_STEEL_PIPE)
    for (int32_t i = 1; i <= NUM_SLICES; ++i) EI.rd_SliceAreaConcrete[i] -= EI.rd_SliceAreaCasing[i];
}

// Writes the error block to the report and records input error 46. Calculate_Slice_Areas then
// stops before the core step.
void Report_Too_Many_Bars(int32_t number_of_bars) {
  Write_Line(CH_REPORT, "Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = " +
                            fmt::I0(number_of_bars) + " (more than " + fmt::I0(MAX_BARS) +
                            " bars)");
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, Input_Error_Header(46));
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "An error was detected in the input data.");
  Write_Line(CH_REPORT, "Problem:  Section " + fmt::I0(RS().sec.EI.i_Section) + " has " +
                            fmt::I0(number_of_bars) +
                            " reinforcing bars or strands; a section holds at most 300.");
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Solution:  Reduce the number of bars or strands of the section to 300 "
                        "or fewer.");
  Write_Line(CH_REPORT);
  Record_Input_Error(46);
}

void Calculate_Rebar_Slice_Areas() {
  EI_Vars& EI = RS().sec.EI;
  if (EI.i_AnalysisShape == SHAPE_STEEL_PIPE) return;
  if (EI.i_NumBars > MAX_BARS) {
    Report_Too_Many_Bars(EI.i_NumBars);
    return;
  }
  for (int32_t b = 1; b <= EI.i_NumBars; ++b) {
    const double a = EI.rd_BarArea[b];
    // Each bar is treated as a disc with the same area as the bar: de = √(4a/π), so a = 1 gives de
    // ≈ 1.128. Its vertical extent, however, comes from rd_BarDiameter. A non-positive area gives
    // de = 0, and then the whole area lands in the bottom slice.
    const double de = a > 0.0 ? std::sqrt(4.0 * a / PI) : 0.0;
    const double yt = EI.rd_BarY[b] + EI.rd_BarDiameter[b] / 2.0;
    const double yb = yt - EI.rd_BarDiameter[b];
    Spread_Circular_Area(de, yt, yb, a, 1.0, EI.rd_SliceAreaBars);
  }
  // Bars take the place of concrete in their slices.
  for (int32_t i = 1; i <= NUM_SLICES; ++i) EI.rd_SliceAreaConcrete[i] -= EI.rd_SliceAreaBars[i];
}

void Calculate_Core_Slice_Areas() {
  EI_Vars& EI = RS().sec.EI;
  const int32_t shape = EI.i_AnalysisShape;
  // These are reset so that they read 0 whenever no void or core is spread.
  EI.i_CoreTopSlice = 0;
  EI.i_CoreBottomSlice = 0;
  if (shape != SHAPE_RECTANGLE_VOID && shape != SHAPE_CIRCLE_VOID &&
      shape != SHAPE_CIRCLE_CASING_CORE && shape != SHAPE_POLYGON_VOID)
    return;
  const bool core = shape == SHAPE_CIRCLE_CASING_CORE;
  const double Dv = core ? EI.rd_CoreDiameter : EI.rd_VoidDiameter;
  if (!(Dv > 0.0)) return;
  // The void or core disc is centred at y = 0, and its first and last slices are recorded.
  Spread_Circular_Area(Dv, Dv / 2.0, -Dv / 2.0, PI * Dv * Dv / 4.0, 1.0, EI.rd_SliceAreaCore,
                       &EI.i_CoreTopSlice, &EI.i_CoreBottomSlice);
  for (int32_t i = 1; i <= NUM_SLICES; ++i) EI.rd_SliceAreaConcrete[i] -= EI.rd_SliceAreaCore[i];
  if (!core) return;
  const double tc = EI.rd_CoreThickness;
  const bool filled = EI.b_FillCoreWithConcrete != L_FALSE;
  // With no wall thickness and no fill, the full disc stays as core area.
  if (!(tc > 0.0) && !filled) return;
  // With no thickness but filled with concrete, Di equals Dv. The core area then nets to about
  // zero, and the whole disc becomes core concrete.
  const double Di = Dv - 2.0 * (tc > 0.0 ? tc : 0.0);
  if (!(Di > 0.0)) return;
  Slice_Array inner;
  Spread_Circular_Area(Di, Di / 2.0, -Di / 2.0, PI * Di * Di / 4.0, 1.0, inner);
  for (int32_t i = 1; i <= NUM_SLICES; ++i) {
    EI.rd_SliceAreaCore[i] -= inner[i];
    if (filled) EI.rd_SliceAreaCoreConcrete[i] = inner[i];
  }
}

void Calculate_Slice_Areas() {
  EI_Vars& EI = RS().sec.EI;
  // Every helper adds to or subtracts from these arrays, so they must start at zero on each call.
  EI.rd_SliceAreaConcrete.fill(0.0);
  EI.rd_SliceAreaBars.fill(0.0);
  EI.rd_SliceAreaCasing.fill(0.0);
  EI.rd_SliceAreaCore.fill(0.0);
  EI.rd_SliceAreaCoreConcrete.fill(0.0);
  EI.rd_SliceTotalConcrete = 0.0;
  EI.rd_SliceTotalBars = 0.0;
  Calculate_Concrete_Slice_Areas();
  Calculate_Casing_Slice_Areas();
  Calculate_Rebar_Slice_Areas();
  // A bar-count error leaves the core areas and totals unset.
  if (Error_Recorded()) return;
  Calculate_Core_Slice_Areas();
  for (int32_t i = 1; i <= NUM_SLICES; ++i) {
    // Only concrete and bar totals are kept; the casing and core have no running total.
    EI.rd_SliceTotalConcrete += EI.rd_SliceAreaConcrete[i];
    EI.rd_SliceTotalBars += EI.rd_SliceAreaBars[i];
  }
}

}  // namespace ormyx
