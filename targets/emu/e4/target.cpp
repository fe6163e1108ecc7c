// The module's one target object, its own state, its identity, and what
// the shared export layer asks of the module.
#include "common/cpuinfo/core.h"
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/fixed_answers.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/iface/target_hooks.h"

namespace emu {

constinit Target g_target{};

namespace e4 {
namespace {
constinit E4State g_state{};
}  // namespace
E4State& state() { return g_state; }
}  // namespace e4

int32_t& chip_code() { return target().chip; }
int32_t& device_timeout() { return target().session.timeout; }
int usb_product_id() { return e4::kUsbProductId; }
bool lan_offered() { return true; }
// Chip code 5 only: any other leaves error 6 and the chip as it was.
bool chip_of_argument(int32_t argument, int32_t* code) {
  if (argument != 5) return false;
  *code = cpui::kChipCodeFX;
  return true;
}

}  // namespace emu

wvdi::LayerState& wvdi::layer_state() { return emu::target().layer; }

extern "C" int32_t WvdiEnvGetMonitorID() { return emu::e4::kEmulatorCode; }
static_assert(emu::e4::answer("WvdiEnvGetMonitorID") == emu::e4::kEmulatorCode);

// The instruction-group query's memory, read through the model's
// commands.
namespace wvdi::hooks {

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  return emu::e4::read_target_bytes(address, out, count) == 0;
}

}  // namespace wvdi::hooks
