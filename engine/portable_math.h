// The transcendental functions of every computation whose digits reach an
// output file. Engine code calls math::sin and its kin, never std::sin: these
// are musl's functions carried in third_party/musl_math and compiled alike in
// the command and the WebAssembly build, so that both (and every CPU) give the
// same digits, which neither glibc's libm nor the toolchain's libm promise.
#pragma once
#include "third_party/musl_math/ormyx_math.h"

namespace ormyx::math {

inline double sin(double x) { return ormyx_sin(x); }
inline double cos(double x) { return ormyx_cos(x); }
inline double tan(double x) { return ormyx_tan(x); }
inline double asin(double x) { return ormyx_asin(x); }
inline double acos(double x) { return ormyx_acos(x); }
inline double atan(double x) { return ormyx_atan(x); }
inline double atan2(double y, double x) { return ormyx_atan2(y, x); }
inline double exp(double x) { return ormyx_exp(x); }
inline double log(double x) { return ormyx_log(x); }
inline double log10(double x) { return ormyx_log10(x); }
inline double pow(double x, double y) { return ormyx_pow(x, y); }
inline double tanh(double x) { return ormyx_tanh(x); }
inline double sinh(double x) { return ormyx_sinh(x); }
inline double cosh(double x) { return ormyx_cosh(x); }
inline double cbrt(double x) { return ormyx_cbrt(x); }

}  // namespace ormyx::math
