// Model-file text (TOML, parsed by toml++) to model. Every key is looked up
// by name in its table; a key no table asks for is an error with a
// suggestion; the engine's rules (model_check.cpp) are then applied, and a
// broken rule is reported at the position of its key.
#include <string>
#include <vector>

#include "host/model.h"
#include "host/model_names.h"
#include "host/model_toml_table.h"

namespace ormyx::host {

namespace {

using namespace model_toml;

// This class walks the parsed root table and fills the Model. Each table level is wrapped in a Tbl
// that carries its key path and the shared Positions, and is closed with Done after its keys are
// read. Any read error leaves as a thrown Read_Failure that fn_Read_Model_Toml turns into a
// Model_Error.
class Toml_Reader {
 public:
  // Only references are kept, so the root, model and positions must outlive the reader.
  // fn_Read_Model_Toml uses it as a temporary.
  Toml_Reader(const toml::table& root, Model& m, Positions& pos) : root_(root), m(m), pos(pos) {}

  // The order matters here. Units come first because the SI defaults below must be in place before
  // Options reads max_deflection and tolerance with them as defaults. text_encoding must be known
  // before any text passes through Text_Bytes.
  void Read() {
    Tbl t(root_, "", pos);
    Model_Options& o = m.opt;
    o.units = t.Choice("units", fn_Unit_Words());
    static const std::vector<Word> encodings = {{"utf-8", 0}, {"latin-1", 1}};
    m.text_latin1 = t.Choice("text_encoding", encodings, 0) == 1;
    // Code 2 is "si" in fn_Unit_Words. These values only change the defaults, so an explicit value
    // in [options] still replaces them.
    if (o.units == 2) {
      o.max_deflection = 0.254;
      o.tolerance = 2.54e-7;
    }
    if (t.Has("title") || t.Has("description")) {
      m.has_title = true;
      const std::string empty;
      // String supplies an empty title when only a description is given. When a title is present,
      // Text_Bytes then replaces it with the trimmed and possibly re-encoded bytes.
      m.title = t.String("title", &empty);
      if (const toml::node* n = t.Get("title")) m.title = Text_Bytes(*n, "title");
      if (const toml::node* d = t.Get("description")) {
        const toml::array* a = d->as_array();
        if (!a) t.Fail("description", "expected an array of at most 4 strings, found " + Type_Name(*d));
        if (a->size() > 4) t.Fail("description", "at most 4 description lines can be given");
        for (std::size_t i = 0; i < a->size(); ++i) {
          const toml::node& e = *a->get(i);
          if (!e.is_string())
            throw Read_Failure{e.source().begin, Index("description", i), "expected a string, found " + Type_Name(e)};
          m.description[i] = Text_Bytes(e, Index("description", i));
        }
      }
    }
    m.axial_thrusts = Numbers(t, "axial_thrusts", m.has_axial_thrusts);
    m.printed_py_depths = Numbers(t, "printed_py_depths", m.has_printed_py_depths);
    if (const toml::table* ot = Sub_Table(t, "options")) Options(Tbl(*ot, "options", pos));
    const std::vector<const toml::table*> sections = Tables(t, "sections");
    // Each entry gets its own indexed path, which is the key an error inside it is reported under.
    for (std::size_t i = 0; i < sections.size(); ++i) Section(Tbl(*sections[i], Index("sections", i), pos));
    const std::vector<const toml::table*> layers = Tables(t, "layers");
    for (std::size_t i = 0; i < layers.size(); ++i) Layer(Tbl(*layers[i], Index("layers", i), pos));
    const std::vector<const toml::table*> cases = Tables(t, "load_cases");
    for (std::size_t i = 0; i < cases.size(); ++i) Load_Case(Tbl(*cases[i], Index("load_cases", i), pos));
    m.distributed_load = Points(t, "distributed_load", "depth", "load", pos);
    const std::vector<const toml::table*> groups = Tables(t, "lrfd_load_groups");
    for (std::size_t i = 0; i < groups.size(); ++i) Group(Tbl(*groups[i], Index("lrfd_load_groups", i), pos));
    const std::vector<const toml::table*> combos = Tables(t, "lrfd_combinations");
    for (std::size_t i = 0; i < combos.size(); ++i)
      Combination(Tbl(*combos[i], Index("lrfd_combinations", i), pos));
    // Latin-1 text that is UTF-8 as well is the same bytes either way: UTF-8.
    if (m.text_latin1) {
      // The flag is cleared when every text line is valid UTF-8, for example when all of it is
      // ASCII. Latin-1 therefore stays on only when some bytes are not UTF-8. This runs after the
      // combinations because their names are text lines too.
      bool utf8 = fn_Valid_Utf8(m.title);
      for (const std::string& d : m.description) utf8 = utf8 && fn_Valid_Utf8(d);
      for (const Model_LRFD_Combination& c : m.lrfd_combinations) utf8 = utf8 && fn_Valid_Utf8(c.name);
      m.text_latin1 = !utf8;
    }
    m.tip_shear = Points(t, "tip_shear", "displacement", "force", pos);
    if (const toml::table* bt = Sub_Table(t, "batter_and_slope")) {
      Tbl b(*bt, "batter_and_slope", pos);
      m.has_batter = true;
      m.ground_slope = b.Real("ground_slope", 0.0);
      m.pile_batter = b.Real("pile_batter", 0.0);
      b.Done();
    }
    // Presence is recorded separately from the list, so an empty py_modifiers array differs from
    // an absent one.
    m.has_py_modifiers = t.table().get("py_modifiers") != nullptr;
    const std::vector<const toml::table*> mods = Tables(t, "py_modifiers");
    for (std::size_t i = 0; i < mods.size(); ++i) {
      Tbl r(*mods[i], Index("py_modifiers", i), pos);
      Model_PY_Modifier p;
      p.depth = r.Real("depth");
      p.p_multiplier = r.Real("p_multiplier");
      p.y_multiplier = r.Real("y_multiplier");
      r.Done();
      m.py_modifiers.push_back(p);
    }
    m.soil_movements = Points(t, "soil_movements", "depth", "movement", pos);
    // The root is closed last, after every key it owns has been read.
    t.Done();
  }

