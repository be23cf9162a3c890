// One problem, two unit systems: each problem of the table is written once in
// US customary units and once in SI units (every value converted with the
// exact factors of its kind), run end to end, and the head deflection and the
// largest bending moment of the two runs must agree to 1e-5. Sand with the
// default subgrade modulus above and below the water table, clays, a weak
// rock and a reinforced-concrete shaft whose bending stiffness comes from its
// moment-curvature analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/plot_records.h"
#include "tests/test_support.h"

using namespace ormyx_test;

namespace {

// Kinds of value and the factor from the US unit of the input to the SI one.
enum Kind { NONE, DEPTH, DIM, AREA, INERTIA, FORCE, MOMENT, UNIT_WEIGHT, COHESION, STRESS, SUBGRADE, PLENGTH };

constexpr double LB_KN = 4.4482216152605e-3;
constexpr double IN_M = 0.0254;
constexpr double FT_M = 0.3048;

double Si_Factor(Kind k) {
  switch (k) {
    case DEPTH: return FT_M;
    case DIM: return 25.4;
    case AREA: return 25.4 * 25.4;
    case INERTIA: return 25.4 * 25.4 * 25.4 * 25.4;
    case FORCE: return LB_KN;
    case MOMENT: return LB_KN * IN_M;
    case UNIT_WEIGHT: return LB_KN / (FT_M * FT_M * FT_M);
    case COHESION: return LB_KN / (FT_M * FT_M);
    case STRESS: return LB_KN / (IN_M * IN_M);
    case SUBGRADE: return LB_KN / (IN_M * IN_M * IN_M);
    case PLENGTH: return IN_M;
    default: return 1.0;
  }
}

struct Value {
  double us;
  Kind kind;
};
using Line = std::vector<Value>;

std::string Format(const Line& line, bool si) {
  std::string s;
  char buf[40];
  for (const Value& v : line) {
    std::snprintf(buf, sizeof buf, "%.15g", si ? v.us * Si_Factor(v.kind) : v.us);
    if (!s.empty()) s += ' ';
    s += buf;
  }
  return s + "\n";
}

// A section: its type code, then lines of values or text.
struct Section_Text {
  int type;
  std::vector<std::pair<Line, std::string>> lines;  // a text line when the Line is empty
};

// An elastic pile, 24 in wide, E = 4e6 psi, I = 16286 in^4.
Section_Text Elastic_Pile(double length_ft) {
  return {11,
          {{{{length_ft, DEPTH}}, ""},
           {{{2, NONE}}, ""},
           {{{4.0e6, STRESS}}, ""},
           {{{24.0, DIM}}, ""},
           {{{24.0, DIM}}, ""},
           {{{452.389, AREA}}, ""},
           {{{452.389, AREA}}, ""},
           {{{16286.0, INERTIA}}, ""},
           {{{16286.0, INERTIA}}, ""}}};
}

// A drilled shaft, 36 in, f'c = 4000 psi, 12 bars of 1.0 in (0.79 in^2),
// fy = 60 ksi, 3 in cover.
Section_Text Concrete_Shaft(double length_ft) {
  return {1,
          {{{{length_ft, DEPTH}}, ""},
           {{{36.0, DIM}}, ""},
           {{{4000.0, STRESS}}, ""},
           {{{0.75, DIM}}, ""},
           {{}, "Use default concrete tensile strength"},
           {{}, "Use internal stress-strain curve for concrete"},
           {{}, "Rebar Arrangement Not Same As Section Above"},
           {{}, "Rebar in circle"},
           {{{60000.0, STRESS}}, ""},
           {{{29.0e6, STRESS}}, ""},
           {{{12, NONE}}, ""},
           {{{1, NONE}}, ""},
           {{{1.0, DIM}}, ""},
           {{{0.79, AREA}}, ""},
           {{{3.0, DIM}}, ""},
           {{{0.0, DIM}}, ""}}};
}

struct Problem {
  const char* name;
  Section_Text section;
  int soil_code;
  Line soil_top, soil_bottom;
  int load_type;
  double V_lb, second;  // second condition: moment in in-lb (type 1) or slope (type 2)
  double thrust_lb;
  double tolerance_in = 1.0e-8;  // convergence tolerance on the deflections
};

std::string Input_Text(const Problem& p, bool si) {
  std::string s = "ORMYXP6\nTITLE\n" + std::string(p.name) + (si ? " (SI)" : " (US)") + "\n\n\n\n\n";
  s += std::string("OPTIONS\nUnits ") + (si ? "SI" : "USCS") +
       "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
       "ComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 500\n";
  s += "MaxDeflection " + Format({{20.0, PLENGTH}}, si);
  s += "Tolerance " + Format({{p.tolerance_in, PLENGTH}}, si);
  s += "Increments 100\nPrintSummaryOnly NO\nPrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\n";
  s += "SECTIONS\n1\n1\n" + std::to_string(p.section.type) + "\n";
  for (const auto& [line, text] : p.section.lines) s += line.empty() ? text + "\n" : Format(line, si);
  s += "SOIL LAYERS\n1\n" + std::to_string(p.soil_code) + " " + Format({{0.0, DEPTH}, {100.0, DEPTH}}, si);
  s += Format(p.soil_top, si) + Format(p.soil_bottom, si);
  s += "LOADING\n1\n1 " + std::to_string(p.load_type) + " " +
       Format({{p.V_lb, FORCE}, {p.second, p.load_type == 1 ? MOMENT : NONE}, {p.thrust_lb, FORCE}, {1, NONE}}, si);
  s += "0\nEND\n";
  return s;
}

struct Answer {
  double y, M;  // head deflection (m) and largest moment (kN-m)
};

Answer Run_Problem(const Problem& p, bool si) {
  const Run_Result r = Run_Engine(Input_Text(p, si));
  // Warnings of unusual input values (negative) are allowed, errors not.
  EXPECT_LE(r.status, 0) << p.name << (si ? " SI\n" : " US\n") << r.report;
  const std::vector<Plot_Node> nodes = Plot_Nodes(r.plot);
  if (nodes.empty()) return {std::nan(""), std::nan("")};
  double M = 0.0;
  for (const Plot_Node& n : nodes) M = std::max(M, std::fabs(n.M));
  if (si) return {nodes.front().y, M};
  return {nodes.front().y * IN_M, M * LB_KN * IN_M};
}

// The moment-curvature iteration of the shaft settles to 1e-6 in, not below
// (the head moves 0.62 in). Clays at 999.9 and 1999.9 psf lie just below the
// bounds of the strength classes of the default epsilon-50 and k (1000 and
// 2000 psf; a value exactly on a bound is one class or the other by the last
// digit of its conversion); the cemented silt's 77.8 pcf lies just below the
// water-table split of 12.225 kN/m3. Moist sand: 115 pcf; submerged sand: 60 pcf (the water-table split is
// 12.225 kN/m3, 77.8 pcf). k = 0 asks for the default subgrade modulus.
const Problem PROBLEMS[] = {
    {"Reese sand above the water table, default k", Elastic_Pile(40.0), 5, {{115.0, UNIT_WEIGHT}, {35.0, NONE}, {0.0, SUBGRADE}},
     {{115.0, UNIT_WEIGHT}, {35.0, NONE}, {0.0, SUBGRADE}}, 1, 20000.0, 0.0, 0.0},
    {"Reese sand below the water table, default k", Elastic_Pile(40.0), 5, {{60.0, UNIT_WEIGHT}, {35.0, NONE}, {0.0, SUBGRADE}},
     {{60.0, UNIT_WEIGHT}, {35.0, NONE}, {0.0, SUBGRADE}}, 1, 20000.0, 0.0, 0.0},
    {"API sand above the water table, default k, phi 42", Elastic_Pile(40.0), 6,
     {{120.0, UNIT_WEIGHT}, {42.0, NONE}, {0.0, SUBGRADE}}, {{120.0, UNIT_WEIGHT}, {42.0, NONE}, {0.0, SUBGRADE}}, 2,
     30000.0, 0.0, 0.0},
    {"API sand below the water table, default k", Elastic_Pile(40.0), 6, {{55.0, UNIT_WEIGHT}, {30.0, NONE}, {0.0, SUBGRADE}},
     {{55.0, UNIT_WEIGHT}, {30.0, NONE}, {0.0, SUBGRADE}}, 1, 15000.0, 100000.0, 0.0},
    {"soft clay", Elastic_Pile(40.0), 1, {{110.0, UNIT_WEIGHT}, {500.0, COHESION}, {0.02, NONE}},
     {{110.0, UNIT_WEIGHT}, {800.0, COHESION}, {0.01, NONE}}, 1, 10000.0, 0.0, 50000.0},
    {"stiff clay without free water, default epsilon-50", Elastic_Pile(40.0), 3,
     {{120.0, UNIT_WEIGHT}, {1500.0, COHESION}, {0.0, NONE}}, {{125.0, UNIT_WEIGHT}, {3000.0, COHESION}, {0.0, NONE}},
     1, 30000.0, 0.0, 0.0},
    {"stiff clay with free water, default k", Elastic_Pile(40.0), 2,
     {{60.0, UNIT_WEIGHT}, {2500.0, COHESION}, {0.0, NONE}, {0.0, SUBGRADE}},
     {{60.0, UNIT_WEIGHT}, {2500.0, COHESION}, {0.0, NONE}, {0.0, SUBGRADE}}, 1, 30000.0, 0.0, 0.0},
    {"stiff clay without free water at 999.9 psf, default epsilon-50", Elastic_Pile(40.0), 3,
     {{120.0, UNIT_WEIGHT}, {999.9, COHESION}, {0.0, NONE}}, {{120.0, UNIT_WEIGHT}, {999.9, COHESION}, {0.0, NONE}},
     1, 20000.0, 0.0, 0.0},
    {"stiff clay with k at 1999.9 psf, default epsilon-50 and k", Elastic_Pile(40.0), 4,
     {{120.0, UNIT_WEIGHT}, {1999.9, COHESION}, {0.0, NONE}, {0.0, SUBGRADE}},
     {{120.0, UNIT_WEIGHT}, {1999.9, COHESION}, {0.0, NONE}, {0.0, SUBGRADE}}, 1, 30000.0, 0.0, 0.0},
    {"cemented silt of 77.8 pcf at 999.9 psf, default k", Elastic_Pile(40.0), 11,
     {{77.8, UNIT_WEIGHT}, {999.9, COHESION}, {32.0, NONE}, {0.0, NONE}, {0.0, SUBGRADE}},
     {{77.8, UNIT_WEIGHT}, {999.9, COHESION}, {32.0, NONE}, {0.0, NONE}, {0.0, SUBGRADE}}, 1, 30000.0, 0.0, 0.0},
    {"cemented silt of 77.8 pcf at 1500 psf, default k", Elastic_Pile(40.0), 11,
     {{77.8, UNIT_WEIGHT}, {1500.0, COHESION}, {32.0, NONE}, {0.0, NONE}, {0.0, SUBGRADE}},
     {{77.8, UNIT_WEIGHT}, {1500.0, COHESION}, {32.0, NONE}, {0.0, NONE}, {0.0, SUBGRADE}}, 1, 30000.0, 0.0, 0.0},
    {"weak rock", Elastic_Pile(30.0), 8,
     {{130.0, UNIT_WEIGHT}, {900.0, STRESS}, {2.0e5, STRESS}, {40.0, NONE}, {0.0005, NONE}},
     {{130.0, UNIT_WEIGHT}, {1000.0, STRESS}, {2.0e5, STRESS}, {40.0, NONE}, {0.0005, NONE}}, 1, 50000.0, 0.0, 0.0},
    {"concrete shaft in stiff clay", Concrete_Shaft(40.0), 4,
     {{120.0, UNIT_WEIGHT}, {1500.0, COHESION}, {0.007, NONE}, {500.0, SUBGRADE}},
     {{125.0, UNIT_WEIGHT}, {3000.0, COHESION}, {0.005, NONE}, {1000.0, SUBGRADE}}, 1, 60000.0, 1.2e6, 100000.0,
     1.0e-6},
};

void PrintTo(const Problem& c, std::ostream* os) { *os << c.name; }

class Unit_Systems : public ::testing::TestWithParam<Problem> {};

TEST_P(Unit_Systems, UsAndSiGiveTheSameAnswer) {
  const Problem& p = GetParam();
  const Answer us = Run_Problem(p, false), si = Run_Problem(p, true);
  EXPECT_NEAR(si.y, us.y, 1e-5 * std::fabs(us.y)) << p.name;
  EXPECT_NEAR(si.M, us.M, 1e-5 * us.M) << p.name;
  EXPECT_GT(std::fabs(us.y), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Table, Unit_Systems, ::testing::ValuesIn(PROBLEMS),
                         [](const ::testing::TestParamInfo<Problem>& info) {
                           std::string s = info.param.name;
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

}  // namespace
