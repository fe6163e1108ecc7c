/*
 * Keeps a sorted list of guarded areas in step with the hardware breaks that the target holds for
 * them. Setting and cancelling change the list first, then call the target, and undo the list
 * change if it refuses. Both mark the shared break list as changed on success.
 */
#include "debugger/engine/breaks/guard_areas.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrRange = 13;
inline constexpr uint32_t kErrNullRecord = 1046;
inline constexpr int kAreaNotListed = 4;
inline constexpr int32_t kKindGuard = 6;

// By access kind; a kind above 7 shows the name of its low three bits.
inline constexpr const char* kAccessNames[] = {"undefined", "read",      "write",      "read write",
                                               "code",      "code read", "code write", "code read write"};
static_assert(std::size(kAccessNames) == 8);

GuardListState g_guards;

// Access is left out of the comparison, so setting the same range with another access replaces the
// area.
bool same_area(const GuardArea& a, const GuardArea& b) {
  return addr_cmp(&a.start, &b.start) == 0 && a.end == b.end;
}

DebBreakRecord target_record(const GuardEntry& e) {
  DebBreakRecord r{};
  r.kind = kKindGuard;
  r.number = static_cast<uint16_t>(e.number);
  r.address = e.area.start;
  r.end_address = e.area.end;
  r.access = static_cast<int32_t>(e.area.access);
  r.mask_low = 0xFFFF;
  r.stop = 1;
  return r;
}

uint32_t lowest_free_number() {
  // One flag more than there are entries guarantees a free one, which ends the search below.
  // Numbers 0, 1 and 3 in use give 2.
  std::vector<bool> used(g_guards.entries.size() + 1);
  for (const GuardEntry& e : g_guards.entries)
    if (e.number < used.size()) used[e.number] = true;
  uint32_t n = 0;
  while (used[n]) ++n;
  return n;
}

}  // namespace

GuardListState& guard_list_state() { return g_guards; }

int guard_set_area(const GuardArea* area) {
  if (area->end < (area->start.address & 0xFFFFFF)) return err_push(kErrRange);
  for (const GuardEntry& e : g_guards.entries)
    if (same_area(e.area, *area)) {
      // Cancelling first also frees the old number for reuse. The loop must end afterwards,
      // because the erase has invalidated its iterators.
      if (int r = guard_cancel_area(area); r != 0) return r;
      break;
    }
  const GuardEntry entry{lowest_free_number(), *area};
  auto at = g_guards.entries.begin();
  while (at != g_guards.entries.end() && addr_cmp(&at->area.start, &area->start) < 0) ++at;
  // The insert may move the entries, so the iterator it returns is kept for the undo below.
  at = g_guards.entries.insert(at, entry);
  const DebBreakRecord r = target_record(entry);
  if (int result = CallWvdiBrkSetHard(&r); result != 0) {
    g_guards.entries.erase(at);
    return result;
  }
  break_list_state().changed = true;
  return 0;
}

int guard_cancel_area(const GuardArea* area) {
  if (!area) return err_push(kErrNullRecord);
  for (auto it = g_guards.entries.begin(); it != g_guards.entries.end(); ++it) {
    if (!same_area(it->area, *area)) continue;
    const GuardEntry kept = *it;
    // This is the position after the erased entry; inserting there restores the former order.
    const auto place = g_guards.entries.erase(it);
    const DebBreakRecord r = target_record(kept);
    if (int result = CallWvdiBrkCancelHard(&r, 1); result != 0) {
      g_guards.entries.insert(place, kept);
      return result;
    }
    break_list_state().changed = true;
    return 0;
  }
  return kAreaNotListed;
}

int guard_area_count() { return static_cast<int>(g_guards.entries.size()); }

// The index is a position in start order and shifts as areas come and go, unlike the number that
// guard_area_by_number looks up.
int guard_area_get(int index, GuardArea* out) {
  if (index < 0 || index >= guard_area_count()) return kAreaNotListed;
  *out = g_guards.entries[static_cast<size_t>(index)].area;
  return 0;
}

int guard_area_by_number(uint32_t number, GuardArea* out) {
  for (const GuardEntry& e : g_guards.entries)
    if (e.number == number) {
      *out = e.area;
      return 0;
    }
  return kAreaNotListed;
}

int guard_area_text(const GuardArea* area, char* buffer, size_t size) {
  if (size == 0) return 0;
  std::snprintf(buffer, size, "%06X .. %06X %-15s", area->start.address & 0xFFFFFF, area->end,
                kAccessNames[area->access & 7]);
  return 0;
}

int guard_reset() {
  if (g_guards.entries.empty()) return 0;
  DebBreakRecord r{};
  r.kind = kKindGuard;
  // A count of 0 with only the kind filled in cancels all areas at once. The list is emptied
  // whatever the target answers.
  const int result = CallWvdiBrkCancelHard(&r, 0);
  g_guards.entries.clear();
  return result;
}
