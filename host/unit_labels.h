// The unit labels of a run's unit system, one table for everything the
// command writes after values of the plot file: the report page and the
// results document. Plot-file values are in the engine's internal units:
// inches and pounds (US customary), metres and kilonewtons (SI), or the
// user's own force F and length L (generic). Squares are written "^2".
#pragma once
#include <string>

namespace ormyx::host {

struct Unit_Labels {
  int code;                  // the plot file's unit code (iunits)
  const char* system;        // "US customary", "SI", "generic"
  const char* description;   // as the report page's header names it
  double depth_scale;        // internal length to the depth unit of the report
  const char* depth;         // depths as the report gives them (feet in US customary)
  const char* length;        // deflection, internal length
  const char* force;         // shear
  const char* moment;        // bending moment
  const char* reaction;      // soil reaction, force per length
  const char* stiffness;     // bending stiffness EI
  // Section tables (moment-curvature, interaction) work in kips in US customary.
  const char* thrust;
  const char* section_moment;
  const char* section_ei;
  const char* curvature;
  // Pile-head stiffness: shear and moment per unit deflection and rotation.
  const char* k22;
  const char* k32;
  const char* k23;
  const char* k33;
};

// The labels of unit code iunits; null when the code is none of 1, 2, 3.
const Unit_Labels* fn_Unit_Labels(int iunits);

// A label with its squares written as a superscript ("lb-in^2" -> "lb-in²").
std::string fn_Superscript_Squares(std::string label);

}  // namespace ormyx::host
