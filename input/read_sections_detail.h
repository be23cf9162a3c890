// Internal routines of the SECTIONS reader: the sub-readers of one section
// and the strand table.
#pragma once
#include <cstdint>

#include "input/rec_sections.h"

namespace ormyx {

// Readers of the lines that follow the section's own lines; each writes its
// progress message, stores into Pile_Section(section) and records its errors.
void Read_Concrete_Properties(int section);
void Read_Rebar_Properties(int section);
void Read_Strand_Properties(int section);
void Read_Elastic_Section(int section);
void Read_Elastic_Plastic_Section(int section);

// Strand table: nominal diameter and area of grade / size code in the units
// of the unit system (inches for US customary and generic, metres for SI).
// False (and 0, 0) for a grade or size outside the table.
bool Strand_Dimensions(int32_t grade, int32_t size, int32_t iunits, double& diameter, double& area);
// Ultimate strength fpu (psi) of a grade (grade 5 by size); 0 when unknown.
double fn_Strand_fpu(int32_t grade, int32_t size);
// Elastic modulus of a grade: ksi for US customary, kPa otherwise; 0 when unknown.
double fn_Strand_Modulus(int32_t grade, int32_t iunits);

}  // namespace ormyx
