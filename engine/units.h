// Unit labels by unit system and the normalisation of US customary input units.
#pragma once

namespace ormyx {

// Fill Unit_Labels for IUNITS (other codes leave the labels as they are).
void Set_Unit_Labels(int iunits);
// US customary input (feet, kips, ksi and the like) to inch-based units;
// nothing for the other unit systems.
void Convert_US_Input_Units();

}  // namespace ormyx
