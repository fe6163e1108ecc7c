// What every simulator answers alike: the map family (none has guard
// areas, emulation memory or a ROM image), and a decoder table that
// holds nothing to free.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

extern "C" int32_t WvdiMapSetGuard(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapChkGuard() { return 1; }
extern "C" int32_t WvdiMapChkSetInfo() { return 1; }
extern "C" int32_t WvdiMapChkAccessGuard() { return 1; }
extern "C" int32_t WvdiMapReadUserCount() { return 0; }
extern "C" int32_t WvdiMapReadEmlCount() { return 0; }
extern "C" int32_t WvdiMapReadUserMaxCount() { return 0; }
extern "C" int32_t WvdiMapReadEmlMaxCount() { return 0; }
extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord*) { return 1; }
extern "C" int32_t Wvdi16MapSetAccessInRom(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapSetAccessInRam(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapReadAccessInRom() { return 5; }
extern "C" int32_t Wvdi16MapReadAccessInRam() { return 3; }
extern "C" int32_t Wvdi16MapCheckAccessInRom() { return 0; }
extern "C" int32_t Wvdi16MapEnableRomImage(int32_t) { return 0; }
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return 0; }
extern "C" int32_t Wvdi16MapClearInRomMap() { return 0; }
extern "C" void Wvdi16MapInitMapInfo() {}
extern "C" void WvdiDecodeTable_free() {}