 private:
  const toml::table& root_;
  Model& m;
  Positions& pos;

  // A text line as the bytes of the positional file; trailing blanks carry
  // nothing there (the engine pads a text line with blanks).
  std::string Text_Bytes(const toml::node& n, const std::string& path) const {
    // Callers pass only string nodes. Only trailing spaces are dropped, not tabs.
    std::string s(n.as_string()->get());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // In UTF-8 mode the trimmed text is kept as given. In Latin-1 mode each character must fit in
    // one byte.
    if (!m.text_latin1) return s;
    std::string bytes;
    if (!fn_Utf8_To_Latin1(s, bytes))
      throw Read_Failure{n.source().begin, path, "a character above U+00FF cannot be written in Latin-1 "
                                                 "(text_encoding = \"latin-1\")"};
    return bytes;
  }

  void Options(Tbl t) {
    Model_Options& o = m.opt;
    static const std::vector<Word> analysis = {{"lateral", 0}, {"bending_stiffness_only", 1}};
    static const std::vector<Word> loading = {{"static", 0}, {"cyclic", 1}};
    o.ei_only = t.Choice("analysis", analysis, 0) == 1;
    o.cyclic = t.Choice("loading", loading, 0) == 1;
    o.cycles = t.Real("cycles", 0.0);
    o.use_lrfd = t.Bool("use_lrfd", false);
    o.compute_kmatrix = t.Bool("compute_stiffness_matrix", false);
    o.use_tip_shear = t.Bool("use_tip_shear", false);
    o.use_soil_movement = t.Bool("use_soil_movement", false);
    o.use_py_modifiers = t.Bool("use_py_modifiers", false);
    // The defaults apply when [options] or the key is absent: 100 iterations, 100 increments and a
    // print increment of 5.
    o.max_iterations = t.Integer("max_iterations", 100);
    o.max_deflection = t.Real("max_deflection", o.max_deflection);
    o.tolerance = t.Real("tolerance", o.tolerance);
    o.increments = t.Integer("increments", 100);
    o.summary_only = t.Bool("print_summary_only", false);
    o.print_increment = t.Integer("print_increment", 5);
    o.print_py_curves = t.Bool("print_py_curves", false);
    o.interaction = t.Choice("interaction_diagram", fn_Interaction_Words(), 0);
    t.Done();
  }

