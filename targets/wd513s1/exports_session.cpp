// The module's frame: what it tells the debugger about itself, the
// callback tables, the session calls, the port tables and the
// disassembler on the chip code the debugger set.
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

inline constexpr int32_t kArchWords[12] = {1, 16, 16, 32, 32, 256, 1, 1, 11, 0, 0, 0};
// The register table word 12 points to holds only zeros.
constinit const uint32_t kRegisterTable[32] = {};

inline constexpr int32_t kSimulatorKind = 1;
inline constexpr int32_t kDebLimits[4] = {0, 0xFFFF, 0xFFFF, 10};
inline constexpr int32_t kNoPlugin = 4;

// The chip settings a session starts from, and the copy of the standby
// address the core compares with.
void session_defaults(Target& t) {
  t.chip.io_max[0] = 0xBF;
  t.chip.further_setting = 895;
  t.chip.further_address = 0xFFC00;
  t.chip.further_word = 0xDF0030;
  t.chip.further_flag = 1;
  t.chip.in_ram[0] = t.chip.io_max[0];
  t.chip.standby_address = t.chip.standby_setting == 0xFFFFFFFF ? -1 : int64_t{t.chip.standby_setting};
  views_may_change(t);
}

}  // namespace

extern "C" WvdiArchInformation* WvdiDllGetArchInformation(WvdiArchInformation* info) {
  if (!info) return info;
  for (int i = 0; i < 12; ++i) info->word[i] = kArchWords[i];
  info->block = kRegisterTable;
  return info;
}

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  if (!info) return info;
  info->target_kind = kSimulatorKind;
  info->list_count = 0;
  for (int i = 0; i < 4; ++i) info->limit[i] = kDebLimits[i];
  return info;
}

// No plug-in host is ever bound to this target.
extern "C" int32_t WvdiDllInitPeripheral(void*) { return kNoPlugin; }

extern "C" int32_t WvdiInitialize() {
  Target& t = target();
  session_defaults(t);
  if (int32_t r = map_clear_all(t); r != 0) return r;
  t.chip.hit_interrupt = -1;
  reset_mcu(t);
  trace_reset(t);
  init_ports(t);
  return 0;
}

extern "C" int32_t WvdiInitInfoMCU() { return 0; }
extern "C" int32_t WvdiInitOpen() {
  target().debug_session = true;
  return 0;
}
extern "C" int32_t WvdiInitIsDebugSession() { return target().debug_session ? 1 : 0; }
extern "C" int32_t WvdiInitClose() {
  target().debug_session = false;
  return 0;
}
// The session's memory goes with it: pages freed, spill files removed.
extern "C" int32_t WvdiExit() {
  Target& t = target();
  release_memory(t);
  free_breaks(t);
  trace_reset(t);
  return 0;
}

extern "C" int32_t WvdiEnvInitPort() {
  init_ports(target());
  return kPortEntries;
}
extern "C" int32_t WvdiEnvSetPortAddr(const deb_addr* address, int32_t output, int32_t value) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  Target& t = target();
  PortEntry e;
  e.address = address->address & wvdi::kAddressMask;
  e.value = static_cast<uint32_t>(value);
  const int32_t added = add_port(output ? t.output_ports : t.input_ports, e);
  ports_changed(t);
  if (added != 0) return wvdi::cb::err_push(773);
  return 0;
}
extern "C" int32_t WvdiEnvClrPortAddr(const deb_addr* address, int32_t output, int32_t) {
  Target& t = target();
  const uint32_t a = address ? address->address & wvdi::kAddressMask : 0;
  const int32_t r = remove_port(output ? t.output_ports : t.input_ports, address ? &a : nullptr);
  ports_changed(t);
  return r;
}

extern "C" int32_t WvdiDecodeDisasm(const uint32_t* address, uint16_t available, const uint8_t* bytes,
                                    int32_t* length, int32_t size, char* text, int32_t) {
  return wvdi::decode_disasm(target().chip_value, address, available, bytes, length, size, text);
}
extern "C" int32_t WvdiDecodeInsLen(const uint8_t* bytes) {
  return wvdi::DasmInstructionLength(target().chip_value, bytes);
}
extern "C" int32_t WvdiDecodeTable_fix() { return 0; }
