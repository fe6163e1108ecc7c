// The exports this simulator answers with a fixed reply: emulator and
// monitor features a simulator does not have. The reply of each is its
// catalogue row's; the entries only hand their arguments over.
#include "targets/iface/exports.h"
#include "targets/iface/fixed_reply.h"

using wvdi::export_index;
using wvdi::fixed_reply;

extern "C" int32_t Wvdi16CPUCheckSingleLimit() {
  return fixed_reply<export_index("Wvdi16CPUCheckSingleLimit")>();
}
extern "C" int32_t Wvdi16CPUReadClockExternalProbe(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16CPUReadClockExternalProbe")>(a0);
}
extern "C" int32_t Wvdi16CPUReadDataExternalProbe(uint8_t* a0) {
  return fixed_reply<export_index("Wvdi16CPUReadDataExternalProbe")>(a0);
}
extern "C" int32_t Wvdi16CPUReadICESpeed(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16CPUReadICESpeed")>(a0);
}
extern "C" int32_t Wvdi16CPUSetBank00Area(const deb_addr_range* a0) {
  return fixed_reply<export_index("Wvdi16CPUSetBank00Area")>(a0);
}
extern "C" int32_t Wvdi16CPUSetClockExternalProbe(int32_t a0) {
  return fixed_reply<export_index("Wvdi16CPUSetClockExternalProbe")>(a0);
}
extern "C" int32_t Wvdi16CPUSetExeRam(const deb_addr* a0, const deb_addr* a1, int32_t a2, uint8_t a3) {
  return fixed_reply<export_index("Wvdi16CPUSetExeRam")>(a0, a1, a2, a3);
}
extern "C" int32_t Wvdi16CPUSetExtBusType(int32_t a0) {
  return fixed_reply<export_index("Wvdi16CPUSetExtBusType")>(a0);
}
extern "C" int32_t Wvdi16CPUSetICESpeed(int32_t a0) {
  return fixed_reply<export_index("Wvdi16CPUSetICESpeed")>(a0);
}
extern "C" int32_t Wvdi16CPUSetInRom(int32_t a0, const deb_addr_range* a1, int32_t a2, int32_t a3) {
  return fixed_reply<export_index("Wvdi16CPUSetInRom")>(a0, a1, a2, a3);
}
extern "C" int32_t Wvdi16CPUSetNativeCheck(int32_t a0) {
  return fixed_reply<export_index("Wvdi16CPUSetNativeCheck")>(a0);
}
extern "C" int32_t Wvdi16CPUSetRomImage(const deb_addr_range* a0, int32_t a1) {
  return fixed_reply<export_index("Wvdi16CPUSetRomImage")>(a0, a1);
}
extern "C" int32_t Wvdi16EnvCheckProbConnection(int32_t* a0, int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EnvCheckProbConnection")>(a0, a1);
}
extern "C" int32_t Wvdi16EnvCheckResource() {
  return fixed_reply<export_index("Wvdi16EnvCheckResource")>();
}
extern "C" int32_t Wvdi16EnvReadAutoWait(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadAutoWait")>(a0);
}
extern "C" int32_t Wvdi16EnvReadExtPin(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadExtPin")>(a0);
}
extern "C" int32_t Wvdi16EnvReadFPGAInfo() {
  return fixed_reply<export_index("Wvdi16EnvReadFPGAInfo")>();
}
extern "C" int32_t Wvdi16EnvReadResource(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadResource")>(a0);
}
extern "C" int32_t Wvdi16EnvReadRunMode(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadRunMode")>(a0);
}
extern "C" int32_t Wvdi16EnvReadTrigFindLogic(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadTrigFindLogic")>(a0);
}
extern "C" int32_t Wvdi16EnvReadUserVolt(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadUserVolt")>(a0);
}
extern "C" int32_t Wvdi16EnvReadWatchVolt(uint8_t* a0) {
  return fixed_reply<export_index("Wvdi16EnvReadWatchVolt")>(a0);
}
extern "C" int32_t Wvdi16EnvReadWatchVoltEQ7098(uint8_t* a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16EnvReadWatchVoltEQ7098")>(a0, a1);
}
extern "C" int32_t Wvdi16EnvReportFPGAConfig(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvReportFPGAConfig")>(a0);
}
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetAutoWait")>(a0);
}
extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetDefaultAutoWait")>(a0);
}
extern "C" int32_t Wvdi16EnvSetExtPin(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetExtPin")>(a0);
}
extern "C" int32_t Wvdi16EnvSetPowerONDebugMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetPowerONDebugMode")>(a0);
}
extern "C" int32_t Wvdi16EnvSetResource(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetResource")>(a0);
}
extern "C" int32_t Wvdi16EnvSetRunMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetRunMode")>(a0);
}
extern "C" int32_t Wvdi16EnvSetTrigFindLogic(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetTrigFindLogic")>(a0);
}
extern "C" int32_t Wvdi16EnvSetWatchVolt(uint8_t a0) {
  return fixed_reply<export_index("Wvdi16EnvSetWatchVolt")>(a0);
}
extern "C" int32_t Wvdi16EnvSetWatchVoltEQ7098(uint8_t a0, uint8_t a1) {
  return fixed_reply<export_index("Wvdi16EnvSetWatchVoltEQ7098")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtCancel(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtCancel")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtCancelDataEvent(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtCancelDataEvent")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtDisable(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtDisable")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtDisableDataEvent(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtDisableDataEvent")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtEnable(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtEnable")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtEnableDataEvent(int32_t a0, const int32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtEnableDataEvent")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtGetCodeMaxNumber() {
  return fixed_reply<export_index("Wvdi16EvtGetCodeMaxNumber")>();
}
extern "C" int32_t Wvdi16EvtGetDataEventMaxNumber() {
  return fixed_reply<export_index("Wvdi16EvtGetDataEventMaxNumber")>();
}
extern "C" int32_t Wvdi16EvtRead(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtRead")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtReadBreakMode(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EvtReadBreakMode")>(a0);
}
extern "C" int32_t Wvdi16EvtReadDataEvent(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16EvtReadDataEvent")>(a0, a1);
}
extern "C" int32_t Wvdi16EvtReadMode(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16EvtReadMode")>(a0);
}
extern "C" int32_t Wvdi16EvtSet(const uint32_t* a0) {
  return fixed_reply<export_index("Wvdi16EvtSet")>(a0);
}
extern "C" int32_t Wvdi16EvtSetBreakMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EvtSetBreakMode")>(a0);
}
extern "C" int32_t Wvdi16EvtSetDataEvent(const uint32_t* a0) {
  return fixed_reply<export_index("Wvdi16EvtSetDataEvent")>(a0);
}
extern "C" int32_t Wvdi16EvtSetMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16EvtSetMode")>(a0);
}
extern "C" int32_t Wvdi16MemCancelMirrorMemoryMap(deb_addr a0) {
  return fixed_reply<export_index("Wvdi16MemCancelMirrorMemoryMap")>(a0);
}
extern "C" int32_t Wvdi16MemInitMirrorMemoryMap() {
  return fixed_reply<export_index("Wvdi16MemInitMirrorMemoryMap")>();
}
extern "C" int32_t Wvdi16MemInitRealtimeMonMap() {
  return fixed_reply<export_index("Wvdi16MemInitRealtimeMonMap")>();
}
extern "C" int32_t Wvdi16MemReadMirrorMemoryMap(int32_t* a0, deb_addr* a1) {
  return fixed_reply<export_index("Wvdi16MemReadMirrorMemoryMap")>(a0, a1);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonChangeFlag(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonChangeFlag")>(a0, a1);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonMap(int32_t a0, deb_addr* a1, int32_t* a2) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonMap")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonMem(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonMem")>(a0, a1);
}
extern "C" int32_t Wvdi16MemReadRealtimeMonValidFlag(int32_t a0, uint8_t* a1) {
  return fixed_reply<export_index("Wvdi16MemReadRealtimeMonValidFlag")>(a0, a1);
}
extern "C" int32_t Wvdi16MemSetKeepFlag(int32_t a0) {
  return fixed_reply<export_index("Wvdi16MemSetKeepFlag")>(a0);
}
extern "C" int32_t Wvdi16MemSetMirrorMemoryMap(deb_addr a0) {
  return fixed_reply<export_index("Wvdi16MemSetMirrorMemoryMap")>(a0);
}
extern "C" int32_t Wvdi16MemSetRealtimeMonFlag(int32_t a0) {
  return fixed_reply<export_index("Wvdi16MemSetRealtimeMonFlag")>(a0);
}
extern "C" int32_t Wvdi16MemSetRealtimeMonMap(int32_t a0, deb_addr a1, int32_t a2) {
  return fixed_reply<export_index("Wvdi16MemSetRealtimeMonMap")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16PfmClear() {
  return fixed_reply<export_index("Wvdi16PfmClear")>();
}
extern "C" int32_t Wvdi16PfmReadCount(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16PfmReadCount")>(a0, a1);
}
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadEnable")>(a0);
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadMode")>(a0);
}
extern "C" int32_t Wvdi16PfmReadStatus(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16PfmReadStatus")>(a0);
}
extern "C" int32_t Wvdi16PfmReadTime(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16PfmReadTime")>(a0, a1);
}
extern "C" int32_t Wvdi16PfmSearchTime(int32_t a0, const uint32_t* a1, const uint32_t* a2, uint16_t* a3) {
  return fixed_reply<export_index("Wvdi16PfmSearchTime")>(a0, a1, a2, a3);
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t a0) {
  return fixed_reply<export_index("Wvdi16PfmSetEnable")>(a0);
}
extern "C" int32_t Wvdi16PfmSetMode(int32_t a0) {
  return fixed_reply<export_index("Wvdi16PfmSetMode")>(a0);
}
extern "C" int32_t Wvdi16SeqCancel(int32_t a0, int32_t a1, int32_t a2) {
  return fixed_reply<export_index("Wvdi16SeqCancel")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16SeqCancelLatch(int32_t a0) {
  return fixed_reply<export_index("Wvdi16SeqCancelLatch")>(a0);
}
extern "C" int32_t Wvdi16SeqGetDelay(uint16_t* a0) {
  return fixed_reply<export_index("Wvdi16SeqGetDelay")>(a0);
}
extern "C" int32_t Wvdi16SeqRead(int32_t a0, int32_t* a1, uint32_t* a2) {
  return fixed_reply<export_index("Wvdi16SeqRead")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16SeqReadHitCount(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16SeqReadHitCount")>(a0, a1);
}
extern "C" int32_t Wvdi16SeqReadLatch(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16SeqReadLatch")>(a0, a1);
}
extern "C" int32_t Wvdi16SeqReadLatchTime(int32_t a0, uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16SeqReadLatchTime")>(a0, a1);
}
extern "C" int32_t Wvdi16SeqReadLevelCount() {
  return fixed_reply<export_index("Wvdi16SeqReadLevelCount")>();
}
extern "C" int32_t Wvdi16SeqReadStatus(int32_t* a0) {
  return fixed_reply<export_index("Wvdi16SeqReadStatus")>(a0);
}
extern "C" int32_t Wvdi16SeqSet(int32_t a0, int32_t a1, const uint32_t* a2) {
  return fixed_reply<export_index("Wvdi16SeqSet")>(a0, a1, a2);
}
extern "C" int32_t Wvdi16SeqSetDelay(uint16_t a0) {
  return fixed_reply<export_index("Wvdi16SeqSetDelay")>(a0);
}
extern "C" int32_t Wvdi16SeqSetLatch(int32_t a0, const uint32_t* a1) {
  return fixed_reply<export_index("Wvdi16SeqSetLatch")>(a0, a1);
}
extern "C" int32_t Wvdi16SeqSetStatus(int32_t a0) {
  return fixed_reply<export_index("Wvdi16SeqSetStatus")>(a0);
}
extern "C" int32_t WvdiCommFrame(uint8_t* a0, int32_t* a1) {
  return fixed_reply<export_index("WvdiCommFrame")>(a0, a1);
}
extern "C" int32_t WvdiDeviceClose() {
  return fixed_reply<export_index("WvdiDeviceClose")>();
}
extern "C" int32_t WvdiDeviceGetTimeOut() {
  return fixed_reply<export_index("WvdiDeviceGetTimeOut")>();
}
extern "C" int32_t WvdiDeviceOpenLAN(const char* a0) {
  return fixed_reply<export_index("WvdiDeviceOpenLAN")>(a0);
}
extern "C" int32_t WvdiDeviceOpenRS(const char* a0, int32_t a1, int32_t a2) {
  return fixed_reply<export_index("WvdiDeviceOpenRS")>(a0, a1, a2);
}
extern "C" int32_t WvdiDeviceOpenUSB(const char* a0) {
  return fixed_reply<export_index("WvdiDeviceOpenUSB")>(a0);
}
extern "C" int32_t WvdiDeviceReportStatus() {
  return fixed_reply<export_index("WvdiDeviceReportStatus")>();
}
extern "C" int32_t WvdiDeviceSetMonitor(int32_t a0) {
  return fixed_reply<export_index("WvdiDeviceSetMonitor")>(a0);
}
extern "C" int32_t WvdiDeviceSetTimeOut(int32_t a0) {
  return fixed_reply<export_index("WvdiDeviceSetTimeOut")>(a0);
}
extern "C" int32_t WvdiEnvChangeMonitorProtocol(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvChangeMonitorProtocol")>(a0);
}
extern "C" int32_t WvdiEnvDisableWatchDog() {
  return fixed_reply<export_index("WvdiEnvDisableWatchDog")>();
}
extern "C" int32_t WvdiEnvEnableWatchDog() {
  return fixed_reply<export_index("WvdiEnvEnableWatchDog")>();
}
extern "C" int32_t WvdiEnvFlushCache() {
  return fixed_reply<export_index("WvdiEnvFlushCache")>();
}
extern "C" int32_t WvdiEnvGetMonitorCommFormat() {
  return fixed_reply<export_index("WvdiEnvGetMonitorCommFormat")>();
}
extern "C" int32_t WvdiEnvGetMonitorProtocol() {
  return fixed_reply<export_index("WvdiEnvGetMonitorProtocol")>();
}
extern "C" int32_t WvdiEnvReadBuzzerStatus(int32_t* a0) {
  return fixed_reply<export_index("WvdiEnvReadBuzzerStatus")>(a0);
}
extern "C" int32_t WvdiEnvReadMCUFreq(uint32_t* a0) {
  return fixed_reply<export_index("WvdiEnvReadMCUFreq")>(a0);
}
extern "C" int32_t WvdiEnvReadTrigMode(int32_t* a0) {
  return fixed_reply<export_index("WvdiEnvReadTrigMode")>(a0);
}
extern "C" int32_t WvdiEnvReadVerify(int32_t* a0) {
  return fixed_reply<export_index("WvdiEnvReadVerify")>(a0);
}
extern "C" int32_t WvdiEnvReadWatchDog(int32_t* a0) {
  return fixed_reply<export_index("WvdiEnvReadWatchDog")>(a0);
}
extern "C" int32_t WvdiEnvSetBuzzerStatus(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvSetBuzzerStatus")>(a0);
}
extern "C" int32_t WvdiEnvSetMonitorCommFormat(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvSetMonitorCommFormat")>(a0);
}
extern "C" int32_t WvdiEnvSetMonitorProtocol(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvSetMonitorProtocol")>(a0);
}
extern "C" int32_t WvdiEnvSetTrigMode(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvSetTrigMode")>(a0);
}
extern "C" int32_t WvdiEnvSetVerify(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvSetVerify")>(a0);
}
extern "C" int32_t WvdiInitCancelFlashFlex(int32_t a0, const char* a1) {
  return fixed_reply<export_index("WvdiInitCancelFlashFlex")>(a0, a1);
}
extern "C" int32_t WvdiInitCancelFlashMem() {
  return fixed_reply<export_index("WvdiInitCancelFlashMem")>();
}
extern "C" int32_t WvdiInitCancelFlashMon(int32_t a0, const int16_t* a1) {
  return fixed_reply<export_index("WvdiInitCancelFlashMon")>(a0, a1);
}
extern "C" int32_t WvdiInitChangeMon(int16_t* a0) {
  return fixed_reply<export_index("WvdiInitChangeMon")>(a0);
}
extern "C" int32_t WvdiInitComAbort(uint8_t a0, int32_t a1, char* a2) {
  return fixed_reply<export_index("WvdiInitComAbort")>(a0, a1, a2);
}
extern "C" int32_t WvdiInitExeConfig(int32_t a0, const uint8_t* a1) {
  return fixed_reply<export_index("WvdiInitExeConfig")>(a0, a1);
}
extern "C" int32_t WvdiInitGetEvaChipID(uint32_t* a0) {
  return fixed_reply<export_index("WvdiInitGetEvaChipID")>(a0);
}
extern "C" int32_t WvdiInitGetFlexInfo(uint8_t* a0) {
  return fixed_reply<export_index("WvdiInitGetFlexInfo")>(a0);
}
extern "C" int32_t WvdiInitLoadFlexInfo(uint8_t* a0) {
  return fixed_reply<export_index("WvdiInitLoadFlexInfo")>(a0);
}
extern "C" int32_t WvdiInitLoadFpga(uint8_t a0, int32_t a1, uint16_t a2, const uint8_t* a3) {
  return fixed_reply<export_index("WvdiInitLoadFpga")>(a0, a1, a2, a3);
}
extern "C" int32_t WvdiInitLoadMon(uint8_t a0, int32_t a1, const deb_addr* a2, uint16_t a3, const uint8_t* a4) {
  return fixed_reply<export_index("WvdiInitLoadMon")>(a0, a1, a2, a3, a4);
}
extern "C" int32_t WvdiInitReadComQue(int32_t* a0, char* a1) {
  return fixed_reply<export_index("WvdiInitReadComQue")>(a0, a1);
}
extern "C" int32_t WvdiInitReadConfig(int32_t* a0, int16_t* a1, int32_t* a2, int32_t* a3) {
  return fixed_reply<export_index("WvdiInitReadConfig")>(a0, a1, a2, a3);
}
extern "C" int32_t WvdiInitReadMonEnvironment(uint8_t* a0) {
  return fixed_reply<export_index("WvdiInitReadMonEnvironment")>(a0);
}
extern "C" int32_t WvdiInitReadMonID(uint16_t* a0) {
  return fixed_reply<export_index("WvdiInitReadMonID")>(a0);
}
extern "C" int32_t WvdiInitReadMonInf(int32_t* a0) {
  return fixed_reply<export_index("WvdiInitReadMonInf")>(a0);
}
extern "C" int32_t WvdiInitRestartMon() {
  return fixed_reply<export_index("WvdiInitRestartMon")>();
}
extern "C" int32_t WvdiMPAttachID(int32_t a0) {
  return fixed_reply<export_index("WvdiMPAttachID")>(a0);
}
extern "C" int32_t WvdiMPCheckAttachID(int32_t a0) {
  return fixed_reply<export_index("WvdiMPCheckAttachID")>(a0);
}
extern "C" int32_t WvdiMPDetachID(int32_t a0) {
  return fixed_reply<export_index("WvdiMPDetachID")>(a0);
}
extern "C" int32_t WvdiMPGetAnalyzeID() {
  return fixed_reply<export_index("WvdiMPGetAnalyzeID")>();
}
extern "C" int32_t WvdiMPGetID() {
  return fixed_reply<export_index("WvdiMPGetID")>();
}
extern "C" int32_t WvdiMPGetLinkAndBreak() {
  return fixed_reply<export_index("WvdiMPGetLinkAndBreak")>();
}
extern "C" int32_t WvdiMPGetLinkAndExecute() {
  return fixed_reply<export_index("WvdiMPGetLinkAndExecute")>();
}
extern "C" int32_t WvdiMPGetProcessorCount() {
  return fixed_reply<export_index("WvdiMPGetProcessorCount")>();
}
extern "C" int32_t WvdiMPGetProcessorStatus(int32_t a0) {
  return fixed_reply<export_index("WvdiMPGetProcessorStatus")>(a0);
}
extern "C" int32_t WvdiMPSelectAnalyzeID(int32_t a0) {
  return fixed_reply<export_index("WvdiMPSelectAnalyzeID")>(a0);
}
extern "C" int32_t WvdiMPSelectID(int32_t a0) {
  return fixed_reply<export_index("WvdiMPSelectID")>(a0);
}
extern "C" int32_t WvdiMPSetLinkAndBreak(int32_t a0) {
  return fixed_reply<export_index("WvdiMPSetLinkAndBreak")>(a0);
}
extern "C" int32_t WvdiMPSetLinkAndExecute(int32_t a0) {
  return fixed_reply<export_index("WvdiMPSetLinkAndExecute")>(a0);
}
extern "C" int32_t WvdiMemCheckHighSpeedAccess() {
  return fixed_reply<export_index("WvdiMemCheckHighSpeedAccess")>();
}
extern "C" int32_t WvdiMemReadHighSpeed(const deb_addr* a0, int32_t a1, int32_t* a2, uint8_t* a3) {
  return fixed_reply<export_index("WvdiMemReadHighSpeed")>(a0, a1, a2, a3);
}
extern "C" int32_t WvdiMemWriteHighSpeed(const deb_addr* a0, int32_t a1, int32_t* a2, const uint8_t* a3) {
  return fixed_reply<export_index("WvdiMemWriteHighSpeed")>(a0, a1, a2, a3);
}
extern "C" int32_t WvdiPrlCheckAdapter() {
  return fixed_reply<export_index("WvdiPrlCheckAdapter")>();
}
extern "C" int32_t WvdiPrlClose() {
  return fixed_reply<export_index("WvdiPrlClose")>();
}
extern "C" int32_t WvdiPrlGetPort() {
  return fixed_reply<export_index("WvdiPrlGetPort")>();
}
extern "C" int32_t WvdiPrlInit(int32_t a0) {
  return fixed_reply<export_index("WvdiPrlInit")>(a0);
}
extern "C" int32_t WvdiPrlSetFrameMax(uint8_t a0) {
  return fixed_reply<export_index("WvdiPrlSetFrameMax")>(a0);
}
extern "C" int32_t WvdiPrlSetPort(int32_t a0) {
  return fixed_reply<export_index("WvdiPrlSetPort")>(a0);
}
extern "C" int32_t WvdiPrlWriteMem(const deb_addr* a0, int32_t a1, int32_t a2, const uint8_t* a3, int32_t a4) {
  return fixed_reply<export_index("WvdiPrlWriteMem")>(a0, a1, a2, a3, a4);
}
extern "C" int32_t WvdiTriggerCancelPfm(const uint32_t* a0, int32_t a1) {
  return fixed_reply<export_index("WvdiTriggerCancelPfm")>(a0, a1);
}
extern "C" int32_t WvdiTriggerGetPfmMax() {
  return fixed_reply<export_index("WvdiTriggerGetPfmMax")>();
}
extern "C" int32_t WvdiTriggerSetPfm(const uint32_t* a0) {
  return fixed_reply<export_index("WvdiTriggerSetPfm")>(a0);
}
