// The register file of the simulated CPU as the debugger reads and writes
// it.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::registers {

// No register state exists to reset yet.
void reset_cpu() {}

}  // namespace wv513f3::registers

// Not offered until the register file is simulated.
extern "C" void WvdiRegInit() { wvdi::not_available(); }
extern "C" int32_t WvdiRegIsAccess(int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegIsConstRead(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegRead(int32_t, uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegReadAll(uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegReadEx(int32_t, uint16_t, uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegReadPS(uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegRegist(uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegWrite(int32_t, uint32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegWriteAll(const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiRegWriteEx(int32_t, uint16_t, uint32_t) { return wvdi::not_available(); }
