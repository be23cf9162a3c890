// The SOIL LAYERS reader: values of every p-y model land in the right lists
// and consume the right lines, user p-y curves, massive rock, capacity and
// code errors, and the US customary conversion of the soil records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/run_files.h"
#include "engine/run_state.h"
#include "input/reader.h"
#include "input/tokenizer.h"
#include "pycurves/pisa.h"
#include "tests/test_support.h"

namespace ormyx {
namespace {

// Shorthand for the soil records of the run state; every check below reads through it or through
// Pts, so each sees whatever state the last Read left.
Soil_Records& Soil() { return RS().prob.soil; }
// The profile points hold the per-point values, numbered from 1 with two points per layer (top,
// then bottom), so layer k owns points 2k-1 and 2k.
Soil_Profile_Record& Pts() { return RS().prob.soil.Soil_Profile_Points; }

// Each test gets a fresh run state in US units and a temp directory of its own for the report
// file; tests that need SI call Start again before reading.
class ReadSoil : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ormyx_test::Make_Temp_Dir("soil");
    Start(US_UNITS);
  }
  void TearDown() override {
    // The run state is reset before the directory goes, so a test that fails midway does not hand
    // its soil records to the next test.
    Reset_Run_State();
    std::filesystem::remove_all(dir_);
  }

  // The name table and the unit system are set after the reset, on the fresh state; tests that
  // switch units mid-test call this again, which also clears every soil record read so far.
  void Start(int units) {
    Reset_Run_State();
    Initialize_Soil_Model_Names();
    RS().prob.opt.IUNITS = units;
  }

  // Read the section from text (the lines after the SOIL LAYERS line); the
  // report goes to a file of its own so its error block can be inspected.
  void Read(const std::string& text) {
    std::FILE* fp = std::tmpfile();
    // An ASSERT in a void helper only returns from Read; the calling test goes on, and its own
    // checks then fail.
    ASSERT_NE(fp, nullptr);
    std::fputs(text.c_str(), fp);
    std::rewind(fp);
    // A file left open by an earlier Read in the same test is closed before it is replaced.
    if (RS().files.input) std::fclose(RS().files.input);
    RS().files.input = fp;
    // Each Read overwrites report.out, so Report shows only the block of the latest section read.
    ASSERT_TRUE(Open_Output(CH_REPORT, dir_ + "/report.out"));
    // Next_Line later reads on from the same input, so it sees exactly the line after the last one
    // the reader took.
    Input_Begin();
    Read_Soil_Layers();
    Close_Output(CH_REPORT);
  }
  // Read back after Read has closed the report channel.
  std::string Report() const { return ormyx_test::Read_File(dir_ + "/report.out"); }
  // The next line the reader left unread.
  std::string Next_Line() {
    std::string line;
    // The "<eof>" sentinel makes a reader that swallowed the terminator line show up as a mismatch
    // rather than as an empty string.
    if (!Read_Text_Line(line)) return "<eof>";
    return line;
  }
  // Zero after a clean read; the error tests compare it with the number each bad entry should
  // leave.
  int Error() const { return RS().status.i_ErrorNumber; }

  std::string dir_;
};

TEST(SoilModelNames, TableOfKeywordsBlankPaddedToTen) {
  Reset_Run_State();
  Initialize_Soil_Model_Names();
  // Indexed by model code, so slot 0 is never read; each name is compared after padding with
  // spaces to ten characters, e.g. "Sand" plus six spaces.
  const char* expected[21] = {nullptr,    "SoftClay", "StfClyBW",  "StfClyAW",  "StfClyAK",
                              "Sand",     "API Sand", "Liq Sand",  "WeakRock",  "Vuggy LS",
                              "Piedmont", "Cem Silt", "KS Loess",  "Elast SG",  "User p-y",
                              "SoftClyJ", "MassRock", "Frz Soil",  "PISAClay",  "PISASand",
                              "PISACust"};
  for (int code = 1; code <= 20; ++code) {
    std::string padded(expected[code]);
    padded.resize(10, ' ');
    EXPECT_EQ(Soil().Soil_Model_Names(code).view(), padded) << "code " << code;
  }
  // A plain TEST has no TearDown, so it resets the state itself.
  Reset_Run_State();
}

// One layer of each model: the values land in their lists and the reader
// stops exactly after the layer's lines (the next line is "NEXT").
struct Model_Case {
  // Used both as the trace label and, padded to ten characters, as the model name the layer's code
  // must look up.
  const char* name;
  const char* text;  // the lines after the number of layers
  std::function<void()> check;
};

