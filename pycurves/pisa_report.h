// Monopile (PISA) layers in the report at the printed p-y depths: the soil
// values of a point of a PISA layer, the p-y curve with the normalised conic
// parameters of the four reactions and the curves of the distributed moment,
// base shear and base moment in physical units, and the curves kept for the
// plot records written at the end of the run.
#pragma once
#include <string>

#include "pycurves/pisa.h"

namespace ormyx {

// Points of every reported PISA curve: the argument runs over these
// fractions of the ultimate argument, 0 to 1 (0.02, 0.1, 0.5 and 1 among them).
inline constexpr int PISA_CURVE_POINTS = 17;
double fn_Pisa_Curve_Fraction(int j);  // j = 1 .. PISA_CURVE_POINTS

// Layer L's model is one of the PISA models (codes 18 to 20).
bool fn_Pisa_Layer(int L);

// Point j of curve r (argument and reaction in physical units), for |p| =
// p_abs where the sand distributed moment needs it.
void Pisa_Curve_Point(const Pisa_Curves& c, int r, double p_abs, int j, double& argument,
                      double& reaction);

// The curves of a point holding curve r alone, from a kept curve's parts.
Pisa_Curves fn_Pisa_Curves_Of(int soil, int scaled_by_p, int r, const Pisa_Curve& curve);

// What a conic fault (fn_Pisa_Conic_Fault) means, in words.
std::string fn_Pisa_Fault_Text(int fault);
// Name of reaction r in the report ("p, distributed load" ...).
std::string fn_Pisa_Reaction_Name(int r);

// Report mode, after the p-y curves of layer L (written by the layer's
// routine): a block for each of its output points (the printed depths in
// i_TopNodeInLayer(L) .. i_BottomNodeInLayer(L), depth rd_X(k)) with the
// normalised parameters of the four reactions and the p and m curves, which
// are kept for the closing plot records.
void Pisa_Report_Layer(int L);
// The base shear and base moment block, once after the printed depths, when
// the tip lies in a PISA layer (the base curves of the pile); keeps the two
// curves for the plot records.
void Pisa_Report_Base();

}  // namespace ormyx
