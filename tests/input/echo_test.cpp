// The input echo: block layout, the columns its tables need, the data it
// completes (closed profile, rock constants, tolerance, user EI stiffness,
// printed depths, LRFD factored loads) and the whole-problem checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "engine/run_steps.h"
#include "engine/units.h"
#include "input/echo.h"
#include "input/reader.h"
#include "tests/test_support.h"

using namespace ormyx;
using namespace ormyx_test;

namespace {

// ---------------------------------------------------------------------------
// End-to-end input files

// A drilled shaft of the given length (ft) and diameter (in), without bars.
std::string Shaft_Sections(const std::string& length, const std::string& diameter = "36") {
  // Only the length and diameter vary; the other lines of the block stay fixed. A test moves the
  // pile tip by passing another length: PileLongerThanSoilProfileStops passes 61 and then 60
  // against the 60 ft profile of CLAY_OVER_SAND.
  return "SECTIONS\n1\n1\n1\n" + length + "\n" + diameter +
         "\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n";
}

// Soft clay from 0 to 10 ft over sand from 10 to 60 ft.
const char* const CLAY_OVER_SAND =
    "SOIL LAYERS\n2\n1 0 10\n110 500 0.01\n110 600 0\n5 10 60\n115 32 0\n120 34 0\n";

// Each field holds one replaceable part of the input text. A test default-constructs a Problem,
// changes only the part it studies and calls text(). By default that gives a 50 ft shaft in the
// two-layer profile with one load case.
struct Problem {
  std::string units = "USCS";
  bool ei_only = false;
  // The whole option line is one string, so the cycles test replaces it entirely with its own
  // count, for example "Loading CYCLIC  5000".
  std::string loading = "Loading STATIC      ";
  std::string tolerance = "1.0E-5";
  bool print_py = false;
  std::string sections = Shaft_Sections("50");
  std::string soil = CLAY_OVER_SAND;
  // One load case. The line after the count carries the head condition and values that the echo
  // writes as the "    1      1   V = " row.
  std::string loads = "LOADING\n1\n1 1 1000 0 0 1\n0\n";
  // Appended after the loads and just before END. Like every block here, it must end with its own
  // newline because text() adds no separators.
  std::string extra;

  // The options come in a fixed order, and only Units, ComputeEIOnly, Loading, Tol and
  // PrintPYCurves follow the fields. The sections, soil, loads and extra strings are then
  // concatenated as they stand. An empty soil string therefore drops the SOIL LAYERS block
  // entirely, which the EI-only test relies on.
  std::string text() const {
    return "ORMYXP6\nTITLE\nEcho test\n\n\n\n\nOPTIONS\nUnits " + units +
           "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
           "UsePYModifiers NO\nComputeEIOnly " +
           (ei_only ? "YES" : "NO") + "\n" + loading + "\nMaxIter 100\nMaxDefl 10.0\nTol " +
           tolerance + "\nIncrements 100\nPrintSummaryOnly NO\nPrintInc 1\nPrintPYCurves " +
           (print_py ? "YES" : "NO") + "\nComputeInteraction NO\n" + sections + soil + loads +
           extra + "END\n";
  }
};

// The lines of a report that begin with a given text.
std::vector<std::string> Lines_Starting(const std::string& text, const std::string& start) {
  // Lines keep their report order, so index 0 is the first match.
  std::vector<std::string> out;
  for (const auto& l : Split_Lines(text))
    if (l.compare(0, start.size(), start) == 0) out.push_back(l);
  return out;
}

// A plain substring test with no line structure. The needles that must sit at a line end therefore
// carry their own "\n".
bool Has(const std::string& text, const std::string& needle) {
  return text.find(needle) != std::string::npos;
}

// The column (1-based) where "= " starts on the first line beginning with label.
int Equals_Column(const std::string& report, const std::string& label) {
  // Only the first line with the label counts. Labels that are prefixes of others would be found
  // on the earlier line.
  auto lines = Lines_Starting(report, label);
  if (lines.empty()) return -1;
  // The search starts after the label, so an "= " inside the label itself is not taken.
  std::size_t p = lines[0].find("= ", label.size());
  // Converts the 0-based index to a 1-based column. An "= " at index 55 gives 56, which is also
  // why the tests read values with substr(55). A missing line or a missing "= " gives -1, which
  // never equals a real column.
  return p == std::string::npos ? -1 : int(p) + 1;
}

// ---------------------------------------------------------------------------
// Direct calls: records filled by hand, the report written to a temporary file

class Echo_Direct : public ::testing::Test {
 protected:
  // Reset_Run_State comes first so that the files and options below are not wiped. Loop tests call
  // SetUp() again to start each case from this same state.
  void SetUp() override {
    Reset_Run_State();
    Initialize_Soil_Model_Names();
    // Temporary files stand in for the two output channels so that Contents can read back what the
    // echo wrote.
    RS().files.out[CH_REPORT].fp = std::tmpfile();
    RS().files.out[CH_MESSAGE].fp = std::tmpfile();
    // ASSERT in SetUp only leaves SetUp; gtest then skips the test body when this fails. Only the
    // report file is checked.
    ASSERT_NE(RS().files.out[CH_REPORT].fp, nullptr);
    Problem_Options& o = RS().prob.opt;
    o.IUNITS = US_UNITS;
    o.i_Analysis_Type = ANALYSIS_LATERAL;
    o.rd_ConvergenceTolerance = 1.0e-5;
    // The labels follow IUNITS. Tests that switch units set IUNITS and then call Set_Unit_Labels
    // again in the same order.
    Set_Unit_Labels(US_UNITS);
  }
  void TearDown() override { Reset_Run_State(); }

  // Reads the whole channel back from its start. The static helper works on whichever temporary
  // file the latest SetUp opened.
  static std::string Contents(Channel ch) {
    std::FILE* fp = RS().files.out[ch].fp;
    // Buffered writes must reach the file before rewinding, or the read would miss the tail of the
    // report.
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) s.append(buf, n);
    return s;
  }
  static std::string Report() { return Contents(CH_REPORT); }

  // One drilled shaft of the given length (ft) and diameter (in).
  static void One_Section(double length, double diameter = 36.0) {
    // Writes only the records the echo needs for one drilled shaft. Arrays are 1-based, so section
    // 1 and property points 1 and 2 are used.
    Section_Records& sec = RS().prob.sec;
    sec.i_Number_of_Sections = 1;
    sec.i_Number_of_Section_Points = 2;
    sec.Pile_Section[1].i_SectionType = SECTION_DRILLED_SHAFT;
    sec.Pile_Section[1].rd_Length = length;
    sec.Pile_Section[1].rd_Diameter = diameter;
    // Two property points, at the head (depth 0) and at the tip, with the same diameter: a
    // prismatic section.
    sec.Section_Property_Points[1] = {0.0, diameter, 0.0, 0.0, 0.0, 0.0};
    sec.Section_Property_Points[2] = {length, diameter, 0.0, 0.0, 0.0, 0.0};
    // The soil-depth check compares this length with the deepest layer bottom. A 60 ft pile over a
    // 50 ft profile gives error 118 in SoilDepthAndModifierErrorBlocksEndWithTheirText.
    sec.rd_PileLength = length;
  }