// Each case is read as "1\n" (one layer), then its text, then "NEXT"; a model that reads too few
// or too many lines leaves something other than "NEXT" as the next line.
TEST_F(ReadSoil, EveryModelStoresItsValuesAndConsumesItsLines) {
  const Model_Case cases[] = {
      {"SoftClay", "1 0 10\n110 500 0.02\n115 600 0.01\n",
       [] {
         // Soft clay value lines are unit weight, cohesion and strain at 50 percent; the top line
         // fills point 1 and the bottom line fills point 2.
         EXPECT_EQ(Pts().rd_Gamma(1), 110);
         EXPECT_EQ(Pts().rd_c(1), 500);
         EXPECT_EQ(Pts().rd_Epsilon50(1), 0.02);
         EXPECT_EQ(Pts().rd_Gamma(2), 115);
         EXPECT_EQ(Pts().rd_c(2), 600);
         EXPECT_EQ(Pts().rd_Epsilon50(2), 0.01);
       }},
      {"SoftClyJ", "15 0 10\n110 500 0.02 0.5\n115 600 0.01 0.25\n",
       [] {
         // SoftClyJ adds a fourth value per line, stored in the J list of that point.
         EXPECT_EQ(Pts().rd_c(1), 500);
         EXPECT_EQ(Pts().rd_J(1), 0.5);
         EXPECT_EQ(Pts().rd_J(2), 0.25);
         EXPECT_EQ(Pts().rd_Epsilon50(2), 0.01);
       }},
      {"StfClyBW", "2 0 10\n120 2000 0.005 500\n125 3000 0.004 1000\n",
       [] {
         // The fourth value of stiff clay goes to the layer, not the point: the top line gives
         // kTop and the bottom line gives kBottom of layer 1.
         EXPECT_EQ(Pts().rd_c(1), 2000);
         EXPECT_EQ(Pts().rd_Epsilon50(1), 0.005);
         EXPECT_EQ(Soil().rd_kTop(1), 500);
         EXPECT_EQ(Soil().rd_kBottom(1), 1000);
         EXPECT_EQ(Pts().rd_c(2), 3000);
       }},
      {"StfClyAW", "3 0 10\n120 2000 0.005\n125 3000 0.004\n",
       [] {
         EXPECT_EQ(Pts().rd_c(2), 3000);
         EXPECT_EQ(Pts().rd_Epsilon50(2), 0.004);
         // StfClyAW lines have no fourth value, so the layer's k stays 0.
         EXPECT_EQ(Soil().rd_kTop(1), 0);
       }},
      {"StfClyAK", "4 0 10\n120 2000 0.005 400\n125 3000 0.004 800\n",
       [] {
         EXPECT_EQ(Soil().rd_kTop(1), 400);
         EXPECT_EQ(Soil().rd_kBottom(1), 800);
       }},
      {"Sand", "5 0 10\n115 32 90\n118 36 125\n",
       [] {
         // Sand lines are unit weight, friction angle and k; nothing goes into the cohesion list.
         EXPECT_EQ(Pts().rd_Gamma(1), 115);
         EXPECT_EQ(Pts().rd_Phi(1), 32);
         EXPECT_EQ(Pts().rd_Phi(2), 36);
         EXPECT_EQ(Soil().rd_kTop(1), 90);
         EXPECT_EQ(Soil().rd_kBottom(1), 125);
         EXPECT_EQ(Pts().rd_c(1), 0);
       }},
      {"API Sand", "6 0 10\n115 30 60\n118 34 90\n",
       [] {
         EXPECT_EQ(Pts().rd_Phi(2), 34);
         EXPECT_EQ(Soil().rd_kBottom(1), 90);
       }},
      {"Liq Sand", "7 0 10\n60\n62\n",
       [] {
         // Liquefied sand lines carry the unit weight alone.
         EXPECT_EQ(Pts().rd_Gamma(1), 60);
         EXPECT_EQ(Pts().rd_Gamma(2), 62);
       }},
      {"WeakRock", "8 0 10\n140 1000 50000 60 0.0005\n145 1200 60000 70 0.0004\n",
       [] {
         // Weak rock lines are unit weight, strength (in the cohesion list), k, RQD and strain,
         // with the k of the two lines split into kTop and kBottom.
         EXPECT_EQ(Pts().rd_c(1), 1000);
         EXPECT_EQ(Soil().rd_kTop(1), 50000);
         EXPECT_EQ(Pts().rd_RQD(1), 60);
         EXPECT_EQ(Pts().rd_Epsilon50(1), 0.0005);
         EXPECT_EQ(Pts().rd_c(2), 1200);
         EXPECT_EQ(Soil().rd_kBottom(1), 60000);
         EXPECT_EQ(Pts().rd_RQD(2), 70);
         EXPECT_EQ(Pts().rd_Epsilon50(2), 0.0004);
       }},
      {"Vuggy LS", "9 0 10\n150 3000\n150 3500\n",
       [] {
         // Vuggy limestone lines are unit weight and strength, the strength stored in the cohesion
         // list.
         EXPECT_EQ(Pts().rd_c(1), 3000);
         EXPECT_EQ(Pts().rd_c(2), 3500);
       }},
      {"Piedmont", "10 0 10\n110 2 15 300 4000 5000\n112 2 20 350 4500 5500\n",
       [] {
         // Piedmont lines are unit weight, field-test type, SPT N60, cone tip, DMT modulus and PMT
         // modulus.
         EXPECT_EQ(Pts().i_FieldTestType(1), 2);
         EXPECT_EQ(Pts().rd_SPT_N60(1), 15);
         EXPECT_EQ(Pts().rd_ConeTip(1), 300);
         EXPECT_EQ(Pts().rd_DMT_Modulus(1), 4000);
         EXPECT_EQ(Pts().rd_PMT_Modulus(1), 5000);
         EXPECT_EQ(Pts().rd_PMT_Modulus(2), 5500);
         EXPECT_EQ(Pts().rd_SPT_N60(2), 20);
       }},
      {"Cem Silt", "11 0 10\n115 200 30 0.01 100\n118 250 32 0.008 150\n",
       [] {
         // Cemented silt lines are unit weight, cohesion, friction angle, strain and k.
         EXPECT_EQ(Pts().rd_c(1), 200);
         EXPECT_EQ(Pts().rd_Phi(1), 30);
         EXPECT_EQ(Pts().rd_Epsilon50(1), 0.01);
         EXPECT_EQ(Soil().rd_kTop(1), 100);
         EXPECT_EQ(Soil().rd_kBottom(1), 150);
         EXPECT_EQ(Pts().rd_Phi(2), 32);
       }},
      {"KS Loess", "12 0 10\n100 400\n102 450\n",
       [] {
         // Loess lines are unit weight and cone tip.
         EXPECT_EQ(Pts().rd_ConeTip(1), 400);
         EXPECT_EQ(Pts().rd_ConeTip(2), 450);
       }},
      {"Elast SG", "13 0 10\n100 1500\n100 1800\n",
       [] {
         // Elastic-subgrade lines are unit weight and the subgrade value.
         EXPECT_EQ(Pts().rd_ElasticSubgrade(1), 1500);
         EXPECT_EQ(Pts().rd_ElasticSubgrade(2), 1800);
       }},
      {"User p-y", "14 0 10\n100 2\n0 0\n1 50\n105 1\n0.5 80\n",
       [] {
         // A user p-y line gives unit weight and a point count, then that many "y p" lines follow;
         // curve 1 belongs to point 1 (2 points) and curve 2 to point 2 (1 point), so the case
         // reads 1 + 3 + 2 lines.
         EXPECT_EQ(Pts().rd_Gamma(1), 100);
         EXPECT_EQ(Soil().User_Py_Curve(1).i_Number_of_Points, 2);
         EXPECT_EQ(Soil().User_Py_Curve(1).p(2), 50);
         EXPECT_EQ(Soil().User_Py_Curve(2).i_Number_of_Points, 1);
         EXPECT_EQ(Soil().User_Py_Curve(2).y(1), 0.5);
       }},
      {"MassRock", "16 0 10\n150 5000 35 50 2.5\n155 6000 35 60 3.5\n",
       [] {
         // Massive rock lines are unit weight, qu, rock type, GSI and a fourth value, all in lists
         // of their own.
         EXPECT_EQ(Pts().rd_MassRock_qu(1), 5000);
         EXPECT_EQ(Pts().i_RockType(1), 35);
         EXPECT_EQ(Pts().rd_GSI(1), 50);
         EXPECT_EQ(Pts().rd_MassRock_Value4(1), 2.5);
         EXPECT_EQ(Pts().rd_MassRock_qu(2), 6000);
         EXPECT_EQ(Pts().rd_MassRock_Value4(2), 3.5);
         EXPECT_EQ(Pts().rd_c(1), 0);  // not in the cohesion list
         EXPECT_EQ(Soil().mi(1), 0);   // mi comes with the echo
       }},
      {"Frz Soil", "17 0 10\n", [] { EXPECT_EQ(Pts().rd_Gamma(1), 0); }},
      {"PISAClay", "18 0 10\n60 2000 1.2e6\n62 2500 1.5e6\n",
       [] {
         // PISA clay lines are unit weight, s_u (stored in the cohesion list) and G_0; the D_R
         // list stays 0.
         EXPECT_EQ(Pts().rd_Gamma(1), 60);
         EXPECT_EQ(Pts().rd_c(1), 2000);
         EXPECT_EQ(Pts().rd_G0(1), 1.2e6);
         EXPECT_EQ(Pts().rd_Gamma(2), 62);
         EXPECT_EQ(Pts().rd_c(2), 2500);
         EXPECT_EQ(Pts().rd_G0(2), 1.5e6);
         EXPECT_EQ(Pts().rd_DR(1), 0);
       }},
      {"PISASand", "19 0 10\n64 75 1.0e6\n64 80 2.0e6\n",
       [] {
         // PISA sand lines are unit weight, D_R and G_0; the cohesion list stays 0.
         EXPECT_EQ(Pts().rd_Gamma(1), 64);
         EXPECT_EQ(Pts().rd_DR(1), 75);
         EXPECT_EQ(Pts().rd_G0(1), 1.0e6);
         EXPECT_EQ(Pts().rd_DR(2), 80);
         EXPECT_EQ(Pts().rd_G0(2), 2.0e6);
         EXPECT_EQ(Pts().rd_c(1), 0);
       }},
  };
  // Each case starts from a fresh state so no values of the previous model can satisfy its checks.
  for (const Model_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(US_UNITS);
    Read(std::string("1\n") + c.text + "NEXT\n");
    ASSERT_EQ(Error(), 0) << Report();
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(Soil().i_Number_of_Layers, 1);
    // One layer always gives two profile points.
    EXPECT_EQ(Pts().i_Number_of_Points, 2);
    EXPECT_EQ(Soil().XLayerTop(1), 0);
    EXPECT_EQ(Soil().XLayerBottom(1), 10);
    std::string name(c.name);
    name.resize(10, ' ');
    // The layer keeps only the model code; looking it up in the name table must give the case's
    // own name.
    EXPECT_EQ(Soil().Soil_Model_Names(Soil().i_SoilLayer_py_Type(1)).view(), name);
    c.check();
  }
}

