// The module's one target object, its own run state, and what the shared
// export layer asks of the module.
#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/target_hooks.h"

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

// The instruction-group query's memory, read as the firmware reads it.
namespace wvdi::hooks {

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  return emu::e1::read_bytes(address, out, count) == 0;
}

}  // namespace wvdi::hooks
