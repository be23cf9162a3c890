// Loading of one pile section into the working state EI_Vars: the analysis
// shape and codes of its type, dimensions, materials in the analysis units
// and the bars or strands.
#include "engine/format.h"
#include "engine/messages.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "section/section_model.h"

namespace ormyx {

namespace {

// Writes the report block of input error 45 and records it; for a section number out of range the
// caller passes type -1, which the generic text then shows as the section type -1.
void Report_No_Section_Model(int32_t section, int32_t type) {
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, Input_Error_Header(45));
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "An error was detected in the input data.");
  if (type == SECTION_MICROPILE)
    Write_Line(CH_REPORT, "Problem:  Section " + fmt::I0(section) +
                              " is a micropile, for which no cross-section model is available.");
  else
    Write_Line(CH_REPORT, "Problem:  Section " + fmt::I0(section) + " has the section type " +
                              fmt::I0(type) + ", for which no cross-section model is available.");
  Write_Line(CH_REPORT);
  Write_Line(CH_REPORT, "Solution:  Describe the section with one of the section types 0 to 13.");
  Write_Line(CH_REPORT);
  Record_Input_Error(45);
}

// Strand type 0..5 of the grade code, and the material kind it selects.
void Load_Strands(const Pile_Section_Record& p, bool si) {
  EI_Vars& EI = RS().sec.EI;
  // The strand type selects the law in fn_Strand_Stress_ksi: types 0 to 2 use strand curves, 3 and
  // 4 use smooth bars, and any other value uses the deformed-bar law.
  EI.i_StrandType = p.i_StrandGrade;
  // Every grade of 0 or more gives a kind at or above MATERIAL_PRESTRESSED_FIRST, which is the
  // value the prestressed tests compare against; for example, size code 0 becomes grade code 1,
  // which is 157 ksi in the deformed-bar law.
  EI.i_MaterialKind = MATERIAL_PRESTRESSED_FIRST + p.i_StrandGrade;
  // The grade code of deformed bars runs from 1: size code 0 is grade code 1.
  EI.i_BarGradeCode = p.i_StrandSize + 1;
  // fpu is given in psi in every unit system.
  EI.rd_fpu = si ? p.rd_Strand_fpu * 6.89475732421875 : p.rd_Strand_fpu / 1000.0;
  EI.rd_StrandEs = p.rd_StrandModulus;
  EI.i_NumStrands = p.i_Number_of_Strands;
  EI.rd_StrandArea = p.rd_StrandArea;
  EI.rd_StrandCover = p.rd_StrandCover;
  EI.rd_Pi = p.rd_InitialPrestressForce;
  EI.rd_LossFraction = p.rd_PrestressLossFraction;
  // This is the effective force after losses: Pi 100 with loss fraction 0.2 gives Pe 80.
  EI.rd_Pe = (1.0 - EI.rd_LossFraction) * EI.rd_Pi;
  // The strands are mirrored into the bar fields, so code that reads bars sees each strand as a
  // bar with yield fpu and the strand modulus.
  EI.rd_BarFy = EI.rd_fpu;
  EI.rd_BarEs = EI.rd_StrandEs;
  EI.i_NumBars = p.i_Number_of_Strands;
  // Strands fill slots 1 to count; the caller has already kept that count within MAX_BARS.
  for (int32_t k = 1; k <= EI.i_NumBars; ++k) {
    const Section_Bar& s = p.Strand[k];
    EI.rd_BarDiameter[k] = s.rd_Diameter;
    // Every strand gets the shared strand area; only its diameter and position come from its own
    // record.
    EI.rd_BarArea[k] = EI.rd_StrandArea;
    EI.rd_LayoutX[k] = s.rd_X;
    EI.rd_LayoutY[k] = s.rd_Y;
  }
}

