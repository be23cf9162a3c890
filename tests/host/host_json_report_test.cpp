// The results document: every field of the hand-made plot file, the status
// and outcome worked out from the run files, the output summary from a node
// table, the LRFD rows of the report and files that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/json_report.h"
#include "tests/test_support.h"

namespace {

using namespace ormyx::host;
using Json = nlohmann::ordered_json;

// Builds a plot source from tests/data/plot_sample.plt. present is set to true, and readable holds
// the parser's result; the parse error e is dropped, so a failed parse shows only as readable
// false, which the tests assert before using the data. Pisa_Source starts from this source.
Json_Plot_Source Sample_Source() {
  Json_Plot_Source src;
  src.present = true;
  Plot_Read_Error e;
  src.readable = fn_Parse_Plot_Text(
      ormyx_test::Read_File(std::string(ORMYX_SOURCE_DIR) + "/tests/data/plot_sample.plt"), src.data,
      e);
  return src;
}

// tests/data/plot_sample.plt holds round figures written column by column;
// the expected values are those figures.
TEST(Json_Report, SamplePlotFileGivesEveryField) {
  Json_Plot_Source src = Sample_Source();
  // Every later expectation reads src.data, so the test stops here if the sample did not parse.
  ASSERT_TRUE(src.readable);
  Json_Run_Info info;
  info.input_name = "sample.inp";
  // has_status is set but status is left unset; the expected status 0 and outcome "normal" come
  // from that unset value. The empty report and message texts then leave the error null.
  info.has_status = true;
  Json d = fn_Results_Json(src, "", "", info);

  EXPECT_EQ(d["format"], "ormyx-results");
  EXPECT_EQ(d["input"], "sample.inp");
  EXPECT_EQ(d["status"], 0);
  EXPECT_EQ(d["outcome"], "normal");
  EXPECT_TRUE(d["error"].is_null());
  EXPECT_EQ(d["analysis_type"], 3);
  EXPECT_EQ(d["units"]["system"], "SI");
  EXPECT_EQ(d["units"]["moment"], "kN-m");
  EXPECT_EQ(d["kmatrix_requested"], true);

  ASSERT_EQ(d["sections"].size(), 1u);
  const Json& s = d["sections"][0];
  EXPECT_EQ(s["kind"], "nonlinear");
  EXPECT_EQ(s["units"]["curvature"], "rad/m");
  EXPECT_DOUBLE_EQ(s["thrusts"][0]["axial_thrust"].get<double>(), 800.0);
  EXPECT_DOUBLE_EQ(s["thrusts"][0]["nominal_moment"].get<double>(), 1530.196);
  EXPECT_DOUBLE_EQ(s["thrusts"][0]["moment"][1].get<double>(), 48.5);
  EXPECT_DOUBLE_EQ(s["interaction"]["phi"][0].get<double>(), 0.65);
  EXPECT_DOUBLE_EQ(s["interaction"]["factored_moment"][1].get<double>(), 1350.0);

  ASSERT_EQ(d["py_curves"].size(), 2u);
  // The first p-y curve lies above the ground surface and has no number, so its number is JSON
  // null rather than a count.
  EXPECT_TRUE(d["py_curves"][0]["number"].is_null());  // above the ground surface
  EXPECT_DOUBLE_EQ(d["py_curves"][0]["depth"].get<double>(), 0.5);
  EXPECT_EQ(d["py_curves"][1]["number"], 2);
  EXPECT_EQ(d["py_curves"][1]["model"], "sand");
  EXPECT_DOUBLE_EQ(d["py_curves"][1]["p"][1].get<double>(), 125.5);

  ASSERT_EQ(d["cases"].size(), 2u);
  const Json& c1 = d["cases"][0];
  EXPECT_EQ(c1["nodes"]["depth"].size(), 3u);
  EXPECT_DOUBLE_EQ(c1["nodes"]["shear"][2].get<double>(), -150.0);
  EXPECT_DOUBLE_EQ(c1["output_summary"]["m_max"].get<double>(), 300.0);
  EXPECT_DOUBLE_EQ(c1["output_summary"]["depth_m_max"].get<double>(), 5.0);
  EXPECT_DOUBLE_EQ(c1["output_summary"]["y_top"].get<double>(), 0.02);
  ASSERT_EQ(c1["length_study"].size(), 1u);
  EXPECT_DOUBLE_EQ(c1["length_study"][0]["m_max"].get<double>(), 300.0);
  EXPECT_TRUE(d["cases"][1]["nodes"]["ei"][2].is_null());  // asterisks in the plot file
  EXPECT_TRUE(d["cases"][1]["length_study"].empty());

  ASSERT_EQ(d["summary"].size(), 2u);
  EXPECT_EQ(d["summary"][1]["case"], 2);
  EXPECT_DOUBLE_EQ(d["summary"][1]["v_top"].get<double>(), 300.0);
  ASSERT_EQ(d["kmatrix"].size(), 10u);
  EXPECT_DOUBLE_EQ(d["kmatrix"][9]["v"].get<double>(), 150.0);
  EXPECT_DOUBLE_EQ(d["kmatrix"][0]["theta"].get<double>(), 0.739e-8);
  // The report text given is empty, so there are no LRFD rows to read and the list is empty.
  EXPECT_TRUE(d["lrfd"].empty());

  // The written document reads back unchanged; the unknown value stays null.
  std::string dir = ormyx_test::Make_Temp_Dir("json");
  std::string why;
  // Json is ordered_json, so the equality after parsing also requires the keys to come back in
  // their written order. The unknown EI value must also survive the write as null.
  ASSERT_TRUE(fn_Write_Results_Json(dir + "/r.json", d, why)) << why;
  EXPECT_EQ(Json::parse(ormyx_test::Read_File(dir + "/r.json")), d);
}

// Output summary: largest magnitude with the first node on a tie, and the
// successive nodes of opposite deflection signs (a zero breaks a pair).
TEST(Json_Report, OutputSummaryFromTheNodeTable) {
  Json_Plot_Source src;
  src.present = src.readable = true;
  src.data.has_line_1 = true;
  src.data.iunits = 1;
  Plot_Load_Case c;
  c.number = 1;
  // Deflection pairs: (1, -1) counts, (-1, 0) and (0, 2) are broken by the zero, and (2, -3)
  // counts, so 2 zero deflection points.
  const double y[] = {1.0, -1.0, 0.0, 2.0, -3.0};
  // Moments -7 at node 2 and 7 at node 3 tie in magnitude; the first node wins, so m_max is -7 at
  // depth 12 * 1 = 12.
  const double m[] = {5.0, -7.0, 7.0, 1.0, 0.0};
  // Shears 0.5 at node 1 and -0.5 at node 3 tie; node 1 wins, so v_max is 0.5 at depth 0.
  const double v[] = {0.5, 0.0, -0.5, 0.25, 0.0};
  for (int k = 0; k < 5; ++k) c.nodes.push_back({k + 1, 12.0 * k, y[k], m[k], v[k], 0.0, 1.0});
  src.data.cases.push_back(c);
  Json_Run_Info info;
  Json s = fn_Results_Json(src, "", "", info)["cases"][0]["output_summary"];
  EXPECT_EQ(s["zero_deflection_points"], 2);
  EXPECT_EQ(s["m_max"], -7.0);
  EXPECT_EQ(s["depth_m_max"], 12.0);
  EXPECT_EQ(s["v_max"], 0.5);
  EXPECT_EQ(s["depth_v_max"], 0.0);
}

// One row of the outcome table. The first four fields feed Json_Run_Info and the report and
// message texts; the rest are the expected status, outcome and error. Inputs and expectations sit
// side by side so each row reads as one trace.
struct Outcome_Case {
  const char* what;
  bool has_status;
  long status;
  const char* host_error;
  const char* report;
  const char* message;
  // Compared against dump(), so "null" means the document carries no status at all.
  const char* json_status;  // JSON text of the expected status
  const char* outcome;
  const char* code;         // expected error code, "" when no error
  const char* title;        // expected start of the error title
};

// True when part occurs anywhere in text.
bool fn_Contains(const char* text, const char* part) {
  return std::string(text).find(part) != std::string::npos;
}

// Messages text holding an input data error block. With status 155, the row expects code INP00055
// and a title that starts with the block's header line.
const char* const INPUT_55 =
    "Input of data begun\n**** Input Data Error No. 55 ****\n\nProblem:  The number of pile "
    "increments is less than 40.\n\nSolution: Increase the number.\n\nThe analysis ended due to "
    "input error No. 55.\n";
// Report text with a runtime error block framed by dashed lines. Given without a status, the row
// expects status 210 and code RUN00010, taken from the block alone.
const char* const FRAMED_10 =
    "\n------------------------------------\n  ****  Runtime Error No. 10  ****  \n"
    "------------------------------------\n\nThe analysis failed to converge within the limit of "
    "100 iterations.\n\n\nOrmyx ended prematurely due to runtime error number RUN00010\n\n"
    "The analysis ended due to runtime error No. 10.\n";

TEST(Json_Report, StatusOutcomeAndErrorFromTheRunFiles) {
  // Without a status, the status comes from the report's closing line: a normal end gives 0, while
  // a warning summary or a missing closing line gives null. A host error wins over the run files
  // and yields "incomplete".
  const Outcome_Case cases[] = {
      {"normal end", true, 0, "", "", "", "0", "normal", "", ""},
      {"warnings", true, -400, "", "", "", "-400", "warnings", "", ""},
      {"input error in the messages", true, 155, "", "", INPUT_55, "155", "error", "INP00055",
       "**** Input Data Error No. 55"},
      {"error status without a block", true, 217, "", "", "", "217", "error", "RUN00017",
       "The analysis ended due to runtime error No. 17."},
      {"plot file only: framed runtime error", false, 0, "", FRAMED_10, "", "210", "error",
       "RUN00010", "****  Runtime Error No. 10  ****"},
      {"plot file only: normal end", false, 0, "",
       "Name of input data file:       pile.inp\n\nThe analysis ended normally. \n", "", "0",
       "normal", "", ""},
      {"plot file only: warnings", false, 0, "",
       "The following warning was reported 2 times\n\nThe analysis ended normally. \n", "", "null",
       "warnings", "", ""},
      {"plot file only: no closing line", false, 0, "", "", "", "null", "incomplete", "", ""},
      {"the command failed", false, 0, "the analysis stopped abnormally (signal 11)", "", "",
       "null", "incomplete", "", "The analysis could not be completed"},
  };
  for (const Outcome_Case& t : cases) {
    SCOPED_TRACE(t.what);
    Json_Run_Info info;
    info.has_status = t.has_status;
    info.status = t.status;
    info.host_error = t.host_error;
    Json d = fn_Results_Json(Json_Plot_Source{}, t.report, t.message, info);
    EXPECT_EQ(d["status"].dump(), t.json_status);
    EXPECT_EQ(d["outcome"], t.outcome);
    // input is expected only when the report names the input data file; every other row expects
    // null.
    EXPECT_EQ(d["input"].dump(), fn_Contains(t.report, "pile.inp") ? "\"pile.inp\"" : "null");
    // A row with an empty title expects no error object, so its remaining checks are skipped.
    if (std::string(t.title).empty()) {
      EXPECT_TRUE(d["error"].is_null());
      continue;
    }
    ASSERT_TRUE(d["error"].is_object());
    // rfind(t.title, 0) == 0 checks that the title starts with the expected text; the rest of the
    // title may differ.
    EXPECT_EQ(d["error"]["title"].get<std::string>().rfind(t.title, 0), 0u) << d["error"]["title"];
    // An empty expected code means the error object must carry a null code, not an empty string.
    EXPECT_EQ(d["error"]["code"].dump(), std::string(t.code).empty() ? "null" : "\"" + std::string(t.code) + "\"");
  }

  // The block's text: the lines between the header and the closing lines.
  Json_Run_Info info;
  info.has_status = true;
  info.status = 210;
  Json e = fn_Results_Json(Json_Plot_Source{}, FRAMED_10, "", info)["error"];
  EXPECT_EQ(e["text"], "The analysis failed to converge within the limit of 100 iterations.");
  EXPECT_EQ(e["number"], 10);
}

// The first warning block comes from the messages text, and the second from the report's warning
// summary.
TEST(Json_Report, WarningBlocksAndTheWarningSummary) {
  const char* message =
      "Completed Analysis 1\n\n\n**** Warning - POSSIBLE SOLUTION ERROR 550 ****\n\nForce and "
      "moment imbalances may be too large.\n\nMaximum imbalance = 0.5\nCompleted Analysis 2\n";
  const char* report =
      "\n\n-----\n                          Summary of Warning Messages\n-----\n\n"
      "The following warning was reported 3 times\n\n\n**** Warning - Failure for One or More "
      "LRFD Load Cases ****\n\nThis warning message is provided to alert the user.\n\n"
      "The analysis ended normally. \n";
  Json_Run_Info info;
  info.has_status = true;
  info.status = -400;
  Json w = fn_Results_Json(Json_Plot_Source{}, report, message, info)["warnings"];
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0]["title"], "**** Warning - POSSIBLE SOLUTION ERROR 550 ****");
  // The number is read from the block's title.
  EXPECT_EQ(w[0]["number"], 550);
  EXPECT_EQ(w[0]["text"], "Force and moment imbalances may be too large.\n\nMaximum imbalance = 0.5");
  EXPECT_EQ(w[1]["title"], "**** Warning - Failure for One or More LRFD Load Cases ****");
  // The summary block's title carries no number, so it is taken from status -400.
  EXPECT_EQ(w[1]["number"], 400);  // the status names the only warning number
  // The summary's "reported 3 times" line is moved to the end of the text with a full stop added.
  // The blank line after the block's own sentence collapses to a single newline.
  EXPECT_EQ(w[1]["text"],
            "This warning message is provided to alert the user.\n"
            "The following warning was reported 3 times.");
}

