// Model to model-file text (TOML): the layout of docs/model-format.md, every
// option and every key of each section and layer written, numbers in the
// shortest text that reads back as the same value.
#include <string>

#include "host/model.h"
#include "host/model_names.h"

namespace ormyx::host {

namespace {

// Every number in the file goes through fn_Number_Text, so options, sections, layers and tables
// all share one text form for reals.
std::string N(double x) { return fn_Number_Text(x); }

// A TOML basic string.
std::string Q(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += char(c);
    } else if (c < 0x20 || c == 0x7f) {
      static const char* hex = "0123456789ABCDEF";
      r += "\\u00";
      r += hex[c >> 4];
      r += hex[c & 15];
    } else {
      r += char(c);
    }
  }
  return r + "\"";
}

// Keeps a reference to the model and appends all text to out. Each Write call therefore adds a
// whole file to out; fn_Write_Model_Toml makes a new writer for every call.
class Toml_Writer {
 public:
  explicit Toml_Writer(const Model& m) : m(m) {}

  // The bare top-level keys must come before the first table header. In TOML, a key written after
  // [options] or [[sections]] would belong to that table.
  std::string Write() {
    Key("units", Q(fn_Word_Of(fn_Unit_Words(), m.opt.units)));
    if (m.text_latin1) Key("text_encoding", Q("latin-1"));
    if (m.has_title) Title();
    // Presence follows the has_ flags, not the size of the list. A flagged empty list is still
    // written, as [].
    if (m.has_axial_thrusts) Key("axial_thrusts", List(m.axial_thrusts));
    if (m.has_printed_py_depths) Key("printed_py_depths", List(m.printed_py_depths));
    // A non-empty py_modifiers list is written further down as [[py_modifiers]] tables. An array
    // of tables cannot express an empty list, so a flagged empty one is kept here as a top-level
    // [].
    if (m.has_py_modifiers && m.py_modifiers.empty()) Key("py_modifiers", "[]");
    Options();
    for (const Model_Section& s : m.sections) Section(s);
    for (const Model_Layer& l : m.layers) Layer(l);
    for (const Model_Load_Case& c : m.load_cases) {
      Header("[[load_cases]]");
      Key("type", Q(fn_Word_Of(fn_Load_Type_Words(), c.type)));
      // The names of the two condition keys depend on the load type, so they are looked up for
      // each case rather than fixed.
      Key(fn_Load_Condition_Key(c.type, 1), N(c.condition1));
      Key(fn_Load_Condition_Key(c.type, 2), N(c.condition2));
      Key("axial_thrust", N(c.axial_thrust));
      Key("length_study", c.length_study ? "true" : "false");
    }
    Table_Array("distributed_load", m.distributed_load, "depth", "load");
    for (const Model_LRFD_Group& g : m.lrfd_groups) {
      Header("[[lrfd_load_groups]]");
      Key("type", Q(fn_Word_Of(fn_LRFD_Type_Words(), g.type)));
      Key("shear", N(g.shear));
      Key("moment", N(g.moment));
      Key("axial_force", N(g.axial_force));
      if (!g.distributed.empty()) Key("distributed_load", Inline_Points(g.distributed, "depth", "load"));
    }
    for (const Model_LRFD_Combination& c : m.lrfd_combinations) {
      Header("[[lrfd_combinations]]");
      Key("name", T(c.name));
      // The inline table holds only the non-zero factors, each named by the word of type code t +
      // 1 (codes 1 to 13). With no non-zero factor the result is "{}". With two, it is "{ A =
      // 1.25, B = 1.5 }", where A and B are the words of those codes.
      std::string f;
      for (int t = 0; t < 13; ++t)
        if (c.factors[std::size_t(t)] != 0.0)
          f += std::string(f.empty() ? " " : ", ") + fn_Word_Of(fn_LRFD_Type_Words(), t + 1) + " = " +
               N(c.factors[std::size_t(t)]);
      Key("factors", "{" + f + (f.empty() ? "}" : " }"));
      Key("flexure_resistance_factor", N(c.flexure_factor));
      Key("shear_resistance_factor", N(c.shear_factor));
    }
    Table_Array("tip_shear", m.tip_shear, "displacement", "force");
    if (m.has_batter) {
      Header("[batter_and_slope]");
      Key("ground_slope", N(m.ground_slope));
      Key("pile_batter", N(m.pile_batter));
    }
    for (const Model_PY_Modifier& p : m.py_modifiers) {
      Header("[[py_modifiers]]");
      Key("depth", N(p.depth));
      Key("p_multiplier", N(p.p_multiplier));
      Key("y_multiplier", N(p.y_multiplier));
    }
    Table_Array("soil_movements", m.soil_movements, "depth", "movement");
    return out;
  }

