// Fuzz target: arbitrary bytes as a model file (TOML). The reader must end
// with a model or an error, never crash; and a model it accepts must survive
// both conversions: its model file and its positional input read back to the
// same document. A difference aborts, and the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ormyx::host;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Model m;
  Model_Error e;
  if (!fn_Read_Model_Toml(text, "fuzz.toml", m, e)) {
    if (e.text().empty()) std::abort();
    return 0;
  }
  const std::string toml = fn_Write_Model_Toml(m);
  Model again;
  if (!fn_Read_Model_Toml(toml, "written.toml", again, e)) {
    std::fprintf(stderr, "the written model file does not read back: %s\n%s", e.text().c_str(), toml.c_str());
    std::abort();
  }
  if (fn_Write_Model_Toml(again) != toml) {
    std::fprintf(stderr, "model file -> model file changed the document\n");
    std::abort();
  }
  Model from_inp;
  if (!fn_Read_Model_Inp(fn_Write_Model_Inp(m), "written.inp", from_inp, e)) {
    std::fprintf(stderr, "the written positional input does not read back: %s\n", e.text().c_str());
    std::abort();
  }
  if (fn_Write_Model_Toml(from_inp) != toml) {
    std::fprintf(stderr, "model file -> positional input -> model file changed the document\n%s\n---\n%s",
                 toml.c_str(), fn_Write_Model_Toml(from_inp).c_str());
    std::abort();
  }
  return 0;
}
