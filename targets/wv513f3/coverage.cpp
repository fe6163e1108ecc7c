// Coverage marks of simulated memory and the coverage exports.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

// Not offered until coverage is recorded.
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovClearData(const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovDisable() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovEnable() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovInitArea() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovInitMap() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range*, int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadData(const deb_addr_range*, uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovReadStatus(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovSetArea(int32_t, const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range*, const uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return wvdi::not_available(); }