  // This collects the keys of every section type, every elastic shape in its plastic form (a
  // superset of the elastic form) and the material keys. Section removes its own from this list to
  // find the keys that belong to other types.
  static std::vector<std::string> All_Section_Keys() {
    std::vector<std::string> v = {"concrete", "rebar", "strands", "shape", "levels"};
    for (const Section_Type_Spec& s : fn_Section_Types())
      for (const Key_Spec& k : s.keys) v.push_back(k.key);
    for (int shape = 1; shape <= 6; ++shape)
      for (const Key_Spec& k : fn_Elastic_Keys(shape, true)) v.push_back(k.key);
    return v;
  }

  // The type word is read first, because it decides which keys are allowed. Variant receives the
  // keys of the other types that this one lacks, along with a description of this type for the
  // message.
  void Section(Tbl t) {
    Model_Section s;
    std::vector<Word> types;
    for (const Section_Type_Spec& x : fn_Section_Types()) types.push_back({x.name, x.code});
    s.code = t.Choice("type", types);
    // The dereference relies on Choice returning one of the codes in `types`, all of which come
    // from the same table.
    const Section_Type_Spec& spec = *fn_Section_Type_Of_Code(s.code);
    std::vector<std::string> mine;
    for (const Key_Spec& k : spec.keys) mine.push_back(k.key);
    switch (spec.material) {
      case Section_Material::CONCRETE_REBAR: mine.insert(mine.end(), {"concrete", "rebar"}); break;
      case Section_Material::CONCRETE_STRANDS: mine.insert(mine.end(), {"concrete", "strands"}); break;
      case Section_Material::ELASTIC:
      case Section_Material::ELASTIC_PLASTIC:
        mine.push_back("shape");
        // An elastic section accepts the keys of all six shapes at this point because its shape is
        // not yet known. Only the keys of the chosen shape are read below.
        for (int shape = 1; shape <= 6; ++shape)
          for (const Key_Spec& k : fn_Elastic_Keys(shape, spec.material == Section_Material::ELASTIC_PLASTIC))
            mine.push_back(k.key);
        break;
      case Section_Material::USER_EI:
      case Section_Material::USER_CURVATURE: mine.push_back("levels"); break;
      case Section_Material::NONE: break;
    }
    t.Variant(std::string("a section of type \"") + spec.name + "\"", Minus(All_Section_Keys(), mine));
    s.length = t.Real("length");
    // The values are stored in the spec's positional order, one per key, and every key is
    // required.
    for (const Key_Spec& k : spec.keys) s.values.push_back(t.Real(k.key));
    switch (spec.material) {
      case Section_Material::CONCRETE_REBAR:
      case Section_Material::CONCRETE_STRANDS: {
        const toml::table* c = Sub_Table(t, "concrete");
        if (!c) t.Missing("concrete", "the table of the concrete");
        Concrete(Tbl(*c, t.Path("concrete"), pos), s.concrete);
        if (spec.material == Section_Material::CONCRETE_REBAR) {
          // Rebar is optional and leaves b.present false when absent, while the strands table is
          // required.
          if (const toml::table* r = Sub_Table(t, "rebar")) Rebar(Tbl(*r, t.Path("rebar"), pos), s.rebar);
        } else {
          const toml::table* r = Sub_Table(t, "strands");
          if (!r) t.Missing("strands", "the table of the prestressing strands");
          Strands(Tbl(*r, t.Path("strands"), pos), s.strands);
        }
        break;
      }
      case Section_Material::ELASTIC:
      case Section_Material::ELASTIC_PLASTIC: {
        std::vector<Word> shapes;
        for (std::size_t i = 0; i < fn_Elastic_Shape_Names().size(); ++i)
          shapes.push_back({fn_Elastic_Shape_Names()[i], int(i + 1)});
        s.shape = t.Choice("shape", shapes);
        for (const Key_Spec& k : fn_Elastic_Keys(s.shape, spec.material == Section_Material::ELASTIC_PLASTIC))
          s.elastic.push_back(t.Real(k.key));
        break;
      }
      case Section_Material::USER_EI:
      case Section_Material::USER_CURVATURE: {
        // The second column is "ei" for user EI levels and "curvature" for moment-curvature
        // levels.
        const char* second = spec.material == Section_Material::USER_EI ? "ei" : "curvature";
        const std::vector<const toml::table*> levels = Tables(t, "levels");
        for (std::size_t i = 0; i < levels.size(); ++i) {
          Tbl l(*levels[i], Index(t.Path("levels"), i), pos);
          Model_EI_Level lv;
          lv.thrust = l.Real("thrust");
          lv.points = Points(l, "points", "moment", second, pos);
          l.Done();
          s.levels.push_back(lv);
        }
        break;
      }
      case Section_Material::NONE:
        break;
    }
    t.Done();
    m.sections.push_back(s);
  }

