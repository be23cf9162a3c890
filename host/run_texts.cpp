/*
 * Reads the run's message text and report text for the report page: the closing verdict, the
 * warning and error blocks, the warning summary, the input file name, the ground surface depth and
 * the LRFD table. fn_Text_Lines splits text into views with trailing blanks cut. fn_Text_Blocks
 * finds each block from a "***" header up to the next line that fn_Ends_Block accepts.
 * fn_Message_Blocks turns those blocks into owned Message_Block values and merges repeats. Views
 * from fn_Text_Lines and fn_Trimmed, and Text_Block headers, point into the caller's text, so that
 * text must outlive them.
 */
#include "host/run_texts.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "host/host_util.h"

namespace ormyx::host {

namespace {

bool fn_Starts_With(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

bool fn_Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// An error code written with an error number: INP or RUN and five digits.
bool fn_Has_Error_Code(const std::string& s) {
  // The code needs 8 characters, 3 letters and 5 digits, so "INP00012" matches. No boundary is
  // checked, so "RUN123456" also matches on its first five digits.
  for (std::size_t i = 0; i + 8 <= s.size(); ++i) {
    if (s[i] != 'I' && s[i] != 'R') continue;  // most places: no compare at all
    if (s.compare(i, 3, "INP") != 0 && s.compare(i, 3, "RUN") != 0) continue;
    bool digits = true;
    for (std::size_t j = i + 3; j < i + 8; ++j)
      if (s[j] < '0' || s[j] > '9') digits = false;
    if (digits) return true;
  }
  return false;
}

bool fn_Is_Error_Header(const std::string& t) {
  // Both marks must be present; a warning header has no "Error No.".
  return t.find("****") != std::string::npos && t.find("Error No.") != std::string::npos;
}

bool fn_Is_Progress_Line(std::string_view t) {
  return fn_Starts_With(t, "Computing ") || fn_Starts_With(t, "Completed ") ||
         fn_Starts_With(t, "Input of data completed");
}

// The header of a warning or error block: "**** Warning ... ****".
bool fn_Is_Block_Header(std::string_view t) { return fn_Starts_With(t, "***") && t.size() > 6; }

// Lines that the run writes between blocks: progress lines, the next
// header, the closing lines.
bool fn_Ends_Block(std::string_view t) {
  return fn_Is_Progress_Line(t) || fn_Starts_With(t, "Reading ") ||
         fn_Starts_With(t, "Output of input") || fn_Starts_With(t, "Input of data") ||
         fn_Starts_With(t, "Analysis Case ") || fn_Starts_With(t, "The convergence") ||
         fn_Starts_With(t, "The analysis ended") || fn_Starts_With(t, "Ormyx ended prematurely") ||
         fn_Is_Block_Header(t);
}

// The first unsigned integer in s at or after pos; nullopt when none.
std::optional<long> fn_Number_After(std::string_view s, std::size_t pos) {
  while (pos < s.size() && (s[pos] < '0' || s[pos] > '9')) ++pos;
  // Gives nullopt when no digit appears from pos on.
  if (pos >= s.size()) return std::nullopt;
  long v = 0;
  auto [end, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), v);
  // The text starts with a digit here, so this fails only when the value does not fit in a long.
  if (ec != std::errc()) return std::nullopt;
  return v;
}

// The number a header gives: after "No.", else the one before the closing
// stars ("**** Warning - POSSIBLE SOLUTION ERROR 550 ****").
std::optional<long> fn_Header_Number(std::string_view t) {
  std::size_t no = t.find("No.");
  // For example, "Input Data Error No. 12" gives 12.
  if (no != std::string_view::npos) return fn_Number_After(t, no);
  // The last character that is neither '*' nor a space; in "... ERROR 550 ****" that is the final
  // '0'.
  std::size_t end = t.find_last_not_of("* ");
  if (end == std::string_view::npos) return std::nullopt;
  std::size_t b = end + 1;
  while (b > 0 && t[b - 1] >= '0' && t[b - 1] <= '9') --b;
  // b <= end means at least one digit ends the header. Otherwise there is no number.
  return b <= end ? fn_Number_After(t, b) : std::nullopt;
}

std::vector<std::string> fn_Words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

}  // namespace

// Splits on '\n' and cuts trailing spaces, tabs and CRs, so a blank line becomes an empty view.
// "a\n\nb" gives "a", "", "b", and a final '\n' adds no empty line.
std::vector<std::string_view> fn_Text_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    std::size_t last = line.find_last_not_of(" \t\r");
    lines.push_back(last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1));
    start = end + 1;
  }
  return lines;
}

