// Nodal results of a load case, the equilibrium check and the case report.
#pragma once

namespace ormyx {

// Curvature, moment, shear, slope, soil reaction and total stress of node k
// from the current deflections; updates the running maxima of the case and
// the section maxima. Nodes are computed in order 1 .. n (node 2 uses the
// head moment).
void Compute_Node_Results(int k);

// Clear the running maxima of the case and of the equilibrium check.
void Clear_Case_Maxima();

// Force and moment balance of the difference solution, carried from node to
// node: a = 3 .. n, then once with a = n + 1 (which writes the outcome). Each
// step balances the segment between nodes a - 2 and a - 1 with the moments,
// stiffnesses and loads the solver used, so a solved system leaves only
// round-off; the warning's limit scales with the largest moment of the case.
void Verify_Node_Equilibrium(int a);

// The report and plot records of load case c after its iteration.
void Write_Pile_Response(int c, int iterations);

// The monopile (PISA) records that close the plot file of a pile with PISA
// layers (Lines 17 to 21): the curves reported at the printed depths and,
// per load case, the base reactions and the node values of the distributed
// moment. Nothing for any other pile.
void Write_Pisa_Plot_Records();

}  // namespace ormyx
