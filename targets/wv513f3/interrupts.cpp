// The CPU configuration the debugger sets from the chip description,
// cycle-timed interrupt requests and the internal peripheral registers.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::interrupts {

// Without the configuration, the event lists and the register hooks there
// is nothing to set back, install or free.
void reset_session_configuration() {}
int32_t install_internal_hooks() { return 0; }
void reset_events() {}
void install_reset_callback() {}
void free_events() {}

}  // namespace wv513f3::interrupts

// Not offered until interrupts and the chip configuration are simulated.
extern "C" int32_t Wvdi16CPUReadResetVector(int32_t*, uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CPUSetIIOS(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CPUSetIOMax(const deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CPUSetInRam(const deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CPUSetResetVector(int32_t, const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CPUSetStbycAddress(const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvCancelExternalInterrupt(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvCheckExternalInterrupt(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvCheckILM(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetAdrIcr(deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetChip() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetExternalInterrupt(int32_t, int32_t*, i64_value*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiEnvGetInterrupt(int32_t, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetMonitorID() { return wvdi::not_available(); }
extern "C" const char* WvdiEnvReadArchFileName() {
  wvdi::not_available();
  return nullptr;
}
extern "C" int32_t WvdiEnvReadILMSft() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvReadILMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvReadWindowCheck() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetArchFileName(const char*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetChip(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetDIRAddr(const deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetDirInf(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetExternalInterrupt(int32_t, int32_t, const i64_value*) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiEnvSetHitInterrupt(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetICRStartAddr(const deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetIrqIcr(int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetMaxINT(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetWindowCheck(int32_t) { return wvdi::not_available(); }
