// Automatic placement of the bars of a drilled shaft on a circle and of the
// strands of a prestressed pile on a circle or a square. The section reader
// stores the positions in the section records; the section model takes its
// bars from there.
#pragma once
#include <cstdint>

#include "engine/fixed_array.h"
#include "input/rec_sections.h"

namespace ormyx {

using Coordinate_List = List<double, MAX_SECTION_BARS>;

// Why bars on a circle cannot be placed (section diameter D, cover c, bar
// diameter d, n positions, b bars per position), or nullptr when they can.
const char* fn_Circle_Geometry_Fault(double D, double c, double d, int32_t n, int32_t b);
// Clear x and y and place n x b bars on a circle of radius (D - d)/2 - c.
// Places nothing when fn_Circle_Geometry_Fault reports a fault.
void Place_Bars_In_Circle(Coordinate_List& x, Coordinate_List& y, double D, double c, double d,
                          int32_t n, int32_t b);

// Why N strands cannot be placed on a square (pile width W, cover c,
// strand diameter d), or nullptr when they can.
const char* fn_Square_Geometry_Fault(double W, double c, double d, int32_t N);
// Place N strands on the perimeter of a square of half-side (W - d)/2 - c and,
// for odd N, one at the centre; arrangement 1 puts the extra strands of
// N mod 4 = 2, 3 into the rows, arrangement 2 into the sides. Entries beyond N
// are left as they are. Places nothing on a fault.
void Place_Strands_On_Square(Coordinate_List& x, Coordinate_List& y, double W, double c, double d,
                             int32_t N, int32_t arrangement);

}  // namespace ormyx