// Rows laid out as the engine writes them (the first is a row of the LRFD
// example's report); values as printed.
TEST(Json_Report, LrfdRowsReadByColumn) {
  // Four rows follow the header. "Infinite" and "N/A" cells become null values, "Pass" and "> FAIL
  // <" become the passed flag, and the row with asterisks in the capacity column cannot be read.
  // Only three rows are expected back.
  std::string report =
      "                   LRFD Performance by Load Case Combination\n\n"
      "----   -------   ----------   ----------   ----------   ----------   ----------   "
      "----------   ----------   ----------   -----------------------------------------\n"
      "  1       1        0.900        0.13E+08     8933339.       0.6710      Pass         "
      "-52019.        3.335     -0.01344   Strength I                    \n"
      "  1       2        0.750        1000.000     -1200.00       1.2000    > FAIL <        "
      "80.000        3.335     -0.01344   Strength I\n"
      "  2       1        0.900       Infinite       500.000       N/A          N/A          12.0"
      "00        1.781     -0.00729   Service I\n"
      "  3       1        0.900        ********      500.000       N/A          N/A          12.0"
      "00        1.781     -0.00729   Broken\n"
      "\nAll LRFD load combinations have passed for all pile sections.\n";
  Json_Run_Info info;
  info.has_status = true;
  Json d = fn_Results_Json(Json_Plot_Source{}, report, "", info);
  const Json& r = d["lrfd"];
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0]["case"], 1);
  EXPECT_EQ(r[0]["capacity"], 0.13e8);
  EXPECT_EQ(r[0]["moment"], 8933339.0);
  EXPECT_EQ(r[0]["fraction"], 0.671);
  EXPECT_EQ(r[0]["passed"], true);
  EXPECT_EQ(r[0]["shear"], -52019.0);
  EXPECT_EQ(r[0]["name"], "Strength I");
  EXPECT_EQ(r[1]["section"], 2);
  EXPECT_EQ(r[1]["passed"], false);
  EXPECT_EQ(r[1]["fraction"], 1.2);
  EXPECT_TRUE(r[2]["capacity"].is_null());
  EXPECT_TRUE(r[2]["fraction"].is_null());
  EXPECT_TRUE(r[2]["passed"].is_null());
  EXPECT_EQ(r[2]["name"], "Service I");
  // The row that could not be read is left out of lrfd and is reported as one warning instead.
  ASSERT_EQ(d["warnings"].size(), 1u);  // the unreadable row is named, not dropped silently
  EXPECT_EQ(d["warnings"][0]["title"], "Unreadable report line");
}

