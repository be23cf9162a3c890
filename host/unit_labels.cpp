/*
 * Looks up the label table of a plot-file unit code and writes a label's "^2" squares as
 * superscripts.
 */
#include "host/unit_labels.h"

namespace ormyx::host {

namespace {

// One entry per unit code 1, 2, 3. Only US customary scales depth: 1/12 turns internal inches into
// report feet, so 120 in gives 10 ft.
const Unit_Labels UNIT_LABELS[] = {
    {1, "US customary", "US customary units (lbs, inches, feet)", 1.0 / 12.0, "ft", "in", "lbs",
     "in-lbs", "lb/in", "lb-in^2", "kips", "in-kips", "kip-in^2", "rad/in", "lb/in", "in-lb/in",
     "lb/rad", "in-lb/rad"},
    {2, "SI", "SI units (kN, metres)", 1.0, "m", "m", "kN", "kN-m", "kN/m", "kN-m^2", "kN", "kN-m",
     "kN-m^2", "rad/m", "kN/m", "kN-m/m", "kN/rad", "kN-m/rad"},
    {3, "generic", "generic units (F, L)", 1.0, "L", "L", "F", "F-L", "F/L", "F-L^2", "F", "F-L",
     "F-L^2", "rad/L", "F/L", "F-L/L", "F/rad", "F-L/rad"},
};

}  // namespace

const Unit_Labels* fn_Unit_Labels(int iunits) {
  for (const Unit_Labels& u : UNIT_LABELS)
    if (u.code == iunits) return &u;
  return nullptr;
}

std::string fn_Superscript_Squares(std::string label) {
  // Each pass searches from the start again and replaces one "^2", so "kN-m^2" becomes "kN-m²".
  for (std::size_t k; (k = label.find("^2")) != std::string::npos;) label.replace(k, 2, "²");
  return label;
}

}  // namespace ormyx::host
