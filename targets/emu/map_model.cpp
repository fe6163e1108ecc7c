/*
 * Holds the emulator's memory map as a list of areas in address order and sends changes of it to
 * the emulator as command bytes. A change is built on a MapCopy: overwrite puts the area in,
 * check_copy tests the result against the internal areas and the limits, send_map sends the flags
 * and the map, and take stores the copy in the model only after the sending worked. The applied
 * configuration keeps the internal ROM slots beside the list, and map_read and region_at combine
 * the two for readers.
 */
#include "targets/emu/map_model.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "targets/iface/byte_order.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

namespace emu {
namespace {

inline constexpr uint8_t kCpuFlagsCode = 0x1A;
inline constexpr uint8_t kMapCode = 0x38;
inline constexpr uint8_t kRamAreaCode = 0x19;
inline constexpr uint8_t kWideSelector = 0x40;
inline constexpr uint32_t kAreaAlignment = 0xFF;
inline constexpr int32_t kEmulationAttributeOffset = 24;
inline constexpr uint32_t kSingleChipStart = 0xF00000;
inline constexpr uint32_t kSingleChipStart320 = 0xFC0000;
inline constexpr uint32_t kRomSlotZeroLimit = 0xFFF000;
inline constexpr uint32_t kHighSlotEnd = 0xFF0001;
inline constexpr int32_t kChip66 = 66;
inline constexpr int32_t kChip70 = 70;
inline constexpr int32_t kRomImageAttribute = 5;
inline constexpr int32_t kRomBlockKindRange = 3;
inline constexpr int32_t kIoAttribute = 3;
inline constexpr int32_t kSecondRamAttribute = 2;
inline constexpr int kTransferEntryBytes = 11;

// Ends are inclusive throughout: 0x100-0x1FF and 0x1FF-0x2FF overlap, 0x100-0x1FF and 0x200-0x2FF
// do not.
bool overlaps(uint32_t a_start, uint32_t a_end, uint32_t b_start, uint32_t b_end) {
  return a_start <= b_end && b_start <= a_end;
}
// Also true for areas that meet without a gap, such as 0x100-0x1FF and 0x200-0x2FF. The sums are
// 64-bit so that an end of 0xFFFFFFFF does not wrap to 0.
bool touches(uint32_t a_start, uint32_t a_end, uint32_t b_start, uint32_t b_end) {
  return overlaps(a_start, a_end, b_start, b_end) || uint64_t{a_end} + 1 == b_start || uint64_t{b_end} + 1 == a_start;
}

uint32_t single_chip_start(const MapContext& c) {
  return c.emulator_code == 320 ? kSingleChipStart320 : kSingleChipStart;
}

MapArea unmapped(uint32_t start, uint32_t end) {
  MapArea a{};
  a.start.address = start;
  a.end = end;
  a.kind = kAreaUnmapped;
  return a;
}

// A map being changed: a copy of the areas.
struct MapCopy {
  int count = 0;
  MapArea areas[kMaxMapAreas];
};

// A model without a map reads as one unmapped area over the whole address range, so callers need
// not test exists and overwrite has something to cut.
MapCopy copy_of(const MapModel& m) {
  MapCopy c;
  if (!m.exists) {
    c.areas[0] = unmapped(0, kTopAddress);
    c.count = 1;
    return c;
  }
  c.count = m.count;
  std::copy(m.areas, m.areas + m.count, c.areas);
  return c;
}

bool same_class(const MapArea& a, const MapArea& b) { return a.kind == b.kind && a.attribute == b.attribute; }

// Writes an area over the copy: what it covers goes, what it cuts keeps
// its outer parts, and neighbours of the same kind and attribute merge.
// False (copy unchanged) when the map would hold too many areas.
bool overwrite(MapCopy& copy, const MapArea& area) {
  // Two spare places, because an area written into the middle of one old area turns one entry into
  // three. Unmapped 0-0xFFFF with 0x1000-0x1FFF written over it becomes 0-0xFFF, 0x1000-0x1FFF and
  // 0x2000-0xFFFF.
  MapArea out[kMaxMapAreas + 2];
  int n = 0;
  bool placed = false;
  // Appends in address order and joins the area to the one before it when they meet and are of the
  // same class. The loop below has to call it with rising addresses, or neighbours would not be
  // joined.
  auto put = [&](const MapArea& a) {
    if (n > 0 && same_class(out[n - 1], a) && uint64_t{out[n - 1].end} + 1 == a.start.address) {
      out[n - 1].end = a.end;
      return true;
    }
    if (n == kMaxMapAreas + 2) return false;
    out[n++] = a;
    return true;
  };
  for (int i = 0; i < copy.count; ++i) {
    const MapArea& old = copy.areas[i];
    if (old.end < area.start.address) {
      if (!put(old)) return false;
      continue;
    }
    if (old.start.address < area.start.address) {
      MapArea low = old;
      low.end = area.start.address - 1;
      if (!put(low)) return false;
    }
    if (!placed && old.end >= area.start.address) {
      if (!put(area)) return false;
      placed = true;
    }
    if (old.end > area.end) {
      MapArea high = old;
      // The larger start keeps an old area that lies wholly above the new one as it was. The sum
      // cannot wrap, since old.end is greater than area.end here.
      high.start.address = std::max(old.start.address, area.end + 1);
      if (!put(high)) return false;
    }
  }
  // Reached when every old area ends below the new one, or when the copy is empty.
  if (!placed && !put(area)) return false;
  // The limit is tested only now, after merging, so a map that is full can still take an area that
  // joins its neighbours.
  if (n > kMaxMapAreas) return false;
  copy.count = n;
  std::copy(out, out + n, copy.areas);
  return true;
}

bool overwrite_or_push(MapCopy& copy, const MapArea& area) {
  if (overwrite(copy, area)) return true;
  wvdi::cb::err_push(wvdi::kErrNoMemory);
  return false;
}

struct Counts {
  int emulation_blocks = 0;
  int user_areas = 0;
};

// Emulation areas count by the blocks they fill and user areas one each, whatever their size.
Counts count_areas(const MapArea* areas, int n, const MapContext& c) {
  Counts k;
  for (int i = 0; i < n; ++i) {
    if (areas[i].kind == kAreaEmulation) k.emulation_blocks += blocks_of(areas[i].start.address, areas[i].end, c);
    if (areas[i].kind == kAreaUser) ++k.user_areas;
  }
  return k;
}

// The checks of an area against the internal areas: 0, or 13 when it
// may not be there.
bool collides(const MapArea& a, const CpuMemConfig& config, const MapContext& c) {
  if (a.kind != kAreaEmulation && a.kind != kAreaUser && a.kind != kAreaInternalRom) return false;
  const uint32_t s = a.start.address, e = a.end;
  // An internal ROM area is let through here because it is meant to widen or fill the ROM slots,
  // which adjust_rom_areas has already done by the time a copy is checked.
  if (a.kind != kAreaInternalRom)
    for (const RomArea& r : config.rom)
      if (r.on && overlaps(s, e, r.start, r.end)) return true;
  if (c.chip != kChip66) {
    if (config.ram_on && overlaps(s, e, config.ram_start, config.ram_end)) return true;
    if (config.ram2_on && overlaps(s, e, config.ram2_start, config.ram2_end)) return true;
  }
  return c.io_max != kNoAddress && s <= c.io_max && c.io_max <= e;
}

// The map copy against the internal areas and the limits; 0, or the
// answer of pushing 13 or 263.
int check_copy(const MapCopy& copy, const CpuMemConfig& config, const MapContext& c) {
  for (int i = 0; i < copy.count; ++i)
    if (collides(copy.areas[i], config, c)) return wvdi::cb::err_push(wvdi::kErrAddress);
  // Emulation areas and internal ROM draw on the same stock of blocks, so the two counts are added
  // before the comparison; user areas have a limit of their own.
  const Counts k = count_areas(copy.areas, copy.count, c);
  if (k.user_areas > kMaxUserAreas || k.emulation_blocks + rom_blocks_of(config, c) > kMaxEmulationBlocks)
    return wvdi::cb::err_push(wvdi::kErrMapArea);
  return 0;
}

// The counts are derived from the areas and the applied configuration, so this has to run again
// whenever either is changed or put back.
void recount(MapModel& m, const MapContext& c) {
  const MapCopy copy = copy_of(m);
  const Counts k = count_areas(copy.areas, copy.count, c);
  m.emulation_blocks = k.emulation_blocks;
  m.user_areas = k.user_areas;
  m.rom_blocks = rom_blocks_of(m.applied, c);
}

// Stores the copy without checking or sending it. Callers run send_map first, so that the model
// does not hold a map the emulator refused.
void take(MapModel& m, const MapCopy& copy, const MapContext& c) {
  m.exists = true;
  m.count = copy.count;
  std::copy(copy.areas, copy.areas + copy.count, m.areas);
  recount(m, c);
}

// The 0x1A flags and the 0x38 map, in that order, of the map the model
// would hold with copy.
int send_map(MapModel& m, const MapCopy& copy, const MapContext& c, CommandLink& link) {
  // The records are built from a trial model, because map_transfer_record writes its entry count
  // into the model it is given. A failed send then leaves the areas and that count in m as they
  // were.
  MapModel trial = m;
  trial.exists = true;
  trial.count = copy.count;
  std::copy(copy.areas, copy.areas + copy.count, trial.areas);
  recount(trial, c);
  int32_t flags[kCpuFlagCount];
  std::copy(std::begin(m.cpu_flags), std::end(m.cpu_flags), flags);
  // The three low bits of the RAM access go to flags 4, 3 and 5 in that order: an access of 5 sets
  // flags 4 and 5 and clears flag 3.
  const int32_t access = trial.applied.ram_access;
  flags[4] = access & 1;
  flags[3] = (access >> 1) & 1;
  flags[5] = (access >> 2) & 1;
  flags[17] = trial.guard_off ? 1 : 0;
  uint8_t record[6];
  if (int r = link.send(record, cpu_flags_record(flags, record))) return r;
  // Kept as soon as the first command is through, even if the map after it fails, so that
  // cpu_flags matches the flags last sent.
  std::copy(std::begin(flags), std::end(flags), m.cpu_flags);
  uint8_t transfer[4 + kTransferEntryBytes * (kMaxMapAreas * 4 + 8)];
  const int n = map_transfer_record(trial, c, transfer, sizeof transfer);
  if (int r = link.send(transfer, n)) return r;
  m.last_emulation_entries = trial.last_emulation_entries;
  return 0;
}

int send_ram_area(const MapModel& m, bool image_flag, const MapContext& c, CommandLink& link) {
  uint8_t record[18];
  return link.send(record, ram_area_record(m.applied, image_flag, c.chip, record));
}

// The image counts only while the first ROM slot is in use. order_rom_areas moves a lone area into
// that slot, so an empty first slot then means there is no internal ROM at all.
bool effective_image(const CpuMemConfig& config) { return config.rom_image && config.rom[0].on; }

// Prefers the area recorded by map_apply; without one it is made from the configured bounds.
MapArea image_area_of(const MapModel& m) {
  if (m.image_recorded) return m.image_area;
  MapArea a = unmapped(m.applied.rom_image_start & kTopAddress, m.applied.rom_image_end & kTopAddress);
  a.kind = kAreaRomImage;
  a.attribute = kRomImageAttribute;
  return a;
}

// The first slot holds the higher area; touching areas merge.
void order_rom_areas(CpuMemConfig& config) {
  RomArea& a = config.rom[0];
  RomArea& b = config.rom[1];
  // Order matters: a lone area first moves to slot 0, then two areas are sorted by start, then
  // joined. 0xF80000-0xFBFFFF and 0xFC0000-0xFFFFFF end as 0xF80000-0xFFFFFF in slot 0 with slot 1
  // off.
  if (!a.on && b.on) std::swap(a, b);
  if (a.on && b.on) {
    if (b.start > a.start) std::swap(a, b);
    if (touches(a.start, a.end, b.start, b.end)) {
      a.start = std::min(a.start, b.start);
      a.end = std::max(a.end, b.end);
      b = RomArea{};
    }
  }
}

// An area of kind 2 or 8 widens, cuts, splits or frees the internal ROM
// areas; 0, or the answer of pushing 13 for a change the two slots cannot
// hold.
int adjust_rom_areas(CpuMemConfig& config, const MapArea& area, const MapContext& c) {
  // Works on the configuration in place and may have changed it when it fails, so the caller must
  // put back its own copy, as change_map does.
  const uint32_t s = area.start.address, e = area.end;
  if (area.kind == kAreaInternalRom) {
    bool widened = false;
    for (RomArea& r : config.rom)
      if (r.on && !widened && touches(s, e, r.start, r.end)) {
        r.start = std::min(r.start, s);
        r.end = std::max(r.end, e);
        widened = true;
      }
    if (!widened) {
      RomArea* free = !config.rom[0].on ? &config.rom[0] : !config.rom[1].on ? &config.rom[1] : nullptr;
      if (!free) return wvdi::cb::err_push(wvdi::kErrAddress);
      *free = {true, s, e};
    }
    order_rom_areas(config);
    order_rom_areas(config);
    // Only bit 1 of the attribute is taken over and bits 0 and 2 are set regardless: attribute 0
    // gives 5, attribute 2 gives 7.
    config.rom_access = (area.attribute & 2) | 5;
  } else {
    RomArea low{};
    for (RomArea& r : config.rom) {
      if (!r.on || !overlaps(s, e, r.start, r.end)) continue;
      if (s <= r.start && e >= r.end) {
        r = RomArea{};
      } else if (s > r.start && e < r.end) {
        // A cut in the middle leaves the upper part in its slot and holds the lower part in low
        // until the loop is done. Cutting 0xF40000-0xF4FFFF out of 0xF00000-0xFFFFFF keeps
        // 0xF50000-0xFFFFFF and puts 0xF00000-0xF3FFFF aside.
        if (low.on) return wvdi::cb::err_push(wvdi::kErrAddress);
        low = {true, r.start, s - 1};
        r.start = e + 1;
      } else if (e >= kTopAddress && e >= r.end) {
        // The top of a ROM area cannot be cut away from its end.
        return wvdi::cb::err_push(wvdi::kErrAddress);
      } else if (s <= r.start) {
        r.start = e + 1;
      } else {
        r.end = s - 1;
      }
    }
    // The lower part needs a free slot of its own; with both taken the cut is refused.
    if (low.on) {
      if (config.rom[0].on && config.rom[1].on) return wvdi::cb::err_push(wvdi::kErrAddress);
      (config.rom[0].on ? config.rom[1] : config.rom[0]) = low;
    }
    order_rom_areas(config);
  }
  if (rom_blocks_of(config, c) > kMaxEmulationBlocks) return wvdi::cb::err_push(wvdi::kErrAddress);
  return 0;
}

bool keeps_emulation_or_user(const MapCopy& copy) {
  for (int i = 0; i < copy.count; ++i)
    if (copy.areas[i].kind == kAreaEmulation || copy.areas[i].kind == kAreaUser) return true;
  return false;
}

// A change of the map: the area written over a copy (after the internal
// ROM areas took it), the ROM image written where it came or went, the
// copy checked and sent. Every failure leaves the map and the applied
// configuration as they were.
int change_map(MapModel& m, const MapArea& area, const MapContext& c, CommandLink& link, bool clearing) {
  // In single-chip mode the address range is divided: internal ROM has to start at or above the
  // limit, anything else below it. Chip 66 is exempt.
  if (c.chip != kChip66 && c.single_chip) {
    const uint32_t limit = single_chip_start(c);
    if ((area.kind != kAreaInternalRom && area.start.address >= limit) ||
        (area.kind == kAreaInternalRom && area.start.address < limit))
      return wvdi::cb::err_push(wvdi::kErrAddress);
  }
  // The ROM slots are changed in the model itself, since the steps below read m.applied. Each
  // failure up to the sending must therefore leave through fail, which restores them and the
  // counts.
  const CpuMemConfig saved = m.applied;
  auto fail = [&](int r) {
    m.applied = saved;
    recount(m, c);
    return r;
  };
  // Whether the image is there depends on the ROM slots, so adding or cutting ROM can make it
  // appear or vanish. The state before and after decides what else has to be written.
  const bool image_before = effective_image(m.applied);
  if (area.kind == kAreaInternalRom || area.kind == kAreaUnmapped)
    if (int r = adjust_rom_areas(m.applied, area, c)) return fail(r);
  const bool image_after = effective_image(m.applied);
  const MapArea image = image_area_of(m);
  // An image in use cannot be overwritten or cleared by an area; it has to be switched off first.
  if (image_before && overlaps(area.start.address, area.end, image.start.address, image.end))
    return fail(wvdi::cb::err_push(wvdi::kErrAddress));
  MapCopy copy = copy_of(m);
  // The area goes in first and the image over it, so the image wins where both cover the same
  // addresses.
  if (!overwrite_or_push(copy, area)) return fail(-1);
  if (!image_before && image_after && !overwrite_or_push(copy, image)) return fail(-1);
  if (image_before && !image_after && !overwrite_or_push(copy, unmapped(image.start.address, image.end)))
    return fail(-1);
  // Once a clear has removed the last emulation and user area, the leftover entries are dropped as
  // well and the map starts again as one unmapped area, with the image put back if it is in
  // effect.
  if (clearing && !keeps_emulation_or_user(copy)) {
    copy.areas[0] = unmapped(0, kTopAddress);
    copy.count = 1;
    if (image_after && !overwrite_or_push(copy, image)) return fail(-1);
  }
  if (int r = check_copy(copy, m.applied, c)) return fail(r);
  if (int r = send_map(m, copy, c, link)) return fail(r);
  take(m, copy, c);
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (image_before != image_after) {
    m.image_state = image_after;
    return send_ram_area(m, image_after, c, link);
  }
  return 0;
}

// Widens an area to whole 256-byte pages, start down and end up: 0x1234-0x1280 becomes
// 0x1200-0x12FF.
MapArea aligned(const MapArea& a) {
  MapArea out = a;
  out.start.address = (a.start.address & kTopAddress) & ~kAreaAlignment;
  out.end = (a.end & kTopAddress) | kAreaAlignment;
  return out;
}

}  // namespace

uint32_t block_size(const MapContext& c) { return c.emulator_code == 320 ? 0x40000 : 0x100000; }

// Rounds up to whole blocks by length alone, not by where the area starts: 0x140000 bytes take
// five blocks of 0x40000 or two of 0x100000. An end below the start takes none.
int blocks_of(uint32_t start, uint32_t end, const MapContext& c) {
  if (end < start) return 0;
  const uint64_t length = uint64_t{end} - start + 1;
  const uint64_t block = block_size(c);
  return static_cast<int>((length + block - 1) / block);
}

int rom_blocks_of(const CpuMemConfig& config, const MapContext& c) {
  int n = 0;
  for (const RomArea& r : config.rom)
    if (r.on) n += blocks_of(r.start, r.end, c);
  return n;
}

int set_internal_rom(CpuMemConfig& config, int count, const deb_addr_range* ranges, bool single_chip,
                     const MapContext& c) {
  // Everything is tried on a copy and only the two slots are copied back at the end, so a refused
  // range leaves the caller's configuration alone. Nothing is sent here.
  CpuMemConfig work = config;
  int next = 0;
  auto take_range = [&](RomArea& slot) -> int {
    // A slot without a range is switched off, so a count of 0 or null ranges clears both.
    if (next >= count || !ranges) {
      slot = RomArea{};
      return 0;
    }
    const uint32_t s = ranges[next].start.address & kTopAddress;
    const uint32_t e = ranges[next].end.address & kTopAddress;
    ++next;
    if (c.chip != kChip66 && single_chip && s < kSingleChipStart320) return wvdi::cb::err_push(wvdi::kErrAddress);
    if (e < s) return wvdi::cb::err_push(wvdi::kErrAddress);
    slot = {true, s, e};
    return 0;
  };
  if (int r = take_range(work.rom[0])) return r;
  for (;;) {
    if (int r = take_range(work.rom[1])) return r;
    RomArea& first = work.rom[0];
    RomArea& second = work.rom[1];
    if (!second.on) break;
    if (!first.on) {
      second = RomArea{};
      break;
    }
    // Ranges have to come from the highest down. One that reaches the first slot is joined to it
    // and the loop fills the second slot again: 0xFC0000-0xFFFFFF followed by 0xF80000-0xFBFFFF
    // gives one area, and the next range can still use slot 1.
    if (second.end > first.end) return wvdi::cb::err_push(wvdi::kErrAddress);
    if (uint64_t{second.end} + 1 >= first.start) {
      first.start = std::min(first.start, second.start);
      second = RomArea{};
      if (next >= count) break;
      continue;
    }
    break;
  }
  if (rom_blocks_of(work, c) > kMaxEmulationBlocks) return wvdi::cb::err_push(wvdi::kErrAddress);
  config.rom[0] = work.rom[0];
  config.rom[1] = work.rom[1];
  return 0;
}

// Packs flags into bits, any nonzero value counting as 1: with flags 3 and 5 set and 4 clear,
// out[4] is 5. flags must reach index 17 and out must hold 6 bytes.
int cpu_flags_record(const int32_t* flags, uint8_t* out) {
  auto bit = [&](int i, int shift) { return static_cast<uint8_t>((flags[i] != 0 ? 1 : 0) << shift); };
  out[0] = kCpuFlagsCode;
  out[1] = kWideSelector;
  out[2] = bit(11, 0) | bit(14, 1) | bit(17, 2);
  out[3] = bit(0, 0) | bit(1, 1) | bit(2, 2);
  out[4] = bit(3, 0) | bit(4, 1) | bit(5, 2);
  out[5] = bit(6, 0) | bit(7, 1) | bit(8, 2);
  return 6;
}

// Entries of 11 bytes are written behind a 4-byte header, which is filled in last because the
// entry count is known only then. ROM goes first and so has first choice of the slots; emulation
// areas share the same slot set, while user areas are numbered in a set of their own.
int map_transfer_record(MapModel& m, const MapContext& c, uint8_t* out, int capacity) {
  uint32_t used = 0, user_used = 0;
  int n = 0, emulation_entries = 0;
  uint8_t* p = out + 4;
  auto entry = [&](uint8_t slot, uint32_t start, uint32_t end, int32_t attribute, int32_t kind) {
    if (4 + (n + 1) * kTransferEntryBytes > capacity) return;
    p[0] = slot;
    wvdi::put_be32(p + 1, start);
    wvdi::put_be32(p + 5, end);
    p[9] = static_cast<uint8_t>(attribute);
    p[10] = static_cast<uint8_t>(kind);
    p += kTransferEntryBytes;
    ++n;
  };
  auto lowest_free = [](uint32_t& set, int from) {
    for (int s = from; s < 32; ++s)
      if (!(set & (1u << s))) {
        set |= 1u << s;
        return static_cast<uint8_t>(s);
      }
    return static_cast<uint8_t>(31);
  };
  auto slot_for = [&](uint32_t start, uint32_t end, bool rom) {
    // An area that reaches the top takes slot 1 and one that starts in the lowest 64 KB takes slot
    // 0, each only if still free. The top is tested first, so an area that does both gets slot 1.
    if (end >= kHighSlotEnd && !(used & 2)) {
      used |= 2;
      return static_cast<uint8_t>(1);
    }
    if ((start >> 16) == 0 && !(used & 1)) {
      used |= 1;
      return static_cast<uint8_t>(0);
    }
    return lowest_free(used, rom && !(used & 8) ? 1 : 0);
  };
  const CpuMemConfig& config = m.applied;
  const uint32_t block = block_size(c);
  if (config.rom[0].on) {
    const int32_t attribute = config.rom_access + kEmulationAttributeOffset;
    // In single-chip mode one entry covers everything from the limit to the top, whatever the
    // bounds of the ROM slots are.
    if (c.single_chip && c.chip != kChip66) {
      used |= 2;
      entry(1, single_chip_start(c), kTopAddress, attribute, kAreaInternalRom);
    } else {
      const int total = rom_blocks_of(config, c);
      uint32_t lowest = kTopAddress;
      for (const RomArea& r : config.rom) {
        if (!r.on) continue;
        lowest = std::min(lowest, r.start);
        // ROM is cut from its top downwards, so a short block ends up at the bottom. With 0x100000
        // blocks, 0xE80000-0xFFFFFF gives 0xF00000-0xFFFFFF and then 0xE80000-0xEFFFFF.
        for (uint64_t top = r.end;;) {
          const uint64_t bottom = top + 1 >= uint64_t{r.start} + block ? top + 1 - block : r.start;
          const bool lowest_block = bottom == r.start;
          // A single block is sent as internal ROM. With two or more, each goes out as emulation
          // memory and the extra entry in slot 0 below spans them up to the top.
          const int32_t kind = lowest_block && total < 2 ? kAreaInternalRom : kAreaEmulation;
          entry(slot_for(static_cast<uint32_t>(bottom), static_cast<uint32_t>(top), true),
                static_cast<uint32_t>(bottom), static_cast<uint32_t>(top), attribute, kind);
          if (lowest_block) break;
          top = bottom - 1;
        }
      }
      if (total >= 2) {
        used |= 1;
        entry(0, std::min(lowest, kRomSlotZeroLimit), kTopAddress, 0, kRomBlockKindRange);
      }
    }
  }
  const MapCopy copy = copy_of(m);
  for (int i = 0; i < copy.count; ++i) {
    const MapArea& a = copy.areas[i];
    if (a.kind == kAreaEmulation) {
      // Emulation areas are cut from the bottom upwards, the other way round from ROM. The 64-bit
      // counter lets the loop end even when the area reaches the highest 32-bit address.
      for (uint64_t s = a.start.address; s <= a.end; s += block) {
        const uint32_t e = static_cast<uint32_t>(std::min<uint64_t>(s + block - 1, a.end));
        entry(slot_for(static_cast<uint32_t>(s), e, false), static_cast<uint32_t>(s), e,
              a.attribute + kEmulationAttributeOffset, kAreaEmulation);
        ++emulation_entries;
      }
    } else if (a.kind == kAreaUser) {
      entry(lowest_free(user_used, 0), a.start.address, a.end, a.attribute, kAreaUser);
    }
  }
  out[0] = kMapCode;
  out[1] = kWideSelector;
  out[2] = static_cast<uint8_t>(n);
  out[3] = m.guard_off ? 1 : 0;
  m.last_emulation_entries = emulation_entries;
  return 4 + n * kTransferEntryBytes;
}

int ram_area_record(const CpuMemConfig& config, bool image_flag, int32_t chip, uint8_t* out) {
  uint32_t upper = kNoAddress;
  // With the image, the upper bound is the address just below it, or the end of RAM if the image
  // does not start above that: an image at 0x20000 over RAM ending at 0xFFFF gives 0x1FFFF.
  if (image_flag)
    upper = config.ram_end < config.rom_image_start ? config.rom_image_start - 1 : config.ram_end;
  out[0] = kRamAreaCode;
  out[1] = kWideSelector;
  wvdi::put_be32(out + 2, config.ram_end + 1);
  wvdi::put_be32(out + 6, config.ram_end + 1);
  wvdi::put_be32(out + 10, upper);
  wvdi::put_be32(out + 14, chip == kChip70 ? 0 : 0x2000);
  return 18;
}

int map_apply(MapModel& m, CpuMemConfig& config, const MapContext& c, CommandLink& link) {
  // The caller's configuration is rounded to 256-byte pages in place, so it afterwards holds the
  // same ROM bounds as the model.
  for (RomArea& r : config.rom) {
    r.start = (r.start & kTopAddress) & ~kAreaAlignment;
    r.end = (r.end & kTopAddress) | kAreaAlignment;
  }
  m.guard_off = !config.rom[0].on;
  m.applied = config;
  m.rom_blocks = rom_blocks_of(config, c);
  // Areas already in the map are carried over; applying a configuration does not clear them.
  MapCopy copy = copy_of(m);
  if (config.rom_image) {
    MapArea image = unmapped(config.rom_image_start & kTopAddress, config.rom_image_end & kTopAddress);
    image.kind = kAreaRomImage;
    image.attribute = kRomImageAttribute;
    if (overwrite_or_push(copy, image)) {
      m.image_area = image;
      m.image_recorded = true;
    }
  } else {
    m.image_recorded = false;
  }
  m.image_state = effective_image(config);
  if (int r = send_map(m, copy, c, link)) {
    // When sending fails, the ROM areas are switched off in the caller's configuration as well as
    // in the model, so that the two agree.
    config.rom[0] = config.rom[1] = RomArea{};
    m.applied.rom[0] = m.applied.rom[1] = RomArea{};
    recount(m, c);
    return r;
  }
  take(m, copy, c);
  return 0;
}

int map_set(MapModel& m, const MapArea& area, const MapContext& c, CommandLink& link) {
  return change_map(m, aligned(area), c, link, false);
}

// Clearing a range goes through change_map as an unmapped area, so it cuts internal ROM too.
// Clearing all rebuilds the list and leaves the ROM slots and an image in effect in place. A range
// is needed only in the first case.
int map_clear(MapModel& m, bool all, const deb_addr_range* range, const MapContext& c, CommandLink& link) {
  if (!all) {
    if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
    MapArea a = unmapped(range->start.address, range->end.address);
    return change_map(m, aligned(a), c, link, true);
  }
  MapCopy copy;
  copy.areas[0] = unmapped(0, kTopAddress);
  copy.count = 1;
  if (effective_image(m.applied) && !overwrite_or_push(copy, image_area_of(m))) return -1;
  if (int r = send_map(m, copy, c, link)) return r;
  take(m, copy, c);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

int map_set_guard(MapModel& m, int32_t on, const MapContext& c, CommandLink& link) {
  // Only the value 1 switches the guard on; any other switches it off.
  const bool off = on != 1;
  if (off != m.guard_off) {
    const bool before = m.guard_off;
    // Set before sending, because send_map takes the guard from the model, and put back if that
    // fails.
    m.guard_off = off;
    if (int r = send_map(m, copy_of(m), c, link)) {
      m.guard_off = before;
      return r;
    }
  }
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

int map_send(MapModel& m, const MapContext& c, CommandLink& link) { return send_map(m, copy_of(m), c, link); }

// Tests only for collisions with internal areas and the image. It does not count areas or blocks,
// so map_set can still refuse an area accepted here.
bool map_would_accept(const MapModel& m, const MapArea& area, const MapContext& c) {
  const MapArea a = aligned(area);
  if (collides(a, m.applied, c)) return false;
  if (!effective_image(m.applied)) return true;
  const MapArea image = image_area_of(m);
  return !overlaps(a.start.address, a.end, image.start.address, image.end);
}

int map_enable_rom_image(MapModel& m, bool on, const MapContext& c, CommandLink& link) {
  if (on == m.applied.rom_image || (on && !m.applied.rom[0].on)) return 0;
  const MapArea image = image_area_of(m);
  // Internal ROM under the image is cut away first. This has to happen while rom_image is still
  // off, since change_map refuses any area that overlaps an image in effect.
  if (on)
    for (const RomArea& r : m.applied.rom)
      if (r.on && overlaps(image.start.address, image.end, r.start, r.end))
        if (int res = map_set(m, unmapped(image.start.address, image.end), c, link)) return res;
  const bool before = m.applied.rom_image;
  m.applied.rom_image = on;
  MapCopy copy = copy_of(m);
  if (!overwrite_or_push(copy, on ? image : unmapped(image.start.address, image.end))) {
    m.applied.rom_image = before;
    return -1;
  }
  int r = check_copy(copy, m.applied, c);
  if (r == 0) r = send_map(m, copy, c, link);
  if (r != 0) {
    m.applied.rom_image = before;
    recount(m, c);
    return r;
  }
  take(m, copy, c);
  wvdi::mark_changed(wvdi::Change::kMemory);
  r = send_ram_area(m, on, c, link);
  m.image_state = on;
  return r;
}

int map_clear_internal_rom(MapModel& m, const MapContext& c, CommandLink& link) {
  const CpuMemConfig saved = m.applied;
  // Taken before the configuration changes, since both the unmapping and a restore rely on the
  // state before.
  const MapArea image = image_area_of(m);
  // Needed for the case without an image, where nothing recounts after a successful send. On
  // failure recount works the number out again from the restored slots.
  m.rom_blocks = 0;
  m.applied.rom[0] = m.applied.rom[1] = RomArea{};
  if (saved.rom_image) {
    // The image cannot stay without internal ROM, so both are removed in one map and the image's
    // area becomes unmapped.
    m.applied.rom_image = false;
    MapCopy copy = copy_of(m);
    int r = overwrite_or_push(copy, unmapped(image.start.address, image.end)) ? 0 : -1;
    if (r == 0) r = check_copy(copy, m.applied, c);
    if (r == 0) r = send_map(m, copy, c, link);
    if (r != 0) {
      m.applied = saved;
      recount(m, c);
      return r;
    }
    take(m, copy, c);
    m.image_state = false;
    r = send_ram_area(m, false, c, link);
    wvdi::mark_changed(wvdi::Change::kMemory);
    return r;
  }
  if (int r = map_send(m, c, link)) {
    m.applied = saved;
    recount(m, c);
    return r;
  }
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

// Lists the map for a reader: mapped areas as they are, and in place of each unmapped area the
// internal areas found there. Entries beyond capacity are dropped, and the result is the number
// written.
int map_read(const MapModel& m, const MapContext& c, MapArea* out, int capacity) {
  const MapCopy copy = copy_of(m);
  const CpuMemConfig& config = m.applied;
  int n = 0;
  auto put = [&](const MapArea& a) {
    if (n < capacity) out[n++] = a;
  };
  for (int i = 0; i < copy.count; ++i) {
    const MapArea& a = copy.areas[i];
    if (a.kind != kAreaUnmapped) {
      put(a);
      continue;
    }
    // An internal area belongs to the unmapped area that holds its last address, so it is listed
    // once at most even if it stretches over several.
    auto inside = [&](uint32_t address) { return address >= a.start.address && address <= a.end; };
    // Five is the most that can be found: one I/O area, two ROM areas and two RAM areas. A further
    // kind needs a larger array.
    MapArea found[5];
    int k = 0;
    auto add = [&](uint32_t start, uint32_t end, int32_t kind, int32_t attribute) {
      MapArea f = unmapped(start, end);
      f.kind = kind;
      f.attribute = attribute;
      found[k++] = f;
    };
    if (c.io_max != kNoAddress && inside(c.io_max)) add(0, c.io_max, kAreaIo, kIoAttribute);
    for (const RomArea& r : config.rom)
      if (r.on && inside(r.end)) add(r.start, r.end, kAreaInternalRom, config.rom_access);
    if (c.chip != kChip66) {
      if (config.ram_on && inside(config.ram_end)) add(config.ram_start, config.ram_end, kAreaRam, config.ram_access);
      if (config.ram2_on && inside(config.ram2_end))
        add(config.ram2_start, config.ram2_end, kAreaSecondRam, kSecondRamAttribute);
    }
    // The areas were gathered by kind, so they are sorted by start to keep the listing in address
    // order.
    std::stable_sort(found, found + k,
                     [](const MapArea& x, const MapArea& y) { return x.start.address < y.start.address; });
    for (int j = 0; j < k; ++j) put(found[j]);
  }
  return n;
}

// Gives the kind at an address and the last address up to which no boundary follows, so a caller
// can work in stretches. With only ROM at 0xF00000-0xFFFFFF, address 0x5000 gives end 0xEFFFFF and
// kind 0.
Region region_at(const MapModel& m, uint32_t address) {
  uint32_t end = kTopAddress;
  bool in_rom = false;
  auto consider = [&](uint32_t start, uint32_t last) {
    if (start <= address && address <= last) {
      end = std::min(end, last);
    } else if (start > address) {
      end = std::min(end, start - 1);
    }
  };
  for (const RomArea& r : m.applied.rom) {
    if (!r.on) continue;
    consider(r.start, r.end);
    if (r.start <= address && address <= r.end) in_rom = true;
  }
  // Internal ROM and emulation areas both give kind 1; any other area only shortens the stretch.
  uint8_t kind = in_rom ? 1 : 0;
  if (m.exists)
    for (int i = 0; i < m.count; ++i) {
      const MapArea& a = m.areas[i];
      consider(a.start.address, a.end);
      if (a.start.address <= address && address <= a.end && a.kind == kAreaEmulation) kind = 1;
    }
  return {end, kind};
}

}  // namespace emu
