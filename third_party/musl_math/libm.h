/* Replaces musl's internal src/internal/libm.h for the functions vendored
 * here. It includes no system <math.h>: the few libm names the sources use are
 * defined below, and every function and table of these sources is renamed
 * with an ormyx_ prefix, so that none of them can meet the system libm's
 * symbols of the same names (glibc's static libm defines __sin, __exp_data,
 * __math_oflow and their kin too). The helper macros are musl's, unchanged. */
#ifndef ORMYX_MUSL_LIBM_H
#define ORMYX_MUSL_LIBM_H

#include <float.h>
#include <stdint.h>

/* The sources assume double arithmetic evaluated in double (SSE2 on x86-64,
 * WebAssembly); a target with wider evaluation would give other digits. */
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "the vendored math functions need FLT_EVAL_METHOD == 0"
#endif
/* Never the fused multiply-add paths of log and pow, even where the target
 * has FMA: both builds take the same plain path. */
#undef __FP_FAST_FMA

typedef double double_t;
typedef float float_t;

#define hidden __attribute__((__visibility__("hidden")))

/* The exported functions. */
#define sin ormyx_sin
#define cos ormyx_cos
#define tan ormyx_tan
#define asin ormyx_asin
#define acos ormyx_acos
#define atan ormyx_atan
#define atan2 ormyx_atan2
#define exp ormyx_exp
#define expm1 ormyx_expm1
#define log ormyx_log
#define log10 ormyx_log10
#define pow ormyx_pow
#define sinh ormyx_sinh
#define cosh ormyx_cosh
#define tanh ormyx_tanh
#define cbrt ormyx_cbrt
#define scalbn ormyx_scalbn
#define floor ormyx_floor

/* The kernels, tables and error helpers. */
#define __sin ormyx___sin
#define __cos ormyx___cos
#define __tan ormyx___tan
#define __rem_pio2 ormyx___rem_pio2
#define __rem_pio2_large ormyx___rem_pio2_large
#define __expo2 ormyx___expo2
#define __exp_data ormyx___exp_data
#define __log_data ormyx___log_data
#define __pow_log_data ormyx___pow_log_data
#define __math_xflow ormyx___math_xflow
#define __math_oflow ormyx___math_oflow
#define __math_uflow ormyx___math_uflow
#define __math_divzero ormyx___math_divzero
#define __math_invalid ormyx___math_invalid

/* Exact IEEE operations: the compiler's built-ins (one instruction each on
 * x86-64 and in WebAssembly). */
#define sqrt(x) __builtin_sqrt(x)
#define fabs(x) __builtin_fabs(x)
#define isnan(x) __builtin_isnan(x)
#define INFINITY __builtin_inf()
#define NAN __builtin_nan("")

double sin(double);
double cos(double);
double tan(double);
double asin(double);
double acos(double);
double atan(double);
double atan2(double, double);
double exp(double);
double expm1(double);
double log(double);
double log10(double);
double pow(double, double);
double sinh(double);
double cosh(double);
double tanh(double);
double cbrt(double);
double scalbn(double, int);
double floor(double);

/* Support non-nearest rounding mode.  */
#define WANT_ROUNDING 1
/* Support signaling NaNs.  */
#define WANT_SNAN 0

#define issignalingf_inline(x) 0
#define issignaling_inline(x) 0

#define TOINT_INTRINSICS 0

/* Helps static branch prediction so hot path can be better optimized.  */
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)

/* Evaluate an expression as the specified type. With standard excess
   precision handling a type cast or assignment is enough (with
   -ffloat-store an assignment is required, in old compilers argument
   passing and return statement may not drop excess precision).  */

static inline float eval_as_float(float x)
{
	float y = x;
	return y;
}

static inline double eval_as_double(double x)
{
	double y = x;
	return y;
}

/* fp_barrier returns its input, but limits code transformations
   as if it had a side-effect (e.g. observable io) and returned
   an arbitrary value.  */

static inline float fp_barrierf(float x)
{
	volatile float y = x;
	return y;
}

static inline double fp_barrier(double x)
{
	volatile double y = x;
	return y;
}

/* fp_force_eval ensures that the input value is computed when that's
   otherwise unused.  */

static inline void fp_force_evalf(float x)
{
	volatile float y;
	y = x;
	(void)y;
}

static inline void fp_force_eval(double x)
{
	volatile double y;
	y = x;
	(void)y;
}

#define FORCE_EVAL(x) do {                        \
	if (sizeof(x) == sizeof(float)) {         \
		fp_force_evalf(x);                \
	} else {                                  \
		fp_force_eval(x);                 \
	}                                         \
} while(0)

#define asuint(f) ((union{float _f; uint32_t _i;}){f})._i
#define asfloat(i) ((union{uint32_t _i; float _f;}){i})._f
#define asuint64(f) ((union{double _f; uint64_t _i;}){f})._i
#define asdouble(i) ((union{uint64_t _i; double _f;}){i})._f

#define EXTRACT_WORDS(hi,lo,d)                    \
do {                                              \
  uint64_t __u = asuint64(d);                     \
  (hi) = __u >> 32;                               \
  (lo) = (uint32_t)__u;                           \
} while (0)

#define GET_HIGH_WORD(hi,d)                       \
do {                                              \
  (hi) = asuint64(d) >> 32;                       \
} while (0)

#define GET_LOW_WORD(lo,d)                        \
do {                                              \
  (lo) = (uint32_t)asuint64(d);                   \
} while (0)

#define INSERT_WORDS(d,hi,lo)                     \
do {                                              \
  (d) = asdouble(((uint64_t)(hi)<<32) | (uint32_t)(lo)); \
} while (0)

#define SET_HIGH_WORD(d,hi)                       \
  INSERT_WORDS(d, hi, (uint32_t)asuint64(d))

#define SET_LOW_WORD(d,lo)                        \
  INSERT_WORDS(d, asuint64(d)>>32, lo)

hidden int    __rem_pio2_large(double*,double*,int,int,int);

hidden int    __rem_pio2(double,double*);
hidden double __sin(double,double,int);
hidden double __cos(double,double);
hidden double __tan(double,double,int);
hidden double __expo2(double,double);

/* error handling functions */
hidden double __math_xflow(uint32_t, double);
hidden double __math_uflow(uint32_t);
hidden double __math_oflow(uint32_t);
hidden double __math_divzero(uint32_t);
hidden double __math_invalid(double);

#endif
