#include "engine/plot_records.h"

#include <string>

#include "engine/format.h"
#include "engine/run_files.h"

namespace ormyx {

// The count takes five columns and 75 blanks follow, so the label begins in column 81, as most
// other labels do.
void Write_Plot_Line_3(int thrust_count, std::string_view label) {
  Put(CH_PLOT, fmt::I(thrust_count, 5) + fmt::X(75));
  Put(CH_PLOT, label);
  End_Line(CH_PLOT);
}

void Write_Plot_Line_4(int points, double thrust, double mn, std::string_view label) {
  Put(CH_PLOT, fmt::I(points, 5) + fmt::X(10) + fmt::E(thrust, 15, 7) + fmt::E(mn, 15, 7));
  // The numbers fill 5 + 10 + 15 + 15 = 45 columns; the label is placed at column 81.
  Tab_To(CH_PLOT, 81);
  Put(CH_PLOT, label);
  End_Line(CH_PLOT);
}

void Write_Plot_Line_5(double moment, double ei, double curvature, std::string_view label,
                       int section, int thrust, int point) {
  Put(CH_PLOT, fmt::E(moment, 15, 7) + fmt::E(ei, 15, 7) + fmt::E(curvature, 15, 7));
  Tab_To(CH_PLOT, 81);
  Put(CH_PLOT, label);
  // The section, thrust and point numbers follow the label with no separator of their own, so the
  // label must supply any space or sign between them.
  Put(CH_PLOT, fmt::I0(section) + ", AxLd#=" + fmt::I0(thrust) + ", CurvPnt#=" + fmt::I0(point));
  End_Line(CH_PLOT);
}

namespace {

// The line begun at line_start padded (or cut) to end in column column - 1.
void Tab_Text_To(std::string& out, std::size_t line_start, int column) {
  // The target length is measured from the line's own start. For example, a line begun at offset
  // 100 with column 81 gives want = 180, which is exactly 80 characters of line. Shorter text is
  // padded with blanks; longer text is cut back to 80. A column of 1 or less erases the line built
  // so far.
  const std::size_t want = line_start + (column > 1 ? std::size_t(column - 1) : 0);
  if (out.size() < want) out.append(want - out.size(), ' ');
  else out.resize(want);
}

}  // namespace

void Append_Plot_Line_4(std::string& out, int points, double thrust, double mn, std::string_view label) {
  // out may already hold earlier lines, so the line's start is recorded for the tab measurement.
  const std::size_t start = out.size();
  out += fmt::I(points, 5);
  out += fmt::X(10);
  out += fmt::E(thrust, 15, 7);
  out += fmt::E(mn, 15, 7);
  Tab_Text_To(out, start, 81);
  out += label;
  out += '\n';
}

void Append_Plot_Line_5(std::string& out, double moment, double ei, double curvature,
                        std::string_view label, int section, int thrust, int point) {
  const std::size_t start = out.size();
  // Same columns as Write_Plot_Line_5: three fields fill 45 columns, and the label follows in
  // column 81.
  out += fmt::E(moment, 15, 7);
  out += fmt::E(ei, 15, 7);
  out += fmt::E(curvature, 15, 7);
  Tab_Text_To(out, start, 81);
  out += label;
  out += fmt::I0(section);
  out += ", AxLd#=";
  out += fmt::I0(thrust);
  out += ", CurvPnt#=";
  out += fmt::I0(point);
  out += '\n';
}

void Write_Plot_Line_6_None() {
  // A count of zero writes the line-6 record with no p-y curves following it.
  Write_Line(CH_PLOT, fmt::I(0, 5) + fmt::X(75) + "Line 6 : number of output p-y curves");
}

void Write_Plot_Line_9(int load_cases, int nodes, int iunits) {
  Write_Line(CH_PLOT, fmt::I(load_cases, 5) + fmt::I(nodes, 5) + fmt::I(iunits, 5) + fmt::X(65) +
                          "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

void Write_Plot_Line_10(int k, double x, double y, double moment, double shear, double p,
                        double ei) {
  Put(CH_PLOT, fmt::E(x, 15, 7) + fmt::E(y, 15, 7) + fmt::E(moment, 15, 7) +
                   fmt::E(shear, 15, 7) + fmt::E(p, 15, 7) + fmt::E(ei, 15, 7));
  // The six fields fill 90 columns; the label is set at column 92.
  Tab_To(CH_PLOT, 92);
  Put(CH_PLOT, "Line 10(" + fmt::I(k, 3) + "): nodal depth, y, M, V, p, EI");
  End_Line(CH_PLOT);
}

void Write_Plot_Line_11_None(int c, bool lrfd) {
  // lrfd changes only the label text. The count written is always zero.
  Write_Line(CH_PLOT, fmt::I(0, 5) + fmt::X(75) +
                          (lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                : "Line 11: Num. points on Ytop vs. Length curve for load case ") +
                          fmt::I0(c));
}

void Write_Plot_Line_11(int points, int c) {
  Write_Line(CH_PLOT, fmt::I(points, 5) + fmt::X(75) +
                          "Line 11: Num. points on Ytop vs. pile length curve for load case " +
                          fmt::I0(c));
}

void Write_Plot_Line_12(double length, double y_top, double max_moment, double max_shear, bool us) {
  // us only chooses the unit names in the label; the values are written as given, with no
  // conversion here.
  Write_Line(CH_PLOT, fmt::E(length, 15, 7) + fmt::E(y_top, 15, 7) + fmt::E(max_moment, 15, 7) +
                          fmt::E(max_shear, 15, 7) + fmt::X(20) +
                          (us ? "Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)"
                              : "Line 12: pile length (m), Ytop (m), Mmax (kN-m), Vmax (kN)"));
}

void Write_Plot_Line_14(double shear, double moment, double k22, double k23, double k32,
                        double k33, double y_top, double theta) {
  // Eight fields fill 120 columns, and the label follows directly after its two leading blanks.
  Write_Line(CH_PLOT, fmt::E(shear, 15, 7) + fmt::E(moment, 15, 7) + fmt::E(k22, 15, 7) +
                          fmt::E(k23, 15, 7) + fmt::E(k32, 15, 7) + fmt::E(k33, 15, 7) +
                          fmt::E(y_top, 15, 7) + fmt::E(theta, 15, 7) +
                          "  Line 14: V, M, K22, K23, K32, K33, ytop, theta");
}

void Write_Plot_Line_17(int load_cases, int nodes, int curves, int base) {
  // Four counts take 20 columns and 60 blanks follow, so this label also starts at column 81.
  Write_Line(CH_PLOT, fmt::I(load_cases, 5) + fmt::I(nodes, 5) + fmt::I(curves, 5) + fmt::I(base, 5) +
                          fmt::X(60) +
                          "Line 17: PISA reactions: No. loads, No. nodes, No. curves, base 1 = yes");
}

void Write_Plot_Line_18(int reaction, int points, int fault, int layer, double depth, double xu,
                        double n, double k, double yu, double argument_scale,
                        double reaction_scale, int curve) {
  // Four integers and seven reals fill 125 columns. The curve number is appended after the label
  // text.
  Write_Line(CH_PLOT, fmt::I(reaction, 5) + fmt::I(points, 5) + fmt::I(fault, 5) + fmt::I(layer, 5) +
                          fmt::E(depth, 15, 7) + fmt::E(xu, 15, 7) + fmt::E(n, 15, 7) +
                          fmt::E(k, 15, 7) + fmt::E(yu, 15, 7) + fmt::E(argument_scale, 15, 7) +
                          fmt::E(reaction_scale, 15, 7) +
                          "  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, "
                          "y_u, scales, curve " +
                          fmt::I0(curve));
}

void Write_Plot_Line_19(double argument, double reaction, int j) {
  // Two fields and 50 blanks make 80 columns, so the label starts in column 81.
  Write_Line(CH_PLOT, fmt::E(argument, 15, 7) + fmt::E(reaction, 15, 7) + fmt::X(50) + "Line 19(" +
                          fmt::I0(j) + "): argument, reaction");
}

void Write_Plot_Line_20(int c, double shear, double moment, double shear_stiffness,
                        double moment_stiffness, double rotation, double shear_ultimate,
                        double moment_ultimate) {
  Write_Line(CH_PLOT, fmt::I(c, 5) + fmt::E(shear, 15, 7) + fmt::E(moment, 15, 7) +
                          fmt::E(shear_stiffness, 15, 7) + fmt::E(moment_stiffness, 15, 7) +
                          fmt::E(rotation, 15, 7) + fmt::E(shear_ultimate, 15, 7) +
                          fmt::E(moment_ultimate, 15, 7) +
                          "  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case " +
                          fmt::I0(c));
}

void Write_Plot_Line_21(int k, int pisa, double m, double k_m, double p_ultimate,
                        double m_ultimate) {
  // 5 + 5 + 60 + 10 = 80 columns, so this label also starts in column 81.
  Write_Line(CH_PLOT, fmt::I(k, 5) + fmt::I(pisa, 5) + fmt::E(m, 15, 7) + fmt::E(k_m, 15, 7) +
                          fmt::E(p_ultimate, 15, 7) + fmt::E(m_ultimate, 15, 7) + fmt::X(10) +
                          "Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u");
}

}  // namespace ormyx
