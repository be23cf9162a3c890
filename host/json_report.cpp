/*
 * Builds the ormyx-results JSON document of one analysis run from its parsed plot data and the
 * text of its report and run-message files, and writes it to disk. fn_Results_Json first settles
 * status and outcome from the engine's return value, or else from the closing lines of the two
 * text files. It then finds the ending error block and gathers the warnings. Sections, curves,
 * cases, summary and stiffness rows are filled only when the plot file was read; the LRFD table
 * always comes from the report text. fn_Write_Run_Json reads the three files and calls it, and
 * fn_Increment_Check_Json renders an increment check for insertion into an existing document.
 */
#include "host/json_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "host/host_util.h"
#include "host/run_texts.h"
#include "host/unit_labels.h"

namespace ormyx::host {

using Json = nlohmann::ordered_json;

namespace {

bool fn_Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// A real of a report column as printed; nullopt for blanks, asterisks or
// other text.
std::optional<double> fn_Real_Text(std::string_view t) {
  // A leading '+' is dropped because std::from_chars does not accept one. The whole text must be
  // consumed and the value finite. For example, "+1.5E+02" gives 150, while "1.5x", "****" and
  // "inf" give nullopt.
  if (t.empty()) return std::nullopt;
  if (t.front() == '+') t.remove_prefix(1);
  double v = 0.0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long> fn_Int_Text(std::string_view t) {
  // Unlike reals, no '+' sign is accepted here, and any trailing character, even a space, makes
  // the text unreadable.
  long v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

// A real of the plot data: a value written as asterisks (not a number) is null.
Json fn_Real(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

Json fn_Message(std::string title, std::string text, std::optional<long> number,
                std::optional<std::string> code) {
  // Every message has the same four keys in this order. An absent number or code is written as
  // null rather than omitted.
  Json m;
  m["title"] = std::move(title);
  m["text"] = std::move(text);
  m["number"] = number ? Json(*number) : Json(nullptr);
  m["code"] = code ? Json(*code) : Json(nullptr);
  return m;
}

// ---------------------------------------------------------------- outcome

// The block of the error that ended the run: the one whose number matches,
// from the report first, else the last block found; null when none.
Json fn_Find_Error(const std::vector<std::string_view>& report,
                   const std::vector<std::string_view>& message, Error_Kind kind, long number) {
  // The report is scanned before the run-message file. A matching block in the report wins, and
  // last ends up holding the final error block of the message file when it has any.
  Json last = nullptr;
  for (const std::vector<std::string_view>* lines : {&report, &message})
    for (const Text_Block& b : fn_Text_Blocks(*lines)) {
      if (b.error == NO_ERROR) continue;
      // The message body starts after the header and, when present, after a dashed frame line
      // under it.
      std::size_t from = b.header_line + 1;
      if (from < lines->size() && fn_Trimmed((*lines)[from]).rfind("-----", 0) == 0)
        ++from;  // framed header
      Json m = fn_Message(std::string(b.header), fn_Join_Lines(*lines, from, b.end),
                          b.number.value_or(0), b.code);
      // A block with no number counts as number 0, both here and in the message.
      if (kind != NO_ERROR && b.error == kind && b.number.value_or(0) == number) return m;
      last = std::move(m);
    }
  // With a known error kind, only an exact kind and number match is returned, and otherwise null
  // lets the caller write a generic message. With NO_ERROR, as for an error status outside
  // 100–299, the last error block found is used.
  return kind == NO_ERROR ? last : Json(nullptr);
}

// Warning blocks of the run-message file (and non-fatal error blocks of
// either file), then the entries of the report's warning summary.
Json fn_Warnings(const std::vector<std::string_view>& report,
                 const std::vector<std::string_view>& message, long status, bool has_status) {
  Json list = Json::array();
  // The message file contributes warnings and non-fatal errors, while the report contributes only
  // non-fatal errors.
  auto add_blocks = [&](const std::vector<std::string_view>& lines, bool warnings_too) {
    for (const Text_Block& b : fn_Text_Blocks(lines)) {
      if (!b.non_fatal && !(b.warning && warnings_too)) continue;
      // The text of a warning ends at two blank lines in a row.
      std::size_t to = b.header_line + 1;
      for (int blanks = 0; to < b.end; ++to) {
        blanks = fn_Trimmed(lines[to]).empty() ? blanks + 1 : 0;
        if (blanks == 2) break;
      }
      Json m = fn_Message(std::string(b.header), fn_Join_Lines(lines, b.header_line + 1, to),
                          b.number, std::nullopt);
      // A block present in both files with the same title and text is listed once, under the first
      // file that had it.
      bool seen = false;
      for (const Json& w : list) seen = seen || (w["title"] == m["title"] && w["text"] == m["text"]);
      if (!seen) list.push_back(std::move(m));
    }
  };
  add_blocks(message, true);
  add_blocks(report, false);

  const std::vector<Warning_Summary_Entry> summary = fn_Warning_Summary(report);
  for (const Warning_Summary_Entry& e : summary) {
    // The count closes the text as a sentence of its own, for example "3 times." alone or after
    // the entry's text on a new line.
    std::string text = e.text.empty() ? e.count + "." : e.text + "\n" + e.count + ".";
    std::optional<long> number;
    // The status names the warning when exactly one number was logged.
    if (has_status && status < 0 && status != -300 && summary.size() == 1) number = -status;
    list.push_back(fn_Message(e.title, text, number, std::nullopt));
  }
  return list;
}

// ---------------------------------------------------------------- units

Json fn_Units(int iunits) {
  // An unknown unit code gives null units rather than an error.
  const Unit_Labels* l = fn_Unit_Labels(iunits);
  if (l == nullptr) return nullptr;
  return {{"system", l->system}, {"code", l->code},        {"length", l->length},
          {"force", l->force},   {"moment", l->moment},    {"stiffness", l->stiffness},
          {"soil_reaction", l->reaction}};
}

// Kind of a section's moment-curvature table, from the labels of its records.
const char* fn_Section_Kind(const Plot_MEI_Table& t) {
  // The tests run in this order and the first match wins; a table matching none is taken as
  // nonlinear.
  if (fn_Contains(t.label, "input M-EI")) return "input M-EI";
  if (fn_Contains(t.label, "Elas. M-EI") || fn_Contains(t.point_label, "Elastic Moment"))
    return "elastic";
  if (fn_Contains(t.label, "elastic-plastic") || fn_Contains(t.point_label, "Elas-Plas"))
    return "elastic-plastic";
  return "nonlinear";
}

// Units of a section's table: US problems work in kips and inches (the
// elastic-plastic table in pounds), SI problems in kN and metres; a run of
// unknown unit code is taken as US customary.
Json fn_Section_Units(const std::string& kind, int iunits) {
  // Codes 2 and 3 keep their own labels, and every other code falls back to code 1.
  const Unit_Labels* l = fn_Unit_Labels(iunits == 2 || iunits == 3 ? iunits : 1);
  // Only a US elastic-plastic table switches moment and EI to the general moment and stiffness
  // labels. Every other table uses the section labels.
  const bool pounds = l->code == 1 && kind == "elastic-plastic";
  return {{"axial_thrust", l->thrust},
          {"nominal_moment", l->section_moment},
          {"moment", pounds ? l->moment : l->section_moment},
          {"ei", pounds ? l->stiffness : l->section_ei},
          {"curvature", l->curvature}};
}

Json fn_Sections(const Plot_Data& d) {
  Json list = Json::array();
  // One entry per section number, in order of first appearance. The pointer is used at once,
  // before the list grows again.
  auto find = [&list](int number) -> Json* {
    for (Json& s : list)
      if (s["number"] == number) return &s;
    return nullptr;
  };
  // Each moment-curvature table adds one thrust to its section. The first table of a section also
  // fixes its kind and units.
  for (const Plot_MEI_Table& t : d.mei) {
    Json* s = find(t.section);
    if (s == nullptr) {
      std::string kind = fn_Section_Kind(t);
      Json n;
      n["number"] = t.section;
      n["kind"] = kind;
      n["units"] = fn_Section_Units(kind, d.iunits);
      n["thrusts"] = Json::array();
      n["interaction"] = nullptr;
      list.push_back(std::move(n));
      s = &list.back();
    }
    Json m = Json::array(), ei = Json::array(), c = Json::array();
    for (const Plot_MEI_Point& p : t.points) {
      m.push_back(fn_Real(p.moment));
      ei.push_back(fn_Real(p.ei));
      c.push_back(fn_Real(p.curvature));
    }
    Json th;
    th["thrust_number"] = t.thrust_number;
    th["axial_thrust"] = fn_Real(t.thrust);
    th["nominal_moment"] = fn_Real(t.mn);
    th["moment"] = std::move(m);
    th["ei"] = std::move(ei);
    th["curvature"] = std::move(c);
    (*s)["thrusts"].push_back(std::move(th));
  }
  for (const Plot_Interaction& in : d.interaction) {
    Json* s = find(in.section);
    // A section known only from its interaction diagram is taken as nonlinear. A later diagram for
    // the same section replaces an earlier one.
    if (s == nullptr) {
      Json n;
      n["number"] = in.section;
      n["kind"] = "nonlinear";
      n["units"] = fn_Section_Units("nonlinear", d.iunits);
      n["thrusts"] = Json::array();
      n["interaction"] = nullptr;
      list.push_back(std::move(n));
      s = &list.back();
    }
    Json pn = Json::array(), mn = Json::array(), phi = Json::array(), pu = Json::array(),
         mu = Json::array();
    for (const Plot_Interaction_Point& p : in.points) {
      pn.push_back(fn_Real(p.pn));
      mn.push_back(fn_Real(p.mn));
      phi.push_back(fn_Real(p.phi));
      pu.push_back(fn_Real(p.pu));
      mu.push_back(fn_Real(p.mu));
    }
    (*s)["interaction"] = {{"nominal_axial", pn},
                           {"nominal_moment", mn},
                           {"phi", phi},
                           {"factored_axial", pu},
                           {"factored_moment", mu}};
  }
  return list;
}

Json fn_Py_Curves(const Plot_Data& d) {
  Json list = Json::array();
  for (const Plot_Py_Curve& c : d.py) {
    Json y = Json::array(), p = Json::array();
    for (const Plot_Py_Point& pt : c.points) {
      y.push_back(fn_Real(pt.y));
      p.push_back(fn_Real(pt.p));
    }
    Json j;
    // Curves above the ground carry a null number.
    j["number"] = c.above_ground ? Json(nullptr) : Json(c.number);
    j["depth"] = fn_Real(c.depth);
    j["model"] = c.model;
    j["y"] = std::move(y);
    j["p"] = std::move(p);
    list.push_back(std::move(j));
  }
  return list;
}

// ---------------------------------------------------------------- PISA

const char* fn_Pisa_Reaction_Key(int r) {
  static const char* const keys[5] = {"", "p", "m", "H_B", "M_B"};
  // A reaction code outside 1–4 maps to the first entry.
  return keys[r >= 1 && r <= 4 ? r : 0];
}

const char* fn_Pisa_Fault_Key(int f) {
  static const char* const keys[4] = {"admissible", "not_positive", "n_range", "slope"};
  // A fault code outside 0–3 is reported as "admissible", the entry for 0.
  return keys[f >= 0 && f <= 3 ? f : 0];
}

// |reaction| / ultimate; null where the node has no ultimate (not in a PISA layer).
Json fn_Mobilization(double reaction, double ultimate) {
  // The negated test also rejects a NaN ultimate as well as zero or negative ones. For example, a
  // reaction of -30 against an ultimate of 120 gives 0.25.
  if (!(ultimate > 0.0) || !std::isfinite(reaction)) return nullptr;
  return fn_Real(std::fabs(reaction) / ultimate);
}

Json fn_Pisa_Curves(const Plot_Data& d) {
  Json list = Json::array();
  for (const Plot_Pisa_Curve& c : d.pisa_curves) {
    Json a = Json::array(), v = Json::array();
    for (const Plot_Pisa_Point& p : c.points) {
      a.push_back(fn_Real(p.argument));
      v.push_back(fn_Real(p.reaction));
    }
    Json j;
    j["number"] = c.number;
    j["reaction"] = fn_Pisa_Reaction_Key(c.reaction);
    j["layer"] = c.layer;
    j["depth"] = fn_Real(c.depth);
    j["x_u"] = fn_Real(c.xu);
    j["n"] = fn_Real(c.n);
    j["k"] = fn_Real(c.k);
    j["y_u"] = fn_Real(c.yu);
    j["argument_scale"] = fn_Real(c.argument_scale);
    j["reaction_scale"] = fn_Real(c.reaction_scale);
    j["fault"] = fn_Pisa_Fault_Key(c.fault);
    j["argument"] = std::move(a);
    j["value"] = std::move(v);
    list.push_back(std::move(j));
  }
  return list;
}

// The PISA results of load case c (null for a pile without PISA layers).
Json fn_Pisa_Case(const Plot_Data& d, const Plot_Load_Case& c) {
  const Plot_Pisa_Case* pc = nullptr;
  // The loop does not stop at a match, so when several PISA cases share the number, the last one
  // is used.
  for (const Plot_Pisa_Case& x : d.pisa_cases)
    if (x.number == c.number) pc = &x;
  if (pc == nullptr) return nullptr;
  Json flag = Json::array(), m = Json::array(), km = Json::array(), pu = Json::array(),
       mu = Json::array(), pmob = Json::array(), mmob = Json::array();
  for (std::size_t k = 0; k < pc->nodes.size(); ++k) {
    const Plot_Pisa_Node& n = pc->nodes[k];
    flag.push_back(n.pisa);
    m.push_back(fn_Real(n.m));
    km.push_back(fn_Real(n.k_m));
    pu.push_back(fn_Real(n.p_ultimate));
    mu.push_back(fn_Real(n.m_ultimate));
    // The lateral mobilization takes the soil reaction from the load case's node at the same
    // index. A PISA node beyond the case's node table gets null. The moment mobilization uses the
    // PISA node's own moment.
    pmob.push_back(k < c.nodes.size() ? fn_Mobilization(c.nodes[k].p, n.p_ultimate) : Json(nullptr));
    mmob.push_back(fn_Mobilization(n.m, n.m_ultimate));
  }
  Json j;
  j["nodes"] = {{"pisa", flag},          {"m", m},
                {"k_m", km},             {"p_ultimate", pu},
                {"m_ultimate", mu},      {"p_mobilization", pmob},
                {"m_mobilization", mmob}};
  // The base block appears only when the plot data has a PISA base; otherwise it is null.
  if (d.pisa_base)
    j["base"] = {{"shear", fn_Real(pc->base_shear)},
                 {"moment", fn_Real(pc->base_moment)},
                 {"shear_stiffness", fn_Real(pc->base_shear_stiffness)},
                 {"moment_stiffness", fn_Real(pc->base_moment_stiffness)},
                 {"rotation", fn_Real(pc->base_rotation)},
                 {"shear_ultimate", fn_Real(pc->base_shear_ultimate)},
                 {"moment_ultimate", fn_Real(pc->base_moment_ultimate)},
                 {"shear_mobilization", fn_Mobilization(pc->base_shear, pc->base_shear_ultimate)},
                 {"moment_mobilization", fn_Mobilization(pc->base_moment, pc->base_moment_ultimate)}};
  else
    j["base"] = nullptr;
  return j;
}

// The output summary of a case from its node table: the signed moment and
// shear of largest magnitude (the first node on a tie) with their depths,
// and the successive nodes whose deflections have opposite signs.
Json fn_Output_Summary(const std::vector<Plot_Node>& nodes) {
  // A case without nodes has a null summary.
  if (nodes.empty()) return nullptr;
  std::size_t km = 0, kv = 0;
  long zero_points = 0;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // The strict comparison keeps the first node of largest magnitude on a tie.
    if (std::fabs(nodes[k].moment) > std::fabs(nodes[km].moment)) km = k;
    if (std::fabs(nodes[k].shear) > std::fabs(nodes[kv].shear)) kv = k;
    // Only a direct change of sign between neighbours counts. Deflections 1, 0, -1 count no
    // crossing, because the zero node breaks both pairs.
    if (k + 1 < nodes.size() && ((nodes[k].y > 0.0 && nodes[k + 1].y < 0.0) ||
                                 (nodes[k].y < 0.0 && nodes[k + 1].y > 0.0)))
      ++zero_points;
  }
  Json s;
  // y_top is the deflection of the first node of the table.
  s["y_top"] = fn_Real(nodes.front().y);
  s["m_max"] = fn_Real(nodes[km].moment);
  s["depth_m_max"] = fn_Real(nodes[km].x);
  s["v_max"] = fn_Real(nodes[kv].shear);
  s["depth_v_max"] = fn_Real(nodes[kv].x);
  s["zero_deflection_points"] = zero_points;
  return s;
}

Json fn_Cases(const Plot_Data& d) {
  Json list = Json::array();
  for (const Plot_Load_Case& c : d.cases) {
    Json x = Json::array(), y = Json::array(), m = Json::array(), v = Json::array(),
         p = Json::array(), ei = Json::array();
    for (const Plot_Node& n : c.nodes) {
      x.push_back(fn_Real(n.x));
      y.push_back(fn_Real(n.y));
      m.push_back(fn_Real(n.moment));
      v.push_back(fn_Real(n.shear));
      p.push_back(fn_Real(n.p));
      ei.push_back(fn_Real(n.ei));
    }
    Json study = Json::array();
    for (const Plot_Length_Point& lp : c.length_points)
      study.push_back({{"pile_length", fn_Real(lp.length)},
                       {"y_top", fn_Real(lp.y_top)},
                       {"m_max", fn_Real(lp.max_moment)},
                       {"v_max", fn_Real(lp.max_shear)}});
    Json j;
    j["number"] = c.number;
    j["nodes"] = {{"depth", x}, {"deflection", y}, {"moment", m},
                  {"shear", v}, {"soil_reaction", p}, {"ei", ei}};
    j["output_summary"] = fn_Output_Summary(c.nodes);
    j["length_study"] = std::move(study);
    j["pisa"] = fn_Pisa_Case(d, c);
    list.push_back(std::move(j));
  }
  return list;
}

Json fn_Summary(const Plot_Data& d) {
  Json list = Json::array();
  int c = 0;
  // Rows are numbered 1, 2, ... by their position, not by the case numbers of the plot data.
  for (const Plot_Summary_Row& r : d.summary)
    list.push_back({{"case", ++c},
                    {"v_top", fn_Real(r.top_shear)},
                    {"y_top", fn_Real(r.top_y)},
                    {"m_max", fn_Real(r.max_moment)},
                    {"v_max", fn_Real(r.max_shear)},
                    {"rotation", fn_Real(r.rotation)}});
  return list;
}

Json fn_Kmatrix(const Plot_Data& d) {
  Json list = Json::array();
  for (const Plot_Stiffness_Row& r : d.stiffness)
    list.push_back({{"v", fn_Real(r.shear)},
                    {"m", fn_Real(r.moment)},
                    {"k22", fn_Real(r.k22)},
                    {"k23", fn_Real(r.k23)},
                    {"k32", fn_Real(r.k32)},
                    {"k33", fn_Real(r.k33)},
                    {"y_top", fn_Real(r.y_top)},
                    {"theta", fn_Real(r.theta)}});
  return list;
}

// The rows of the report's LRFD performance table, values as printed (the
// report's precision). A row that cannot be read is named among the warnings.
Json fn_Lrfd(const std::string& report_text, Json& warnings) {
  Json list = Json::array();
  LRFD_Table table;
  fn_LRFD_Table(report_text, table);
  for (std::size_t k = 0; k < table.rows.size(); ++k) {
    const std::vector<std::string>& t = table.rows[k];
    // The columns are read by position: case, section, phi, capacity, moment, fraction, verdict,
    // shear, deflection, rotation and name.
    std::optional<long> c = fn_Int_Text(t[0]), s = fn_Int_Text(t[1]);
    std::optional<double> phi = fn_Real_Text(t[2]), cap = fn_Real_Text(t[3]),
                          m = fn_Real_Text(t[4]), frac = fn_Real_Text(t[5]),
                          v = fn_Real_Text(t[7]), y = fn_Real_Text(t[8]), rot = fn_Real_Text(t[9]);
    // A capacity printed as "Infinite" marks an elastic section. Its capacity and fraction need
    // not parse and are written as null.
    const bool elastic = t[3] == "Infinite";
    const std::string& verdict = t[6];
    // A row is accepted only when every needed number parses and the verdict is one of the three
    // known texts.
    bool ok = c && s && phi && m && v && y && rot && (elastic || (cap && frac)) &&
              (verdict == "Pass" || verdict == "> FAIL <" || verdict == "N/A");
    if (!ok) {
      warnings.push_back(fn_Message("Unreadable report line",
                                    "LRFD performance row not read: " + table.lines[k],
                                    std::nullopt, std::nullopt));
      continue;
    }
    Json r;
    r["case"] = *c;
    r["section"] = *s;
    r["phi"] = *phi;
    r["capacity"] = elastic ? Json(nullptr) : Json(*cap);
    r["moment"] = *m;
    r["fraction"] = elastic ? Json(nullptr) : Json(*frac);
    // "N/A" gives a null pass flag, "Pass" gives true, and "> FAIL <" gives false.
    r["passed"] = verdict == "N/A" ? Json(nullptr) : Json(verdict == "Pass");
    r["shear"] = *v;
    r["y_top"] = *y;
    r["rotation"] = *rot;
    r["name"] = t[10];
    list.push_back(std::move(r));
  }
  return list;
}

}  // namespace

Json fn_Results_Json(const Json_Plot_Source& plot, std::string_view report_text,
                     std::string_view message_text, const Json_Run_Info& info) {
  const std::vector<std::string_view> report = fn_Text_Lines(report_text);
  const std::vector<std::string_view> message = fn_Text_Lines(message_text);
  // The run-message file's closing lines are preferred and the report's are used when it has none.
  // A warnings flag in either file counts.
  Run_Closing closing = fn_Run_Closing(message);
  const Run_Closing report_closing = fn_Run_Closing(report);
  if (!closing.found) closing = report_closing;
  closing.warnings = closing.warnings || report_closing.warnings;

  // Status: the engine's return value, else what the closing lines tell.
  Json status = nullptr;
  std::string outcome = "incomplete";
  Error_Kind kind = NO_ERROR;
  long number = 0;
  if (info.has_status) {
    status = info.status;
    // Status 0 is normal, a negative status means warnings and a positive one means error. 100–199
    // is an input error and 200–299 a runtime error, and the number is the remainder: 213 gives
    // runtime error 13.
    outcome = info.status == 0 ? "normal" : info.status < 0 ? "warnings" : "error";
    if (info.status >= 100 && info.status < 200) kind = INPUT_ERROR;
    if (info.status >= 200 && info.status < 300) kind = RUNTIME_ERROR;
    number = info.status % 100;
  } else if (info.host_error.empty() && closing.found) {
    if (closing.kind != NO_ERROR) {
      kind = closing.kind;
      number = closing.number;
      // The status is rebuilt from kind and number; runtime error 13 gives 213.
      status = (kind == INPUT_ERROR ? 100 : 200) + number;
      outcome = "error";
    } else if (closing.warnings) {
      outcome = "warnings";  // the warning numbers, hence the status, are not written anywhere
    } else {
      status = 0;
      outcome = "normal";
    }
  }

  Json error = nullptr;
  // A host error takes precedence over any error block in the files.
  if (!info.host_error.empty()) {
    error = fn_Message("The analysis could not be completed", info.host_error, std::nullopt,
                       std::nullopt);
  } else if (outcome == "error") {
    error = fn_Find_Error(report, message, kind, number);
    if (error.is_null()) {
      char code[16];
      // The code has a three-letter kind and a five-digit number, zero-padded. It is attached only
      // when the kind is known.
      std::snprintf(code, sizeof code, "%s%05ld", kind == INPUT_ERROR ? "INP" : "RUN", number);
      std::string title = kind == INPUT_ERROR   ? "The analysis ended due to input error No. "
                          : kind == RUNTIME_ERROR ? "The analysis ended due to runtime error No. "
                                                  : "The analysis ended with error status ";
      // With a known kind, the title ends in the error number, for example "runtime error No. 13."
      // Otherwise it ends in the raw status, such as 305.
      error = fn_Message(title + std::to_string(kind == NO_ERROR ? info.status : number) + ".", "",
                         kind == NO_ERROR ? std::optional<long>() : std::optional<long>(number),
                         kind == NO_ERROR ? std::optional<std::string>() : std::optional<std::string>(code));
    }
  }

  // The status is passed even when absent, because fn_Warnings ignores it unless has_status is
  // set.
  Json warnings = fn_Warnings(report, message, info.status, info.has_status);
  if (plot.present && !plot.readable)
    warnings.push_back(fn_Message("Unreadable plot file", plot.problem, std::nullopt, std::nullopt));

  const bool data = plot.present && plot.readable;
  const Plot_Data& d = plot.data;
  Json doc;
  doc["format"] = "ormyx-results";
  doc["version"] = 1;
  // The input name comes from the run information first, then from the message file, then from the
  // report, and is null when none has it.
  std::string input_name = info.input_name.empty() ? fn_Input_Name(message) : info.input_name;
  if (input_name.empty()) input_name = fn_Input_Name(report);
  doc["input"] = input_name.empty() ? Json(nullptr) : Json(input_name);
  doc["status"] = status;
  doc["outcome"] = outcome;
  doc["error"] = error;
  // A placeholder keeps warnings in its place in the ordered document. The real list is moved in
  // last, after fn_Lrfd may have added to it.
  doc["warnings"] = Json::array();
  // Every entry taken from plot data is null, false or an empty array when the plot file is
  // missing or unreadable.
  doc["analysis_type"] = data && d.has_line_1 ? Json(d.analysis_type) : Json(nullptr);
  doc["units"] = data && d.has_line_1 ? fn_Units(d.iunits) : Json(nullptr);
  doc["kmatrix_requested"] = data && d.has_line_1 && d.compute_k != 0;
  doc["sections"] = data ? fn_Sections(d) : Json::array();
  doc["py_curves"] = data ? fn_Py_Curves(d) : Json::array();
  doc["pisa_curves"] = data ? fn_Pisa_Curves(d) : Json::array();
  doc["cases"] = data ? fn_Cases(d) : Json::array();
  doc["summary"] = data ? fn_Summary(d) : Json::array();
  doc["lrfd"] = fn_Lrfd(std::string(report_text), warnings);
  doc["kmatrix"] = data ? fn_Kmatrix(d) : Json::array();
  doc["warnings"] = std::move(warnings);
  return doc;
}

bool fn_Write_Results_Json(const std::string& path, const Json& doc, std::string& why) {
  std::string text;
  try {
    // Compact output. Invalid UTF-8 in strings is replaced instead of raising, and other library
    // exceptions become a false return.
    text = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {  // the library reports through exceptions
    why = std::string("cannot format the results: ") + e.what();
    return false;
  }
  text += '\n';
  // The stream is checked after close, so a failure to flush the last buffer is reported as a
  // write failure too.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out.fail()) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

bool fn_Write_Run_Json(const std::string& plot_path, const std::string& message_path,
                       const std::string& report_path, const std::string& json_path,
                       const Json_Run_Info& info, bool& plot_read, std::string& why) {
  Json_Plot_Source plot;
  std::string plot_text;
  // A document is written even when the plot file is missing or unreadable. In that case why
  // explains the plot, plot_read is false, and the return is still true. False is returned only
  // when writing the document fails.
  plot.present = fn_Read_File_If(plot_path, plot_text);
  if (plot.present) {
    Plot_Read_Error e;
    plot.readable = fn_Parse_Plot_Text(plot_text, plot.data, e);
    if (!plot.readable) plot.problem = e.text(plot_path);
  }
  plot_read = plot.present && plot.readable;
  if (!plot.present) why = "cannot read the plot file " + plot_path;
  if (!plot.readable && plot.present) why = plot.problem;
  std::string message_text, report_text;
  // A missing message or report file simply leaves its text empty.
  fn_Read_File_If(message_path, message_text);
  fn_Read_File_If(report_path, report_text);
  std::string write_why;
  if (!fn_Write_Results_Json(json_path, fn_Results_Json(plot, report_text, message_text, info),
                             write_why)) {
    why = write_why;
    return false;
  }
  return true;
}

nlohmann::ordered_json fn_Increment_Check_Json(const Increment_Check& check) {
  // The keys follow the order of Increment_Figure, so index f names the same figure in every case.
  static const char* const keys[FIG_COUNT] = {"head_deflection", "max_moment", "max_shear"};
  nlohmann::ordered_json doc;
  doc["run_increments"] = check.run_increments;
  doc["check_increments"] = check.check_increments;
  nlohmann::ordered_json cases = nlohmann::ordered_json::array();
  for (const Increment_Check_Case& c : check.cases) {
    nlohmann::ordered_json row;
    row["case"] = c.number;
    for (int f = 0; f < FIG_COUNT; ++f)
      row[keys[f]] = {{"run", c.run[f]}, {"check", c.check[f]}, {"change", c.change[f]},
                      {"estimated_error", c.estimate[f]}};
    cases.push_back(row);
  }
  doc["cases"] = cases;
  doc["largest_change"] = check.largest_change;
  doc["suffice"] = check.suffice;
  doc["verdict"] = check.verdict;
  return doc;
}

}  // namespace ormyx::host