// Layer 1 runs from -2.5 to 8, the frozen layer 2 from 8 to 12, sand layer 3 from 12 to 30; the
// first line's trailing words and the extra words on its value line are ignored.
TEST_F(ReadSoil, ProfilePointsNumberedTopAndBottomOfEachLayer) {
  // A frozen-soil layer in the middle consumes its layer line only; a value
  // line may carry a trailing comment and continue onto the next line.
  Read("3\n"
       "1, -2.5, 8   first layer\n"
       "110 400 0.02 extra values ignored\n"
       "112\n500 0.01\n"
       "17 8 12\n"
       "5 12 30\n"
       "120 34 0\n"
       "125 36 0\n"
       "END\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "END");
  EXPECT_EQ(Soil().i_Number_of_Layers, 3);
  EXPECT_EQ(Pts().i_Number_of_Points, 6);
  // The ground surface is the top of the first layer, -2.5 here.
  EXPECT_EQ(Soil().rd_GroundSurfaceDepth, -2.5);
  // Slot 0 is unused; a shared depth such as 8 appears twice, as the bottom of one layer and the
  // top of the next.
  const double X[7] = {0, -2.5, 8, 8, 12, 12, 30};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Pts().X(k), X[k]) << "point " << k;
  // The bottom line of layer 1 is split: "112" then "500 0.01" on the next line still gives c =
  // 500 and strain 0.01 at point 2.
  EXPECT_EQ(Pts().rd_c(2), 500);
  EXPECT_EQ(Pts().rd_Epsilon50(2), 0.01);
  EXPECT_EQ(Soil().i_SoilLayer_py_Type(2), 17);
  // Point 3 is the frozen layer's top; its layer line is its only line, so nothing is stored
  // there.
  EXPECT_EQ(Pts().rd_Gamma(3), 0);
  EXPECT_EQ(Pts().rd_Gamma(5), 120);
  EXPECT_EQ(Pts().rd_Phi(6), 36);
  EXPECT_EQ(Soil().XLayerTop(3), 12);
  EXPECT_EQ(Soil().XLayerBottom(3), 30);
}