// stress_divisor is 1000 for US input, so fy 60000 psi becomes 60 ksi and Es 29000000 becomes
// 29000; it is 1 for SI.
void Load_Bars(const Pile_Section_Record& p, double stress_divisor) {
  EI_Vars& EI = RS().sec.EI;
  EI.rd_BarFy = p.rd_BarYieldStress / stress_divisor;
  EI.rd_BarEs = p.rd_BarModulus / stress_divisor;
  EI.rd_Cover = p.rd_ConcreteCover;
  EI.rd_CageOffset = p.rd_CageOffset;
  EI.b_BarsOnCircle = p.i_RebarArrangement == REBAR_CIRCLE ? L_TRUE : L_FALSE;
  // The bar positions of the section input already include the cage offset.
  EI.b_LayoutIncludesOffset = L_TRUE;
  EI.i_BarPositions = p.i_BarPositions;
  EI.i_BarsPerPosition = p.i_BarsPerPosition;
  // With no arrangement no bars are loaded whatever the count, which is why the caller skips the
  // bar-count check in that case.
  EI.i_NumBars = p.i_RebarArrangement == REBAR_NONE ? 0 : p.i_Number_of_Bars;
  for (int32_t b = 1; b <= EI.i_NumBars; ++b) {
    const Section_Bar& s = p.Bar[b];
    EI.rd_BarDiameter[b] = s.rd_Diameter;
    EI.rd_BarArea[b] = s.rd_Area;
    EI.rd_LayoutX[b] = s.rd_X;
    EI.rd_LayoutY[b] = s.rd_Y;
  }
}

}  // namespace