std::string_view fn_Trimmed(std::string_view s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  // A line of blanks only gives an empty view.
  if (a == std::string_view::npos) return {};
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Every error block from its header on (an error stops the run, so what
// follows is the block and the closing lines), lines with an error code,
// and the "The analysis ended ..." closing lines.
std::vector<std::string> fn_Outcome_Lines(const std::string& message_text) {
  std::vector<std::string> out;
  // Once an error header is seen, in_error stays set. Every later line is kept, except progress
  // lines.
  bool in_error = false;
  for (const std::string& line : fn_Lines(message_text)) {
    std::string t = fn_Left_Trimmed(line);
    if (t.empty()) continue;
    bool header = fn_Is_Error_Header(t);
    // A non-fatal error header is kept as a single line and does not start error mode.
    if (header && t.find("(NON-FATAL)") != std::string::npos) {
      out.push_back(line);
      continue;
    }
    if (header) in_error = true;
    if (in_error) {
      if (!fn_Is_Progress_Line(t)) out.push_back(line);
    } else if (t.rfind("The analysis ended", 0) == 0 ||
               t.find("ended prematurely") != std::string::npos || fn_Has_Error_Code(t)) {
      // Before any error, only closing lines and lines carrying an error code are kept.
      out.push_back(line);
    }
  }
  return out;
}

Run_Closing fn_Run_Closing(const std::vector<std::string_view>& lines) {
  Run_Closing c;
  // Every line is scanned, and later matches override earlier ones. line keeps the last "The
  // analysis ended" line, and warnings alone leave found false.
  for (std::string_view raw : lines) {
    std::string_view t = fn_Trimmed(raw);
    if (fn_Starts_With(t, "The analysis ended")) c.line = t;
    if (fn_Starts_With(t, "The analysis ended normally")) {
      c.found = c.normal = true;
    } else if (fn_Starts_With(t, "The analysis ended with one or more warning messages") ||
               fn_Starts_With(t, "The following warning was reported")) {
      c.warnings = true;
    } else if (fn_Starts_With(t, "The analysis ended due to input error No.")) {
      c.found = true;
      c.kind = INPUT_ERROR;
      // The number is the first run of digits on the line, or 0 when there is none.
      c.number = fn_Number_After(t, 0).value_or(0);
    } else if (fn_Starts_With(t, "The analysis ended due to runtime error No.")) {
      c.found = true;
      c.kind = RUNTIME_ERROR;
      c.number = fn_Number_After(t, 0).value_or(0);
    }
  }
  return c;
}

std::vector<Text_Block> fn_Text_Blocks(const std::vector<std::string_view>& lines) {
  std::vector<Text_Block> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view t = fn_Trimmed(lines[i]);
    if (!fn_Is_Block_Header(t)) continue;
    Text_Block b;
    b.header = t;
    b.header_line = i;
    // end is one past the block's last line.
    b.end = i + 1;
    while (b.end < lines.size() && !fn_Ends_Block(fn_Trimmed(lines[b.end]))) ++b.end;
    b.non_fatal = fn_Contains(t, "NON-FATAL");
    // A non-fatal block counts as a warning and is never given an error kind.
    b.warning = b.non_fatal || fn_Contains(t, "Warning") || fn_Contains(t, "WARNING");
    b.number = fn_Header_Number(t);
    if (!b.non_fatal && fn_Contains(t, "Input Data Error No.")) b.error = INPUT_ERROR;
    else if (!b.non_fatal && fn_Contains(t, "Runtime Error No.")) b.error = RUNTIME_ERROR;
    if (b.error != NO_ERROR) {
      // The code of the "Ormyx ended prematurely ... INP00012" line after
      // the block, else made from the number.
      std::string_view next = b.end < lines.size() ? fn_Trimmed(lines[b.end]) : std::string_view();
      std::size_t c = next.rfind(' ');
      // The code is taken only when the next line starts with "Ormyx ended prematurely" and its
      // last word has exactly 8 characters.
      if (fn_Starts_With(next, "Ormyx ended prematurely") && c != std::string_view::npos &&
          next.size() - c - 1 == 8)
        b.code = std::string(next.substr(c + 1));
      if (b.code.empty()) {
        char buf[16];
        // Otherwise the code is built from the number: input error 12 gives "INP00012". Taking the
        // number modulo 100000 keeps it to five digits.
        std::snprintf(buf, sizeof buf, "%s%05ld", b.error == INPUT_ERROR ? "INP" : "RUN",
                      b.number.value_or(0) % 100000);
        b.code = buf;
      }
    }
    blocks.push_back(std::move(b));
    // The loop's ++i resumes at the line that ended the block, which may itself be the next
    // header.
    i = blocks.back().end - 1;
  }
  return blocks;
}

// [from, to) is half-open. Blank lines are dropped from both ends, and the lines between are
// joined by '\n' with their leading blanks kept.
std::string fn_Join_Lines(const std::vector<std::string_view>& lines, std::size_t from,
                          std::size_t to) {
  while (from < to && fn_Trimmed(lines[from]).empty()) ++from;
  while (to > from && fn_Trimmed(lines[to - 1]).empty()) --to;
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string fn_First_Text(const Message_Block& b) {
  for (const std::string& l : b.lines) {
    std::string t = fn_Left_Trimmed(l);
    // The first non-blank line, left-trimmed, serves as the block's identity when blocks are
    // merged.
    if (!t.empty()) return t;
  }
  return "";
}

std::vector<Message_Block> fn_Message_Blocks(const std::string& message_text, int max_blocks,
                                             int& dropped) {
  std::vector<Message_Block> blocks;
  dropped = 0;
  const std::vector<std::string_view> lines = fn_Text_Lines(message_text);
  for (const Text_Block& tb : fn_Text_Blocks(lines)) {
    Message_Block b;
    b.header = std::string(tb.header);
    if (tb.warning) b.kind = Message_Block::WARNING;
    else if (fn_Contains(tb.header, "Error") || fn_Contains(tb.header, "ERROR"))
      b.kind = Message_Block::ERROR;
    std::size_t from = tb.header_line + 1, to = tb.end;
    while (from < to && lines[from].empty()) ++from;
    while (to > from && lines[to - 1].empty()) --to;
    for (std::size_t k = from; k < to; ++k) b.lines.emplace_back(lines[k]);
    // Blocks of one kind (same header and first line) differ only in their
    // figures: shown once with a count.
    bool merged = false;
    for (Message_Block& old : blocks)
      if (old.header == b.header && fn_First_Text(old) == fn_First_Text(b)) {
        ++old.times;
        merged = true;
        break;
      }
    if (merged) continue;
    // Repeats still merge after the cap is reached. Only new kinds beyond max_blocks are counted
    // in dropped, and max_blocks <= 0 drops them all.
    if (int(blocks.size()) >= max_blocks) {
      ++dropped;
      continue;
    }
    blocks.push_back(std::move(b));
  }
  return blocks;
}

std::vector<Warning_Summary_Entry> fn_Warning_Summary(const std::vector<std::string_view>& report) {
  std::size_t i = 0;
  while (i < report.size() && !fn_Contains(report[i], "Summary of Warning Messages")) ++i;
  // Each entry runs from its "The following warning ..." line to the next
  // one or to the closing line.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (; i < report.size(); ++i) {
    std::string_view t = fn_Trimmed(report[i]);
    if (fn_Starts_With(t, "The following warning was reported")) {
      if (!spans.empty()) spans.back().second = i;
      // Each entry is open to the end of the report until the next entry or a closing line ends
      // it.
      spans.push_back({i, report.size()});
    } else if (fn_Starts_With(t, "The analysis ended") && !spans.empty() &&
               spans.back().second == report.size()) {
      spans.back().second = i;
    }
  }
  std::vector<Warning_Summary_Entry> entries;
  for (auto [from, to] : spans) {
    Warning_Summary_Entry e;
    // count holds the whole "The following warning was reported ..." line.
    e.count = std::string(fn_Trimmed(report[from]));
    std::size_t k = from + 1;
    while (k < to && fn_Trimmed(report[k]).empty()) ++k;
    e.title = "Warning";
    // A header line or a line starting with "Warning" after the count becomes the title. Otherwise
    // the title stays "Warning" and that line is part of the text.
    if (k < to && (fn_Is_Block_Header(fn_Trimmed(report[k])) ||
                   fn_Starts_With(fn_Trimmed(report[k]), "Warning"))) {
      e.title = std::string(fn_Trimmed(report[k]));
      ++k;
    }
    e.text = fn_Join_Lines(report, k, to);
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string fn_Input_Name(const std::vector<std::string_view>& lines) {
  const std::string_view head = "Name of input data file:";
  // The key must start at column 0; the rest of the line, trimmed, is the name. "" when no line
  // matches.
  for (std::string_view l : lines)
    if (fn_Starts_With(l, head)) return std::string(fn_Trimmed(l.substr(head.size())));
  return {};
}

bool fn_Ground_Depth(const std::string& report_text, int iunits, double& depth) {
  const std::string key = "Depth of ground surface below top of pile";
  for (const std::string& l : fn_Lines(report_text)) {
    // The first line that starts with the key and has a number right after '=' gives the depth.
    // Other matching lines are skipped.
    if (l.rfind(key, 0) != 0) continue;
    std::size_t eq = l.find('=');
    if (eq == std::string::npos) continue;
    std::vector<std::string> w = fn_Words(l.substr(eq + 1));
    if (w.empty()) continue;
    double v = 0.0;
    auto [end, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), v);
    // The whole first word must parse as a number; "12.5ft" is rejected.
    if (ec != std::errc() || end != w[0].data() + w[0].size()) continue;
    // The report gives feet in US customary units; the plot file inches.
    depth = (iunits == 1 && w.size() > 1 && w[1] == "ft") ? v * 12.0 : v;
    return true;
  }
  return false;
}

// The columns of a row: case I3, blank, section I7, 3 blanks, factor (10),
// 6 blanks, capacity (10, " Infinite " for an elastic section), 3 blanks,
// moment (10), 3 blanks, fraction (10, "N/A"), 3 blanks, verdict (13), shear
// (10), 3 blanks, deflection (10), 3 blanks, rotation (10), 3 blanks, name.
bool fn_LRFD_Table(const std::string& report_text, LRFD_Table& table) {
  struct Column {
    std::size_t from, width;
  };
  // Start and width of each field as the comment above lays them out. The name takes the rest of
  // the line from NAME_COLUMN.
  static constexpr Column COLUMNS[] = {{0, 3},   {4, 7},   {14, 10}, {30, 10}, {43, 10},
                                       {56, 10}, {69, 13}, {82, 10}, {95, 10}, {108, 10}};
  constexpr std::size_t NAME_COLUMN = 121;
  // The table is cleared first, so a false result leaves it empty.
  table = LRFD_Table{};
  const std::vector<std::string_view> lines = fn_Text_Lines(report_text);
  std::size_t i = 0;
  const std::string_view title = "LRFD Performance by Load Case Combination";
  while (i < lines.size() && !fn_Contains(lines[i], title)) ++i;
  while (i < lines.size() && !fn_Starts_With(lines[i], "----   -------")) ++i;
  // Missing either the title or the rule means there is no table.
  if (i >= lines.size()) return false;
  // Rows run until the first blank line.
  for (++i; i < lines.size() && !fn_Trimmed(lines[i]).empty(); ++i) {
    const std::string_view line = lines[i];
    std::vector<std::string> row;
    for (const Column& c : COLUMNS)
      row.emplace_back(c.from < line.size() ? fn_Trimmed(line.substr(c.from, c.width)) : "");
    row.emplace_back(line.size() > NAME_COLUMN ? line.substr(NAME_COLUMN) : "");
    table.rows.push_back(std::move(row));
    table.lines.emplace_back(line);
  }
  while (i < lines.size() && fn_Trimmed(lines[i]).empty()) ++i;
  // The first non-blank line after the rows is the verdict, but only if it mentions LRFD.
  if (i < lines.size() && fn_Contains(lines[i], "LRFD")) table.verdict = fn_Trimmed(lines[i]);
  // True only when at least one row was read.
  return !table.rows.empty();
}

}  // namespace ormyx::host
