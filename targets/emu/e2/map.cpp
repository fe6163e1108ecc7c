// The emulation-memory map as the debugger sets and reads it; the model
// and its checks are the map model's, the commands go to the emulator.
#include <cstring>

#include "targets/emu/e2/e2.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr int32_t kEmptyList = 4;

MapArea area_of(const WvdiMapRecord* r) {
  MapArea a;
  std::memcpy(&a, r, sizeof a);
  return a;
}

int changed_on_success(int r) {
  if (r == 0) wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}

}  // namespace

extern "C" int32_t WvdiMapSet(const WvdiMapRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  CommandSender link;
  return changed_on_success(map_set(target().map, area_of(record), map_context(), link));
}

extern "C" int32_t WvdiMapClear(int32_t all, const deb_addr_range* range) {
  if (all != 1 && !range) return wvdi::cb::err_push(wvdi::kErrParameter);
  CommandSender link;
  return changed_on_success(map_clear(target().map, all == 1, range, map_context(), link));
}

extern "C" int32_t WvdiMapRead(int32_t* count, WvdiMapRecord* list) {
  MapArea areas[kMaxMapAreas];
  const int n = map_read(target().map, map_context(), areas, kMaxMapAreas);
  if (count) *count = n;
  if (list && n > 0) std::memcpy(list, areas, sizeof(MapArea) * static_cast<size_t>(n));
  return n == 0 ? kEmptyList : 0;
}

extern "C" int32_t WvdiMapSetGuard(int32_t on) {
  CommandSender link;
  return changed_on_success(map_set_guard(target().map, on, map_context(), link));
}

extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord* record) {
  return record && map_would_accept(target().map, area_of(record), map_context()) ? 1 : 0;
}

extern "C" int32_t Wvdi16MapEnableRomImage(int32_t on) {
  CommandSender link;
  return map_enable_rom_image(target().map, on != 0, map_context(), link);
}
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return target().map.image_state ? 1 : 0; }

extern "C" int32_t Wvdi16MapClearInRomMap() {
  CommandSender link;
  return map_clear_internal_rom(target().map, map_context(), link);
}

extern "C" void Wvdi16MapInitMapInfo() { target().map.exists = false; }
extern "C" int32_t WvdiMapChkGuard() { return target().map.guard_off ? 0 : 1; }
extern "C" int32_t WvdiMapChkAccessGuard() { return target().map.guard_off ? 0 : 1; }
extern "C" int32_t WvdiMapReadUserCount() { return target().map.user_areas; }
extern "C" int32_t WvdiMapReadEmlCount() { return target().map.emulation_blocks + target().map.rom_blocks; }
extern "C" int32_t WvdiMapReadUserMaxCount() { return kMaxUserAreas; }
extern "C" int32_t WvdiMapReadEmlMaxCount() { return kMaxEmulationBlocks; }
extern "C" int32_t WvdiMapChkSetInfo() { return 1; }
