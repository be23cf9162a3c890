// The report page writer and the texts it takes from the run files: escaping
// of text that comes from files, warning blocks, the ground surface depth and
// the LRFD table of the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "host/html_report.h"
#include "host/report_charts.h"
#include "host/run_texts.h"
#include "tests/test_support.h"

namespace {

using namespace ormyx::host;

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Text from the files (a soil model name, a warning, the title) cannot end
// the page's script or add markup, and bytes that are not UTF-8 are replaced.
TEST(Html_Report, TextFromTheFilesIsEscaped) {
  const std::string evil = "</script><img src=x onerror=alert(1)>\xff";
  std::string plot = ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/plot_sample.plt");
  const std::string model = "in sand, no.";
  std::size_t at = plot.find(model);
  ASSERT_NE(at, std::string::npos);
  plot.replace(at, model.size(), "in " + evil + ", no.");
  Html_Sources s;
  s.title = evil;
  s.plot_name = "x.plt";
  Plot_Read_Error e;
  ASSERT_TRUE(fn_Parse_Plot_Text(plot, s.plot, e)) << e.message;
  ASSERT_EQ(s.plot.py[1].model, evil);
  s.has_messages = true;
  s.message_text = "\n\n**** Warning " + evil + " ****\n\n" + evil + "\nCompleted Analysis 1\n";
  const std::string page = fn_Html_Page(s);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find('\xff'), std::string::npos);
  // The data element, Chart.js and the page script: three script elements.
  EXPECT_EQ(Count(page, "</script>"), 3);
  EXPECT_NE(page.find("&lt;/script&gt;&lt;img"), std::string::npos);          // in the HTML
  EXPECT_NE(page.find("\\u003c/script\\u003e\\u003cimg"), std::string::npos);  // in the data
}

TEST(Html_Report, MessageBlocksAreGroupedByKind) {
  const std::string msg =
      "Input of data completed\n\n\n"
      "**** Warning - POSSIBLE SOLUTION ERROR 550 ****\n\nForce and moment imbalances.\n"
      "Maximum imbalance = 1.0\nCompleted Analysis 1\n\n\n"
      "**** Warning - POSSIBLE SOLUTION ERROR 550 ****\n\nForce and moment imbalances.\n"
      "Maximum imbalance = 2.0\nCompleted Analysis 2\n\n\n"
      "**** Input Data Error No. 23 (NON-FATAL) ****\n\np-y curves cannot be generated\n\n"
      "**** Runtime Error No. 11 ****\n\nThe pile did not converge.\n\n"
      "The analysis ended due to runtime error No. 11.\n";
  int dropped = 0;
  std::vector<Message_Block> b = fn_Message_Blocks(msg, 10, dropped);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].times, 2);
  EXPECT_EQ(b[0].lines.back(), "Maximum imbalance = 1.0");  // the first one kept
  EXPECT_EQ(b[0].kind, Message_Block::WARNING);
  EXPECT_EQ(b[1].kind, Message_Block::WARNING);  // a non-fatal input error
  EXPECT_EQ(b[2].kind, Message_Block::ERROR);
  EXPECT_EQ(b[2].lines, std::vector<std::string>{"The pile did not converge."});
  EXPECT_EQ(fn_Run_Closing(fn_Text_Lines(msg)).line,
            "The analysis ended due to runtime error No. 11.");
  fn_Message_Blocks(msg, 1, dropped);
  EXPECT_EQ(dropped, 2);
}

TEST(Html_Report, GroundDepthAndLRFDTableFromTheReport) {
  // 2.5 ft is 30 in, the plot file's unit; SI depths stay in metres.
  double z = 0.0;
  EXPECT_TRUE(fn_Ground_Depth("Depth of ground surface below top of pile              =       2.5000 ft\n", 1, z));
  EXPECT_DOUBLE_EQ(z, 30.0);
  EXPECT_TRUE(fn_Ground_Depth("Depth of ground surface below top of pile              =       1.2000 m\n", 2, z));
  EXPECT_DOUBLE_EQ(z, 1.2);
  EXPECT_FALSE(fn_Ground_Depth("Total length of pile = 40 ft\n", 1, z));

  // Rows laid out as the engine writes them, read by column: a verdict of
  // several words stays one cell.
  const std::string report =
      "                   LRFD Performance by Load Case Combination\n\n"
      "----   -------   ----------   ----------   ----------   ----------   ----------   "
      "----------   ----------   ----------   -----------------------------------------\n"
      "  1       1        0.900        0.13E+08     8933339.       0.6710      Pass         "
      "-52019.        3.335     -0.01344   Strength I      \n"
      "  2       1        0.900        0.13E+08     8933339.       1.2795    > FAIL <       "
      "-52019.        3.335     -0.01344   Service  I\n"
      "\n"
      "One or more LRFD load combinations have failed.\n";
  LRFD_Table t;
  ASSERT_TRUE(fn_LRFD_Table(report, t));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0],
            (std::vector<std::string>{"1", "1", "0.900", "0.13E+08", "8933339.", "0.6710", "Pass",
                                      "-52019.", "3.335", "-0.01344", "Strength I"}));
  EXPECT_EQ(t.rows[1][6], "> FAIL <");
  EXPECT_EQ(t.rows[1][7], "-52019.");
  EXPECT_EQ(t.rows[1][10], "Service  I");
  EXPECT_EQ(t.verdict, "One or more LRFD load combinations have failed.");
  EXPECT_FALSE(fn_LRFD_Table("no table here\n", t));
}

}  // namespace

