// The RAM checker of the EQ7098 model: up to 16 addresses the emulator
// samples while the program runs, its switch sending the on/off value
// itself and its address command one byte longer than the family's.
#include "targets/emu/e4/e4.h"
#include "targets/emu/ram_check_data.h"
#include "targets/iface/exports.h"

using namespace emu;

namespace {

inline constexpr int kChannels = 16;

struct Channel {
  bool in_use = false;
  deb_addr address{};
  int32_t value = 0;  // kept for the debugger, never sent
};
struct Checker {
  Channel channel[kChannels];
  uint16_t interval = 0;
  int32_t on = 0;
};
Checker& checker() {
  static Checker c;
  return c;
}
bool bad_channel(int32_t ch) { return ch < 0 || ch >= kChannels; }

int send_mode() {
  Command c = e4::command(0xA0, 5);
  c.byte(2, static_cast<uint8_t>(checker().on)).be16(3, checker().interval);
  return c.transact();
}

}  // namespace

extern "C" int32_t WvdiRamChkInitialize() {
  checker() = Checker{};
  return 0;
}
extern "C" int32_t WvdiRamChkSetInterval(int32_t interval) {
  checker().interval = static_cast<uint16_t>(interval);
  return send_mode();
}
extern "C" int32_t WvdiRamChkEnable() {
  checker().on = 1;
  return send_mode();
}
extern "C" int32_t WvdiRamChkDisable() {
  checker().on = 0;
  return send_mode();
}
extern "C" int32_t WvdiRamChkGetMaxChannel() { return kChannels; }

extern "C" int32_t WvdiRamChkSetAddr(int32_t ch, const deb_addr* address, int32_t value) {
  if (bad_channel(ch) || !address) return -1;
  Command c = e4::command(0xA1, 8);
  c.byte(2, static_cast<uint8_t>(ch)).be32(3, address->address);
  if (c.transact() != 0) return -1;
  checker().channel[ch] = {true, *address, value};
  return 0;
}
extern "C" int32_t WvdiRamChkGetAddr(int32_t ch, deb_addr* out, int32_t* value) {
  if (bad_channel(ch) || !checker().channel[ch].in_use) return -1;
  if (out) *out = checker().channel[ch].address;
  if (value) *value = checker().channel[ch].value;
  return 0;
}
extern "C" int32_t WvdiRamChkCancelAddr(int32_t ch) {
  if (bad_channel(ch)) return -1;
  checker().channel[ch].in_use = false;
  return 0;
}
extern "C" int32_t WvdiRamChkCallBack(void*) { return 0; }

// The interface's list gives this export a 32-bit word where the block
// goes; the module takes the block's address, as the family does.
extern "C" [[gnu::visibility("default")]] int32_t WvdiRamChkGetData(uint8_t* out, int32_t* length) {
  if (!length) return -1;
  return read_ram_check_data(e4::kSelector, out, length);
}