 private:
  const Model& m;
  std::string out;

  // Writes "k = v"; v must already be TOML text, either quoted by Q or T, or a number from N or
  // std::to_string.
  void Key(const std::string& k, const std::string& v) { out += k + " = " + v + "\n"; }
  // A text line of the positional file as a TOML string.
  std::string T(const std::string& s) const { return Q(m.text_latin1 ? fn_Latin1_To_Utf8(s) : s); }
  // The blank line before each header separates the tables of the written file.
  void Header(const std::string& h) { out += "\n" + h + "\n"; }

  // Writes a one-line inline array such as [1, 2.5]; an empty vector gives [].
  static std::string List(const std::vector<double>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + N(v[i]);
    return s + "]";
  }
  // Writes a multi-line array of inline tables, with a trailing comma after each entry, which TOML
  // allows. An empty vector gives an array with no entries.
  static std::string Inline_Points(const std::vector<Pair>& v, const char* a, const char* b) {
    std::string s = "[\n";
    for (const Pair& p : v) s += std::string("  { ") + a + " = " + N(p[0]) + ", " + b + " = " + N(p[1]) + " },\n";
    return s + "]";
  }
  // Writes one [[name]] table per pair. An empty vector writes nothing, so the key is simply
  // absent.
  void Table_Array(const char* name, const std::vector<Pair>& v, const char* a, const char* b) {
    for (const Pair& p : v) {
      Header(std::string("[[") + name + "]]");
      Key(a, N(p[0]));
      Key(b, N(p[1]));
    }
  }

  // Trailing empty description lines are dropped, and inner ones are kept. For example, ["a", "",
  // "b", ""] is written as ["a", "", "b"]. When every line is empty, no description key is written
  // at all.
  void Title() {
    Key("title", T(m.title));
    std::size_t n = m.description.size();
    while (n > 0 && m.description[n - 1].empty()) --n;
    if (n == 0) return;
    std::string d = "[\n";
    for (std::size_t i = 0; i < n; ++i) d += "  " + T(m.description[i]) + ",\n";
    Key("description", d + "]");
  }

  // Every option is written, even when it holds its default value.
  void Options() {
    const Model_Options& o = m.opt;
    auto B = [](bool b) { return std::string(b ? "true" : "false"); };
    Header("[options]");
    // Each of the two booleans is written as one of two words, not as true or false.
    Key("analysis", Q(o.ei_only ? "bending_stiffness_only" : "lateral"));
    Key("loading", Q(o.cyclic ? "cyclic" : "static"));
    Key("cycles", N(o.cycles));
    Key("use_lrfd", B(o.use_lrfd));
    Key("compute_stiffness_matrix", B(o.compute_kmatrix));
    Key("use_tip_shear", B(o.use_tip_shear));
    Key("use_soil_movement", B(o.use_soil_movement));
    Key("use_py_modifiers", B(o.use_py_modifiers));
    Key("max_iterations", std::to_string(o.max_iterations));
    Key("max_deflection", N(o.max_deflection));
    Key("tolerance", N(o.tolerance));
    Key("increments", std::to_string(o.increments));
    Key("print_summary_only", B(o.summary_only));
    Key("print_increment", std::to_string(o.print_increment));
    Key("print_py_curves", B(o.print_py_curves));
    Key("interaction_diagram", Q(fn_Word_Of(fn_Interaction_Words(), o.interaction)));
  }