// present is true but readable is left unset, and problem carries the parser's message. No plot
// data reaches the document: units stay null, cases stay empty, and the message becomes the
// warning text.
TEST(Json_Report, UnreadablePlotFileIsAWarningNotData) {
  Json_Plot_Source src;
  src.present = true;
  src.problem = "plot.plt:3: malformed record";
  Json_Run_Info info;
  info.has_status = true;
  Json d = fn_Results_Json(src, "", "", info);
  EXPECT_TRUE(d["units"].is_null());
  EXPECT_TRUE(d["cases"].empty());
  ASSERT_EQ(d["warnings"].size(), 1u);
  EXPECT_EQ(d["warnings"][0]["title"], "Unreadable plot file");
  EXPECT_EQ(d["warnings"][0]["text"], "plot.plt:3: malformed record");
}

}  // namespace

namespace {

// The sample's plot data with the PISA records of a pile whose tip lies in
// a PISA layer: one m curve at 5 m and the base moment curve; per load case
// the base and the node values (node 1 outside the PISA layers).
Json_Plot_Source Pisa_Source() {
  // Starts from the sample, so the load cases and their node tables, including p, come from
  // plot_sample.plt; only the PISA records are added.
  Json_Plot_Source src = Sample_Source();
  Plot_Data& d = src.data;
  d.has_line_17 = true;
  d.pisa_base = true;
  d.pisa_nodes = 3;
  Plot_Pisa_Curve m;
  m.number = 1;
  m.reaction = 2;
  m.layer = 1;
  m.depth = 5.0;
  m.xu = 0.1903549;
  m.k = 1.355713;
  m.yu = 0.2580667;
  m.argument_scale = 1.0 / 600.0;
  m.reaction_scale = 5625.0;
  m.points = {{0.0, 0.0}, {3.172582e-4, 1451.625}};
  // The base curve copies m and then changes only its number, reaction code and fault code.
  Plot_Pisa_Curve mb = m;
  mb.number = 2;
  mb.reaction = 4;
  mb.fault = 3;
  d.pisa_curves = {m, mb};
  for (int c = 1; c <= 2; ++c) {
    Plot_Pisa_Case pc;
    pc.number = c;
    pc.base_shear = -100.0 * c;
    pc.base_moment = 400.0;
    pc.base_shear_ultimate = 1000.0;
    pc.base_moment_ultimate = 0.0;  // no ultimate: no mobilization
    pc.nodes = {{1, false, 0.0, 0.0, 0.0, 0.0}, {2, true, -30.0, 4.0e6, 500.0, 60.0}, {3, true, 10.0, 3.0e6, 800.0, 40.0}};
    d.pisa_cases.push_back(pc);
  }
  // The declared counts match the records built above: two curves and two cases.
  d.pisa_declared_cases = 2;
  d.pisa_declared_curves = 2;
  return src;
}

}  // namespace

