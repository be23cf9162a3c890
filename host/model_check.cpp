// The engine's rules on the values of a model: the checks its reader and its
// input check make (input/read_*.cpp, input/echo*.cpp), each reported at the
// key of the value that breaks it, so that a model file is refused before a
// run rather than by the run.
#include <string>

#include "host/model.h"
#include "host/model_names.h"
#include "input/read_sections_detail.h"
#include "section/bar_placement.h"

namespace ormyx::host {

namespace {

// The error a check throws: the key path of the value that breaks a rule, and the message.
// fn_Check_Model turns the first one thrown into its result, so checking stops at the first broken
// rule.
struct Fault {
  std::string key, message;
};

std::string I(long long n) { return std::to_string(n); }
std::string N(double x) { return fn_Number_Text(x); }
// Key paths count from 1: At("layers", 0) gives "layers[1]", so the position shown matches the
// entry's place in the file rather than the vector index.
std::string At(const std::string& path, std::size_t i) { return path + "[" + I(long(i + 1)) + "]"; }

// Throws when a table holds more entries than the engine can store. n equal to capacity passes, so
// 20 sections pass and 21 are refused.
void Count(const std::string& key, std::size_t n, std::size_t capacity, const char* what) {
  if (n > capacity)
    throw Fault{key, I(long(n)) + " " + what + " were given; at most " + I(long(capacity)) + " can be stored"};
}

// Walks the whole model once and throws a Fault at the first value that breaks a rule. It keeps no
// state besides a reference to the model it reads.
class Checker {
 public:
  explicit Checker(const Model& m) : m(m) {}

  // The order of the steps decides which fault is reported when several rules are broken: text
  // lines, options, sections, layers, loads, then the other tables.
  void Check() {
    Text("title", m.title);
    for (std::size_t i = 0; i < m.description.size(); ++i) Text(At("description", i), m.description[i]);
    Options();
    // The count is tested before emptiness. The sections come before the layers because the layer
    // and table checks need the pile length, which is the sum of the section lengths.
    Count("sections", m.sections.size(), 20, "sections");
    if (m.sections.empty())
      throw Fault{"sections", "at least one section is needed (the pile is described by 1 to 20 sections)"};
    double pile_length = 0.0;
    for (std::size_t h = 0; h < m.sections.size(); ++h) {
      Section(At("sections", h), m.sections[h]);
      // Example: sections of 10 and 15 give a pile length of 25. The soil profile must reach that
      // depth, and no printed p-y depth may pass it.
      pile_length += m.sections[h].length;
    }
    Layers(pile_length);
    Loads();
    Tables(pile_length);
  }

 private:
  const Model& m;
  bool si() const { return m.opt.units == 2; }
  // The checks that concern the lateral analysis are skipped when only the bending stiffness is
  // computed. These are the layer order, the profile depth, the tip shear order, the first p-y
  // modifier depth, the printed depths and the cycle range.
  bool lateral() const { return !m.opt.ei_only; }
  // SI dimensions are read in mm and kept in m by the engine.
  double mm(double v) const { return si() ? v / 1000.0 : v; }

  static void Text(const std::string& key, const std::string& s) {
    // The limit counts bytes, not characters, so a UTF-8 line of 200 two-byte characters (400
    // bytes) is refused.
    if (s.size() > 256) throw Fault{key, "a text line holds at most 256 characters; this one has " + I(long(s.size()))};
    // Reading the bytes as unsigned char makes bytes above 127 (Latin-1 or UTF-8 text) compare
    // above 32, so only the bytes 0 to 31 are refused.
    for (unsigned char c : s)
      if (c < 32) throw Fault{key, "a text line cannot hold control characters (tabs, line ends)"};
  }

