// Model to positional input text: one section after another in a fixed
// order, one value per line where the engine reads one value per line, every
// number in the shortest text that reads back as the same value.
#include <string>

#include "host/model.h"
#include "host/model_names.h"

namespace ormyx::host {

namespace {

// Builds the input text by appending to out through Line, one newline-terminated line at a time;
// the section methods only append, so one instance serves one Write call, as fn_Write_Model_Inp
// uses it.
class Inp_Writer {
 public:
  explicit Inp_Writer(const Model& m) : m(m) {}

  // Sections come out in this fixed order and END is always last, which the reader needs, since it
  // fails with "the file ends before END" otherwise. Each optional section is left out entirely
  // when its flag is false or its container is empty.
  std::string Write() {
    Line("ORMYXP6");
    if (m.has_title) {
      Line("TITLE");
      Line(m.title);
      for (const std::string& d : m.description) Line(d);
    }
    Options();
    if (!m.sections.empty()) Sections();
    if (!m.layers.empty()) Layers();
    // Gated by the flag rather than by emptiness, so a set flag with no thrusts still writes the
    // header and a count line of 0.
    if (m.has_axial_thrusts) {
      Line("AXIAL THRUST LOADS");
      Line(I(long(m.axial_thrusts.size())));
      for (std::size_t i = 0; i < m.axial_thrusts.size(); ++i) Line(I(long(i + 1)) + " " + N(m.axial_thrusts[i]));
    }
    if (m.has_py_modifiers) {
      Line("GROUPEFF");
      Line(I(long(m.py_modifiers.size())));
      for (std::size_t i = 0; i < m.py_modifiers.size(); ++i) {
        const Model_PY_Modifier& p = m.py_modifiers[i];
        Line(I(long(i + 1)) + " " + N(p.depth) + " " + N(p.p_multiplier) + " " + N(p.y_multiplier));
      }
    }
    if (!m.lrfd_groups.empty()) LRFD_Loads();
    if (!m.lrfd_combinations.empty()) LRFD_Factors();
    // Written if either part has data. With no load cases but a distributed load, the section
    // starts with a case count of 0.
    if (!m.load_cases.empty() || !m.distributed_load.empty()) Loading();
    if (!m.tip_shear.empty()) {
      Line("TIP SHEAR");
      Points(m.tip_shear);
    }
    if (m.has_batter) {
      Line("PILE BATTER AND SLOPE");
      Line(N(m.ground_slope));
      Line(N(m.pile_batter));
    }
    if (!m.soil_movements.empty()) {
      Line("SOIL MOVEMENTS");
      Points(m.soil_movements);
    }
    if (m.has_printed_py_depths) {
      Line("DEPTHS OF PRINTED P-Y CURVES");
      Line(I(long(m.printed_py_depths.size())));
      for (std::size_t i = 0; i < m.printed_py_depths.size(); ++i)
        Line(I(long(i + 1)) + " " + N(m.printed_py_depths[i]));
    }
    Line("END");
    return out;
  }

 private:
  const Model& m;
  std::string out;

  // Every line, including the last, ends with LF, so the reader sees no trailing partial line.
  void Line(const std::string& s) {
    out += s;
    out += '\n';
  }
  static std::string N(double x) { return fn_Number_Text(x); }
  // Takes long so int fields and size_t counts share one formatter; counts are cast to long at
  // each call.
  static std::string I(long n) { return std::to_string(n); }
  static const char* Yes(bool b) { return b ? "YES" : "NO"; }

  // A count line, then one "k x y" line per pair with k from 1; two pairs give "2", then lines
  // starting "1 " and "2 ".
  void Points(const std::vector<Pair>& v) {
    Line(I(long(v.size())));
    for (std::size_t i = 0; i < v.size(); ++i) Line(I(long(i + 1)) + " " + N(v[i][0]) + " " + N(v[i][1]));
  }

