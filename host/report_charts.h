// The charts of the report page: what each plot shows, built from the plot
// file's data, and their description for the page's script (JSON).
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/plot_reader.h"

namespace ormyx::host {

// The run's units as the page shows them (host/unit_labels), squares as
// superscripts; a run of unknown unit code shows the generic labels.
struct Units {
  double depth_scale = 1.0;  // internal length to the shown depth unit
  std::string depth, length, moment, force, reaction, stiffness;
  std::string thrust, section_moment, section_ei, curvature;
  std::string k22, k32, k23, k33;
};

struct Dataset {
  std::string label;
  std::vector<std::pair<double, double>> points;
  int color = 0;
  std::string kind = "line";  // line, marker (points only), dash (dashed line)
  bool right_axis = false;
  bool in_legend = true;
};

struct Chart {
  std::string id, title, x_title, y_title, y2_title;
  bool reverse_y = false;
  std::vector<Dataset> datasets;
};

// Length of the valid UTF-8 sequence starting at s[i]; 0 when invalid.
std::size_t fn_Utf8_Length(std::string_view s, std::size_t i);
// A value as shown in a table or legend.
std::string fn_Shown_Number(double v, int digits = 6);
Units fn_Units(int iunits);
// A chart as the page's script reads it.
std::string fn_Chart_Json(const Chart& c);

// Deflection, moment, shear, soil reaction and bending stiffness versus depth,
// every load case on the same charts; the ground surface marked when known.
std::vector<Chart> fn_Response_Charts(const Plot_Data& d, const Units& u, bool has_ground,
                                      double ground);
// The p-y curves at the requested depths below the ground surface.
std::vector<Chart> fn_Py_Charts(const Plot_Data& d, const Units& u);
// Moment-curvature and bending stiffness versus moment, one pair of charts per
// section with a curve per axial thrust and the nominal moment capacity marked.
std::vector<Chart> fn_Section_Charts(const Plot_Data& d, const Units& u);
// The axial force-moment interaction diagram of each section.
std::vector<Chart> fn_Interaction_Charts(const Plot_Data& d, const Units& u);
// Pile-head deflection versus pile length.
std::vector<Chart> fn_Length_Charts(const Plot_Data& d, const Units& u);
// Monopile (PISA) reactions of every load case: the distributed load p and
// the distributed moment m versus depth at the nodes of the PISA layers, the
// base shear H_B and base moment M_B by load case, and the mobilization of
// each (reaction / ultimate) versus depth, the base's at the tip; then the
// distributed moment curves at the requested depths and the base curves.
// None for a pile without PISA layers.
std::vector<Chart> fn_Pisa_Charts(const Plot_Data& d, const Units& u);

// Pile-head stiffness versus pile-head deflection and rotation.
std::vector<Chart> fn_Stiffness_Charts(const Plot_Data& d, const Units& u);

}  // namespace ormyx::host
