// The module's one target object and what the shared export layer asks
// of the module.
#include <algorithm>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/profile.h"
#include "targets/emu/state.h"
#include "targets/iface/target_hooks.h"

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


bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  return emu::e2::read_bytes(address, out, count) == 0;
}

}  // namespace wvdi::hooks
