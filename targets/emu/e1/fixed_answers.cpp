// The exports of the fixed-answer table that answer a value (the build's
// entries answer "not offered" for the others).
#include "targets/emu/e1/fixed_answers.h"
#include "targets/iface/exports.h"

using emu::e1::kFixedAnswers;

namespace {

// The row of a name, found when the module is compiled.
consteval int32_t answer(std::string_view name) {
  // The whole name is compared, case included, and the first matching row wins. Only the result
  // column comes back; answer kind and output columns are left to the export.
  for (const emu::e1::FixedAnswer& a : kFixedAnswers)
    if (a.name == name) return a.result;
  // A throw cannot be evaluated at compile time, so a name missing from the table stops the build
  // instead of failing at run time.
  throw "no such row";
}

}  // namespace

extern "C" int32_t Wvdi16EnvReadFPGAInfo() { return answer("Wvdi16EnvReadFPGAInfo"); }
extern "C" int32_t Wvdi16EnvReportFPGAConfig(int32_t) { return answer("Wvdi16EnvReportFPGAConfig"); }
extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return answer("Wvdi16EnvSetCovMemMode"); }
extern "C" int32_t Wvdi16EvtGetDataEventMaxNumber() { return answer("Wvdi16EvtGetDataEventMaxNumber"); }
extern "C" int32_t Wvdi16ExecReadMode() { return answer("Wvdi16ExecReadMode"); }
// The pointers are left unwritten; a caller must not take the 0 for a sign that data arrived.
extern "C" int32_t Wvdi16TrcReadIceData(int32_t*, int32_t, uint8_t*, int32_t*) { return answer("Wvdi16TrcReadIceData"); }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return answer("Wvdi16TrcSetMultiTraceMode"); }
// Nothing is kept from the matching set call, and the output parameter is not written.
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return answer("Wvdi16TrcReadMultiTraceMode"); }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return answer("Wvdi16TrcSetMultiTraceSize"); }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return answer("Wvdi16TrcReadMultiTraceSize"); }
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return answer("Wvdi16TrcReadTrcEffective"); }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return answer("Wvdi16TrcSetTrcCtrlMode"); }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return answer("Wvdi16TrcSetTrcDelay"); }
extern "C" int32_t WvdiEnvSetBuzzerStatus(int32_t) { return answer("WvdiEnvSetBuzzerStatus"); }
extern "C" int32_t WvdiExecChkStepOver() { return answer("WvdiExecChkStepOver"); }
extern "C" int32_t WvdiInitReadMonEnvironment(uint8_t*) { return answer("WvdiInitReadMonEnvironment"); }
extern "C" int32_t WvdiRamChkInitialize() { return answer("WvdiRamChkInitialize"); }
extern "C" int32_t WvdiRamChkSetInterval(int32_t) { return answer("WvdiRamChkSetInterval"); }
extern "C" int32_t WvdiRamChkEnable() { return answer("WvdiRamChkEnable"); }
extern "C" int32_t WvdiRamChkDisable() { return answer("WvdiRamChkDisable"); }
extern "C" int32_t WvdiRamChkGetMaxChannel() { return answer("WvdiRamChkGetMaxChannel"); }
extern "C" int32_t WvdiRamChkSetAddr(int32_t, const deb_addr*, int32_t) { return answer("WvdiRamChkSetAddr"); }
// Neither the address nor the length is filled in, since WvdiRamChkSetAddr stores nothing that
// could be given back.
extern "C" int32_t WvdiRamChkGetAddr(int32_t, deb_addr*, int32_t*) { return answer("WvdiRamChkGetAddr"); }
extern "C" int32_t WvdiRamChkCancelAddr(int32_t) { return answer("WvdiRamChkCancelAddr"); }
extern "C" int32_t WvdiRamChkCallBack(void*) { return answer("WvdiRamChkCallBack"); }
extern "C" int32_t WvdiRamChkGetData(uint8_t*, int32_t* length) {
  // The row asks for a 0 through parameter 1, counted from 0, which is length. answer() does not
  // perform that write, so it is done here by hand; a null length is skipped.
  if (length) *length = 0;
  return answer("WvdiRamChkGetData");
}
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return answer("Wvdi16EnvReadCovMemMode"); }
extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return answer("Wvdi16TrcReadTraceDataBufFlag"); }
// 7 is also the limit count_lists in map.cpp enforces for emulation units, and the 8 below its
// limit for user areas; each pair has to change together.
extern "C" int32_t WvdiMapReadEmlMaxCount() { return answer("WvdiMapReadEmlMaxCount"); }
extern "C" int32_t WvdiMapReadUserMaxCount() { return answer("WvdiMapReadUserMaxCount"); }
extern "C" int32_t Wvdi16SeqReadLevelCount() { return answer("Wvdi16SeqReadLevelCount"); }
// The two void exports have rows of kind kNothing and need no lookup.
extern "C" void Wvdi16ExecSetMode(int32_t) {}
extern "C" void Wvdi16TrcInit() {}
// Record and count are ignored: there are no software breaks to cancel, as the maximum of 0 below
// also tells.
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord*, int32_t) { return answer("WvdiBrkCancelSoft"); }
extern "C" int32_t WvdiBrkGetSoftBreakMax() { return answer("WvdiBrkGetSoftBreakMax"); }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return answer("WvdiBrkGetHardBreakMax"); }
extern "C" int32_t WvdiBrkGetDBreakMax() { return answer("WvdiBrkGetDBreakMax"); }
// Must agree with kEvents in events.cpp, which sizes the event tables and bounds the numbers they
// accept.
extern "C" int32_t Wvdi16EvtGetCodeMaxNumber() { return answer("Wvdi16EvtGetCodeMaxNumber"); }
