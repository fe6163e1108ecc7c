// The RAM checker's channels and the real-time monitoring families. The
// simulator keeps the channels the debugger sets so that it can read them
// back, but samples nothing; real-time monitor memory, mirror memory, the
// keep flag and performance measurement are emulator features with fixed
// answers.
#include "targets/iface/exports.h"
#include "targets/iface/fixed_reply.h"
#include "targets/wv513f3/target.h"

using wvdi::export_index;
using wvdi::fixed_reply;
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
extern "C" int32_t WvdiRamChkGetData(int32_t, int32_t* data) {
  if (data) *data = 0;
  return -1;
}

extern "C" int32_t WvdiRamChkCallBack(void* callback) {
  ram_check().data_callback = callback;
  return 0;
}

// Real-time monitor memory and the keep flag: not offered.
extern "C" int32_t Wvdi16MemInitRealtimeMonMap() {
  return fixed_reply<export_index("Wvdi16MemInitRealtimeMonMap")>();
}
extern "C" int32_t Wvdi16MemSetRealtimeMonMap(int32_t a0, deb_addr a1, int32_t a2) {
  return fixed_reply<export_index("Wvdi16MemSetRealtimeMonMap")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonMap(int32_t a0, deb_addr* a1, int32_t* a2) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonMap")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonMem(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonMem")>(a0, a1);
}
extern "C" int32_t Wvdi16MemSetRealtimeMonFlag(int32_t a0) {
  return fixed_reply<export_index("Wvdi16MemSetRealtimeMonFlag")>(a0);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonValidFlag(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonValidFlag")>(a0, a1);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonChangeFlag(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonChangeFlag")>(a0, a1);
}
extern "C" int32_t Wvdi16MemSetKeepFlag(int32_t a0) {
  return fixed_reply<export_index("Wvdi16MemSetKeepFlag")>(a0);
}

// Mirror memory: not offered.
extern "C" int32_t Wvdi16MemInitMirrorMemoryMap() {
  return fixed_reply<export_index("Wvdi16MemInitMirrorMemoryMap")>();
}
extern "C" int32_t Wvdi16MemSetMirrorMemoryMap(deb_addr a0) {
  return fixed_reply<export_index("Wvdi16MemSetMirrorMemoryMap")>(a0);
}
extern "C" int32_t Wvdi16MemReadMirrorMemoryMap(int32_t* a0, deb_addr* a1) {
  return fixed_reply<export_index("Wvdi16MemReadMirrorMemoryMap")>(a0, a1);
}
extern "C" int32_t Wvdi16MemCancelMirrorMemoryMap(deb_addr a0) {
  return fixed_reply<export_index("Wvdi16MemCancelMirrorMemoryMap")>(a0);
}

// Performance measurement: 0, outputs untouched.
extern "C" int32_t Wvdi16PfmSetMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16PfmSetMode")>(a0);
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadMode")>(a0);
}
extern "C" int32_t Wvdi16PfmClear() {
  return fixed_reply<export_index("Wvdi16PfmClear")>();
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t a0) {
  return fixed_reply<export_index("Wvdi16PfmSetEnable")>(a0);
}
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadEnable")>(a0);
}
extern "C" int32_t Wvdi16PfmReadStatus(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadStatus")>(a0);
}
extern "C" int32_t Wvdi16PfmReadCount(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16PfmReadCount")>(a0, a1);
}
extern "C" int32_t Wvdi16PfmReadTime(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16PfmReadTime")>(a0, a1);
}
extern "C" int32_t Wvdi16PfmSearchTime(int32_t a0, const uint32_t* a1, const uint32_t* a2, uint16_t* a3) {
  return fixed_reply<export_index("Wvdi16PfmSearchTime")>(a0, a1, a2, a3);
}

// Performance triggers: not offered.
extern "C" int32_t WvdiTriggerSetPfm(const uint32_t* a0) {
  return fixed_reply<export_index("WvdiTriggerSetPfm")>(a0);
}
extern "C" int32_t WvdiTriggerCancelPfm(const uint32_t* a0, int32_t a1) {
  return fixed_reply<export_index("WvdiTriggerCancelPfm")>(a0, a1);
}
extern "C" int32_t WvdiTriggerGetPfmMax() {
  return fixed_reply<export_index("WvdiTriggerGetPfmMax")>();
}
