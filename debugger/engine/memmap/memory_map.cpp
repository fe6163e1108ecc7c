/*
 * Passes the memory map's requests to the bound target and turns its answers into counts and
 * display text. Most results depend on whether the debugger is an emulator or a simulator, which
 * is asked anew on each call, so nothing here is cached. Reading clips the target's list to the
 * maximum of the bound kind, and the row texts are built from the attribute and type names. The
 * only state held is the boot-ROM step, which must be installed before a clear can run it.
 */
#include "debugger/engine/memmap/memory_map.h"

#include <cstdio>
#include <algorithm>
#include <iterator>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/analysis/run_mode.h"

namespace {

inline constexpr uint32_t kErrBadAddress = 13;
inline constexpr int kEmulatorAllMax = 15, kSimulatorAllMax = 32;
// The most areas a target module lists in one read.
inline constexpr int kTargetAreasMax = 64;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModelCommandRam = 64;
inline constexpr int32_t kChipRealTimeRom = 0x40;
inline constexpr int32_t kChipBootRom = 0x50;

// Rights 1 read, 2 write, 4 code, combined; 8 and 9 the copy marks.
inline constexpr const char* kAttrTexts[] = {"undefined", "read",       "write",      "read write",      "code",
                                             "code read", "code write", "code read write", "nocopy",     "copy"};
// The rights value is itself the index, so the order of the texts matters; the simulator looks up
// values as high as 9.
static_assert(std::size(kAttrTexts) == 10);
inline constexpr uint32_t kAttrMirror = 0x08, kAttrCopy = 0x10;

struct MemoryType {
  uint32_t type;
  const char* text;
};
inline constexpr MemoryType kMemoryTypes[] = {
    {0, "emulation"},    {1, "user"},          {2, "internal ROM"},        {3, "internal RAM"},
    {4, "internal RAM"}, {5, "Extend memory"}, {6, "internal ROM(image)"}, {7, "IO"},
};
static_assert(std::size(kMemoryTypes) == 8);

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
bool is_simulator() { return DebInfoGetDebugType() == kDebugSimulator; }

// Cuts the text to len - 1 characters and terminates it; a len of zero or less writes nothing.
void put(char* dst, int len, const char* text) {
  if (len > 0) std::snprintf(dst, static_cast<size_t>(len), "%s", text);
}

}  // namespace

// The simulator's values above 9 fall back to their low three bits: 0x15 gives 5, "code read". On
// the emulator the copy bit must be tested before the range: 0x12 is "copy" and 0x0A is "nocopy",
// though both exceed 7. Attribute 0 there shows the guard switch instead of a right.
const char* map_attr_text(uint32_t attribute) {
  if (is_simulator()) return kAttrTexts[attribute <= 9 ? attribute : attribute & 7];
  if (!is_emulator()) return "";
  if (attribute == 0) return map_check_guard() ? "guard" : "noguard";
  if (attribute & kAttrCopy) return "copy";
  if (attribute > 7) return "nocopy";
  return kAttrTexts[attribute];
}

// The mirror bit wins over the type. Types 3 and 4 read "internal RAM" except on monitor 64, and a
// type outside the table gives an empty text.
const char* map_type_text(uint32_t attribute, uint32_t type) {
  if (attribute & kAttrMirror) return "mirror";
  if ((type == 3 || type == 4) && CallWvdiEnvGetMonitorID() == kModelCommandRam) return "internal command RAM";
  for (const MemoryType& t : kMemoryTypes)
    if (t.type == type) return t.text;
  return "";
}

int map_set_area(const map_area* area) {
  // An end equal to the start is accepted; only an end below it is error 13.
  if (area->end < area->start.address) return err_push(kErrBadAddress);
  return CallWvdiMapSet(area);
}

int map_read_area(int* count, map_area* areas) {
  // An emulator module may list more areas than its kind's maximum (each
  // unmapped stretch split by the internal areas it holds); the caller's
  // array holds the maximum, so the rest is left out.
  std::vector<map_area> read(kTargetAreasMax);
  int32_t n = 0;
  const int32_t r = CallWvdiMapRead(&n, read.data());
  // A negative count becomes 0. An emulator module that lists 20 areas has 15 copied, and a
  // debugger of neither kind gets none, as its maximum is 0. The target's result is returned
  // whatever the count.
  n = std::clamp(n, 0, std::min(map_max_count(kMapAll), kTargetAreasMax));
  std::copy_n(read.begin(), n, areas);
  *count = n;
  return r;
}