  void Options() {
    const Model_Options& o = m.opt;
    Line("OPTIONS");
    // Only 1 and 2 are named; any other value, including 0, is written as GENERAL.
    Line(o.units == 1 ? "Units USCS" : o.units == 2 ? "Units SI" : "Units GENERAL");
    Line(std::string("UseLRFD ") + Yes(o.use_lrfd));
    Line(std::string("ComputeKmatrix ") + Yes(o.compute_kmatrix));
    Line(std::string("UseTipShear ") + Yes(o.use_tip_shear));
    Line(std::string("UseSoilMovement ") + Yes(o.use_soil_movement));
    Line(std::string("UsePYModifiers ") + Yes(o.use_py_modifiers));
    Line(std::string("ComputeEIOnly ") + Yes(o.ei_only));
    // Columns 9-14 the kind, 15-20 the cycles (the model check keeps them to 6 characters).
    std::string cycles = fn_Number_Text(o.cycles);
    // Drops a trailing ".0" so a whole cycle count prints as an integer, e.g. "100.0" becomes
    // "100". The size guard keeps a bare ".0" untouched.
    if (cycles.size() > 2 && cycles.compare(cycles.size() - 2, 2, ".0") == 0) cycles.resize(cycles.size() - 2);
    // Right-justifies to six characters: "100" becomes "   100", giving "Loading CYCLIC   100".
    // "Loading " fills columns 1-8, and CYCLIC or STATIC (both six letters) fills 9-14. Longer
    // text is not cut.
    if (cycles.size() < 6) cycles.insert(0, 6 - cycles.size(), ' ');
    Line(std::string("Loading ") + (o.cyclic ? "CYCLIC" : "STATIC") + cycles);
    Line("MaxIterations " + I(o.max_iterations));
    Line("MaxDeflection " + N(o.max_deflection));
    Line("Tolerance " + N(o.tolerance));
    Line("Increments " + I(o.increments));
    Line(std::string("PrintSummaryOnly ") + Yes(o.summary_only));
    Line("PrintIncrement " + I(o.print_increment));
    Line(std::string("PrintPYCurves ") + Yes(o.print_py_curves));
    // Any nonzero interaction writes YES, but a Code line follows only for 1, 2 or 3; another
    // nonzero value gives YES with no code.
    Line(std::string("ComputeInteraction ") + Yes(o.interaction != 0));
    if (o.interaction == 1) Line("Code AASHTO");
    else if (o.interaction == 2) Line("Code ACI318");
    else if (o.interaction == 3) Line("Code Eurocode2");
  }

  // Each section writes its index, type code, length and values, one per line, then a block chosen
  // by the material of its type spec.
  void Sections() {
    Line("SECTIONS");
    Line(I(long(m.sections.size())));
    for (std::size_t h = 0; h < m.sections.size(); ++h) {
      const Model_Section& s = m.sections[h];
      const Section_Type_Spec* t = fn_Section_Type_Of_Code(s.code);
      Line(I(long(h + 1)));
      Line(I(s.code));
      Line(N(s.length));
      for (double v : s.values) Line(N(v));
      // An unknown code has no spec, so the section ends after its values with no material block.
      if (!t) continue;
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
        case Section_Material::ELASTIC_PLASTIC:
          Line(I(s.shape));
          for (double v : s.elastic) Line(N(v));
          break;
        case Section_Material::USER_EI:
        case Section_Material::USER_CURVATURE:
          // A level count, then per level its thrust, a point count and each point's two numbers
          // on separate lines.
          Line(I(long(s.levels.size())));
          for (const Model_EI_Level& lv : s.levels) {
            Line(N(lv.thrust));
            Line(I(long(lv.points.size())));
            for (const Pair& p : lv.points) {
              Line(N(p[0]));
              Line(N(p[1]));
            }
          }
          break;
        case Section_Material::NONE:
          break;
      }
    }
  }

  // The keyword line tells the reader whether a tensile-strength value or a stress-strain table
  // follows it.
  void Concrete(const Model_Concrete& c) {
    Line(N(c.strength));
    Line(N(c.max_aggregate_size));
    if (c.has_tensile_strength) {
      Line("Override concrete tensile strength");
      Line(N(c.tensile_strength));
    } else {
      Line("Use default concrete tensile strength");
    }
    if (c.has_stress_strain) {
      Line("Input stress-strain curve for concrete");
      Points(c.stress_strain);
    } else {
      Line("Use internal stress-strain curve for concrete");
    }
  }

  void Rebar(const Model_Rebar& b) {
    if (!b.present) {
      Line("No rebar");
      return;
    }
    Line(b.same_as_above ? "Rebar Arrangement Same As Section Above"
                         : "Rebar Arrangement Not Same As Section Above");
    // Pattern 1 is the circular cage; any other value writes the noncircular list of bars.
    if (b.pattern == 1) {
      Line("Rebar in circle");
      Line(N(b.yield_stress));
      Line(N(b.modulus));
      Line(I(b.positions));
      Line(I(b.bars_per_position));
      Line(N(b.bar_diameter));
      Line(N(b.bar_area));
      Line(N(b.cover));
      Line(N(b.cage_offset));
      return;
    }
    Line("Rebar in noncircular pattern");
    Line(N(b.yield_stress));
    Line(N(b.modulus));
    Line(I(long(b.bars.size())));
    for (std::size_t i = 0; i < b.bars.size(); ++i) {
      const Model_Bar& r = b.bars[i];
      Line(I(long(i + 1)) + " " + I(r.size_code) + " " + N(r.diameter) + " " + N(r.area) + " " + N(r.x) +
           " " + N(r.y));
    }
  }