  // An unknown section code writes only an empty type and the length. Otherwise each value goes
  // under the key of the same index in the type's spec, stopping at the shorter of the two lists.
  void Section(const Model_Section& s) {
    const Section_Type_Spec* t = fn_Section_Type_Of_Code(s.code);
    Header("[[sections]]");
    Key("type", Q(t ? t->name : ""));
    Key("length", N(s.length));
    if (!t) return;
    for (std::size_t i = 0; i < t->keys.size() && i < s.values.size(); ++i) Key(t->keys[i].key, N(s.values[i]));
    switch (t->material) {
      case Section_Material::CONCRETE_REBAR:
        Concrete(s.concrete);
        Rebar(s.rebar);
        break;
      case Section_Material::CONCRETE_STRANDS:
        Concrete(s.concrete);
        Strands(s.strands);
        break;
      case Section_Material::ELASTIC:
      case Section_Material::ELASTIC_PLASTIC: {
        // Shape codes 1 to 6 index the names list at shape - 1. Any other code is written as an
        // empty name.
        Key("shape", Q(s.shape >= 1 && s.shape <= 6 ? fn_Elastic_Shape_Names()[std::size_t(s.shape - 1)] : ""));
        // The elastic keys depend on the shape and on whether the material is elastic-plastic. The
        // values are paired by index, as for the section keys.
        const std::vector<Key_Spec> keys = fn_Elastic_Keys(s.shape, t->material == Section_Material::ELASTIC_PLASTIC);
        for (std::size_t i = 0; i < keys.size() && i < s.elastic.size(); ++i) Key(keys[i].key, N(s.elastic[i]));
        break;
      }
      case Section_Material::USER_EI:
      case Section_Material::USER_CURVATURE:
        // Each level is written as a [[sections.levels]] table, which nests it in the [[sections]]
        // element just opened.
        for (const Model_EI_Level& lv : s.levels) {
          Header("[[sections.levels]]");
          Key("thrust", N(lv.thrust));
          // The second key of each point is "ei" for USER_EI and "curvature" for USER_CURVATURE.
          Key("points", Inline_Points(lv.points, "moment",
                                      t->material == Section_Material::USER_EI ? "ei" : "curvature"));
        }
        break;
      case Section_Material::NONE:
        break;
    }
  }

  // The tensile strength and the stress-strain points are written only when their has_ flags are
  // set.
  void Concrete(const Model_Concrete& c) {
    Header("[sections.concrete]");
    Key("strength", N(c.strength));
    Key("max_aggregate_size", N(c.max_aggregate_size));
    if (c.has_tensile_strength) Key("tensile_strength", N(c.tensile_strength));
    if (c.has_stress_strain) Key("stress_strain", Inline_Points(c.stress_strain, "strain", "stress"));
  }

  // A rebar block that is not present writes no table. Pattern 1 writes the circular keys; every
  // other pattern value is written as "noncircular" with the explicit bars list.
  void Rebar(const Model_Rebar& b) {
    if (!b.present) return;
    Header("[sections.rebar]");
    Key("pattern", Q(b.pattern == 1 ? "circle" : "noncircular"));
    Key("same_as_above", b.same_as_above ? "true" : "false");
    Key("yield_stress", N(b.yield_stress));
    Key("modulus", N(b.modulus));
    if (b.pattern == 1) {
      Key("positions", std::to_string(b.positions));
      Key("bars_per_position", std::to_string(b.bars_per_position));
      Key("bar_diameter", N(b.bar_diameter));
      Key("bar_area", N(b.bar_area));
      Key("cover", N(b.cover));
      Key("cage_offset", N(b.cage_offset));
      return;
    }
    std::string s = "[\n";
    for (const Model_Bar& r : b.bars)
      s += "  { size_code = " + std::to_string(r.size_code) + ", diameter = " + N(r.diameter) +
           ", area = " + N(r.area) + ", x = " + N(r.x) + ", y = " + N(r.y) + " },\n";
    Key("bars", s + "]");
  }

