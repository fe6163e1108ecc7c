// The section map list (.mpm): every section piece of every module and
// every read-only copy, in address order, with the ranges that overlap
// marked.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"

namespace lnk {

// A piece of a module, or its read-only copy (at its load address).
struct SectionItem {
  uint32_t address = 0;  // bank * 65536 + offset
  uint32_t size = 0;
  bool full_bank = false;
  uint16_t alignment = 1;
  uint8_t type = 0;
  uint8_t combine = 0;
  uint8_t r = 0, w = 0, x = 0, i = 0;
  bool copy = false;       // the load entry of a read-only copy
  std::string_view name;   // of the piece; the copy's without "_ROM_"
  uint32_t module = 0;     // the list's module number, from 1
  // False for a piece a relocatable link (-r) leaves unplaced: its
  // address is no place in memory, so it overlaps nothing.
  bool placed = true;
  bool overlap = false;    // its range shares a byte with another's
};

// Marks every placed item of non-zero size whose range shares a byte with
// the range of another such item: one sweep over the items by address.
void mark_overlaps(std::vector<SectionItem>& items);

// Phase 50: the list's maximum.
int write_section_map_list(LinkContext& run, const InputState& input);

}  // namespace lnk