// Rebuilds the working section from input record section; on an invalid number or type it reports
// error 45 and leaves EI at its defaults, apart from the section number and any type already read.
void Load_EI_Vars(int32_t section) {
  Run_State& R = RS();
  EI_Vars& EI = R.sec.EI;
  // The reset comes first so that core, void, casing or bar fields of the previously loaded
  // section never carry over.
  EI = EI_Vars();
  EI.i_Section = section;
  // The number must lie inside both the problem's section count and MAX_SECTIONS.
  if (section < 1 || section > R.prob.sec.i_Number_of_Sections || section > MAX_SECTIONS) {
    Report_No_Section_Model(section, -1);
    return;
  }
  const Pile_Section_Record& p = R.prob.sec.Pile_Section[section];
  const int32_t type = p.i_SectionType;
  EI.i_SectionType = type;
  if (type < SECTION_RECTANGULAR_CONCRETE || type > SECTION_USER_EI) {
    Report_No_Section_Model(section, type);
    return;
  }
  const bool prestressed =
      type >= SECTION_PRESTRESSED_CIRCULAR && type <= SECTION_PRESTRESSED_OCTAGONAL_HOLLOW;
  // Bar-reinforced types are those from the lowest valid type up to SECTION_CASED_SHAFT_CORE, so
  // this depends on the order of the type codes.
  const bool with_bars = type <= SECTION_CASED_SHAFT_CORE;
  const int32_t count = prestressed ? p.i_Number_of_Strands : with_bars ? p.i_Number_of_Bars : 0;
  // The count is checked before any loop fills the 1-based bar arrays, so those loops never index
  // past MAX_BARS.
  if ((prestressed || (with_bars && p.i_RebarArrangement != REBAR_NONE)) && count > MAX_BARS) {
    Report_Too_Many_Bars(count);
    return;
  }

  // Working units: in, kips, ksi (US customary; generic units likewise) or
  // m, kN, kPa (SI). Input stresses in psi become ksi.
  const bool si = R.prob.opt.IUNITS == SI_UNITS;
  // Generic units take the US path here.
  EI.i_Units = si ? SI_UNITS : US_UNITS;
  const double scale = si ? 1.0 : 1000.0;  // divisor of the input stresses

  // D and B both start at the diameter; only the rectangular case replaces B with the width.
  EI.rd_D = p.rd_Diameter;
  EI.rd_B = p.rd_Diameter;
  EI.rd_fc = p.rd_fc / scale;
  EI.rd_AggregateSize = p.rd_MaxAggregateSize;
  // Built-in concrete is the default; the pipe and the unsliced cases clear it, and a filled core
  // turns on the core model.
  EI.i_ConcreteModel = CONCRETE_BUILT_IN;
  EI.i_CoreConcreteModel = CONCRETE_NONE;
  switch (type) {
    case SECTION_RECTANGULAR_CONCRETE:
      EI.i_AnalysisShape = SHAPE_RECTANGLE;
      EI.i_EICode = 1;
      EI.rd_B = p.rd_WidthOfSection;
      break;
    case SECTION_DRILLED_SHAFT:
      EI.i_AnalysisShape = SHAPE_CIRCLE;
      EI.i_EICode = 2;
      break;
    case SECTION_CASED_SHAFT:
      EI.i_AnalysisShape = SHAPE_CIRCLE_CASING;
      EI.i_EICode = 3;
      break;
    case SECTION_CASED_SHAFT_CORE:
      EI.i_AnalysisShape = SHAPE_CIRCLE_CASING_CORE;
      EI.i_EICode = 4;
      EI.rd_CoreDiameter = p.rd_CoreDiameter;
      EI.rd_CoreThickness = p.rd_CoreThickness;
      EI.rd_CoreFy = p.rd_CoreYieldStress / scale;
      EI.rd_CoreE = p.rd_CoreModulus / scale;
      EI.b_FillCoreWithConcrete = p.b_FillCoreWithConcrete != L_FALSE ? L_TRUE : L_FALSE;
      if (EI.b_FillCoreWithConcrete) EI.i_CoreConcreteModel = CONCRETE_BUILT_IN;
      break;
    case SECTION_STEEL_PIPE:
      EI.i_AnalysisShape = SHAPE_STEEL_PIPE;
      EI.i_EICode = 5;
      EI.i_MaterialKind = MATERIAL_STEEL;
      EI.i_ConcreteModel = CONCRETE_NONE;
      break;
    case SECTION_PRESTRESSED_CIRCULAR:
      EI.i_AnalysisShape = SHAPE_CIRCLE;
      EI.i_EICode = 6;
      break;
    case SECTION_PRESTRESSED_CIRCULAR_HOLLOW:
      EI.i_AnalysisShape = SHAPE_CIRCLE_VOID;
      EI.i_EICode = 7;
      break;
    case SECTION_PRESTRESSED_SQUARE:
      // A square without a chamfer is analysed as a plain rectangle; any chamfer makes it a
      // polygon.
      EI.i_AnalysisShape = p.rd_Chamfer == 0.0 ? SHAPE_RECTANGLE : SHAPE_POLYGON;
      EI.i_EICode = 8;
      break;
    case SECTION_PRESTRESSED_SQUARE_HOLLOW:
      EI.i_AnalysisShape = p.rd_Chamfer == 0.0 ? SHAPE_RECTANGLE_VOID : SHAPE_POLYGON_VOID;
      EI.i_EICode = 9;
      break;
    // Octagonal sections share EI codes 8 and 9 with the square ones and store no chamfer.
    case SECTION_PRESTRESSED_OCTAGONAL:
      EI.i_AnalysisShape = SHAPE_POLYGON;
      EI.i_EICode = 8;
      break;
    case SECTION_PRESTRESSED_OCTAGONAL_HOLLOW:
      EI.i_AnalysisShape = SHAPE_POLYGON_VOID;
      EI.i_EICode = 9;
      break;
    // This returns before any casing, bars, outline or derived geometry are built.
    default:  // elastic, elastic-plastic and user EI sections: no slices
      EI.i_EICode = type + 1;
      EI.i_ConcreteModel = CONCRETE_NONE;
      return;
  }
  // The casing's outer diameter is the section diameter; its stresses use the same divisor as f'c.
  if (type == SECTION_CASED_SHAFT || type == SECTION_CASED_SHAFT_CORE || type == SECTION_STEEL_PIPE) {
    EI.rd_CasingDiameter = p.rd_Diameter;
    EI.rd_CasingThickness = p.rd_WallThickness;
    EI.rd_CasingFy = p.rd_SteelYieldStress / scale;
    EI.rd_CasingE = p.rd_SteelModulus / scale;
  }
  if (type == SECTION_PRESTRESSED_CIRCULAR_HOLLOW || type == SECTION_PRESTRESSED_SQUARE_HOLLOW ||
      type == SECTION_PRESTRESSED_OCTAGONAL_HOLLOW)
    EI.rd_VoidDiameter = p.rd_VoidDiameter;
  if (type == SECTION_PRESTRESSED_SQUARE || type == SECTION_PRESTRESSED_SQUARE_HOLLOW)
    EI.rd_Chamfer = p.rd_Chamfer;
  // The material kind is reinforced here, steel for the pipe from the switch, and set by
  // Load_Strands for prestressed sections.
  if (with_bars) {
    EI.i_MaterialKind = MATERIAL_REINFORCED;
    Load_Bars(p, scale);
  }
  if (prestressed) Load_Strands(p, si);

  // These run in this order once every field above is set; the early returns skip all three.
  Build_Section_Outline();
  Copy_Working_Bars();
  Compute_Derived_Geometry();
}

}  // namespace ormyx
