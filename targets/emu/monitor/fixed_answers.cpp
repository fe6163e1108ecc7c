// The exports of the fixed-answer table that answer something other
// than "not offered" (the module's entries for those answer it).
#include "targets/emu/monitor/fixed_answers.h"
#include "targets/iface/exports.h"

namespace {

// The row of a name, found when the module is compiled.
consteval const mon::FixedAnswer& row(std::string_view name) {
  for (const mon::FixedAnswer& a : mon::kFixedAnswers)
    if (a.name == name) return a;
  throw "no such row";
}

template <typename T>
void put(T* out, int32_t value) {
  if (out) *out = static_cast<T>(value);
}

}  // namespace

extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord*, int32_t) { return row("WvdiBrkCancelData").result; }
extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord*, int32_t) { return row("WvdiBrkCancelHard").result; }
extern "C" int32_t Wvdi16BreakMapInitialize() { return row("Wvdi16BreakMapInitialize").result; }
extern "C" int32_t Wvdi16EvtGetCodeMaxNumber() { return row("Wvdi16EvtGetCodeMaxNumber").result; }
extern "C" int32_t Wvdi16EvtGetDataEventMaxNumber() { return row("Wvdi16EvtGetDataEventMaxNumber").result; }
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) { return row("Wvdi16EvtGetHitCountOfCodeEvent").result; }
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) { return row("Wvdi16EvtGetHitCountOfDataEvent").result; }
extern "C" int32_t Wvdi16SeqReadLevelCount() { return row("Wvdi16SeqReadLevelCount").result; }
extern "C" int32_t Wvdi16CPUSetBusWidth(int32_t) { return row("Wvdi16CPUSetBusWidth").result; }
extern "C" int32_t Wvdi16CPUSetDynamicBusWidth(int32_t, int32_t, int32_t) { return row("Wvdi16CPUSetDynamicBusWidth").result; }
extern "C" int32_t Wvdi16CPUSetOutBusArea(const deb_addr_range*) { return row("Wvdi16CPUSetOutBusArea").result; }
extern "C" int32_t Wvdi16CPUSetIOMax(const deb_addr*) { return row("Wvdi16CPUSetIOMax").result; }
extern "C" int32_t Wvdi16CPUSetInRom(int32_t, const deb_addr_range*, int32_t, int32_t) { return row("Wvdi16CPUSetInRom").result; }
extern "C" int32_t Wvdi16CPUSetICESpeed(int32_t) { return row("Wvdi16CPUSetICESpeed").result; }
extern "C" int32_t Wvdi16CPUSetNativeCheck(int32_t) { return row("Wvdi16CPUSetNativeCheck").result; }
extern "C" int32_t Wvdi16CPUSetClockExternalProbe(int32_t) { return row("Wvdi16CPUSetClockExternalProbe").result; }
extern "C" int32_t Wvdi16CPUCheckSingleLimit() { return row("Wvdi16CPUCheckSingleLimit").result; }
extern "C" int32_t Wvdi16MapCheckAccessInRom() { return row("Wvdi16MapCheckAccessInRom").result; }
extern "C" int32_t Wvdi16MapEnableRomImage(int32_t) { return row("Wvdi16MapEnableRomImage").result; }
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return row("Wvdi16MapCheckEnableRomImage").result; }
extern "C" int32_t Wvdi16MapClearInRomMap() { return row("Wvdi16MapClearInRomMap").result; }
extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range*, const deb_addr*, int32_t) { return row("Wvdi16MemCopyUserMemory").result; }
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord*, int32_t) { return row("Wvdi16MemCompareUserMemory").result; }
extern "C" int32_t WvdiMapClear(int32_t, const deb_addr_range*) { return row("WvdiMapClear").result; }
extern "C" int32_t WvdiMapSch(WvdiMapRecord*) { return row("WvdiMapSch").result; }
extern "C" int32_t WvdiMapChkSetInfo() { return row("WvdiMapChkSetInfo").result; }
extern "C" int32_t WvdiMapReadUserCount() { return row("WvdiMapReadUserCount").result; }
extern "C" int32_t WvdiMapReadEmlCount() { return row("WvdiMapReadEmlCount").result; }
extern "C" int32_t WvdiMapReadUserMaxCount() { return row("WvdiMapReadUserMaxCount").result; }
extern "C" int32_t WvdiMapReadEmlMaxCount() { return row("WvdiMapReadEmlMaxCount").result; }
extern "C" int32_t Wvdi16CovInitMap() { return row("Wvdi16CovInitMap").result; }
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range*) { return row("Wvdi16CovCheckArea").result; }
extern "C" int32_t Wvdi16EnvSetTrigFindLogic(int32_t) { return row("Wvdi16EnvSetTrigFindLogic").result; }
extern "C" int32_t Wvdi16EnvReadTrigFindLogic(int32_t*) { return row("Wvdi16EnvReadTrigFindLogic").result; }
extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return row("Wvdi16EnvSetCovMemMode").result; }
extern "C" int32_t Wvdi16EnvReportFPGAConfig(int32_t) { return row("Wvdi16EnvReportFPGAConfig").result; }
extern "C" int32_t Wvdi16EnvReadFPGAInfo() { return row("Wvdi16EnvReadFPGAInfo").result; }
extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t) { return row("Wvdi16EnvSetDefaultAutoWait").result; }
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t) { return row("Wvdi16EnvSetAutoWait").result; }
extern "C" int32_t Wvdi16EnvReadAutoWait(int32_t*) { return row("Wvdi16EnvReadAutoWait").result; }
extern "C" int32_t Wvdi16EnvSetExtPin(int32_t) { return row("Wvdi16EnvSetExtPin").result; }
extern "C" int32_t Wvdi16EnvReadExtPin(int32_t*) { return row("Wvdi16EnvReadExtPin").result; }
extern "C" int32_t Wvdi16EnvSetWatchVoltEQ7098(uint8_t, uint8_t) { return row("Wvdi16EnvSetWatchVoltEQ7098").result; }
extern "C" int32_t Wvdi16EnvReadWatchVoltEQ7098(uint8_t*, uint8_t*) { return row("Wvdi16EnvReadWatchVoltEQ7098").result; }
extern "C" int32_t Wvdi16EnvSetResource(int32_t) { return row("Wvdi16EnvSetResource").result; }
extern "C" int32_t Wvdi16EnvCheckResource() { return row("Wvdi16EnvCheckResource").result; }
extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t, int32_t) { return row("Wvdi16EnvSetInterrupt").result; }
extern "C" int32_t WvdiEnvSetVerify(int32_t) { return row("WvdiEnvSetVerify").result; }
extern "C" int32_t WvdiEnvReadVerify(int32_t*) { return row("WvdiEnvReadVerify").result; }
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) { return row("WvdiEnvSetTimerScale").result; }
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return row("WvdiEnvSetCycleEnable").result; }
extern "C" int32_t WvdiEnvEnableWatchDog() { return row("WvdiEnvEnableWatchDog").result; }
extern "C" int32_t WvdiEnvDisableWatchDog() { return row("WvdiEnvDisableWatchDog").result; }
extern "C" int32_t WvdiEnvSetBuzzerStatus(int32_t) { return row("WvdiEnvSetBuzzerStatus").result; }
extern "C" int32_t WvdiEnvReadBuzzerStatus(int32_t*) { return row("WvdiEnvReadBuzzerStatus").result; }
extern "C" int32_t WvdiEnvGetAdrIcr(deb_addr*) { return row("WvdiEnvGetAdrIcr").result; }
extern "C" int32_t WvdiEnvReadWindowCheck() { return row("WvdiEnvReadWindowCheck").result; }
extern "C" int32_t WvdiEnvCheckExternalInterrupt(int32_t) { return row("WvdiEnvCheckExternalInterrupt").result; }
extern "C" int32_t WvdiEnvSetExternalInterrupt(int32_t, int32_t, const i64_value*) { return row("WvdiEnvSetExternalInterrupt").result; }
extern "C" int32_t WvdiEnvGetExternalInterrupt(int32_t, int32_t*, i64_value*) { return row("WvdiEnvGetExternalInterrupt").result; }
extern "C" int32_t WvdiEnvCancelExternalInterrupt(int32_t) { return row("WvdiEnvCancelExternalInterrupt").result; }
extern "C" int32_t WvdiDeviceReportStatus() { return row("WvdiDeviceReportStatus").result; }
extern "C" int32_t WvdiMPSelectID(int32_t) { return row("WvdiMPSelectID").result; }
extern "C" int32_t WvdiMPGetID() { return row("WvdiMPGetID").result; }
extern "C" int32_t WvdiMPAttachID(int32_t) { return row("WvdiMPAttachID").result; }
extern "C" int32_t WvdiMPDetachID(int32_t) { return row("WvdiMPDetachID").result; }
extern "C" int32_t WvdiMPCheckAttachID(int32_t) { return row("WvdiMPCheckAttachID").result; }
extern "C" int32_t WvdiMPSelectAnalyzeID(int32_t) { return row("WvdiMPSelectAnalyzeID").result; }
extern "C" int32_t WvdiMPGetAnalyzeID() { return row("WvdiMPGetAnalyzeID").result; }
extern "C" int32_t WvdiMPGetProcessorStatus(int32_t) { return row("WvdiMPGetProcessorStatus").result; }
extern "C" int32_t WvdiMPSetLinkAndExecute(int32_t) { return row("WvdiMPSetLinkAndExecute").result; }
extern "C" int32_t WvdiMPGetLinkAndExecute() { return row("WvdiMPGetLinkAndExecute").result; }
extern "C" int32_t WvdiMPSetLinkAndBreak(int32_t) { return row("WvdiMPSetLinkAndBreak").result; }
extern "C" int32_t WvdiMPGetLinkAndBreak() { return row("WvdiMPGetLinkAndBreak").result; }
extern "C" int32_t Wvdi16PfmSetMode(int32_t) { return row("Wvdi16PfmSetMode").result; }
extern "C" int32_t Wvdi16PfmReadMode(int32_t*) { return row("Wvdi16PfmReadMode").result; }
extern "C" int32_t Wvdi16PfmClear() { return row("Wvdi16PfmClear").result; }
extern "C" int32_t Wvdi16PfmSetEnable(int32_t) { return row("Wvdi16PfmSetEnable").result; }
extern "C" int32_t Wvdi16PfmReadEnable(int32_t*) { return row("Wvdi16PfmReadEnable").result; }
extern "C" int32_t Wvdi16PfmReadStatus(int32_t*) { return row("Wvdi16PfmReadStatus").result; }
extern "C" int32_t Wvdi16PfmReadCount(int32_t, uint32_t*) { return row("Wvdi16PfmReadCount").result; }
extern "C" int32_t Wvdi16PfmReadTime(int32_t, uint32_t*) { return row("Wvdi16PfmReadTime").result; }
extern "C" int32_t Wvdi16PfmSearchTime(int32_t, const uint32_t*, const uint32_t*, uint16_t*) { return row("Wvdi16PfmSearchTime").result; }
extern "C" int32_t WvdiRamChkInitialize() { return row("WvdiRamChkInitialize").result; }
extern "C" int32_t WvdiRamChkSetInterval(int32_t) { return row("WvdiRamChkSetInterval").result; }
extern "C" int32_t WvdiRamChkEnable() { return row("WvdiRamChkEnable").result; }
extern "C" int32_t WvdiRamChkDisable() { return row("WvdiRamChkDisable").result; }
extern "C" int32_t WvdiRamChkGetMaxChannel() { return row("WvdiRamChkGetMaxChannel").result; }
extern "C" int32_t WvdiRamChkSetAddr(int32_t, const deb_addr*, int32_t) { return row("WvdiRamChkSetAddr").result; }
extern "C" int32_t WvdiRamChkGetAddr(int32_t, deb_addr*, int32_t*) { return row("WvdiRamChkGetAddr").result; }
extern "C" int32_t WvdiRamChkCancelAddr(int32_t) { return row("WvdiRamChkCancelAddr").result; }
extern "C" int32_t WvdiRamChkCallBack(void*) { return row("WvdiRamChkCallBack").result; }
extern "C" int32_t Wvdi16TrcClear() { return row("Wvdi16TrcClear").result; }
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t) { return row("Wvdi16TrcSetStartControl").result; }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return row("Wvdi16TrcSetMultiTraceMode").result; }
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return row("Wvdi16TrcReadMultiTraceMode").result; }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return row("Wvdi16TrcSetMultiTraceSize").result; }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return row("Wvdi16TrcReadMultiTraceSize").result; }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return row("Wvdi16TrcSetTrcCtrlMode").result; }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return row("Wvdi16TrcSetTrcDelay").result; }
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return row("Wvdi16TrcReadTrcEffective").result; }
extern "C" int32_t Wvdi16TrcReadIceData(int32_t*, int32_t, uint8_t*, int32_t*) { return row("Wvdi16TrcReadIceData").result; }
extern "C" int32_t WvdiTrcGetExtTraceBoard() { return row("WvdiTrcGetExtTraceBoard").result; }
extern "C" int32_t WvdiCPGetStatus() { return row("WvdiCPGetStatus").result; }
extern "C" int32_t WvdiCPSave(const char*) { return row("WvdiCPSave").result; }
extern "C" int32_t WvdiCPRestore(const char*) { return row("WvdiCPRestore").result; }
extern "C" void Wvdi16MapInitMapInfo() {}
extern "C" void Wvdi16TrcInit() {}
extern "C" int32_t WvdiEnvInitPort() { return row("WvdiEnvInitPort").result; }
extern "C" int32_t WvdiEnvSetHitInterrupt(int32_t) { return row("WvdiEnvSetHitInterrupt").result; }
extern "C" int32_t WvdiEnvSetWindowCheck(int32_t) { return row("WvdiEnvSetWindowCheck").result; }
extern "C" int32_t WvdiEnvGetInterrupt(int32_t, int32_t*) { return row("WvdiEnvGetInterrupt").result; }
extern "C" void WvdiOtherSetAbortFlag() {}
extern "C" void WvdiOtherClearAbortFlag() {}
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return row("Wvdi16EnvReadCovMemMode").result; }
extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord*) { return row("Wvdi16MapIsSetMap").result; }
extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return row("Wvdi16TrcReadTraceDataBufFlag").result; }
extern "C" int32_t WvdiEnvCheckILM(int32_t) { return row("WvdiEnvCheckILM").result; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return row("WvdiEnvGetCycleEnable").result; }
extern "C" int32_t WvdiMPGetProcessorCount() { return row("WvdiMPGetProcessorCount").result; }
extern "C" int32_t Wvdi16MapReadAccessInRam() { return row("Wvdi16MapReadAccessInRam").result; }
extern "C" int32_t Wvdi16MapReadAccessInRom() { return row("Wvdi16MapReadAccessInRom").result; }
extern "C" int32_t WvdiMapMemChk(const deb_addr*) { return row("WvdiMapMemChk").result; }
extern "C" int32_t Wvdi16CPUReadICESpeed(int32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("Wvdi16CPUReadICESpeed");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t Wvdi16EnvReadResource(int32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("Wvdi16EnvReadResource");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t WvdiEnvReadMCUFreq(uint32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("WvdiEnvReadMCUFreq");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("WvdiEnvReadTimerScale");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t, int32_t* a1) {
  constexpr const mon::FixedAnswer& a = row("Wvdi16EnvReadInterrupt");
  put(a1, a.out_value);
  return a.result;
}
extern "C" int32_t WvdiEnvReadWatchDog(int32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("WvdiEnvReadWatchDog");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t Wvdi16CPUReadClockExternalProbe(int32_t* a0) {
  constexpr const mon::FixedAnswer& a = row("Wvdi16CPUReadClockExternalProbe");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t Wvdi16CPUReadDataExternalProbe(uint8_t* a0) {
  constexpr const mon::FixedAnswer& a = row("Wvdi16CPUReadDataExternalProbe");
  put(a0, a.out_value);
  return a.result;
}
extern "C" int32_t WvdiRamChkGetData(uint8_t*, int32_t* a1) {
  constexpr const mon::FixedAnswer& a = row("WvdiRamChkGetData");
  put(a1, a.out_value);
  return a.result;
}
extern "C" int32_t WvdiMapChkGuard() { return row("WvdiMapChkGuard").result; }
extern "C" int32_t WvdiMapChkAccessGuard() { return row("WvdiMapChkAccessGuard").result; }
