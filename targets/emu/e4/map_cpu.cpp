// The map and CPU operations of a model without an emulation-memory map:
// most answer at once, the internal-ROM areas and the reset vector are
// kept on the host, and the guard marks target memory changed when it
// turns.
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/fixed_answers.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using emu::e4::state;

namespace {
inline constexpr int32_t kNoMapRecord = 4;
}  // namespace

extern "C" int32_t WvdiMapSet(const WvdiMapRecord*) { return emu::e4::answer("WvdiMapSet"); }
extern "C" int32_t WvdiMapClear(int32_t, const deb_addr_range*) { return emu::e4::answer("WvdiMapClear"); }
extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord*) { return emu::e4::answer("Wvdi16MapIsSetMap"); }
extern "C" int32_t WvdiMapChkSetInfo() { return emu::e4::answer("WvdiMapChkSetInfo"); }
extern "C" int32_t WvdiMapReadUserCount() { return emu::e4::answer("WvdiMapReadUserCount"); }
extern "C" int32_t WvdiMapReadEmlCount() { return emu::e4::answer("WvdiMapReadEmlCount"); }
extern "C" int32_t WvdiMapReadUserMaxCount() { return emu::e4::answer("WvdiMapReadUserMaxCount"); }
extern "C" int32_t WvdiMapReadEmlMaxCount() { return emu::e4::answer("WvdiMapReadEmlMaxCount"); }
extern "C" int32_t Wvdi16MapSetAccessInRam(int32_t) { return emu::e4::answer("Wvdi16MapSetAccessInRam"); }
extern "C" int32_t Wvdi16MapReadAccessInRam() { return emu::e4::answer("Wvdi16MapReadAccessInRam"); }
extern "C" int32_t Wvdi16MapEnableRomImage(int32_t) { return emu::e4::answer("Wvdi16MapEnableRomImage"); }
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return emu::e4::answer("Wvdi16MapCheckEnableRomImage"); }
extern "C" int32_t Wvdi16MapClearInRomMap() { return emu::e4::answer("Wvdi16MapClearInRomMap"); }
extern "C" int32_t Wvdi16CPUCheckSingleLimit() { return emu::e4::answer("Wvdi16CPUCheckSingleLimit"); }
extern "C" void Wvdi16MapInitMapInfo() {}

extern "C" int32_t WvdiMapRead(int32_t* first, WvdiMapRecord*) { return first && *first == 0 ? kNoMapRecord : 0; }

extern "C" int32_t WvdiMapSetGuard(int32_t flag) {
  const int32_t guard = flag != 1 ? 1 : 0;
  if (guard != state().guard) {
    state().guard = guard;
    wvdi::mark_changed(wvdi::Change::kMemory);
  }
  return 0;
}
// The guard word holds (flag != 1), the guard-off value of the family's
// map: the guard is on while it is 0.
extern "C" int32_t WvdiMapChkGuard() { return state().guard ? 0 : 1; }
extern "C" int32_t WvdiMapChkAccessGuard() { return state().guard ? 0 : 1; }


extern "C" int32_t Wvdi16MapReadAccessInRom() { return state().rom_access; }
static_assert(emu::e4::answer("Wvdi16MapReadAccessInRom") == emu::e4::kRomAccess);

extern "C" int32_t Wvdi16CPUSetInRom(int32_t count, const deb_addr_range* ranges, int32_t, int32_t) {
  if (count > 0 && !ranges) return wvdi::cb::err_push(wvdi::kErrParameter);
  emu::e4::RomAreas areas = state().rom;
  if (const int e = emu::e4::set_rom_areas(areas, count, ranges)) return wvdi::cb::err_push(static_cast<uint32_t>(e));
  state().rom = areas;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetResetVector(int32_t a, const uint32_t* b) {
  state().reset_vector[0] = a;
  state().reset_vector[1] = b ? static_cast<int32_t>(*b) : 0;
  return 0;
}

extern "C" int32_t Wvdi16CPUReadResetVector(int32_t* a, uint32_t* b) {
  if (a) *a = state().reset_vector[0];
  if (b) *b = static_cast<uint32_t>(state().reset_vector[1]);
  return 0;
}

// No real-time monitor and no mirror map on this model.
extern "C" int32_t Wvdi16MemReadRealtimeMonMap(int32_t, deb_addr* address, int32_t* value) {
  if (address) *address = deb_addr{};
  if (value) *value = 0;
  return PushUnsupported();
}
