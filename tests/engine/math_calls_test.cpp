// Every transcendental function of a computation goes through
// engine/portable_math.h (math::sin and its kin), so that the command and the
// WebAssembly build print the same digits. This test reads the sources of the
// engine and of the host files the web build compiles, with comments and
// literals blanked, and names each file and line that calls std::sin, sin,
// ::pow and the like directly.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string SOURCE = ORMYX_SOURCE_DIR;

// The text with comments, string literals (raw ones too) and character
// literals replaced by spaces; line breaks are kept so that lines still count.
std::string Code_Only(const std::string& s) {
  std::string out = s;
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < n; ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < n) {
    if (s.compare(i, 2, "//") == 0) {
      std::size_t e = s.find('\n', i);
      if (e == std::string::npos) e = n;
      blank(i, e);
      i = e;
    } else if (s.compare(i, 2, "/*") == 0) {
      std::size_t e = s.find("*/", i + 2);
      e = e == std::string::npos ? n : e + 2;
      blank(i, e);
      i = e;
    } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      std::size_t e = s.find(close, open);
      e = e == std::string::npos ? n : e + close.size();
      blank(i, e);
      i = e;
    } else if (s[i] == '"' || s[i] == '\'') {
      const char q = s[i];
      std::size_t e = i + 1;
      while (e < n && s[e] != q && s[e] != '\n') e += s[e] == '\\' ? 2 : 1;
      e = e < n ? e + 1 : n;
      blank(i, e);
      i = e;
    } else {
      ++i;
    }
  }
  return out;
}

// Lines (1-based) of the text that call a transcendental function other than
// through math::. Member calls (x.log(), p->exp()) are other functions.
std::vector<int> Direct_Calls(const std::string& text) {
  static const std::regex call(
      R"((math::|std::|::|\.|->)?\s*\b(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|)"
      R"(exp|exp2|expm1|log|log10|log2|log1p|pow|cbrt|hypot|erf|erfc|tgamma|lgamma)[fl]?\s*\()");
  std::vector<int> lines;
  std::istringstream in(Code_Only(text));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
      const std::string qualifier = (*m)[1].str();
      if (qualifier == "math::" || qualifier == "." || qualifier == "->") continue;
      lines.push_back(number);
      break;
    }
  return lines;
}

struct Snippet {
  const char* code;
  std::vector<int> lines;
};

// The scanner itself on small texts: what it must flag and what it must pass.
TEST(MathCalls, ScannerFlagsDirectCallsOnly) {
  const std::vector<Snippet> cases = {
      {"double a = std::pow(x, 2);", {1}},
      {"double a = pow(x, 2);", {1}},
      {"double a = ::cos(t);", {1}},
      {"double a = std::tanh (t);", {1}},
      {"double a = std::sinf(t);", {1}},
      {"double a = std::hypot(x, y);", {1}},
      {"x = 1;\ny = 2 * std::log10(z);", {2}},
      {"double a = math::pow(x, 2) + math::exp(-y);", {}},
      {"double a = math:: cos(t);", {}},
      {"double a = std::sqrt(x) + std::fabs(y) + std::floor(z);", {}},
      {"double a = s.log(x); p->exp(2);", {}},
      {"double a = ormyx_sin(x) + Power(x, 2) + Sin_Of(x);", {}},
      {"// std::pow(x, 2) in a comment\nx = 1;", {}},
      {"/* cos(t)\n   sin(t) */ y = math::sin(t);", {}},
      {"const char* s = \"exp(x) \\\" log(y)\";", {}},
      {"const char* s = R\"js(Math.log(x); pow(a, b))js\"; z = std::exp(1);", {1}},
      {"char c = '('; double a = std::acos(c);", {1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Direct_Calls(c.code), c.lines) << c.code;
}

// The engine's folders and the host sources of the web build.
TEST(MathCalls, ComputationsUsePortableMath) {
  std::vector<fs::path> files;
  for (const char* dir : {"engine", "input", "solution", "pycurves", "section"})
    for (const auto& e : fs::recursive_directory_iterator(SOURCE + "/" + dir)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
    }
  for (const char* name : {"html_report.cpp", "report_charts.cpp", "unit_labels.cpp", "increment_check.cpp",
                           "plot_reader.cpp", "run_texts.cpp", "host_util.cpp"})
    files.push_back(SOURCE + "/host/" + name);
  ASSERT_GT(files.size(), 50u);
  for (const auto& f : files) {
    if (f.filename() == "portable_math.h") continue;  // the wrappers themselves
    std::ifstream in(f, std::ios::binary);
    ASSERT_TRUE(in) << f;
    std::stringstream text;
    text << in.rdbuf();
    for (int line : Direct_Calls(text.str()))
      ADD_FAILURE() << fs::relative(f, SOURCE).string() << ":" << line
                    << ": a transcendental function called directly; use math:: (engine/portable_math.h)";
  }
}

}  // namespace
