// The register calls every emulator member answers alike: no extended
// registers and nothing kept beside the emulator's own.
#include "targets/iface/exports.h"

extern "C" int32_t WvdiRegWriteAll(const uint32_t*) { return 0; }
extern "C" void WvdiRegInit() {}
extern "C" int32_t WvdiRegReadEx(int32_t, uint16_t, uint32_t*) { return -1; }
extern "C" int32_t WvdiRegWriteEx(int32_t, uint16_t, uint32_t) { return -1; }
extern "C" int32_t WvdiRegRegist(uint8_t*) { return 0; }
extern "C" int32_t WvdiRegIsAccess(int32_t, int32_t) { return 0; }
extern "C" int32_t WvdiRegIsConstRead(int32_t) { return 0; }