  void Concrete(Tbl t, Model_Concrete& c) {
    c.strength = t.Real("strength");
    c.max_aggregate_size = t.Real("max_aggregate_size");
    c.has_tensile_strength = t.Has("tensile_strength");
    if (c.has_tensile_strength) c.tensile_strength = t.Real("tensile_strength");
    c.has_stress_strain = t.Has("stress_strain");
    // Points is called either way. has_stress_strain records whether the curve was given at all.
    c.stress_strain = Points(t, "stress_strain", "strain", "stress", pos);
    t.Done();
  }

  void Rebar(Tbl t, Model_Rebar& b) {
    static const std::vector<Word> patterns = {{"circle", 1}, {"noncircular", 2}};
    b.present = true;
    b.pattern = t.Choice("pattern", patterns);
    b.same_as_above = t.Bool("same_as_above", false);
    b.yield_stress = t.Real("yield_stress");
    b.modulus = t.Real("modulus");
    // These are the circle-only keys, forbidden when the bars are listed one by one. The circle
    // pattern in turn forbids "bars".
    static const std::vector<std::string> circle = {"positions", "bars_per_position", "bar_diameter",
                                                    "bar_area", "cover", "cage_offset"};
    if (b.pattern == 1) {
      t.Variant("a circle of bars (pattern = \"circle\")", {"bars"});
      b.positions = t.Integer("positions");
      // Defaults apply here: one bar per position and no cage offset.
      b.bars_per_position = t.Integer("bars_per_position", 1);
      b.bar_diameter = t.Real("bar_diameter");
      b.bar_area = t.Real("bar_area");
      b.cover = t.Real("cover");
      b.cage_offset = t.Real("cage_offset", 0.0);
      t.Done();
      return;
    }
    t.Variant("bars given one by one (pattern = \"noncircular\")", circle);
    const std::vector<const toml::table*> bars = Tables(t, "bars");
    // The list is required even though Tables accepts its absence.
    if (!t.table().get("bars")) t.Missing("bars", "the list of bars");
    for (std::size_t i = 0; i < bars.size(); ++i) {
      Tbl r(*bars[i], Index(t.Path("bars"), i), pos);
      Model_Bar bar;
      bar.size_code = r.Integer("size_code");
      bar.diameter = r.Real("diameter");
      bar.area = r.Real("area");
      bar.x = r.Real("x");
      bar.y = r.Real("y");
      r.Done();
      b.bars.push_back(bar);
    }
    t.Done();
  }

