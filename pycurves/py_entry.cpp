// The entry points the nonlinear iteration calls on the p-y side.
#include "pycurves/py_framework.h"
#include "solution/pile_model.h"
#include "solution/py_interface.h"

namespace ormyx {

void Compute_Soil_Moduli(int iteration) {
  if (iteration <= 1) Py_Clear_Threshold_Holds();  // a new analysis
  Py_Layer_Pass();
}
bool fn_Layer_Lacks_Equivalent_Depth(int L) { return fn_Py_Layer_Lacks_Equivalent_Depth(L); }
bool fn_Layer_Has_Rock_Above(int L) { return fn_Py_Layer_Has_Rock_Above(L); }
bool fn_Layer_Set_Up_With_Case(int L) { return fn_Py_Layer_Set_Up_With_Case(L); }
void Set_Up_Layer_For_Case(int L) { Py_Set_Up_Layer_For_Case(L); }

}  // namespace ormyx
