// A check of the web build's exception handling, called by its test: an
// engine array's index fault is thrown and caught inside the module, as the
// entry function catches one to report an internal error instead of aborting.
#include <string>

#include "engine/fixed_array.h"

extern "C" __attribute__((used, visibility("default"))) int ormyx_exception_check(int index) {
  ormyx::Fixed_Array<int, 1, 3> a;
  try {
    return a[index];
  } catch (const ormyx::Index_Fault& fault) {
    return std::string(fault.what()) == "index " + std::to_string(index) + " outside 1..3" ? -1 : -2;
  }
}
