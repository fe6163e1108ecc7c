/*
 * Keeps the debugger's memory settings in the module's single layer state and answers range
 * questions from them. Watch reads form a linked list of byte copies that is appended to at the
 * tail, searched from the head and freed when the cache is switched off. Bus widths and
 * inaccessible areas are arrays of inclusive ranges, edited by enter_range and remove_record. The
 * query functions mask the start to 24 bits, compute ends in 64 bits and shorten the transfer at
 * the first boundary, so a caller handles a long transfer piece by piece.
 */
#include "targets/iface/memory_settings.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "targets/iface/layer.h"
#include "targets/iface/layer_state.h"

namespace wvdi {
namespace {

const WatchSnapshot* snapshot_holding(uint32_t address, uint32_t length) {
  // The oldest snapshot that holds the whole span wins; spans are not pieced together from
  // several. The 64-bit sums keep a span near the top of the address range from wrapping.
  for (const WatchSnapshot* s = memory_settings().watch_head.get(); s; s = s->next.get())
    if (address >= s->start && uint64_t{address} + length <= uint64_t{s->start} + s->length) return s;
  return nullptr;
}

void free_snapshots() {
  MemorySettings& w = memory_settings();
  // Unlinked one by one so a long list does not recurse.
  while (w.watch_head) w.watch_head = std::move(w.watch_head->next);
  // The tail is a plain pointer into the freed list; left set, the next watch_keep would append
  // through it.
  w.watch_tail = nullptr;
}

// The first address at or after from, within [from, end], where a record
// of the list (for the inaccessible list, one in force) begins; end + 1
// when none.
uint64_t first_record_from(const WidthRecord* list, int count, uint32_t from, uint64_t end, bool in_force_only,
                           bool* holds_from) {
  *holds_from = false;
  uint64_t first = end + 1;
  for (int i = 0; i < count; ++i) {
    const WidthRecord& r = list[i];
    // Disabled areas stay in the list but neither hold nor cut a range.
    if (in_force_only && r.width != kInaccessibleInForce) continue;
    if (r.start <= from && r.end >= from) {
      *holds_from = true;
      return from;
    }
    if (r.start > from && r.start <= end && r.start < first) first = r.start;
  }
  return first;
}

}  // namespace

MemorySettings& memory_settings() { return layer_state().memory; }

bool watch_answer(uint32_t address, uint32_t length, uint8_t* out) {
  if (!memory_settings().watch_on) return false;
  const WatchSnapshot* s = snapshot_holding(address, length);
  if (!s) return false;
  std::memcpy(out, s->bytes.get() + (address - s->start), length);
  return true;
}

void watch_keep(uint32_t address, const uint8_t* bytes, uint32_t length) {
  MemorySettings& w = memory_settings();
  if (!w.watch_on || length == 0) return;
  // The cache is optional, so allocation uses nothrow and a failure just returns; the unique_ptr
  // frees a node whose byte buffer could not be had.
  auto s = std::unique_ptr<WatchSnapshot>(new (std::nothrow) WatchSnapshot{address, length, nullptr, nullptr});
  if (!s) return;
  s->bytes.reset(new (std::nothrow) uint8_t[length]);
  if (!s->bytes) return;
  std::memcpy(s->bytes.get(), bytes, length);
  // Taken before the move below empties s, because the tail needs the node's address.
  WatchSnapshot* raw = s.get();
  if (w.watch_tail)
    w.watch_tail->next = std::move(s);
  else
    w.watch_head = std::move(s);
  w.watch_tail = raw;
}

void watch_switch(bool on) {
  memory_settings().watch_on = on;
  if (!on) free_snapshots();
}

bool enter_range(WidthRecord* list, int& count, int limit, uint32_t start, uint32_t end, int32_t value) {
  // Room for the worst case, in which each old record is split in two and the new one is added.
  // Working here leaves the caller's list untouched if the limit is exceeded.
  WidthRecord out[kInaccessibleListSize * 2 + 1];
  int n = 0;
  bool placed = value == -1;
  for (int i = 0; i < count; ++i) {
    WidthRecord r = list[i];
    // Widened by one on both sides so that touching ranges join: 0x100 to 0x1FF and 0x200 to 0x2FF
    // with one value become 0x100 to 0x2FF.
    const bool meets = uint64_t{r.end} + 1 >= start && r.start <= uint64_t{end} + 1;
    if (value != -1 && r.width == value && meets) {
      start = std::min(start, r.start);
      end = std::max(end, r.end);
      continue;
    }
    if (r.end < start) {
      out[n++] = r;
      continue;
    }
    if (r.start < start) out[n++] = {r.start, start - 1, r.width};
    if (!placed && r.start > end) {
      out[n++] = {start, end, value};
      placed = true;
    }
    if (r.end > end) out[n++] = {std::max(r.start, end + 1), r.end, r.width};
  }
  if (!placed) out[n++] = {start, end, value};
  // Needed when one record is split: entering 0x1400 to 0x17FF into 0x1000 to 0x1FFF writes both
  // remainders first and the new range last.
  std::sort(out, out + n, [](const WidthRecord& x, const WidthRecord& y) { return x.start < y.start; });
  if (n > limit) return false;
  std::copy(out, out + n, list);
  count = n;
  return true;
}

bool remove_record(WidthRecord* list, int& count, int32_t index) {
  if (index < 0 || index >= count) return false;
  std::copy(list + index + 1, list + count, list + index);
  --count;
  return true;
}

uint32_t unit_of_width_index(int32_t width) { return width >= 0 && width <= 4 ? uint32_t{1} << width : 0; }

int32_t mem_bus_width_at(const deb_addr* start, uint32_t* count, int32_t width) {
  const uint32_t unit = unit_of_width_index(width);
  const uint32_t a = start->address & kAddressMask;
  uint64_t bytes = uint64_t{*count} * (unit ? unit : 1);
  const MemorySettings& s = memory_settings();
  int32_t answer = width;
  bool held = false;
  // The first list is asked first, so its record wins when both hold the start. Later records can
  // still shorten the transfer.
  for (const auto& [list, n] : {std::pair{s.width1, s.width1_count}, std::pair{s.width2, s.width2_count}}) {
    for (int i = 0; i < n; ++i) {
      const WidthRecord& r = list[i];
      // With no bytes left, the end computed below would fall before the start.
      if (bytes == 0) break;
      const uint64_t end = a + bytes - 1;
      if (!held && r.start <= a && r.end >= a) {
        held = true;
        answer = r.width;
        if (r.end < end) bytes = uint64_t{r.end} - a + 1;
      } else if (r.start > a && r.start <= end) {
        bytes = r.start - a;
      }
    }
  }
  *count = static_cast<uint32_t>(bytes);
  // Asked for width 1 with 0x10 units at 0x1000, a record 0x1000 to 0x100F of width 0 gives 0x80
  // and a count of 0x10 bytes instead of 0x20.
  return answer == width ? answer : answer | 0x80;
}

uint32_t mem_accessible_count(const deb_addr* start, uint32_t count, uint32_t* first_out, int32_t width) {
  const uint32_t a = start->address & kAddressMask;
  *first_out = a;
  if (count == 0) return 0;
  const uint32_t unit = unit_of_width_index(width) ? unit_of_width_index(width) : 1;
  // Stopping at the top of the address space does not count as a cut, so it causes no rounding.
  uint64_t end = std::min<uint64_t>(uint64_t{a} + count - 1, kAddressMask);
  const MemorySettings& s = memory_settings();
  bool cut = false;
  bool held = false;
  const uint64_t blocked = first_record_from(s.inaccessible, s.inaccessible_count, a, end, true, &held);
  if (held) return 0;
  if (blocked <= end) {
    end = blocked - 1;
    *first_out = static_cast<uint32_t>(blocked);
    cut = true;
  }
  if (s.access_area_mode) {
    const WidthRecord* holder = nullptr;
    // Without a break, the last entered of several overlapping areas decides.
    for (int i = 0; i < s.access_area_count; ++i)
      if (s.access_area[i].start <= a && s.access_area[i].end >= a) holder = &s.access_area[i];
    if (!holder) return 0;
    if (holder->end < end) {
      end = holder->end;
      *first_out = holder->end + 1;
      cut = true;
    }
  }
  uint64_t n = end - a + 1;
  // Only a shortened range is rounded: from 0x1000 with an area blocked at 0x1013 and unit 4, 19
  // bytes become 16, while *first_out stays 0x1013.
  if (cut) n -= n % unit;
  return static_cast<uint32_t>(n);
}

uint32_t mem_accessible_count2(const AccessRange* first, const deb_addr* second, uint32_t* first_out, int32_t width) {
  const uint32_t a = first->start.address & kAddressMask;
  const uint32_t e = first->end & kAddressMask;
  // A reversed first range gives length 0, and so a count of 0 for both.
  const uint32_t length = e >= a ? e - a + 1 : 0;
  uint32_t out1 = 0, out2 = 0;
  const uint32_t n1 = mem_accessible_count(&first->start, length, &out1, width);
  const uint32_t n2 = mem_accessible_count(second, length, &out2, width);
  *first_out = n1 <= n2 ? out1 : out2;
  return std::min(n1, n2);
}

}  // namespace wvdi
