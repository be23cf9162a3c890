/*
 * Turns the parsed plot data into the report page's charts and writes each chart as JSON for the
 * page's script. Each fn_*_Charts function reads one part of Plot_Data and labels its axes with
 * the Units that fn_Units builds. Each Dataset holds (x, y) pairs and a color index, which is
 * usually the load case number minus one or a counter that runs within a section. Depth charts put
 * depth on y and set reverse_y. fn_Chart_Json then escapes all text and writes non-finite numbers
 * as null, and several builders leave out a chart that would have no datasets.
 */
#include "host/report_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/unit_labels.h"

namespace ormyx::host {

namespace {

// A JSON string; '<', '>' and '&' are escaped so that no text can close the
// script element; bytes that are not UTF-8 become '?'.
std::string fn_Json_Text(std::string_view s) {
  // The output is the opening quote, then every byte escaped or copied in order, then the closing
  // quote.
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const unsigned char u = static_cast<unsigned char>(c);
    // A quote or backslash gets a backslash in front, so it cannot end or break the JSON string.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u >= 0x80) {
      // A complete, valid UTF-8 sequence is copied whole. An invalid lead byte, a stray
      // continuation byte or a sequence cut off by the end of the text gives one '?', and the scan
      // goes on at the next byte.
      std::size_t n = fn_Utf8_Length(s, i);
      if (n == 0) {
        out += '?';
      } else {
        out.append(s.substr(i, n));
        // The for loop adds the last step, so a 3-byte sequence found at i = 5 makes the next byte
        // read s[8].
        i += n - 1;
      }
    } else if (u < 0x20 || c == '<' || c == '>' || c == '&') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(u));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string fn_Json_Number(double v) {
  // JSON has no NaN or infinity, so such values go out as null and the script sees a gap.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Seven significant digits: 0.1234567891 becomes 0.1234568, and very small or large values take
  // exponent form, such as 1e-08.
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

// The text in parentheses after key in a label ("Moment (kN-m)" -> "kN-m").
std::string fn_Label_Unit(std::string_view label, std::string_view key) {
  // Only the first occurrence of key counts, and key may sit anywhere in the label. For "Moment
  // (kN-m)" with key "Moment": at = 0, open moves from 6 past the space to 7, close = 12, and the
  // result is "kN-m".
  std::size_t at = label.find(key);
  if (at == std::string_view::npos) return "";
  std::size_t open = at + key.size();
  while (open < label.size() && label[open] == ' ') ++open;
  // Gives "" when no '(' follows the key and its spaces. The caller then uses the run's own unit.
  if (open >= label.size() || label[open] != '(') return "";
  std::size_t close = label.find(')', open);
  if (close == std::string_view::npos) return "";
  // The unit text goes through fn_Superscript_Squares, which fn_Units also applies to the
  // stiffness labels.
  return fn_Superscript_Squares(std::string(label.substr(open + 1, close - open - 1)));
}

// The extent of x over the datasets of a chart (finite values only).
bool fn_X_Range(const Chart& c, double& lo, double& hi) {
  // Until the first finite x is seen, any is false and lo and hi are overwritten, whatever the
  // caller passed in.
  bool any = false;
  for (const Dataset& d : c.datasets)
    for (const auto& p : d.points)
      if (std::isfinite(p.first)) {
        lo = any ? std::min(lo, p.first) : p.first;
        hi = any ? std::max(hi, p.first) : p.first;
        any = true;
      }
  // When every x is equal, the range is widened by 1 on each side so the line has length; all x =
  // 0 gives -1 to 1.
  if (any && lo == hi) {
    lo -= 1.0;
    hi += 1.0;
  }
  // Returns false when no dataset has a finite x. The caller then adds no ground line.
  return any;
}

// A dashed line across the chart at the ground surface depth.
void Add_Ground_Line(Chart& c, double depth) {
  double lo = 0.0, hi = 0.0;
  // The caller must add this after the load case datasets, because the line spans their x range.
  if (!fn_X_Range(c, lo, hi)) return;
  Dataset g;
  g.label = "Ground surface";
  g.kind = "ground";
  g.color = -1;
  // Two points at the same y make a horizontal line, since depth is the y axis of the response
  // charts.
  g.points = {{lo, depth}, {hi, depth}};
  c.datasets.push_back(std::move(g));
}

std::string fn_Case_Name(const Plot_Load_Case& c) {
  // For example, number 3 gives "LRFD load combination 3" or "Load case 3".
  return (c.lrfd ? "LRFD load combination " : "Load case ") + std::to_string(c.number);
}

// The moment at which a curve first reaches mn, interpolated in curvature.
bool fn_Curvature_At(const Plot_MEI_Table& t, double mn, double& phi) {
  // Consecutive points are taken as segments in table order. The first segment whose two moments
  // bracket mn wins, whether the moment rises or falls along it.
  for (std::size_t k = 1; k < t.points.size(); ++k) {
    const Plot_MEI_Point& a = t.points[k - 1];
    const Plot_MEI_Point& b = t.points[k];
    if ((a.moment <= mn && mn <= b.moment) || (b.moment <= mn && mn <= a.moment)) {
      // Linear interpolation: with a = (moment 100, curvature 0.001), b = (200, 0.003) and mn =
      // 150, phi is 0.002. A flat segment takes a's curvature.
      phi = b.moment == a.moment ? a.curvature
                                 : a.curvature + (mn - a.moment) / (b.moment - a.moment) *
                                                     (b.curvature - a.curvature);
      return std::isfinite(phi);
    }
  }
  // Also reached with fewer than two points, or when no segment brackets mn. No marker is drawn
  // then.
  return false;
}

}  // namespace

// Length of the valid UTF-8 sequence starting at s[i]; 0 when invalid.
std::size_t fn_Utf8_Length(std::string_view s, std::size_t i) {
  // The caller must pass i < s.size(); fn_Json_Text only calls this for a byte it has already
  // read.
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // Lead bytes F0–F4 start 4-byte sequences, E0–EF 3-byte ones and C2–DF 2-byte ones. Continuation
  // bytes and C0/C1 give 0. Bytes above F4 fall into the 3-byte branch here and are rejected on
  // the next line.
  std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  // Also gives 0 when the sequence would run past the end of s.
  if (n == 0 || c > 0xF4 || i + n > s.size()) return 0;
  // Each following byte must have the form 10xxxxxx.
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// A value as shown in a table or legend.
std::string fn_Shown_Number(double v, int digits) {
  // Non-finite values are shown as "-".
  if (!std::isfinite(v)) return "-";
  char buf[32];
  // digits counts significant digits: 12.34567 with 4 gives "12.35".
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

Units fn_Units(int iunits) {
  // When fn_Unit_Labels gives null for iunits, the labels for code 3 are used instead.
  const Unit_Labels* l = fn_Unit_Labels(iunits);
  if (l == nullptr) l = fn_Unit_Labels(3);
  Units u;
  u.depth_scale = l->depth_scale;
  u.depth = l->depth;
  u.length = l->length;
  u.moment = l->moment;
  u.force = l->force;
  u.reaction = l->reaction;
  // Only the stiffness and section_ei labels go through fn_Superscript_Squares; the others are
  // copied as they are.
  u.stiffness = fn_Superscript_Squares(l->stiffness);
  u.thrust = l->thrust;
  u.section_moment = l->section_moment;
  u.section_ei = fn_Superscript_Squares(l->section_ei);
  u.curvature = l->curvature;
  u.k22 = l->k22;
  u.k32 = l->k32;
  u.k23 = l->k23;
  u.k33 = l->k33;
  return u;
}

std::string fn_Chart_Json(const Chart& c) {
  // Every key is always written, y2 included even when empty, so the script can read each field
  // without checking for it.
  std::string j = "{\"id\":" + fn_Json_Text(c.id) + ",\"title\":" + fn_Json_Text(c.title) +
                  ",\"x\":" + fn_Json_Text(c.x_title) + ",\"y\":" + fn_Json_Text(c.y_title) +
                  ",\"y2\":" + fn_Json_Text(c.y2_title) +
                  ",\"reverseY\":" + (c.reverse_y ? "true" : "false") + ",\"datasets\":[";
  for (std::size_t i = 0; i < c.datasets.size(); ++i) {
    const Dataset& d = c.datasets[i];
    // Each dataset after the first starts with a comma, so the array has no trailing comma.
    j += (i ? "," : "") + std::string("{\"label\":") + fn_Json_Text(d.label) +
         ",\"color\":" + std::to_string(d.color) + ",\"kind\":" + fn_Json_Text(d.kind) +
         ",\"right\":" + (d.right_axis ? "true" : "false") +
         ",\"legend\":" + (d.in_legend ? "true" : "false") + ",\"data\":[";
    for (std::size_t k = 0; k < d.points.size(); ++k)
      j += (k ? ",[" : "[") + fn_Json_Number(d.points[k].first) + "," +
           fn_Json_Number(d.points[k].second) + "]";
    j += "]}";
  }
  return j + "]}";
}

// Deflection, moment, shear, soil reaction and bending stiffness versus depth,
// every load case on the same charts.
std::vector<Chart> fn_Response_Charts(const Plot_Data& d, const Units& u, bool has_ground,
                                      double ground) {
  // The member pointer field picks the Plot_Node value that gives x for each chart. So one loop
  // builds all five charts, in the order the array lists them.
  struct Quantity {
    const char* id;
    const char* title;
    std::string unit;
    double Plot_Node::*field;
  };
  const Quantity q[] = {{"deflection", "Lateral deflection", u.length, &Plot_Node::y},
                        {"moment", "Bending moment", u.moment, &Plot_Node::moment},
                        {"shear", "Shear force", u.force, &Plot_Node::shear},
                        {"reaction", "Soil reaction", u.reaction, &Plot_Node::p},
                        {"stiffness", "Bending stiffness", u.stiffness, &Plot_Node::ei}};
  std::vector<Chart> charts;
  // With no load cases, no charts are made at all, not even the ground line.
  if (d.cases.empty()) return charts;
  for (const Quantity& k : q) {
    Chart c;
    c.id = std::string("response-") + k.id;
    c.title = std::string(k.title) + " versus depth";
    c.x_title = std::string(k.title) + " (" + k.unit + ")";
    c.y_title = "Depth below pile head (" + u.depth + ")";
    c.reverse_y = true;
    for (const Plot_Load_Case& lc : d.cases) {
      Dataset s;
      s.label = fn_Case_Name(lc);
      // Case 1 gets color 0. A case keeps the same color on all five charts.
      s.color = lc.number - 1;
      // The tip's stiffness is written as 0 by convention (the tip carries no
      // moment), not a property of the pile: the stiffness line stops above it.
      const std::size_t count =
          k.field == &Plot_Node::ei && !lc.nodes.empty() ? lc.nodes.size() - 1 : lc.nodes.size();
      for (std::size_t j = 0; j < count; ++j)
        s.points.emplace_back(lc.nodes[j].*(k.field), lc.nodes[j].x * u.depth_scale);
      c.datasets.push_back(std::move(s));
    }
    // The ground line is added last, so its x range covers every load case on the chart.
    if (has_ground) Add_Ground_Line(c, ground * u.depth_scale);
    charts.push_back(std::move(c));
  }
  return charts;
}

std::vector<Chart> fn_Py_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  Chart c;
  c.id = "py-curves";
  c.title = "p-y curves at the requested depths";
  c.x_title = "Lateral deflection y (" + u.length + ")";
  c.y_title = "Soil reaction p (" + u.reaction + ")";
  for (const Plot_Py_Curve& p : d.py) {
    // Curves above the ground surface are left out.
    if (p.above_ground) continue;
    Dataset s;
    // For example, a depth of 2.5 with scale 1, unit "m" and model "sand" gives "Depth 2.5 m
    // (sand)"; an empty model adds no parentheses.
    s.label = "Depth " + fn_Shown_Number(p.depth * u.depth_scale, 4) + " " + u.depth +
              (p.model.empty() ? "" : " (" + p.model + ")");
    s.color = p.number - 1;
    for (const Plot_Py_Point& pt : p.points) s.points.emplace_back(pt.y, pt.p);
    c.datasets.push_back(std::move(s));
  }
  // No chart is returned when there are no curves or every curve is above ground.
  if (!c.datasets.empty()) charts.push_back(std::move(c));
  return charts;
}

// Moment-curvature and bending stiffness versus moment, one pair of charts per
// section with a curve per axial thrust and the nominal moment capacity marked.
std::vector<Chart> fn_Section_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  std::vector<int> sections;
  // The distinct section numbers, in the order they first appear. This order sets the order of the
  // chart pairs.
  for (const Plot_MEI_Table& t : d.mei)
    if (std::find(sections.begin(), sections.end(), t.section) == sections.end())
      sections.push_back(t.section);
  for (int s : sections) {
    Chart mc, ei;
    const std::string sec = "Section " + std::to_string(s);
    mc.id = "section-" + std::to_string(s) + "-moment-curvature";
    ei.id = "section-" + std::to_string(s) + "-stiffness-moment";
    mc.title = sec + ": bending moment versus curvature (◆ nominal moment capacity)";
    ei.title = sec + ": bending stiffness versus moment (dashed: nominal moment capacity)";
    // Color counts the tables within the section from 0, so each Mn marker and dash shares its
    // curve's color.
    int color = 0;
    for (const Plot_MEI_Table& t : d.mei) {
      if (t.section != s) continue;
      // Units written in a table's own labels take precedence; the run's units fill in only where
      // a label gives none.
      std::string m_unit = fn_Label_Unit(t.point_label, "Moment");
      std::string ei_unit = fn_Label_Unit(t.point_label, "EI");
      std::string phi_unit = fn_Label_Unit(t.point_label, "Curvature");
      const std::string mn_unit = fn_Label_Unit(t.label, "Nom. Moment Cap.");
      std::string thrust_unit = fn_Label_Unit(t.label, "Axial Thrust Load");
      if (m_unit.empty()) m_unit = u.section_moment;
      if (ei_unit.empty()) ei_unit = u.section_ei;
      if (phi_unit.empty()) phi_unit = u.curvature;
      if (thrust_unit.empty()) thrust_unit = u.thrust;
      // Points in pound units with the capacity in kip units (elastic-plastic).
      double mn = t.mn;
      // For example, Mn = 250 in kip units with points in lb units becomes 250000.
      if (mn_unit.find("kip") != std::string::npos && m_unit.find("lb") != std::string::npos)
        mn *= 1000.0;
      // Axis titles are set again for each table, so the section's last table decides them.
      mc.x_title = "Curvature (" + phi_unit + ")";
      mc.y_title = "Bending moment (" + m_unit + ")";
      ei.x_title = "Bending moment (" + m_unit + ")";
      ei.y_title = "Bending stiffness (" + ei_unit + ")";
      const std::string name = "Thrust " + fn_Shown_Number(t.thrust, 5) + " " + thrust_unit;
      Dataset a, b;
      a.label = b.label = name;
      a.color = b.color = color;
      for (const Plot_MEI_Point& p : t.points) {
        a.points.emplace_back(p.curvature, p.moment);
        b.points.emplace_back(p.moment, p.ei);
      }
      // lo and hi span the table's finite EI values, which sets the height of the dashed Mn line
      // on the stiffness chart.
      double lo = 0.0, hi = 0.0;
      bool any = false;
      for (const Plot_MEI_Point& p : t.points)
        if (std::isfinite(p.ei)) {
          lo = any ? std::min(lo, p.ei) : p.ei;
          hi = any ? std::max(hi, p.ei) : p.ei;
          any = true;
        }
      mc.datasets.push_back(std::move(a));
      ei.datasets.push_back(std::move(b));
      double phi = 0.0;
      // The marker sits on the moment-curvature curve at (curvature at Mn, Mn). It is skipped when
      // Mn is not finite or no segment reaches it.
      if (std::isfinite(mn) && fn_Curvature_At(t, mn, phi)) {
        Dataset m;
        m.label = "Mn " + fn_Shown_Number(mn, 5) + " " + m_unit + ", " + name;
        m.kind = "marker";
        m.color = color;
        m.in_legend = false;
        m.points = {{phi, mn}};
        mc.datasets.push_back(std::move(m));
      }
      // The dash is a vertical line at x = Mn from the lowest to the highest EI. It needs at least
      // one finite EI.
      if (std::isfinite(mn) && any) {
        Dataset m;
        m.label = "Mn " + fn_Shown_Number(mn, 5) + " " + m_unit + ", " + name;
        m.kind = "dash";
        m.color = color;
        m.in_legend = false;
        m.points = {{mn, lo}, {mn, hi}};
        ei.datasets.push_back(std::move(m));
      }
      ++color;
    }
    // Each section adds its moment-curvature chart and then its stiffness chart.
    charts.push_back(std::move(mc));
    charts.push_back(std::move(ei));
  }
  return charts;
}

std::vector<Chart> fn_Interaction_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  // One chart for each interaction entry, even one with no points.
  for (const Plot_Interaction& pi : d.interaction) {
    Chart c;
    c.id = "section-" + std::to_string(pi.section) + "-interaction";
    c.title = "Section " + std::to_string(pi.section) + ": interaction diagram";
    c.x_title = "Bending moment (" + u.section_moment + ")";
    c.y_title = "Axial force, compression positive (" + u.thrust + ")";
    Dataset n, f;
    n.label = "Nominal";
    f.label = "Factored";
    n.color = 0;
    f.color = 1;
    f.kind = "dash";
    for (const Plot_Interaction_Point& p : pi.points) {
      // Nominal pairs (mn, pn) and factored pairs (mu, pu) share the moment x axis; the factored
      // curve is dashed.
      n.points.emplace_back(p.mn, p.pn);
      f.points.emplace_back(p.mu, p.pu);
    }
    c.datasets.push_back(std::move(n));
    c.datasets.push_back(std::move(f));
    charts.push_back(std::move(c));
  }
  return charts;
}

