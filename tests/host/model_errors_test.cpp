// Errors of the model-file reader and of the positional converter: every
// class of error with its message, key and position, as a table of cases
// made by changing one line of a valid model file; and the defaults of a
// model file that gives only what is required.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/model.h"
#include "test_support.h"

namespace ormyx::host {
namespace {

// A valid model: one elastic section, two soil layers, one load case.
// The right document every wrong one is made from (shared with the schema test).
const std::string BASE = ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/model_base.toml");

// Works on a copy of BASE and changes only the first occurrence of `from`. If `from` is absent,
// the failure is recorded and the unchanged base model is returned, so the test carries on instead
// of stopping.
std::string Replaced(const std::string& from, const std::string& to) {
  std::string s = BASE;
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The guard is needed: std::string::replace throws std::out_of_range when its position is npos.
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Non-ASCII text in strings and comments reads (the degree sign, a diameter).
TEST(ModelRead, NonAsciiTextInStringsAndComments) {
  Model m;
  Model_Error e;
  // Puts two-byte UTF-8 sequences inside the quoted title and one more after `#`. The reader must
  // take the first as string content and drop the second as a comment.
  ASSERT_TRUE(fn_Read_Model_Toml(Replaced("title = \"Base\"", "title = \"\xC3\x98 36 in, 2\xC2\xB0\"  # \xC3\xA9"),
                                 "m.toml", m, e))
      << e.text();
  // The title keeps its bytes exactly as written and ends at the closing quote, so nothing from
  // the comment leaks into it.
  EXPECT_EQ(m.title, "\xC3\x98 36 in, 2\xC2\xB0");
}

TEST(ModelRead, BaseModelIsValidAndTakesTheDefaults) {
  Model m;
  Model_Error e;
  // The base model gives only the required keys, so every value checked below comes from a
  // default. The exception is tolerance, which BASE sets to 1e-5.
  ASSERT_TRUE(fn_Read_Model_Toml(BASE, "m.toml", m, e)) << e.text();
  // The base model's `units = "uscs"` is stored as code 1. The positional test below shows "Units
  // SI" giving 2.
  EXPECT_EQ(m.opt.units, 1);
  EXPECT_EQ(m.opt.increments, 100);
  EXPECT_EQ(m.opt.print_increment, 5);
  EXPECT_DOUBLE_EQ(m.opt.max_deflection, 10.0);
  EXPECT_EQ(m.sections[0].rebar.bars_per_position, 1);
  EXPECT_DOUBLE_EQ(m.sections[0].rebar.cage_offset, 0.0);
  // One value stands for the top and the bottom; epsilon-50 and k left out are 0.
  EXPECT_DOUBLE_EQ(m.layers[0].values[0][1], 110.0);
  // The cohesion pair [400.0, 650.0] lands as 650 at index 1, so the second index is the bottom of
  // the layer.
  EXPECT_DOUBLE_EQ(m.layers[0].values[1][1], 650.0);
  EXPECT_DOUBLE_EQ(m.layers[1].values[2][0], 0.0);
  EXPECT_FALSE(m.load_cases[0].length_study);

  // SI: the deflection limits default to their metre values.
  std::string si = Replaced("units = \"uscs\"", "units = \"si\"");
  // Erases the 16 characters of "tolerance = 1e-5". Without this the explicit value would be read,
  // and the SI default for the tolerance would never be reached.
  si.erase(si.find("tolerance = 1e-5"), 16);
  ASSERT_TRUE(fn_Read_Model_Toml(si, "m.toml", m, e)) << e.text();
  // 10 in times 0.0254 gives 0.254 m.
  EXPECT_DOUBLE_EQ(m.opt.max_deflection, 0.254);
  // 1e-5 times the same 0.0254 factor gives 2.54e-7.
  EXPECT_DOUBLE_EQ(m.opt.tolerance, 2.54e-7);
}

// One row per class of error. `from` must occur in BASE, and only its first occurrence is
// replaced.
struct Error_Case {
  const char* name;
  const char* from;     // text of the base model replaced ...
  const char* to;       // ... by this
  int line, column;     // expected position (0: none)
  // An empty key stands for errors found before any key is known, as in the TOML syntax case.
  const char* key;      // expected key path
  // This is matched as a substring of the reader's message, not as the whole message.
  const char* message;  // expected part of the message
};

// Positions are 1-based lines and columns in the changed document, so they depend on the layout of
// model_base.toml. In `units = "uscs" x` the quoted word fills columns 9 to 14, so the stray x
// sits at column 16. Other rows trace the same way: 123.4567 is 8 characters, over the limit of 6,
// and 0.4 follows 0.5 in the third tip_shear row.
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
    // Names the failing case in every failure message. The loop runs all rows in one test.
    SCOPED_TRACE(c.name);
    Model m;
    Model_Error e;
    // An ASSERT inside the loop returns from the whole test. If one changed model reads without
    // error, the rows after it are not checked.
    ASSERT_FALSE(fn_Read_Model_Toml(Replaced(c.from, c.to), "m.toml", m, e));
    // The file name passed to the reader must come back in the error unchanged.
    EXPECT_EQ(e.file, "m.toml");
    EXPECT_EQ(e.line, c.line) << e.text();
    EXPECT_EQ(e.column, c.column) << e.text();
    EXPECT_EQ(e.key, c.key) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
    // The text of the error leads with the place.
    const std::string place = "m.toml:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    // rfind with a start of 0 can only match at position 0, so this checks a prefix such as
    // "m.toml:1:16: ".
    EXPECT_EQ(e.text().rfind(place, 0), 0u) << e.text();
  }
}

// A "pisa_custom" layer in place of the base model's soft clay: the Cowden
// clay calibration as a custom set, in the layout the writer uses.
const std::string PISA_CUSTOM_LAYER =
    "[[layers]]\nmodel = \"pisa_custom\"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n"
    "cohesion = [400.0, 650.0]\nrelative_density = 0.0\nshear_modulus = 1e6\n\n"
    "[layers.parameters]\nnormalisation = \"clay\"\n\n"
    "[layers.parameters.p]\n"
    "x_u = { form = \"linear\", p1 = 241.4 }\n"
    "n = { form = \"linear\", p1 = 0.939, p2 = -0.03345 }\n"
    "k = { form = \"linear\", p1 = 10.6, p2 = -1.65 }\n"
    "y_u = { form = \"exponential\", p1 = 10.7, p2 = -7.101, p3 = -0.3085 }\n\n"
    "[layers.parameters.m]\n"
    "x_u = { form = \"yu_over_k\" }\n"
    "n = { form = \"linear\" }\n"
    "k = { form = \"linear\", p1 = 1.42, p2 = -0.09643 }\n"
    "y_u = { form = \"linear\", p1 = 0.2899, p2 = -0.04775 }\n\n"
    "[layers.parameters.base_shear]\n"
    "x_u = { form = \"linear\", variable = \"l_over_d\", p1 = 235.7 }\n"
    "n = { form = \"linear\", variable = \"l_over_d\", p1 = 0.8793, p2 = -0.0315 }\n"
    "k = { form = \"linear\", variable = \"l_over_d\", p1 = 2.717, p2 = -0.3575 }\n"
    "y_u = { form = \"linear\", variable = \"l_over_d\", p1 = 0.4038, p2 = 0.04812 }\n\n"
    "[layers.parameters.base_moment]\n"
    "x_u = { form = \"linear\", variable = \"l_over_d\", p1 = 173.1 }\n"
    "n = { form = \"linear\", variable = \"l_over_d\", p1 = 1.079, p2 = -0.1087 }\n"
    "k = { form = \"linear\", variable = \"l_over_d\", p1 = 0.2146, p2 = -0.002132 }\n"
    "y_u = { form = \"linear\", variable = \"l_over_d\", p1 = 0.8192, p2 = -0.08588 }\n";

// Replaces all text from the first "[[layers]]" up to the second with the given layer. The base's
// second layer stays where it is, and errors in the new layer are reported under layers[1].
std::string With_Pisa_Layer(const std::string& layer) {
  std::string s = BASE;
  // BASE must hold at least two `[[layers]]` tables for the span a..b to cover exactly the first
  // layer.
  const std::size_t a = s.find("[[layers]]"), b = s.find("[[layers]]", a + 1);
  return s.replace(a, b - a, layer + "\n");
}

// The monopile models: values, defaults and codes of the custom set read;
// the reader's checks at their keys; the rules of the set's tables.
TEST(ModelRead, PisaLayersReadAndBreakTheirRulesAtTheirKeys) {
  Model m;
  Model_Error e;
  ASSERT_TRUE(fn_Read_Model_Toml(With_Pisa_Layer(PISA_CUSTOM_LAYER), "m.toml", m, e)) << e.text();
  const Model_Layer& l = m.layers[0];
  // A "pisa_custom" layer is stored with soil code 20.
  EXPECT_EQ(l.code, 20);
  // The "clay" normalisation is code 1. The positional test below reads 2, and its error text
  // names 2 as sand.
  EXPECT_EQ(l.pisa.normalisation, 1);
  // Rules are indexed [reaction][parameter]. Reactions follow p, m, base_shear, base_moment, and
  // parameters follow x_u, n, k, y_u. So [0][3] is p.y_u, whose "exponential" form is code 2.
  EXPECT_EQ(l.pisa.rules[0][3].form, 2);
  EXPECT_DOUBLE_EQ(l.pisa.rules[0][3].p3, -0.3085);
  // m.x_u uses "yu_over_k", which is form code 3. It gives no variable, so the default applies.
  EXPECT_EQ(l.pisa.rules[1][0].form, 3);
  EXPECT_EQ(l.pisa.rules[1][0].variable, 1);  // default z_over_d
  // base_moment.k names "l_over_d", which is variable code 3.
  EXPECT_EQ(l.pisa.rules[3][2].variable, 3);
  EXPECT_DOUBLE_EQ(l.pisa.rules[3][2].p2, -0.002132);
  // p1_dr is not written in the set, so it reads as 0.
  EXPECT_DOUBLE_EQ(l.pisa.rules[3][2].p1_dr, 0.0);
  // shear_modulus is the fourth quantity of the layer. A single value fills both the top and
  // bottom slots.
  EXPECT_DOUBLE_EQ(l.values[3][1], 1e6);  // shear_modulus, one value for both ends

  const std::string clay =
      "[[layers]]\nmodel = \"pisa_clay\"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n"
      "cohesion = [400.0, 650.0]\nshear_modulus = 1e6\n";
  const std::string sand =
      "[[layers]]\nmodel = \"pisa_sand\"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n"
      "relative_density = [75.0, 80.0]\nshear_modulus = [1e6, 2e6]\n";
  // Works like Replaced but on any string. It changes the first match only and leaves the string
  // as it was when the text is missing.
  auto change = [](std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  struct Case {
    const char* name;
    std::string layer;
    // The expected position is found by searching the whole document for the first occurrence of
    // this text. It is therefore chosen to be distinctive, and it lies in the replaced first
    // layer, which comes before the rest of BASE's layers.
    const char* at;  // the text whose first character is the place of the error
    const char* key;
    const char* message;
  } cases[] = {
      {"clay s_u 0", change(clay, "[400.0, 650.0]", "[400.0, 0.0]"), "[400.0, 0.0]", "layers[1].cohesion",
       "the undrained shear strength s_u must be above 0, not 0.0 at the bottom of the layer"},
      {"clay G_0 negative", change(clay, "= 1e6", "= -1.0"), "-1.0", "layers[1].shear_modulus",
       "G_0 must be above 0, not -1.0 at the top"},
      {"sand D_R above 100", change(sand, "[75.0, 80.0]", "[75.0, 100.5]"), "[75.0, 100.5]",
       "layers[1].relative_density", "must be 0 to 100 (percent), not 100.5 at the bottom"},
      {"sand without D_R", change(sand, "relative_density = [75.0, 80.0]\n", ""), "[[layers]]\nmodel = \"pisa_sand",
       "layers[1].relative_density", "missing"},
      {"custom clay s_u 0", change(PISA_CUSTOM_LAYER, "[400.0, 650.0]", "0.0"), "0.0\nrelative",
       "layers[1].cohesion", "above 0 with the clay normalisation"},
      {"custom y_u/k on n", change(PISA_CUSTOM_LAYER, "n = { form = \"linear\" }", "n = { form = \"yu_over_k\" }"),
       "\"yu_over_k\" }\nk", "layers[1].parameters.m.n.form", "applies to the parameter x_u only"},
      {"custom form misspelt", change(PISA_CUSTOM_LAYER, "\"exponential\"", "\"exponental\""), "\"exponental\"",
       "layers[1].parameters.p.y_u.form", "did you mean \"exponential\"?"},
      {"custom variable misspelt", change(PISA_CUSTOM_LAYER, "variable = \"l_over_d\", p1 = 173.1",
                                          "variable = \"l_over_D\", p1 = 173.1"),
       "\"l_over_D\"", "layers[1].parameters.base_moment.x_u.variable", "did you mean \"l_over_d\"?"},
      {"custom coefficient misspelt", change(PISA_CUSTOM_LAYER, "p1 = 241.4", "p_1 = 241.4"), "p_1 = 241.4",
       "layers[1].parameters.p.x_u.p_1", "did you mean \"p1\"?"},
      {"custom without a reaction", change(PISA_CUSTOM_LAYER, "[layers.parameters.base_shear]", "[layers.parameters.base_shearing]"),
       "base_shearing]", "layers[1].parameters.base_shearing", "did you mean \"base_shear\"?"},
      {"custom without a rule", change(PISA_CUSTOM_LAYER, "k = { form = \"linear\", p1 = 10.6, p2 = -1.65 }\n", ""),
       "[layers.parameters.p]", "layers[1].parameters.p.k", "missing"},
      {"custom without parameters", PISA_CUSTOM_LAYER.substr(0, PISA_CUSTOM_LAYER.find("\n[layers.parameters]")),
       "[[layers]]\nmodel = \"pisa_custom", "layers[1].parameters", "missing"},
      {"custom normalisation misspelt", change(PISA_CUSTOM_LAYER, "\"clay\"", "\"cley\""), "\"cley\"",
       "layers[1].parameters.normalisation", "did you mean \"clay\"?"},
      {"parameters of a pisa_clay layer", clay + "[layers.parameters]\nnormalisation = \"clay\"\n",
       "parameters]", "layers[1].parameters", "not a key of the soil model \"pisa_clay\""},
  };
  // m and e are reused across cases. Each case asserts only that the read fails and checks the
  // key, message and position.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = With_Pisa_Layer(c.layer);
    ASSERT_FALSE(fn_Read_Model_Toml(text, "m.toml", m, e));
    EXPECT_EQ(e.key, c.key) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
    // The place: the line and column of the first character of `at`.
    const std::size_t where = text.find(c.at);
    // If `at` is not found the test stops here, since no position could be computed.
    ASSERT_NE(where, std::string::npos);
    const std::string before = text.substr(0, where);
    // The line is 1 plus the count of newlines before the match.
    const int line = 1 + int(std::count(before.begin(), before.end(), '\n'));
    // The column is the offset from the character after the last newline, plus 1. When the match
    // starts a line, `before` ends in '\n', the offset is 0 and the column is 1. With no newline
    // before the match, the offset runs from the start of the text.
    const int column = int(where - (before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n') + 1)) + 1;
    EXPECT_EQ(e.line, line) << e.text();
    EXPECT_EQ(e.column, column) << e.text();
  }
}

// The positional converter names the line of its errors.
struct Inp_Case {
  // The positional converter reports only a line, so there is no column to check.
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
    // Reading fails for each text, so the error's line and message must both match.
    ASSERT_FALSE(fn_Read_Model_Inp(c.text, "p.inp", m, e));
    EXPECT_EQ(e.line, c.line) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
  }
}

// Free-form reading as the engine reads: values across lines, commas, the
// rest of a line dropped, D exponents; and back to the same values.
TEST(ModelInp, ReadsFreeFormAndWritesTheSameValues) {
  // Exercises the free-form rules. The first line ends in CRLF, the tolerance uses a D exponent,
  // and a row's values spread across two lines. The text after "0.0" is dropped, an empty field
  // sits between commas, and there is text after END.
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
  // Columns 15 onward of "Loading CYCLIC 1 0 0" hold "1 0 0", and with the blanks dropped they
  // read as 100.
  EXPECT_DOUBLE_EQ(m.opt.cycles, 100.0);  // blanks inside columns 15-20 are ignored
  EXPECT_DOUBLE_EQ(m.opt.tolerance, 2.54e-7);
  ASSERT_EQ(m.tip_shear.size(), 2u);
  // The second row's 0.5 and 2.5E3 land as displacement and force despite the empty field between
  // the commas.
  EXPECT_DOUBLE_EQ(m.tip_shear[1][0], 0.5);
  EXPECT_DOUBLE_EQ(m.tip_shear[1][1], 2500.0);
  Model back;
  // The positional writer's output must read back. Both models are then compared through the TOML
  // writer, one text form for the whole model.
  ASSERT_TRUE(fn_Read_Model_Inp(fn_Write_Model_Inp(m), "q.inp", back, e)) << e.text();
  EXPECT_EQ(fn_Write_Model_Toml(back), fn_Write_Model_Toml(m));
}

// The PISACust lines of the positional converter: codes it has no word for
// are refused at their line; the set goes back to the same lines.
TEST(ModelInp, PisaCustomLinesAndTheirCodes) {
  const std::string head =
      "ORMYXP6\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
      "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC 0\nMaxIterations 100\nMaxDeflection 0.25\n"
      "Tolerance 2.54E-7\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\n"
      "ComputeInteraction NO\nSOIL LAYERS\n1\n20 0 30\n10 100 75 60000\n10 120 75 90000\n";  // lines 1-23
  std::string rules;
  // 16 rows, one per reaction and parameter in row-major order. Row 5 becomes [1][0], with form 3
  // and variable 2. The others use form 1 and variable 3, p1 = i.5, p1_dr 0.25 and p2 -1 in fields
  // three to five.
  for (int i = 1; i <= 16; ++i) rules += (i == 5 ? "3 2 0 0 0 0 0\n" : "1 3 " + std::to_string(i) + ".5 0.25 -1 0 0\n");
  Model m;
  Model_Error e;
  ASSERT_TRUE(fn_Read_Model_Inp(head + "2\n" + rules + "END\n", "p.inp", m, e)) << e.text();
  const Model_Pisa_Parameters& set = m.layers[0].pisa;
  EXPECT_EQ(set.normalisation, 2);
  EXPECT_EQ(set.rules[1][0].form, 3);
  EXPECT_EQ(set.rules[1][0].variable, 2);
  // Row 16 is [3][3], so p1 is 16.5.
  EXPECT_DOUBLE_EQ(set.rules[3][3].p1, 16.5);
  EXPECT_DOUBLE_EQ(set.rules[3][3].p1_dr, 0.25);
  // Row 1 is [0][0], and its fifth field gives p2 as -1.
  EXPECT_DOUBLE_EQ(set.rules[0][0].p2, -1.0);
  Model back;
  ASSERT_TRUE(fn_Read_Model_Inp(fn_Write_Model_Inp(m), "q.inp", back, e)) << e.text();
  EXPECT_EQ(fn_Write_Model_Toml(back), fn_Write_Model_Toml(m));

  const Inp_Case cases[] = {
      {"normalisation 3", "3\n", 24, "the normalisation code 3 is not 1 (clay) or 2 (sand)"},
      {"form 0", "1\n1 1 0 0 0 0 0\n0 1 0 0 0 0 0\n", 26, "the form code 0"},
      {"variable 4", "1\n1 1 0 0 0 0 0\n1 4 0 0 0 0 0\n", 26, "the variable code 4"},
      {"cut short", "1\n1 1 0 0\n", 25, "the file ends"},
  };
  for (const Inp_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These texts carry no END and reuse m and e from the successful read.
    ASSERT_FALSE(fn_Read_Model_Inp(head + c.text, "p.inp", m, e));
    EXPECT_EQ(e.line, c.line) << e.text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
  }
}

}  // namespace
}  // namespace ormyx::host
