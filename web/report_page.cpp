// The report page of a run, written by the command's own page writer
// (host/html_report) from run files in the in-memory file system: what
// `ormyx --html` and `ormyx plot` write. Returns "" when the page was
// written, otherwise why it was not.
#include <string>

#include "host/html_report.h"

extern "C" __attribute__((used, visibility("default"))) const char* ormyx_write_report_page(
    const char* plot_path, const char* message_path, const char* report_path, const char* html_path,
    const char* title) {
  static std::string why;
  why.clear();
  if (ormyx::host::fn_Write_Run_Html(plot_path, message_path, report_path, html_path, title, why))
    return "";
  if (why.empty()) why = "the page could not be written";
  return why.c_str();
}