  void Strands(const Model_Strands& s) {
    if (s.positioning == 1) {
      Line("Autoposition strands");
      Line(I(s.grade));
      Line(I(s.size));
      Line(I(s.count));
      Line(N(s.prestress_force));
      Line(N(s.loss_fraction));
      Line(N(s.cover));
      Line(I(s.arrangement));
      return;
    }
    // Unlike the automatic form, the strand count comes before the force and loss, and each strand
    // line carries its own grade and size.
    Line("Manually-positioned strands");
    Line(I(s.grade));
    Line(I(long(s.strands.size())));
    Line(N(s.prestress_force));
    Line(N(s.loss_fraction));
    for (std::size_t i = 0; i < s.strands.size(); ++i) {
      const Model_Strand& t = s.strands[i];
      Line(I(long(i + 1)) + " " + I(t.grade) + " " + I(t.size) + " " + N(t.x) + " " + N(t.y));
    }
  }

  // Each layer gives one "code top bottom" line, then two value lines, one per end (index 0 then 1
  // of each value pair).
  void Layers() {
    Line("SOIL LAYERS");
    Line(I(long(m.layers.size())));
    for (const Model_Layer& l : m.layers) {
      Line(I(l.code) + " " + N(l.top) + " " + N(l.bottom));
      const Soil_Model_Spec* spec = fn_Soil_Model_Of_Code(l.code);
      // A code with no spec or no keys writes only the layer line, with no value lines and no
      // curves.
      if (!spec || spec->keys.empty()) continue;
      for (int end = 0; end < 2; ++end) {
        std::string line;
        // Stops at the shorter of keys and values, so extra values are dropped. Integer keys are
        // truncated by the cast to long, so 2.9 is written as 2.
        for (std::size_t v = 0; v < spec->keys.size() && v < l.values.size(); ++v) {
          if (!line.empty()) line += ' ';
          line += spec->keys[v].kind == Key_Spec::REAL ? N(l.values[v][end])
                                                       : I(long(l.values[v][end]));
        }
        // For code 14 the point count of that end's curve ends the value line, and the points
        // follow one per line.
        if (l.code == 14) {
          line += " " + I(long(l.curves[end].size()));
          Line(line);
          for (const Pair& p : l.curves[end]) Line(N(p[0]) + " " + N(p[1]));
        } else {
          Line(line);
        }
      }
      if (l.code == PISA_CUSTOM_CODE) {
        Line(I(l.pisa.normalisation));
        // Rules are written reaction by reaction, in stored order, with no count line, so the
        // reader must know how many to expect.
        for (const auto& reaction : l.pisa.rules)
          for (const Model_Pisa_Rule& u : reaction)
            Line(I(u.form) + " " + I(u.variable) + " " + N(u.p1) + " " + N(u.p1_dr) + " " + N(u.p2) + " " +
                 N(u.p2_dr) + " " + N(u.p3));
      }
    }
  }

  void Loading() {
    Line("LOADING");
    Line(I(long(m.load_cases.size())));
    for (std::size_t i = 0; i < m.load_cases.size(); ++i) {
      const Model_Load_Case& c = m.load_cases[i];
      // The last field is inverted: a length study writes 0 and otherwise 1.
      Line(I(long(i + 1)) + " " + I(c.type) + " " + N(c.condition1) + " " + N(c.condition2) + " " +
           N(c.axial_thrust) + " " + (c.length_study ? "0" : "1"));
    }
    // Always written after the cases, so an empty distributed load still adds a count line of 0.
    Points(m.distributed_load);
  }

  void LRFD_Loads() {
    Line("LRFD LOADS");
    Line(I(long(m.lrfd_groups.size())));
    for (std::size_t i = 0; i < m.lrfd_groups.size(); ++i) {
      const Model_LRFD_Group& g = m.lrfd_groups[i];
      // Each group line ends with its point count, and that many numbered "k x y" lines follow
      // before the next group.
      Line(I(long(i + 1)) + " " + I(g.type) + " " + N(g.shear) + " " + N(g.moment) + " " + N(g.axial_force) +
           " " + I(long(g.distributed.size())));
      for (std::size_t k = 0; k < g.distributed.size(); ++k)
        Line(I(long(k + 1)) + " " + N(g.distributed[k][0]) + " " + N(g.distributed[k][1]));
    }
  }

  void LRFD_Factors() {
    Line("LRFD FACTORS AND CASES");
    Line(I(long(m.lrfd_combinations.size())));
    for (std::size_t i = 0; i < m.lrfd_combinations.size(); ++i) {
      const Model_LRFD_Combination& c = m.lrfd_combinations[i];
      // Index, every factor, then the flexure and shear factors on one line; the name takes the
      // next line on its own.
      std::string line = I(long(i + 1));
      for (double f : c.factors) line += " " + N(f);
      line += " " + N(c.flexure_factor) + " " + N(c.shear_factor);
      Line(line);
      Line(c.name);
    }
  }
};

}  // namespace

// A new writer per call, so each result starts from empty text.
std::string fn_Write_Model_Inp(const Model& m) { return Inp_Writer(m).Write(); }

}  // namespace ormyx::host
