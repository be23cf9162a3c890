// Automatic placement of bars and strands: bars on a circle, strands on a
// circle or on the perimeter of a square.
#include "section/bar_placement.h"

#include <cmath>

#include "engine/portable_math.h"

namespace ormyx {

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double SIN_60 = 0.8660254037844386;

}  // namespace

// Checks run in order and the first failure is returned; n times b is formed in 64 bits, so a
// large product is compared without overflowing.
const char* fn_Circle_Geometry_Fault(double D, double c, double d, int32_t n, int32_t b) {
  if (n < 1) return "the number of positions is below 1";
  if (b < 1) return "the number of bars per position is below 1";
  if (b > 3) return "more than 3 bars per position";
  if (int64_t(n) * b > MAX_SECTION_BARS) return "more than 300 bars";
  if (!(D > 0.0)) return "the section diameter is not above 0";
  if (!(c > 0.0)) return "the cover is not above 0";
  if (!(d > 0.0)) return "the bar diameter is not above 0";
  if (D < d) return "the bar diameter exceeds the section diameter";
  // A bar diameter above 100 in magnitude counts as 0 for the radius, as in Place_Bars_In_Circle:
  // D = 30, c = 3, d = 1 gives (30 - 1)/2 - 3 = 11.5.
  const double dp = std::fabs(d) > 100.0 ? 0.0 : d;
  if (!((D - dp) / 2.0 - c > 0.0)) return "the radius of the bar centres is not above 0";
  return nullptr;
}

void Place_Bars_In_Circle(Coordinate_List& x, Coordinate_List& y, double D, double c, double d,
                          int32_t n, int32_t b) {
  // Cleared first, so a rejected geometry leaves zeros and a single bar stays at the origin.
  x.fill(0.0);
  y.fill(0.0);
  if (fn_Circle_Geometry_Fault(D, c, d, n, b)) return;
  if (std::fabs(d) > 100.0) d = 0.0;
  const double R = (D - d) / 2.0 - c;
  const double step = TWO_PI / n;
  // This is the angle one bar diameter subtends on the circle. The two bars of a bundle sit
  // alpha/2 either side of the position, about d apart: R = 11.5 and d = 1 give alpha ≈ 0.087 rad.
  const double alpha = d / R;
  for (int i = 1; i <= n; ++i) {
    const double theta = (i - 1) * step;
    if (b == 1) {
      if (n == 1) break;  // the single bar at the centre
      x[i] = R * math::cos(theta);
      y[i] = R * math::sin(theta);
    } else if (b == 2 && n == 1) {
      // One position of two bars puts them side by side on the x axis, with y kept at 0 from the
      // clearing.
      x[1] = -d / 2.0;
      x[2] = d / 2.0;
    } else {
      // Position i fills entries b(i-1)+1 to b·i; with b = 3 the second position fills 4 to 6.
      const int k = b * (i - 1);
      x[k + 1] = R * math::cos(theta - alpha / 2.0);
      y[k + 1] = R * math::sin(theta - alpha / 2.0);
      x[k + 2] = R * math::cos(theta + alpha / 2.0);
      y[k + 2] = R * math::sin(theta + alpha / 2.0);
      if (b == 3) {
        // The third bar lies d sin 60 inward on the position's ray, roughly at the apex of an
        // equilateral triangle of side d over the other two.
        const double r3 = R - d * SIN_60;
        x[k + 3] = r3 * math::cos(theta);
        y[k + 3] = r3 * math::sin(theta);
      }
    }
  }
}

const char* fn_Square_Geometry_Fault(double W, double c, double d, int32_t N) {
  if (N < 1) return "the number of strands is below 1";
  if (N == 2 || N == 3) return "2 or 3 strands cannot be placed on a square";
  if (N > MAX_SECTION_BARS) return "more than 300 strands";
  if (!(W > 0.0)) return "the pile width is not above 0";
  if (N >= 4 && !((W - d) / 2.0 - c > 0.0)) return "the half-side of the strand square is not above 0";
  return nullptr;
}

void Place_Strands_On_Square(Coordinate_List& x, Coordinate_List& y, double W, double c, double d,
                             int32_t N, int32_t arrangement) {
  if (fn_Square_Geometry_Fault(W, c, d, N)) return;
  // Nothing is cleared here; an unknown arrangement places nothing.
  if (arrangement != 1 && arrangement != 2) return;
  if (N == 1) {
    x[1] = 0.0;
    y[1] = 0.0;
    return;
  }
  const double a = (W - d) / 2.0 - c;
  // Rows hold the corners and sides do not. N = 10 gives b = 2, r = 2: arrangement 1 makes rows of
  // 4 and sides of 1, arrangement 2 rows of 3 and sides of 2, 10 either way. Odd N adds the centre
  // strand.
  const int b = N / 4;
  const int r = N % 4;
  int per_row = b + 1, per_side = b - 1;
  if (r >= 2) {
    if (arrangement == 1) per_row = b + 2;
    else per_side = b;
  }
  int k = 0;
  for (int i = 1; i <= per_row; ++i) {  // bottom row, left to right
    ++k;
    x[k] = -a + (i - 1) * 2.0 * a / (per_row - 1);
    y[k] = -a;
  }
  for (int j = 1; j <= per_side; ++j) {  // right side, upwards
    ++k;
    x[k] = a;
    y[k] = -a + j * 2.0 * a / (per_side + 1);
  }
  for (int i = 1; i <= per_row; ++i) {  // top row, right to left
    ++k;
    x[k] = a - (i - 1) * 2.0 * a / (per_row - 1);
    y[k] = a;
  }
  for (int j = 1; j <= per_side; ++j) {  // left side, downwards
    ++k;
    x[k] = -a;
    y[k] = a - j * 2.0 * a / (per_side + 1);
  }
  if (N % 2 == 1) {
    x[N] = 0.0;
    y[N] = 0.0;
  }
}

}  // namespace ormyx
