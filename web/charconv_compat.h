// The WebAssembly build's libc++ (13) has no floating-point std::from_chars,
// which the report-page writer's readers of the plot file and the run texts
// use. This header, force-included into those sources in the web build only,
// supplies the double overload with from_chars's rules: no leading blank or
// '+', no hexadecimal form, the longest number at the start consumed, a value
// out of the range of double refused. musl's strtod, which rounds correctly,
// converts the digits.
#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  auto starts = [&](const char* p, const char* word) {
    for (; *word; ++p, ++word)
      if (p >= last || lower(*p) != *word) return false;
    return true;
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (starts(p, "infinity")) p += 8;
  else if (starts(p, "inf")) p += 3;
  else if (starts(p, "nan")) {
    p += 3;
    const char* q = p;
    if (q < last && *q == '(') {
      ++q;
      while (q < last && (digit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
  } else {
    const char* start = p;
    while (p < last && digit(*p)) ++p;
    bool any = p > start;
    if (p < last && *p == '.') {
      const char* frac = ++p;
      while (p < last && digit(*p)) ++p;
      any = any || p > frac;
    }
    if (!any) return {first, errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
      const char* q = p + 1;
      if (q < last && (*q == '+' || *q == '-')) ++q;
      if (q < last && digit(*q)) {
        while (q < last && digit(*q)) ++q;
        p = q;
      }
    }
  }
  const std::string text(first, p);
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {p, errc::result_out_of_range};
  value = v;
  return {p, errc()};
}

}  // namespace std
