// Positional input text to model, read by the engine's own rules (input/*.cpp):
// keyword and option lines compared whole, data lines in free form (a read
// goes on to the next line for more values and drops the rest of its last
// line), one read per value where the engine reads one value per line.
#include <string>
#include <vector>

#include "host/model.h"
#include "host/model_inp_lines.h"
#include "host/model_names.h"
#include "input/tokenizer.h"

namespace ormyx::host {

namespace {

using namespace model_inp;

std::string I(long long n) { return std::to_string(n); }

// Trailing blanks of a text line carry nothing: the engine pads it to 256.
std::string Trim_Right(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Reads the positional text section by section into m. seen_ and seen_options_ persist across
// sections, so repeats, order rules and reads that depend on the options can be checked. Every
// failure is an Inp_Failure that carries the line where it was found.
class Inp_Reader {
 public:
  Inp_Reader(Inp_Lines& lines, Model& m) : L(lines), m(m) {}

  // The first line must carry the format tag, and keyword lines with their data then follow until
  // END. Text after END is not read.
  void Read() {
    const std::string first = L.text("the format tag");
    const std::size_t a = first.find_first_not_of(" ,");
    // The tag is the first field of the line, split at blanks or commas; a line of only blanks and
    // commas gives an empty tag. Only the first seven characters are compared, so "ORMYXP6"
    // followed by more characters passes.
    std::string tag = a == std::string::npos ? "" : first.substr(a, first.find_first_of(" ,", a) - a);
    if (tag.substr(0, 7) != "ORMYXP6")
      throw Inp_Failure{1, "line 1 is not the format tag ORMYXP6: this is not an Ormyx input file"};
    for (;;) {
      const std::string line = L.text("a keyword line or END");
      if (Line_Is(line, "END")) break;
      Section(line);
    }
    // OPTIONS is required even when every other section is absent.
    if (!seen_options_) throw Inp_Failure{L.number(), "the input has no OPTIONS section"};
  }

 private:
  Inp_Lines& L;
  Model& m;
  std::vector<std::string> seen_;
  bool seen_options_ = false;

  // The key is recorded rather than the keyword, so "GROUP EFFECT FACTORS" and "GROUPEFF" share
  // the key GROUPEFF and count as the same section.
  void Once(const std::string& key, const std::string& shown) {
    for (const std::string& s : seen_)
      if (s == key)
        throw Inp_Failure{L.number(), "the section " + shown +
                                          " is given twice; a model file holds each section once"};
    seen_.push_back(key);
  }
  void After_Options(const std::string& shown) {
    // Movements and Printed_Depths read m.opt, which holds only its defaults until OPTIONS has
    // been read.
    if (!seen_options_)
      throw Inp_Failure{L.number(), shown + " comes before OPTIONS; the engine reads it by the options"};
  }

  void Section(const std::string& line) {
    // read is a member-function pointer that is called on this reader; needs_options marks the
    // sections that must follow OPTIONS.
    struct Entry { const char* keyword; const char* key; void (Inp_Reader::*read)(); bool needs_options; };
    static const Entry entries[] = {
        {"TITLE", "TITLE", &Inp_Reader::Title, false},
        {"OPTIONS", "OPTIONS", &Inp_Reader::Options, false},
        {"SECTIONS", "SECTIONS", &Inp_Reader::Sections, true},
        {"AXIAL THRUST LOADS", "AXIAL THRUST LOADS", &Inp_Reader::Axial_Thrusts, false},
        {"SOIL LAYERS", "SOIL LAYERS", &Inp_Reader::Layers, false},
        {"TIP SHEAR", "TIP SHEAR", &Inp_Reader::Tip_Shear, false},
        {"PILE BATTER AND SLOPE", "PILE BATTER AND SLOPE", &Inp_Reader::Batter, false},
        {"GROUPEFF", "GROUPEFF", &Inp_Reader::Modifiers, true},
        {"LRFD LOADS", "LRFD LOADS", &Inp_Reader::LRFD_Loads, false},
        {"LRFD FACTORS AND CASES", "LRFD FACTORS AND CASES", &Inp_Reader::LRFD_Factors, false},
        {"LOADING", "LOADING", &Inp_Reader::Loading, false},
        {"SOIL MOVEMENTS", "SOIL MOVEMENTS", &Inp_Reader::Movements, true},
        {"GROUP EFFECT FACTORS", "GROUPEFF", &Inp_Reader::Modifiers, true},
        {"DEPTHS OF PRINTED P-Y CURVES", "DEPTHS", &Inp_Reader::Printed_Depths, true},
    };
    // The table is searched in order, and the first whole-line match wins. A line that matches no
    // keyword, such as a stray data line, ends the read.
    for (const Entry& e : entries)
      if (Line_Is(line, e.keyword)) {
        // Once runs before the order test, so a repeated section is reported as a repeat even when
        // it also comes too early.
        Once(e.key, e.keyword);
        if (e.needs_options) After_Options(e.keyword);
        (this->*e.read)();
        return;
      }
    throw Inp_Failure{L.number(), "the line \"" + Trim_Right(line) +
                                      "\" is no keyword line (or a data line out of order)"};
  }

  // Each call builds a new Free reader, so every value starts a read of its own and the rest of
  // its last line is dropped. This matches the engine's one value per line.
  double Real(const std::string& what, const char* name) { return Free(L, what).real(name); }
  int Int(const std::string& what, const char* name) { return Free(L, what).integer(name); }
  // A negative count is taken as 0 entries rather than refused: -3 reads nothing, and the next
  // line goes to the following keyword. A count above capacity fails at its line.
  int Count(const std::string& what, int capacity, const char* entries) {
    const int n = Int(what, "a count (integer)");
    if (n > capacity)
      throw Inp_Failure{L.number(), I(n) + " " + entries + " were specified; at most " + I(capacity) +
                                        " can be stored"};
    return n < 0 ? 0 : n;
  }

  // TITLE holds five text lines: the title, then the four description lines, each stored without
  // trailing blanks.
  void Title() {
    m.has_title = true;
    m.title = Trim_Right(L.text("the five title lines (TITLE)"));
    for (std::string& d : m.description) d = Trim_Right(L.text("the five title lines (TITLE)"));
  }

  // The whole line must be the word followed by YES or NO. Any other text fails, and the line is
  // shown in the message.
  bool Switch(const char* word) {
    const std::string line = L.text(std::string("the option line \"") + word + " YES/NO\"");
    if (Line_Is(line, std::string(word) + " YES")) return true;
    if (Line_Is(line, std::string(word) + " NO")) return false;
    throw Inp_Failure{L.number(), std::string("the option line \"") + word + " YES\" or \"" + word +
                                      " NO\" was expected, found \"" + Trim_Right(line) + "\""};
  }
  // The value follows a label word on the same line; the label is read and dropped, whatever it
  // says.
  int Labelled_Int(const char* what) {
    Free r(L, what);
    r.word("a label");
    return r.integer("an integer");
  }
  double Labelled_Real(const char* what) {
    Free r(L, what);
    r.word("a label");
    return r.real("a real number");
  }

  // The option lines come in a fixed order: units, six switches, the loading line, the iteration
  // limit, deflection, tolerance and increments, then the summary, printing increment, p-y curve
  // and interaction lines.
  void Options() {
    seen_options_ = true;
    Model_Options& o = m.opt;
    const std::string units = L.text("the units line (OPTIONS)");
    if (Line_Is(units, "Units USCS")) o.units = 1;
    else if (Line_Is(units, "Units SI")) o.units = 2;
    else if (Line_Is(units, "Units GENERAL")) o.units = 3;
    else throw Inp_Failure{L.number(), "\"Units USCS\", \"Units SI\" or \"Units GENERAL\" was expected"};
    o.use_lrfd = Switch("UseLRFD");
    o.compute_kmatrix = Switch("ComputeKmatrix");
    o.use_tip_shear = Switch("UseTipShear");
    o.use_soil_movement = Switch("UseSoilMovement");
    o.use_py_modifiers = Switch("UsePYModifiers");
    o.ei_only = Switch("ComputeEIOnly");
    std::string loading = L.text("the loading type line (OPTIONS)");
    // The loading line is read by columns. After padding to 20, columns 9 to 14 give the kind and
    // columns 15 to 20 give the cycles, with blanks removed. Example: "Loading CYCLIC   100" gives
    // CYCLIC and 100 cycles.
    loading.resize(20, ' ');
    const std::string kind = loading.substr(8, 6);
    if (kind == "CYCLIC") o.cyclic = true;
    else if (kind == "STATIC") o.cyclic = false;
    else throw Inp_Failure{L.number(), "CYCLIC or STATIC was expected in columns 9 to 14 of the loading line"};
    std::string field;
    for (char c : loading.substr(14, 6))
      if (c != ' ') field.push_back(c);
    // A blank cycles field leaves 0 cycles; fn_Check_Model refuses that for a cyclic lateral run.
    o.cycles = 0.0;
    if (!field.empty() && !Parse_Real(field, o.cycles))
      throw Inp_Failure{L.number(), "the number of cycles was expected in columns 15 to 20"};
    o.max_iterations = Labelled_Int("the iteration limit (OPTIONS)");
    o.max_deflection = Labelled_Real("the maximum allowable deflection (OPTIONS)");
    o.tolerance = Labelled_Real("the deflection tolerance for convergence (OPTIONS)");
    o.increments = Labelled_Int("the number of pile increments (OPTIONS)");
    o.summary_only = Switch("PrintSummaryOnly");
    o.print_increment = Labelled_Int("the printing increment (OPTIONS)");
    o.print_py_curves = Switch("PrintPYCurves");
    // interaction is reset so that ComputeInteraction NO leaves 0. YES requires a further line
    // holding a label and then AASHTO, ACI318 or Eurocode2, which give 1, 2 or 3.
    o.interaction = 0;
    if (!Switch("ComputeInteraction")) return;
    Free r(L, "the interaction code line (OPTIONS)");
    r.word("a label");
    const std::string code = r.word("the interaction code AASHTO, ACI318 or Eurocode2");
    if (code == "AASHTO") o.interaction = 1;
    else if (code == "ACI318") o.interaction = 2;
    else if (code == "Eurocode2") o.interaction = 3;
    else throw Inp_Failure{L.number(), "the interaction code AASHTO, ACI318 or Eurocode2 was expected"};
  }

  // --- SECTIONS ---
  void Sections() {
    // Unlike Count, a negative number of sections fails here. 0 sections is read, but
    // fn_Check_Model refuses it.
    const int n = Int("the number of sections", "the number of sections");
    if (n < 0 || n > 20) throw Inp_Failure{L.number(), "the number of sections must be 0 to 20"};
    for (int h = 1; h <= n; ++h) {
      const std::string what = "the data of section " + I(h);
      // Sections are numbered from 1 in order, so section 2 given before section 1 fails at that
      // line.
      if (Int(what, "the section number") != h)
        throw Inp_Failure{L.number(), "section number " + I(h) + " was expected (SECTION DATA OUT-OF-ORDER)"};
      Model_Section s;
      s.code = Int(what, "the section type code");
      // The type spec's key list fixes how many values follow the length and in what order. Its
      // material fixes which further blocks are read.
      const Section_Type_Spec* t = fn_Section_Type_Of_Code(s.code);
      if (!t) throw Inp_Failure{L.number(), "the section type code " + I(s.code) + " is not one of 0 to 14, -3 or -13"};
      s.length = Real(what, "the section length");
      for (const Key_Spec& k : t->keys) s.values.push_back(Real(what, k.key));
      switch (t->material) {
        case Section_Material::CONCRETE_REBAR:
          Concrete(what, s.concrete);
          Rebar(what, s.rebar);
          break;
        case Section_Material::CONCRETE_STRANDS:
          Concrete(what, s.concrete);
          Strands(what, s.strands);
          break;
        case Section_Material::ELASTIC:
        case Section_Material::ELASTIC_PLASTIC:
          // Elastic sections read a shape code from 1 to 6 and then that shape's keys; the
          // elastic-plastic flag changes the key list.
          s.shape = Int(what, "the cross-sectional shape code");
          if (s.shape < 1 || s.shape > 6)
            throw Inp_Failure{L.number(), "the cross-sectional shape code must be 1 to 6"};
          for (const Key_Spec& k : fn_Elastic_Keys(s.shape, t->material == Section_Material::ELASTIC_PLASTIC))
            s.elastic.push_back(Real(what, k.key));
          break;
        case Section_Material::USER_EI:
        case Section_Material::USER_CURVATURE: {
          // Each thrust level is a thrust, a point count, and that many (moment, value) pairs,
          // with each value read on its own.
          const int levels = Int(what, "the number of axial thrust levels");
          if (levels < 0 || levels > 100) throw Inp_Failure{L.number(), "the number of thrust levels must be 0 to 100"};
          for (int c = 1; c <= levels; ++c) {
            Model_EI_Level lv;
            lv.thrust = Real(what, "the axial thrust of an EI table");
            const int pts = Int(what, "the number of points of an EI table");
            if (pts < 0 || pts > 150) throw Inp_Failure{L.number(), "the number of points must be 0 to 150"};
            for (int k = 1; k <= pts; ++k) {
              const double moment = Real(what, "the bending moment of an EI table point");
              lv.points.push_back({moment, Real(what, "the second value of an EI table point")});
            }
            s.levels.push_back(lv);
          }
          break;
        }
        case Section_Material::NONE:
          break;
      }
      m.sections.push_back(s);
    }
  }

  // Concrete data is the strength and the aggregate size, then two option lines that may each
  // bring values: an overriding tensile strength, and an input stress-strain table of up to 100
  // numbered points.
  void Concrete(const std::string& what, Model_Concrete& c) {
    c.strength = Real(what, "the compressive strength of concrete");
    c.max_aggregate_size = Real(what, "the maximum concrete aggregate size");
    std::string line = L.text(what + ": the concrete tensile strength option");
    if (Line_Is(line, "Override concrete tensile strength")) {
      c.has_tensile_strength = true;
      c.tensile_strength = Real(what, "the concrete tensile strength");
    } else if (!Line_Is(line, "Use default concrete tensile strength")) {
      throw Inp_Failure{L.number(), "unrecognized concrete tensile strength option"};
    }
    line = L.text(what + ": the concrete stress-strain option");
    if (Line_Is(line, "Input stress-strain curve for concrete")) {
      c.has_stress_strain = true;
      const int q = Int(what, "the number of stress-strain points");
      if (q < 0 || q > 100) throw Inp_Failure{L.number(), "the number of stress-strain points must be 0 to 100"};
      for (int i = 1; i <= q; ++i) {
        // Each stress-strain point is one Free reader holding its sequence number, strain and
        // stress. A number out of sequence fails.
        Free r(L, what);
        if (r.integer("the sequence number of a stress-strain point") != i)
          throw Inp_Failure{L.number(), "stress-strain point " + I(i) + " was expected"};
        const double v1 = r.real("the first value of a stress-strain point");
        c.stress_strain.push_back({v1, r.real("the second value of a stress-strain point")});
      }
    } else if (!Line_Is(line, "Use internal stress-strain curve for concrete")) {
      throw Inp_Failure{L.number(), "unrecognized concrete stress-strain option"};
    }
  }

  void Rebar(const std::string& what, Model_Rebar& b) {
    std::string line = L.text(what + ": the rebar continuation option");
    // "No rebar" ends the block with present false, and nothing more is read for it.
    if (Line_Is(line, "No rebar")) return;
    // same_as_above is only recorded; the pattern and bar data still follow in the file.
    if (Line_Is(line, "Rebar Arrangement Same As Section Above")) b.same_as_above = true;
    else if (!Line_Is(line, "Rebar Arrangement Not Same As Section Above"))
      throw Inp_Failure{L.number(), "unrecognized rebar continuation option"};
    line = L.text(what + ": the rebar pattern");
    if (Line_Is(line, "Rebar in circle")) {
      b.present = true;
      b.pattern = 1;
      b.yield_stress = Real(what, "the yield stress of the bars");
      b.modulus = Real(what, "the elastic modulus of the bars");
      b.positions = Int(what, "the number of bar positions");
      b.bars_per_position = Int(what, "the number of bars per position");
      b.bar_diameter = Real(what, "the bar diameter");
      b.bar_area = Real(what, "the bar area");
      b.cover = Real(what, "the concrete cover thickness");
      b.cage_offset = Real(what, "the rebar cage offset");
    } else if (Line_Is(line, "Rebar in noncircular pattern")) {
      b.present = true;
      b.pattern = 2;
      b.yield_stress = Real(what, "the yield stress of the bars");
      b.modulus = Real(what, "the elastic modulus of the bars");
      const int n = Int(what, "the number of bars");
      if (n < 0 || n > 300) throw Inp_Failure{L.number(), "the number of bars must be 0 to 300"};
      // Each bar line holds its number, which is read and dropped without a sequence test, then
      // the size code, diameter, area and coordinates.
      for (int i = 1; i <= n; ++i) {
        Free r(L, what);
        r.integer("the bar number");
        Model_Bar bar;
        bar.size_code = r.integer("the bar size code");
        bar.diameter = r.real("the bar diameter");
        bar.area = r.real("the bar area");
        bar.x = r.real("the bar x coordinate");
        bar.y = r.real("the bar y coordinate");
        b.bars.push_back(bar);
      }
    } else {
      // The engine reads any other pattern line as "no bars".
      b = Model_Rebar{};
    }
  }

  // Autopositioned strands give one grade, size and placement for all strands. Manual strands give
  // a grade, a count up to 300, and numbered lines with each strand's own grade, size and
  // coordinates.
  void Strands(const std::string& what, Model_Strands& s) {
    const std::string line = L.text(what + ": the strand positioning option");
    if (Line_Is(line, "Autoposition strands")) {
      s.positioning = 1;
      s.grade = Int(what, "the strand grade code");
      s.size = Int(what, "the strand size code");
      s.count = Int(what, "the number of strands");
      s.prestress_force = Real(what, "the initial prestressing force");
      s.loss_fraction = Real(what, "the fraction of loss of prestress");
      s.cover = Real(what, "the concrete cover over the strands");
      s.arrangement = Int(what, "the strand arrangement code");
    } else if (Line_Is(line, "Manually-positioned strands")) {
      s.positioning = 2;
      s.grade = Int(what, "the strand grade code");
      const int n = Int(what, "the number of strands");
      if (n < 0 || n > 300) throw Inp_Failure{L.number(), "the number of strands must be 0 to 300"};
      s.prestress_force = Real(what, "the initial prestressing force");
      s.loss_fraction = Real(what, "the fraction of loss of prestress");
      for (int i = 1; i <= n; ++i) {
        Free r(L, what);
        if (r.integer("the strand number") != i)
          throw Inp_Failure{L.number(), "strand number " + I(i) + " was expected"};
        Model_Strand st;
        st.grade = r.integer("the strand grade code");
        st.size = r.integer("the strand size code");
        st.x = r.real("the strand x coordinate");
        st.y = r.real("the strand y coordinate");
        s.strands.push_back(st);
      }
    } else {
      throw Inp_Failure{L.number(), "\"Autoposition strands\" or \"Manually-positioned strands\" was expected"};
    }
  }

  // --- SOIL LAYERS ---
  void Layers() {
    const int n = Count("the number of soil layers", 40, "soil layers");
    for (int k = 1; k <= n; ++k) {
      Model_Layer layer;
      {
        // Code, top and bottom come from one reader, and the braces end that reader before the
        // value lines are read.
        Free r(L, "the layer line of soil layer " + I(k));
        layer.code = r.integer("the p-y model code (an integer)");
        layer.top = r.real("the depth of the layer top");
        layer.bottom = r.real("the depth of the layer bottom");
      }
      const Soil_Model_Spec* spec = fn_Soil_Model_Of_Code(layer.code);
      if (!spec) throw Inp_Failure{L.number(), "the p-y model code " + I(layer.code) + " is not one of 1 to 20"};
      // values is sized to the key list first so that each end can be stored by index. An end line
      // holds every key in order, each read as real or integer as the spec says.
      layer.values.assign(spec->keys.size(), Pair{0.0, 0.0});
      // A model with no keys reads no end lines at all, and so no user curve either.
      for (int end = 0; end < 2 && !spec->keys.empty(); ++end) {
        Free r(L, std::string("the values at the ") + (end == 0 ? "top" : "bottom") + " of soil layer " + I(k));
        for (std::size_t v = 0; v < spec->keys.size(); ++v)
          layer.values[v][end] = spec->keys[v].kind == Key_Spec::REAL ? r.real(spec->keys[v].key)
                                                                      : double(r.integer(spec->keys[v].key));
        // A user p-y curve (code 14) puts its point count after the values on the same end line,
        // followed by one line per (y, p) point. The top and the bottom each have their own curve,
        // and a negative count reads no points.
        if (layer.code == 14) {
          const int points = r.integer("the number of p-y curve points (an integer)");
          if (points > 29) throw Inp_Failure{L.number(), "a user p-y curve holds at most 29 points"};
          for (int i = 1; i <= points; ++i) {
            Free q(L, "point " + I(i) + " of a user p-y curve of soil layer " + I(k));
            const double y = q.real("the deflection y");
            layer.curves[end].push_back({y, q.real("the soil resistance p")});
          }
        }
      }
      // Custom monopile layers carry 17 more lines after their end lines: the normalisation, then
      // 16 rules.
      if (layer.code == PISA_CUSTOM_CODE) Pisa_Parameters(k, layer.pisa);
      m.layers.push_back(layer);
    }
  }

  // The lines of a PISACust layer after its bottom line: the normalisation
  // code, then form, variable and coefficients of each of the 16 rules. A
  // code the model file has no word for is refused here, at its line.
  void Pisa_Parameters(int k, Model_Pisa_Parameters& set) {
    {
      Free r(L, "the normalisation code of soil layer " + I(k));
      set.normalisation = r.integer("the normalisation code (1 clay, 2 sand; an integer)");
    }
    if (set.normalisation != 1 && set.normalisation != 2)
      throw Inp_Failure{L.number(), "the normalisation code " + I(set.normalisation) + " is not 1 (clay) or 2 (sand)"};
    // Rules come reaction by reaction (p, m, H_B, M_B), each with the parameters x_u, n, k and
    // y_u, so rules[r][q] follows the file order.
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t q = 0; q < 4; ++q) {
        Model_Pisa_Rule& u = set.rules[r][q];
        Free f(L, std::string("the custom parameter ") + fn_Pisa_Parameter_Keys()[q] + " of reaction " +
                      fn_Pisa_Reaction_Keys()[r] + " of soil layer " + I(k));
        u.form = f.integer("the form code (an integer)");
        u.variable = f.integer("the variable code (an integer)");
        u.p1 = f.real("P1");
        u.p1_dr = f.real("P1_DR");
        u.p2 = f.real("P2");
        u.p2_dr = f.real("P2_DR");
        u.p3 = f.real("P3");
        // All seven values of a rule line are read before its codes are checked.
        if (u.form < 1 || u.form > 3)
          throw Inp_Failure{L.number(), "the form code " + I(u.form) + " is not 1 (linear), 2 (exponential) or 3 (x_u = y_u/k)"};
        if (u.variable < 1 || u.variable > 3)
          throw Inp_Failure{L.number(), "the variable code " + I(u.variable) + " is not 1 (z/D), 2 (z/L) or 3 (L/D)"};
      }
  }

  // --- Loading tables ---
  std::vector<Pair> Points(int n, const std::string& what, const char* a, const char* b) {
    // Each point line starts with a point number that is read and dropped, and the two values
    // follow it.
    std::vector<Pair> v;
    for (int k = 1; k <= n; ++k) {
      Free r(L, what + " " + I(k));
      r.integer("the point number");
      const double x = r.real(a);
      v.push_back({x, r.real(b)});
    }
    return v;
  }

  void Loading() {
    const int n = Count("the number of load cases (LOADING)", 100, "load cases");
    m.load_cases.clear();
    for (int i = 1; i <= n; ++i) {
      Free r(L, "load case " + I(i) + " (LOADING)");
      r.integer("the load case number");
      Model_Load_Case c;
      c.type = r.integer("the load type (integer 1 to 5)");
      c.condition1 = r.real("condition 1");
      c.condition2 = r.real("condition 2");
      c.axial_thrust = r.real("the axial thrust");
      // Any switch value other than 1 marks a length study: 0 and 2 both set length_study, while 1
      // clears it.
      c.length_study = r.integer("the length-study switch (integer)") != 1;
      // The type is checked only after the whole case line has been read.
      if (c.type < 1 || c.type > 5) throw Inp_Failure{L.number(), "the pile-head load type must be 1 to 5"};
      m.load_cases.push_back(c);
    }
    // This count does not go through Count. A negative count reads no points, a single point is
    // accepted here, and a count above 50 fails.
    const int d = Int("the number of distributed load points (LOADING)", "a count (integer)");
    if (d > 50) throw Inp_Failure{L.number(), "at most 50 distributed load points can be stored"};
    m.distributed_load = Points(d < 1 ? 0 : d, "distributed load point", "the depth", "the distributed load");
  }

  void Axial_Thrusts() {
    // seen_ holds only the sections read so far, so LOADING is found only if it came earlier in
    // the file.
    for (const std::string& s : seen_)
      if (s == "LOADING")
        throw Inp_Failure{L.number(), "AXIAL THRUST LOADS after LOADING changes the thrusts of its load "
                                      "cases; give the thrusts before LOADING or as load cases"};
    const int n = Count("the number of axial thrusts (AXIAL THRUST LOADS)", 100, "axial thrusts");
    // The flag is set even for 0 thrusts, which keeps the section's presence apart from its size.
    m.has_axial_thrusts = true;
    for (int i = 1; i <= n; ++i) {
      Free r(L, "axial thrust " + I(i) + " (AXIAL THRUST LOADS)");
      r.integer("the thrust number");
      m.axial_thrusts.push_back(r.real("the axial thrust"));
    }
  }

  void Tip_Shear() {
    const int n = Count("the number of tip shear points (TIP SHEAR)", 50, "tip shear points");
    m.tip_shear = Points(n, "tip shear point", "the displacement", "the tip shear force");
  }

  void Batter() {
    m.has_batter = true;
    m.ground_slope = Real("the ground slope angle (PILE BATTER AND SLOPE)", "the ground slope angle in degrees");
    m.pile_batter = Real("the pile batter angle (PILE BATTER AND SLOPE)", "the pile batter angle in degrees");
  }

  void Modifiers() {
    const int n = Count("the number of p-y modifier points (GROUPEFF)", 80, "p-y modifier points");
    // As with the thrusts, the flag records that the section was given, even with no rows.
    m.has_py_modifiers = true;
    for (int k = 1; k <= n; ++k) {
      Free r(L, "p-y modifier point " + I(k) + " (GROUPEFF)");
      r.integer("the point number");
      Model_PY_Modifier p;
      p.depth = r.real("the depth");
      p.p_multiplier = r.real("the p-multiplier");
      p.y_multiplier = r.real("the y-multiplier");
      m.py_modifiers.push_back(p);
    }
  }

  void LRFD_Loads() {
    const int n = Int("the number of LRFD load groups (LRFD LOADS)", "a count (integer)");
    // An LRFD LOADS section with no groups fails here, unlike the sections whose counts go through
    // Count.
    if (n < 1 || n > 100) throw Inp_Failure{L.number(), "the number of LRFD load groups must be 1 to 100"};
    for (int i = 1; i <= n; ++i) {
      Model_LRFD_Group g;
      int d = 0;
      {
        Free r(L, "LRFD load group " + I(i) + " (LRFD LOADS)");
        if (r.integer("the load group number") != i)
          throw Inp_Failure{L.number(), "LRFD load group " + I(i) + " was expected"};
        g.type = r.integer("the load type (integer 1 to 13)");
        g.shear = r.real("the horizontal force");
        g.moment = r.real("the moment");
        g.axial_force = r.real("the axial force");
        // The distributed point count sits on the group line and is checked after that line has
        // been read. A count of 1 fails, as does anything outside 0 to 50.
        d = r.integer("the number of distributed load points (integer)");
      }
      if (g.type < 1 || g.type > 13) throw Inp_Failure{L.number(), "the LRFD load type must be 1 to 13"};
      if (d == 1 || d < 0 || d > 50)
        throw Inp_Failure{L.number(), "the number of distributed load points must be 0 or 2 to 50"};
      for (int k = 1; k <= d; ++k) {
        Free r(L, "distributed load point " + I(k) + " of LRFD load group " + I(i));
        if (r.integer("the point number") != k)
          throw Inp_Failure{L.number(), "distributed load point " + I(k) + " was expected"};
        const double x = r.real("the depth");
        g.distributed.push_back({x, r.real("the distributed load")});
      }
      m.lrfd_groups.push_back(g);
    }
  }

  void LRFD_Factors() {
    const int n = Int("the number of LRFD load combinations", "a count (integer)");
    if (n < 1 || n > 100) throw Inp_Failure{L.number(), "the number of LRFD load combinations must be 1 to 100"};
    for (int i = 1; i <= n; ++i) {
      Model_LRFD_Combination c;
      {
        // One reader takes the combination number, the 13 load factors and the flexure and shear
        // resistance factors. The name is the whole next line.
        Free r(L, "LRFD load combination " + I(i));
        r.integer("the combination number");
        for (double& f : c.factors) f = r.real("a load factor");
        c.flexure_factor = r.real("the resistance factor for flexure");
        c.shear_factor = r.real("the resistance factor for shear");
      }
      c.name = Trim_Right(L.text("the name of LRFD load combination " + I(i)));
      m.lrfd_combinations.push_back(c);
    }
  }

  void Movements() {
    if (!m.opt.use_soil_movement) return;  // the engine reads the lines as keywords then
    // With the option on, 2 to 100 points are required.
    const int n = Int("the number of soil movement points (SOIL MOVEMENTS)", "a count (integer)");
    if (n < 2 || n > 100) throw Inp_Failure{L.number(), "the number of soil movement points must be 2 to 100"};
    m.soil_movements = Points(n, "soil movement point", "the depth", "the soil movement");
  }

  void Printed_Depths() {
    // As in Movements, the lines of this section are left to be read as keyword lines when the
    // option is off.
    if (!m.opt.print_py_curves) return;
    const int n = Count("the number of p-y output depths", 100, "p-y output depths");
    m.has_printed_py_depths = true;
    for (int k = 1; k <= n; ++k) {
      Free r(L, "p-y output depth " + I(k));
      r.integer("the depth number");
      m.printed_py_depths.push_back(r.real("the depth below the pile head"));
    }
  }
};

}  // namespace

// Every read starts from a fresh Model, so a failure leaves no data from an earlier file, though
// it may leave partial data from this one. error carries the line of the failure and no column or
// key.
bool fn_Read_Model_Inp(const std::string& text, const std::string& file_name, Model& m,
                       Model_Error& error) {
  m = Model{};
  if (text.find('\0') != std::string::npos) {
    error = {file_name, 0, 0, "", "the file holds a NUL byte: it is not a text file"};
    return false;
  }
  Inp_Lines lines(text);
  try {
    Inp_Reader(lines, m).Read();
  } catch (const Inp_Failure& f) {
    error = {file_name, f.line, 0, "", f.message};
    return false;
  }
  // The text lines decide the encoding together. If the title, any description line or any
  // combination name is not valid UTF-8, all of them are marked Latin-1; for example, a title with
  // a lone 0xE9 byte makes the whole model Latin-1.
  bool utf8 = fn_Valid_Utf8(m.title);
  for (const std::string& d : m.description) utf8 = utf8 && fn_Valid_Utf8(d);
  for (const Model_LRFD_Combination& c : m.lrfd_combinations) utf8 = utf8 && fn_Valid_Utf8(c.name);
  m.text_latin1 = !utf8;
  return true;
}

}  // namespace ormyx::host
