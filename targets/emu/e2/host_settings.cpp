// What every emulator member answers alike without a command: the
// architecture file's name, the port and interrupt settings that have
// nothing to do on an emulator, the single processor of the
// multi-processor calls, the CPU settings kept on the host, and the verify
// flag and timer scale read back as the host keeps them.
#include <cstring>

#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kLowestInRam = 0x100;

// An address of the I/O maximum or the RAM end: below 0xFFFF itself,
// else "none"; always odd.
uint32_t odd_limit(uint32_t address) { return (address < kNoAddress ? address : kNoAddress) | 1; }

}  // namespace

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

extern "C" int32_t Wvdi16CPUSetBusWidth(int32_t width) {
  CpuMemConfig& c = target().cpu.config;
  c.bus_word = static_cast<uint16_t>(width == 8 ? c.bus_word & ~1u : c.bus_word | 1u);
  c.bus_changed = true;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetExtBusType(int32_t type) {
  CpuMemConfig& c = target().cpu.config;
  c.bus_word = static_cast<uint16_t>((c.bus_word & 1u) | static_cast<uint32_t>(type));
  c.bus_changed = true;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetOutBusArea(const deb_addr_range*) { return 0; }
extern "C" int32_t Wvdi16CPUSetIOMax(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  target().cpu.io_max = odd_limit(address->address);
  return 0;
}
extern "C" int32_t Wvdi16CPUSetInRam(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (address->address < kLowestInRam) return wvdi::cb::err_push(wvdi::kErrAddress);
  target().cpu.in_ram_end = odd_limit(address->address);
  return 0;
}
extern "C" int32_t Wvdi16CPUReadICESpeed(int32_t* speed) {
  if (speed) *speed = target().cpu.ice_speed;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetInRamTrap(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16CPUSetStbycAddress(const uint32_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16CPUSetIIOS(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16CPUSetNativeCheck(int32_t on) {
  target().env.native_check = on ? kNativeCheckOn : 0;
  return 0;
}
extern "C" int32_t Wvdi16CPUReadClockExternalProbe(int32_t* out) {
  if (out) *out = target().env.clock_probe;
  return 0;
}

extern "C" int32_t WvdiEnvReadVerify(int32_t* flag) {
  if (flag) *flag = target().session.verify;
  return 0;
}
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* out) {
  if (out) *out = target().env.timer_scale;
  return 0;
}
