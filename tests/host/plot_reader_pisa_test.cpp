// The monopile (PISA) plot records (Lines 17 to 21) through the engine's
// writers and back through the plot reader: every value as written, records
// out of place or miscounted named by their line, a file that ends inside
// them read as a partial run, and a file without them read as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/plot_records.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "host/plot_reader.h"
#include "tests/test_support.h"

namespace {

using namespace ormyx::host;
using namespace ormyx_test;

// tests/data/plot_sample.plt: 2 load cases of 3 nodes, with the stiffness table.
std::string Sample() { return Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/plot_sample.plt"); }

struct Curve_Values {
  int reaction, fault, layer;
  double depth, xu, n, k, yu, xs, ys;
  std::vector<std::pair<double, double>> points;
};
// pisa is written as an int but read back as a bool, so the test compares it with pisa == 1.
struct Node_Values {
  int pisa;
  double m, k_m, p_u, m_u;
};
struct Case_Values {
  double hb, mb, khb, kmb, psi, hbu, mbu;
  std::vector<Node_Values> nodes;
};

// Figures of seven significant digits at most: E15.7 keeps them exactly.
const std::vector<Curve_Values> CURVES = {
    {1, 0, 1, 5.0, 241.4, 0.9167, 9.5, 4.919045, 0.0125, 750.0, {{0.0, 0.0}, {0.06035, 2177.621}, {3.0175, 3689.283}}},
    {2, 3, 1, 5.0, 0.1903549, 0.0, 1.355713, 0.2580667, 1.666667e-3, 5625.0, {{0.0, 0.0}, {3.172582e-4, 1451.625}}},
    {4, 0, 2, 22.5, 173.1, 0.7529, 0.208204, 0.56156, 1.666667e-3, 42187.5, {{0.2885, 23690.81}}},
};
const std::vector<Case_Values> CASES = {
    {-812.5, 2345.6, 1.5e6, -3.25e7, 7.2e-5, 3083.4, 23690.81,
     {{0, 0.0, 0.0, 0.0, 0.0}, {1, 12.5, 4.5e6, 3689.283, 1451.625}, {1, -3.75, 4.2e6, 3100.0, 1400.0}}},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
     {{0, 0.0, 0.0, 0.0, 0.0}, {1, 1.0e-3, 1.0, 2.0, 3.0}, {1, 0.0, 0.0, 0.0, 0.0}}},
};

// The records as the engine writes them, after the sample's own.
std::string Pisa_Records(int load_cases = 2, int nodes = 3) {
  // The run state is reset on every call because the tests call this function more than once, once
  // with other counts.
  ormyx::Reset_Run_State();
  const std::string path = Make_Temp_Dir("pisa_plot") + "/records.plt";
  EXPECT_TRUE(ormyx::Open_Output(ormyx::CH_PLOT, path));
  ormyx::Write_Plot_Line_17(load_cases, nodes, static_cast<int>(CURVES.size()), 1);
  // Curve numbers run 1-based across all curves, while point numbers restart at 1 for each curve;
  // the reader checks both sequences.
  int number = 0;
  for (const Curve_Values& c : CURVES) {
    ormyx::Write_Plot_Line_18(c.reaction, static_cast<int>(c.points.size()), c.fault, c.layer, c.depth, c.xu,
                              c.n, c.k, c.yu, c.xs, c.ys, ++number);
    int j = 0;
    for (const auto& p : c.points) ormyx::Write_Plot_Line_19(p.first, p.second, ++j);
  }
  // Load cases and nodes are numbered 1-based, with k restarting for each case, which is the order
  // the reader expects.
  int c = 0;
  for (const Case_Values& v : CASES) {
    ormyx::Write_Plot_Line_20(++c, v.hb, v.mb, v.khb, v.kmb, v.psi, v.hbu, v.mbu);
    int k = 0;
    for (const Node_Values& n : v.nodes) ormyx::Write_Plot_Line_21(++k, n.pisa, n.m, n.k_m, n.p_u, n.m_u);
  }
  ormyx::Close_Output(ormyx::CH_PLOT);
  // The file is read back only after the channel is closed.
  return Read_File(path);
}

TEST(Plot_Reader_Pisa, RecordsRoundTripThroughTheWritersAndTheReader) {
  Plot_Data d;
  Plot_Read_Error e;
  // The engine's records are appended after the sample's last line, where they follow the
  // stiffness table.
  ASSERT_TRUE(fn_Parse_Plot_Text(Sample() + Pisa_Records(), d, e)) << e.text("sample");
  EXPECT_FALSE(d.partial) << d.partial_note;
  EXPECT_TRUE(d.has_line_17);
  EXPECT_TRUE(d.pisa_base);
  EXPECT_EQ(d.pisa_nodes, 3);
  ASSERT_EQ(d.pisa_curves.size(), CURVES.size());
  for (std::size_t i = 0; i < CURVES.size(); ++i) {
    SCOPED_TRACE("curve " + std::to_string(i + 1));
    const Plot_Pisa_Curve& got = d.pisa_curves[i];
    const Curve_Values& want = CURVES[i];
    EXPECT_EQ(got.number, int(i) + 1);
    EXPECT_EQ(got.reaction, want.reaction);
    EXPECT_EQ(got.fault, want.fault);
    EXPECT_EQ(got.layer, want.layer);
    EXPECT_DOUBLE_EQ(got.depth, want.depth);
    EXPECT_DOUBLE_EQ(got.xu, want.xu);
    EXPECT_DOUBLE_EQ(got.n, want.n);
    EXPECT_DOUBLE_EQ(got.k, want.k);
    EXPECT_DOUBLE_EQ(got.yu, want.yu);
    EXPECT_DOUBLE_EQ(got.argument_scale, want.xs);
    EXPECT_DOUBLE_EQ(got.reaction_scale, want.ys);
    ASSERT_EQ(got.points.size(), want.points.size());
    for (std::size_t j = 0; j < want.points.size(); ++j) {
      EXPECT_DOUBLE_EQ(got.points[j].argument, want.points[j].first);
      EXPECT_DOUBLE_EQ(got.points[j].reaction, want.points[j].second);
    }
  }
  ASSERT_EQ(d.pisa_cases.size(), CASES.size());
  for (std::size_t c = 0; c < CASES.size(); ++c) {
    SCOPED_TRACE("case " + std::to_string(c + 1));
    const Plot_Pisa_Case& got = d.pisa_cases[c];
    const Case_Values& want = CASES[c];
    EXPECT_EQ(got.number, int(c) + 1);
    EXPECT_DOUBLE_EQ(got.base_shear, want.hb);
    EXPECT_DOUBLE_EQ(got.base_moment, want.mb);
    EXPECT_DOUBLE_EQ(got.base_shear_stiffness, want.khb);
    EXPECT_DOUBLE_EQ(got.base_moment_stiffness, want.kmb);
    EXPECT_DOUBLE_EQ(got.base_rotation, want.psi);
    EXPECT_DOUBLE_EQ(got.base_shear_ultimate, want.hbu);
    EXPECT_DOUBLE_EQ(got.base_moment_ultimate, want.mbu);
    ASSERT_EQ(got.nodes.size(), want.nodes.size());
    for (std::size_t k = 0; k < want.nodes.size(); ++k) {
      EXPECT_EQ(got.nodes[k].node, int(k) + 1);
      EXPECT_EQ(got.nodes[k].pisa, want.nodes[k].pisa == 1);
      EXPECT_DOUBLE_EQ(got.nodes[k].m, want.nodes[k].m);
      EXPECT_DOUBLE_EQ(got.nodes[k].k_m, want.nodes[k].k_m);
      EXPECT_DOUBLE_EQ(got.nodes[k].p_ultimate, want.nodes[k].p_u);
      EXPECT_DOUBLE_EQ(got.nodes[k].m_ultimate, want.nodes[k].m_u);
    }
  }
  // The records before them read exactly as without them.
  Plot_Data plain;
  ASSERT_TRUE(fn_Parse_Plot_Text(Sample(), plain, e));
  EXPECT_FALSE(plain.has_line_17);
  EXPECT_TRUE(plain.pisa_curves.empty() && plain.pisa_cases.empty());
  EXPECT_EQ(plain.cases.size(), d.cases.size());
  EXPECT_EQ(plain.summary.size(), d.summary.size());
  EXPECT_EQ(plain.stiffness.size(), d.stiffness.size());
}

// A thin alias for Split_Lines, so that Join can undo it.
std::vector<std::string> Lines(const std::string& text) { return Split_Lines(text); }

// Every line gets a trailing "\n", including the last, so the text ends at a record boundary.
std::string Join(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

// Damaged record sequences: each names the line and the reason.
TEST(Plot_Reader_Pisa, MisplacedAndMiscountedRecordsAreNamed) {
  const std::vector<std::string> sample = Lines(Sample());
  const std::vector<std::string> pisa = Lines(Pisa_Records());
  // Record i of pisa lands on file line base + i + 1 once it is appended to the sample; the
  // expected error lines below follow from this.
  const int base = static_cast<int>(sample.size());
  // pisa: 0 Line 17; 1 Line 18; 2-4 Line 19; 5 Line 18; 6-7 Line 19; 8 Line 18; 9 Line 19;
  //       10 Line 20; 11-13 Line 21; 14 Line 20; 15-17 Line 21.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;
    const char* message;
  };
  auto with = [&](std::vector<std::string> p) {
    std::vector<std::string> all = sample;
    all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // drop holds indices into pisa; the records that are kept keep their order.
  auto without = [&](std::vector<int> drop) {
    std::vector<std::string> p;
    for (int i = 0; i < int(pisa.size()); ++i)
      if (std::find(drop.begin(), drop.end(), i) == drop.end()) p.push_back(pisa[i]);
    return with(p);
  };
  std::vector<std::string> before_summary = sample;
  before_summary.insert(before_summary.begin() + 14, pisa[0]);  // ahead of Line 9
  std::vector<std::string> case_first = pisa;
  std::swap(case_first[1], case_first[10]);
  const std::string wrong_count = Lines(Pisa_Records(3, 3))[0];
  std::vector<std::string> swapped_nodes = pisa;
  std::swap(swapped_nodes[11], swapped_nodes[12]);
  const Case cases[] = {
      {"Line 17 before the load cases", before_summary, 15, "Line 17 record out of place"},
      {"a load case before the curves", with(case_first), base + 2, "Line 20 record out of place"},
      {"a curve point missing", without({4}), base + 5, "Line 18 record out of place"},
      {"a load case count unlike Line 9", with({wrong_count}), base + 1, "3 load cases and 3 nodes"},
      {"nodes out of order", with(swapped_nodes), base + 12, "Line 21 record: node 2 where 1 is due"},
      {"a record after the last node", with([&] { auto p = pisa; p.push_back(pisa[17]); return p; }()),
       base + 19, "Line 17 declares 3 nodes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plot_Data d;
    Plot_Read_Error e;
    // Every damaged file must fail, and the error must name both the expected line and the
    // expected reason.
    EXPECT_FALSE(fn_Parse_Plot_Text(Join(c.lines), d, e));
    EXPECT_EQ(e.line, c.line) << e.message;
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
  }
}

// A run that stops inside the PISA records is a partial run.
TEST(Plot_Reader_Pisa, FileEndingInsideTheRecordsIsPartial) {
  const std::vector<std::string> pisa = Lines(Pisa_Records());
  for (int keep : {1, 3, 11, 14}) {
    SCOPED_TRACE(keep);
    std::vector<std::string> all = Lines(Sample());
    // Whole records are kept, so the cut always falls on a record boundary.
    all.insert(all.end(), pisa.begin(), pisa.begin() + keep);
    Plot_Data d;
    Plot_Read_Error e;
    ASSERT_TRUE(fn_Parse_Plot_Text(Join(all), d, e)) << e.message;
    EXPECT_TRUE(d.partial);
    EXPECT_NE(d.partial_note.find("during the PISA records (Lines 17 to 21)"), std::string::npos);
  }
}

}  // namespace