  void Strands(Tbl t, Model_Strands& s) {
    static const std::vector<Word> kinds = {{"auto", 1}, {"manual", 2}};
    s.positioning = t.Choice("positioning", kinds);
    // Auto positioning forbids the explicit "strands" list. Manual forbids the keys the engine
    // would use to place the strands.
    if (s.positioning == 1) t.Variant("strands placed by the engine (positioning = \"auto\")", {"strands"});
    else t.Variant("strands given one by one (positioning = \"manual\")", {"size", "count", "cover", "arrangement"});
    s.grade = t.Integer("grade");
    s.prestress_force = t.Real("prestress_force");
    s.loss_fraction = t.Real("loss_fraction");
    if (s.positioning == 1) {
      s.size = t.Integer("size");
      s.count = t.Integer("count");
      s.cover = t.Real("cover");
      s.arrangement = t.Choice("arrangement", fn_Arrangement_Words());
      t.Done();
      return;
    }
    if (!t.table().get("strands")) t.Missing("strands", "the list of strands");
    const std::vector<const toml::table*> list = Tables(t, "strands");
    for (std::size_t i = 0; i < list.size(); ++i) {
      Tbl r(*list[i], Index(t.Path("strands"), i), pos);
      Model_Strand st;
      st.grade = r.Integer("grade");
      st.size = r.Integer("size");
      st.x = r.Real("x");
      st.y = r.Real("y");
      r.Done();
      s.strands.push_back(st);
    }
    t.Done();
  }

  // A soil value: a pair [top, bottom], or one value for both.
  Pair Soil_Value(Tbl& t, const Key_Spec& k) {
    // Worked example: cohesion = 500 gives {500, 500}, [400, 600] gives {400, 600}, and an array
    // of three values is an error. Element paths count from 1, as in "[1]" and "[2]". A field-test
    // word such as "cpt" is stored as its code, 2.0.
    const toml::node* n = t.Get(k.key);
    if (!n) {
      // Keys with a zero default may be omitted. All other keys are required.
      if (k.zero_default) return {0.0, 0.0};
      t.Missing(k.key, "a value, or a pair [top, bottom]");
    }
    auto one = [&](const toml::node& v, const std::string& path) {
      if (k.kind == Key_Spec::REAL) return Tbl::Number(v, path);
      if (k.kind == Key_Spec::INTEGER) return double(Tbl::Int(v, path));
      if (!v.is_string()) throw Read_Failure{v.source().begin, path, "expected a string, found " + Type_Name(v)};
      return double(Tbl::Word_Code(v, path, v.as_string()->get(), fn_Field_Test_Words()));
    };
    const std::string path = t.Path(k.key);
    if (const toml::array* a = n->as_array()) {
      if (a->size() != 2) t.Fail(k.key, "expected a pair [top, bottom], found an array of " + std::to_string(a->size()));
      return {one(*a->get(0), path + "[1]"), one(*a->get(1), path + "[2]")};
    }
    const double v = one(*n, path);
    return {v, v};
  }