  // Layer k with model code and depths, unit weight gamma at top and bottom.
  static void Layer(int k, int code, double top, double bottom, double gamma = 110.0) {
    // Layer k owns profile points 2k-1 (top) and 2k (bottom); for example, layer 2 uses points 3
    // and 4. Other tests therefore set rd_c[3], rd_DR[3] and rd_DR[4] for layer 2.
    Soil_Records& soil = RS().prob.soil;
    // The count becomes the highest k given, so layers can be added in any order. A skipped k
    // would still be counted.
    soil.i_Number_of_Layers = std::max(soil.i_Number_of_Layers, k);
    soil.Soil_Profile_Points.i_Number_of_Points = 2 * soil.i_Number_of_Layers;
    soil.i_SoilLayer_py_Type[k] = code;
    soil.XLayerTop[k] = top;
    soil.XLayerBottom[k] = bottom;
    soil.Soil_Profile_Points.X[2 * k - 1] = top;
    soil.Soil_Profile_Points.X[2 * k] = bottom;
    soil.Soil_Profile_Points.rd_Gamma[2 * k - 1] = gamma;
    soil.Soil_Profile_Points.rd_Gamma[2 * k] = gamma;
    // Only layer 1 sets the ground surface. A test that wants another ground depth overwrites it
    // after the Layer calls.
    if (k == 1) soil.rd_GroundSurfaceDepth = top;
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Whole runs

TEST(Echo, EmptyProblemStopsWithPointCountZero) {
  // An input with no recognised blocks leaves the pile property point count at 0. The run stops
  // with status 117, which goes with Input Data Error No. 17 in the message channel.
  Run_Result r = Run_Engine("NOTAFILE\nEND\n");
  EXPECT_EQ(r.status, 117);
  EXPECT_TRUE(Has(r.report, "The number of points to define the pile properties is 2 to 40, "
                            "not the input value of          0"));
  EXPECT_TRUE(Has(r.message, "**** Input Data Error No. 17 ****"));
  // The report ends with the same number written as INP00017.
  EXPECT_TRUE(Has(r.report, "Ormyx ended prematurely due to input error number INP00017"));
  // Every block that applies to a problem that is not EI-only is written first.
  EXPECT_TRUE(Has(r.report, "Soil and Rock Layering Information"));
  EXPECT_TRUE(Has(r.report, "Pile-head Loading and Pile-head Fixity Conditions"));
  // Seeing "begun" without "completed" shows the echo itself was interrupted by the error.
  EXPECT_TRUE(Has(r.message, "Output of input data begun"));
  EXPECT_FALSE(Has(r.message, "Output of input data completed"));
}

TEST(Echo, LabelledValuesStartTheirEqualsInColumn56) {
  // The default problem must echo completely before the layout of its labelled lines can be
  // checked.
  Run_Result r = Run_Engine(Problem().text());
  ASSERT_TRUE(Has(r.message, "Output of input data completed")) << r.report;
  for (const char* label : {"- Number of pile increments", "- Maximum number of iterations allowed",
                            "- Deflection tolerance for convergence", "- Maximum allowable deflection",
                            "- Printing Increment (nodal spacing of output points)",
                            "Total number of pile sections", "Total length of pile ",
                            "Depth of ground surface below top of pile", "   Section Type",
                            "   Section Length", "   Section Diameter", "Ground Slope Angle",
                            "   Distance from top of pile to top of layer",
                            "   Undrained cohesion at top of layer",
                            "   Friction angle at bottom of layer"})
    EXPECT_EQ(Equals_Column(r.report, label), 56) << label;
  // The "=" sits in column 56, at index 55, so substr(55) starts at the "=" and compares the value
  // part exactly.
  auto t = Lines_Starting(r.report, "   Section Type");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].substr(55), "= Drilled Shaft (Bored Pile)");
  auto tol = Lines_Starting(r.report, "- Deflection tolerance for convergence");
  ASSERT_EQ(tol.size(), 1u);
  // The tolerance of 1.0E-5 from Problem is written in this E format with the length unit.
  EXPECT_EQ(tol[0].substr(55), "=   0.1000E-04 in");
  // The one load case of Problem's default loads produces exactly one row with this start.
  auto head = Lines_Starting(r.report, "    1      1   V = ");
  ASSERT_EQ(head.size(), 1u) << r.report;
  EXPECT_TRUE(Has(head[0], " No  "));  // length-study switch 1: not in the study
  EXPECT_TRUE(Has(r.report, "R = rotational stiffness applie to pile head"));
  // The profile of CLAY_OVER_SAND reaches 60 ft and the default shaft is 50 ft long, so the note
  // gives 10.00 ft.
  EXPECT_TRUE(Has(r.report, "   (Depth of lowest soil layer extends 10.00 ft below pile tip)"));
}

TEST(Echo, EIOnlyWritesNothingAboutSoilOrLoads) {
  // Soil is emptied and the loads become an axial thrust block, so nothing but the section data is
  // left to echo.
  Problem p;
  p.ei_only = true;
  p.soil = "";
  p.loads = "AXIAL THRUST LOADS\n1\n1 100\n";
  Run_Result r = Run_Engine(p.text());
  ASSERT_TRUE(Has(r.message, "Output of input data completed")) << r.report;
  EXPECT_TRUE(Has(r.report, "This analysis computes nominal moment capacity and nonlinear bending "
                            "stiffness only."));
  EXPECT_TRUE(Has(r.report, "Pile Structural Properties and Geometry"));
  for (const char* absent : {"Computation Options:", "Ground Slope", "Soil and Rock Layering",
                             "Summary of Soil Properties", "Loading Type", "Pile-head Loading",
                             "Axial thrust is assumed"})
    EXPECT_FALSE(Has(r.report, absent)) << absent;
  // Status 118 is the stop for a profile that does not reach the pile tip. Here no profile at all
  // must not raise it.
  EXPECT_NE(r.status, 118);  // no soil profile is needed for bending stiffness only
}

TEST(Echo, ClayOverSandSummaryHasExactlyItsColumns) {
  // The fixed columns of the summary are 71 characters wide: Layer, Soil Type, Depth and Unit Wt.
  // Each column after them is 13 wide, so cohesion starts at 71, friction at 84, the strain factor
  // at 97 and kpy at 110.
  Run_Result r = Run_Engine(Problem().text());
  ASSERT_TRUE(Has(r.message, "Output of input data completed")) << r.report;
  // Fixed columns, then cohesion, friction, strain factor and kpy, 13 characters each.
  EXPECT_TRUE(Has(r.report, "                      Layer                     Layer      Effective   "
                            " Undrained   " " Angle of    " "  Strain     " "             \n"));
  EXPECT_TRUE(Has(r.report, "Layer               Soil Type                   Depth       Unit Wt.   "
                            " Cohesion    " " Friction    " "  Factor     " "   kpy       \n"));
  EXPECT_TRUE(Has(r.report, " Num.         (p-y Curve Criteria)               ft           pcf      "
                            "    psf      " "    deg.     " "Epsilon 50   " "   pci       \n"));
  EXPECT_TRUE(Has(r.report, "-----   ----------------------------------   ----------   ----------   "
                            "----------   ----------   ----------   ----------   \n"));
  // Clay and sand need none of the rock columns, so none of their headings may appear.
  for (const char* rock : {"Uniaxial", "RQD %", "Rock Mass", "krm", "In-situ", "Subgrade    "})
    EXPECT_FALSE(Has(r.report, rock)) << rock;
  // Ten of the 13 characters of a column are compared; that is enough to hold the value and
  // exclude neighbouring text.
  auto rows = Lines_Starting(r.report, "    1   Soft Clay");
  ASSERT_EQ(rows.size(), 1u);
  // Friction and kpy do not apply to clay; cohesion and e50 do not apply to sand.
  EXPECT_EQ(rows[0].substr(84, 10), "    --    ");
  EXPECT_EQ(rows[0].substr(110, 10), "    --    ");
  auto sand = Lines_Starting(r.report, "    2   Sand (Reese, et al.)");
  ASSERT_EQ(sand.size(), 1u);
  // Index 71 is cohesion and 97 the strain factor of the sand row. At 110, the kpy entered as 0 in
  // CLAY_OVER_SAND is written as default.
  EXPECT_EQ(sand[0].substr(71, 10), "    --    ");
  EXPECT_EQ(sand[0].substr(97, 10), "    --    ");
  EXPECT_EQ(sand[0].substr(110, 10), "  default ");  // k of 0: the model's default
  EXPECT_TRUE(Has(r.report, "   NOTE: Internal default values for subgrade k will be computed for"));
}

