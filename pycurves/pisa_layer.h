// The monopile (PISA) models as layers of the p-y framework: the parameter
// set of a PISA layer, the point of the design models at a depth, and the
// layer routine of the three keywords.
#pragma once
#include "pycurves/pisa.h"

namespace ormyx {

// Parameter set of layer L: the Cowden clay or Dunkirk sand calibration, or
// the layer's own set; nullptr for a layer of another model.
const Pisa_Model* fn_Pisa_Model_Of_Layer(int L);

// Depth of the pile tip below the ground surface (L of the models).
double fn_Pisa_Embedded_Length();

// The point of layer L at vertical depth xv below the pile head, with pile
// width D and the average effective unit weight from the ground surface
// down to xv: z from the ground surface, s_u, G_0 and D_R (as a fraction)
// interpolated in the layer, sigma'_v = gamma_average z.
Pisa_Point fn_Pisa_Point(int L, double xv, double D, double gamma_average);

}  // namespace ormyx
