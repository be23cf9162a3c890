// The WebAssembly build's libc++ (13) has no floating-point std::from_chars
// or std::to_chars, which the report-page writer's readers of the plot file
// and the run texts and the model writers use. This header, force-included
// into those sources in the web build only, supplies the double overloads.
//
// from_chars follows from_chars's rules: no leading blank or '+', no
// hexadecimal form, the longest number at the start consumed, a value out of
// the range of double refused (one that overflows, or that underflows to
// zero; a subnormal value is kept, as the native library keeps it). musl's
// strtod, which rounds correctly, converts the digits.
//
// to_chars writes what the standard's shortest form gives: the fewest
// significant digits that read back as the value (the nearest such digits
// when there is a choice), in fixed or scientific notation, whichever is
// shorter, fixed on a tie; an integer in fixed notation is written with all
// its exact digits. musl's printf, which rounds correctly, finds the digits.
#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  // musl also reports an inexact subnormal result as out of range.
  if (errno == ERANGE && (v == 0.0 || std::isinf(v))) return {p, errc::result_out_of_range};
  value = v;
  return {p, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  std::string s;
  if (std::signbit(value)) s = "-";
  const double a = std::fabs(value);
  if (std::isnan(value)) {
    s += "nan";
  } else if (std::isinf(value)) {
    s += "inf";
  } else if (a == 0.0) {
    s += "0";
  } else {
    // The digits (d1 d2 ... dn, without the point) and the decimal exponent
    // of d1.d2...dn: the correctly rounded n digits when they read back,
    // else the other n-digit neighbour of the value when that one does.
    std::string digits;
    int exponent = 0;
    char buf[64];
    auto reads_back = [a](const std::string& d, int e) {
      char t[64];
      std::snprintf(t, sizeof t, "%c.%se%d", d[0], d.c_str() + 1, e);
      return std::strtod(t, nullptr) == a;
    };
    for (int n = 1; n <= 17 && digits.empty(); ++n) {
      std::snprintf(buf, sizeof buf, "%.*e", n - 1, a);
      std::string d(1, buf[0]);
      if (n > 1) d.append(buf + 2, std::size_t(n - 1));
      const int e = std::atoi(std::strchr(buf, 'e') + 1);
      if (std::strtod(buf, nullptr) == a) {
        digits = d;
        exponent = e;
        break;
      }
      // The neighbour on the other side: d - 1 or d + 1 in the last digit.
      std::string o = d;
      int oe = e;
      if (std::strtod(buf, nullptr) > a) {
        std::size_t i = o.size();
        while (i > 0 && o[i - 1] == '0') o[--i] = '9';
        --o[i - 1];
        if (o[0] == '0') {  // 1000 - 1 = 0999: one place lower, a 9 more
          o.erase(0, 1);
          o += '9';
          --oe;
        }
      } else {
        std::size_t i = o.size();
        while (i > 0 && o[i - 1] == '9') o[--i] = '0';
        if (i == 0) {  // 999 + 1 = 1000
          o.insert(0, "1");
          o.pop_back();
          ++oe;
        } else {
          ++o[i - 1];
        }
      }
      if (reads_back(o, oe)) {
        digits = o;
        exponent = oe;
      }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = int(digits.size());
    std::string sci = digits.substr(0, 1);
    if (n > 1) sci += "." + digits.substr(1);
    std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    sci += buf;
    const int fixed_size = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
    if (int(sci.size()) < fixed_size) {
      s += sci;
    } else if (exponent >= n - 1) {
      // An integer: its exact digits.
      std::snprintf(buf, sizeof buf, "%.0f", a);
      s += buf;
    } else if (exponent >= 0) {
      s += digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(std::size_t(exponent) + 1);
    } else {
      s += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
  }
  if (last - first < std::ptrdiff_t(s.size())) return {last, errc::value_too_large};
  std::memcpy(first, s.data(), s.size());
  return {first + s.size(), errc()};
}

}  // namespace std
