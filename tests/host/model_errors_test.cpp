// Errors of the model-file reader and of the positional converter: every
// class of error with its message, key and position, as a table of cases
// made by changing one line of a valid model file; and the defaults of a
// model file that gives only what is required.
#include <gtest/gtest.h>

#include <string>

#include "host/model.h"
#include "test_support.h"

namespace ormyx::host {
namespace {

// A valid model: one elastic section, two soil layers, one load case.
// The right document every wrong one is made from (shared with the schema test).
const std::string BASE = ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/model_base.toml");

std::string Replaced(const std::string& from, const std::string& to) {
  std::string s = BASE;
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Non-ASCII text in strings and comments reads (the degree sign, a diameter).
TEST(ModelRead, NonAsciiTextInStringsAndComments) {
  Model m;
  Model_Error e;
  ASSERT_TRUE(fn_Read_Model_Toml(Replaced("title = \"Base\"", "title = \"\xC3\x98 36 in, 2\xC2\xB0\"  # \xC3\xA9"),
                                 "m.toml", m, e))
      << e.text();
  EXPECT_EQ(m.title, "\xC3\x98 36 in, 2\xC2\xB0");
}

TEST(ModelRead, BaseModelIsValidAndTakesTheDefaults) {
  Model m;
  Model_Error e;
  ASSERT_TRUE(fn_Read_Model_Toml(BASE, "m.toml", m, e)) << e.text();
  EXPECT_EQ(m.opt.units, 1);
  EXPECT_EQ(m.opt.increments, 100);
  EXPECT_EQ(m.opt.print_increment, 5);
  EXPECT_DOUBLE_EQ(m.opt.max_deflection, 10.0);
  EXPECT_EQ(m.sections[0].rebar.bars_per_position, 1);
  EXPECT_DOUBLE_EQ(m.sections[0].rebar.cage_offset, 0.0);
  // One value stands for the top and the bottom; epsilon-50 and k left out are 0.
  EXPECT_DOUBLE_EQ(m.layers[0].values[0][1], 110.0);
  EXPECT_DOUBLE_EQ(m.layers[0].values[1][1], 650.0);
  EXPECT_DOUBLE_EQ(m.layers[1].values[2][0], 0.0);
  EXPECT_FALSE(m.load_cases[0].length_study);

  // SI: the deflection limits default to their metre values.
  std::string si = Replaced("units = \"uscs\"", "units = \"si\"");
  si.erase(si.find("tolerance = 1e-5"), 16);
  ASSERT_TRUE(fn_Read_Model_Toml(si, "m.toml", m, e)) << e.text();
  EXPECT_DOUBLE_EQ(m.opt.max_deflection, 0.254);
  EXPECT_DOUBLE_EQ(m.opt.tolerance, 2.54e-7);
}

struct Error_Case {
  const char* name;
  const char* from;     // text of the base model replaced ...
  const char* to;       // ... by this
  int line, column;     // expected position (0: none)
  const char* key;      // expected key path
  const char* message;  // expected part of the message
};

const Error_Case CASES[] = {
    {"toml syntax", "units = \"uscs\"", "units = \"uscs\" x", 1, 16, "", "not valid TOML"},
    {"misspelt required key", "units = \"uscs\"", "unit = \"uscs\"", 1, 1, "unit",
     "unknown key; did you mean \"units\"?"},
    {"misspelt optional key", "max_iterations", "max_iteration", 5, 1, "options.max_iteration",
     "unknown key; did you mean \"max_iterations\"?"},
    {"misspelt table", "[options]", "[option]", 4, 2, "option", "did you mean \"options\"?"},
    {"unknown key, nothing close", "title = \"Base\"", "colour = \"red\"", 2, 1, "colour", "unknown key"},
    {"misspelt model name", "\"soft_clay\"", "\"soft_clai\"", 27, 9, "layers[1].model",
     "did you mean \"soft_clay\"?"},
    {"misspelt option word", "max_iterations = 100", "interaction_diagram = \"aci-318\"", 5, 23,
     "options.interaction_diagram", "did you mean \"aci318\"?"},
    {"misspelt section type", "\"drilled_shaft\"", "\"driled_shaft\"", 9, 8, "sections[1].type",
     "did you mean \"drilled_shaft\"?"},
    {"key of another soil model", "epsilon_50 = 0.02", "epsilon_50 = 0.02\nfriction_angle = 30.0", 33, 1,
     "layers[1].friction_angle", "not a key of the soil model \"soft_clay\""},
    {"key of another section type", "diameter = 36.0", "diameter = 36.0\nchamfer = 1.0", 12, 1,
     "sections[1].chamfer", "not a key of a section of type \"drilled_shaft\""},
    {"key of the other load type", "moment = 0.0", "slope = 0.0", 44, 1, "load_cases[1].slope",
     "not a key of a load case of type \"shear_moment\""},
    {"missing required key", "length = 40.0\n", "", 8, 1, "sections[1].length", "missing: a number"},
    {"string for a number", "cohesion = [400.0, 650.0]", "cohesion = \"400\"", 31, 12, "layers[1].cohesion",
     "expected a number, found a string"},
    {"real for an integer", "positions = 12", "positions = 12.5", 21, 13, "sections[1].rebar.positions",
     "expected an integer, found a real number"},
    {"pair of three", "cohesion = [400.0, 650.0]", "cohesion = [1.0, 2.0, 3.0]", 31, 12, "layers[1].cohesion",
     "expected a pair [top, bottom]"},
    {"table for an array of tables", "[[load_cases]]", "[load_cases]", 41, 1, "load_cases",
     "expected an array of tables"},
    {"iteration limit", "max_iterations = 100", "max_iterations = 20", 5, 18, "options.max_iterations",
     "must be 30 to 1000, not 20"},
    {"tolerance too large", "tolerance = 1e-5", "tolerance = 0.5", 6, 13, "options.tolerance",
     "1e-20 to 0.1"},
    {"cycles of cyclic loading", "tolerance = 1e-5", "loading = \"cyclic\"\ncycles = 1", 7, 10,
     "options.cycles", "2 to 5000 cycles"},
    {"cycles too long for their columns", "tolerance = 1e-5", "cycles = 123.4567", 6, 10, "options.cycles",
     "at most 6 characters"},
    {"section length 0", "length = 40.0", "length = 0", 10, 10, "sections[1].length",
     "longer than 0, not 0.0"},
    {"bar geometry", "cover = 3.0", "cover = 30.0", 17, 1, "sections[1].rebar",
     "the bars cannot be placed: the radius of the bar centres is not above 0"},
    {"bars per position", "cover = 3.0", "cover = 3.0\nbars_per_position = 4", 25, 21,
     "sections[1].rebar.bars_per_position", "1 to 3 bars per position, not 4"},
    {"bar capacity", "positions = 12", "positions = 301", 21, 13, "sections[1].rebar.positions",
     "at most 300 bar positions"},
    {"layer bottom above its top", "bottom = 60.0", "bottom = 10.0", 37, 10, "layers[2].bottom",
     "lies above its top"},
    {"soil profile short of the tip", "bottom = 60.0", "bottom = 30.0", 37, 10, "layers[2].bottom",
     "must reach at least the pile tip"},
    {"tip shear that goes back", "[[load_cases]]",
     "[[tip_shear]]\ndisplacement = 0.0\nforce = 0.0\n[[tip_shear]]\ndisplacement = 0.5\nforce = 1.0\n"
     "[[tip_shear]]\ndisplacement = 0.4\nforce = 2.0\n[[load_cases]]",
     48, 16, "tip_shear[3].displacement", "the displacements must increase: 0.4 does not exceed 0.5"},
    {"printed depths without the option", "title = \"Base\"", "printed_py_depths = [5.0]", 2, 21,
     "printed_py_depths", "options.print_py_curves is false"},
    {"LRFD factors that add up to 0", "[[load_cases]]",
     "[[lrfd_load_groups]]\ntype = \"dead\"\n[[lrfd_combinations]]\nname = \"S\"\nfactors = { dead = 0.0 }\n"
     "[[load_cases]]",
     45, 11, "lrfd_combinations[1].factors", "must add up to more than 0"},
    {"LRFD load type misspelt", "[[load_cases]]", "[[lrfd_load_groups]]\ntype = \"deaf\"\n[[load_cases]]", 42, 8,
     "lrfd_load_groups[1].type", "did you mean \"dead\"?"},
    {"a text line with a line end", "title = \"Base\"", "title = \"Base\\nline\"", 2, 9, "title",
     "cannot hold control characters"},
    {"latin-1 text above U+00FF", "title = \"Base\"", "text_encoding = \"latin-1\"\ntitle = \"\xE2\x82\xAC\"", 3, 9,
     "title", "cannot be written in Latin-1"},
    {"non-ASCII outside a string", "title = \"Base\"", "title = \"Base\" \xC3\xA9", 2, 16, "",
     "a non-ASCII character outside a string"},
    {"non-ASCII after a line-ending backslash", "title = \"Base\"", "title = \"\"\"Base\\\n  \xC2\xB0\"\"\"", 3,
     3, "", "right after the line-ending backslash"},
    {"too many sections", "[[layers]]",
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[sections]]\ntype = \"micropile\"\nlength = 1.0\n[[sections]]\ntype = \"micropile\"\nlength = 1.0\n"
     "[[layers]]",
     8, 1, "sections", "21 sections were given; at most 20 can be stored"},
};

TEST(ModelRead, EveryClassOfErrorNamesItsPlace) {
  for (const Error_Case& c : CASES) {
    SCOPED_TRACE(c.name);
    Model m;
    Model_Error e;
    ASSERT_FALSE(fn_Read_Model_Toml(Replaced(c.from, c.to), "m.toml", m, e));
    EXPECT_EQ(e.file, "m.toml");
    EXPECT_EQ(e.line, c.line) << e.text();
    EXPECT_EQ(e.column, c.column) << e.text();
    EXPECT_EQ(e.key, c.key) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
    // The text of the error leads with the place.
    const std::string place = "m.toml:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    EXPECT_EQ(e.text().rfind(place, 0), 0u) << e.text();
  }
}

// The positional converter names the line of its errors.
struct Inp_Case {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

const Inp_Case INP_CASES[] = {
    {"not an input file", "HELLO\n", 1, "format tag"},
    {"ends before END", "ORMYXP6\nTITLE\na\n", 3, "the file ends before END"},
    {"no keyword", "ORMYXP6\nOPTIONS2\n", 2, "is no keyword line"},
    {"word for a number", "ORMYXP6\nTIP SHEAR\nfive\n", 3, "a count (integer) was expected, found \"five\""},
    {"section twice", "ORMYXP6\nTIP SHEAR\n0\nTIP SHEAR\n0\nEND\n", 4, "given twice"},
    {"sections before options", "ORMYXP6\nSECTIONS\n0\nEND\n", 2, "comes before OPTIONS"},
    {"capacity", "ORMYXP6\nTIP SHEAR\n51\n", 3, "at most 50 can be stored"},
};

TEST(ModelInp, ErrorsNameTheLine) {
  for (const Inp_Case& c : INP_CASES) {
    SCOPED_TRACE(c.name);
    Model m;
    Model_Error e;
    ASSERT_FALSE(fn_Read_Model_Inp(c.text, "p.inp", m, e));
    EXPECT_EQ(e.line, c.line) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
  }
}

// Free-form reading as the engine reads: values across lines, commas, the
// rest of a line dropped, D exponents; and back to the same values.
TEST(ModelInp, ReadsFreeFormAndWritesTheSameValues) {
  const std::string text =
      "ORMYXP6\r\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
      "UsePYModifiers NO\nComputeEIOnly NO\nLoading CYCLIC 1 0 0\nMaxIterations 100\nMaxDeflection 0.25\n"
      "Tolerance 2.54D-7\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\n"
      "ComputeInteraction NO\nTIP SHEAR\n2\n1 0.0\n0.0 ignored\n2,0.5,,2.5E3\nEND\nafter end\n";
  Model m;
  Model_Error e;
  ASSERT_TRUE(fn_Read_Model_Inp(text, "p.inp", m, e)) << e.text();
  EXPECT_EQ(m.opt.units, 2);
  EXPECT_TRUE(m.opt.cyclic);
  EXPECT_DOUBLE_EQ(m.opt.cycles, 100.0);  // blanks inside columns 15-20 are ignored
  EXPECT_DOUBLE_EQ(m.opt.tolerance, 2.54e-7);
  ASSERT_EQ(m.tip_shear.size(), 2u);
  EXPECT_DOUBLE_EQ(m.tip_shear[1][0], 0.5);
  EXPECT_DOUBLE_EQ(m.tip_shear[1][1], 2500.0);
  Model back;
  ASSERT_TRUE(fn_Read_Model_Inp(fn_Write_Model_Inp(m), "q.inp", back, e)) << e.text();
  EXPECT_EQ(fn_Write_Model_Toml(back), fn_Write_Model_Toml(m));
}

}  // namespace
}  // namespace ormyx::host
