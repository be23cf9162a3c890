// The soil model routines called by the layer pass (one per keyword) and the
// model-specific parts of the layered-soil correction.
#pragma once

namespace ormyx {

// Clays.
void Py_Soft_Clay(int L);               // "SoftClay": Matlock soft clay, J = 0.5
void Py_Soft_Clay_J(int L);             // "SoftClyJ": the same with J from the profile
void Py_Stiff_Clay_Water(int L);        // "StfClyBW": stiff clay with free water
void Py_Stiff_Clay_No_Water(int L);     // "StfClyAW": stiff clay without free water
void Py_Stiff_Clay_No_Water_K(int L);   // "StfClyAK": the same with an initial modulus k

// Sands.
void Py_Reese_Sand(int L);              // "Sand    "
void Py_API_Sand(int L);                // "API Sand"
void Py_Liquefied_Sand(int L);          // "Liq Sand"

// Rocks.
void Py_Weak_Rock(int L);               // "WeakRock"
void Py_Vuggy_Limestone(int L);         // "Vuggy LS"
void Py_Massive_Rock(int L);            // "MassRock"

// Other soils.
void Py_Cemented_Silt(int L);           // "Cem Silt"
void Py_User_Input(int L);              // "User p-y"
void Py_Loess(int L);                   // "KS Loess"
void Py_Piedmont(int L);                // "Piedmont"
void Py_Elastic_Subgrade(int L);        // "Elast SG": linear elastic subgrade

// Monopiles: "PISAClay", "PISASand" and "PISACust" (the PISA design models).
// Each node's secant modulus p/y from the p curve of its node table, the
// initial slope at y = 0; in report mode the p curve at each output depth.
void Py_Pisa(int L);

// Equivalent depth of layer L holding the resistance Ftot of the layers
// above (properties at the layer's first node), for the models that take
// part in the layered-soil correction.
double fn_Soft_Clay_Equivalent_Depth(int L, double Ftot);             // "SoftClay"
double fn_Soft_Clay_J_Equivalent_Depth(int L, double Ftot);           // "SoftClyJ"
double fn_Stiff_Clay_Water_Equivalent_Depth(int L, double Ftot);      // "StfClyBW"
double fn_Stiff_Clay_No_Water_Equivalent_Depth(int L, double Ftot);   // "StfClyAW", "StfClyAK"
double fn_Reese_Sand_Equivalent_Depth(int L, double Ftot);            // "Sand    "
double fn_API_Sand_Equivalent_Depth(int L, double Ftot);              // "API Sand"
double fn_Cemented_Silt_Equivalent_Depth(int L, double Ftot);         // "Cem Silt"

}  // namespace ormyx