std::vector<Chart> fn_Length_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  Chart c;
  c.id = "length-study";
  c.title = "Pile-head deflection versus pile length";
  c.x_title = "Pile length (" + u.depth + ")";
  c.y_title = "Pile-head deflection (" + u.length + ")";
  for (const Plot_Load_Case& lc : d.cases) {
    // Only cases that carry a length study get a series.
    if (lc.length_points.empty()) continue;
    Dataset s;
    s.label = fn_Case_Name(lc);
    s.color = lc.number - 1;
    s.kind = "linepoints";
    for (const Plot_Length_Point& p : lc.length_points)
      s.points.emplace_back(p.length * u.depth_scale, p.y_top);
    c.datasets.push_back(std::move(s));
  }
  if (!c.datasets.empty()) charts.push_back(std::move(c));
  return charts;
}

std::vector<Chart> fn_Pisa_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  // Without PISA layers, no PISA chart is made.
  if (!d.has_line_17) return charts;
  // The distributed moment is a moment per unit length, such as "kN-m/m" with moment "kN-m" and
  // length "m".
  const std::string m_unit = u.moment + "/" + u.length;
  const std::string depth_title = "Depth below pile head (" + u.depth + ")";
  Chart p, m, base, mob;
  p.id = "pisa-load";
  p.title = "PISA distributed load p versus depth";
  p.x_title = "Distributed load p (" + u.reaction + ")";
  m.id = "pisa-moment";
  m.title = "PISA distributed moment m versus depth";
  m.x_title = "Distributed moment m (" + m_unit + ")";
  mob.id = "pisa-mobilization";
  mob.title = "Mobilization of the PISA reactions (solid p, dashed m, ◆ base shear, ■ base moment)";
  mob.x_title = "Reaction / ultimate reaction";
  // The three depth charts share one y title and all grow downwards.
  for (Chart* c : {&p, &m, &mob}) {
    c->y_title = depth_title;
    c->reverse_y = true;
  }
  base.id = "pisa-base";
  base.title = "PISA base shear H_B and base moment M_B by load case";
  base.x_title = "Load case";
  base.y_title = "Base shear H_B (" + u.force + ")";
  base.y2_title = "Base moment M_B (" + u.moment + ")";
  Dataset hb, mb;
  hb.label = "Base shear H_B";
  mb.label = "Base moment M_B";
  hb.color = 0;
  mb.color = 1;
  hb.kind = mb.kind = "linepoints";
  mb.right_axis = true;
  for (const Plot_Pisa_Case& pc : d.pisa_cases) {
    const Plot_Load_Case* lc = nullptr;
    // A PISA case is matched to the load case with the same number; with duplicate numbers the
    // last one wins. A case with no match is skipped.
    for (const Plot_Load_Case& c : d.cases)
      if (c.number == pc.number) lc = &c;
    if (lc == nullptr) continue;
    Dataset sp, sm, mp, mm;
    sp.label = sm.label = mp.label = fn_Case_Name(*lc);
    mm.label = fn_Case_Name(*lc) + ", m";
    mm.in_legend = false;
    sp.color = sm.color = mp.color = mm.color = lc->number - 1;
    mm.kind = "dash";
    // PISA nodes and load case nodes are paired by index, up to the shorter list.
    const std::size_t count = std::min(pc.nodes.size(), lc->nodes.size());
    for (std::size_t k = 0; k < count; ++k) {
      const Plot_Pisa_Node& n = pc.nodes[k];
      const double z = lc->nodes[k].x * u.depth_scale;
      // p is drawn only at PISA nodes. m is also drawn at other nodes where it is non-zero.
      if (n.pisa) sp.points.emplace_back(lc->nodes[k].p, z);
      if (n.pisa || n.m != 0.0) sm.points.emplace_back(n.m, z);
      // Mobilization is drawn only where the ultimate value is positive, which avoids dividing by
      // zero. For example, p = -30 with p_ultimate = 120 gives 0.25.
      if (n.p_ultimate > 0.0) mp.points.emplace_back(std::fabs(lc->nodes[k].p) / n.p_ultimate, z);
      if (n.m_ultimate > 0.0) mm.points.emplace_back(std::fabs(n.m) / n.m_ultimate, z);
    }
    p.datasets.push_back(std::move(sp));
    m.datasets.push_back(std::move(sm));
    mob.datasets.push_back(std::move(mp));
    mob.datasets.push_back(std::move(mm));
    if (d.pisa_base && !lc->nodes.empty()) {
      // The base reactions are drawn at the tip, which is the depth of the case's last node.
      const double tip = lc->nodes.back().x * u.depth_scale;
      // x is the load case number, so base shear and base moment plot one point per case.
      hb.points.emplace_back(pc.number, pc.base_shear);
      mb.points.emplace_back(pc.number, pc.base_moment);
      // Pass 0 marks the base shear with a marker and pass 1 marks the base moment with a square,
      // both at the tip depth.
      for (int r = 0; r < 2; ++r) {
        const double ult = r == 0 ? pc.base_shear_ultimate : pc.base_moment_ultimate;
        const double v = r == 0 ? pc.base_shear : pc.base_moment;
        // The negated test also skips a NaN ultimate value.
        if (!(ult > 0.0)) continue;
        Dataset mk;
        mk.label = fn_Case_Name(*lc) + (r == 0 ? ", base shear" : ", base moment");
        mk.kind = r == 0 ? "marker" : "square";
        mk.color = lc->number - 1;
        mk.in_legend = false;
        mk.points = {{std::fabs(v) / ult, tip}};
        mob.datasets.push_back(std::move(mk));
      }
    }
  }
  charts.push_back(std::move(p));
  charts.push_back(std::move(m));
  // Chart order is p, m, base (only with base data), then mobilization.
  if (d.pisa_base) {
    base.datasets = {hb, mb};
    charts.push_back(std::move(base));
  }
  charts.push_back(std::move(mob));

  // The curves: the distributed moment at each requested depth; the base's.
  Chart mc, hc, mbc;
  mc.id = "pisa-moment-curves";
  mc.title = "PISA distributed moment curves at the requested depths";
  mc.x_title = "Rotation psi (rad)";
  mc.y_title = "Distributed moment m (" + m_unit + ")";
  hc.id = "pisa-base-shear-curve";
  hc.title = "PISA base shear curve";
  hc.x_title = "Base displacement v_B (" + u.length + ")";
  hc.y_title = "Base shear H_B (" + u.force + ")";
  mbc.id = "pisa-base-moment-curve";
  mbc.title = "PISA base moment curve";
  mbc.x_title = "Base rotation psi_B (rad)";
  mbc.y_title = "Base moment M_B (" + u.moment + ")";
  int color = 0;
  for (const Plot_Pisa_Curve& c : d.pisa_curves) {
    // Reaction 2 goes to the distributed moment curves, 3 to the base shear curve and 4 to the
    // base moment curve.
    Chart* target = c.reaction == 2 ? &mc : c.reaction == 3 ? &hc : c.reaction == 4 ? &mbc : nullptr;
    if (target == nullptr) continue;  // the p curves are among the p-y curves
    Dataset s;
    s.label = c.reaction == 2 ? "Depth " + fn_Shown_Number(c.depth * u.depth_scale, 4) + " " + u.depth
                              : "Pile tip, layer " + std::to_string(c.layer);
    if (c.fault != 0) s.label += " (parameters outside the conic's range)";
    // Only distributed moment curves advance the color counter; base curves all use color 0.
    s.color = c.reaction == 2 ? color++ : 0;
    for (const Plot_Pisa_Point& pt : c.points) s.points.emplace_back(pt.argument, pt.reaction);
    target->datasets.push_back(std::move(s));
  }
  for (Chart* c : {&mc, &hc, &mbc})
    if (!c->datasets.empty()) charts.push_back(std::move(*c));
  return charts;
}

