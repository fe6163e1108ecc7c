// "Map" (the memory map, the policy for unmapped addresses, the internal
// ROM's settings, the guarded areas of model 336), the chip's default map
// written into it after a change of MCU or debugger, and "Realtime Memory
// Map" of model 328.
#include <cstdio>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_settings.h"

using emu::format;

namespace {

// Keeps the memory map in step between the setup file and the target. A load applies the file's
// areas and switches through the map calls, and a save reads the target back into the same keys.
// Model 336 takes a separate path and stores guarded areas instead. The default map is built from
// the chip's description and goes mainly into the file, so it takes effect when the section is
// loaded afterwards. The map flag gates these steps, while the realtime map of model 328 has a
// section of its own.
inline constexpr int kMapKeys = 32, kGuardKeys = 8;
inline constexpr int kUndefinedCommand = 35701;
inline constexpr uint32_t kTypeInternalRom = 2, kTypeInternalRam = 3, kTypeIo = 7;
inline constexpr int kReadAreas = 64;
inline constexpr int kNoAreas = 4;
inline constexpr int kRealtimeAreas = 2, kRealtimeCopyBytes = 256;
inline constexpr int kInromAccessBit = 2;

CDebMcuInfo* mcu() {
  CDebCore* core = DebGetCore();
  return core ? &core->mcu_info() : nullptr;
}

bool has_inrom_image() { return mcu() && mcu()->HasInromImage(); }

// The target's areas now; none when they cannot be read.
std::vector<map_area> current_areas() {
  std::vector<map_area> areas(kReadAreas);
  int count = 0;
  if (map_read_area(&count, areas.data()) != 0) count = 0;
  areas.resize(static_cast<size_t>(count));
  return areas;
}

// The result points into the vector passed in, so that vector must outlive it. Null means no area
// has the type.
const map_area* first_of_type(const std::vector<map_area>& areas, uint32_t type) {
  for (const map_area& a : areas)
    if (map_area_type(a) == type) return &a;
  return nullptr;
}

// Ends are inclusive. The three cases are: found lies inside the range, the range starts inside
// found, or the range ends inside found. With found at F000 to F7FF, a range E000 to F000 overlaps
// by its last address. A null found never overlaps, so callers may pass on a failed search.
bool overlaps(uint32_t start, uint32_t end, const map_area* found) {
  if (!found) return false;
  const uint32_t s = found->start.address, e = found->end;
  return (start <= s && e <= end) || (s <= start && start <= e) || (s <= end && end <= e);
}

const char* const kMapSwitches[] = {"Undef", "Inrom Access", "Inrom", "Inrom Image"};

// The section's Flag is not among these keys, so it survives the clearing.
int delete_map_keys(CDebSetupFile& f) {
  int r = 0;
  for (int n = 0; n < kMapKeys; ++n) r |= f.DeleteKey(format("Area%d", n).c_str());
  for (const char* key : kMapSwitches) r |= f.DeleteKey(key);
  return r;
}

std::string area_value(uint32_t start, uint32_t end, int32_t attribute, uint32_t type, uint32_t reserved) {
  return format("%08X %08X %d %u %u", start, end, attribute, type, reserved);
}

}  // namespace

// With the flag off the target keeps its map. Otherwise the internal ROM switches are handled
// before the areas, and the access policies come last. Failures of those later calls are returned,
// but an area that cannot be read or set does not stop the others.
int CEmuEnvironment::load_map_section() {
  SetSection("Map");
  map_flag_ = ReadBool("Flag", 1);
  if (!map_flag_) return 0;
  if (emu::model() == emu::kModel336) {
    for (int n = 0; n < kGuardKeys; ++n) {
      std::string text;
      if (ReadString(format("GuardArea%d", n).c_str(), text) != 0) continue;
      unsigned start = 0, end = 0;
      int access = 0;
      char rest = 0;
      // The extra character detects trailing text: 1000 1FFF 1 gives 3 and is accepted, 1000 1FFF
      // 1 x gives 4 and is skipped.
      if (std::sscanf(text.c_str(), "%X %X %d %c", &start, &end, &access, &rest) != 3) continue;
      const GuardArea area{{start, 0, 0}, end, static_cast<uint32_t>(access)};
      guard_set_area(&area);
    }
    return 0;
  }
  if (CallWvdiMapChkSetInfo() != 0) {
    if (ReadOnOff("Inrom", 0)) CallWvdi16MapClearInRomMap();
    if (has_inrom_image())
      if (int r = map_enable_rom_image(ReadOnOff("Inrom Image", 1)); r != 0) return r;
    for (int n = 0; n < kMapKeys; ++n) read_map_area(format("Area%d", n));
  }
  if (DebIsCommandEnabled(kUndefinedCommand))
    if (int r = map_set_guard(ReadOnOff("Undef", 1)); r != 0) return r;
  if (map_check_inrom_access() == 0) return 0;
  const int on = ReadOnOff("Inrom Access", 1);
  // Changes one bit and keeps the rest of the word: 5 becomes 7 when switched on, and 7 becomes 5
  // when switched off.
  const int word = (map_read_inrom_access() & ~kInromAccessBit) | (on ? kInromAccessBit : 0);
  return map_set_inrom_access(word);
}

