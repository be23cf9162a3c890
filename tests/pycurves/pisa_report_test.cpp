// The report block of monopile (PISA) layers at the printed p-y depths,
// against the worked values of the PISA design models (seven significant
// digits, computed independently of this engine):
//   clay (Cowden): D = 7.5 m, L = 22.5 m, z = 5 m, s_u = 100 kPa, G_0 = 60 MPa;
//   sand (Dunkirk): D = 10 m, L = 35 m, z = 5 m, D_R = 75 %, gamma' = 10 kN/m3,
//     G_0 = 100 MPa; its distributed moment there is given for |p| = 1000 kN/m
//     and scales with |p|, so the block's curve (for |p| = p_u) is that one
//     times p_u / 1000.
// The curves are read back from those kept for the closing plot records, the
// parameters from the report's table. The fault of an inadmissible custom set is named in words.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "pycurves/pisa_report.h"
#include "pycurves/py_user_depths.h"
#include "tests/pycurves/py_fixture.h"

using namespace py_test;
using namespace ormyx_test;

namespace {

struct Site {
  bool sand;
  double D, L, su, DR, gamma, G0;
};
const Site CLAY{false, 7.5, 22.5, 100.0, 0.0, 9.0, 60000.0};
const Site SAND{true, 10.0, 35.0, 0.0, 75.0, 10.0, 100000.0};

// A pile of the site's diameter with its head at the ground surface, its tip
// at L, in one PISA layer reaching below the tip; curves asked for at depths.
void Setup_Site(const Site& s, const std::vector<double>& depths, int code = 0) {
  Setup_Pile(SI_UNITS, s.L, 70, s.D);
  Point_Values v;
  v.gamma = s.gamma;
  v.c = s.su;
  Add_Uniform_Layer(code ? code : (s.sand ? SOIL_PISA_SAND : SOIL_PISA_CLAY), 0.0, s.L + 10.0, v);
  Soil_Profile_Record& pp = RS().prob.soil.Soil_Profile_Points;
  for (int k = 1; k <= 2; ++k) {
    pp.rd_G0[k] = s.G0;
    pp.rd_DR[k] = s.DR;
  }
  Assign_Layers();
  Loading_Records& ld = RS().prob.load;
  ld.i_Number_of_Printed_PY_Depths = static_cast<int>(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i) ld.rd_PrintedPYDepth[static_cast<int>(i) + 1] = depths[i];
}

std::vector<std::string> Lines_With(const std::string& text, const std::string& needle) {
  std::vector<std::string> out;
  for (const std::string& l : Split_Lines(text))
    if (l.find(needle) != std::string::npos) out.push_back(l);
  return out;
}

std::vector<double> Numbers(const std::string& s) {
  std::istringstream in(s);
  std::vector<double> v;
  double x = 0.0;
  while (in >> x) v.push_back(x);
  return v;
}

// The values of the first report row that starts with label (after column 24).
std::vector<double> Row(const std::string& report, const std::string& label) {
  for (const std::string& l : Split_Lines(report))
    if (l.rfind(label, 0) == 0 && l.size() > 24) return Numbers(l.substr(24));
  return {};
}

void Expect_Close(double got, double want, double rel, const std::string& what) {
  EXPECT_NEAR(got, want, rel * std::fabs(want) + 1.0e-12) << what;
}

// Fraction of the ultimate argument -> point number of the reported curves.
int Point_Of(double f) {
  for (int j = 1; j <= PISA_CURVE_POINTS; ++j)
    if (fn_Pisa_Curve_Fraction(j) == f) return j;
  return 0;
}

struct Worked_Row {
  bool sand;
  int r;
  double xu, n, k, yu;
  double f[4], argument[4], reaction[4];  // at 0.02, 0.1, 0.5 and 1 of the ultimate argument
};

const Worked_Row WORKED[] = {
    {false, PISA_P, 241.4, 0.9167, 9.5, 4.919045, {0.02, 0.1, 0.5, 1.0},
     {0.06035, 0.30175, 1.50875, 3.0175}, {2177.621, 3175.737, 3647.513, 3689.283}},
    {false, PISA_M, 0.1903549, 0.0, 1.355713, 0.2580667, {0.02, 0.1, 0.5, 1.0},
     {6.345163e-6, 3.172582e-5, 1.586291e-4, 3.172582e-4}, {29.03250, 145.1625, 725.8125, 1451.625}},
    {false, PISA_HB, 235.7, 0.7848, 1.6445, 0.54816, {0.02, 0.1, 0.5, 1.0},
     {0.058925, 0.294625, 1.473125, 2.94625}, {2538.591, 2963.827, 3075.508, 3083.400}},
    {false, PISA_MB, 173.1, 0.7529, 0.208204, 0.56156, {0.02, 0.1, 0.5, 1.0},
     {0.00577, 0.02885, 0.14425, 0.2885}, {10031.55, 18078.14, 23161.45, 23690.81}},
    {true, PISA_P, 77.0175, 0.9634475, 7.74845, 18.87884, {0.02, 0.1, 0.5, 1.0},
     {0.00770175, 0.03850875, 0.1925438, 0.3850875}, {1374.322, 3404.168, 7739.818, 9439.421}},
    {true, PISA_M, 0.01492458, 0.0, 17.0, 0.2537179, {0.02, 0.1, 0.5, 1.0},
     {1.492458e-7, 7.46229e-7, 3.731145e-6, 7.46229e-6}, {50.74357, 253.7179, 1268.589, 2537.179}},
    {true, PISA_HB, 1.428275, 0.5314277, 3.109871, 0.417225, {0.02, 0.1, 0.5, 1.0},
     {9.997925e-4, 0.004998963, 0.02499481, 0.04998963}, {2604.003, 8045.580, 13843.18, 14602.87}},
    {true, PISA_MB, 44.89, 0.67395, 0.3515, 0.2106637, {0.02, 0.1, 0.5, 1.0},
     {0.0031423, 0.0157115, 0.0785575, 0.157115}, {37347.22, 61427.58, 72742.74, 73732.31}},
};

constexpr double SAND_P_U = 9439.421;  // p_u of the sand at z = 5 m (kN/m)

struct Block {
  std::string report, plot;
};

Block Report_Site(const Site& s) {
  Setup_Site(s, {5.0});
  Run_Files_Capture files;
  Report_Py_Curves_At_Depths();
  EXPECT_FALSE(Error_Recorded());
  return {files.report(), files.plot()};
}

}  // namespace

