/*
 * Compares the areas and the placed sections with the ranges of memory they may occupy and reports
 * what falls outside through message(). Each of the four checks returns at once unless its own
 * setting is on, and none depends on another having run. The three that take the layout only read
 * layout.by_address, so addresses and sizes must be settled before them. Ranges are inclusive at
 * both ends throughout.
 */
#include "toolchain/link/layout/memory_checks.h"

#include <algorithm>
#include <string>

#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

namespace {

constexpr uint32_t kBankLast = 0xFFFF;
constexpr uint32_t kDirectPage = 256;

enum class Memory : uint8_t { kRom, kRam, kIo };

// A range lies in a list when one of the list's ranges holds it whole.
bool holds(const std::vector<MemoryRange>& list, uint32_t start, uint32_t end) {
  // Ranges that touch are not joined: 0x000-0x0FF and 0x100-0x1FF together do not hold
  // 0x080-0x17F.
  return std::any_of(list.begin(), list.end(), [&](const MemoryRange& r) { return r.start <= start && end <= r.end; });
}

std::vector<MemoryRange> ranges_of(const std::vector<Area>& areas) {
  std::vector<MemoryRange> out;
  out.reserve(areas.size());
  for (const Area& a : areas) out.push_back({a.start, a.end, 0});
  return out;
}

void check_list(LinkContext& run, const std::vector<Area>& areas, const std::vector<MemoryRange>& chip, Msg outside) {
  // With no chip ranges to compare with, every area would be reported, so an empty list on either
  // side ends the check.
  if (areas.empty() || chip.empty()) return;
  for (const Area& a : areas)
    if (!holds(chip, a.start, a.end)) message(run, outside, a.name);
}

bool direct(uint8_t type) { return type == kTypeDir || type == kTypeDirConst; }

}  // namespace

void check_areas_against_chip(LinkContext& run) {
  if (!run.settings.check_rora) return;
  check_list(run, run.lists.rom, run.chip.memory.rom, Msg::kRomAreaOutsideChip);
  check_list(run, run.lists.ram, run.chip.memory.ram, Msg::kRamAreaOutsideChip);
}

void check_locations(LinkContext& run, const LayoutState& layout) {
  if (!run.settings.check_locate) return;
  const Settings& set = run.settings;
  const ChipMemory& chip = run.chip.memory;
  // Converted once, ahead of the loop, so that holds() serves the option areas and the chip's
  // ranges alike.
  const std::vector<MemoryRange> rom = ranges_of(run.lists.rom), ram = ranges_of(run.lists.ram);
  for (const AddressEntry& e : layout.by_address) {
    const Section& s = *e.section;
    const bool copy = e.side == Side::kB;
    const uint32_t start = copy ? s.b.address : s.a.address;
    // The end is the last byte, not the one after it: start 0x1000 with size 0x10 ends at 0x100F.
    // Size 0 must not reach the subtraction, which would put the end before the start.
    const uint32_t end = e.full_bank ? start + kBankLast : e.size ? start + e.size - 1 : start;
    // A read-only copy is loaded into ROM and the section it stands for
    // runs from RAM; otherwise what may be written needs RAM (or I/O).
    Memory want = Memory::kRom;
    if (copy)
      want = Memory::kRom;
    else if (s.b_fixed)
      want = Memory::kRam;
    else if (s.w)
      want = s.type == kTypeIo ? Memory::kIo : Memory::kRam;
    std::string name(copy ? "#" : "");
    name.append(s.name);
    if (start != end || set.check_size0_sec) {
      bool found = want == Memory::kRom ? holds(rom, start, end)
                   : want == Memory::kRam ? holds(ram, start, end)
                                          : holds(chip.io, start, end);
      // I/O is left out here because its first look-up already used the chip's own ranges.
      if (!found && set.check_rora && want != Memory::kIo)
        found = holds(want == Memory::kRom ? chip.rom : chip.ram, start, end);
      // Data may sit in the chip's I/O space when the chip's memory is
      // what the areas are checked against.
      const bool io_tried = !found && set.check_rora && !copy && !s.b_fixed && s.type == kTypeData;
      if (io_tried) found = holds(chip.io, start, end);
      if (!found) {
        const Msg m = want == Memory::kRom ? Msg::kNotInRom
                      : want == Memory::kIo ? Msg::kNotInIo
                      : io_tried            ? Msg::kNotInRamOrIo
                                            : Msg::kNotInRam;
        message(run, m, name);
      }
    }
    // The bank is the address above its low 16 bits: 0x01FFF0 with size 0x20 ends at 0x02000F, so
    // banks 1 and 2 differ.
    if ((start >> 16) != (end >> 16)) message(run, Msg::kAcrossBanks, name);
  }
}

void check_sections_placed(LinkContext& run, const LayoutState& layout) {
  if (!run.settings.check_section) return;
  for (const AddressEntry& e : layout.by_address)
    if (e.section->relocatable() && !e.section->placed_by_option) message(run, Msg::kNotPlacedByOption, e.section->name);
}

void check_direct_size(LinkContext& run, const LayoutState& layout) {
  if (!run.settings.check_dirsize) return;
  uint64_t sum = 0;
  for (const AddressEntry& e : layout.by_address) {
    if (!direct(e.section->type)) continue;
    // A full-bank entry counts as 0x10000 bytes and so exceeds the page alone. A sum of exactly
    // 256 passes, and the first excess ends the walk with a single message.
    sum += e.full_bank ? kBankLast + 1 : e.size;
    if (sum > kDirectPage) {
      message(run, Msg::kDirectAreasTooLarge);
      return;
    }
  }
}

}  // namespace lnk