namespace {
int32_t (*g_boot_rom_step)() = nullptr;
}  // namespace

void map_install_boot_rom_step(int32_t (*step)()) { g_boot_rom_step = step; }

// A null area is replaced by an all-zero record, so the range can be built without a test. The
// boot-ROM step runs even when the clear failed, and the result is 0 only if both gave 0.
int map_clear_area(int all, const map_area* area) {
  // A clear of the whole map names no area.
  const map_area none{};
  if (!area) area = &none;
  const deb_addr_range range{area->start, {area->end, 0, 0}};
  int r = CallWvdiMapClear(all, &range);
  // The simulated chip with the table base register loads its boot ROM
  // again into the memory the clear took away.
  if (g_boot_rom_step && DebInfoGetDebugType() == kDebugSimulator && CallWvdiEnvGetChip() == kChipBootRom)
    r |= g_boot_rom_step();
  return r;
}

int map_clear_all() {
  const map_area none{};
  return map_clear_area(1, &none);
}

int map_set_guard(int on) { return CallWvdiMapSetGuard(on); }
int map_check_guard() { return CallWvdiMapChkGuard(); }
int map_set_inrom_access(int mode) { return CallWvdi16MapSetAccessInRom(mode); }
int map_read_inrom_access() { return CallWvdi16MapReadAccessInRom(); }
int map_check_inrom_access() { return CallWvdi16MapCheckAccessInRom(); }
int map_is_set(const map_area* area) { return CallWvdi16MapIsSetMap(area); }
int map_enable_rom_image(int on) { return CallWvdi16MapEnableRomImage(on); }
int map_check_rom_image() { return CallWvdi16MapCheckEnableRomImage(); }

int map_inrom_area_count() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  return model == kModel328 || model == kModel320 ? 2 : 1;
}

// Refuses only on an emulator with chip 0x40 while run_is_normal answers no.
bool map_can_set() { return !(is_emulator() && CallWvdiEnvGetChip() == kChipRealTimeRom && !run_is_normal()); }

int map_max_count(int kind) {
  if (is_emulator()) {
    switch (kind) {
      case kMapEmulation: return CallWvdiMapReadEmlMaxCount();
      case kMapUser: return CallWvdiMapReadUserMaxCount();
      case kMapAll: return kEmulatorAllMax;
      default: return 0;
    }
  }
  return is_simulator() && kind == kMapAll ? kSimulatorAllMax : 0;
}

// Counts exist only on the emulator; the simulator gives 0 here although map_max_count gives it
// 32.
int map_count(int kind) {
  if (!is_emulator()) return 0;
  switch (kind) {
    case kMapEmulation: return CallWvdiMapReadEmlCount();
    case kMapUser: return CallWvdiMapReadUserCount();
    case kMapAll: return CallWvdiMapReadEmlCount() + CallWvdiMapReadUserCount();
    default: return 0;
  }
}

// The columns match map_area_text: the address pair and its blank take 17 characters, the
// attribute 15 and a blank.
int map_header_text(char* dst, int len) {
  put(dst, len, is_emulator() ? "address          attribute       type" : "address          attribute");
  return 0;
}

int map_undefined_text(char* dst, int len) {
  char text[64];
  std::snprintf(text, sizeof text, "%06lX .. %06lX %-15s", 0ul, 0xFFFFFFul, "undefined");
  put(dst, len, text);
  return 0;
}

// Addresses are shown as 24 bits. With neither debugger kind bound, the text stays empty and dst
// receives an empty string; the result is still 0.
int map_area_text(const map_area* area, char* dst, int len) {
  char text[96] = "";
  const auto start = static_cast<unsigned long>(area->start.address & 0xFFFFFF);
  const auto end = static_cast<unsigned long>(area->end & 0xFFFFFF);
  const auto attribute = static_cast<uint32_t>(area->kind);
  if (is_simulator())
    std::snprintf(text, sizeof text, "%06lX .. %06lX %-15s", start, end, map_attr_text(attribute));
  else if (is_emulator())
    std::snprintf(text, sizeof text, "%06lX .. %06lX %-15s %-20s", start, end, map_attr_text(attribute),
                  map_type_text(attribute, map_area_type(*area)));
  put(dst, len, text);
  return 0;
}
