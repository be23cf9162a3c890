// Automatic placement of bars on a circle and of strands on a square:
// positions worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "section/bar_placement.h"

namespace {

using namespace ormyx;

// ---------------------------------------------------------------------------
// Strands on a square: layouts worked by hand. W = 2(a + c) with d = 0.

struct Square_Case {
  int N;
  int arrangement;
  double a;
  std::vector<std::pair<double, double>> xy;
};

TEST(PlaceStrandsOnSquare, LayoutsByHand) {
  const std::vector<Square_Case> cases = {
      {16, 1, 10.0, {{-10, -10}, {-5, -10}, {0, -10}, {5, -10}, {10, -10},  // bottom row
                     {10, -5}, {10, 0}, {10, 5},                            // right side
                     {10, 10}, {5, 10}, {0, 10}, {-5, 10}, {-10, 10},       // top row
                     {-10, 5}, {-10, 0}, {-10, -5}}},                       // left side
      {12, 1, 9.0, {{-9, -9}, {-3, -9}, {3, -9}, {9, -9}, {9, -3}, {9, 3},
                    {9, 9}, {3, 9}, {-3, 9}, {-9, 9}, {-9, 3}, {-9, -3}}},
      {12, 2, 9.0, {{-9, -9}, {-3, -9}, {3, -9}, {9, -9}, {9, -3}, {9, 3},
                    {9, 9}, {3, 9}, {-3, 9}, {-9, 9}, {-9, 3}, {-9, -3}}},
      {10, 1, 9.0, {{-9, -9}, {-3, -9}, {3, -9}, {9, -9}, {9, 0},
                    {9, 9}, {3, 9}, {-3, 9}, {-9, 9}, {-9, 0}}},
      {10, 2, 9.0, {{-9, -9}, {0, -9}, {9, -9}, {9, -3}, {9, 3},
                    {9, 9}, {0, 9}, {-9, 9}, {-9, 3}, {-9, -3}}},
      {9, 1, 6.0, {{-6, -6}, {0, -6}, {6, -6}, {6, 0}, {6, 6}, {0, 6}, {-6, 6}, {-6, 0}, {0, 0}}},
      {4, 1, 5.0, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
      {1, 1, 5.0, {{0, 0}}},
  };
  for (const Square_Case& c : cases) {
    SCOPED_TRACE("N = " + std::to_string(c.N) + ", arrangement " + std::to_string(c.arrangement));
    Coordinate_List x, y;
    x.fill(99.0);
    y.fill(99.0);
    const double cover = 1.0;
    ASSERT_EQ(fn_Square_Geometry_Fault(2.0 * (c.a + cover), cover, 0.0, c.N), nullptr);
    Place_Strands_On_Square(x, y, 2.0 * (c.a + cover), cover, 0.0, c.N, c.arrangement);
    for (int i = 1; i <= c.N; ++i) {
      EXPECT_NEAR(x[i], c.xy[i - 1].first, 1e-12) << "strand " << i;
      EXPECT_NEAR(y[i], c.xy[i - 1].second, 1e-12) << "strand " << i;
    }
    EXPECT_EQ(x[c.N + 1], 99.0);  // entries beyond the strands are left alone
  }
}

// ---------------------------------------------------------------------------
// Bars on a circle: positions worked by hand.

TEST(PlaceBarsInCircle, EightBarsOnRadius14_5) {
  // D = 36, cover 3, d = 1: R = (36 - 1)/2 - 3 = 14.5, bars every 45 degrees.
  Coordinate_List x, y;
  Place_Bars_In_Circle(x, y, 36.0, 3.0, 1.0, 8, 1);
  const double s = 14.5 / std::sqrt(2.0);
  const double ex[] = {14.5, s, 0, -s, -14.5, -s, 0, s};
  const double ey[] = {0, s, 14.5, s, 0, -s, -14.5, -s};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(x[i], ex[i - 1], 1e-12) << i;
    EXPECT_NEAR(y[i], ey[i - 1], 1e-12) << i;
  }
  EXPECT_EQ(x[9], 0.0);
}

TEST(PlaceBarsInCircle, GroupsOfTwoAndThreeBars) {
  Coordinate_List x, y;
  // One position of two bars: side by side at the centre.
  Place_Bars_In_Circle(x, y, 36.0, 3.0, 1.0, 1, 2);
  EXPECT_EQ(x[1], -0.5);
  EXPECT_EQ(x[2], 0.5);
  EXPECT_EQ(y[1], 0.0);
  EXPECT_EQ(y[2], 0.0);
  // A single bar sits at the centre.
  Place_Bars_In_Circle(x, y, 36.0, 3.0, 1.0, 1, 1);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(y[1], 0.0);
  // Bundles of three: on a large circle (where the arc is nearly straight)
  // the bars of a bundle touch each other; each bundle is centred on its
  // position angle with its inner bar d*sqrt(3)/2 inside the circle.
  const double d = 1.0, R = 996.5;
  Place_Bars_In_Circle(x, y, 2000.0, 3.0, d, 4, 3);
  for (int i = 1; i <= 4; ++i) {
    const int k = 3 * (i - 1);
    const double theta = (i - 1) * M_PI / 2.0;
    auto dist = [&](int a, int b) { return std::hypot(x[a] - x[b], y[a] - y[b]); };
    EXPECT_NEAR(dist(k + 1, k + 2), d, 2e-4);
    EXPECT_NEAR(dist(k + 1, k + 3), d, 2e-4);
    EXPECT_NEAR(dist(k + 2, k + 3), d, 2e-4);
    EXPECT_NEAR(std::hypot(x[k + 1], y[k + 1]), R, 1e-12);
    EXPECT_NEAR(std::hypot(x[k + 3], y[k + 3]), R - d * std::sqrt(3.0) / 2.0, 1e-12);
    EXPECT_NEAR(std::atan2(y[k + 3], x[k + 3]), std::atan2(std::sin(theta), std::cos(theta)), 1e-12);
  }
}

}  // namespace
