// The banks of simulated memory and the memory map the debugger defines.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::memory {

// No bank, cell or map exists yet: nothing to clear, reset or free.
int32_t prepare_session() { return 0; }
void clear_hooks() {}
void set_fill_word(uint32_t) {}
void reset_engine() {}
void free_engine() {}
int32_t end_session() { return 0; }

}  // namespace wv513f3::memory

// Not offered until simulated memory exists.
extern "C" int32_t Wvdi16CPUSetOutBusArea(const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapCheckAccessInRom() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapClearInRomMap() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapEnableRomImage(int32_t) { return wvdi::not_available(); }
extern "C" void Wvdi16MapInitMapInfo() { wvdi::not_available(); }
extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapReadAccessInRam() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapReadAccessInRom() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapSetAccessInRam(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16MapSetAccessInRom(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapChkAccessGuard() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapChkGuard() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapChkSetInfo() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapClear(int32_t, const deb_addr_range*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapMemChk(const deb_addr*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapRead(int32_t*, WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapReadEmlCount() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapReadEmlMaxCount() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapReadUserCount() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapReadUserMaxCount() { return wvdi::not_available(); }
extern "C" int32_t WvdiMapSch(WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapSet(const WvdiMapRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMapSetGuard(int32_t) { return wvdi::not_available(); }