  void Options() {
    const Model_Options& o = m.opt;
    if (o.max_iterations < 30 || o.max_iterations > 1000)
      throw Fault{"options.max_iterations", "the iteration limit must be 30 to 1000, not " + I(o.max_iterations)};
    // The upper bound is 0.1 as a float widened to double, which is slightly above the double 0.1,
    // so a tolerance of exactly 0.1 passes. Only units 1 and 2 have tolerance bounds here; the SI
    // bounds are the inch bounds times 0.0254.
    if (o.units == 1 && (o.tolerance < 1.0e-20 || o.tolerance > double(0.1f)))
      throw Fault{"options.tolerance", "the tolerance in inches must be 1e-20 to 0.1, not " + N(o.tolerance)};
    if (o.units == 2 && (o.tolerance < 2.54e-22 || o.tolerance > 0.00254))
      throw Fault{"options.tolerance", "the tolerance in metres must be 2.54e-22 to 0.00254, not " + N(o.tolerance)};
    if (o.increments < 40 || o.increments > 500)
      throw Fault{"options.increments", "the number of pile increments must be 40 to 500, not " + I(o.increments)};
    // The cycle count must fit the six-column field of the positional loading line, so its text is
    // measured after a trailing ".0" is dropped. For example, "5000.0" becomes "5000", which is
    // four characters.
    std::string cycles = fn_Number_Text(o.cycles);
    if (cycles.size() > 2 && cycles.compare(cycles.size() - 2, 2, ".0") == 0) cycles.resize(cycles.size() - 2);
    if (cycles.size() > 6)
      throw Fault{"options.cycles", "the number of cycles must be written in at most 6 characters (columns 15 "
                                    "to 20 of the loading line); " + cycles + " is longer"};
    // The 2 to 5000 range holds only for cyclic lateral runs, while the field width above holds
    // for every run.
    if (o.cyclic && lateral() && !(o.cycles >= 2.0 && o.cycles <= 5000.0))
      throw Fault{"options.cycles", "cyclic loading needs 2 to 5000 cycles, not " + cycles};
  }

  void Section(const std::string& p, const Model_Section& s) {
    // The type spec is dereferenced without a null test, so s.code must be a code that
    // fn_Section_Type_Of_Code knows; fn_Read_Model_Inp refuses any other.
    const Section_Type_Spec& t = *fn_Section_Type_Of_Code(s.code);
    // The negated comparison also refuses a NaN length, because NaN fails every comparison.
    if (!(s.length > 0.0)) throw Fault{p + ".length", "a section must be longer than 0, not " + N(s.length)};
    // The width of the pile face for the p-y curves must be above 0.
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
      const std::string k = t.keys[i].key;
      const bool face = k == "diameter" || k == "width";
      // s.values is indexed by the type's keys, so it must hold one value per key, in key order.
      if (face && !(s.values[i] > 0.0)) throw Fault{p + "." + k, "the " + k + " must be above 0, not " + N(s.values[i])};
    }
    // Each material has its own table limits: 100 stress-strain points for concrete, and 100
    // thrust levels of up to 150 points each for user EI or curvature tables.
    switch (t.material) {
      case Section_Material::CONCRETE_REBAR:
        Count(p + ".concrete.stress_strain", s.concrete.stress_strain.size(), 100, "stress-strain points");
        if (s.rebar.present) Rebar(p + ".rebar", s);
        break;
      case Section_Material::CONCRETE_STRANDS:
        Count(p + ".concrete.stress_strain", s.concrete.stress_strain.size(), 100, "stress-strain points");
        Strands(p + ".strands", s);
        break;
      case Section_Material::ELASTIC:
      case Section_Material::ELASTIC_PLASTIC: {
        const std::vector<Key_Spec> keys = fn_Elastic_Keys(s.shape, t.material == Section_Material::ELASTIC_PLASTIC);
        for (std::size_t i = 0; i < keys.size(); ++i) {
          const std::string k = keys[i].key;
          // Which elastic key is the width of the pile face depends on the shape code: top_width
          // and bottom_width for shapes 1 to 3, flange_width for 4, depth for 5 and hole_diameter
          // for 6.
          const bool face = (s.shape <= 3 && (k == "top_width" || k == "bottom_width")) ||
                            (s.shape == 4 && k == "flange_width") || (s.shape == 5 && k == "depth") ||
                            (s.shape == 6 && k == "hole_diameter");
          if (face && !(s.elastic[i] > 0.0))
            throw Fault{p + "." + k, "the width of the pile face (" + k + ") must be above 0, not " + N(s.elastic[i])};
        }
        break;
      }
      case Section_Material::USER_EI:
      case Section_Material::USER_CURVATURE:
        Count(p + ".levels", s.levels.size(), 100, "thrust levels");
        for (std::size_t c = 0; c < s.levels.size(); ++c)
          Count(At(p + ".levels", c) + ".points", s.levels[c].points.size(), 150, "points");
        break;
      case Section_Material::NONE:
        break;
    }
  }

  // The section's principal dimension (diameter, width, depth), as the engine stores it.
  double Section_Diameter(const Model_Section& s) const { return s.values.empty() ? 0.0 : mm(s.values[0]); }

