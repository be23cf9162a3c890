// Geometry of the working section: outline polygon, section depth, derived
// areas, working bar coordinates, and the set-up of one section analysis.
#include <cmath>

#include "engine/messages.h"
#include "engine/run_state.h"
#include "section/materials.h"
#include "section/section_model.h"

namespace ormyx {

namespace {

constexpr double PI = 3.141592653589793;

// Copies n corners from 0-based arrays into the 1-based polygon lists.
void Set_Polygon(int n, const double* x, const double* y) {
  EI_Vars& EI = RS().sec.EI;
  EI.i_NumPolyPoints = n;
  for (int k = 1; k <= n; ++k) {
    EI.rd_PolyX[k] = x[k - 1];
    EI.rd_PolyY[k] = y[k - 1];
  }
}

// This is the area of a ring of outer diameter D and wall t: D = 10, t = 1 gives pi/4 (100 - 64) ≈
// 28.27.
double Ring_Area(double D, double t) { return PI / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }

// Second moment of the same ring about a diameter.
double Ring_Inertia(double D, double t) {
  const double Di = D - 2.0 * t;
  return PI / 64.0 * (D * D * D * D - Di * Di * Di * Di);
}

}  // namespace

void Build_Section_Outline() {
  EI_Vars& EI = RS().sec.EI;
  // Cleared first, so shapes without a polygon end with no corners.
  EI.i_NumPolyPoints = 0;
  const double D = EI.rd_D;
  switch (EI.i_AnalysisShape) {
    case SHAPE_RECTANGLE:
    case SHAPE_RECTANGLE_VOID: {
      const double b = EI.rd_B / 2.0, d = D / 2.0;
      const double x[4] = {-b, b, b, -b};
      const double y[4] = {-d, -d, d, d};
      Set_Polygon(4, x, y);
      EI.rd_SectionDepth = D;
      break;
    }
    case SHAPE_POLYGON:
    case SHAPE_POLYGON_VOID: {
      double a, c;  // the corners lie at +-a along one axis where the other is +-c
      if (EI.i_SectionType == SECTION_PRESTRESSED_OCTAGONAL ||
          EI.i_SectionType == SECTION_PRESTRESSED_OCTAGONAL_HOLLOW) {
        a = double(0.2071f) * D;
        c = 0.5 * D;
      } else {
        // The chamfer cuts each corner back along both axes: D = 12 with chamfer 2 gives a = 4, c
        // = 6, and corners (4, -6), (6, -4) and so on round the outline.
        a = D / 2.0 - EI.rd_Chamfer;
        c = D / 2.0;
      }
      const double x[8] = {a, c, c, a, -a, -c, -c, -a};
      const double y[8] = {-c, -a, a, c, c, a, -a, -c};
      Set_Polygon(8, x, y);
      double ymin = y[0], ymax = y[0];
      for (double v : y) {
        if (v < ymin) ymin = v;
        if (v > ymax) ymax = v;
      }
      // Both branches put the extreme corners at ±D/2, so the depth equals D.
      EI.rd_SectionDepth = ymax - ymin;
      break;
    }
    case SHAPE_CIRCLE_CASING:
    case SHAPE_CIRCLE_CASING_CORE:
    case SHAPE_STEEL_PIPE:
      // Compute_Derived_Geometry sizes the casing ring from this diameter.
      EI.rd_CasingDiameter = D;
      EI.rd_SectionDepth = D;
      break;
    default:
      EI.rd_SectionDepth = D;
      break;
  }
}

void Compute_Derived_Geometry() {
  EI_Vars& EI = RS().sec.EI;
  const double D = EI.rd_D;
  switch (EI.i_AnalysisShape) {
    case SHAPE_RECTANGLE:
    case SHAPE_RECTANGLE_VOID:
      EI.rd_GrossArea = EI.rd_B * D;
      break;
    case SHAPE_POLYGON:
    case SHAPE_POLYGON_VOID:
      // Needs the corners set by Build_Section_Outline.
      EI.rd_GrossArea = fn_Polygon_Area_Below(EI.i_NumPolyPoints, EI.rd_PolyX, EI.rd_PolyY, D);
      break;
    default:
      EI.rd_GrossArea = PI * D * D / 4.0;
      break;
  }
  // Zeroed first, so shapes without casing, core or pipe report 0 rather than stale values.
  EI.rd_CasingArea = EI.rd_CasingInertia = 0.0;
  EI.rd_CoreArea = EI.rd_CoreInertia = 0.0;
  EI.rd_PipeArea = EI.rd_PipeInertia = EI.rd_PipeZ = 0.0;
  if (EI.i_AnalysisShape == SHAPE_CIRCLE_CASING || EI.i_AnalysisShape == SHAPE_CIRCLE_CASING_CORE) {
    EI.rd_CasingArea = Ring_Area(EI.rd_CasingDiameter, EI.rd_CasingThickness);
    EI.rd_CasingInertia = Ring_Inertia(EI.rd_CasingDiameter, EI.rd_CasingThickness);
  }
  if (EI.i_AnalysisShape == SHAPE_CIRCLE_CASING_CORE) {
    EI.rd_CoreArea = Ring_Area(EI.rd_CoreDiameter, EI.rd_CoreThickness);
    EI.rd_CoreInertia = Ring_Inertia(EI.rd_CoreDiameter, EI.rd_CoreThickness);
  }
  if (EI.i_AnalysisShape == SHAPE_STEEL_PIPE) {
    const double Di = D - 2.0 * EI.rd_CasingThickness;
    EI.rd_PipeArea = Ring_Area(D, EI.rd_CasingThickness);
    EI.rd_PipeInertia = Ring_Inertia(D, EI.rd_CasingThickness);
    // Plastic section modulus of the wall: D = 10, t = 0.5 gives (1000 - 729)/6 ≈ 45.2.
    EI.rd_PipeZ = D * D * D / 6.0 - Di * Di * Di / 6.0;
  }
  EI.rd_BarAreaSum = 0.0;
  // Capped at MAX_BARS; a negative count leaves the sum at 0.
  const int32_t n = EI.i_NumBars < MAX_BARS ? EI.i_NumBars : MAX_BARS;
  for (int32_t b = 1; b <= n; ++b) EI.rd_BarAreaSum += EI.rd_BarArea[b];
  // Percent of the gross area: 6 over 600 gives 1.0, and a zero gross area gives 0.
  EI.rd_SteelRatio = EI.rd_GrossArea > 0.0 ? 100.0 * EI.rd_BarAreaSum / EI.rd_GrossArea : 0.0;
}

void Copy_Working_Bars() {
  EI_Vars& EI = RS().sec.EI;
  // Only circular layouts of the shaft types in this range get the cage offset, only when their
  // layout lacks it, and only in y.
  const bool offset = EI.b_BarsOnCircle != L_FALSE && EI.b_LayoutIncludesOffset == L_FALSE &&
                      EI.i_SectionType >= SECTION_DRILLED_SHAFT &&
                      EI.i_SectionType <= SECTION_CASED_SHAFT_CORE;
  const int32_t n = EI.i_NumBars < MAX_BARS ? EI.i_NumBars : MAX_BARS;
  for (int32_t b = 1; b <= n; ++b) {
    EI.rd_BarX[b] = EI.rd_LayoutX[b];
    EI.rd_BarY[b] = EI.rd_LayoutY[b] + (offset ? EI.rd_CageOffset : 0.0);
  }
}

void Initialize_EI_Vars(double rd_StationPosition, double rd_LoadingAngle, int32_t b_Tapered,
                        int32_t i_ConcreteModel, int32_t i_CoreConcreteModel) {
  // Nonlinear sections are prismatic and bent in the plane of their outline:
  // the dimensions are those of the section top whatever the station, angle
  // or taper flag passed.
  (void)rd_StationPosition;
  (void)rd_LoadingAngle;
  (void)b_Tapered;
  EI_Vars& EI = RS().sec.EI;
  EI.i_ConcreteModel = i_ConcreteModel;
  EI.i_CoreConcreteModel = i_CoreConcreteModel;

  // Too many bars stops set-up after the report, before the outline, bars or slices are touched.
  if (EI.i_NumBars > MAX_BARS) {
    Report_Too_Many_Bars(EI.i_NumBars);
    return;
  }
  if (EI.i_NumBars < 0) EI.i_NumBars = 0;
  // The outline sets the depth and polygon that Compute_Derived_Geometry reads, so it must come
  // first.
  Build_Section_Outline();
  Copy_Working_Bars();
  Compute_Derived_Geometry();

  Calculate_Slice_Boundaries();
  Calculate_Slice_Areas();
  // A fault while slicing stops set-up before the concrete constants and prestressing strains.
  if (Error_Recorded()) return;

  if (EI.i_ConcreteModel == CONCRETE_BUILT_IN) Compute_Concrete_Constants();
  if (EI.i_MaterialKind >= MATERIAL_PRESTRESSED_FIRST) Calculate_Strains_Due_To_Prestressing();
}

}  // namespace ormyx