  void Layer(Tbl t) {
    Model_Layer l;
    std::vector<Word> models;
    for (const Soil_Model_Spec& s : fn_Soil_Models()) models.push_back({s.name, s.code});
    l.code = t.Choice("model", models);
    const Soil_Model_Spec& spec = *fn_Soil_Model_Of_Code(l.code);
    // The list holds every soil key of every model plus the curve and parameter tables. Removing
    // this model's own keys leaves the keys that Variant reports as belonging to another model.
    std::vector<std::string> elsewhere = {"top_curve", "bottom_curve", "parameters"};
    for (const Soil_Model_Spec& s : fn_Soil_Models())
      for (const Key_Spec& k : s.keys) elsewhere.push_back(k.key);
    std::vector<std::string> mine;
    for (const Key_Spec& k : spec.keys) mine.push_back(k.key);
    // Code 14 is user_py_curves, the only model with the two p-y curve tables.
    if (l.code == 14) mine.insert(mine.end(), {"top_curve", "bottom_curve"});
    if (l.code == PISA_CUSTOM_CODE) mine.push_back("parameters");
    t.Variant(std::string("the soil model \"") + spec.name + "\"", Minus(elsewhere, mine));
    l.top = t.Real("top");
    l.bottom = t.Real("bottom");
    // There is one top/bottom pair per spec key, in the model's key order.
    for (const Key_Spec& k : spec.keys) l.values.push_back(Soil_Value(t, k));
    if (l.code == 14) {
      if (!t.table().get("top_curve")) t.Missing("top_curve", "the p-y curve at the layer top");
      if (!t.table().get("bottom_curve")) t.Missing("bottom_curve", "the p-y curve at the layer bottom");
      l.curves[0] = Points(t, "top_curve", "y", "p", pos);
      l.curves[1] = Points(t, "bottom_curve", "y", "p", pos);
    }
    if (l.code == PISA_CUSTOM_CODE) {
      const toml::table* pt = Sub_Table(t, "parameters");
      if (!pt) t.Missing("parameters", "the parameter set of the custom model (a table)");
      Pisa_Parameters(Tbl(*pt, t.Path("parameters"), pos), l.pisa);
    }
    t.Done();
    m.layers.push_back(l);
  }

  // The parameter set of a "pisa_custom" layer: the normalisation and a
  // table per reaction with a rule per parameter.
  void Pisa_Parameters(Tbl t, Model_Pisa_Parameters& set) {
    // Each of the 4 reactions needs its table, and each table needs all 4 parameter rules, making
    // 16 rules. form is required, variable defaults to 1 (z_over_d) and every coefficient defaults
    // to 0.
    set.normalisation = t.Choice("normalisation", fn_Pisa_Normalisation_Words());
    for (std::size_t r = 0; r < 4; ++r) {
      const char* reaction = fn_Pisa_Reaction_Keys()[r];
      const toml::table* rt = Sub_Table(t, reaction);
      if (!rt) t.Missing(reaction, "the rules of this reaction (a table of x_u, n, k and y_u)");
      Tbl rules(*rt, t.Path(reaction), pos);
      for (std::size_t q = 0; q < 4; ++q) {
        const char* parameter = fn_Pisa_Parameter_Keys()[q];
        const toml::table* qt = Sub_Table(rules, parameter);
        if (!qt) rules.Missing(parameter, "the rule of this parameter (a table with form, variable, p1 ...)");
        Tbl rule(*qt, rules.Path(parameter), pos);
        Model_Pisa_Rule& u = set.rules[r][q];
        u.form = rule.Choice("form", fn_Pisa_Form_Words());
        u.variable = rule.Choice("variable", fn_Pisa_Variable_Words(), 1);
        // The pointer order must match fn_Pisa_Coefficient_Keys (p1, p1_dr, p2, p2_dr, p3),
        // because the loop pairs them by index.
        double* coefficient[5] = {&u.p1, &u.p1_dr, &u.p2, &u.p2_dr, &u.p3};
        for (std::size_t c = 0; c < 5; ++c) *coefficient[c] = rule.Real(fn_Pisa_Coefficient_Keys()[c], 0.0);
        rule.Done();
      }
      // A reaction table is closed only after its four parameter tables have been read.
      rules.Done();
    }
    t.Done();
  }

  void Load_Case(Tbl t) {
    Model_Load_Case c;
    c.type = t.Choice("type", fn_Load_Type_Words());
    // Only the two condition keys of this type are allowed. Type 1, for example, takes shear and
    // moment and rejects deflection, slope and rotational_stiffness.
    t.Variant("a load case of type \"" + std::string(fn_Word_Of(fn_Load_Type_Words(), c.type)) + "\"",
              Minus({"shear", "deflection", "moment", "slope", "rotational_stiffness"},
                    {fn_Load_Condition_Key(c.type, 1), fn_Load_Condition_Key(c.type, 2)}));
    // Both conditions are required. The axial thrust defaults to 0.
    c.condition1 = t.Real(fn_Load_Condition_Key(c.type, 1));
    c.condition2 = t.Real(fn_Load_Condition_Key(c.type, 2));
    c.axial_thrust = t.Real("axial_thrust", 0.0);
    c.length_study = t.Bool("length_study", false);
    t.Done();
    m.load_cases.push_back(c);
  }

