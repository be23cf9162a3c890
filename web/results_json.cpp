// The results document of a run, written by the command's own writer
// (host/json_report) from run files in the in-memory file system: what
// `ormyx --json` writes. Returns "" when the document was written, otherwise
// why it was not.
#include <string>

#include "host/json_report.h"

extern "C" __attribute__((used, visibility("default"))) const char* ormyx_write_results_json(
    const char* plot_path, const char* message_path, const char* report_path, const char* json_path,
    const char* input_name, int status) {
  static std::string why;
  why.clear();
  ormyx::host::Json_Run_Info info;
  info.input_name = input_name;
  info.has_status = true;  // the module's run always returns the engine's status
  info.status = status;
  bool plot_read = false;
  if (ormyx::host::fn_Write_Run_Json(plot_path, message_path, report_path, json_path, info,
                                     plot_read, why))
    return "";
  if (why.empty()) why = "the results document could not be written";
  return why.c_str();
}
