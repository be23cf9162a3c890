/*
 * Builds one self-contained report page in memory from a run's plot data and, when present, its
 * run-message text and report text, then writes it to disk. fn_Write_Run_Html reads the files into
 * Html_Sources, and fn_Html_Page lays out the sections in a fixed order: header, messages,
 * response with summary and LRFD tables, increment check, p-y, PISA, sections, interaction, length
 * and stiffness. Each chart appears twice: as a canvas with the id "canvas-" plus its chart id
 * inside its section, and as an entry in the JSON block at the end of the page. Text read from the
 * run files passes through fn_Html before it enters the markup.
 */
#include "host/html_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "host/assets.h"
#include "host/host_util.h"
#include "host/report_charts.h"
#include "host/run_texts.h"
#include "host/unit_labels.h"

namespace ormyx::host {

namespace {

// Passed to fn_Message_Blocks; the blocks beyond it are only counted in dropped and mentioned as a
// number.
constexpr int MAX_MESSAGE_BLOCKS = 40;  // distinct warning blocks shown

// Escapes the five HTML-special characters. A byte at or above 0x80 is kept only as the whole
// UTF-8 sequence whose length fn_Utf8_Length reports; when it reports 0, a single '?' replaces
// that byte and the scan resumes at the next one. Example: "a<b" becomes "a&lt;b".
std::string fn_Html(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      std::size_t n = fn_Utf8_Length(s, i);
      if (n == 0) {
        out += '?';
      } else {
        out.append(s.substr(i, n));
        // The loop's ++i adds the last byte, so a 3-byte sequence starting at i = 5 resumes the
        // scan at 8.
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Control bytes other than newline and tab become '?', so a carriage return (0x0D) in a
        // Windows-style line shows as '?'.
        out += (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') ? '?' : c;
    }
  }
  return out;
}




// A wide grid is used by every section except the response plots. An empty chart list still gives
// an empty grid div.
std::string fn_Chart_Holders(const std::vector<Chart>& charts, bool wide) {
  std::string h = wide ? "<div class=\"grid wide\">\n" : "<div class=\"grid response\">\n";
  for (const Chart& c : charts)
    h += "<div class=\"chart\"><canvas id=\"canvas-" + fn_Html(c.id) + "\" aria-label=\"" +
         fn_Html(c.title) + "\"></canvas></div>\n";
  return h + "</div>\n";
}

// The closing line of the run is taken from the whole message text, apart from the blocks. The box
// class is "messages errors" when any block is an error, "messages clean" when there are no
// blocks, and otherwise "messages".
std::string fn_Messages_Html(const Html_Sources& s) {
  std::string h = "<section id=\"messages\"><h2>Warnings and messages</h2>\n";
  if (!s.has_messages) {
    return h + "<div class=\"messages\">No run-message file was found beside the plot file; the "
               "warnings of the run are not shown.</div></section>\n";
  }
  int dropped = 0;
  const std::vector<Message_Block> blocks =
      fn_Message_Blocks(s.message_text, MAX_MESSAGE_BLOCKS, dropped);
  const std::string closing(fn_Run_Closing(fn_Text_Lines(s.message_text)).line);
  bool errors = false;
  for (const Message_Block& b : blocks) errors = errors || b.kind == Message_Block::ERROR;
  const char* cls = errors ? "messages errors" : (blocks.empty() ? "messages clean" : "messages");
  h += std::string("<div class=\"") + cls + "\">\n";
  if (!closing.empty()) h += "<p><strong>" + fn_Html(closing) + "</strong></p>\n";
  if (blocks.empty()) h += "<p>The run wrote no warning or error message.</p>\n";
  // Headers and first lines stay visible; the full text of a warning opens on
  // a click, that of an error is open.
  for (const Message_Block& b : blocks) {
    const std::string first = fn_First_Text(b);
    h += std::string(b.kind == Message_Block::ERROR ? "<details open>" : "<details>") +
         "<summary>" + fn_Html(b.header);
    // A repeated block is shown once, with its count, and its lines are those of its first
    // occurrence.
    if (b.times > 1) h += " (" + std::to_string(b.times) + " times; the first shown)";
    if (!first.empty()) h += "<span class=\"first\"> " + fn_Html(first) + "</span>";
    h += "</summary><pre>";
    for (const std::string& l : b.lines) h += fn_Html(l) + "\n";
    h += "</pre></details>\n";
  }
  if (dropped > 0)
    h += "<p>" + std::to_string(dropped) + " further messages are in the run-message file.</p>\n";
  return h + "</div></section>\n";
}

// Returns an empty string when the plot file has no summary rows, which lets fn_Html_Page leave
// out the response section. Load cases are numbered by their position (k + 1), not by a number
// stored in the row.
std::string fn_Summary_Table(const Plot_Data& d, const Units& u) {
  if (d.summary.empty()) return "";
  std::string h = "<table id=\"summary-table\"><caption>Summary of pile response</caption>\n"
                  "<tr><th>Load case</th><th>Pile-head shear (" + u.force +
                  ")</th><th>Pile-head deflection (" + u.length + ")</th><th>Maximum moment (" +
                  u.moment + ")</th><th>Maximum shear (" + u.force +
                  ")</th><th>Pile-head rotation (rad)</th></tr>\n";
  for (std::size_t k = 0; k < d.summary.size(); ++k) {
    const Plot_Summary_Row& r = d.summary[k];
    h += "<tr><td>" + std::to_string(k + 1) + "</td><td>" + fn_Shown_Number(r.top_shear) +
         "</td><td>" + fn_Shown_Number(r.top_y) + "</td><td>" + fn_Shown_Number(r.max_moment) +
         "</td><td>" + fn_Shown_Number(r.max_shear) + "</td><td>" + fn_Shown_Number(r.rotation) +
         "</td></tr>\n";
  }
  return h + "</table>\n";
}

std::string fn_LRFD_Html(const Html_Sources& s, const Units& u) {
  LRFD_Table t;
  // The table appears only when a report was read and fn_LRFD_Table finds its table in it.
  if (!s.has_report || !fn_LRFD_Table(s.report_text, t)) return "";
  std::string h = "<table id=\"lrfd-table\"><caption>LRFD performance by load combination</caption>\n"
                  "<tr><th>Case</th><th>Section</th><th>Resistance factor</th><th>Factored "
                  "capacity (" + u.moment + ")</th><th>Maximum moment (" + u.moment +
                  ")</th><th>Fraction mobilized</th><th>Moment</th><th>Maximum shear (" + u.force +
                  ")</th><th>Head deflection (" + u.length +
                  ")</th><th>Head rotation (rad)</th><th>Combination</th></tr>\n";
  for (const std::vector<std::string>& row : t.rows) {
    h += "<tr>";
    for (std::size_t k = 0; k < row.size(); ++k) {
      // Cells are styled by position against the 11 header columns: index 10 (Combination) is
      // text, and index 6 (Moment) is marked as failing unless it reads exactly "Pass". A shorter
      // row simply ends early.
      std::string cls = k == 10 ? " class=\"text\"" : "";
      if (k == 6 && row[k] != "Pass") cls = " class=\"fail\"";
      h += "<td" + cls + ">" + fn_Html(row[k]) + "</td>";
    }
    h += "</tr>\n";
  }
  h += "</table>\n";
  if (!t.verdict.empty()) h += "<p>" + fn_Html(t.verdict) + "</p>\n";
  return h;
}

// The base reactions of every load case with their mobilization.
std::string fn_Pisa_Base_Table(const Plot_Data& d, const Units& u) {
  // Mobilization is |value| / ultimate with the precision argument 4, so a base shear of -50
  // against an ultimate of 200 shows 0.25; an ultimate of zero or less shows "-". Unlike the
  // summary table, the case number is the stored one.
  if (!d.pisa_base || d.pisa_cases.empty()) return "";
  auto mobilized = [](double v, double ult) {
    return ult > 0.0 ? fn_Shown_Number(std::fabs(v) / ult, 4) : std::string("-");
  };
  std::string h = "<table id=\"pisa-base-table\"><caption>Base reactions at the pile tip</caption>\n"
                  "<tr><th>Load case</th><th>Base shear H_B (" + u.force +
                  ")</th><th>H_B / ultimate</th><th>Base moment M_B (" + u.moment +
                  ")</th><th>M_B / ultimate</th><th>Base rotation (rad)</th></tr>\n";
  for (const Plot_Pisa_Case& c : d.pisa_cases)
    h += "<tr><td>" + std::to_string(c.number) + "</td><td>" + fn_Shown_Number(c.base_shear) + "</td><td>" +
         mobilized(c.base_shear, c.base_shear_ultimate) + "</td><td>" + fn_Shown_Number(c.base_moment) +
         "</td><td>" + mobilized(c.base_moment, c.base_moment_ultimate) + "</td><td>" +
         fn_Shown_Number(c.base_rotation) + "</td></tr>\n";
  return h + "</table>\n";
}

// Codes other than 1, 2 and 3, including 0, get the generic name.
const char* fn_Analysis_Name(int type) {
  switch (type) {
    case 1: return "lateral analysis with bending stiffness as given";
    case 2: return "bending stiffness only";
    case 3: return "lateral analysis with nonlinear bending stiffness";
    default: return "lateral analysis";
  }
}

const char* fn_Unit_Name(int iunits) {
  const Unit_Labels* l = fn_Unit_Labels(iunits);
  // An iunits with no label entry, where fn_Unit_Labels returns null, shows "units not stated".
  return l ? l->description : "units not stated";
}

}  // namespace

std::string fn_Html_Page(const Html_Sources& s) {
  const Plot_Data& d = s.plot;
  const Units u = fn_Units(d.iunits);
  double ground = 0.0;
  // The ground depth comes only from the report; without it ground stays 0 and has_ground is false
  // for the response charts and the heading note.
  const bool has_ground = s.has_report && fn_Ground_Depth(s.report_text, d.iunits, ground);

  // Every chart group is built before any markup, because each group is used twice: for its
  // canvases and for the JSON data at the end of the page.
  const std::vector<Chart> response = fn_Response_Charts(d, u, has_ground, ground);
  const std::vector<Chart> py = fn_Py_Charts(d, u);
  const std::vector<Chart> sections = fn_Section_Charts(d, u);
  const std::vector<Chart> interaction = fn_Interaction_Charts(d, u);
  const std::vector<Chart> length = fn_Length_Charts(d, u);
  const std::vector<Chart> stiffness = fn_Stiffness_Charts(d, u);
  const std::vector<Chart> pisa = fn_Pisa_Charts(d, u);

  std::string h;
  // The margin is added on top of CHART_JS.size because the whole library is copied inline into
  // the page.
  h.reserve(CHART_JS.size + 200000);
  // The policy blocks every network load and allows only inline scripts, inline styles and data:
  // images, which matches a page with no other file.
  h += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
       "script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data:\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
       fn_Html(s.title) + " - Ormyx report</title>\n<style>\n";
  h += fn_Asset_Text(REPORT_CSS);
  h += "</style>\n</head>\n<body>\n";
  h += "<header><h1>" + fn_Html(s.title) + "</h1><p>Plot file " + fn_Html(s.plot_name) + " &middot; " +
       fn_Analysis_Name(d.analysis_type) + " &middot; " + fn_Unit_Name(d.iunits) + " &middot; " +
       std::to_string(d.cases.size()) + " load case" + (d.cases.size() == 1 ? "" : "s") +
       "</p></header>\n<main>\n";
  if (d.partial) h += "<section><div class=\"partial\">" + fn_Html(d.partial_note) + "</div></section>\n";
  h += fn_Messages_Html(s);

  const std::string summary = fn_Summary_Table(d, u);
  const std::string lrfd = fn_LRFD_Html(s, u);
  // The LRFD table is placed inside this section, so it appears only when there are response
  // charts or summary rows. The ground note is added only when charts exist but no ground depth is
  // known.
  if (!response.empty() || !summary.empty()) {
    h += "<section id=\"response\"><h2>Pile response, all load cases" +
         std::string(has_ground || response.empty()
                         ? ""
                         : " (ground surface depth not known: no report beside the plot file)") +
         "</h2>\n<div class=\"layout\"><div class=\"charts\">" + fn_Chart_Holders(response, false) +
         "</div>";
    if (!summary.empty()) h += "<aside>" + summary + "</aside>";
    h += "</div>\n" + lrfd + "</section>\n";
  }
  // Set only when the caller passes an increment check; the plot subcommand leaves the default
  // null, so its pages have no such section.
  if (s.increments)
    h += "<section id=\"increments\"><h2>Check of the pile increments</h2>\n" +
         fn_Increment_Check_Html(*s.increments) + "</section>\n";
  std::string above;
  // Depths of the p-y curves above ground, scaled to the display unit and joined by ", ". They
  // keep the p-y section on the page even when no p-y chart exists.
  for (const Plot_Py_Curve& p : d.py)
    if (p.above_ground)
      above += (above.empty() ? "" : ", ") + fn_Shown_Number(p.depth * u.depth_scale, 4) + " " + u.depth;
  if (!py.empty() || !above.empty()) {
    h += "<section id=\"py\"><h2>p-y curves</h2>\n" + fn_Chart_Holders(py, true);
    if (!above.empty())
      h += "<p>No p-y curve at " + fn_Html(above) + ": above the ground surface.</p>\n";
    h += "</section>\n";
  }
  if (!pisa.empty())
    h += "<section id=\"pisa\"><h2>Monopile (PISA) soil reactions</h2>\n" + fn_Chart_Holders(pisa, true) +
         fn_Pisa_Base_Table(d, u) + "</section>\n";
  if (!sections.empty())
    h += "<section id=\"sections\"><h2>Moment-curvature and bending stiffness of the sections</h2>\n" +
         fn_Chart_Holders(sections, true) + "</section>\n";
  if (!interaction.empty())
    h += "<section id=\"interaction\"><h2>Interaction diagrams</h2>\n" +
         fn_Chart_Holders(interaction, true) + "</section>\n";
  if (!length.empty())
    h += "<section id=\"length\"><h2>Pile-head deflection versus pile length</h2>\n" +
         fn_Chart_Holders(length, true) + "</section>\n";
  if (!stiffness.empty())
    h += "<section id=\"stiffness\"><h2>Pile-head stiffness</h2>\n" +
         fn_Chart_Holders(stiffness, true) + "</section>\n";
  h += "</main>\n<footer>Written by ormyx " + std::string("from ") + fn_Html(s.plot_name) +
       ". Plots drawn with Chart.js (MIT License), included in this page.</footer>\n";

  std::string data = "{\"charts\":[";
  bool first = true;
  // The groups are listed in the same order as their sections on the page, so the data follows the
  // order of the canvases.
  for (const std::vector<Chart>* group : {&response, &py, &pisa, &sections, &interaction, &length, &stiffness})
    for (const Chart& c : *group) {
      data += (first ? "" : ",\n") + fn_Chart_Json(c);
      first = false;
    }
  data += "]}";
  h += "<pre id=\"chart-summary\"></pre><pre id=\"page-errors\"></pre>\n";
  // A script of type application/json is not executed; it only carries the data as text.
  h += "<script type=\"application/json\" id=\"ormyx-data\">" + data + "</script>\n<script>\n";
  // Scripts run in document order, so Chart.js is defined before REPORT_JS runs.
  h += fn_Asset_Text(CHART_JS);
  h += "\n</script>\n<script>\n";
  h += fn_Asset_Text(REPORT_JS);
  h += "</script>\n</body>\n</html>\n";
  return h;
}

bool fn_Write_Run_Html(const std::string& plot_path, const std::string& message_path,
                       const std::string& report_path, const std::string& html_path,
                       const std::string& title, std::string& why,
                       const Increment_Check* increments) {
  Html_Sources s;
  s.title = title;
  s.increments = increments;
  // The plot file is named by what follows the last '/', so "runs/a.plt" gives "a.plt".
  s.plot_name = plot_path.substr(plot_path.find_last_of('/') == std::string::npos
                                     ? 0
                                     : plot_path.find_last_of('/') + 1);
  Plot_Read_Error e;
  // Only the plot file is required; why names the failure as e.text gives it. A missing
  // run-message file or report just leaves its flag false and its section reduced.
  if (!fn_Read_Plot_File(plot_path, s.plot, e)) {
    why = e.text(plot_path);
    return false;
  }
  s.has_messages = fn_Read_File_If(message_path, s.message_text);
  s.has_report = fn_Read_File_If(report_path, s.report_text);
  // The whole page is built in memory before anything is written, so a plot-file failure never
  // leaves a page file behind.
  if (!fn_Write_Text_File(html_path, fn_Html_Page(s))) {
    why = "cannot write the page " + html_path;
    return false;
  }
  return true;
}

}  // namespace ormyx::host
