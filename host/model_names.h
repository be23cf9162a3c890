// The name tables of the model file: section types, elastic shapes, soil
// models and their keys, load types, LRFD load types and option words, each
// beside its positional code; and the "did you mean" suggestion.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ormyx::host {

// Kind of unit of a key (docs/model-format.md, 2).
enum class Unit_Kind {
  NONE, DEPTH, DIMENSION, AREA, INERTIA, FORCE, MOMENT, STRESS, COHESION, UNIT_WEIGHT,
  SUBGRADE, PILE_LENGTH, LINE_LOAD, MOVEMENT, BENDING_STIFFNESS, CURVATURE, ANGLE,
  ROTATIONAL_STIFFNESS, SLOPE, PERCENT, BLOW_COUNT, CODE
};
// "ft | m | L" style text of a unit kind, for the schema's descriptions.
const char* fn_Unit_Text(Unit_Kind u);

struct Key_Spec {
  const char* key;
  Unit_Kind unit;
  // Soil keys: a default of 0 (the engine computes the value); false: required.
  bool zero_default = false;
  // Soil keys: an integer (rock type) or the field-test word.
  enum Kind { REAL, INTEGER, FIELD_TEST } kind = REAL;
};

// Material of a section type: what follows the type's own keys.
enum class Section_Material { NONE, CONCRETE_REBAR, CONCRETE_STRANDS, ELASTIC, ELASTIC_PLASTIC,
                              USER_EI, USER_CURVATURE };

struct Section_Type_Spec {
  const char* name;
  int code;
  std::vector<Key_Spec> keys;  // after the length, in the positional order
  Section_Material material;
};
const std::vector<Section_Type_Spec>& fn_Section_Types();
const Section_Type_Spec* fn_Section_Type_Of_Code(int code);

// Elastic shapes 1..6 (index shape - 1); keys in the positional order, with
// the plastic moment capacities inserted after the modulus when plastic.
const std::vector<const char*>& fn_Elastic_Shape_Names();
std::vector<Key_Spec> fn_Elastic_Keys(int shape, bool plastic);

struct Soil_Model_Spec {
  const char* name;
  int code;
  std::vector<Key_Spec> keys;  // values of each property line, in order
};
const std::vector<Soil_Model_Spec>& fn_Soil_Models();
const Soil_Model_Spec* fn_Soil_Model_Of_Code(int code);

// Word lists indexed by code (first entry = code given beside it).
struct Word { const char* name; int code; };
const std::vector<Word>& fn_Unit_Words();          // uscs 1, si 2, general 3
const std::vector<Word>& fn_Interaction_Words();   // none 0, aashto 1, ...
const std::vector<Word>& fn_Load_Type_Words();     // shear_moment 1 ...
const std::vector<Word>& fn_LRFD_Type_Words();     // dead 1 ... special 13
const std::vector<Word>& fn_Field_Test_Words();    // spt 1 ...
const std::vector<Word>& fn_Arrangement_Words();   // circle 0, square 1, square_sides 2
// The parameter set of a "pisa_custom" layer: its normalisation words, the
// form and variable words of a rule, the keys of the four reactions (p, m,
// base_shear, base_moment) and of the four parameters (x_u, n, k, y_u), in
// the positional order, and the keys of a rule's coefficients.
inline constexpr int PISA_CUSTOM_CODE = 20;
const std::vector<Word>& fn_Pisa_Normalisation_Words();  // clay 1, sand 2
const std::vector<Word>& fn_Pisa_Form_Words();           // linear 1, exponential 2, yu_over_k 3
const std::vector<Word>& fn_Pisa_Variable_Words();       // z_over_d 1, z_over_l 2, l_over_d 3
const std::vector<const char*>& fn_Pisa_Reaction_Keys();
const std::vector<const char*>& fn_Pisa_Parameter_Keys();
const std::vector<const char*>& fn_Pisa_Coefficient_Keys();  // p1, p1_dr, p2, p2_dr, p3
// Name of a code in a word list ("" when none).
const char* fn_Word_Of(const std::vector<Word>& words, int code);

// The two keys of each pile-head load type: condition 1 and condition 2.
const char* fn_Load_Condition_Key(int type, int which);

// The closest of the candidates to a misspelt word, or "" when none is
// close enough to be meant.
std::string fn_Suggest(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace ormyx::host

namespace ormyx::host {
// The shortest text that reads back as exactly x ("66.0", "1e-5", "0.02").
std::string fn_Number_Text(double x);
// Text encodings of the text lines: UTF-8 validity, Latin-1 bytes to UTF-8,
// and UTF-8 to Latin-1 bytes (false when a character is above U+00FF).
bool fn_Valid_Utf8(const std::string& s);
std::string fn_Latin1_To_Utf8(const std::string& s);
bool fn_Utf8_To_Latin1(const std::string& s, std::string& out);
}  // namespace ormyx::host
