// Guarded-access areas: address ranges at whose read, write or code fetch
// an emulator stops the program. They are kept apart from the break list,
// sorted by start address, numbered from 0, and each is set in the target
// as a hardware break of kind 6.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "targets/iface/records.h"

// The record the callers exchange.
struct GuardArea {
  deb_addr start;
  uint32_t end;     // inclusive
  uint32_t access;  // bit 0 read, bit 1 write, bit 2 code
};
static_assert(sizeof(GuardArea) == 20);

struct GuardEntry {
  uint32_t number;
  GuardArea area;
};

struct GuardListState {
  std::vector<GuardEntry> entries;  // by start; a new area before the equal ones
};
GuardListState& guard_list_state();

// 0, 13 (pushed) for an end before the start, or the target's failure
// with the list as it was.
int guard_set_area(const GuardArea* area);
// 0, 4 (not pushed) when no area has the start and end, 1046 for null,
// or the target's failure with the list as it was.
int guard_cancel_area(const GuardArea* area);
int guard_area_count();
int guard_area_get(int index, GuardArea* out);
int guard_area_by_number(uint32_t number, GuardArea* out);
// "%06lX .. %06lX %-15s", cut to size - 1; 0.
int guard_area_text(const GuardArea* area, char* buffer, size_t size);
// Cancels every area in the target and empties the list.
int guard_reset();
