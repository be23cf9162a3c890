// The problem as a model file describes it (docs/model-format.md): the data
// of the positional input file, by name. Values keep the units of the
// positional format (SI dimensions in mm), so that the two convert without
// loss; codes are the positional codes.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ormyx::host {

struct Model_Options {
  int units = 1;                  // 1 uscs, 2 si, 3 general
  bool use_lrfd = false;
  bool compute_kmatrix = false;
  bool use_tip_shear = false;
  bool use_soil_movement = false;
  bool use_py_modifiers = false;
  bool ei_only = false;           // analysis = "bending_stiffness_only"
  bool cyclic = false;
  double cycles = 0.0;
  int max_iterations = 100;
  double max_deflection = 10.0;
  double tolerance = 1.0e-5;
  int increments = 100;
  bool summary_only = false;
  int print_increment = 5;
  bool print_py_curves = false;
  int interaction = 0;            // 0 none, 1 AASHTO, 2 ACI318, 3 Eurocode2
};

// A point of a two-column table: (depth, load), (y, p), (strain, stress),
// (displacement, force), (depth, movement), (moment, EI or curvature).
using Pair = std::array<double, 2>;

struct Model_Bar {
  int size_code = 0;
  double diameter = 0.0, area = 0.0, x = 0.0, y = 0.0;
};

struct Model_Strand {
  int grade = 0, size = 0;
  double x = 0.0, y = 0.0;
};

struct Model_Concrete {
  double strength = 0.0;
  double max_aggregate_size = 0.0;
  bool has_tensile_strength = false;
  double tensile_strength = 0.0;
  bool has_stress_strain = false;
  std::vector<Pair> stress_strain;  // (strain, stress)
};

struct Model_Rebar {
  bool present = false;   // false: "No rebar"
  bool same_as_above = false;
  int pattern = 1;        // 1 circle, 2 noncircular
  double yield_stress = 0.0, modulus = 0.0;
  int positions = 0, bars_per_position = 1;
  double bar_diameter = 0.0, bar_area = 0.0, cover = 0.0, cage_offset = 0.0;
  std::vector<Model_Bar> bars;  // noncircular
};

struct Model_Strands {
  int positioning = 1;    // 1 auto, 2 manual
  int grade = 0, size = 0, count = 0;
  double prestress_force = 0.0, loss_fraction = 0.0, cover = 0.0;
  int arrangement = 0;    // 0 circle, 1 square, 2 square_sides
  std::vector<Model_Strand> strands;  // manual
};

struct Model_EI_Level {
  double thrust = 0.0;
  std::vector<Pair> points;  // (moment, EI) or (moment, curvature)
};

struct Model_Section {
  int code = 1;                 // positional type code, with the sign of -3 and -13
  double length = 0.0;
  std::vector<double> values;   // the keys of the type (Section_Type_Spec::keys), in order
  Model_Concrete concrete;
  Model_Rebar rebar;
  Model_Strands strands;
  int shape = 0;                // elastic shapes 1..6
  std::vector<double> elastic;  // the keys of the shape (Elastic_Keys), in order
  std::vector<Model_EI_Level> levels;
};

// One rule of a custom monopile (PISA) parameter set, with the positional
// codes: form 1 linear, 2 exponential, 3 x_u = y_u/k; variable 1 z/D, 2 z/L,
// 3 L/D; P = P1 + P2 zeta or P1 + P2 exp(P3 zeta), each Pi plus Pi_DR D_R.
struct Model_Pisa_Rule {
  int form = 1, variable = 1;
  double p1 = 0.0, p1_dr = 0.0, p2 = 0.0, p2_dr = 0.0, p3 = 0.0;
};

// The parameter set of a "pisa_custom" layer: the normalisation (1 clay,
// 2 sand) and rules[reaction][parameter], reactions p, m, H_B, M_B and
// parameters x_u, n, k, y_u in the positional order.
struct Model_Pisa_Parameters {
  int normalisation = 1;
  std::array<std::array<Model_Pisa_Rule, 4>, 4> rules{};
};

