// The monopile (PISA) reactions of the beam beside the lateral load p: the
// distributed moment m on every half-interval of a PISA layer, and the base
// shear H_B and base moment M_B of a tip in a PISA layer. Each is a secant
// spring taken from its curve at the deflections of the previous solve:
// k_m = m/psi at k + 1/2, K_HB = H_B/y_n and K_MB = M_B/psi_B.
#pragma once

namespace ormyx {

// The curves of every node of a PISA layer (at the node and at the
// half-interval below it) and of the base, from the node tables of nodes
// 1 .. n; clears them elsewhere. Called with the node tables, once per pile
// length.
void Fill_Pisa_Curves(int n);

// A node of the current pile lies in a PISA layer, or its tip does.
bool fn_Pile_Has_Pisa();

// At the set-up of a load case: every PISA node, half-interval and the base
// start from the initial slopes of their curves (the sand distributed
// moment from zero, as p is zero), and no reaction is stored yet.
void Start_Pisa_Reactions();

// After the p pass of an iteration: the secants k_m of the half-intervals
// from their rotation (in sand with the mean |p| of the two nodes, just
// found), and the base secants from the tip deflection and base rotation.
void Update_Pisa_Reactions();

}  // namespace ormyx
