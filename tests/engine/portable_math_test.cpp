// The engine's own math functions (musl's, in third_party/musl_math) against
// exact results and against the long-double functions of the system library,
// an independent implementation with eleven more bits: every value within one
// unit in the last place of double (two for the hyperbolic functions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/portable_math.h"

namespace math = ormyx::math;

namespace {

// Distance of a from the reference r in units of the last place of double at r.
long double Ulps(double a, long double r) {
  const double rd = static_cast<double>(r);
  const double up = std::nextafter(std::fabs(rd), std::numeric_limits<double>::infinity());
  const long double ulp = static_cast<long double>(up) - std::fabs(static_cast<long double>(rd));
  return std::fabs(static_cast<long double>(a) - r) / ulp;
}

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

struct Exact_Case {
  const char* what;
  double value;
  double expected;
};

// Results that are exact in double (or the double nearest an exact constant),
// which a faithful implementation must return bit for bit.
TEST(PortableMath, ExactResults) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Exact_Case> cases = {
      {"pow(2, 10)", math::pow(2.0, 10.0), 1024.0},
      {"pow(-2, 3)", math::pow(-2.0, 3.0), -8.0},
      {"pow(9, 0.5)", math::pow(9.0, 0.5), 3.0},
      {"pow(10, 22)", math::pow(10.0, 22.0), 1e22},
      {"pow(x, 0)", math::pow(123.456, 0.0), 1.0},
      {"pow(0, -1)", math::pow(0.0, -1.0), inf},
      {"sin(0)", math::sin(0.0), 0.0},
      {"cos(0)", math::cos(0.0), 1.0},
      {"tan(0)", math::tan(0.0), 0.0},
      {"exp(0)", math::exp(0.0), 1.0},
      {"exp(710) overflows", math::exp(710.0), inf},
      {"exp(-746) underflows", math::exp(-746.0), 0.0},
      {"log(1)", math::log(1.0), 0.0},
      {"log(0)", math::log(0.0), -inf},
      {"log10(1000)", math::log10(1000.0), 3.0},
      {"log10(1e-5)", math::log10(1e-5), -5.0},
      {"cbrt(-27)", math::cbrt(-27.0), -3.0},
      {"cbrt(0.125)", math::cbrt(0.125), 0.5},
      {"acos(1)", math::acos(1.0), 0.0},
      {"acos(-1)", math::acos(-1.0), M_PI},
      {"asin(1)", math::asin(1.0), M_PI / 2},
      {"atan(inf)", math::atan(inf), M_PI / 2},
      {"atan2(0, -1)", math::atan2(0.0, -1.0), M_PI},
      {"atan2(1, 1)", math::atan2(1.0, 1.0), M_PI / 4},
      {"tanh(30)", math::tanh(30.0), 1.0},
      {"tanh(-30)", math::tanh(-30.0), -1.0},
      {"sinh(0)", math::sinh(0.0), 0.0},
      {"cosh(0)", math::cosh(0.0), 1.0},
      // sin of the double nearest pi is pi minus that double (to 1e-32).
      {"sin(pi)", math::sin(M_PI), 1.2246467991473532e-16},
  };
  for (const auto& c : cases) EXPECT_EQ(Bits(c.value), Bits(c.expected)) << c.what << " = " << c.value;
  EXPECT_TRUE(std::isnan(math::log(-1.0)));
  EXPECT_TRUE(std::isnan(math::pow(-8.0, 1.0 / 3.0)));
  EXPECT_TRUE(std::isnan(math::acos(1.5)));
  EXPECT_TRUE(std::isnan(math::sin(inf)));
  EXPECT_TRUE(std::signbit(math::tanh(-0.0)));
  EXPECT_TRUE(std::signbit(math::sin(-0.0)));
}

struct Unary_Case {
  const char* name;
  double (*f)(double);
  long double (*reference)(long double);
  long double bound;  // ulps
  std::vector<double> arguments;
};

struct Binary_Case {
  const char* name;
  double (*f)(double, double);
  long double (*reference)(long double, long double);
  std::vector<std::pair<double, double>> arguments;
};

// Ordinary and hard arguments (large ones that need the long reduction by
// pi/2, arguments near the branch points of each formula) within one ulp;
// musl's hyperbolic functions, built on expm1 with a few more roundings, within
// two (tanh reaches 1.96 near 0.22).
TEST(PortableMath, WithinOneUlpOfLongDouble) {
  const std::vector<Unary_Case> unary = {
      {"sin", math::sin, sinl, 1, {0.5, 3.0, -1e-5, 0.7853981633974483, 1e6, 1e22}},
      {"cos", math::cos, cosl, 1, {1.0, M_PI / 3, -2.5, 1e-3, 1e300}},
      {"tan", math::tan, tanl, 1, {0.7, 1.5, -40 * M_PI / 180, 1e-8, 1e100}},
      {"asin", math::asin, asinl, 1, {0.3, -0.97, 1e-9, 0.5}},
      {"acos", math::acos, acosl, 1, {-0.4, 0.999, 0.5, -0.999999}},
      {"atan", math::atan, atanl, 1, {2.0, -0.1, 1e10, 0.4375}},
      {"exp", math::exp, expl, 1, {1.5, -20.25, 700.0, 1e-10, -700.0}},
      {"log", math::log, logl, 1, {3.0, 1.0001, 1e-300, 0.9999, 1e300}},
      {"log10", math::log10, log10l, 1, {2.0, 0.37, 1e-5, 12345.678}},
      {"tanh", math::tanh, tanhl, 2, {0.8, -3.14, 1e-4, 0.55, -0.21555000000000035, 19.0}},
      {"sinh", math::sinh, sinhl, 2, {1.2, -0.01, 25.0, 710.0}},
      {"cosh", math::cosh, coshl, 2, {-0.9, 30.0, 1e-3, 710.0}},
      {"cbrt", math::cbrt, cbrtl, 1, {27.5, -1e-10, 3.0, 1e300}},
  };
  const std::vector<Binary_Case> binary = {
      {"atan2", math::atan2, atan2l, {{1.0, -2.0}, {-3.0, 0.5}, {1e-300, 1.0}, {2.0, 1e-5}}},
      {"pow", math::pow, powl, {{1.7, 2.3}, {0.5, 0.333}, {10.0, -7.0}, {2.5, 40.0}, {0.999, 1e5}, {7.0, -0.25}}},
  };
  for (const auto& c : unary)
    for (double x : c.arguments)
      EXPECT_LE(Ulps(c.f(x), c.reference(x)), c.bound) << c.name << "(" << x << ") = " << c.f(x);
  for (const auto& c : binary)
    for (const auto& [x, y] : c.arguments)
      EXPECT_LE(Ulps(c.f(x, y), c.reference(x, y)), 1.0L) << c.name << "(" << x << ", " << y << ") = " << c.f(x, y);
}

}  // namespace
