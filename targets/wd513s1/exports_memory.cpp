// The debugger's memory operations and the memory map: read, write,
// move, compare, search and fill through the checked byte reader and
// writer, and the map over the shared area list.
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

inline constexpr int32_t kLargestTransfer = 1000;
inline constexpr int32_t kLargestBlock = 0x8000;
inline constexpr int32_t kFound = 2;
inline constexpr int32_t kEmptyList = 4;

int32_t push_at(uint32_t number, uint32_t address) {
  const deb_addr a{address & wvdi::kAddressMask, 0, 0};
  return wvdi::cb::err_push_value(number, &a);
}

int32_t move(Target& t, uint32_t s, uint32_t e, uint32_t d) {
  if (s == d || e < s) return 0;
  int32_t result = 0;
  bool copied = false;
  auto copy = [&](uint32_t from, uint32_t to) {
    uint8_t b = 0;
    result = checked_read(t, from, &b);
    if (result == 0) result = checked_write(t, to, b);
    copied = true;
    return result == 0;
  };
  if (s < d) {
    uint32_t dest_end = d + (e - s);
    if (dest_end > wvdi::kAddressMask) {
      e -= dest_end - wvdi::kAddressMask;
      dest_end = wvdi::kAddressMask;
    }
    // From the end down, so that a higher overlapping destination never
    // overwrites a byte before it is read.
    for (uint32_t i = e - s + 1; i-- > 0;)
      if (!copy(s + i, d + i)) break;
  } else {
    for (uint32_t i = 0; i <= e - s; ++i)
      if (!copy(s + i, d + i)) break;
  }
  if (copied) wvdi::mark_changed(wvdi::Change::kMemory);
  return result;
}

int32_t compare(Target& t, DebCompareRecord& rec) {
  uint32_t a = rec.source.address & wvdi::kAddressMask;
  uint32_t b = rec.destination.address & wvdi::kAddressMask;
  const uint32_t end = rec.source_end & wvdi::kAddressMask;
  if (a == b || end < a) return 0;
  uint32_t length = end - a;
  if (b > a && b + length > wvdi::kAddressMask) length = wvdi::kAddressMask - b;
  for (uint32_t i = 0; i <= length; ++i, ++a, ++b) {
    uint8_t x = 0, y = 0;
    if (int32_t r = checked_read(t, a, &x); r != 0) return r;
    if (int32_t r = checked_read(t, b, &y); r != 0) return r;
    if (x == y) continue;
    rec.source.address = a;
    rec.destination.address = b;
    rec.source_byte = x;
    rec.destination_byte = y;
    return 1;
  }
  return 0;
}

// A step of 0 would test the same candidate for ever.
int32_t search(Target& t, deb_addr_range& range, const uint8_t* pattern, uint32_t length, uint32_t step) {
  if (step == 0 || length == 0 || !pattern) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t end = range.end.address & wvdi::kAddressMask;
  uint32_t candidate = range.start.address & wvdi::kAddressMask;
  while (candidate <= end) {
    bool match = true;
    for (uint32_t i = 0; i < length && match; ++i) {
      const uint32_t a = candidate + i;
      if (a > end) return 0;
      uint8_t b = 0;
      if (int32_t r = checked_read(t, a, &b); r != 0) return r;
      match = b == pattern[i];
    }
    if (match) {
      range.start.address = candidate;
      return kFound;
    }
    if (uint64_t{candidate} + length > end) return 0;
    candidate += step;
  }
  return 0;
}

