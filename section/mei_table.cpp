/*
 * Appends moment, EI and curvature points to one (section, thrust) entry of the moment-EI table.
 */
#include "section/mei_table.h"

namespace ormyx {

bool Add_MEI_Point(MEI_Table& table, int s, int t, double moment, double ei, double curvature) {
  if (s < 1 || s > MEI_MAX_SECTIONS || t < 1 || t > MEI_MAX_THRUSTS) return false;
  MEI_Entry& e = table.entry(s, t);
  if (e.i_Number_of_Points >= MEI_MAX_POINTS) return false;
  // Points fill 1-based slots; the count rises before the values are stored.
  const int p = ++e.i_Number_of_Points;
  e.rd_Moment[p] = moment;
  e.rd_EI[p] = ei;
  e.rd_Curvature[p] = curvature;
  return true;
}

}  // namespace ormyx
