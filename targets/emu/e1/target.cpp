// The module's one target object, its own run state, and what the shared
// export layer asks of the module.
#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/target_hooks.h"
#include "targets/transport/monitor_protocol.h"

namespace emu {

constinit Target g_target{};

namespace e1 {
namespace {
constinit E1State g_state{};
}  // namespace
E1State& state() { return g_state; }
}  // namespace e1

}  // namespace emu

wvdi::LayerState& wvdi::layer_state() { return emu::target().layer; }

namespace wvdi::hooks {

// Kinds 2 and 3 are the emulator's, as on the family's other members.
bool command(int32_t command, intptr_t value, int32_t* answer) {
  if (command != 2 && command != 3) return false;
  if (command == 3 && value == 6) emu::target().exec.cached.word[emu::status_word::kEventChange] = 0;
  if (answer) *answer = 0;
  return true;
}
bool status(int32_t, int32_t*, int32_t*) { return false; }

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  return emu::e1::read_bytes(address, out, count) == 0;
}

void com_maxima(int32_t* send, int32_t* receive) {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  *send = s;
  *receive = r;
}

}  // namespace wvdi::hooks
