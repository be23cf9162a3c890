#include "engine/run_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace ormyx {

namespace {

// The initial value of the state is zero bytes (a text that was never set
// reads as blanks) except for the few members Set_Initial_Values sets, so
// the state is created as a zeroed block and reset by zeroing it again.
// Run_State is an aggregate, an implicit-lifetime type, so a zeroed block
// holds one as it stands; only the output channels (which own a line
// buffer) are constructed and destroyed. A zeroed block of this size comes
// from calloc as fresh pages, so a run pays only for the pages it touches.
static_assert(std::is_aggregate_v<Run_State>, "the state is an aggregate, so a zeroed block holds one");
static_assert(std::is_trivially_destructible_v<Run_Status> && std::is_trivially_destructible_v<Unit_Labels> &&
                  std::is_trivially_destructible_v<Problem_Records> &&
                  std::is_trivially_destructible_v<Solution_State> && std::is_trivially_destructible_v<Py_State> &&
                  std::is_trivially_destructible_v<Section_State>,
              "records that are zeroed at a reset must not own memory elsewhere");

// The members whose initial value is not all zero bytes. The run-state test
// compares the result with a value-initialised Run_State byte for byte.
void Set_Initial_Values(Run_State& s) {
  for (auto& ch : s.files.out) std::construct_at(&ch);
  std::memcpy(s.files.format_tag, "       ", sizeof s.files.format_tag);
  s.sol.lc.i_LoadingType = 1;
  s.sol.lc.i_ThrustEntry = 1;
  s.py.rd_EquivDepthTop.fill(EQUIV_DEPTH_UNSET);
  s.py.rd_J_SoftClay = 0.5;
  s.sec.EI.i_ConcreteModel = CONCRETE_NONE;
  s.sec.EI.i_CoreConcreteModel = CONCRETE_NONE;
  s.sec.EI.i_Units = US_UNITS;
  s.sec.i_NumberOfSlices = NUM_SLICES;
  s.sec.rd_NumberOfSlices = NUM_SLICES;
  s.sec.i_MaxCurvaturePoints = 150;
  // The monopile (PISA) parameter sets and curves carry their codes' defaults.
  s.prob.soil.Pisa_Custom.fill(Pisa_Model{});
  s.sol.pile.pisa_node.fill(Pisa_Curves{});
  s.sol.pile.pisa_half.fill(Pisa_Curves{});
  s.sol.pile.pisa_base = Pisa_Curves{};
}

}  // namespace

Run_State* g_Run_State = nullptr;

Run_State& Create_Run_State() {
  if (!g_Run_State) {
    void* block = std::calloc(1, sizeof(Run_State));
    if (!block) throw std::bad_alloc();
    Run_State* s = static_cast<Run_State*>(block);
    Set_Initial_Values(*s);
    g_Run_State = s;
  }
  return *g_Run_State;
}

void Reset_Run_State() {
  if (!g_Run_State) {
    Create_Run_State();  // a state created just now already holds its initial value
    return;
  }
  Run_State& s = *g_Run_State;
  if (s.files.input) std::fclose(s.files.input);
  for (auto& ch : s.files.out) {
    if (ch.fp && ch.fp != stderr && ch.fp != stdout) std::fclose(ch.fp);
    std::destroy_at(&ch);  // frees the line buffer before its bytes are zeroed
  }
  std::memset(static_cast<void*>(&s), 0, sizeof(Run_State));
  Set_Initial_Values(s);
}

}  // namespace ormyx
