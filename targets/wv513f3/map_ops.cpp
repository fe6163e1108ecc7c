// The memory map: the area list decides which bytes exist and what may
// be done with them; the cells carry the decision byte by byte.
#include <cstring>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kMaxMapLength = 0x7FFFFFF;
inline constexpr int32_t kMaxMapKind = 7;
inline constexpr int32_t kErrParameter = 6;
inline constexpr int32_t kErrMapArea = 263;

// The on-chip register block keeps its contents through map changes.
inline constexpr uint32_t kBlockStart = 0x000180;
inline constexpr uint32_t kBlockEnd = 0x00037F;
inline constexpr uint32_t kBlockSize = kBlockEnd - kBlockStart + 1;
// What session initialisation and a full clear map read/write.
inline constexpr uint32_t kInitialEnd = 0x00038F;

struct SavedBlock {
  uint8_t bytes[kBlockSize];
  bool valid;
};

SavedBlock save_block(const Machine& m) {
  SavedBlock s{};
  s.valid = m.banks.data[0] != nullptr;
  if (s.valid) std::memcpy(s.bytes, &m.banks.data[0][kBlockStart], kBlockSize);
  return s;
}

void restore_block(Machine& m, const SavedBlock& s) {
  if (!s.valid) return;
  for (uint32_t i = 0; i < kBlockSize; ++i) store_bytes(m, kBlockStart + i, &s.bytes[i], 1);
}

// Zeroes [start, end] in steps of four bytes; the first step that meets
// an unmapped byte ends it.
void zero_range(Machine& m, uint32_t start, uint32_t end) {
  static constexpr uint8_t kZeros[4] = {};
  for (uint64_t a = start; a <= end; a += 4) {
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(4, end - a + 1));
    for (uint32_t i = 0; i < n; ++i)
      if (!byte_mapped(m, static_cast<uint32_t>(a + i))) return;
    store_bytes(m, static_cast<uint32_t>(a), kZeros, n);
  }
}

// The area list with [start, end] painted and the pages claimed; the old
// list and pages stay when it fails.
int32_t enter_areas(Machine& m, uint32_t start, uint32_t end, uint8_t kind) {
  memmap::MapAreaList next;
  if (!memmap::paint_areas(m.map, start, end, kind, next)) return kErrMapArea;
  if (int32_t r = memmap::claim_pages(m.pages, next); r != 0) return r;
  memmap::release_unmapped_pages(m.pages, next);
  memmap::commit_pages(m.pages);
  m.map = next;
  return 0;
}

// A range the area list can take: inside the address space and not
// longer than the map allows. Addresses are tested before any masking, so
// a range past 0xFFFFFF is not mistaken for a shorter one.
bool range_accepted(uint32_t start, uint32_t end) {
  return start <= kAddressMask && end <= kAddressMask && end - start <= kMaxMapLength;
}

// The banks of [start, end] that did not exist, made up front so that
// setting the cells cannot fail; undo() frees them again when the map set
// is refused after all.
struct NewBanks {
  bool made[kBankCount] = {};
  void undo(Machine& m) const {
    for (int b = 0; b < kBankCount; ++b)
      if (made[b]) free_bank(m, b);
  }
};

int32_t create_banks(Machine& m, uint32_t start, uint32_t end, NewBanks& banks) {
  for (uint32_t b = start >> 16; b <= end >> 16; ++b) {
    if (m.banks.data[b]) continue;
    if (create_bank(m, static_cast<int>(b)) != 0) {
      banks.undo(m);
      return kSimNoMemory;
    }
    banks.made[b] = true;
  }
  return 0;
}

}  // namespace

int32_t init_memory(Machine& m) {
  free_all_banks(m);
  m.break_ring = nullptr;
  memmap::release_all_pages(m.pages);
  memmap::reset_areas(m.map);
  memmap::reset_areas(m.out_bus);
  m.fill_word = 0;
  int32_t r = set_cells(m, kBlockStart, kInitialEnd, attribute_of_kind(3), 3, nullptr);
  m.fill_word = 0xDEADBEEF;
  return r;
}

int32_t map_set(Machine& m, uint32_t start, uint32_t end, int32_t kind) {
  if (kind < 0 || kind > kMaxMapKind) return kErrParameter;
  if (!range_accepted(start, end)) return kErrMapArea;
  const uint8_t attribute = attribute_of_kind(kind);
  // Everything that can fail comes before the area list changes, so a
  // refused map set changes nothing. The banks are made with zeros.
  m.fill_word = 0;
  NewBanks banks;
  if (attribute != 0)
    if (int32_t r = create_banks(m, start, end, banks); r != 0) return r;
  if (int32_t r = enter_areas(m, start, end, static_cast<uint8_t>(kind)); r != 0) {
    banks.undo(m);
    return r;
  }
  const SavedBlock block = save_block(m);
  if (int32_t r = set_cells(m, start, end, attribute, 3, m.value_hook); r != 0) return r;
  if (start > 0xFFFF) {
    zero_range(m, start, end);
  } else {
    if (start < kBlockStart) zero_range(m, start, std::min(end, kBlockStart - 1));
    if (end > kBlockEnd) zero_range(m, std::max(start, kBlockEnd + 1), end);
  }
  restore_block(m, block);
  install_internal_hooks(m, start <= 0xFFFF, start >> 16);
  return 0;
}

int32_t map_clear(Machine& m, bool all, uint32_t start, uint32_t end) {
  int32_t result = 0;
  const SavedBlock block = save_block(m);
  if (all) {
    memmap::release_all_pages(m.pages);
    memmap::reset_areas(m.map);
    free_all_banks(m);
    // The block the clear leaves mapped is mapped memory like any other:
    // while the plug-in's events are active its accesses go to them (the
    // debugger clears the whole map as a session starts, after the host
    // is bound).
    set_cells(m, kBlockStart, kInitialEnd, attribute_of_kind(3), 3, m.value_hook);
  } else {
    if (!range_accepted(start, end)) {
      result = kErrMapArea;
    } else {
      result = enter_areas(m, start, end, 0);
      set_cells(m, start, end, 0, 1, nullptr);
      forget_remembered_breaks_in(m, start, end);
    }
  }
  install_internal_hooks(m, false, 0xFFFF);
  restore_block(m, block);
  return result;
}

uint8_t map_kind_at(const Machine& m, uint32_t address) { return memmap::kind_at(m.map, address); }

int32_t set_out_bus_area(Machine& m, uint32_t start, uint32_t end) {
  memmap::MapAreaList next;
  if (start > end || !memmap::paint_areas(m.out_bus, start, end, 1, next)) return kErrMapArea;
  m.out_bus = next;
  return 0;
}

}  // namespace wv513f3