// The PISA keys: the curves at the top level, per load case the node values
// with the mobilizations |p| / p_u (p of the node table) and |m| / m_u, and
// the base; a pile without PISA layers has an empty list and null per case.
TEST(Json_Report, PisaCurvesNodeValuesAndBase) {
  Json_Run_Info info;
  // The sample alone has no PISA records. The key must still exist as an empty list, and each
  // case's pisa must be null.
  const Json plain = fn_Results_Json(Sample_Source(), "", "", info);
  ASSERT_TRUE(plain.contains("pisa_curves"));
  EXPECT_TRUE(plain["pisa_curves"].empty());
  for (const Json& c : plain["cases"]) EXPECT_TRUE(c["pisa"].is_null());

  const Json_Plot_Source src = Pisa_Source();
  const Json d = fn_Results_Json(src, "", "", info);
  ASSERT_EQ(d["pisa_curves"].size(), 2u);
  const Json& m = d["pisa_curves"][0];
  EXPECT_EQ(m["number"], 1);
  // Reaction code 2 is expected as "m", and code 4 on the second curve as "M_B".
  EXPECT_EQ(m["reaction"], "m");
  EXPECT_EQ(m["layer"], 1);
  EXPECT_DOUBLE_EQ(m["depth"].get<double>(), 5.0);
  EXPECT_DOUBLE_EQ(m["x_u"].get<double>(), 0.1903549);
  // n is never set in Pisa_Source, so 0.0 here is the value Plot_Pisa_Curve starts with.
  EXPECT_DOUBLE_EQ(m["n"].get<double>(), 0.0);
  EXPECT_DOUBLE_EQ(m["k"].get<double>(), 1.355713);
  EXPECT_DOUBLE_EQ(m["y_u"].get<double>(), 0.2580667);
  EXPECT_DOUBLE_EQ(m["argument_scale"].get<double>(), 1.0 / 600.0);
  EXPECT_DOUBLE_EQ(m["reaction_scale"].get<double>(), 5625.0);
  // fault is left unset on the first curve and is expected as "admissible"; fault code 3 on the
  // second curve is expected as "slope".
  EXPECT_EQ(m["fault"], "admissible");
  EXPECT_DOUBLE_EQ(m["argument"][1].get<double>(), 3.172582e-4);
  EXPECT_DOUBLE_EQ(m["value"][1].get<double>(), 1451.625);
  EXPECT_EQ(d["pisa_curves"][1]["reaction"], "M_B");
  EXPECT_EQ(d["pisa_curves"][1]["fault"], "slope");

  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c + 1);
    const Json& p = d["cases"][c]["pisa"];
    ASSERT_TRUE(p.is_object());
    const Json& n = p["nodes"];
    EXPECT_EQ(n["pisa"], Json::array({false, true, true}));
    EXPECT_DOUBLE_EQ(n["m"][1].get<double>(), -30.0);
    EXPECT_DOUBLE_EQ(n["k_m"][2].get<double>(), 3.0e6);
    EXPECT_DOUBLE_EQ(n["p_ultimate"][1].get<double>(), 500.0);
    EXPECT_DOUBLE_EQ(n["m_ultimate"][2].get<double>(), 40.0);
    // Node 1 lies outside the PISA layers, so neither mobilization has a value.
    EXPECT_TRUE(n["p_mobilization"][0].is_null());
    EXPECT_TRUE(n["m_mobilization"][0].is_null());
    // p is taken from the sample's node table for the same case and node. It is divided by the p
    // ultimates set here: 500 for node 2 and 800 for node 3.
    for (int k = 1; k <= 2; ++k)
      EXPECT_DOUBLE_EQ(n["p_mobilization"][k].get<double>(),
                       std::fabs(src.data.cases[c].nodes[k].p) / (k == 1 ? 500.0 : 800.0));
    // |-30| / 60 = 0.5 for node 2, and |10| / 40 = 0.25 for node 3.
    EXPECT_DOUBLE_EQ(n["m_mobilization"][1].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(n["m_mobilization"][2].get<double>(), 0.25);
    const Json& b = p["base"];
    EXPECT_DOUBLE_EQ(b["shear"].get<double>(), -100.0 * (c + 1));
    EXPECT_DOUBLE_EQ(b["moment"].get<double>(), 400.0);
    // |-100 (c + 1)| / 1000 gives 0.1 for case 1 and 0.2 for case 2.
    EXPECT_DOUBLE_EQ(b["shear_mobilization"].get<double>(), 0.1 * (c + 1));
    // The moment ultimate is 0, so no mobilization is formed and the value is null instead of a
    // division by zero.
    EXPECT_TRUE(b["moment_mobilization"].is_null());
    // These keys are never set in Pisa_Source, yet each must still appear in the base object.
    for (const char* key : {"shear_stiffness", "moment_stiffness", "rotation", "shear_ultimate", "moment_ultimate"})
      EXPECT_TRUE(b.contains(key)) << key;
  }
}
