// The command's model-file converter in the module: a model file (TOML) and
// a positional input, either way, as `ormyx convert` converts them, and the
// model file's JSON Schema. web/engine_api.js calls these through
// convertModel and modelSchema; the outcome of the last conversion is read
// back through the accessors below.
#include <string>

#include "host/model.h"
#include "host/model_schema.h"

#define ORMYX_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

using ormyx::host::Model;
using ormyx::host::Model_Error;

// The outcome of the last conversion: the text written, or the error.
struct Conversion {
  std::string text;
  std::string message;  // the command's error text
  Model_Error error;    // where: line, column, key path
};
Conversion last;

// "name.toml" for a name "name.inp": the name `ormyx convert` gives the
// model file it writes when no output is named.
std::string Model_File_Name(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  const bool has_extension = dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  return (has_extension ? name.substr(0, dot) : name) + ".toml";
}

}  // namespace

// Converts the text of a model file (from "toml") or a positional input
// (from "inp") named name into a model file (to "toml") or a positional input
// (to "inp"). Returns 0 with the text written, 1 with the error the command
// gives, 2 for a kind other than "toml" or "inp". A model file written from a
// positional input must read back, as `ormyx convert` requires.
ORMYX_EXPORT int ormyx_convert_model(const char* from, const char* to, const char* name, const char* data,
                                     int size) {
  last = Conversion{};
  const std::string source = from, target = to;
  if ((source != "toml" && source != "inp") || (target != "toml" && target != "inp")) return 2;
  const std::string text(data, data + (size > 0 ? size : 0));
  Model m;
  Model_Error& e = last.error;
  const bool read = source == "toml" ? ormyx::host::fn_Read_Model_Toml(text, name, m, e)
                                     : ormyx::host::fn_Read_Model_Inp(text, name, m, e);
  if (!read) {
    last.message = e.text();
    return 1;
  }
  if (target == "inp") {
    last.text = ormyx::host::fn_Write_Model_Inp(m);
    return 0;
  }
  last.text = ormyx::host::fn_Write_Model_Toml(m);
  Model back;
  if (!ormyx::host::fn_Read_Model_Toml(last.text, Model_File_Name(name), back, e)) {
    last.message = std::string(name) + ": the input breaks a rule of the engine, shown in the model file as\n  " +
                   e.text();
    // The place is in the text written, not in the one given: only the key.
    e.line = e.column = 0;
    last.text.clear();
    return 1;
  }
  return 0;
}

ORMYX_EXPORT const char* ormyx_model_text() { return last.text.data(); }
ORMYX_EXPORT int ormyx_model_text_size() { return int(last.text.size()); }
ORMYX_EXPORT const char* ormyx_model_error_message() { return last.message.c_str(); }
ORMYX_EXPORT int ormyx_model_error_line() { return last.error.line; }
ORMYX_EXPORT int ormyx_model_error_column() { return last.error.column; }
ORMYX_EXPORT const char* ormyx_model_error_path() { return last.error.key.c_str(); }

// The JSON Schema of the model file: docs/model-schema.json.
ORMYX_EXPORT const char* ormyx_model_schema() {
  static const std::string schema = ormyx::host::fn_Model_Schema_Json();
  return schema.c_str();
}
