// The RAM checker: up to 16 addresses the emulator samples while the
// program runs. The host keeps the channels and the switches; the
// samples go to the debugger as the emulator sends them.
#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/profile.h"
#include "targets/iface/exports.h"

using namespace emu;
using namespace emu::e2;

namespace {

RamCheckState& checker() { return analysis().ram_check; }
bool bad_channel(int32_t ch) { return ch < 0 || ch >= kRamCheckChannels; }
// A member without the checker answers every operation with 0, nothing sent.
bool absent() { return !profile().ram_checker; }

int send_mode() {
  Command c(0xA0, 0x48, 5);
  c.byte(2, static_cast<uint8_t>(0x80 | (checker().on ? 1 : 0))).be16(3, checker().interval);
  return c.transact();
}

}  // namespace

extern "C" int32_t WvdiRamChkInitialize() {
  if (absent()) return 0;
  checker() = RamCheckState{};
  return 0;
}

extern "C" int32_t WvdiRamChkSetInterval(int32_t interval) {
  if (absent()) return 0;
  checker().interval = static_cast<uint16_t>(interval);
  return send_mode();
}

extern "C" int32_t WvdiRamChkEnable() {
  if (absent()) return 0;
  checker().on = 1;
  return send_mode();
}
extern "C" int32_t WvdiRamChkDisable() {
  if (absent()) return 0;
  checker().on = 0;
  return send_mode();
}
extern "C" int32_t WvdiRamChkGetMaxChannel() { return absent() ? 0 : kRamCheckChannels; }

extern "C" int32_t WvdiRamChkSetAddr(int32_t ch, const deb_addr* address, int32_t value) {
  if (absent()) return 0;
  if (bad_channel(ch) || !address) return -1;
  Command c(0xA1, 0x48, 7);
  c.byte(2, static_cast<uint8_t>(ch)).be32(3, address->address);
  if (c.transact() != 0) return -1;
  checker().channel[ch] = {true, *address, value};
  return 0;
}

extern "C" int32_t WvdiRamChkGetAddr(int32_t ch, deb_addr* out, int32_t* value) {
  if (absent()) return 0;
  if (bad_channel(ch) || !checker().channel[ch].in_use) return -1;
  if (out) *out = checker().channel[ch].address;
  if (value) *value = checker().channel[ch].value;
  return 0;
}

extern "C" int32_t WvdiRamChkCancelAddr(int32_t ch) {
  if (absent()) return 0;
  if (bad_channel(ch)) return -1;
  checker().channel[ch].in_use = false;
  return 0;
}

extern "C" int32_t WvdiRamChkCallBack(void*) { return 0; }