// Returns -1 for a missing or malformed key and for an area the target refuses, and 0 when the
// area is set or deliberately left out. The present areas are read anew on each call, so the
// overlap test sees the target as it is now.
int CEmuEnvironment::read_map_area(const std::string& key) {
  std::string text;
  if (ReadString(key.c_str(), text) != 0) return -1;
  unsigned start = 0, end = 0;
  int attribute = 0, type = 0, reserved = 0;
  if (std::sscanf(text.c_str(), "%X %X %d %d %d", &start, &end, &attribute, &type, &reserved) != 5) return -1;
  // Internal ROM areas are dropped while the Inrom switch is off, even if their text is valid.
  if (!ReadOnOff("Inrom", 0) && static_cast<uint32_t>(type) == kTypeInternalRom) return 0;
  const std::vector<map_area> areas = current_areas();
  const map_area* ram = nullptr;
  const map_area* io = nullptr;
  if (emu::emulator_model()) ram = first_of_type(areas, kTypeInternalRam), io = first_of_type(areas, kTypeIo);
  if (CallWvdiMapChkSetInfo() == 0) return 0;
  // The emulator's internal RAM and I/O are its own to map.
  if (overlaps(start, end, ram) || overlaps(start, end, io)) return 0;
  map_area a{};
  a.start = {start, 0, 0};
  a.end = end;
  a.kind = attribute;
  a.unused[0] = static_cast<uint32_t>(type);
  a.unused[1] = static_cast<uint32_t>(reserved);
  return map_set_area(&a) != 0 ? -1 : 0;
}

// With the flag off the old keys are still removed, so the section keeps the flag but no areas.
int CEmuEnvironment::save_map_section() {
  SetSection("Map");
  if (WriteBool("Flag", map_flag_) != 0) return -1;
  if (emu::model() == emu::kModel336) {
    int r = 0;
    for (int n = 0; n < kGuardKeys; ++n) r |= DeleteKey(format("GuardArea%d", n).c_str());
    if (!map_flag_) return r != 0 ? -1 : 0;
    // The areas stay set: a save during the session leaves the emulator
    // as it was.
    const int count = guard_area_count() & 0xFFFF;
    for (int pos = 0; pos < count && pos < kGuardKeys; ++pos) {
      GuardArea a{};
      if (guard_area_get(pos, &a) != 0) break;
      r |= WriteString(format("GuardArea%d", pos).c_str(),
                       format("%08X %08X %u", a.start.address, a.end, a.access).c_str());
    }
    return r != 0 ? -1 : 0;
  }
  int r = delete_map_keys(*this);
  if (!map_flag_) return r != 0 ? -1 : 0;
  if (CallWvdiMapChkSetInfo() != 0) {
    std::vector<map_area> areas(kReadAreas);
    int count = 0;
    const int read = map_read_area(&count, areas.data());
    // This code means an empty map, not a failure, so the switches further down are still saved.
    if (read == kNoAreas) {
      count = 0;
    } else if (read != 0) {
      DebShowPendingMessages();
      return -1;
    }
    for (int i = 0; i < count; ++i) {
      const map_area& a = areas[static_cast<size_t>(i)];
      // Skipped areas leave gaps, because the key takes the target's index. The load copes by
      // trying each number.
      if (a.kind == 0 || map_is_set(&a) == 0) continue;
      r |= WriteString(format("Area%d", i).c_str(),
                       area_value(a.start.address, a.end, a.kind, a.unused[0], a.unused[1]).c_str());
    }
  }
  if (DebIsCommandEnabled(kUndefinedCommand)) r |= WriteOnOff("Undef", map_check_guard());
  if (map_check_inrom_access() != 0) r |= WriteOnOff("Inrom Access", (map_read_inrom_access() & kInromAccessBit) != 0);
  if (emu::emulator_session()) r |= WriteOnOff("Inrom", 1);
  if (has_inrom_image()) r |= WriteOnOff("Inrom Image", map_check_rom_image());
  return r != 0 ? -1 : 0;
}

