// The environment settings every emulator member answers alike: the
// architecture file's name, the port and interrupt settings that have
// nothing to do on an emulator, and the single processor of the
// multi-processor calls.
#include <cstring>

#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t WvdiEnvSetArchFileName(const char* name) {
  char* buffer = target().env.arch_file;
  if (!name) {
    buffer[0] = '\0';
    return 0;
  }
  std::strncpy(buffer, name, kArchFileNameSize - 1);
  buffer[kArchFileNameSize - 1] = '\0';
  return 0;
}
extern "C" const char* WvdiEnvReadArchFileName() { return target().env.arch_file; }

extern "C" int32_t WvdiEnvFlushCache() { return PushUnsupported(); }
extern "C" int32_t WvdiEnvSetPortAddr(const deb_addr*, int32_t, int32_t) { return PushUnsupported(); }
extern "C" int32_t WvdiEnvClrPortAddr(const deb_addr*, int32_t, int32_t) { return PushUnsupported(); }

// Nothing to do on the emulator.
extern "C" int32_t WvdiEnvInitPort() { return 0; }
extern "C" int32_t WvdiEnvSetHitInterrupt(int32_t) { return 0; }
extern "C" int32_t WvdiEnvSetWindowCheck(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetInterrupt(int32_t, int32_t*) { return 0; }
extern "C" void WvdiOtherSetAbortFlag() {}
extern "C" void WvdiOtherClearAbortFlag() {}
extern "C" int32_t WvdiEnvReadWindowCheck() { return 0; }
extern "C" int32_t WvdiEnvGetAdrIcr(deb_addr*) { return 0; }
extern "C" int32_t WvdiEnvCheckExternalInterrupt(int32_t) { return 0; }
extern "C" int32_t WvdiEnvSetExternalInterrupt(int32_t, int32_t, const i64_value*) { return 0; }
extern "C" int32_t WvdiEnvGetExternalInterrupt(int32_t, int32_t*, i64_value*) { return 0; }
extern "C" int32_t WvdiEnvCancelExternalInterrupt(int32_t) { return 0; }
extern "C" int32_t WvdiEnvCheckILM(int32_t) { return 1; }
extern "C" int32_t Wvdi16EnvSetResource(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvCheckResource() { return 0; }
extern "C" int32_t Wvdi16EnvReadResource(int32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadAutoWait(int32_t*) { return 0; }
extern "C" int32_t Wvdi16EnvSetExtPin(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadExtPin(int32_t*) { return 0; }
extern "C" int32_t Wvdi16EnvSetWatchVoltEQ7098(uint8_t, uint8_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadWatchVoltEQ7098(uint8_t*, uint8_t*) { return 0; }

extern "C" int32_t WvdiCPGetStatus() { return 0; }
extern "C" int32_t WvdiCPSave(const char*) { return 0; }
extern "C" int32_t WvdiCPRestore(const char*) { return 0; }

extern "C" int32_t WvdiMPSelectID(int32_t) { return 0; }
extern "C" int32_t WvdiMPAttachID(int32_t) { return 0; }
extern "C" int32_t WvdiMPDetachID(int32_t) { return 0; }
extern "C" int32_t WvdiMPCheckAttachID(int32_t) { return 0; }
extern "C" int32_t WvdiMPSelectAnalyzeID(int32_t) { return 0; }
extern "C" int32_t WvdiMPGetAnalyzeID() { return 0; }
extern "C" int32_t WvdiMPGetProcessorStatus(int32_t) { return 0; }
extern "C" int32_t WvdiMPSetLinkAndExecute(int32_t) { return 0; }
extern "C" int32_t WvdiMPGetLinkAndExecute() { return 0; }
extern "C" int32_t WvdiMPSetLinkAndBreak(int32_t) { return 0; }
extern "C" int32_t WvdiMPGetLinkAndBreak() { return 0; }
extern "C" int32_t WvdiMPGetID() { return 0; }
extern "C" int32_t WvdiMPGetProcessorCount() { return 1; }

// The settings every member keeps on the host alike.
extern "C" int32_t Wvdi16CPUReadClockExternalProbe(int32_t* out) {
  if (out) *out = target().env.clock_probe;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetNativeCheck(int32_t on) {
  target().env.native_check = on ? kNativeCheckOn : 0;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadRunMode(int32_t* out) {
  if (out) *out = target().env.run_mode & ~kNativeCheckOn;
  return 0;
}
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* out) {
  if (out) *out = target().env.timer_scale;
  return 0;
}

// No member has trigger, data-trigger or watch breaks.
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return 0; }
