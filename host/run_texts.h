// The one reader of the text run files besides the plot file, shared by the
// batch runner, the report page and the results document: the outcome lines,
// closing line and warning and error blocks of the run-message file and the
// report, the report's warning summary, ground surface depth and LRFD
// performance table.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormyx::host {

// Lines of a text as views into it, trailing blanks, tabs and carriage
// returns removed.
std::vector<std::string_view> fn_Text_Lines(std::string_view text);
// A line without blanks, tabs and carriage returns at either end.
std::string_view fn_Trimmed(std::string_view s);

// The lines of the run-message file that say how the run ended: every error
// block from its header on, lines with an error code, the closing lines.
std::vector<std::string> fn_Outcome_Lines(const std::string& message_text);

enum Error_Kind { NO_ERROR, INPUT_ERROR, RUNTIME_ERROR };

// How the closing lines of the report or run-message file say the run ended.
struct Run_Closing {
  std::string_view line;  // the last "The analysis ended ..." line, trimmed; empty when none
  bool found = false;     // it ended normally or on an error
  bool normal = false;
  bool warnings = false;  // "ended with one or more warning messages" or a warning summary
  Error_Kind kind = NO_ERROR;
  long number = 0;        // the error number
};
Run_Closing fn_Run_Closing(const std::vector<std::string_view>& lines);

// A block of the report or run-message file: a header line ("**** ... ****")
// and the lines after it, up to the next header, progress line or closing
// line.
struct Text_Block {
  std::string_view header;      // trimmed
  std::size_t header_line = 0;
  std::size_t end = 0;          // the line after the block
  bool warning = false;         // a warning, or an error that does not stop the run
  bool non_fatal = false;       // "(NON-FATAL)" in the header
  Error_Kind error = NO_ERROR;  // the fatal input or runtime error it reports
  std::optional<long> number;   // the number in the header
  std::string code;             // of a fatal error: INPnnnnn or RUNnnnnn
};
std::vector<Text_Block> fn_Text_Blocks(const std::vector<std::string_view>& lines);

// Lines from..to joined by line breaks, blank lines at both ends left out.
std::string fn_Join_Lines(const std::vector<std::string_view>& lines, std::size_t from,
                          std::size_t to);

// One warning or error block of the run-message file as the report page
// shows it.
struct Message_Block {
  enum Kind { WARNING, ERROR, NOTE } kind = NOTE;
  std::string header;               // the "**** ... ****" line, trimmed
  std::vector<std::string> lines;   // the text after it
  int times = 1;                    // blocks of one kind are shown once
};

// The first non-empty text line of a block ("" when none).
std::string fn_First_Text(const Message_Block& b);

// Warning and error blocks in file order, blocks with the same header and
// first line merged (the first one kept, with the count), at most
// max_blocks distinct blocks (the rest counted in dropped).
std::vector<Message_Block> fn_Message_Blocks(const std::string& message_text, int max_blocks,
                                             int& dropped);

// One entry of the report's warning summary: "The following warning was
// reported N times", the warning's header and its text.
struct Warning_Summary_Entry {
  std::string count;   // the "The following warning was reported ..." line
  std::string title;   // the warning's header, "Warning" when it has none
  std::string text;    // its text ("" when it was written before)
};
std::vector<Warning_Summary_Entry> fn_Warning_Summary(const std::vector<std::string_view>& report);

// The input's name as the report header and the run messages give it; "" when none.
std::string fn_Input_Name(const std::vector<std::string_view>& lines);

// The depth of the ground surface below the pile head from the report, in
// the plot file's length unit (inches for US customary, else as printed).
bool fn_Ground_Depth(const std::string& report_text, int iunits, double& depth);

// The LRFD performance table of the report, read by column: per load
// combination the texts of case, section, resistance factor, factored
// capacity, maximum moment, fraction mobilized, verdict, maximum shear, head
// deflection, head rotation and combination name, as printed; the verdict
// line below the table.
struct LRFD_Table {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> lines;  // each row's line as printed
  std::string verdict;
};
bool fn_LRFD_Table(const std::string& report_text, LRFD_Table& table);

}  // namespace ormyx::host
