// The RAM checker's channels. The simulator keeps the channels the
// debugger sets so that it can read them back, but samples nothing; the
// real-time monitoring families (monitor memory, mirror memory, the keep
// flag, performance measurement) are emulator features whose fixed answers
// the build generates from the catalogue.
#include "targets/iface/exports.h"
#include "targets/wv513f3/target.h"

using wv513f3::RamCheck;
using wv513f3::RamCheckChannel;
using wv513f3::kRamCheckChannels;

namespace {

RamCheck& ram_check() { return wv513f3::target().ram_check; }

// Channels are 0 to 15; a negative one would index outside the table.
RamCheckChannel* channel(int32_t n) { return n >= 0 && n < kRamCheckChannels ? &ram_check().channel[n] : nullptr; }

}  // namespace

extern "C" int32_t WvdiRamChkInitialize() {
  ram_check().enabled = false;
  for (RamCheckChannel& c : ram_check().channel) c.in_use = false;
  return 0;
}

extern "C" int32_t WvdiRamChkSetInterval(int32_t) { return 0; }

extern "C" int32_t WvdiRamChkEnable() {
  ram_check().enabled = true;
  return 0;
}

extern "C" int32_t WvdiRamChkDisable() {
  ram_check().enabled = false;
  return 0;
}

extern "C" int32_t WvdiRamChkGetMaxChannel() { return kRamCheckChannels; }

extern "C" int32_t WvdiRamChkSetAddr(int32_t n, const deb_addr* address, int32_t width) {
  RamCheckChannel* c = channel(n);
  if (!c || !address) return -1;
  *c = {true, *address, width};
  return 0;
}

extern "C" int32_t WvdiRamChkGetAddr(int32_t n, deb_addr* address, int32_t* width) {
  RamCheckChannel* c = channel(n);
  if (!c || !c->in_use) return -1;
  if (address) *address = c->address;
  if (width) *width = c->width;
  return 0;
}

extern "C" int32_t WvdiRamChkCancelAddr(int32_t n) {
  RamCheckChannel* c = channel(n);
  if (!c) return -1;
  c->in_use = false;
  return 0;
}

// There is never a sample to give, checking on or off.
extern "C" int32_t WvdiRamChkGetData(uint8_t*, int32_t* data) {
  if (data) *data = 0;
  return -1;
}

extern "C" int32_t WvdiRamChkCallBack(void* callback) {
  ram_check().data_callback = callback;
  return 0;
}
