// The debugger's reads, writes, moves, compares, searches and fills of
// target memory, and the bus settings it makes for every target kind.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::access {

// Without simulated memory no byte can be read.
bool read(uint32_t, uint8_t*, int) { return false; }

}  // namespace wv513f3::access

// The access widths in bytes, followed by the limits of soft, data and
// hardware breaks, which the break queries answer from the same table.
constinit const uint32_t kAccessWidthTable[] = {1, 2, 4, 0xFFFF, 0xFFFF, 0};

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidthTable; }

// Not offered until simulated memory exists.
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range*, const deb_addr*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemCheckAccessMap(const deb_addr*, uint32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemChkAccessRangeB(const deb_addr_range*, const deb_addr*, uint32_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemChkAccessRangeF(const deb_addr_range*, const deb_addr*, uint32_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemClearWatchInf() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemClrAccessBusWidth2(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemClrInaccessibleArea(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemCompare(DebCompareRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemDisableInaccessibleArea(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemEnableInaccessibleArea(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemFill(const deb_addr_range*, int32_t, uint16_t, const uint8_t*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemFuncAccessBusWidth() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetAccessBusWidth2(int32_t, deb_addr_range*, int32_t*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemGetCompareCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetFillCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetInaccessibleArea(int32_t, deb_addr_range*, int32_t*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemGetMoveCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetReadCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetReadMonCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetSearchCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetWatchInf() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetWriteCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemGetWriteMonCnt() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemInitAccessArea() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemInitAccessBusWidth() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemInitAccessBusWidth2() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemInitInaccessibleArea() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemInitModeRegister() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemMove(const deb_addr_range*, const deb_addr*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemRead(const deb_addr*, int32_t, uint16_t*, uint8_t*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemReadEIB(const deb_addr*, uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemReadMon(uint32_t, int32_t, uint16_t*, uint8_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemSearch(deb_addr_range*, int32_t, const uint8_t*, uint16_t, uint16_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemSetAccessArea(const uint32_t*, const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemSetAccessBusWidth(const deb_addr_range*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemSetAccessBusWidth2(const deb_addr_range*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemSetInaccessibleArea(const deb_addr_range*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemSetModeRegister(const deb_addr*, int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemSetWatchInf() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWrite(const deb_addr*, int32_t, uint16_t, const uint8_t*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemWriteEIB(const deb_addr*, uint8_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteModeRegister() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteMon(uint32_t, int32_t, uint16_t, const uint8_t*, int32_t) {
  return wvdi::not_available();
}