  void Rebar(const std::string& p, const Model_Section& s) {
    const Model_Rebar& b = s.rebar;
    // A noncircular pattern lists its bars by coordinates, so only their count is checked.
    // Positions, bars per position and placement apply only to the circle pattern.
    if (b.pattern == 2) {
      Count(p + ".bars", b.bars.size(), 300, "bars");
      return;
    }
    if (b.positions > 300) throw Fault{p + ".positions", "a section holds at most 300 bar positions, not " + I(b.positions)};
    if (b.bars_per_position > 3 || b.bars_per_position < 1)
      throw Fault{p + ".bars_per_position", "1 to 3 bars per position, not " + I(b.bars_per_position)};
    // The product is taken in long long so that a large positions value cannot overflow int.
    // Example: 120 positions with 3 bars each give 360, which is over 300 and is refused at
    // positions.
    const long long bars = static_cast<long long>(b.positions) * b.bars_per_position;
    if (bars > 300)
      throw Fault{p + ".positions", "positions x bars per position is " + I(bars) + "; a section holds at most 300 bars"};
    // Lengths pass through mm() so that SI values are compared in metres, as the engine keeps
    // them: a 1200 mm diameter with 75 mm cover becomes 1.2 and 0.075. A non-null result is the
    // reason the bars do not fit.
    if (const char* fault = fn_Circle_Geometry_Fault(Section_Diameter(s), mm(b.cover), mm(b.bar_diameter),
                                                     b.positions, b.bars_per_position))
      throw Fault{p, std::string("the bars cannot be placed: ") + fault};
  }

  void Strand_Codes(const std::string& p, int grade, int size) {
    if (grade < 0 || grade > 5) throw Fault{p + ".grade", "the strand grade code must be 0 to 5, not " + I(grade)};
    double d = 0.0, a = 0.0;
    // Strand_Dimensions serves here only as a test of the grade and size pair, with units 1, and
    // its outputs are discarded. last_size holds the largest size code of each grade for the
    // message; it can be indexed by grade because grades outside 0 to 5 were refused above.
    if (!Strand_Dimensions(grade, size, 1, d, a)) {
      static const int last_size[6] = {6, 7, 4, 5, 5, 5};
      throw Fault{p + ".size", "the strand size code of grade " + I(grade) + " must be 0 to " +
                                   I(last_size[grade]) + ", not " + I(size)};
    }
  }

  void Strands(const std::string& p, const Model_Section& sec) {
    const Model_Strands& s = sec.strands;
    // Manual positioning checks the set's grade range, the strand count, and each listed strand's
    // own grade and size codes. No placement is checked, because manual strands carry their own
    // coordinates.
    if (s.positioning == 2) {
      if (s.grade < 0 || s.grade > 5) throw Fault{p + ".grade", "the strand grade code must be 0 to 5, not " + I(s.grade)};
      Count(p + ".strands", s.strands.size(), 300, "strands");
      for (std::size_t i = 0; i < s.strands.size(); ++i)
        Strand_Codes(At(p + ".strands", i), s.strands[i].grade, s.strands[i].size);
      return;
    }
    Strand_Codes(p, s.grade, s.size);
    if (s.count > 300) throw Fault{p + ".count", "a section holds at most 300 strands, not " + I(s.count)};
    double d = 0.0, a = 0.0;
    // Here the strand diameter d comes in the model's units, while the section diameter and cover
    // pass through mm(). Arrangement 0 places the strands on a circle, and any other code places
    // them on a square.
    Strand_Dimensions(s.grade, s.size, m.opt.units, d, a);
    const double D = Section_Diameter(sec);
    const char* fault = s.arrangement == 0 ? fn_Circle_Geometry_Fault(D, mm(s.cover), d, s.count, 1)
                                           : fn_Square_Geometry_Fault(D, mm(s.cover), d, s.count);
    if (fault) throw Fault{p, std::string("the strands cannot be placed: ") + fault};
  }

  void Layers(double pile_length) {
    Count("layers", m.layers.size(), 40, "soil layers");
    // top starts at the first layer's top and then follows each previous bottom, so every bottom
    // is compared with the bottom above it. Bottoms of 10 then 8 are refused at layers[2].bottom.
    double top = m.layers.empty() ? 0.0 : m.layers[0].top;
    for (std::size_t k = 0; k < m.layers.size(); ++k) {
      const Model_Layer& l = m.layers[k];
      const std::string p = At("layers", k);
      for (int e = 0; e < 2; ++e)
        Count(p + (e == 0 ? ".top_curve" : ".bottom_curve"), l.curves[std::size_t(e)].size(), 29, "p-y curve points");
      // The PISA checks and the curve counts run for every analysis; only the depth order depends
      // on lateral().
      Pisa_Layer(p, l);
      // The engine makes each layer's top the bottom of the layer above.
      if (lateral() && l.bottom < top)
        throw Fault{p + ".bottom", "the bottom of the layer (" + N(l.bottom) + ") lies above its top (" + N(top) +
                                       "; the top of each layer is the bottom of the layer above)"};
      top = l.bottom;
    }
    if (!lateral()) return;
    const double bottom = m.layers.empty() ? 0.0 : m.layers.back().bottom;
    // With no layers the profile ends at 0, so any lateral run with a positive pile length fails
    // at the key "layers". Example: a pile of 25 over a last bottom of 20 is refused at that
    // layer's bottom.
    if (pile_length > bottom)
      throw Fault{m.layers.empty() ? std::string("layers") : At("layers", m.layers.size() - 1) + ".bottom",
                  "the soil profile ends at " + N(bottom) + ", above the pile tip at " + N(pile_length) +
                      "; it must reach at least the pile tip"};
  }