TEST(Pisa_Report, WorkedValuesOfBothCalibrations) {
  for (const Site* site : {&CLAY, &SAND}) {
    const Block b = Report_Site(*site);
    const Pisa_Output_State& out = RS().sol.pisa_out;
    ASSERT_EQ(out.i_Curves, 4);  // p and m at 5 m, then the base's H_B and M_B
    for (const Worked_Row& w : WORKED) {
      if (w.sand != site->sand) continue;
      SCOPED_TRACE(std::string(w.sand ? "sand " : "clay ") + fn_Pisa_Reaction_Name(w.r));
      // The parameter table of the report (six decimals or more).
      const std::vector<double> row = Row(b.report, fn_Pisa_Reaction_Name(w.r));
      ASSERT_EQ(row.size(), 4u);
      const double want[4] = {w.xu, w.n, w.k, w.yu};
      for (int q = 0; q < 4; ++q) EXPECT_NEAR(row[q], want[q], 2.0e-6 * std::fabs(want[q]) + 1.0e-9) << q;
      // The kept curve: same parameters to seven digits, and the points.
      const Pisa_Output_Curve& kept = out.curve(w.r);
      ASSERT_EQ(kept.i_Reaction, w.r);
      EXPECT_DOUBLE_EQ(kept.rd_Depth, w.r >= PISA_HB ? site->L : 5.0);
      const Pisa_Conic& cn = kept.curve.conic;
      const Pisa_Curves curves = fn_Pisa_Curves_Of(kept.i_Soil, kept.b_ScaledByP, w.r, kept.curve);
      Expect_Close(cn.rd_Xu, w.xu, 1e-6, "x_u");
      Expect_Close(cn.rd_Yu, w.yu, 1e-6, "y_u");
      const double scale = (w.sand && w.r == PISA_M) ? SAND_P_U / 1000.0 : 1.0;
      for (int i = 0; i < 4; ++i) {
        const int j = Point_Of(w.f[i]);
        ASSERT_GT(j, 0);
        double a = 0.0, v = 0.0;
        Pisa_Curve_Point(curves, w.r, kept.rd_pAbs, j, a, v);
        Expect_Close(a, w.argument[i], 2e-6, "argument");
        Expect_Close(v, w.reaction[i] * scale, 2e-6, "reaction");
      }
    }
    // The p-y curve at the depth comes from the layer's routine, once.
    EXPECT_EQ(Lines_With(b.plot, "Line 7:  p-y curve depth in PISA soil").size(), 1u);
    EXPECT_NE(b.report.find("PISA Base Shear and Base Moment at the Pile Tip"), std::string::npos);
    EXPECT_NE(b.report.find("The parameters of every curve above lie within the conic's admissible range."),
              std::string::npos);
  }
}