std::vector<Chart> fn_Stiffness_Charts(const Plot_Data& d, const Units& u) {
  std::vector<Chart> charts;
  // No stiffness rows means no charts.
  if (d.stiffness.empty()) return charts;
  Chart a, b;
  a.id = "stiffness-deflection";
  a.title = "Pile-head stiffness versus pile-head deflection (head fixed against rotation)";
  a.x_title = "Pile-head deflection (" + u.length + ")";
  a.y_title = "|K22| (" + u.k22 + ")";
  a.y2_title = "|K32| (" + u.k32 + ")";
  b.id = "stiffness-rotation";
  b.title = "Pile-head stiffness versus pile-head rotation (head fixed against deflection)";
  b.x_title = "Pile-head rotation (rad)";
  b.y_title = "|K23| (" + u.k23 + ")";
  b.y2_title = "|K33| (" + u.k33 + ")";
  Dataset k22, k32, k23, k33;
  k22.label = "K22, shear per unit deflection";
  k32.label = "K32, moment per unit deflection";
  k23.label = "K23, shear per unit rotation";
  k33.label = "K33, moment per unit rotation";
  k22.color = k23.color = 0;
  k32.color = k33.color = 1;
  k22.kind = k32.kind = k23.kind = k33.kind = "linepoints";
  k32.right_axis = k33.right_axis = true;
  for (const Plot_Stiffness_Row& r : d.stiffness) {
    // Both axes take absolute values to match the |K| titles. K32 and K33 go on the right axis.
    k22.points.emplace_back(std::fabs(r.y_top), std::fabs(r.k22));
    k32.points.emplace_back(std::fabs(r.y_top), std::fabs(r.k32));
    k23.points.emplace_back(std::fabs(r.theta), std::fabs(r.k23));
    k33.points.emplace_back(std::fabs(r.theta), std::fabs(r.k33));
  }
  a.datasets = {k22, k32};
  b.datasets = {k23, k33};
  charts.push_back(std::move(a));
  charts.push_back(std::move(b));
  return charts;
}

}  // namespace ormyx::host