struct Model_Layer {
  int code = 1;                 // p-y model code 1..20
  double top = 0.0, bottom = 0.0;
  std::vector<Pair> values;     // the keys of the model (Soil_Model_Spec::keys): (top, bottom)
  std::array<std::vector<Pair>, 2> curves;  // user p-y curves (y, p) at the top and bottom
  Model_Pisa_Parameters pisa;   // "pisa_custom" layers (code 20)
};

struct Model_Load_Case {
  int type = 1;                 // 1..5
  double condition1 = 0.0, condition2 = 0.0, axial_thrust = 0.0;
  bool length_study = false;
};

struct Model_LRFD_Group {
  int type = 1;                 // 1..13
  double shear = 0.0, moment = 0.0, axial_force = 0.0;
  std::vector<Pair> distributed;
};

struct Model_LRFD_Combination {
  std::string name;
  std::array<double, 13> factors{};
  double flexure_factor = 0.75, shear_factor = 0.75;
};

struct Model_PY_Modifier {
  double depth = 0.0, p_multiplier = 0.0, y_multiplier = 0.0;
};

struct Model {
  Model_Options opt;
  // The text lines (title, description, LRFD combination names) are bytes of
  // the positional file; true: Latin-1 bytes, shown in the model file as the
  // same characters (text_encoding = "latin-1"); false: UTF-8.
  bool text_latin1 = false;
  bool has_title = false;
  std::string title;
  std::array<std::string, 4> description;
  std::vector<Model_Section> sections;
  std::vector<Model_Layer> layers;
  bool has_axial_thrusts = false;
  std::vector<double> axial_thrusts;
  std::vector<Model_Load_Case> load_cases;
  std::vector<Pair> distributed_load;         // (depth, load)
  std::vector<Model_LRFD_Group> lrfd_groups;
  std::vector<Model_LRFD_Combination> lrfd_combinations;
  std::vector<Pair> tip_shear;                // (displacement, force)
  bool has_batter = false;
  double ground_slope = 0.0, pile_batter = 0.0;
  bool has_py_modifiers = false;
  std::vector<Model_PY_Modifier> py_modifiers;
  std::vector<Pair> soil_movements;           // (depth, movement)
  bool has_printed_py_depths = false;
  std::vector<double> printed_py_depths;
};

// An error of a model or positional file: where, which key, what.
struct Model_Error {
  std::string file;
  int line = 0, column = 0;  // 0: not known
  std::string key;           // key path, e.g. layers[2].cohesion; empty for the file itself
  std::string message;
  std::string text() const;  // "FILE:LINE:COLUMN: KEY: message"
};

// A rule the engine applies while reading or checking the input, broken at
// a key of the model (key path, message).
struct Model_Rule_Fault {
  std::string key;
  std::string message;
};

// model_check.cpp: the first rule of the engine that the model breaks.
bool fn_Check_Model(const Model& m, Model_Rule_Fault& fault);

// model_read.cpp: parse and check a model file's text.
bool fn_Read_Model_Toml(const std::string& text, const std::string& file_name, Model& m,
                        Model_Error& error);
// model_write.cpp: the model file text of a model.
std::string fn_Write_Model_Toml(const Model& m);

// model_inp.cpp: positional input text to model and back.
bool fn_Read_Model_Inp(const std::string& text, const std::string& file_name, Model& m,
                       Model_Error& error);
std::string fn_Write_Model_Inp(const Model& m);

// model_convert.cpp: the engine's input text of a model file (for a run);
// false with the error text when the file cannot be read or is not valid.
bool fn_Model_To_Inp_Text(const std::string& path, std::string& text, std::string& error);
// True for a file name ending in .toml: a model file.
bool fn_Is_Model_File(const std::string& path);
// "ormyx convert IN -o OUT": returns the exit status.
int fn_Run_Convert(const std::string& in, const std::string& out);

}  // namespace ormyx::host
