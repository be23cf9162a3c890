// The JSON Schema of the model file (docs/model-schema.json), built from the
// same name tables the reader uses, so that the two cannot drift apart. JSON
// Schema draft-07, which editors' TOML tools read: every kind of section,
// layer and load case is one branch of a oneOf, told apart by its type word.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "host/model_names.h"
#include "host/model_schema.h"

namespace ormyx::host {

namespace {

using J = nlohmann::ordered_json;

// Builds a number schema whose description is the unit text, put in parentheses after the optional
// wording. For example, Number(STRESS, "yield stress") gives "yield stress (U)", where U is
// fn_Unit_Text(STRESS); Number(STRESS) gives just "U".
J Number(Unit_Kind u, const char* what = nullptr) {
  // The null check on what is applied before the string is built, so leaving what out never
  // constructs a std::string from a null pointer.
  J j = {{"type", "number"}, {"description", std::string(what ? what : "") + (what ? " (" : "") + fn_Unit_Text(u) + (what ? ")" : "")}};
  return j;
}
// Any range given in the wording is text only: no minimum or maximum is written, unless the caller
// adds them afterwards as Options does.
J Integer(const char* what) { return {{"type", "integer"}, {"description", what}}; }
// The default is a JSON Schema annotation; it documents the value and does not make the key
// required or fill it in.
J Boolean(const char* what, bool def) { return {{"type", "boolean"}, {"default", def}, {"description", what}}; }
// Only each Word's name goes into the enum, in table order; the codes are left out, so the schema
// and the reader share the same spellings.
J Enum(const std::vector<Word>& words, const char* what) {
  J e = J::array();
  for (const Word& w : words) e.push_back(w.name);
  return {{"type", "string"}, {"enum", e}, {"description", what}};
}
// A bare const with no type. It is the type word by which each oneOf branch below is told apart.
J Const(const char* word) { return {{"const", word}}; }

// An object with exactly these properties, the required ones listed.
J Object(J properties, const std::vector<std::string>& required) {
  // With additionalProperties false, a misspelled or unlisted key fails validation. The required
  // list is omitted when it is empty, so Options and the LRFD factor object carry no required key
  // at all.
  J j = {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
  if (!required.empty()) j["required"] = required;
  return j;
}
// maxItems is always set. The description is added only when what is non-null, as with the inner
// points array of the user levels. Sections adds minItems on top of this.
J Array_Of(J items, int max_items, const char* what) {
  J j = {{"type", "array"}, {"items", std::move(items)}, {"maxItems", max_items}};
  if (what) j["description"] = what;
  return j;
}
// A curve point: two named numbers with no wording, both required.
J Point(const char* a, Unit_Kind ua, const char* b, Unit_Kind ub) {
  return Object({{a, Number(ua)}, {b, Number(ub)}}, {a, b});
}

// Only strength and max_aggregate_size are required; tensile_strength and the stress-strain curve
// of up to 100 points may be left out.
J Concrete() {
  return Object({{"strength", Number(Unit_Kind::STRESS, "compressive strength")},
                 {"max_aggregate_size", Number(Unit_Kind::DIMENSION, "maximum aggregate size")},
                 {"tensile_strength", Number(Unit_Kind::STRESS, "tensile strength; left out: the engine's own")},
                 {"stress_strain", Array_Of(Point("strain", Unit_Kind::NONE, "stress", Unit_Kind::STRESS), 100,
                                            "input stress-strain curve (recorded)")}},
                {"strength", "max_aggregate_size"});
}

// Two branches share the three common keys and are chosen by the pattern const. Because the consts
// differ, an object can match at most one branch, as oneOf needs.
J Rebar() {
  const J common = {{"same_as_above", Boolean("recorded: the arrangement of the section above", false)},
                    {"yield_stress", Number(Unit_Kind::STRESS, "yield stress of the bars")},
                    {"modulus", Number(Unit_Kind::STRESS, "elastic modulus of the bars")}};
  // Each branch starts as a copy of common, so a key added to common reaches both branches.
  J circle = common;
  circle["pattern"] = Const("circle");
  circle["positions"] = Integer("number of bar positions on the circle, 1 to 300");
  circle["bars_per_position"] = Integer("bars side by side at each position, 1 to 3 (default 1)");
  circle["bar_diameter"] = Number(Unit_Kind::DIMENSION);
  circle["bar_area"] = Number(Unit_Kind::AREA);
  circle["cover"] = Number(Unit_Kind::DIMENSION, "concrete cover to the bars");
  circle["cage_offset"] = Number(Unit_Kind::DIMENSION, "offset of the cage from the pile centre, default 0");
  J listed = common;
  listed["pattern"] = Const("noncircular");
  listed["bars"] = Array_Of(Object({{"size_code", Integer("bar size code")},
                                    {"diameter", Number(Unit_Kind::DIMENSION)},
                                    {"area", Number(Unit_Kind::AREA)},
                                    {"x", Number(Unit_Kind::DIMENSION)},
                                    {"y", Number(Unit_Kind::DIMENSION)}},
                                   {"size_code", "diameter", "area", "x", "y"}),
                            300, "each bar");
  // The circle branch leaves bars_per_position, cage_offset and same_as_above optional. The listed
  // branch needs only its bars array of up to 300 fully specified bars, besides the shared keys.
  return {{"oneOf",
           {Object(circle, {"pattern", "yield_stress", "modulus", "positions", "bar_diameter", "bar_area", "cover"}),
            Object(listed, {"pattern", "yield_stress", "modulus", "bars"})}}};
}

// Works like Rebar: positioning "auto" or "manual" picks the branch, and the grade, force and loss
// keys are shared by both.
J Strands() {
  const J common = {{"grade", Integer("strand grade code 0 to 5")},
                    {"prestress_force", Number(Unit_Kind::FORCE, "initial prestressing force")},
                    {"loss_fraction", Number(Unit_Kind::NONE, "fraction of loss of prestress")}};
  J automatic = common;
  automatic["positioning"] = Const("auto");
  automatic["size"] = Integer("strand size code");
  automatic["count"] = Integer("number of strands, 1 to 300");
  automatic["cover"] = Number(Unit_Kind::DIMENSION, "concrete cover over the strands");
  // The arrangement words come from the reader's table, so a new arrangement there appears here
  // without change.
  automatic["arrangement"] = Enum(fn_Arrangement_Words(), "strands on a circle or on a square");
  J manual = common;
  manual["positioning"] = Const("manual");
  manual["strands"] = Array_Of(Object({{"grade", Integer("strand grade code")},
                                       {"size", Integer("strand size code")},
                                       {"x", Number(Unit_Kind::DIMENSION)},
                                       {"y", Number(Unit_Kind::DIMENSION)}},
                                      {"grade", "size", "x", "y"}),
                               300, "each strand");
  return {{"oneOf",
           {Object(automatic, {"positioning", "grade", "size", "count", "prestress_force", "loss_fraction", "cover",
                               "arrangement"}),
            Object(manual, {"positioning", "grade", "prestress_force", "loss_fraction", "strands"})}}};
}

// Builds one oneOf branch per section type from fn_Section_Types. Each branch starts with the type
// const, the length and every listed key as a required number; the material then adds its own
// keys.
J Sections() {
  J branches = J::array();
  for (const Section_Type_Spec& t : fn_Section_Types()) {
    J props = {{"type", Const(t.name)}, {"length", Number(Unit_Kind::DEPTH, "length of the section")}};
    std::vector<std::string> required = {"type", "length"};
    for (const Key_Spec& k : t.keys) {
      props[k.key] = Number(k.unit);
      required.push_back(k.key);
    }
    // Both concrete materials require concrete. Strands are required for CONCRETE_STRANDS, but
    // rebar stays optional for CONCRETE_REBAR.
    switch (t.material) {
      case Section_Material::CONCRETE_REBAR:
      case Section_Material::CONCRETE_STRANDS:
        props["concrete"] = Concrete();
        required.push_back("concrete");
        if (t.material == Section_Material::CONCRETE_REBAR) {
          props["rebar"] = Rebar();
        } else {
          props["strands"] = Strands();
          required.push_back("strands");
        }
        break;
      case Section_Material::ELASTIC:
      case Section_Material::ELASTIC_PLASTIC:
        // Elastic types expand into six branches, one per shape, each a copy of props with that
        // shape's const and keys. The continue skips the shared push after the switch, so no
        // shapeless branch is emitted. Shape n maps to index n-1 of the names table, which must
        // therefore hold at least six names.
        for (int shape = 1; shape <= 6; ++shape) {
          J p = props;
          std::vector<std::string> r = required;
          p["shape"] = Const(fn_Elastic_Shape_Names()[std::size_t(shape - 1)]);
          r.push_back("shape");
          // The second argument is true only for ELASTIC_PLASTIC, so the key set can differ
          // between the two elastic materials for the same shape.
          for (const Key_Spec& k : fn_Elastic_Keys(shape, t.material == Section_Material::ELASTIC_PLASTIC)) {
            p[k.key] = Number(k.unit);
            r.push_back(k.key);
          }
          branches.push_back(Object(p, r));
        }
        continue;
      case Section_Material::USER_EI:
      // Each level pairs a thrust with up to 150 points. For USER_EI a point is {moment, ei} in
      // bending-stiffness units; otherwise it is {moment, curvature}. levels is not added to
      // required.
      case Section_Material::USER_CURVATURE: {
        const bool ei = t.material == Section_Material::USER_EI;
        props["levels"] = Array_Of(
            Object({{"thrust", Number(Unit_Kind::FORCE, "axial thrust of the level")},
                    {"points", Array_Of(Point("moment", Unit_Kind::MOMENT, ei ? "ei" : "curvature",
                                              ei ? Unit_Kind::BENDING_STIFFNESS : Unit_Kind::CURVATURE),
                                        150, nullptr)}},
                   {"thrust", "points"}),
            100, "axial thrust levels");
        break;
      }
      // A type with no material gets only its type word, length and listed keys.
      case Section_Material::NONE:
        break;
    }
    branches.push_back(Object(props, required));
  }
  // Each array item must match exactly one branch; the array holds 1 to 20 sections.
  J j = Array_Of({{"oneOf", branches}}, 20, "pile sections from the pile head down");
  j["minItems"] = 1;
  return j;
}

// A soil key accepts either a single value or a two-element [top, bottom] array of the same kind.
// REAL keys are numbers, INTEGER keys are integers, and every other kind is a field-test word.
J Soil_Value(const Key_Spec& k) {
  J one;
  if (k.kind == Key_Spec::REAL) one = Number(k.unit);
  else if (k.kind == Key_Spec::INTEGER) one = Integer("rock type code 1 to 71");
  else one = Enum(fn_Field_Test_Words(), "field test");
  J pair = {{"type", "array"}, {"items", one}, {"minItems", 2}, {"maxItems", 2}};
  // For a REAL key "k", both 5 and [5, 10] validate, while [5] fails minItems and [5, 6, 7] fails
  // maxItems.
  return {{"description", std::string(k.key) + ": one value, or [top, bottom]"}, {"oneOf", {one, pair}}};
}

// The rule of one conic parameter of a "pisa_custom" layer, and a reaction's
// four rules: kept once under the root's definitions and referred to.
J Pisa_Rule() {
  return Object({{"form", Enum(fn_Pisa_Form_Words(),
                               "P = P1 + P2 zeta (linear), P1 + P2 exp(P3 zeta) (exponential), or x_u = y_u/k "
                               "of the same reaction (yu_over_k, x_u only)")},
                 {"variable", Enum(fn_Pisa_Variable_Words(), "the variable zeta, default z_over_d")},
                 {"p1", Number(Unit_Kind::NONE, "P1, default 0")},
                 {"p1_dr", Number(Unit_Kind::NONE, "term of P1 times D_R as a fraction, default 0")},
                 {"p2", Number(Unit_Kind::NONE, "P2, default 0")},
                 {"p2_dr", Number(Unit_Kind::NONE, "term of P2 times D_R as a fraction, default 0")},
                 {"p3", Number(Unit_Kind::NONE, "P3 of the exponential form, default 0")}},
                {"form"});
}
// Builds one required property per parameter key, each pointing at the shared pisa_rule definition
// rather than repeating its schema.
J Pisa_Reaction() {
  J parameters = J::object();
  std::vector<std::string> keys;
  for (const char* q : fn_Pisa_Parameter_Keys()) {
    // The path must match the key under which fn_Model_Schema_Json stores Pisa_Rule in the root
    // definitions.
    parameters[q] = {{"$ref", "#/definitions/pisa_rule"}};
    keys.push_back(q);
  }
  return Object(parameters, keys);
}

// The parameter set of a "pisa_custom" layer.
J Pisa_Parameters() {
  J props = {{"normalisation", Enum(fn_Pisa_Normalisation_Words(),
                                    "clay: reactions scaled by s_u; sand: by sigma'_v, the distributed moment by |p| D")}};
  std::vector<std::string> required = {"normalisation"};
  // Every reaction key is required and refers to pisa_reaction, so a custom layer must give all
  // four rules of each reaction.
  for (const char* r : fn_Pisa_Reaction_Keys()) {
    props[r] = {{"$ref", "#/definitions/pisa_reaction"}};
    required.push_back(r);
  }
  J j = Object(props, required);
  j["description"] = "the conic parameters of the four reactions and their depth variation";
  return j;
}

// Builds one oneOf branch per soil model, keyed by the model const, with top and bottom always
// required.
J Layers() {
  J branches = J::array();
  for (const Soil_Model_Spec& s : fn_Soil_Models()) {
    J props = {{"model", Const(s.name)},
               {"top", Number(Unit_Kind::DEPTH, "depth of the layer top below the pile head")},
               {"bottom", Number(Unit_Kind::DEPTH, "depth of the layer bottom below the pile head")}};
    std::vector<std::string> required = {"model", "top", "bottom"};
    for (const Key_Spec& k : s.keys) {
      props[k.key] = Soil_Value(k);
      // Keys flagged zero_default may be omitted; all others are required.
      if (!k.zero_default) required.push_back(k.key);
    }
    // Only the model whose code is 14 takes the two user p-y curves, of up to 29 points each, and
    // both are then required.
    if (s.code == 14)
      for (const char* c : {"top_curve", "bottom_curve"}) {
        props[c] = Array_Of(Point("y", Unit_Kind::PILE_LENGTH, "p", Unit_Kind::LINE_LOAD), 29, "user p-y curve");
        required.push_back(c);
      }
    // Only the pisa_custom model carries the parameters block, which it then requires.
    if (s.code == PISA_CUSTOM_CODE) {
      props["parameters"] = Pisa_Parameters();
      required.push_back("parameters");
    }
    branches.push_back(Object(props, required));
  }
  // Up to 40 layers. No minItems is set, so an empty layers array validates.
  return Array_Of({{"oneOf", branches}}, 40, "soil layers from the top down");
}

// Builds one branch per load type, each with the two condition keys that fn_Load_Condition_Key
// gives for its code.
J Load_Cases() {
  J branches = J::array();
  for (const Word& w : fn_Load_Type_Words()) {
    const char* c1 = fn_Load_Condition_Key(w.code, 1);
    const char* c2 = fn_Load_Condition_Key(w.code, 2);
    // Maps a condition key name to its unit. For example, "shear" gives FORCE and "slope" gives
    // SLOPE; any name other than the four tested falls through to ROTATIONAL_STIFFNESS.
    auto unit = [](const std::string& k) {
      return k == "shear" ? Unit_Kind::FORCE : k == "deflection" ? Unit_Kind::PILE_LENGTH
             : k == "moment" ? Unit_Kind::MOMENT : k == "slope" ? Unit_Kind::SLOPE : Unit_Kind::ROTATIONAL_STIFFNESS;
    };
    // The type word and both condition values are required; axial_thrust and length_study may be
    // left out.
    branches.push_back(Object({{"type", Const(w.name)},
                               {c1, Number(unit(c1))},
                               {c2, Number(unit(c2))},
                               {"axial_thrust", Number(Unit_Kind::FORCE, "axial thrust, default 0")},
                               {"length_study", Boolean("include the case in the pile-length study", false)}},
                              {"type", c1, c2}));
  }
  return Array_Of({{"oneOf", branches}}, 100, "pile-head load cases");
}

// No option is required. Only max_iterations and increments get enforced bounds (30 to 1000 and 40
// to 500, defaults 100), while print_increment gets only a default. The range of cycles is stated
// in text only.
J Options() {
  J max_iterations = Integer("iteration limit");
  max_iterations["minimum"] = 30;
  max_iterations["maximum"] = 1000;
  max_iterations["default"] = 100;
  J increments = Integer("number of pile increments");
  increments["minimum"] = 40;
  increments["maximum"] = 500;
  increments["default"] = 100;
  J print_increment = Integer("nodal spacing of the printed output points");
  print_increment["default"] = 5;
  // Local word tables with codes 0 and 1; only their names reach the schema.
  const std::vector<Word> analysis = {{"lateral", 0}, {"bending_stiffness_only", 1}};
  const std::vector<Word> loading = {{"static", 0}, {"cyclic", 1}};
  return Object({{"analysis", Enum(analysis, "lateral response, or section bending stiffness only")},
                 {"loading", Enum(loading, "kind of loading")},
                 {"cycles", Number(Unit_Kind::NONE, "number of cycles of cyclic loading, 2 to 5000")},
                 {"use_lrfd", Boolean("analyse the LRFD combinations", false)},
                 {"compute_stiffness_matrix", Boolean("compute pile-head stiffness matrix values", false)},
                 {"use_tip_shear", Boolean("recorded; tip shear acts when tip_shear has points", false)},
                 {"use_soil_movement", Boolean("loading by lateral soil movements", false)},
                 {"use_py_modifiers", Boolean("p-y modifiers for group action", false)},
                 {"max_iterations", max_iterations},
                 {"max_deflection", Number(Unit_Kind::PILE_LENGTH, "maximum allowable pile-head deflection")},
                 {"tolerance", Number(Unit_Kind::PILE_LENGTH, "deflection tolerance for convergence")},
                 {"increments", increments},
                 {"print_summary_only", Boolean("report only the summary tables", false)},
                 {"print_increment", print_increment},
                 {"print_py_curves", Boolean("report p-y curves at printed_py_depths", false)},
                 {"interaction_diagram", Enum(fn_Interaction_Words(), "design code of the interaction diagram")}},
                {});
}

// Returns an object holding two schemas, which the caller copies out under the same names into the
// root properties.
J LRFD() {
  J factors = J::object();
  // One optional number per LRFD type name, so a combination may factor any subset of the load
  // types but no unlisted name.
  for (const Word& w : fn_LRFD_Type_Words()) factors[w.name] = Number(Unit_Kind::NONE, "load factor");
  return {
      {"lrfd_load_groups",
       [] {
         J g = Array_Of(Object({{"type", Enum(fn_LRFD_Type_Words(), "LRFD load type")},
                                {"shear", Number(Unit_Kind::FORCE, "horizontal force")},
                                {"moment", Number(Unit_Kind::MOMENT)},
                                {"axial_force", Number(Unit_Kind::FORCE)},
                                {"distributed_load", Array_Of(Point("depth", Unit_Kind::PILE_LENGTH, "load",
                                                                    Unit_Kind::LINE_LOAD),
                                                              50, "0 or 2 to 50 points")}},
                               {"type"}),
                        100, "unfactored LRFD load groups");
         return g;
       }()},
      {"lrfd_combinations",
       Array_Of(Object({{"name", {{"type", "string"}, {"maxLength", 256}}},
                        {"factors", Object(factors, {})},
                        {"flexure_resistance_factor", Number(Unit_Kind::NONE, "default 0.75")},
                        {"shear_resistance_factor", Number(Unit_Kind::NONE, "default 0.75")}},
                       {"name"}),
                100, "LRFD load combinations")}};
}

}  // namespace

// Assembles the root schema with ordered_json, so the output keeps insertion order. Only units and
// sections are required at the top level, and unlisted top-level keys are rejected.
std::string fn_Model_Schema_Json() {
  J root = {{"$schema", "http://json-schema.org/draft-07/schema#"},
            {"$id", "https://ormyx.example/model-schema.json"},
            {"title", "Ormyx model file"},
            {"description", "A lateral pile problem by name (docs/model-format.md)."}};
  // The properties built here come first in the output, followed by those assigned one by one
  // below.
  J props = {
      {"units", Enum(fn_Unit_Words(), "unit system")},
      {"text_encoding", Enum({{"utf-8", 0}, {"latin-1", 1}}, "encoding of the text lines in the positional file")},
      {"title", {{"type", "string"}, {"maxLength", 256}, {"description", "title line"}}},
      {"description", {{"type", "array"}, {"items", {{"type", "string"}, {"maxLength", 256}}}, {"maxItems", 4}}},
      {"axial_thrusts", Array_Of(Number(Unit_Kind::FORCE), 100, "thrusts of a bending-stiffness-only analysis")},
      {"printed_py_depths", Array_Of(Number(Unit_Kind::DEPTH), 100, "depths of printed p-y curves")},
      {"options", Options()},
      {"sections", Sections()},
      {"layers", Layers()},
      {"load_cases", Load_Cases()},
      {"distributed_load",
       Array_Of(Point("depth", Unit_Kind::PILE_LENGTH, "load", Unit_Kind::LINE_LOAD), 50, "distributed lateral load")},
  };
  // LRFD is called once and both of its entries are copied into the properties.
  const J lrfd = LRFD();
  props["lrfd_load_groups"] = lrfd["lrfd_load_groups"];
  props["lrfd_combinations"] = lrfd["lrfd_combinations"];
  props["tip_shear"] = Array_Of(Point("displacement", Unit_Kind::PILE_LENGTH, "force", Unit_Kind::FORCE), 50,
                                "shear resistance curve at the pile tip");
  // Both angles are optional, because the required list is empty.
  props["batter_and_slope"] = Object({{"ground_slope", Number(Unit_Kind::ANGLE)}, {"pile_batter", Number(Unit_Kind::ANGLE)}}, {});
  props["py_modifiers"] = Array_Of(Object({{"depth", Number(Unit_Kind::DEPTH)},
                                           {"p_multiplier", Number(Unit_Kind::NONE)},
                                           {"y_multiplier", Number(Unit_Kind::NONE)}},
                                          {"depth", "p_multiplier", "y_multiplier"}),
                                   80, "p- and y-multipliers versus depth");
  props["soil_movements"] = Array_Of(Point("depth", Unit_Kind::DEPTH, "movement", Unit_Kind::MOVEMENT), 100,
                                     "lateral soil movement versus depth");
  // These two names are the targets of the $ref strings in Pisa_Reaction and Pisa_Parameters;
  // renaming either one leaves those references dangling.
  root["definitions"] = {{"pisa_rule", Pisa_Rule()}, {"pisa_reaction", Pisa_Reaction()}};
  root["type"] = "object";
  root["properties"] = props;
  root["additionalProperties"] = false;
  root["required"] = {"units", "sections"};
  // dump(2) indents by two spaces, and a final newline ends the text.
  return root.dump(2) + "\n";
}

}  // namespace ormyx::host
