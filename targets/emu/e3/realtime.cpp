// Wd513e3 has no real-time monitor and no mirror memory map: a read while
// the program runs goes to memory as any other, and the operations of
// both answer "not offered" (the read flag alone is taken and ignored).
#include "targets/emu/e2/e2.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

int emu::e2::window_holding(uint32_t, uint32_t, bool* whole) {
  *whole = false;
  return -1;
}
int emu::e2::read_window(int, uint8_t*) { return PushUnsupported(); }
uint32_t emu::e2::window_start(int) { return 0; }
void emu::e2::refresh_shadows(uint32_t, const uint8_t*, uint32_t) {}
bool emu::e2::mirrored(uint32_t, uint32_t) { return false; }
void emu::e2::clear_realtime_flags() {}

extern "C" int32_t Wvdi16MemSetRealtimeMonFlag(int32_t) { return 0; }
extern "C" int32_t Wvdi16MemInitRealtimeMonMap() { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemSetRealtimeMonMap(int32_t, deb_addr, int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemReadRealtimeMonMap(int32_t, deb_addr*, int32_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemReadRealtimeMonMem(int32_t, uint8_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemReadRealtimeMonValidFlag(int32_t, uint8_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemReadRealtimeMonChangeFlag(int32_t, uint8_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemSetKeepFlag(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemInitMirrorMemoryMap() { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemSetMirrorMemoryMap(deb_addr) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemReadMirrorMemoryMap(int32_t*, deb_addr*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16MemCancelMirrorMemoryMap(deb_addr) { return PushUnsupported(); }