int32_t fill(Target& t, const deb_addr_range& range, int32_t shift, uint16_t count, const uint8_t* data) {
  if (shift < 0 || shift > 5 || count == 0 || !data) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t pattern_length = uint32_t{count} << shift;
  const uint32_t start = range.start.address & wvdi::kAddressMask;
  const uint32_t wanted_end = range.end.address & wvdi::kAddressMask;
  if (wanted_end < start) return 0;
  uint32_t distance = 0;
  if (map_run_end(t, start, &distance) != 0) return push_at(wvdi::kErrOutsideMap, start);
  const uint32_t end = start + distance < wanted_end ? start + distance : wanted_end;
  int32_t result = 0;
  for (uint32_t a = start, k = 0; a <= end; ++a, k = (k + 1) % pattern_length) {
    if (is_standby_address(t, a)) continue;
    if ((result = checked_write(t, a, data[k])) != 0) break;
  }
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (result != 0) return result;
  if (end < wanted_end) return push_at(wvdi::kErrOutsideMap, end + 1);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiMemRead(const deb_addr* address, int32_t width, uint16_t* count, uint8_t* buffer) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  return block_read(target(), address->address, width, count, buffer);
}
extern "C" int32_t WvdiMemWrite(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int32_t r = block_write(target(), address->address, width, count, data);
  if (r == 0) wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}
extern "C" int32_t WvdiMemMove(const deb_addr_range* range, const deb_addr* destination, int32_t) {
  if (!range || !destination) return wvdi::cb::err_push(wvdi::kErrParameter);
  return move(target(), range->start.address & wvdi::kAddressMask, range->end.address & wvdi::kAddressMask,
              destination->address & wvdi::kAddressMask);
}
extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  return compare(target(), *record);
}
extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t, const uint8_t* pattern, uint16_t length,
                                 uint16_t step) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  return search(target(), *range, pattern, length, step);
}
extern "C" int32_t WvdiMemFill(const deb_addr_range* range, int32_t width, uint16_t count, const uint8_t* pattern) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  return fill(target(), *range, width, count, pattern);
}
extern "C" int32_t WvdiMemGetReadCnt() { return kLargestTransfer; }
extern "C" int32_t WvdiMemGetWriteCnt() { return kLargestTransfer; }
extern "C" int32_t WvdiMemGetMoveCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetCompareCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetSearchCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetFillCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetReadMonCnt() { return 0; }
extern "C" int32_t WvdiMemGetWriteMonCnt() { return 0; }

extern "C" int32_t WvdiMapSet(const WvdiMapRecord* map) {
  if (!map) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (map->kind < 0 || map->kind > 7) return wvdi::cb::err_push(wvdi::kErrParameter);
  // A range past the 24-bit address space is refused before any masking,
  // which would map the bytes it wraps to (0xFFFFFF-0x1000000 is not byte 0).
  if (map->start.address > wvdi::kAddressMask || map->end > wvdi::kAddressMask)
    return wvdi::cb::err_push(wvdi::kErrMapArea);
  return map_set(target(), map->start.address, map->end, static_cast<uint8_t>(map->kind));
}
extern "C" int32_t WvdiMapClear(int32_t all, const deb_addr_range* range) {
  Target& t = target();
  if (all == 1) return map_clear_all(t);
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  return map_clear_range(t, range->start.address, range->end.address);
}
extern "C" int32_t WvdiMapRead(int32_t* count, WvdiMapRecord* records) {
  if (!count || !records) return wvdi::cb::err_push(wvdi::kErrParameter);
  const memmap::MapAreaList& l = target().memory.areas;
  *count = 0;
  for (int i = 0; i < memmap::area_count(l); ++i) {
    const memmap::MapArea a = memmap::area_at(l, i);
    if (a.kind == 0) continue;
    records[*count] = WvdiMapRecord{{a.start, 0, 0}, a.end, a.kind, {}};
    ++*count;
  }
  return *count == 0 ? kEmptyList : 0;
}
extern "C" int32_t WvdiMapSch(WvdiMapRecord* map) {
  if (!map) return wvdi::cb::err_push(wvdi::kErrParameter);
  const memmap::MapAreaList& l = target().memory.areas;
  bool found = false;
  for (int i = 0; i < memmap::area_count(l); ++i) {
    const memmap::MapArea a = memmap::area_at(l, i);
    if (a.kind != map->kind || a.end >= map->start.address) continue;
    map->start.address = a.start;
    map->end = a.end;
    found = true;
  }
  return found ? 0 : kEmptyList;
}
extern "C" int32_t WvdiMapMemChk(const deb_addr* address) {
  return address ? map_kind_at(target(), address->address & wvdi::kAddressMask) : 0;
}