  // The reader's checks of a monopile (PISA) layer: s_u above 0 for clay
  // (and a custom set with the clay normalisation), G_0 above 0, D_R 0 to
  // 100 %, and the form x_u = y_u/k on the parameter x_u only.
  static void Pisa_Layer(const std::string& p, const Model_Layer& l) {
    // Only the codes from 18 up to PISA_CUSTOM_CODE are checked here; every other code returns at
    // once.
    if (l.code < 18 || l.code > PISA_CUSTOM_CODE) return;
    const Soil_Model_Spec& spec = *fn_Soil_Model_Of_Code(l.code);
    const bool custom = l.code == PISA_CUSTOM_CODE;
    static const char* const END[2] = {"top", "bottom"};
    // Both loop bounds are tested, so a values vector shorter than the key list is read only as
    // far as it goes.
    for (std::size_t v = 0; v < spec.keys.size() && v < l.values.size(); ++v) {
      const std::string key = spec.keys[v].key;
      for (int e = 0; e < 2; ++e) {
        const double x = l.values[v][std::size_t(e)];
        const std::string where = " at the " + std::string(END[e]) + " of the layer";
        // In a custom set, s_u must be above 0 only with the clay normalisation 1. The other codes
        // in this range require it whenever their keys include cohesion.
        if (key == "cohesion" && (!custom || l.pisa.normalisation == 1) && !(x > 0.0))
          throw Fault{p + ".cohesion", "the undrained shear strength s_u must be above 0" +
                                           std::string(custom ? " with the clay normalisation" : "") + ", not " +
                                           N(x) + where};
        if (key == "shear_modulus" && !(x > 0.0))
          throw Fault{p + ".shear_modulus", "the small-strain shear modulus G_0 must be above 0, not " + N(x) + where};
        if (key == "relative_density" && !(x >= 0.0 && x <= 100.0))
          throw Fault{p + ".relative_density", "the relative density must be 0 to 100 (percent), not " + N(x) + where};
      }
    }
    if (!custom) return;
    // q starts at 1 because parameter 0 is x_u, the one parameter for which form 3 is allowed.
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t q = 1; q < 4; ++q)
        if (l.pisa.rules[r][q].form == 3)
          throw Fault{p + ".parameters." + fn_Pisa_Reaction_Keys()[r] + "." + fn_Pisa_Parameter_Keys()[q] + ".form",
                      "the form \"yu_over_k\" (x_u = y_u/k) applies to the parameter x_u only"};
  }

  void Loads() {
    Count("load_cases", m.load_cases.size(), 100, "load cases");
    Count("distributed_load", m.distributed_load.size(), 50, "distributed load points");
    Count("axial_thrusts", m.axial_thrusts.size(), 100, "axial thrusts");
    // LRFD groups are required once the option is on, and counted once any group is given. The
    // option with an empty group table is refused even though no group was written.
    if (!m.lrfd_groups.empty() || m.opt.use_lrfd) {
      if (m.lrfd_groups.empty()) throw Fault{"lrfd_load_groups", "an LRFD analysis needs 1 to 100 load groups"};
      Count("lrfd_load_groups", m.lrfd_groups.size(), 100, "LRFD load groups");
    }
    // A group's distributed load holds 0 or 2 to 50 points. Exactly 1 is refused before the
    // capacity is tested.
    for (std::size_t i = 0; i < m.lrfd_groups.size(); ++i) {
      const std::size_t d = m.lrfd_groups[i].distributed.size();
      if (d == 1) throw Fault{At("lrfd_load_groups", i) + ".distributed_load", "0 or 2 to 50 distributed load points, not 1"};
      Count(At("lrfd_load_groups", i) + ".distributed_load", d, 50, "distributed load points");
    }
    if (!m.lrfd_combinations.empty() || m.opt.use_lrfd) {
      if (m.lrfd_combinations.empty()) throw Fault{"lrfd_combinations", "an LRFD analysis needs 1 to 100 load combinations"};
      Count("lrfd_combinations", m.lrfd_combinations.size(), 100, "LRFD load combinations");
    }
    for (std::size_t i = 0; i < m.lrfd_combinations.size(); ++i) {
      const Model_LRFD_Combination& c = m.lrfd_combinations[i];
      Text(At("lrfd_combinations", i) + ".name", c.name);
      // Only the sum is tested, so a combination whose 13 factors are all 0 is refused, while a
      // mix of signs passes as long as its sum is above 0.
      double sum = 0.0;
      for (double f : c.factors) sum += f;
      if (sum <= 0.0) throw Fault{At("lrfd_combinations", i) + ".factors", "the load factors must add up to more than 0"};
    }
  }