  void Group(Tbl t) {
    Model_LRFD_Group g;
    g.type = t.Choice("type", fn_LRFD_Type_Words());
    g.shear = t.Real("shear", 0.0);
    g.moment = t.Real("moment", 0.0);
    g.axial_force = t.Real("axial_force", 0.0);
    g.distributed = Points(t, "distributed_load", "depth", "load", pos);
    t.Done();
    m.lrfd_groups.push_back(g);
  }

  void Combination(Tbl t) {
    Model_LRFD_Combination c;
    c.name = t.String("name");
    // String makes the name required, so Get returns a node here. Text_Bytes then trims it and
    // encodes it as the title is.
    c.name = Text_Bytes(*t.Get("name"), t.Path("name"));
    if (const toml::table* f = Sub_Table(t, "factors")) {
      Tbl ft(*f, t.Path("factors"), pos);
      // The factor for code c goes to index c - 1: dead at 0 and special at 12. A missing factor
      // is 0.
      for (const Word& w : fn_LRFD_Type_Words()) c.factors[std::size_t(w.code - 1)] = ft.Real(w.name, 0.0);
      ft.Done();
    }
    // Both resistance factors default to 0.75 when absent.
    c.flexure_factor = t.Real("flexure_resistance_factor", 0.75);
    c.shear_factor = t.Real("shear_resistance_factor", 0.75);
    t.Done();
    m.lrfd_combinations.push_back(c);
  }
};

// toml++ 3.3 misreads some non-ASCII characters where it looks for blanks
// (its table of non-ASCII blanks ends in an "unreachable" branch for most of
// them): outside strings and comments, where TOML allows none anyway, and
// right after the line-ending backslash of a multi-line string. Such a
// character is found here, before the text reaches the parser.
bool Unsafe_Character(const std::string& s, int& line, int& column) {
  // This is a lexer state machine over TOML's string and comment forms. On true, line (from 1) and
  // column (in characters) point at the offending character. Single-quote and double-quote strings
  // are tracked separately because only basic strings have escapes.
  enum { NORMAL, COMMENT, BASIC, LITERAL, ML_BASIC, ML_LITERAL } state = NORMAL;
  line = 1;
  column = 0;
  auto quotes = [&](std::size_t i, char q) {
    std::size_t n = 0;
    while (i + n < s.size() && s[i + n] == q) ++n;
    return n;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Only non-continuation bytes advance the column, so a two-byte "é" counts as one column.
    if ((c & 0xC0) != 0x80) ++column;
    if (c == '\n') {
      ++line;
      column = 0;
      // Comments and single-line strings end at a line end, while multi-line strings carry on.
      if (state == COMMENT || state == BASIC || state == LITERAL) state = NORMAL;
      continue;
    }
    switch (state) {
      case NORMAL:
        // Any non-ASCII byte outside strings and comments is reported. The column already includes
        // it.
        if (c >= 0x80) return true;
        if (c == '#') state = COMMENT;
        if (c == '"' || c == '\'') {
          const std::size_t n = quotes(i, char(c));
          // Three or more quotes open a multi-line string, and the two extra quotes are skipped.
          // Exactly two quotes form an empty string that the second quote closes.
          if (n >= 3) {
            state = c == '"' ? ML_BASIC : ML_LITERAL;
            i += 2;
            column += 2;
          } else {
            state = c == '"' ? BASIC : LITERAL;
          }
        }
        break;
      case COMMENT:
        break;
      case BASIC:
        // The escaped character is skipped so that \" does not close the string. A backslash right
        // before a line end is left alone.
        if (c == '\\' && i + 1 < s.size() && s[i + 1] != '\n') {
          ++i;
          if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++column;
        } else if (c == '"') {
          state = NORMAL;
        }
        break;
      case LITERAL:
        if (c == '\'') state = NORMAL;
        break;
      case ML_BASIC:
      case ML_LITERAL: {
        const char q = state == ML_BASIC ? '"' : '\'';
        if (state == ML_BASIC && c == '\\') {
          std::size_t j = i + 1;
          while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n')) ++j;
          // This branch is taken whenever the backslash is followed by any blank, and it advances
          // line and column across all of them.
          if (j > i + 1) {  // a line-ending backslash: blanks and line ends are skipped
            for (std::size_t k = i + 1; k < j; ++k)
              if (s[k] == '\n') {
                ++line;
                column = 0;
              } else {
                ++column;
              }
            i = j - 1;
            // This is the first character after the skipped blanks. A non-ASCII one there is
            // reported at its own column.
            if (j < s.size() && static_cast<unsigned char>(s[j]) >= 0x80) {
              ++column;
              return true;
            }
          } else if (j < s.size()) {
            ++i;  // an escaped character
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++column;
          }
        } else if (char(c) == q) {
          // Runs of more than three quotes are consumed whole, the extra quotes belonging to the
          // content before the closing three.
          const std::size_t n = quotes(i, q);
          if (n >= 3) {
            state = NORMAL;
            i += n - 1;
            column += int(n) - 1;
          }
        }
        break;
      }
    }
  }
  return false;
}

}  // namespace

// The format is "file:line:column: key: message". The position is omitted when line is 0 and the
// key part when there is no key.
std::string Model_Error::text() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line) + ":" + std::to_string(column);
  s += ": ";
  if (!key.empty()) s += key + ": ";
  return s + message;
}