namespace {

// The sample's plot data with PISA records: nodes 2 and 3 in a PISA layer,
// the tip in it, a distributed moment curve and the two base curves.
Plot_Data Pisa_Plot() {
  Plot_Data d;
  Plot_Read_Error e;
  EXPECT_TRUE(fn_Parse_Plot_Text(
      ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/plot_sample.plt"), d, e));
  d.has_line_17 = true;
  d.pisa_base = true;
  d.pisa_nodes = 3;
  for (int r : {2, 3, 4}) {
    Plot_Pisa_Curve c;
    c.number = r - 1;
    c.reaction = r;
    c.depth = 5.0;
    c.fault = r == 4 ? 3 : 0;
    c.points = {{0.0, 0.0}, {0.01, 100.0 * r}};
    d.pisa_curves.push_back(c);
  }
  for (int c = 1; c <= 2; ++c) {
    Plot_Pisa_Case pc;
    pc.number = c;
    pc.base_shear = 250.0 * c;
    pc.base_moment = -40.0;
    pc.base_shear_ultimate = 1000.0;
    pc.base_moment_ultimate = 160.0;
    pc.nodes = {{1, false, 0.0, 0.0, 0.0, 0.0}, {2, true, 20.0, 1.0e5, 400.0, 80.0}, {3, true, -5.0, 2.0e5, 800.0, 50.0}};
    d.pisa_cases.push_back(pc);
  }
  return d;
}

const Chart* Find(const std::vector<Chart>& charts, const std::string& id) {
  for (const Chart& c : charts)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

// The PISA charts: p and m of the PISA nodes against depth, the base by load
// case, the mobilizations |p| / p_u, |m| / m_u and the base's at the tip,
// the curves; the section and base table on the page. None without PISA.
TEST(Html_Report, PisaChartsAndBaseTable) {
  const Plot_Data d = Pisa_Plot();
  const Units u = fn_Units(d.iunits);
  const std::vector<Chart> charts = fn_Pisa_Charts(d, u);
  for (const char* id : {"pisa-load", "pisa-moment", "pisa-base", "pisa-mobilization", "pisa-moment-curves",
                         "pisa-base-shear-curve", "pisa-base-moment-curve"})
    EXPECT_NE(Find(charts, id), nullptr) << id;
  const Chart* p = Find(charts, "pisa-load");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->datasets.size(), 2u);
  ASSERT_EQ(p->datasets[0].points.size(), 2u);  // nodes 2 and 3
  EXPECT_DOUBLE_EQ(p->datasets[0].points[0].first, d.cases[0].nodes[1].p);
  EXPECT_DOUBLE_EQ(p->datasets[0].points[1].second, d.cases[0].nodes[2].x * u.depth_scale);
  const Chart* mob = Find(charts, "pisa-mobilization");
  ASSERT_NE(mob, nullptr);
  // Per case: p, m, the base shear and base moment markers.
  ASSERT_EQ(mob->datasets.size(), 8u);
  EXPECT_DOUBLE_EQ(mob->datasets[0].points[1].first, std::fabs(d.cases[0].nodes[2].p) / 800.0);
  EXPECT_DOUBLE_EQ(mob->datasets[1].points[0].first, 20.0 / 80.0);
  EXPECT_DOUBLE_EQ(mob->datasets[1].points[1].first, 5.0 / 50.0);
  EXPECT_DOUBLE_EQ(mob->datasets[2].points[0].first, 0.25);
  EXPECT_DOUBLE_EQ(mob->datasets[2].points[0].second, d.cases[0].nodes.back().x * u.depth_scale);
  EXPECT_DOUBLE_EQ(mob->datasets[3].points[0].first, 0.25);
  EXPECT_DOUBLE_EQ(mob->datasets[6].points[0].first, 0.5);  // case 2's base shear
  const Chart* base = Find(charts, "pisa-base");
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(base->datasets.size(), 2u);
  EXPECT_EQ(base->datasets[0].points, (std::vector<std::pair<double, double>>{{1.0, 250.0}, {2.0, 500.0}}));
  EXPECT_TRUE(base->datasets[1].right_axis);
  const Chart* mb = Find(charts, "pisa-base-moment-curve");
  ASSERT_NE(mb, nullptr);
  EXPECT_NE(mb->datasets[0].label.find("outside the conic's range"), std::string::npos);

  Html_Sources s;
  s.title = "pisa";
  s.plot_name = "pisa.plt";
  s.plot = d;
  const std::string page = fn_Html_Page(s);
  EXPECT_NE(page.find("<section id=\"pisa\">"), std::string::npos);
  EXPECT_NE(page.find("<table id=\"pisa-base-table\">"), std::string::npos);
  EXPECT_NE(page.find("<tr><td>2</td><td>500</td><td>0.5</td><td>-40</td><td>0.25</td>"), std::string::npos);
  EXPECT_NE(page.find("canvas-pisa-mobilization"), std::string::npos);

  Html_Sources plain = s;
  plain.plot = Plot_Data{};
  Plot_Read_Error e;
  ASSERT_TRUE(fn_Parse_Plot_Text(
      ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/plot_sample.plt"), plain.plot, e));
  EXPECT_TRUE(fn_Pisa_Charts(plain.plot, u).empty());
  const std::string plain_page = fn_Html_Page(plain);
  EXPECT_EQ(plain_page.find("id=\"pisa\""), std::string::npos);
  EXPECT_EQ(plain_page.find("pisa-"), std::string::npos);
}
