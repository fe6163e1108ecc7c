// The exports of features this simulator does not offer: coverage,
// the RAM checker, performance measurement, real-time and mirror
// memory, checkpoints, hardware and watch breaks, the break map, the
// emulator's trace records, monitor and EIB memory access and the access
// checks. Each pushes error 1. The memory settings (access areas, bus
// widths, inaccessible areas) are the interface layer's.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

// C linkage keeps the names unmangled, so a caller can look them up as written. The parameters
// have no names because no body here looks at them: a null pointer or an odd range gives the same
// answer as a good one.
extern "C" int32_t Wvdi16BreakMapInitialize() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range*, uint16_t) { return wvdi::not_available(); }
// None of the coverage calls keeps a state, so their order does not matter: enabling first changes
// nothing in what the status or data calls answer.
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovClearData(const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovDisable() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovEnable() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovInitArea() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovInitMap() { return wvdi::not_available(); }
// The count and the data buffers below are left as the caller had them; the return value has to be
// tested before they are read.
extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range*, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadData(const deb_addr_range*, uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadStatus(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovSetArea(int32_t, const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range*, const uint8_t*) { return wvdi::not_available(); }
// This one has no output parameter, so the error's return value arrives where a caller might look
// for a mode.
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return wvdi::not_available(); }
// The hit count record is not cleared either, so a count left in it from earlier use is still
// there after the call.
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) { return wvdi::not_available(); }
// The compare record is not filled in, so its fields say nothing about whether the two ranges
// match.
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord*, int32_t) { return wvdi::not_available(); }
// No byte is moved and the map is not consulted; both ranges stay as they were.
extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range*, const deb_addr*, int32_t) { return wvdi::not_available(); }
// The trace readers leave their position and count arguments alone. A loop that advances by what
// comes back in them would not move, so it has to end on the return value.
extern "C" int32_t Wvdi16TrcReadBufferFullTraceMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadIceData(int32_t*, int32_t, uint8_t*, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadInstruction(int32_t*, int32_t*, WvdiTraceInstruction*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMulti(int32_t*, int32_t*, WvdiTraceFrame*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiBlockFrameCount(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiInstruction(int32_t, int32_t, WvdiTraceFrame*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTraceEventMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return wvdi::not_available(); }
// The position argument keeps its value, which must not be taken for the place of a match.
extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch*, int32_t*, int32_t) { return wvdi::not_available(); }
// The setters refuse every value, valid or not, and store nothing, so the matching read call
// answers the same before and after.
extern "C" int32_t Wvdi16TrcSetBufferFullTraceMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceEventMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceFilter(const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSortStatus(uint32_t*) { return wvdi::not_available(); }
// Cancelling is refused just like setting, so cleanup code that cancels breaks it never managed to
// set gets the error too.
extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelWatch() { return wvdi::not_available(); }
// The maximum queries have the return value as their one channel. A caller that sizes a table or
// bounds a loop with it must first tell the error from a count.
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHitCountOfHardBreak(const DebBreakRecord*, DebHitCountRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiCPGetStatus() { return wvdi::not_available(); }
// The path is not opened, and the target keeps its registers and memory.
extern "C" int32_t WvdiCPRestore(const char*) { return wvdi::not_available(); }
// No file is created, so a later restore has nothing to find under this name.
extern "C" int32_t WvdiCPSave(const char*) { return wvdi::not_available(); }
// Neither a permission nor a refusal is expressed by these three access checks; the uint32_t
// results of the two range forms stay unset.
extern "C" int32_t WvdiMemCheckAccessMap(const deb_addr*, uint32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemChkAccessRangeB(const deb_addr_range*, const deb_addr*, uint32_t*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemChkAccessRangeF(const deb_addr_range*, const deb_addr*, uint32_t*, int32_t) { return wvdi::not_available(); }
// A pointer result cannot carry the error number, so not_available is called for the error it
// pushes and its value is dropped. The caller sees null and has to test for it before indexing the
// table.
extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() {
  wvdi::not_available();
  return nullptr;
}
extern "C" int32_t WvdiMemReadEIB(const deb_addr*, uint8_t*) { return wvdi::not_available(); }
// The uint16_t count keeps the caller's request and does not turn into a number of bytes
// delivered.
extern "C" int32_t WvdiMemReadMon(uint32_t, int32_t, uint16_t*, uint8_t*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteEIB(const deb_addr*, uint8_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteModeRegister() { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteMon(uint32_t, int32_t, uint16_t, const uint8_t*, int32_t) { return wvdi::not_available(); }
// The pointer is neither called nor stored, so whatever it refers to stays entirely the caller's
// to manage.
extern "C" int32_t WvdiRamChkCallBack(void*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkCancelAddr(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkDisable() { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkEnable() { return wvdi::not_available(); }
// The address and the size behind the two pointers are not written, whatever channel is asked for.
extern "C" int32_t WvdiRamChkGetAddr(int32_t, deb_addr*, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkGetData(uint8_t*, int32_t*) { return wvdi::not_available(); }
// As with the break maxima, the answer is an error and not a number of channels to loop over.
extern "C" int32_t WvdiRamChkGetMaxChannel() { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkInitialize() { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkSetAddr(int32_t, const deb_addr*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiRamChkSetInterval(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiTrcGetExtTraceBoard() { return wvdi::not_available(); }