TEST(Echo, NumberOfCyclesMustLieBetween2And5000) {
  // Cycle counts 2 and 5000 are the accepted bounds. 1 and 5001 lie just outside, and 1.5 is not a
  // whole number; all three stop the run.
  struct Case {
    const char* line;
    bool error;
  } cases[] = {{"Loading CYCLIC     1", true},
               {"Loading CYCLIC     2", false},
               {"Loading CYCLIC  5000", false},
               {"Loading CYCLIC  5001", true},
               {"Loading CYCLIC   1.5", true}};
  for (const Case& c : cases) {
    Problem p;
    p.loading = c.line;
    Run_Result r = Run_Engine(p.text());
    // Status 128 goes with Input Data Error No. 28. The comparison with c.error checks both
    // directions: an error only where expected.
    EXPECT_EQ(r.status == 128, c.error) << c.line << " status " << r.status;
    EXPECT_EQ(Has(r.message, "Output of input data completed"), !c.error) << c.line;
    // The cyclic note is written before the range check, so it appears whether or not the count is
    // accepted.
    EXPECT_TRUE(Has(r.report, "Cyclic loading criteria were used for computation of p-y curves for "
                              "all analyses."));
    if (c.error) {
      EXPECT_TRUE(Has(r.message, "**** Input Data Error No. 28 ****"));
      EXPECT_TRUE(Has(r.report, "are outside the valid range of 2 to 5,000."));
      // After an error, the report holds the cycles line twice; this test checks the count, not
      // where each line stands.
      EXPECT_EQ(Count_Containing(r.report, "Number of cycles of loading = "), 2);
    }
  }
  Run_Result st = Run_Engine(Problem().text());
  // A static run writes the Loading Type heading after 33 blanks.
  EXPECT_TRUE(Has(st.report, std::string(33, ' ') + "Loading Type\n"));
  EXPECT_TRUE(Has(st.report,
                  "Static loading criteria were used when computing p-y curves for all analyses."));
}

TEST(Echo, GenericToleranceOfZeroIsReset) {
  // Generic units with a tolerance of 0: the echo replaces the tolerance and notes the replacement
  // in the report.
  Problem p;
  p.units = "GENERAL";
  p.tolerance = "0";
  Run_Result r = Run_Engine(p.text());
  ASSERT_TRUE(Has(r.message, "Output of input data completed")) << r.report;
  // RS() still holds the state of the last Run_Engine call, so the tolerance can be read after the
  // run. The exact double is compared with EXPECT_EQ, so any change in how the reset value is
  // formed fails the test.
  EXPECT_EQ(RS().prob.opt.rd_ConvergenceTolerance, 2.5400000325248584E-8);
  EXPECT_TRUE(Has(r.report, "(Specified convergence tolerance of 0 reset by program to  0.2540E-07 "
                            "meters)\n"));
  EXPECT_TRUE(Has(r.report, "Engineering units are Generic Units: force, length"));

  p.tolerance = "0.001";
  // A nonzero tolerance is kept as given and no reset note is written.
  Run_Result kept = Run_Engine(p.text());
  EXPECT_EQ(RS().prob.opt.rd_ConvergenceTolerance, 0.001);
  EXPECT_FALSE(Has(kept.report, "reset by program"));
}

TEST(Echo, PileLongerThanSoilProfileStops) {
  Problem p;
  // A 61 ft pile over the 60 ft profile stops with status 118. The message gives both depths to
  // three decimals.
  p.sections = Shaft_Sections("61");
  Run_Result r = Run_Engine(p.text());
  EXPECT_EQ(r.status, 118);
  EXPECT_TRUE(Has(r.message, "Problem: The depth at the bottom of the lowermost soil layer is 60.000 ft"));
  EXPECT_TRUE(Has(r.report, "         This depth is higher than the tip of the pile at 61.000 ft."));
  // The check is strict, so a tip equal to the profile bottom passes.
  p.sections = Shaft_Sections("60");  // a tip at the bottom of the profile is fine
  EXPECT_NE(Run_Engine(p.text()).status, 118);
}

TEST(Echo, MicropileWithoutDiameterStops) {
  Problem p;
  // The section block ends after the length, so no diameter is read for section type 14.
  p.sections = "SECTIONS\n1\n1\n14\n50\n";
  Run_Result r = Run_Engine(p.text());
  // Status 127 stops the echo before the soil block, which must then be absent.
  EXPECT_EQ(r.status, 127);
  EXPECT_TRUE(Has(r.report, "entered for one or more values of pile diameter."));
  EXPECT_FALSE(Has(r.report, "Soil and Rock Layering"));
}

// ---------------------------------------------------------------------------
// Direct calls

TEST_F(Echo_Direct, LayersAreMadeContiguousFromTheGroundSurface) {
  // The direct tests call Echo_Input_Data on records set by hand, without reading any input file.
  One_Section(40.0);
  Layer(1, SOIL_SAND, 2.0, 10.0);
  Layer(2, SOIL_SAND, 12.0, 30.0);  // a gap above layer 2
  Layer(3, SOIL_SAND, 25.0, 50.0);  // an overlap above layer 3
  // This overrides the 2.0 that Layer(1, …) set, so the ground lies above the top of layer 1.
  RS().prob.soil.rd_GroundSurfaceDepth = 1.5;
  Echo_Input_Data();
  EXPECT_FALSE(Error_Recorded()) << Report();
  const Soil_Records& soil = RS().prob.soil;
  // The echo moves the top of layer 1 up to the ground surface, and each later top to the bottom
  // above it. The gap of 10 to 12 closes at 10, and the overlap of 25 under 30 moves down to 30.
  EXPECT_EQ(soil.XLayerTop[1], 1.5);
  EXPECT_EQ(soil.XLayerTop[2], 10.0);
  EXPECT_EQ(soil.XLayerTop[3], 30.0);
  // Only the layer tops are adjusted; profile point 3, the top of layer 2, keeps its 12.0.
  EXPECT_EQ(soil.Soil_Profile_Points.X[3], 12.0);  // the properties stay as read
}

