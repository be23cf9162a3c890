// The positional input as the engine reads it: lines (LF, CR LF or a lone CR;
// control characters as blanks; text lines cut at 256 characters, data lines
// refused beyond 4096) and free-form reads (values across lines, commas,
// the rest of a line dropped when a read ends), failing with the line number.
// Used by model_inp.cpp.
#pragma once
#include <string>
#include <vector>

#include "input/tokenizer.h"

namespace ormyx::host::model_inp {

constexpr std::size_t TEXT_LIMIT = 256;   // characters of a text line
constexpr std::size_t DATA_LIMIT = 4096;  // characters of a data line

struct Inp_Failure {
  int line;
  std::string message;
};

// The file as lines: LF, CR LF or a lone CR end a line; control characters
// read as blanks.
class Inp_Lines {
 public:
  explicit Inp_Lines(const std::string& text) {
    std::string line;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      any = true;
      if (c == '\n' || c == '\r') {
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines_.push_back(line);
        line.clear();
        any = false;
        continue;
      }
      line.push_back(static_cast<unsigned char>(c) < 32 ? ' ' : c);
    }
    if (any) lines_.push_back(line);
  }
  int number() const { return int(next_); }  // of the line last read
  bool at_end() const { return next_ >= lines_.size(); }
  // The next line whole (text line): at most 256 characters count.
  std::string text(const std::string& what) {
    if (at_end()) Fail_End(what);
    std::string l = lines_[next_++];
    if (l.size() > TEXT_LIMIT) l.resize(TEXT_LIMIT);
    return l;
  }
  std::string data(const std::string& what, const char* name) {
    if (at_end()) Fail_End(what + "; " + name + " was expected");
    const std::string& l = lines_[next_++];
    if (l.size() > DATA_LIMIT)
      throw Inp_Failure{number(), "reading " + what + ": a line longer than 4096 characters"};
    return l;
  }
  [[noreturn]] void Fail_End(const std::string& what) const {
    throw Inp_Failure{number(), "the file ends before END, while reading " + what};
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// One free-form read, as the engine's Free_Read.
class Free {
 public:
  Free(Inp_Lines& lines, std::string what) : lines_(lines), what_(std::move(what)) {}
  double real(const char* name) {
    const std::string item = next(name);
    double x = 0.0;
    if (!Parse_Real(item, x)) Bad(item, name);
    return x;
  }
  int integer(const char* name) {
    const std::string item = next(name);
    int32_t i = 0;
    if (!Parse_Integer(item, i)) Bad(item, name);
    return i;
  }
  std::string word(const char* name) { return next(name); }

 private:
  [[noreturn]] void Bad(const std::string& item, const char* name) {
    throw Inp_Failure{lines_.number(), "reading " + what_ + ": " + name + " was expected, found \"" +
                                           item + "\""};
  }
  std::string next(const char* name) {
    for (;;) {
      if (!have_) {
        line_ = lines_.data(what_, name);
        have_ = true;
        pos_ = 0;
      }
      while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
      if (pos_ >= line_.size()) {
        have_ = false;
        continue;
      }
      if (line_[pos_] == ',') {
        ++pos_;
        continue;
      }
      const std::size_t start = pos_;
      while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != ',') ++pos_;
      std::string item = line_.substr(start, pos_ - start);
      if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;
      return item;
    }
  }
  Inp_Lines& lines_;
  std::string what_;
  std::string line_;
  std::size_t pos_ = 0;
  bool have_ = false;
};

}  // namespace ormyx::host::model_inp
