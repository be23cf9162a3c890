/* The vendored musl math functions under their ormyx_ names (see README.md). */
#ifndef ORMYX_MATH_H
#define ORMYX_MATH_H

#ifdef __cplusplus
extern "C" {
#endif

/* Each name is what the macros in libm.h make of a musl function's name when its source compiles,
   so these declarations reach those definitions; the extern "C" block keeps C++ callers from
   mangling them. */
double ormyx_sin(double);
double ormyx_cos(double);
double ormyx_tan(double);
double ormyx_asin(double);
double ormyx_acos(double);
double ormyx_atan(double);
double ormyx_atan2(double, double);
double ormyx_exp(double);
double ormyx_expm1(double);
double ormyx_log(double);
double ormyx_log10(double);
double ormyx_pow(double, double);
double ormyx_sinh(double);
double ormyx_cosh(double);
double ormyx_tanh(double);
double ormyx_cbrt(double);

#ifdef __cplusplus
}
#endif

#endif