// Initial stiffness, ultimate reaction and its argument in physical units:
// the clay's rows against the worked values.
TEST(Pisa_Report, PhysicalStiffnessAndUltimateOfTheClay) {
  const Block b = Report_Site(CLAY);
  struct Want {
    int r;
    double initial, ultimate, at;
  };
  const Want rows[] = {{PISA_P, 570000.0, 3689.283, 3.0175},
                       {PISA_M, 4575532.0, 1451.625, 3.172582e-4},
                       {PISA_HB, 740025.0, 3083.400, 2.94625},
                       {PISA_MB, 5270164.0, 23690.81, 0.2885}};
  // The second table holds the second row of each reaction.
  for (const Want& w : rows) {
    SCOPED_TRACE(fn_Pisa_Reaction_Name(w.r));
    std::vector<std::vector<double>> found;
    for (const std::string& l : Split_Lines(b.report))
      if (l.rfind(fn_Pisa_Reaction_Name(w.r), 0) == 0) found.push_back(Numbers(l.substr(24, 45)));
    ASSERT_GE(found.size(), 2u);
    ASSERT_EQ(found[1].size(), 3u);
    Expect_Close(found[1][0], w.initial, 2e-6, "initial");
    Expect_Close(found[1][1], w.ultimate, 2e-6, "ultimate");
    Expect_Close(found[1][2], w.at, 2e-6, "argument");
  }
}

// A custom set with one inadmissible parameter: the block names the fault in
// words for that reaction and for no other.
TEST(Pisa_Report, FaultsOfACustomSetInWords) {
  struct Case {
    int r, q;
    double value;
    const char* words;
  };
  const Case cases[] = {
      {PISA_P, PISA_K, -1.0, "x_u, y_u or k is not positive: the curve gives no reaction"},
      {PISA_HB, PISA_N, 1.5, "n lies outside 0 to 1: the nearer limit is used"},
      {PISA_MB, PISA_K, 1.0e-4, "k is less than y_u/x_u: the straight line to the ultimate point is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    Setup_Site(CLAY, {5.0}, SOIL_PISA_CUSTOM);
    Pisa_Model m = fn_Pisa_Cowden_Clay();
    m.i_Kind = PISA_CUSTOM;
    Pisa_Rule& rule = m.rule(c.r, c.q);
    rule = Pisa_Rule{};
    rule.rd_P1 = c.value;
    RS().prob.soil.Pisa_Custom(1) = m;
    Assign_Layers();  // the node and base curves of the set
    Run_Files_Capture files;
    Report_Py_Curves_At_Depths();
    const std::string rep = files.report();
    EXPECT_FALSE(Error_Recorded());
    const std::string line = "Note: " + fn_Pisa_Reaction_Name(c.r) + ": " + c.words + ".";
    // Once in the block at the depth, once in the base block for the base reactions.
    EXPECT_EQ(Count_Containing(rep, line), c.r >= PISA_HB ? 2 : 1) << rep;
    EXPECT_EQ(Count_Containing(rep, "Note: "), c.r >= PISA_HB ? 2 : 1);
    EXPECT_NE(rep.find("Relative Density, D_R"), std::string::npos);
  }
}

// A PISA layer above a classic one holding the tip: its blocks say that there
// are no base reactions, and no base block follows.
TEST(Pisa_Report, NoBaseBlockWhenTheTipLiesInAClassicLayer) {
  Setup_Pile(SI_UNITS, 30.0, 60, 8.0);
  Point_Values v;
  v.gamma = 9.0;
  v.c = 80.0;
  v.eps50 = 0.01;
  Add_Uniform_Layer(SOIL_PISA_CLAY, 0.0, 20.0, v);
  Add_Uniform_Layer(SOIL_SOFT_CLAY, 20.0, 40.0, v);
  Soil_Profile_Record& pp = RS().prob.soil.Soil_Profile_Points;
  for (int k = 1; k <= 2; ++k) pp.rd_G0[k] = 40000.0;
  Assign_Layers();
  Loading_Records& ld = RS().prob.load;
  ld.i_Number_of_Printed_PY_Depths = 2;
  ld.rd_PrintedPYDepth[1] = 25.0;
  ld.rd_PrintedPYDepth[2] = 10.0;
  Run_Files_Capture files;
  Report_Py_Curves_At_Depths();
  const std::string rep = files.report(), plot = files.plot();
  EXPECT_FALSE(Error_Recorded());
  EXPECT_EQ(Count_Containing(rep, "No base shear or base moment: the pile tip does not lie in a PISA layer."), 1);
  EXPECT_EQ(rep.find("PISA Base Shear and Base Moment"), std::string::npos);
  EXPECT_EQ(Count_Containing(plot, "Line 7:  p-y curve depth in PISA soil"), 1);
  EXPECT_EQ(Count_Containing(plot, "Line 7:  p-y curve depth in soft clay"), 1);
  EXPECT_EQ(RS().sol.pisa_out.i_Curves, 2);
}