  void Tables(double pile_length) {
    Count("tip_shear", m.tip_shear.size(), 50, "tip shear points");
    if (lateral() && !m.tip_shear.empty()) {
      // The tip shear curve must start at zero displacement and then rise strictly. For example,
      // 0, 0.5, 0.5 is refused at tip_shear[3], since 0.5 does not exceed 0.5.
      if (m.tip_shear[0][0] != 0.0)
        throw Fault{"tip_shear[1].displacement", "the tip shear curve starts at a displacement of 0, not " + N(m.tip_shear[0][0])};
      for (std::size_t k = 1; k < m.tip_shear.size(); ++k)
        if (!(m.tip_shear[k][0] > m.tip_shear[k - 1][0]))
          throw Fault{At("tip_shear", k) + ".displacement",
                      "the displacements must increase: " + N(m.tip_shear[k][0]) + " does not exceed " + N(m.tip_shear[k - 1][0])};
    }
    Count("py_modifiers", m.py_modifiers.size(), 80, "p-y modifier rows");
    // The ground surface is the top of the first layer, or 0 when there are no layers.
    const double ground = m.layers.empty() ? 0.0 : m.layers[0].top;
    if (lateral() && !m.py_modifiers.empty() && m.py_modifiers[0].depth < ground)
      throw Fault{"py_modifiers[1].depth", "the first p-y modifier row is at " + N(m.py_modifiers[0].depth) +
                                               ", above the ground surface at " + N(ground) + "; it must be at the ground surface"};
    // Soil movements are refused unless their option is on, and a single point is refused. An
    // empty table passes either way.
    if (!m.soil_movements.empty()) {
      if (!m.opt.use_soil_movement)
        throw Fault{"soil_movements", "soil movements are given but options.use_soil_movement is false"};
      if (m.soil_movements.size() < 2) throw Fault{"soil_movements", "2 to 100 soil movement points, not 1"};
      Count("soil_movements", m.soil_movements.size(), 100, "soil movement points");
    }
    // has_printed_py_depths is tested rather than the table size, so a depths section given with
    // no depths still needs print_py_curves.
    if (m.has_printed_py_depths && !m.opt.print_py_curves)
      throw Fault{"printed_py_depths", "depths of printed p-y curves are given but options.print_py_curves is false"};
    Count("printed_py_depths", m.printed_py_depths.size(), 100, "depths of printed p-y curves");
    if (!lateral() || !m.opt.print_py_curves) return;
    for (std::size_t i = 0; i < m.printed_py_depths.size(); ++i) {
      const double d = m.printed_py_depths[i];
      if (d > pile_length)
        throw Fault{At("printed_py_depths", i), N(d) + " lies below the pile tip at " + N(pile_length)};
      // Each depth must lie between the deeper of the ground surface and 0, and the pile tip. With
      // ground 2 and tip 25, the depths 1 and 26 are refused while 2 and 25 pass; the negated test
      // also refuses NaN.
      if (!(d >= ground && d >= 0.0))
        throw Fault{At("printed_py_depths", i), N(d) + " lies above the ground surface (" + N(ground) +
                                                    ") or the pile head"};
    }
  }
};

}  // namespace

// Returns true when no rule is broken. Otherwise it fills fault with the key path and message of
// the first broken rule, in the order Check runs them, and returns false. Only Fault is caught, so
// any other exception leaves the function.
bool fn_Check_Model(const Model& m, Model_Rule_Fault& fault) {
  try {
    Checker(m).Check();
  } catch (const Fault& f) {
    fault = {f.key, f.message};
    return false;
  }
  return true;
}

}  // namespace ormyx::host
