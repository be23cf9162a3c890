/*
 * Holds the fixed name tables of the model file, which map key names and option words to the
 * engine's integer codes and positional key orders, together with small text helpers. Each table
 * is a function-local static built on first call and returned by reference, so the pointers handed
 * out by the _Of_Code lookups stay valid for the life of the program. Section types and soil
 * models carry their keys with unit kinds. Elastic keys are assembled per shape on each call.
 * fn_Suggest picks a near-miss name by edit distance, and the number and encoding helpers produce
 * and convert the text of the positional file.
 */
#include "host/model_names.h"

#include <algorithm>

namespace ormyx::host {

namespace {
using U = Unit_Kind;
using K = Key_Spec;
}  // namespace

// Each text gives the unit forms separated by bars, except angle, slope and percent, which name a
// single unit. NONE, and any value outside the switch, falls through to "no unit".
const char* fn_Unit_Text(Unit_Kind u) {
  switch (u) {
    case U::DEPTH: return "depth: ft | m | L";
    case U::DIMENSION: return "dimension: in | mm | L";
    case U::AREA: return "area: in2 | mm2 | L2";
    case U::INERTIA: return "moment of inertia: in4 | mm4 | L4";
    case U::FORCE: return "force: lbs | kN | F";
    case U::MOMENT: return "moment: in-lbs | kN-m | F-L";
    case U::STRESS: return "stress: psi | kPa | F/L2";
    case U::COHESION: return "cohesion: psf | kPa | F/L2";
    case U::UNIT_WEIGHT: return "unit weight: pcf | kN/m3 | F/L3";
    case U::SUBGRADE: return "subgrade modulus: pci | kN/m3 | F/L3";
    case U::PILE_LENGTH: return "pile length unit: in | m | L";
    case U::LINE_LOAD: return "line load: lb/in | kN/m | F/L";
    case U::MOVEMENT: return "soil movement: in | mm | L";
    case U::BENDING_STIFFNESS: return "bending stiffness: lb-in2 | kN-m2 | F-L2";
    case U::CURVATURE: return "curvature: 1/in | 1/m | 1/L";
    case U::ANGLE: return "angle: degrees";
    case U::ROTATIONAL_STIFFNESS: return "rotational stiffness: in-lbs/rad | kN-m/rad | F-L/rad";
    case U::SLOPE: return "slope: radians";
    case U::PERCENT: return "percent";
    case U::BLOW_COUNT: return "blows per ft | per 0.3 m";
    case U::CODE: return "code";
    case U::NONE: break;
  }
  return "no unit";
}

const std::vector<Section_Type_Spec>& fn_Section_Types() {
  using M = Section_Material;
  // The casing keys are shared. The cased shaft uses them as they are, and both core types append
  // their core keys after them, so the positional order is always casing first, then core.
  static const std::vector<K> casing = {{"diameter", U::DIMENSION}, {"casing_thickness", U::DIMENSION},
                                        {"casing_yield_stress", U::STRESS}, {"casing_modulus", U::STRESS}};
  // An immediately invoked lambda builds the extended copy once, at the first call, under the
  // language's thread-safe static initialisation.
  static const std::vector<K> core = [] {
    std::vector<K> k = casing;
    k.insert(k.end(), {{"core_diameter", U::DIMENSION}, {"core_thickness", U::DIMENSION},
                       {"core_yield_stress", U::STRESS}, {"core_modulus", U::STRESS}});
    return k;
  }();
  // The entry order here is the order of the "type" words that Section offers. The negative codes
  // -3 and -13 are distinct types that share a magnitude with 3 and 13, and lookups compare the
  // exact value. Types with an empty key list read only their length before the material part.
  static const std::vector<Section_Type_Spec> types = {
      {"rectangular_concrete", 0, {{"depth", U::DIMENSION}, {"width", U::DIMENSION}}, M::CONCRETE_REBAR},
      {"drilled_shaft", 1, {{"diameter", U::DIMENSION}}, M::CONCRETE_REBAR},
      {"cased_shaft", 2, casing, M::CONCRETE_REBAR},
      {"cased_shaft_filled_core", 3, core, M::CONCRETE_REBAR},
      {"cased_shaft_void_core", -3, core, M::CONCRETE_REBAR},
      {"steel_pipe", 4,
       {{"diameter", U::DIMENSION}, {"wall_thickness", U::DIMENSION}, {"yield_stress", U::STRESS},
        {"modulus", U::STRESS}},
       M::NONE},
      {"prestressed_circular", 5, {{"diameter", U::DIMENSION}}, M::CONCRETE_STRANDS},
      {"prestressed_circular_hollow", 6, {{"diameter", U::DIMENSION}, {"void_diameter", U::DIMENSION}},
       M::CONCRETE_STRANDS},
      {"prestressed_square", 7, {{"width", U::DIMENSION}, {"chamfer", U::DIMENSION}}, M::CONCRETE_STRANDS},
      {"prestressed_square_hollow", 8,
       {{"width", U::DIMENSION}, {"void_diameter", U::DIMENSION}, {"chamfer", U::DIMENSION}},
       M::CONCRETE_STRANDS},
      {"prestressed_octagonal", 9, {{"width", U::DIMENSION}}, M::CONCRETE_STRANDS},
      {"prestressed_octagonal_hollow", 10, {{"width", U::DIMENSION}, {"void_diameter", U::DIMENSION}},
       M::CONCRETE_STRANDS},
      {"elastic", 11, {}, M::ELASTIC},
      {"elastic_plastic", 12, {}, M::ELASTIC_PLASTIC},
      {"user_moment_stiffness", 13, {{"diameter", U::DIMENSION}}, M::USER_EI},
      {"user_moment_curvature", -13, {{"diameter", U::DIMENSION}}, M::USER_CURVATURE},
      {"micropile", 14, {}, M::NONE},
  };
  return types;
}

// This is a linear scan by exact code. It returns a pointer into the static table, or nullptr when
// no type has that code.
const Section_Type_Spec* fn_Section_Type_Of_Code(int code) {
  for (const Section_Type_Spec& t : fn_Section_Types())
    if (t.code == code) return &t;
  return nullptr;
}

// The shape code is the index plus one, and Section builds its shape words that way: "rectangular"
// is 1 and "embedded_pole" is 6.
const std::vector<const char*>& fn_Elastic_Shape_Names() {
  static const std::vector<const char*> names = {"rectangular",   "circular",    "pipe",
                                                 "strong_h_pile", "weak_h_pile", "embedded_pole"};
  return names;
}

// Worked example: shape 5 with plastic gives modulus, plastic_moment, then the six H-pile keys, 8
// in all. Shape 1 without plastic gives modulus, the two widths, the two depths, then the two
// areas and two inertias, 9 in all. Any shape other than 4 or 5 takes the tapered top/bottom list.
std::vector<Key_Spec> fn_Elastic_Keys(int shape, bool plastic) {
  std::vector<K> k = {{"modulus", U::STRESS}};
  // Shapes 4 and 5 are the two H-pile names in fn_Elastic_Shape_Names. They have a single plastic
  // moment and fixed dimensions rather than top/bottom pairs.
  const bool h_pile = shape == 4 || shape == 5;
  if (plastic) {
    if (h_pile) k.push_back({"plastic_moment", U::MOMENT});
    else k.insert(k.end(), {{"top_plastic_moment", U::MOMENT}, {"bottom_plastic_moment", U::MOMENT}});
  }
  if (h_pile) {
    k.insert(k.end(), {{"flange_width", U::DIMENSION}, {"depth", U::DIMENSION},
                       {"flange_thickness", U::DIMENSION}, {"web_thickness", U::DIMENSION},
                       {"area", U::AREA}, {"inertia", U::INERTIA}});
    // The early return keeps the tapered width, area and inertia keys out of H-pile lists.
    return k;
  }
  // Only rectangular (1) adds depths and only pipe (3) adds wall thicknesses. Embedded pole (6)
  // appends its hole diameter last, after the inertias.
  k.insert(k.end(), {{"top_width", U::DIMENSION}, {"bottom_width", U::DIMENSION}});
  if (shape == 1) k.insert(k.end(), {{"top_depth", U::DIMENSION}, {"bottom_depth", U::DIMENSION}});
  if (shape == 3)
    k.insert(k.end(), {{"top_wall_thickness", U::DIMENSION}, {"bottom_wall_thickness", U::DIMENSION}});
  k.insert(k.end(), {{"top_area", U::AREA}, {"bottom_area", U::AREA}, {"top_inertia", U::INERTIA},
                     {"bottom_inertia", U::INERTIA}});
  if (shape == 6) k.push_back({"hole_diameter", U::DIMENSION});
  return k;
}

const std::vector<Soil_Model_Spec>& fn_Soil_Models() {
  // These shared keys make every model that uses them name them identically. epsilon_50 and
  // subgrade_modulus carry zero_default, so Soil_Value supplies 0 for them when a layer omits
  // them.
  static const K gamma{"effective_unit_weight", U::UNIT_WEIGHT};
  static const K c{"cohesion", U::COHESION};
  static const K e50{"epsilon_50", U::NONE, true};
  static const K k{"subgrade_modulus", U::SUBGRADE, true};
  static const K phi{"friction_angle", U::ANGLE};
  static const K qu{"uniaxial_strength", U::STRESS};
  static const K qc{"cone_tip_resistance", U::STRESS};
  // Monopile (PISA) models: s_u as the cohesion, the small-strain shear
  // modulus G_0 in the cohesion unit, the relative density D_R in percent.
  // A custom layer uses s_u with the clay normalisation only and D_R only in
  // its rules' D_R terms: 0 where unused.
  static const K g0{"shear_modulus", U::COHESION};
  static const K dr{"relative_density", U::PERCENT};
  // These have the same key names as c and dr but a zero default, so a pisa_custom layer may leave
  // them out while the other PISA models require them.
  static const K c_unused{"cohesion", U::COHESION, true};
  static const K dr_unused{"relative_density", U::PERCENT, true};
  // Each model's key list is the value order of its property line. The piedmont field_test key is
  // read as a field-test word and the massive_rock rock_type as an integer. frozen_soil has no
  // keys at all.
  static const std::vector<Soil_Model_Spec> models = {
      {"soft_clay", 1, {gamma, c, e50}},
      {"stiff_clay_with_free_water", 2, {gamma, c, e50, k}},
      {"stiff_clay_without_free_water", 3, {gamma, c, e50}},
      {"stiff_clay_without_free_water_with_k", 4, {gamma, c, e50, k}},
      {"reese_sand", 5, {gamma, phi, k}},
      {"api_sand", 6, {gamma, phi, k}},
      {"liquefied_sand", 7, {gamma}},
      {"weak_rock", 8, {gamma, qu, {"rock_modulus", U::STRESS}, {"rqd", U::PERCENT}, {"k_rm", U::NONE}}},
      {"vuggy_limestone", 9, {gamma, qu}},
      {"piedmont_residual_soil", 10,
       {gamma, {"field_test", U::CODE, false, K::FIELD_TEST}, {"spt_n60", U::BLOW_COUNT}, qc,
        {"dilatometer_modulus", U::STRESS}, {"pressuremeter_modulus", U::STRESS}}},
      {"cemented_silt", 11, {gamma, c, phi, e50, k}},
      {"loess", 12, {gamma, qc}},
      {"elastic_subgrade", 13, {gamma, {"elastic_subgrade_modulus", U::STRESS}}},
      {"user_py_curves", 14, {gamma}},
      {"soft_clay_with_j", 15, {gamma, c, e50, {"j", U::NONE}}},
      {"massive_rock", 16,
       {gamma, qu, {"rock_type", U::CODE, false, K::INTEGER}, {"gsi", U::NONE}, {"fourth_value", U::NONE}}},
      {"frozen_soil", 17, {}},
      {"pisa_clay", 18, {gamma, c, g0}},
      {"pisa_sand", 19, {gamma, dr, g0}},
      {"pisa_custom", PISA_CUSTOM_CODE, {gamma, c_unused, dr_unused, g0}},
  };
  return models;
}

// This is a linear scan by exact code, returning a pointer into the static table or nullptr.
const Soil_Model_Spec* fn_Soil_Model_Of_Code(int code) {
  for (const Soil_Model_Spec& s : fn_Soil_Models())
    if (s.code == code) return &s;
  return nullptr;
}

// The codes are not indices: some lists start at 0 and some at 1. Callers therefore go through
// fn_Word_Of or a code search, not through subscripts.
const std::vector<Word>& fn_Unit_Words() {
  static const std::vector<Word> w = {{"uscs", 1}, {"si", 2}, {"general", 3}};
  return w;
}
const std::vector<Word>& fn_Interaction_Words() {
  static const std::vector<Word> w = {{"none", 0}, {"aashto", 1}, {"aci318", 2}, {"eurocode2", 3}};
  return w;
}
const std::vector<Word>& fn_Load_Type_Words() {
  static const std::vector<Word> w = {{"shear_moment", 1},      {"shear_slope", 2},
                                      {"shear_rotational_stiffness", 3},
                                      {"deflection_moment", 4}, {"deflection_slope", 5}};
  return w;
}
const std::vector<Word>& fn_LRFD_Type_Words() {
  // The codes run from 1 to 13 without gaps. Combination relies on this when it stores each factor
  // at index code - 1.
  static const std::vector<Word> w = {
      {"dead", 1},  {"live", 2},         {"earthquake", 3}, {"impact", 4},
      {"wind", 5},  {"water", 6},        {"ice", 7},        {"horizontal_soil", 8},
      {"live_roof", 9}, {"rain", 10},    {"snow", 11},      {"temperature", 12},
      {"special", 13}};
  return w;
}
const std::vector<Word>& fn_Field_Test_Words() {
  static const std::vector<Word> w = {{"spt", 1}, {"cpt", 2}, {"dilatometer", 3}, {"pressuremeter", 4}};
  return w;
}
const std::vector<Word>& fn_Arrangement_Words() {
  static const std::vector<Word> w = {{"circle", 0}, {"square", 1}, {"square_sides", 2}};
  return w;
}

const std::vector<Word>& fn_Pisa_Normalisation_Words() {
  static const std::vector<Word> w = {{"clay", 1}, {"sand", 2}};
  return w;
}
const std::vector<Word>& fn_Pisa_Form_Words() {
  static const std::vector<Word> w = {{"linear", 1}, {"exponential", 2}, {"yu_over_k", 3}};
  return w;
}
const std::vector<Word>& fn_Pisa_Variable_Words() {
  static const std::vector<Word> w = {{"z_over_d", 1}, {"z_over_l", 2}, {"l_over_d", 3}};
  return w;
}
const std::vector<const char*>& fn_Pisa_Reaction_Keys() {
  static const std::vector<const char*> k = {"p", "m", "base_shear", "base_moment"};
  return k;
}
const std::vector<const char*>& fn_Pisa_Parameter_Keys() {
  static const std::vector<const char*> k = {"x_u", "n", "k", "y_u"};
  return k;
}
const std::vector<const char*>& fn_Pisa_Coefficient_Keys() {
  static const std::vector<const char*> k = {"p1", "p1_dr", "p2", "p2_dr", "p3"};
  return k;
}

// The first entry with a matching code wins. An unknown code gives "" rather than null, so the
// result can always be concatenated.
const char* fn_Word_Of(const std::vector<Word>& words, int code) {
  for (const Word& w : words)
    if (w.code == code) return w.name;
  return "";
}

// Condition 1 is "shear" for types 1 to 3 and "deflection" for 4 and 5. Any `which` other than 1
// selects condition 2. For example, type 3 gives "shear" and "rotational_stiffness", and type 4
// gives "deflection" and "moment".
const char* fn_Load_Condition_Key(int type, int which) {
  if (which == 1) return type <= 3 ? "shear" : "deflection";
  switch (type) {
    case 2:
    case 5: return "slope";
    case 3: return "rotational_stiffness";
    default: return "moment";
  }
}

namespace {
// Optimal string alignment distance (edits, with swaps of neighbours).
std::size_t Distance(std::string_view a, std::string_view b) {
  // This is a full (|a|+1) by (|b|+1) table. Row and column 0 hold the cost of deleting or
  // inserting every letter of the prefix.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // A swap of two neighbouring letters counts as one edit, so "cohesoin" is at distance 1 from
      // "cohesion" rather than 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// Only ASCII letters are lowered. Dashes and spaces become underscores, so "Soft-Clay" and "soft
// clay" both normalise to "soft_clay".
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    else if (c == '-' || c == ' ') c = '_';
  return r;
}
}  // namespace

std::string fn_Suggest(std::string_view word, const std::vector<std::string>& candidates) {
  // Words longer than 64 characters get no suggestion, which bounds the size of the distance table
  // for the word side.
  if (word.size() > 64) return "";
  const std::string w = Lower(word);
  std::string best;
  std::size_t best_d = std::string::npos;
  for (const std::string& c : candidates) {
    // The distance is taken between the normalised word and the candidate as written. The strict <
    // keeps the earliest of several equally close candidates.
    if (Lower(c) == w) return c;  // a difference of case or separators only
    const std::size_t d = Distance(w, c);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  // Close enough: about one edit in three letters, at least one.
  const std::size_t limit = std::max<std::size_t>(1, std::min(w.size(), best.size()) / 3);
  if (best_d <= limit) return best;
  // A word that begins the candidate, or that the candidate begins ("cohesion_top").
  for (const std::string& c : candidates)
    if (w.size() >= 3 && (c.rfind(w, 0) == 0 || w.rfind(c, 0) == 0)) return c;
  return "";
}

}  // namespace ormyx::host

#include <charconv>

namespace ormyx::host {

// 0.0 == -0.0, so both zeros print as "0.0" and no "-0" appears. to_chars with no format argument
// gives the shortest text that reads back to the same double.
std::string fn_Number_Text(double x) {
  if (x == 0.0) return "0.0";  // also -0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  std::string s(buf, r.ptr);
  // Exponent without "+" and leading zeros: 1e-05 as 1e-5.
  const std::size_t e = s.find('e');
  if (e != std::string::npos) {
    std::string exp = s.substr(e + 1);
    std::string sign;
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
      if (exp[0] == '-') sign = "-";
      exp.erase(0, 1);
    }
    while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
    s = s.substr(0, e + 1) + sign + exp;
  } else if (s.find_first_of(".n") == std::string::npos) {
    s += ".0";
  }
  return s;
}

bool fn_Valid_Utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte announces. A stray continuation byte
    // (0x80 to 0xBF) or a byte from 0xF8 up gives -1.
    const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // The lead bytes 0xC0 and 0xC1 could only encode values below 0x80 in two bytes, so they are
    // rejected.
    if (n < 0 || (n == 1 && c < 0xC2)) return false;
    for (std::size_t k = 1; k <= std::size_t(n); ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += std::size_t(n) + 1;
  }
  return true;
}

std::string fn_Latin1_To_Utf8(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (c < 0x80) {
      r += char(c);
    } else {
      // Each byte from 0x80 up becomes two bytes. For example, 0xE9 becomes 0xC3 0xA9.
      r += char(0xC0 | (c >> 6));
      r += char(0x80 | (c & 0x3F));
    }
  }
  return r;
}

bool fn_Utf8_To_Latin1(const std::string& s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += char(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
      out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace ormyx::host
