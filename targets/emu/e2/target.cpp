// The module's one target object and what the shared export layer asks
// of the module.
#include <algorithm>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/profile.h"
#include "targets/emu/state.h"
#include "targets/iface/target_hooks.h"
#include "targets/transport/monitor_protocol.h"

namespace emu {

constinit Target g_target{};

MapContext map_context() {
  const Target& t = target();
  return {t.chip, profile().emulator_code, t.cpu.single_chip, t.cpu.io_max};
}

int CommandSender::send(const uint8_t* bytes, int length) {
  Command c(bytes[0], length > 1 ? bytes[1] : 0, length);
  if (uint8_t* d = c.data(0, length)) std::copy(bytes, bytes + length, d);
  return c.transact();
}

}  // namespace emu

wvdi::LayerState& wvdi::layer_state() { return emu::target().layer; }

namespace wvdi::hooks {

// Kinds 2 and 3 are the emulator's: kind 2 does nothing, kind 3 with the
// value 6 clears the event-change word of the execution status.
bool command(int32_t command, intptr_t value, int32_t* answer) {
  if (command != 2 && command != 3) return false;
  if (command == 3 && value == 6) emu::target().exec.cached.word[emu::status_word::kEventChange] = 0;
  if (answer) *answer = 0;
  return true;
}
bool status(int32_t, int32_t*, int32_t*) { return false; }

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  return emu::e2::read_bytes(address, out, count) == 0;
}

void com_maxima(int32_t* send, int32_t* receive) {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  *send = s;
  *receive = r;
}

}  // namespace wvdi::hooks
