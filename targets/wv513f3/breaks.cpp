// Code breaks, data breaks and the emulator-only break kinds.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::breaks {

// No break can be set yet, so none is armed or allocated.
void disarm_code_breaks() {}
void free_access_breaks() {}

}  // namespace wv513f3::breaks

// Not offered until breaks are simulated.
extern "C" int32_t Wvdi16BreakMapInitialize() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range*, uint16_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelWatch() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetDBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHitCountOfDataBreak(const DebBreakRecord*, DebHitCountRecord*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiBrkGetHitCountOfHardBreak(const DebBreakRecord*, DebHitCountRecord*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiBrkGetHitCountOfSoftBreak(const DebBreakRecord*, DebHitCountRecord*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiBrkGetSoftBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetData(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord*) { return wvdi::not_available(); }
