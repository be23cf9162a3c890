// "ormyx convert": positional input and model file, either way; and the
// engine's input text of a model file for a run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/model.h"

namespace ormyx::host {

namespace {

namespace fs = std::filesystem;

// Exit statuses of convert: 0 on success, 1 when a file cannot be read, converted or written, and
// 2 when the command is used wrongly.
constexpr int EXIT_FILE_ERROR = 1;
constexpr int EXIT_USAGE_ERROR = 2;

// A folder is refused with its own message before any open is tried. The file is read in binary,
// so line ends and every byte reach the parsers unchanged.
bool Read_File(const std::string& path, std::string& text, std::string& why) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    why = path + ": is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = path + ": cannot be read";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Read either kind of file into a model: .toml a model file, else positional.
bool Load(const std::string& path, Model& m, std::string& why) {
  std::string text;
  if (!Read_File(path, text, why)) return false;
  Model_Error e;
  // The file name alone picks the parser: a .toml name is read as a model file, and any other name
  // as positional input. When the read fails, the error's text goes into why.
  const bool ok = fn_Is_Model_File(path) ? fn_Read_Model_Toml(text, path, m, e) : fn_Read_Model_Inp(text, path, m, e);
  if (!ok) why = e.text();
  return ok;
}

}  // namespace

// std::filesystem compares the extension case-sensitively, so "pile.TOML" is not a model file.
bool fn_Is_Model_File(const std::string& path) { return fs::path(path).extension() == ".toml"; }

// Goes through the same Load, so a positional file given here is also read and then written back
// as positional text.
bool fn_Model_To_Inp_Text(const std::string& path, std::string& text, std::string& error) {
  Model m;
  if (!Load(path, m, error)) return false;
  text = fn_Write_Model_Inp(m);
  return true;
}

int fn_Run_Convert(const std::string& in, const std::string& out_given) {
  if (in.empty()) {
    std::fputs("ormyx: convert: no input file given\n", stderr);
    return EXIT_USAGE_ERROR;
  }
  std::string out = out_given;
  // Without -o, the output takes the input's name with the other kind's extension: pile.inp gives
  // pile.toml, and pile.toml gives pile.inp.
  if (out.empty()) out = fs::path(in).replace_extension(fn_Is_Model_File(in) ? ".inp" : ".toml").string();
  std::error_code ec;
  // equivalent is asked only when the output exists, since it reports an error for a missing path.
  // This stops the write from truncating the very file that is read.
  if (fs::exists(out, ec) && fs::equivalent(in, out, ec)) {
    std::fprintf(stderr, "ormyx: convert: the output %s would replace the input\n", out.c_str());
    return EXIT_USAGE_ERROR;
  }
  Model m;
  std::string why;
  if (!Load(in, m, why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return EXIT_FILE_ERROR;
  }
  std::string text;
  // The output's extension, not the input's, chooses the writer.
  if (fn_Is_Model_File(out)) {
    text = fn_Write_Model_Toml(m);
    // What is written must read back: the engine's rules hold for it.
    Model back;
    Model_Error e;
    // If the written text does not parse, nothing is written and the run fails with status 1.
    if (!fn_Read_Model_Toml(text, out, back, e)) {
      std::fprintf(stderr, "%s: the input breaks a rule of the engine, shown in the model file as\n  %s\n",
                   in.c_str(), e.text().c_str());
      return EXIT_FILE_ERROR;
    }
  } else {
    text = fn_Write_Model_Inp(m);
  }
  std::ofstream o(out, std::ios::binary | std::ios::trunc);
  o << text;
  // The stream is closed before it is tested, so a failed flush of the buffered text counts as a
  // failed write.
  o.close();
  if (!o) {
    std::fprintf(stderr, "ormyx: convert: cannot write %s\n", out.c_str());
    return EXIT_FILE_ERROR;
  }
  return 0;
}

}  // namespace ormyx::host