TEST_F(ReadSoil, UserPyCurvesAtTopAndBottom) {
  // 3 points at the top, 4 at the bottom: 1 + 1 + 3 + 1 + 4 lines.
  Read("2\n"
       "14 5 15\n"
       "100 3\n"
       "0 0\n0.1 20\n0.5, 40\n"
       "105 4\n"
       "0 0\n0.1 30\n0.5 60\n2.0 90\n"
       "13 15 20\n100 700\n100 900\n"
       "NEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  const User_Py_Curve_Record& top = Soil().User_Py_Curve(1);
  const User_Py_Curve_Record& bot = Soil().User_Py_Curve(2);
  // Each curve records the depth of its point: layer top 5 and bottom 15.
  EXPECT_EQ(top.rd_Depth, 5);
  EXPECT_EQ(bot.rd_Depth, 15);
  ASSERT_EQ(top.i_Number_of_Points, 3);
  ASSERT_EQ(bot.i_Number_of_Points, 4);
  EXPECT_EQ(top.y(3), 0.5);
  EXPECT_EQ(top.p(3), 40);
  EXPECT_EQ(bot.y(4), 2.0);
  EXPECT_EQ(bot.p(4), 90);
  // Point 2 is the bottom of the user layer (gamma 105); point 4 is the bottom of the
  // elastic-subgrade layer (900).
  EXPECT_EQ(Pts().rd_Gamma(2), 105);
  EXPECT_EQ(Pts().rd_ElasticSubgrade(4), 900);
}

// 29 points are accepted in a curve; the capacity cases below reject 30.
TEST_F(ReadSoil, UserPyCurveCountsAtTheLimitAndBelowOne) {
  std::string text = "1\n14 0 10\n100 29\n";
  // Point i is written as y = 0.01·i and p = i, so point 29 has p = 29.
  for (int i = 1; i <= 29; ++i) text += std::to_string(0.01 * i) + " " + std::to_string(i) + "\n";
  text += "100 0\nNEXT\n";
  Read(text);
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");  // a count of 0 reads no point lines
  EXPECT_EQ(Soil().User_Py_Curve(1).i_Number_of_Points, 29);
  EXPECT_EQ(Soil().User_Py_Curve(1).p(29), 29);
  EXPECT_EQ(Soil().User_Py_Curve(2).i_Number_of_Points, 0);

  Start(US_UNITS);
  // A negative count stores zero points, reads no point lines and raises no error.
  Read("1\n14 0 10\n100 -3\n100 0\nNEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  EXPECT_EQ(Soil().User_Py_Curve(1).i_Number_of_Points, 0);
}

TEST_F(ReadSoil, NoLayers) {
  Read("0\nNEXT\n");
  ASSERT_EQ(Error(), 0);
  EXPECT_EQ(Next_Line(), "NEXT");
  EXPECT_EQ(Soil().i_Number_of_Layers, 0);
  EXPECT_EQ(Pts().i_Number_of_Points, 0);
}

// Forty liquefied-sand layers, layer k from k-1 to k, each with two one-value lines.
TEST_F(ReadSoil, FortyLayersFill) {
  std::string text = "40\n";
  for (int k = 1; k <= 40; ++k)
    text += "7 " + std::to_string(k - 1) + " " + std::to_string(k) + "\n60\n61\n";
  Read(text + "NEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  EXPECT_EQ(Pts().i_Number_of_Points, 80);
  // Point 80 is the bottom of layer 40, whose layer line is "7 39 40".
  EXPECT_EQ(Pts().X(80), 40);
  EXPECT_EQ(Pts().rd_Gamma(80), 61);
}

TEST_F(ReadSoil, RepeatedSectionLeavesNothingOfTheEarlierOne) {
  // The first section reads two clay layers (four points) with cohesion and strain.
  Read("2\n1 0 5\n110 500 0.02\n110 500 0.02\n2 5 10\n120 2000 0.005 500\n120 2000 0.005 500\n");
  ASSERT_EQ(Error(), 0);
  Read("1\n5 0 10\n115 32 0\n115 32 0\n");
  ASSERT_EQ(Error(), 0);
  EXPECT_EQ(Soil().i_Number_of_Layers, 1);
  // The sand section never writes the cohesion or strain lists, so any nonzero value here would be
  // left from the first section.
  EXPECT_EQ(Pts().rd_c(1), 0);
  EXPECT_EQ(Pts().rd_Epsilon50(1), 0);
  // Layer 2 existed only in the first section.
  EXPECT_EQ(Soil().XLayerBottom(2), 0);
  // The name table set by SetUp survives a second Read, since Read does not reset the state.
  EXPECT_EQ(Soil().Soil_Model_Names(5).trimmed(), "Sand");
}

// Errors: number recorded, a block naming the line, and nothing stored from
// the offending entry.
struct Error_Case {
  // report_text is searched for as a substring of the whole report.
  const char* name;
  const char* text;
  int error;
  const char* report_text;  // part of the block
};

TEST_F(ReadSoil, CapacityCodeAndReadErrors) {
  const Error_Case cases[] = {
      {"41 layers", "41\n1 0 1\n", 182, "Line 1: the soil profile has 41 layers; at most 40"},
      {"30 user points",
       "1\n14 0 10\n100 30\n", 182,
       "Line 3, soil layer 1 (User p-y): the user p-y curve at the top of the layer has 30 "
       "points; a curve holds at most 29 points."},
      {"30 user points at bottom", "1\n14 0 10\n100 1\n0 0\n100 30\n", 182,
       "Line 5, soil layer 1 (User p-y): the user p-y curve at the bottom"},
      {"code 0", "1\n0 0 10\n", 183,
       "Line 2, soil layer 1: the p-y model code 0 is not one of the soil models 1 to 20."},
      {"code 21", "2\n1 0 5\n110 500 0.02\n110 500 0.02\n21 5 10\n", 183,
       "Line 5, soil layer 2: the p-y model code 21"},
      {"code 22", "1\n22 0 10\n", 183, "the p-y model code 22"},
      {"Piedmont test 5", "1\n10 0 10\n110 1 15 0 0 0\n110 5 15 0 0 0\n", 183,
       "Line 4, soil layer 1 (Piedmont), values at the bottom of the layer: the field-test "
       "type 5"},
      {"word for number", "1\n1 0 10\n110 soft 0.02\n", 180,
       "Line 3, reading the values at the top of soil layer 1 (SoftClay): the undrained "
       "cohesion was expected, found \"soft\"."},
      {"real for integer", "2.5\n", 180, "the number of soil layers"},
      {"end of file", "1\n5 0 10\n115 32 0\n", 181,
       "while reading the values at the bottom of soil layer 1 (Sand)"},
      {"end of user curve", "1\n14 0 10\n100 3\n0 0\n", 181, "point 2 of the user p-y curve"},
  };
  // Every case starts from a fresh US state, so each error number belongs to that case alone.
  for (const Error_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(US_UNITS);
    Read(c.text);
    EXPECT_EQ(Error(), c.error);
    EXPECT_NE(Report().find(c.report_text), std::string::npos) << Report();
    // After any error the layer count stays 0.
    EXPECT_EQ(Soil().i_Number_of_Layers, 0);
  }
}

TEST_F(ReadSoil, RejectedEntriesAreNotStored) {
  // The top line "100 30" is read and rejected; the following point line is never stored.
  Read("1\n14 0 10\n100 30\n0 1\n");
  ASSERT_EQ(Error(), 182);
  // Neither the rejected count nor the unit weight of the same line is kept.
  EXPECT_EQ(Soil().User_Py_Curve(1).i_Number_of_Points, 0);
  EXPECT_EQ(Pts().rd_Gamma(1), 0);

  Start(US_UNITS);
  // Layer 1 reads cleanly, then layer 2's code 21 is rejected.
  Read("2\n1 0 5\n110 500 0.02\n110 500 0.02\n21 5 10\n");
  ASSERT_EQ(Error(), 183);
  EXPECT_EQ(Soil().i_SoilLayer_py_Type(2), 0);
  EXPECT_EQ(Soil().XLayerTop(2), 0);
  // Point 3 would have been the top of layer 2.
  EXPECT_EQ(Pts().X(3), 0);
}

// US customary: ft to in, psf to psi except rock strengths, pcf to pci.
TEST_F(ReadSoil, USConversion) {
  // Five layers give points 1-2 soft clay, 3-4 weak rock, 5-6 vuggy limestone, 7-8 user p-y and
  // 9-10 massive rock.
  Read("5\n"
       "1 -1 4\n115.2 720 0.02\n129.6 1440 0.01\n"
       "8 4 10\n140 1000 50000 60 0.0005\n140 1234.5 60000 70 0.0004\n"
       "9 10 12\n150 3000\n150 3500\n"
       "14 12 15\n86.4 2\n0 0\n1 50\n86.4 1\n0.5 80\n"
       "16 15 20\n150 5000 35 50 2.5\n150 6000 35 60 3.5\n");
  ASSERT_EQ(Error(), 0) << Report();
  // Reading leaves the values as entered; only this call converts them.
  Convert_US_Soil_Units();
  // -1 ft × 12 = -12 in; the layer and point depths convert the same way (4 ft to 48, 20 ft to
  // 240).
  EXPECT_DOUBLE_EQ(Soil().rd_GroundSurfaceDepth, -12.0);
  EXPECT_DOUBLE_EQ(Soil().XLayerTop(2), 48.0);
  EXPECT_DOUBLE_EQ(Soil().XLayerBottom(5), 240.0);
  EXPECT_DOUBLE_EQ(Pts().X(1), -12.0);
  EXPECT_DOUBLE_EQ(Pts().X(10), 240.0);
  // Soft clay: 720 psf = 5 psi, 1440 psf = 10 psi; 115.2 pcf = 0.0666... pci.
  EXPECT_DOUBLE_EQ(Pts().rd_c(1), 5.0);
  EXPECT_DOUBLE_EQ(Pts().rd_c(2), 10.0);
  EXPECT_DOUBLE_EQ(Pts().rd_Gamma(1), 115.2 / 1728.0);
  // 129.6 pcf / 1728 = 0.075 pci at point 2; point 7, the user layer's top, gives 86.4 / 1728 =
  // 0.05.
  EXPECT_DOUBLE_EQ(Pts().rd_Gamma(2), 0.075);
  EXPECT_DOUBLE_EQ(Pts().rd_Gamma(7), 0.05);
  // Weak rock and vuggy limestone strengths stay as entered (psi).
  EXPECT_DOUBLE_EQ(Pts().rd_c(3), 1000.0);
  EXPECT_DOUBLE_EQ(Pts().rd_c(4), 1234.5);
  EXPECT_DOUBLE_EQ(Pts().rd_c(5), 3000.0);
  EXPECT_DOUBLE_EQ(Pts().rd_c(6), 3500.0);
  // Moduli, k and massive-rock values are not converted.
  EXPECT_EQ(Soil().rd_kTop(2), 50000);
  EXPECT_EQ(Pts().rd_MassRock_qu(9), 5000);
  EXPECT_EQ(Pts().rd_GSI(10), 60);
  // User p-y curve depths in inches; y and p unchanged.
  EXPECT_DOUBLE_EQ(Soil().User_Py_Curve(7).rd_Depth, 144.0);
  EXPECT_DOUBLE_EQ(Soil().User_Py_Curve(8).rd_Depth, 180.0);
  EXPECT_EQ(Soil().User_Py_Curve(7).p(2), 50);
  EXPECT_EQ(Soil().User_Py_Curve(8).y(1), 0.5);
}

// In SI units the conversion call leaves depths, cohesion and unit weight as read.
TEST_F(ReadSoil, SIValuesAreNotConverted) {
  Start(SI_UNITS);
  Read("1\n1 0 3\n18 25 0.02\n19 30 0.01\n");
  ASSERT_EQ(Error(), 0);
  Convert_US_Soil_Units();
  EXPECT_EQ(Pts().X(2), 3);
  EXPECT_EQ(Pts().rd_c(1), 25);
  EXPECT_EQ(Pts().rd_Gamma(2), 19);
}

// The PISACust lines of the Cowden clay calibration, typed from the
// published table (clay normalisation; p and m with z/D, the base with L/D).
const char* const COWDEN_AS_CUSTOM =
    "1\n"
    "1 1 241.4 0 0 0 0\n1 1 0.9390 0 -0.03345 0 0\n1 1 10.6 0 -1.650 0 0\n"
    "2 1 10.7 0 -7.101 0 -0.3085\n"
    "3 1 0 0 0 0 0\n1 1 0 0 0 0 0\n1 1 1.420 0 -0.09643 0 0\n1 1 0.2899 0 -0.04775 0 0\n"
    "1 3 235.7 0 0 0 0\n1 3 0.8793 0 -0.03150 0 0\n1 3 2.717 0 -0.3575 0 0\n"
    "1 3 0.4038 0 0.04812 0 0\n"
    "1 3 173.1 0 0 0 0\n1 3 1.079 0 -0.1087 0 0\n1 3 0.2146 0 -0.002132 0 0\n"
    "1 3 0.8192 0 -0.08588 0 0\n";

// A PISACust layer reads its normalisation and sixteen parameter lines after
// its bottom line; the set read gives the worked Cowden values (D = 7.5 m,
// L = 22.5 m, z = 5 m) of the published calibration.
TEST_F(ReadSoil, PisaCustomLayerReadsItsParameterSet) {
  Start(SI_UNITS);
  // A PISASand layer from 0 to 4 precedes the PISACust layer from 4 to 30; the custom layer's
  // value lines are unit weight, s_u, D_R and G_0, followed by the normalisation line and sixteen
  // parameter lines.
  Read(std::string("2\n19 0 4\n10 75 50000\n10 75 60000\n20 4 30\n10 100 40 60000\n"
                   "10.5 50 50 90000\n") +
       COWDEN_AS_CUSTOM + "NEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  ASSERT_EQ(Soil().i_Number_of_Layers, 2);
  // Points 3 and 4 are the custom layer's top and bottom, with s_u in the cohesion list.
  EXPECT_EQ(Pts().rd_c(3), 100);
  EXPECT_EQ(Pts().rd_DR(3), 40);
  EXPECT_EQ(Pts().rd_c(4), 50);
  EXPECT_EQ(Pts().rd_DR(4), 50);
  EXPECT_EQ(Pts().rd_G0(4), 90000);
  EXPECT_EQ(Pts().rd_Gamma(4), 10.5);
  // Custom parameter sets are kept per layer; layer 2 is the custom one.
  const Pisa_Model& m = Soil().Pisa_Custom(2);
  EXPECT_EQ(m.i_Kind, PISA_CUSTOM);
  EXPECT_EQ(m.i_Soil, PISA_CLAY);
  EXPECT_EQ(m.rule(PISA_M, PISA_XU).i_Form, PISA_YU_OVER_K);
  EXPECT_EQ(m.rule(PISA_P, PISA_YU).rd_P3, -0.3085);
  // The base-moment lines use variable code 3, L/D.
  EXPECT_EQ(m.rule(PISA_MB, PISA_K).i_Variable, PISA_L_OVER_D);

  // z/D = 5/7.5 = 2/3 and L/D = 22.5/7.5 = 3 are the arguments of the parameter lines.
  Pisa_Point pt;
  pt.rd_D = 7.5;
  pt.rd_L = 22.5;
  pt.rd_z = 5.0;
  pt.rd_Su = 100.0;
  pt.rd_G0 = 60000.0;
  Pisa_Curves c;
  Set_Pisa_Curves(m, pt, c);
  struct {
    int r;
    double xu, n, k, yu;
  } expected[] = {{PISA_P, 241.4, 0.9167, 9.5, 4.919045},
                  {PISA_M, 0.1903549, 0.0, 1.355713, 0.2580667},
                  {PISA_HB, 235.7, 0.7848, 1.6445, 0.54816},
                  {PISA_MB, 173.1, 0.7529, 0.208204, 0.56156}};
  // The expected values follow from the lines: n of p is 0.9390 - 0.03345·(2/3) = 0.9167 and k is
  // 10.6 - 1.650·(2/3) = 9.5; x_u of m is 0.2580667 / 1.355713; n of H_B is 0.8793 - 0.03150·3 =
  // 0.7848.
  for (const auto& e : expected) {
    SCOPED_TRACE(e.r);
    const Pisa_Conic& q = c.curve(e.r).conic;
    // x_u, k and y_u are matched to a relative 1e-6, n to an absolute 1e-4.
    EXPECT_NEAR(q.rd_Xu, e.xu, 1e-6 * e.xu);
    EXPECT_NEAR(q.rd_n, e.n, 1e-4);
    EXPECT_NEAR(q.rd_k, e.k, 1e-6 * e.k);
    EXPECT_NEAR(q.rd_Yu, e.yu, 1e-6 * e.yu);
  }
  // The other layers keep the default set.
  EXPECT_EQ(Soil().Pisa_Custom(1).rule(PISA_P, PISA_YU).rd_P1, 0);
}

// The value and code checks of the PISA layers: the number, a block naming
// the line and the field, and nothing stored.
TEST_F(ReadSoil, PisaValueAndCodeErrors) {
  // Builds a Cowden set with its normalisation line replaced and, when bad_line is above 0, one
  // parameter line replaced.
  auto custom = [](const std::string& normalisation, int bad_line, const std::string& bad) {
    std::string lines = std::string(COWDEN_AS_CUSTOM);
    // Replace the normalisation line or parameter line bad_line (1-based
    // after the normalisation line) of the Cowden set.
    std::vector<std::string> v;
    std::size_t a = 0;
    // The set ends with a newline, so the split gives 17 entries: entry 0 the normalisation line,
    // entries 1 to 16 the parameter lines.
    for (std::size_t b; (b = lines.find('\n', a)) != std::string::npos; a = b + 1)
      v.push_back(lines.substr(a, b - a));
    v[0] = normalisation;
    if (bad_line > 0) v[std::size_t(bad_line)] = bad;
    std::string out;
    for (const std::string& l : v) out += l + "\n";
    return out;
  };
  const std::string cust = "1\n20 0 10\n10 100 75 50000\n10 100 75 60000\n";
  struct Pisa_Case {
    const char* name;
    std::string text;
    int error;
    const char* report_text;
  };
  // As paired here, 191 goes with a PISA value out of range and 192 with a bad custom code.
  const Pisa_Case cases[] = {
      {"clay s_u 0", "1\n18 0 10\n10 0 50000\n", 191,
       "Line 3, soil layer 1 (PISAClay), values at the top of the layer: the undrained shear "
       "strength s_u is 0; it must be greater than 0."},
      {"clay G_0 negative at bottom", "1\n18 0 10\n10 50 50000\n10 50 -1\n", 191,
       "Line 4, soil layer 1 (PISAClay), values at the bottom of the layer: the small-strain "
       "shear modulus G_0 is -1; it must be greater than 0."},
      {"sand D_R above 100", "1\n19 0 10\n10 100.5 50000\n", 191,
       "the relative density D_R is 100.5; it must be from 0 to 100 (percent)."},
      {"sand D_R negative", "1\n19 0 10\n10 75 50000\n10 -5 50000\n", 191,
       "Line 4, soil layer 1 (PISASand), values at the bottom"},
      {"sand G_0 0", "1\n19 0 10\n10 75 0\n", 191, "G_0 is 0; it must be greater than 0"},
      {"custom D_R", "1\n20 0 10\n10 100 120 50000\n", 191, "D_R is 120"},
      {"custom normalisation 3", cust + custom("3", 0, ""), 192,
       "Line 5, soil layer 1 (PISACust): the normalisation code 3 is not 1 (clay: s_u) or 2"},
      {"custom form 4", cust + custom("1", 6, "4 1 0 0 0 0 0"), 192,
       "Line 11, soil layer 1 (PISACust), the custom parameter n of reaction m: the form code 4"},
      {"custom y_u/k on n", cust + custom("1", 14, "3 1 0 0 0 0 0"), 192,
       "Line 19, soil layer 1 (PISACust), the custom parameter n of reaction M_B: the form code "
       "3 (x_u = y_u/k) applies to the parameter x_u only."},
      {"custom variable 0", cust + custom("1", 16, "1 0 1 0 0 0 0"), 192,
       "Line 21, soil layer 1 (PISACust), the custom parameter y_u of reaction M_B: the "
       "variable code 0 is not 1 (z/D), 2 (z/L) or 3 (L/D)."},
      {"custom variable 4 on y_u/k", cust + custom("1", 5, "3 4 0 0 0 0 0"), 192,
       "Line 10, soil layer 1 (PISACust), the custom parameter x_u of reaction m: the variable "
       "code 4"},
      {"custom clay s_u 0", "1\n20 0 10\n10 100 75 50000\n10 0 75 60000\n1\n1 1 1 0 0 0 0\n", 191,
       "Line 5, soil layer 1 (PISACust): the clay normalisation (code 1) divides by s_u, and the "
       "undrained shear strength s_u at the bottom of the layer is 0"},
      {"custom cut short", "1\n20 0 10\n10 100 75 50000\n10 100 75 60000\n2\n1 1 0 0 0 0 0\n",
       181, "the custom parameter n of reaction p of soil layer 1 (PISACust)"},
      {"custom form a word", "1\n20 0 10\n10 100 75 50000\n10 100 75 60000\n2\nlinear 1 0\n",
       180, "the form code (1 linear, 2 exponential, 3 x_u = y_u/k) was expected"},
  };
  for (const Pisa_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(SI_UNITS);
    Read(c.text);
    EXPECT_EQ(Error(), c.error);
    EXPECT_NE(Report().find(c.report_text), std::string::npos) << Report();
    EXPECT_EQ(Soil().i_Number_of_Layers, 0);
    // A rejected section leaves layer 1's custom set at its clay default with zero parameters.
    EXPECT_EQ(Soil().Pisa_Custom(1).i_Soil, PISA_CLAY);
    EXPECT_EQ(Soil().Pisa_Custom(1).rule(PISA_MB, PISA_XU).rd_P1, 0);
  }
}

// The two custom sets of tests/data/si_pisa_layers.inp are the Cowden
// clay and Dunkirk sand calibrations typed from the published tables: read
// back, they give the built-in calibrations' conics at every point tried.
TEST_F(ReadSoil, PisaCustomSetsOfTheCalibrationsGiveTheirCurves) {
  // The section's text is cut from a full input file between its SOIL LAYERS and LOADING lines.
  const std::string input = ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/si_pisa_layers.inp");
  // 12 is the length of "SOIL LAYERS\n", so the cut starts on the layer count.
  const std::size_t a = input.find("SOIL LAYERS\n") + 12, b = input.find("LOADING\n");
  Start(SI_UNITS);
  Read(input.substr(a, b - a) + "NEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  struct Pair_Case {
    int layer;
    const Pisa_Model& calibration;
  } pairs[] = {{4, fn_Pisa_Cowden_Clay()}, {5, fn_Pisa_Dunkirk_Sand()}};
  for (const Pair_Case& pc : pairs) {
    const Pisa_Model& custom = Soil().Pisa_Custom(pc.layer);
    EXPECT_EQ(custom.i_Soil, pc.calibration.i_Soil);
    // 3 diameters × 3 L/D × 4 depths × 3 D_R give 108 points per calibration.
    for (double D : {5.0, 7.5, 10.0})
      for (double L_over_D : {2.0, 3.5, 6.0})
        for (double z_over_L : {0.0, 0.1, 0.5, 1.0})
          for (double DR : {0.45, 0.75, 0.9}) {
            Pisa_Point pt;
            pt.rd_D = D;
            pt.rd_L = L_over_D * D;
            pt.rd_z = z_over_L * pt.rd_L;
            pt.rd_Su = 100.0;
            pt.rd_G0 = 1.0e5;
            pt.rd_DR = DR;
            // The vertical stress grows with depth and is 1 at the pile head rather than 0.
            pt.rd_SigmaV = 10.0 * pt.rd_z + 1.0;
            Pisa_Curves c, e;
            Set_Pisa_Curves(custom, pt, c);
            Set_Pisa_Curves(pc.calibration, pt, e);
            // Every reaction's conic must match to a relative 1e-12, and its argument scale
            // exactly.
            for (int r = 1; r <= PISA_REACTIONS; ++r) {
              SCOPED_TRACE(testing::Message() << "layer " << pc.layer << " D " << D << " L/D " << L_over_D
                                              << " z/L " << z_over_L << " D_R " << DR << " reaction " << r);
              const Pisa_Conic &x = c.curve(r).conic, &y = e.curve(r).conic;
              EXPECT_NEAR(x.rd_Xu, y.rd_Xu, 1e-12 * std::fabs(y.rd_Xu));
              EXPECT_NEAR(x.rd_n, y.rd_n, 1e-12);
              EXPECT_NEAR(x.rd_k, y.rd_k, 1e-12 * std::fabs(y.rd_k));
              EXPECT_NEAR(x.rd_Yu, y.rd_Yu, 1e-12 * std::fabs(y.rd_Yu));
              EXPECT_EQ(c.curve(r).rd_ArgumentScale, e.curve(r).rd_ArgumentScale);
            }
          }
  }
}

// A custom layer with the sand normalisation needs no s_u.
TEST_F(ReadSoil, PisaCustomSandNeedsNoShearStrength) {
  Start(SI_UNITS);
  std::string set(COWDEN_AS_CUSTOM);
  // Changes the normalisation line of the set from 1 (clay) to 2 (sand).
  set[0] = '2';
  // s_u is 0 at both points, which the clay normalisation rejects with 191.
  Read("1\n20 0 10\n10 0 75 50000\n10 0 75 60000\n" + set + "NEXT\n");
  ASSERT_EQ(Error(), 0) << Report();
  EXPECT_EQ(Next_Line(), "NEXT");
  EXPECT_EQ(Soil().Pisa_Custom(1).i_Soil, PISA_SAND);
}

// US customary: s_u and G_0 psf to psi with the cohesion; D_R stays percent.
TEST_F(ReadSoil, PisaUSConversion) {
  // A PISAClay layer from 0 to 10 ft and a PISASand layer from 10 to 30 ft.
  Read("2\n18 0 10\n60 2880 1.44e6\n62 4320 2.88e6\n19 10 30\n64 75 1.44e6\n64 80 2.16e6\n");
  ASSERT_EQ(Error(), 0) << Report();
  Convert_US_Soil_Units();
  // s_u converts with the cohesion: 2880 psf / 144 = 20 psi, 4320 / 144 = 30.
  EXPECT_DOUBLE_EQ(Pts().rd_c(1), 20.0);
  EXPECT_DOUBLE_EQ(Pts().rd_c(2), 30.0);
  // G_0 converts by the same factor: 1.44e6 / 144 = 10000, 2.16e6 / 144 = 15000.
  EXPECT_DOUBLE_EQ(Pts().rd_G0(1), 10000.0);
  EXPECT_DOUBLE_EQ(Pts().rd_G0(2), 20000.0);
  EXPECT_DOUBLE_EQ(Pts().rd_G0(3), 10000.0);
  EXPECT_DOUBLE_EQ(Pts().rd_G0(4), 15000.0);
  // D_R is a percentage and keeps its value.
  EXPECT_EQ(Pts().rd_DR(3), 75);
  EXPECT_EQ(Pts().rd_DR(4), 80);
  // The sand unit weight converts from pcf to pci like the others.
  EXPECT_DOUBLE_EQ(Pts().rd_Gamma(3), 64.0 / 1728.0);
}

}  // namespace
}  // namespace ormyx