// Does nothing unless the map flag is set. The old keys are deleted first, so a shorter default
// map leaves no areas of the previous chip behind.
int CEmuEnvironment::WriteDefaultMap() {
  SetSection("Map");
  if (!ReadBool("Flag", 0)) return 0;
  delete_map_keys(*this);
  SetSection("Target");
  if (WriteBool("Non AutoMap", realtime_copy_) != 0) return -1;
  // Back to the map's section after the detour to Target; the keys below would otherwise land
  // there.
  SetSection("Map");
  WriteOnOff("Undef", 1);
  WriteOnOff("Inrom Access", 0);
  WriteOnOff("Inrom", 0);
  WriteOnOff("Inrom Image", 1);
  CDebMcuInfo* info = mcu();
  if (!info) return 0;
  int n = 0;
  auto write = [&](const McuArea& a) {
    // A chip with more than 32 areas fails here, with the first 32 already written.
    if (n >= kMapKeys) return -1;
    WriteString(format("Area%d", n++).c_str(),
                area_value(a.start, a.end, a.attribute, static_cast<uint32_t>(a.kind), 0).c_str());
    return 0;
  };
  McuArea a;
  CDebCore* core = DebGetCore();
  if (core && core->setup().debug_type() == kDebugSimulator)
    for (int i = 0; i < info->GetDefaultAreaCount(0); ++i)
      if (info->GetDefaultArea(0, i, &a) && write(a) != 0) return -1;
  const std::vector<map_area> areas = current_areas();
  const map_area* ram = emu::emulator_model() ? first_of_type(areas, kTypeInternalRam) : nullptr;
  int32_t access = 3;
  for (int i = 0; i < info->GetDefaultAreaCount(1); ++i) {
    if (!info->GetDefaultArea(1, i, &a)) continue;
    if (overlaps(a.start, a.end, ram)) {
      // The internal RAM takes the area's access; its key number is used.
      access |= a.attribute;
      CallWvdi16MapSetAccessInRam(access);
      if (n++ >= kMapKeys) return -1;
      continue;
    }
    if (write(a) != 0) return -1;
  }
  for (int i = 0; i < info->GetDefaultAreaCount(2); ++i)
    if (info->GetDefaultArea(2, i, &a) && write(a) != 0) return -1;
  return 0;
}

int CEmuEnvironment::save_realtime_map() {
  if (emu::model() != emu::kModel328) return 0;
  SetSection("Realtime Memory Map");
  for (int n = 0; n < kRealtimeAreas; ++n) {
    deb_addr a{};
    // A region that cannot be read keeps the key it had.
    if (rtmem_map_read(&a, n) == 0) WriteString(format("Area%d", n).c_str(), format("%08X", a.address).c_str());
  }
  return WriteBool("Copy", realtime_copy_) != 0 ? -1 : 0;
}

int CEmuEnvironment::load_realtime_map() {
  if (emu::model() != emu::kModel328) return 0;
  SetSection("Realtime Memory Map");
  realtime_copy_ = ReadBool("Copy", 0);
  // Set before the regions are mapped, so that the flag is already in force for the calls below.
  CallWvdi16MemSetKeepFlag(realtime_copy_);
  for (int n = 0; n < kRealtimeAreas; ++n) {
    int32_t start = 0;
    // FFFFFFFF reads as -1 and is treated like a missing key; the other region is still tried.
    if (ReadHex(format("Area%d", n).c_str(), start) != 0 || start == -1) continue;
    const deb_addr a{static_cast<uint32_t>(start), 0, 0};
    if (rtmem_map_set(&a, n) != 0) return -1;
    if (realtime_copy_) {
      uint8_t bytes[kRealtimeCopyBytes];
      // Reads 256 bytes from the start of the region just mapped; their values are not used here.
      mem_read(&a, 1, kRealtimeCopyBytes, bytes);
    }
  }
  return 0;
}