  // Positioning 1 is written as "auto", with size, count, cover and arrangement. Any other value
  // is written as "manual", with the strands list. The prestress force and loss fraction are
  // written in both cases.
  void Strands(const Model_Strands& s) {
    Header("[sections.strands]");
    Key("positioning", Q(s.positioning == 1 ? "auto" : "manual"));
    Key("grade", std::to_string(s.grade));
    if (s.positioning == 1) {
      Key("size", std::to_string(s.size));
      Key("count", std::to_string(s.count));
    }
    Key("prestress_force", N(s.prestress_force));
    Key("loss_fraction", N(s.loss_fraction));
    if (s.positioning == 1) {
      Key("cover", N(s.cover));
      Key("arrangement", Q(fn_Word_Of(fn_Arrangement_Words(), s.arrangement)));
      return;
    }
    std::string v = "[\n";
    for (const Model_Strand& t : s.strands)
      v += "  { grade = " + std::to_string(t.grade) + ", size = " + std::to_string(t.size) + ", x = " +
           N(t.x) + ", y = " + N(t.y) + " },\n";
    Key("strands", v + "]");
  }

  // An unknown soil model code writes only an empty model name with top and bottom. Otherwise each
  // spec key takes a two-element array, formatted by the key's kind.
  void Layer(const Model_Layer& l) {
    const Soil_Model_Spec* spec = fn_Soil_Model_Of_Code(l.code);
    Header("[[layers]]");
    Key("model", Q(spec ? spec->name : ""));
    Key("top", N(l.top));
    Key("bottom", N(l.bottom));
    if (!spec) return;
    for (std::size_t v = 0; v < spec->keys.size() && v < l.values.size(); ++v) {
      const Key_Spec& k = spec->keys[v];
      std::string pair[2];
      for (int e = 0; e < 2; ++e) {
        const double x = l.values[v][std::size_t(e)];
        if (k.kind == Key_Spec::REAL) pair[e] = N(x);
        else if (k.kind == Key_Spec::INTEGER) pair[e] = std::to_string(long(x));
        else pair[e] = Q(fn_Word_Of(fn_Field_Test_Words(), int(x)));
      }
      Key(k.key, "[" + pair[0] + ", " + pair[1] + "]");
    }
    // Code 14 layers also carry two point curves, taken from curves[0] and curves[1].
    if (l.code == 14) {
      Key("top_curve", Inline_Points(l.curves[0], "y", "p"));
      Key("bottom_curve", Inline_Points(l.curves[1], "y", "p"));
    }
    if (l.code == PISA_CUSTOM_CODE) Pisa_Parameters(l.pisa);
  }

  // A "pisa_custom" layer's parameter set: one table per reaction, one
  // inline table per parameter with every coefficient.
  void Pisa_Parameters(const Model_Pisa_Parameters& set) {
    // The headers [layers.parameters] and [layers.parameters.<reaction>] nest under the [[layers]]
    // element just opened. The loops write 4 reactions of 4 parameters each, and each parameter is
    // an inline table with its form, its variable and 5 coefficients.
    Header("[layers.parameters]");
    Key("normalisation", Q(fn_Word_Of(fn_Pisa_Normalisation_Words(), set.normalisation)));
    for (std::size_t r = 0; r < 4; ++r) {
      Header(std::string("[layers.parameters.") + fn_Pisa_Reaction_Keys()[r] + "]");
      for (std::size_t q = 0; q < 4; ++q) {
        const Model_Pisa_Rule& u = set.rules[r][q];
        const double coefficient[5] = {u.p1, u.p1_dr, u.p2, u.p2_dr, u.p3};
        std::string v = "{ form = " + Q(fn_Word_Of(fn_Pisa_Form_Words(), u.form)) +
                        ", variable = " + Q(fn_Word_Of(fn_Pisa_Variable_Words(), u.variable));
        for (std::size_t c = 0; c < 5; ++c) v += std::string(", ") + fn_Pisa_Coefficient_Keys()[c] + " = " + N(coefficient[c]);
        Key(fn_Pisa_Parameter_Keys()[q], v + " }");
      }
    }
  }
};

}  // namespace

// Uses a fresh writer, so each call returns only this model's text.
std::string fn_Write_Model_Toml(const Model& m) { return Toml_Writer(m).Write(); }

}  // namespace ormyx::host
