// The trace ring and the instruction trace rebuilt from it. The
// buffer-full stop mode is execution control's (run_control.cpp).
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

// Not offered until the trace ring is recorded.
extern "C" int32_t Wvdi16TrcClear() { return wvdi::not_available(); }
extern "C" void Wvdi16TrcInit() { wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcRead(int32_t*, int32_t*, WvdiTraceFrame*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadBufferFullTraceMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadControl(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadIceData(int32_t*, int32_t, uint8_t*, int32_t*) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcReadInstruction(int32_t*, int32_t*, WvdiTraceInstruction*) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcReadMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMulti(int32_t*, int32_t*, WvdiTraceFrame*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiBlockFrameCount(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiInstruction(int32_t, int32_t, WvdiTraceFrame*) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadStatus(uint32_t*, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTraceEventMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch*, int32_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch*, int32_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcSetBufferFullTraceMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetControl(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceEventMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceFilter(const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSortStatus(uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiTrcGetExtTraceBoard() { return wvdi::not_available(); }