bool fn_Read_Model_Toml(const std::string& text, const std::string& file_name, Model& m,
                        Model_Error& error) {
  // The model and error are reset first, so a failure leaves no data from an earlier read.
  m = Model{};
  error = Model_Error{file_name, 0, 0, "", ""};
  toml::table root;
  // The scan runs before parsing, and on a hit it has already written line and column into the
  // error.
  if (Unsafe_Character(text, error.line, error.column)) {
    error.message = "not valid TOML: a non-ASCII character outside a string or comment, or right after "
                    "the line-ending backslash of a multi-line string";
    return false;
  }
  // The scan writes its counters even when it finds nothing, so they are cleared again.
  error.line = error.column = 0;
  try {
    root = toml::parse(text, file_name);
  } catch (const toml::parse_error& e) {
    error.line = int(e.source().begin.line);
    error.column = int(e.source().begin.column);
    error.message = "not valid TOML: " + std::string(e.description());
    return false;
  }
  Positions pos;
  try {
    // The reader is a temporary. Its Read_Failure carries both the source position and the key
    // path.
    Toml_Reader(root, m, pos).Read();
  } catch (const Read_Failure& f) {
    error.line = int(f.at.line);
    error.column = int(f.at.column);
    error.key = f.key;
    error.message = f.message;
    return false;
  }
  Model_Rule_Fault fault;
  // The engine's rules run only on a fully read model. A broken rule names a key path, not a
  // position.
  if (fn_Check_Model(m, fault)) return true;
  // The position of the key, or of the nearest table that holds it.
  std::string key = fault.key;
  // The last ".name" or "[i" segment is trimmed until a recorded position is found. For example,
  // "sections[1].diameter" tries "sections[1]" and then "sections". If nothing matches, line stays
  // 0 and text() prints no position.
  for (;;) {
    auto it = pos.find(key);
    if (it != pos.end()) {
      error.line = int(it->second.line);
      error.column = int(it->second.column);
      break;
    }
    const std::size_t cut = key.find_last_of(".[");
    if (cut == std::string::npos) break;
    key.resize(cut);
  }
  error.key = fault.key;
  error.message = fault.message;
  return false;
}

}  // namespace ormyx::host