TEST_F(Echo_Direct, MassiveRockConstants) {
  struct Case {
    int type;
    double mi;
    const char* line;
  } cases[] = {
      {1, 12, " The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
      {35, 32, " The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
      {22, 7, " The rock type is (metamorphic) phyllites, Hoek-Brown Material Constant mi = 7"},
      {43, 4, " The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
      {50, 11, " The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11"},
      {71, 32, " The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
      {0, 0, ""},
      {72, 0, ""}};
  // Types 0 and 72 lie outside the table, so they give mi 0 and an empty line.
  for (const Case& c : cases) {
    EXPECT_EQ(fn_Rock_Type_mi(c.type), c.mi) << c.type;
    EXPECT_EQ(Rock_Type_Line(c.type), c.line) << c.type;
  }
  One_Section(40.0);
  Layer(1, SOIL_MASSIVE_ROCK, 0.0, 50.0, 140.0);
  // Point 1 is the top of layer 1 and point 2 its bottom.
  RS().prob.soil.Soil_Profile_Points.i_RockType[1] = 50;
  RS().prob.soil.Soil_Profile_Points.i_RockType[2] = 1;  // the top of the layer decides
  Echo_Input_Data();
  // mi 11 is what type 50 gives in the table above, not the 12 of type 1 at the bottom.
  EXPECT_EQ(RS().prob.soil.mi[1], 11.0);
  std::string rep = Report();
  EXPECT_TRUE(Has(rep, "Layer 1 is massive rock, p-y criteria by Liang et al., 2009\n"));
  EXPECT_TRUE(Has(rep, "User-defined Hoek-Brown Material Constant mi = 11\n"));
  // 140 pcf is on the bound of the unit-weight check.
  EXPECT_TRUE(Has(rep, "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)"));
  EXPECT_TRUE(Has(Contents(CH_MESSAGE), "**** Warning - Possible Input Data Error ****"));
}

TEST_F(Echo_Direct, LiquefiedSandDeeperThanSixMetres) {
  struct Case {
    int units;
    double gs, bottom;
    bool warned;
  } cases[] = {{US_UNITS, 0.0, 19.68, false}, {US_UNITS, 0.0, 19.69, true},
               {US_UNITS, 5.0, 24.6, false},  {SI_UNITS, 0.0, 6.0, false},
               {SI_UNITS, 1.0, 7.01, true},   {GENERIC_UNITS, 0.0, 100.0, false}};
  for (const Case& c : cases) {
    // A fresh state per case, so warning counts and report text do not carry over between cases.
    SetUp();
    RS().prob.opt.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    One_Section(c.bottom);
    Layer(1, SOIL_LIQUEFIED_SAND, c.gs, c.bottom, c.units == US_UNITS ? 100.0 : 15.0);
    Echo_Input_Data();
    std::string rep = Report();
    EXPECT_EQ(Has(rep, "   Warning : The depth of this layer is deeper than the recommended depth"),
              c.warned) << c.units << " " << c.bottom;
    // Warning 354 is counted once for the one liquefied layer.
    EXPECT_EQ(RS().status.i_WarningCount[354], c.warned ? 1 : 0);
    if (c.warned && c.units == SI_UNITS) {
      // For SI units this case checks only that the line "   criteria." stands on its own.
      EXPECT_TRUE(Has(rep, "\n   criteria.\n"));
    }
  }
}

TEST_F(Echo_Direct, MomentCurvatureTableGetsBendingStiffness) {
  One_Section(40.0);
  Pile_Section_Record& p = RS().prob.sec.Pile_Section[1];
  // A user-defined EI section given as moment against curvature. Its bending stiffness is derived
  // by the echo.
  p.i_SectionType = SECTION_USER_EI;
  p.b_UserEI_MomentVsCurvature = L_TRUE;
  p.i_Number_of_UserEI_Thrusts = 1;
  p.rd_UserEI_Thrust[1] = 0.0;
  p.i_Number_of_UserEI_Points[1] = 3;
  const double m[3] = {0.0, 100.0, 200.0}, phi[3] = {0.0, 0.001, 0.004};
  for (int k = 1; k <= 3; ++k) {
    // The accessors take the thrust index first and then the point index, both 1-based.
    p.rd_UserEI_Moment(1, k) = m[k - 1];
    p.rd_UserEI_Curvature(1, k) = phi[k - 1];
  }
  Layer(1, SOIL_SAND, 0.0, 50.0);
  Echo_Input_Data();
  EXPECT_FALSE(Error_Recorded());
  // The stiffness is M / phi: point 2 gives 100 / 0.001 = 1e5 and point 3 gives 200 / 0.004 = 5e4.
  // Point 1 has phi 0, so it copies point 2 rather than dividing by zero.
  EXPECT_DOUBLE_EQ(p.rd_UserEI_EI(1, 1), 1.0e5);  // phi = 0: takes the stiffness of point 2
  EXPECT_DOUBLE_EQ(p.rd_UserEI_EI(1, 2), 1.0e5);
  EXPECT_DOUBLE_EQ(p.rd_UserEI_EI(1, 3), 5.0e4);
  std::string rep = Report();
  EXPECT_TRUE(Has(rep, "   Number of Moment-vs.-Curvature Points"));
  EXPECT_TRUE(Has(rep, "   Point         Bending Moment         Bending Stiffness         Bending Curvature\n"));
  EXPECT_TRUE(Has(rep, "= Pile with User-defined Nonlinear EI\n"));
}

TEST_F(Echo_Direct, TipShearCurveMustStartAtZeroAndIncrease) {
  struct Case {
    std::vector<double> x;
    int bad_point;
  } cases[] = {{{0.0, 0.1, 0.5}, 0}, {{0.1, 0.2}, 1}, {{0.0, 0.2, 0.2}, 3}, {{0.0, -0.1}, 2}};
  for (const Case& c : cases) {
    SetUp();
    One_Section(40.0);
    Layer(1, SOIL_SAND, 0.0, 50.0);
    Loading_Records& ld = RS().prob.load;
    ld.i_Number_of_Tip_Shear_Points = int(c.x.size());
    // Points are 1-based; the shear values 0, 10, 20 increase, so only x decides the outcome.
    for (std::size_t i = 0; i < c.x.size(); ++i) ld.Tip_Shear_Point[int(i) + 1] = {c.x[i], 10.0 * double(i)};
    Echo_Input_Data();
    std::string rep = Report();
    EXPECT_TRUE(Has(rep, "Shear Resistance Curve at Pile Tip \n"));
    if (c.bad_point == 0) {
      EXPECT_FALSE(Error_Recorded());
    } else {
      // Error 150 is recorded for any bad point. The echo stops before the printed-depth block,
      // which is written later.
      EXPECT_EQ(RS().status.i_ErrorNumber, 150);
      EXPECT_TRUE(Has(rep, "appears to be in error at point " + std::to_string(c.bad_point) + ".\n"));
      EXPECT_FALSE(Has(rep, "Specified Depths for Output of p-y Curves"));
    }
  }
}

TEST_F(Echo_Direct, PrintedPYDepthsAreCheckedAndListed) {
  struct Case {
    std::vector<double> depths;
    int error;
  } cases[] = {{{2.0, 10.0, 40.0}, 0}, {{2.0, 40.5}, 130}, {{10.0, 1.0}, 129}};
  for (const Case& c : cases) {
    SetUp();
    One_Section(40.0);
    Layer(1, SOIL_SAND, 2.0, 50.0);
    RS().prob.opt.i_PrintPYCurves = 1;
    Loading_Records& ld = RS().prob.load;
    ld.i_Number_of_Printed_PY_Depths = int(c.depths.size());
    for (std::size_t i = 0; i < c.depths.size(); ++i) ld.rd_PrintedPYDepth[int(i) + 1] = c.depths[i];
    Echo_Input_Data();
    std::string rep = Report();
    EXPECT_EQ(RS().status.i_ErrorNumber, c.error);
    if (c.error == 0) {
      // When every depth is valid, the count and the print switch are left as given.
      EXPECT_EQ(ld.i_Number_of_Printed_PY_Depths, 3);
      EXPECT_EQ(RS().prob.opt.i_PrintPYCurves, 1);
      EXPECT_TRUE(Has(rep, "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"));
      // Depth below the pile head and below the ground surface.
      EXPECT_TRUE(Has(rep, "    2" + std::string(21, ' ') + "10.000" + std::string(27, ' ') + "8.000\n"));
      EXPECT_TRUE(Has(rep, "Depth of ground surface below top of pile = 2.00 ft\n"));
    } else if (c.error == 130) {
      EXPECT_TRUE(Has(rep, "Input Point 2 at 40.50 ft was not printed because it is below the pile tip."));
    } else {
      EXPECT_TRUE(Has(rep, "Problem:  A depth above the ground surface was specified for the printing"));
    }
  }
}

TEST_F(Echo_Direct, PYModifiersMustStartAtTheGroundSurface) {
  One_Section(40.0);
  // Ground surface at 3 ft while the first modifier point is at 2 ft: error 121.
  Layer(1, SOIL_SAND, 3.0, 50.0);
  Loading_Records& ld = RS().prob.load;
  ld.i_Number_of_PY_Modifier_Points = 2;
  ld.PY_Modifier_Point[1] = {2.0, 0.8, 1.0};
  ld.PY_Modifier_Point[2] = {40.0, 0.8, 1.0};
  Echo_Input_Data();
  EXPECT_EQ(RS().status.i_ErrorNumber, 121);
  std::string rep = Report();
  EXPECT_TRUE(Has(rep, "Distribution of p-y modifiers with depth defined using 2 points\n"));
  EXPECT_TRUE(Has(rep, "          The ground surface is located at 3.000 ft.\n"));
  // The text is matched exactly, including its spelling.
  EXPECT_TRUE(Has(rep, "- Analysis uses p-y multiplers for group action\n"));

  SetUp();
  One_Section(40.0);
  Layer(1, SOIL_SAND, 3.0, 50.0);
  // One point at the ground depth of 3 ft passes, so the first point must match the ground
  // exactly.
  RS().prob.load.i_Number_of_PY_Modifier_Points = 1;
  RS().prob.load.PY_Modifier_Point[1] = {3.0, 0.8, 1.0};
  Echo_Input_Data();
  EXPECT_FALSE(Error_Recorded());
}

TEST_F(Echo_Direct, LRFDFactoredLoadsAndThrusts) {
  One_Section(40.0);
  Layer(1, SOIL_SAND, 0.0, 50.0);
  RS().prob.opt.b_UseLRFD = L_TRUE;
  Loading_Records& ld = RS().prob.load;
  // Two dead-load groups and one live-load group. The factors are applied to the sum over the
  // groups of each load type.
  ld.i_Number_of_LRFD_Groups = 3;
  ld.LRFD_Load_Group[1].i_LoadType = LRFD_DL;
  ld.LRFD_Load_Group[1].rd_HorizontalForce = 100.0;
  ld.LRFD_Load_Group[1].rd_AxialForce = 8000.0;
  ld.LRFD_Load_Group[2].i_LoadType = LRFD_DL;
  ld.LRFD_Load_Group[2].rd_HorizontalForce = 50.0;
  ld.LRFD_Load_Group[3].i_LoadType = LRFD_LL;
  ld.LRFD_Load_Group[3].rd_HorizontalForce = 20.0;
  ld.LRFD_Load_Group[3].rd_AxialForce = 4000.0;
  ld.i_Number_of_LRFD_Combinations = 2;
  for (int c = 1; c <= 2; ++c) {
    ld.LRFD_Combination[c].rd_FlexureFactor = 0.75;
    ld.LRFD_Combination[c].rd_ShearFactor = 0.9;
  }
  ld.LRFD_Combination[1].rd_LoadFactor[LRFD_DL] = 1.25;
  // A factor of 0 drops the live load from combination 1: its formula shows only DL, and its table
  // row shows -- in that column.
  ld.LRFD_Combination[1].rd_LoadFactor[LRFD_LL] = 0.0;
  ld.LRFD_Combination[1].name.set(std::string("Strength I"));
  ld.LRFD_Combination[2].rd_LoadFactor[LRFD_DL] = 1.25;
  ld.LRFD_Combination[2].rd_LoadFactor[LRFD_LL] = 2.5;
  ld.LRFD_Combination[2].name.set(std::string("Strength II"));
  Echo_Input_Data();
  EXPECT_FALSE(Error_Recorded());
  std::string rep = Report();
  // 1.25 x (100 + 50) + 2.5 x 20 = 237.5; axial 1.25 x 8000 and 1.25 x 8000 + 2.5 x 4000.
  EXPECT_TRUE(Has(rep, "Factored Horizontal Force =             237.50 lbs\n"));
  EXPECT_TRUE(Has(rep, "Factored Load =  1.25*DL + 2.50*LL \n"));
  EXPECT_TRUE(Has(rep, "Factored Load =  1.25*DL \n"));
  // The two combinations give different axial totals, 10000 and 20000 lbs, so two unique thrusts
  // are kept.
  EXPECT_TRUE(Has(rep, "Number of Unique Axial Thrust Values = 2\n"));
  EXPECT_TRUE(Has(rep, "     2                20000.00\n"));  // listed in input units
  EXPECT_EQ(ld.i_Number_of_Thrusts, 2);
  // Stored in kips while listed in lbs: 10000 lbs is 10.0 and 20000 lbs is 20.0.
  EXPECT_EQ(ld.Axial_Thrust_List[1], 10.0);  // kips
  EXPECT_EQ(ld.Axial_Thrust_List[2], 20.0);
  EXPECT_FALSE(Has(rep, "Factored Loads Transformed for Pile Batter"));
  // With LRFD the ordinary pile-head loading block is not written.
  EXPECT_FALSE(Has(rep, "Pile-head Loading and Pile-head Fixity Conditions"));
  EXPECT_TRUE(Has(rep, "\n   1  1.25     --"));  // a factor of 0 is shown as --

  SetUp();
  One_Section(40.0);
  Layer(1, SOIL_SAND, 0.0, 50.0);
  RS().prob.opt.b_UseLRFD = L_TRUE;
  // A nonzero batter angle alone adds the block of loads transformed for batter, even with no load
  // groups.
  RS().prob.load.rd_BatterAngle = 0.1;
  RS().prob.load.i_Number_of_LRFD_Combinations = 1;
  RS().prob.load.LRFD_Combination[1].rd_LoadFactor[LRFD_DL] = 1.0;
  Echo_Input_Data();
  EXPECT_TRUE(Has(Report(), "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

TEST_F(Echo_Direct, UnitWeightLimitsIncludeTheirBounds) {
  struct Case {
    int units;
    double low, high;
    bool warned;
  } cases[] = {{US_UNITS, 20.0, 100.0, true},   {US_UNITS, 20.01, 139.99, false},
               {US_UNITS, 60.0, 140.0, true},   {SI_UNITS, double(3.15f), 18.0, true},
               {SI_UNITS, 3.16, 21.99, false},  {SI_UNITS, 10.0, 22.0, true}};
  for (const Case& c : cases) {
    SetUp();
    RS().prob.opt.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    One_Section(40.0);
    Layer(1, SOIL_SAND, 0.0, 10.0, c.low);
    Layer(2, SOIL_FROZEN_SOIL, 10.0, 20.0, 0.0);  // no unit weight: not checked
    Layer(3, SOIL_SAND, 20.0, 50.0, c.high);
    Echo_Input_Data();
    // The report warning and the message text must agree for each case.
    EXPECT_EQ(Has(Report(), "**** Warning - Possible Input Data Error ****"), c.warned)
        << c.units << " " << c.low << " " << c.high;
    EXPECT_EQ(Has(Contents(CH_MESSAGE), "Values entered for effective unit weights"), c.warned);
  }
}

TEST_F(Echo_Direct, GenericUnitWeightsAreNotChecked) {
  RS().prob.opt.IUNITS = GENERIC_UNITS;
  Set_Unit_Labels(GENERIC_UNITS);
  One_Section(40.0);
  // A unit weight of 0 would fall outside both the US and SI limits. Here it draws only the note
  // that generic units cannot be checked.
  Layer(1, SOIL_SAND, 0.0, 50.0, 0.0);
  Echo_Input_Data();
  std::string rep = Report();
  EXPECT_TRUE(Has(rep, "Values of effective unit weight cannot be checked because \n"));
  EXPECT_FALSE(Has(rep, "Possible Input Data Error"));
}

TEST_F(Echo_Direct, SummaryColumnsFollowTheModels) {
  const std::string coh = " Cohesion    ", fric = " Friction    ", qu = "    qu       ",
                    rqd = "     or      ", e50 = "  Factor     ", j = "     J       ",
                    kpy = "   kpy       ", emass = "Rock Emass   ", krm = "   krm       ",
                    test = "   Test      ", esg = " Subgrade    ", dr = " Density     ",
                    g0 = " Modulus G_0 ";
  struct Case {
    int code;
    std::string columns;  // heading line 2 after the fixed columns
  } cases[] = {{SOIL_SOFT_CLAY, coh + e50},
               {SOIL_SOFT_CLAY_J, coh + j},
               {SOIL_STIFF_CLAY_WATER, coh + e50 + kpy},
               {SOIL_STIFF_CLAY_NO_WATER, coh + e50},
               {SOIL_STIFF_CLAY_K, coh + e50 + kpy},
               {SOIL_SAND, fric + kpy},
               {SOIL_API_SAND, fric + kpy},
               {SOIL_LIQUEFIED_SAND, ""},
               {SOIL_WEAK_ROCK, qu + rqd + emass + krm},
               {SOIL_VUGGY_LIMESTONE, qu},
               {SOIL_PIEDMONT, test + test},
               {SOIL_CEMENTED_SILT, coh + fric + e50 + kpy},
               {SOIL_LOESS, test + test},
               {SOIL_ELASTIC_SUBGRADE, esg},
               {SOIL_USER_PY, ""},
               {SOIL_MASSIVE_ROCK, qu + rqd},
               {SOIL_FROZEN_SOIL, ""},
               {SOIL_PISA_CLAY, coh + g0},
               {SOIL_PISA_SAND, dr + g0},
               {SOIL_PISA_CUSTOM, coh + dr + g0}};
  const std::string fixed = "Layer               Soil Type                   Depth       Unit Wt.   ";
  for (const Case& c : cases) {
    SetUp();
    One_Section(40.0);
    Layer(1, c.code, 0.0, 50.0);
    Echo_Input_Data();
    // The leading "\n" and the trailing "\n" make the match cover the whole heading line, so an
    // extra column would fail it.
    EXPECT_TRUE(Has(Report(), "\n" + fixed + c.columns + "\n")) << "model code " << c.code;
  }
  // Two layers: the columns of both models, in the fixed column order.
  SetUp();
  One_Section(40.0);
  Layer(1, SOIL_ELASTIC_SUBGRADE, 0.0, 10.0);
  Layer(2, SOIL_SOFT_CLAY, 10.0, 50.0);
  // Point 3 is the top of layer 2, the clay.
  RS().prob.soil.Soil_Profile_Points.rd_c[3] = 250.0;
  Echo_Input_Data();
  std::string rep = Report();
  // The union of both models' columns is written in the fixed order of cohesion, e50 and then the
  // subgrade modulus, even though the subgrade layer comes first.
  EXPECT_TRUE(Has(rep, "\n" + fixed + coh + e50 + esg + "\n"));
  auto rows = Lines_Starting(rep, "    2   Soft Clay");
  ASSERT_EQ(rows.size(), 1u);
  // The clay row: cohesion 250.0000, e50 entered as 0 and written as default, and -- in the
  // subgrade column.
  EXPECT_EQ(rows[0].substr(71), "  250.0000     default        --       ");
}

// The PISA values of layer 1: s_u 100, G_0 100000 and D_R at its top and
// bottom (percent).
namespace {
void Pisa_Values(double DR_top, double DR_bottom) {
  // Points 1 and 2 are the top and bottom of layer 1, so these values apply to layer 1 only.
  Soil_Profile_Record& sp = RS().prob.soil.Soil_Profile_Points;
  sp.rd_c[1] = sp.rd_c[2] = 100.0;
  sp.rd_DR[1] = DR_top;
  sp.rd_DR[2] = DR_bottom;
  sp.rd_G0[1] = sp.rd_G0[2] = 100000.0;
}
}  // namespace

// The calibration range of the PISA models (L/D 2..6, D 5..10 m, sand D_R
// 45..90 %) gives one warning per layer that names what lies outside; L is
// the depth of the tip below the ground surface, D the p-y width at the tip.
TEST_F(Echo_Direct, PisaCalibrationRangeWarnsOncePerLayer) {
  struct Case {
    // L is the tip length minus the ground depth. SI in range: 122.5 - 87.5 = 35 over 10 is 3.5.
    // "D 12" gives 35 / 12, inside 2 to 6, so only D is named. "4.99" gives (9.485 - 2) / 4.99 =
    // 1.5. The bounds 30 / 5 = 6, D 5 and D_R 45 and 90 count as inside. Generic: 12 / 3 = 4
    // passes, 30 / 3 = 10 fails.
    const char* name;
    int units, code;
    double gs, length, D;  // depth units, dimension units
    double DR_top, DR_bottom;
    std::vector<std::string> lines;  // the lines naming what lies outside; none: no warning
  } cases[] = {
      {"SI sand in range", SI_UNITS, SOIL_PISA_SAND, 87.5, 122.5, 10.0, 75, 75, {}},
      {"SI sand D 12 m", SI_UNITS, SOIL_PISA_SAND, 0.0, 35.0, 12.0, 75, 75,
       {"   pile diameter at the tip D = 12.000 m, outside 5 to 10 m"}},
      {"SI sand D 4.99 m, L/D 1.5", SI_UNITS, SOIL_PISA_SAND, 2.0, 9.485, 4.99, 75, 75,
       {"   embedded length over diameter L/D = 1.50, outside 2 to 6",
        "   pile diameter at the tip D = 4.990 m, outside 5 to 10 m"}},
      {"SI sand L/D 6 and D 5 on the bounds", SI_UNITS, SOIL_PISA_SAND, 0.0, 30.0, 5.0, 45, 90, {}},
      {"SI sand D_R at the bottom", SI_UNITS, SOIL_PISA_SAND, 0.0, 35.0, 10.0, 80, 95,
       {"   relative density D_R = 95.0 % at the bottom of the layer, outside 45 to 90 %"}},
      {"SI sand D_R at both ends", SI_UNITS, SOIL_PISA_SAND, 0.0, 35.0, 10.0, 30, 44.9,
       {"   relative density D_R = 30.0 % at the top of the layer, outside 45 to 90 %",
        "   relative density D_R = 44.9 % at the bottom of the layer, outside 45 to 90 %"}},
      {"SI clay: D_R not checked", SI_UNITS, SOIL_PISA_CLAY, 0.0, 35.0, 10.0, 0, 0, {}},
      {"SI clay L/D 7", SI_UNITS, SOIL_PISA_CLAY, 10.0, 80.0, 10.0, 0, 0,
       {"   embedded length over diameter L/D = 7.00, outside 2 to 6"}},
      // 120 in = 3.048 m; L/D = 60 ft x 12 / 120 in = 6.
      {"US D 120 in", US_UNITS, SOIL_PISA_SAND, 0.0, 60.0, 120.0, 75, 75,
       {"   pile diameter at the tip D = 3.048 m, outside 5 to 10 m"}},
      // 300 in = 7.62 m; L/D = 150 ft x 12 / 300 in = 6.
      {"US in range", US_UNITS, SOIL_PISA_CLAY, 20.0, 170.0, 300.0, 0, 0, {}},
      {"generic: D not checked", GENERIC_UNITS, SOIL_PISA_SAND, 0.0, 12.0, 3.0, 75, 75, {}},
      {"generic L/D 10", GENERIC_UNITS, SOIL_PISA_SAND, 0.0, 30.0, 3.0, 75, 75,
       {"   embedded length over diameter L/D = 10.00, outside 2 to 6"}},
      {"custom: its own calibration", SI_UNITS, SOIL_PISA_CUSTOM, 0.0, 10.0, 12.0, 99, 99, {}},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to every failure in this iteration.
    SCOPED_TRACE(c.name);
    SetUp();
    RS().prob.opt.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    // The tip lies at the layer bottom, so the soil-depth error cannot occur and the ASSERT on
    // error number 0 holds.
    One_Section(c.length, c.D);
    // The unit weights of 64 and 10 fall inside the unit-weight limits for their units.
    Layer(1, c.code, c.gs, c.length, c.units == US_UNITS ? 64.0 : 10.0);
    Pisa_Values(c.DR_top, c.DR_bottom);
    Echo_Input_Data();
    ASSERT_EQ(RS().status.i_ErrorNumber, 0);
    const std::string rep = Report(), msg = Contents(CH_MESSAGE);
    const bool warned = !c.lines.empty();
    // Warning 360 is counted once per layer, however many lines name what lies outside.
    EXPECT_EQ(RS().status.i_WarningCount[360], warned ? 1 : 0);
    for (const std::string& text : {rep, msg}) {
      EXPECT_EQ(Has(text, "**** Warning - PISA Model Extrapolated ****"), warned) << text;
      if (!warned) continue;
      // The report and the message hold the same block. Only sand and clay are named because the
      // custom case never warns.
      std::string block = "\nSoil layer 1 (" + std::string(c.code == SOIL_PISA_SAND ? "PISASand" : "PISAClay") +
                          "): the pile lies outside the range the model was calibrated for:\n";
      for (const std::string& l : c.lines) block += l + "\n";
      block += "The model is extrapolated there. This is not an error; check the results.\n";
      EXPECT_TRUE(Has(text, block)) << text;
    }
  }
  // Two layers out of range: one warning each.
  SetUp();
  RS().prob.opt.IUNITS = SI_UNITS;
  Set_Unit_Labels(SI_UNITS);
  // A tip diameter of 12 m is outside 5 to 10 m for both layers, so each adds its own warning.
  One_Section(35.0, 12.0);
  Layer(1, SOIL_PISA_CLAY, 0.0, 10.0, 10.0);
  Layer(2, SOIL_PISA_SAND, 10.0, 40.0, 10.0);
  Soil_Profile_Record& sp = RS().prob.soil.Soil_Profile_Points;
  // Points 1 to 4 cover the top and bottom of both layers.
  for (int j = 1; j <= 4; ++j) {
    sp.rd_c[j] = 100.0;
    sp.rd_DR[j] = 75.0;
    sp.rd_G0[j] = 100000.0;
  }
  Echo_Input_Data();
  EXPECT_EQ(RS().status.i_WarningCount[360], 2);
  EXPECT_TRUE(Has(Report(), "\nSoil layer 2 (PISASand): the pile lies outside"));
}

// A battered pile or a sloping ground takes the PISA layers outside their
// formulation: warning 361 per PISA layer; other layers are not concerned.
TEST_F(Echo_Direct, PisaLayerUnderBatterOrSlopeWarns) {
  struct Case {
    double batter_deg, slope_deg;
    bool warned;
  } cases[] = {{0.0, 0.0, false}, {5.0, 0.0, true}, {0.0, -10.0, true}, {1.0e-5, 0.0, false}};
  for (const Case& c : cases) {
    SetUp();
    RS().prob.opt.IUNITS = SI_UNITS;
    Set_Unit_Labels(SI_UNITS);
    One_Section(35.0, 10.0);
    Layer(1, SOIL_SAND, 0.0, 5.0, 10.0);
    // Only layer 2 is a PISA layer; the sand above it is not counted in warning 361.
    Layer(2, SOIL_PISA_SAND, 5.0, 40.0, 10.0);
    Soil_Profile_Record& sp = RS().prob.soil.Soil_Profile_Points;
    sp.rd_DR[3] = sp.rd_DR[4] = 75.0;
    sp.rd_G0[3] = sp.rd_G0[4] = 100000.0;
    // The angles are stored in radians; the message writes them back in degrees.
    RS().prob.load.rd_BatterAngle = c.batter_deg * 3.141592653589793 / 180.0;
    RS().prob.load.rd_SlopeAngle = c.slope_deg * 3.141592653589793 / 180.0;
    Echo_Input_Data();
    EXPECT_EQ(RS().status.i_WarningCount[361], c.warned ? 1 : 0) << c.batter_deg << " " << c.slope_deg;
    EXPECT_EQ(Has(Report(), "**** Warning - PISA Model Outside Its Formulation ****"), c.warned);
    if (c.batter_deg == 5.0) {
      EXPECT_TRUE(Has(Contents(CH_MESSAGE),
                      "Soil layer 2 (PISASand): the PISA models are formulated for a vertical pile in "
                      "level\nground. The pile batter angle is 5.000 degrees and the ground slope angle "
                      "0.000 degrees;\nthe layer's reactions take neither into account.\n"));
    }
  }
}

// The PISA layers' lines in the layering block: their headline and values,
// and the parameter table of a custom layer.
TEST_F(Echo_Direct, PisaLayersEchoTheirValuesAndCustomTable) {
  RS().prob.opt.IUNITS = SI_UNITS;
  Set_Unit_Labels(SI_UNITS);
  One_Section(35.0, 10.0);
  Layer(1, SOIL_PISA_CLAY, 0.0, 5.0, 9.0);
  Layer(2, SOIL_PISA_SAND, 5.0, 10.0, 10.0);
  Layer(3, SOIL_PISA_CUSTOM, 10.0, 40.0, 10.5);
  Soil_Profile_Record& sp = RS().prob.soil.Soil_Profile_Points;
  // Index 0 is unused. Points 1 and 2 belong to layer 1, 3 and 4 to layer 2, and 5 and 6 to layer
  // 3.
  const double su[7] = {0, 80, 120, 0, 0, 150, 200}, DR[7] = {0, 0, 0, 70, 80, 60, 65},
               G0[7] = {0, 5e4, 6e4, 7e4, 8e4, 9e4, 1e5};
  for (int j = 1; j <= 6; ++j) {
    sp.rd_c[j] = su[j];
    sp.rd_DR[j] = DR[j];
    sp.rd_G0[j] = G0[j];
  }
  Pisa_Model& m = RS().prob.soil.Pisa_Custom[3];
  // A custom layer normalised as sand, which the echo states on the normalisation line.
  m.i_Soil = PISA_SAND;
  // Rule fields run type, variable and then five constants, printed in the table in that order.
  m.rule(PISA_P, PISA_YU) = {PISA_EXPONENTIAL, PISA_Z_OVER_D, 10.7, 0.5, -7.101, 0.0, -0.3085};
  m.rule(PISA_M, PISA_XU) = {PISA_YU_OVER_K, PISA_Z_OVER_D, 0.0, 0.0, 0.0, 0.0, 0.0};
  m.rule(PISA_MB, PISA_K) = {PISA_LINEAR, PISA_L_OVER_D, 0.2146, 0.0, -0.002132, 0.0, 0.0};
  Echo_Input_Data();
  const std::string rep = Report();
  EXPECT_TRUE(Has(rep, "Layer 1 is a monopile clay (PISA, Cowden calibration)\n"));
  EXPECT_TRUE(Has(rep, "Layer 2 is a monopile sand (PISA, general Dunkirk sand model)\n"));
  EXPECT_TRUE(Has(rep, "Layer 3 is a monopile soil (PISA, custom parameters)\n"));
  EXPECT_TRUE(Has(rep, "   Undrained shear strength s_u at top of layer        =      80.0000 kPa\n"
                       "   Undrained shear strength s_u at bottom of layer     =     120.0000 kPa\n"
                       "   Small-strain shear modulus G_0 at top of layer      =   50000.0000 kPa\n"));
  EXPECT_TRUE(Has(rep, "   Relative density D_R at top of layer                =      70.0000 %\n"));
  // D_R at the bottom (65) is followed by G_0 at the top (90000); both belong to layer 3, points 6
  // and 5.
  EXPECT_TRUE(Has(rep, "   Relative density D_R at bottom of layer             =      65.0000 %\n"
                       "   Small-strain shear modulus G_0 at top of layer      =   90000.0000 kPa\n"));
  EXPECT_TRUE(Has(rep, "   Normalisation of the reactions                      = sand (sigma'_v; |p| D for m)\n"));
  EXPECT_TRUE(Has(rep, "   p         y_u     exponential  z/D           10.7000     0.500000"
                       "      -7.1010       0.0000    -0.308500\n"));
  EXPECT_TRUE(Has(rep, "   m         x_u     y_u/k        z/D            0.0000"));
  EXPECT_TRUE(Has(rep, "   M_B       k       linear       L/D          0.214600       0.0000"
                       "    -0.002132       0.0000       0.0000\n"));
  // Four rows start with H_B even though no H_B rule was set here.
  EXPECT_EQ(Lines_Starting(rep, "   H_B       ").size(), 4u);
  auto rows = Lines_Starting(rep, "    2   PISA Sand (Dunkirk)");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Lines_Starting(rep, "    3   PISA Custom").size(), 1u);
  EXPECT_EQ(Lines_Starting(rep, "    1   PISA Clay (Cowden)").size(), 1u);
}

// Every block heading: its count of empty lines, the rule of 80, the text after
// its blanks, the rule and one empty line; the blocks come in their order.
TEST_F(Echo_Direct, BlockHeadingsKeepTheirLayoutAndOrder) {
  One_Section(40.0);
  // Layer 1 is frozen soil with no unit weight, and layer 2 is sand. The modifier point below sits
  // at the ground depth of 0, so no error 121 stops the echo.
  Layer(1, SOIL_FROZEN_SOIL, 0.0, 10.0, 0.0);
  Layer(2, SOIL_SAND, 10.0, 50.0);
  Loading_Records& ld = RS().prob.load;
  ld.i_Number_of_PY_Modifier_Points = 1;
  ld.PY_Modifier_Point[1] = {0.0, 0.8, 1.0};
  ld.i_Number_of_Soil_Movement_Points = 2;
  ld.Soil_Movement_Point[1] = {0.0, 1.0};
  ld.Soil_Movement_Point[2] = {20.0, 0.0};
  ld.i_Number_of_Distributed_Points = 2;
  ld.Distributed_Load_Point[1] = {0.0, 5.0};
  ld.Distributed_Load_Point[2] = {120.0, 5.0};
  ld.i_Number_of_Tip_Shear_Points = 2;
  ld.Tip_Shear_Point[1] = {0.0, 0.0};
  ld.Tip_Shear_Point[2] = {0.5, 100.0};
  RS().prob.opt.i_PrintPYCurves = 1;
  ld.i_Number_of_Printed_PY_Depths = 1;
  ld.rd_PrintedPYDepth[1] = 5.0;
  Echo_Input_Data();
  ASSERT_FALSE(Error_Recorded()) << Report();
  // Each heading must match a whole line: its count of blanks followed by its text.
  const std::vector<std::string> lines = Split_Lines(Report());
  const std::string rule(80, '-');
  struct Case {
    const char* text;
    int empty_before, blanks;
  } cases[] = {{"Problem Title", 2, 32},
               {"Program Options", 1, 31},
               {"Pile Structural Properties and Geometry", 0, 20},
               {"Ground Slope and Pile Batter Angles", 2, 22},
               {"Soil and Rock Layering Information", 2, 23},
               {"Summary of Soil Properties", 2, 27},
               {"p-y Modification Factors for Group Action", 3, 19},
               {"Lateral Soil Movements", 3, 29},
               {"Loading Type", 3, 33},
               {"Distributed Lateral Loading", 3, 27},
               {"Pile-head Loading and Pile-head Fixity Conditions", 3, 15},
               {"Shear Resistance Curve at Pile Tip ", 3, 22},
               {"Specified Depths for Output of p-y Curves", 3, 19}};
  std::size_t previous = 0;
  for (const Case& c : cases) {
    const std::string heading = std::string(std::size_t(c.blanks), ' ') + c.text;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != heading) ++at;
    ASSERT_LT(at, lines.size()) << c.text;
    EXPECT_GT(at, previous) << c.text << " out of order";
    previous = at;
    // Ensures that the indexes at - 1 - e below stay in range before they are read.
    ASSERT_GE(at, std::size_t(c.empty_before) + 1) << c.text;
    // Ensures that at + 1 and at + 2 exist before they are read.
    ASSERT_LT(at + 2, lines.size()) << c.text;
    EXPECT_EQ(lines[at - 1], rule) << c.text;
    EXPECT_EQ(lines[at + 1], rule) << c.text;
    EXPECT_EQ(lines[at + 2], "") << c.text;
    for (int e = 1; e <= c.empty_before; ++e)
      EXPECT_EQ(lines[at - 1 - std::size_t(e)], "") << c.text << " empty line " << e;
    // The sections end with their last value line, right above the empty lines.
    if (c.empty_before == 2 && std::string(c.text) == "Ground Slope and Pile Batter Angles") {
      // at - 1 is the rule, and at - 2 and at - 3 are the two empty lines. at - 4 is therefore the
      // last value line of the pile block.
      EXPECT_EQ(lines[at - 4].compare(0, 21, "   Section Diameter  "), 0) << lines[at - 4];
    }
  }
  // A frozen soil layer has no headline text after its number.
  EXPECT_EQ(Lines_Starting(Report(), "Layer 1").size(), 1u);
  // Only one line starts with "Layer 1", and it holds nothing after the number.
  EXPECT_EQ(Lines_Starting(Report(), "Layer 1")[0], "Layer 1");
}

// The blocks of errors INP00018 and INP00021 end with their last text line.
TEST_F(Echo_Direct, SoilDepthAndModifierErrorBlocksEndWithTheirText) {
  // A 60 ft pile over a profile to 50 ft stops with error 118.
  One_Section(60.0);
  Layer(1, SOIL_SAND, 0.0, 50.0);
  Echo_Input_Data();
  EXPECT_EQ(RS().status.i_ErrorNumber, 118);
  const std::string tail18 =
      "**** Input Data Error No. 18 ****\n\n"
      "Problem: The depth at the bottom of the lowermost soil layer is 50.000 ft\n"
      "         This depth is higher than the tip of the pile at 60.000 ft.\n"
      "Solution: Increase the depth of the soil profile or shorten the pile length.\n"
      "\n\nOrmyx ended prematurely due to input error number INP00018\n";  // the recorder's lines
  std::string rep = Report();
  ASSERT_GE(rep.size(), tail18.size());
  // The report must end exactly with this block, with no trailing text after the INP00018 line.
  EXPECT_EQ(rep.substr(rep.size() - tail18.size()), tail18);

  SetUp();
  One_Section(40.0);
  // A ground surface at 3 ft with the first modifier point at 2 ft gives error 121, which ends
  // with the INP00021 line.
  Layer(1, SOIL_SAND, 3.0, 50.0);
  RS().prob.load.i_Number_of_PY_Modifier_Points = 1;
  RS().prob.load.PY_Modifier_Point[1] = {2.0, 0.8, 1.0};
  Echo_Input_Data();
  EXPECT_EQ(RS().status.i_ErrorNumber, 121);
  const std::string tail21 =
      "Solution:  Correct the input data so that the first depth for \n"
      "          the p-multiplier data is the same as the elevation as the \n"
      "          ground surface.\n"
      "\n\nOrmyx ended prematurely due to input error number INP00021\n";
  rep = Report();
  ASSERT_GE(rep.size(), tail21.size());
  EXPECT_EQ(rep.substr(rep.size() - tail21.size()), tail21);
}

// Generic units write their unit-weight note even for a profile without layers.
TEST_F(Echo_Direct, GenericUnitWeightNoteNeedsNoLayers) {
  RS().prob.opt.IUNITS = GENERIC_UNITS;
  Set_Unit_Labels(GENERIC_UNITS);
  // No Layer call is made, so the profile has no layers. The generic note is written anyway, in
  // both the report and the message channel.
  One_Section(40.0);
  Echo_Input_Data();
  EXPECT_TRUE(Has(Report(), "\n**** Warning ****\n\nValues of effective unit weight cannot be checked "
                            "because \ngeneral units have been selected.\n"));
  EXPECT_TRUE(Has(Contents(CH_MESSAGE), "general units have been selected."));
}
