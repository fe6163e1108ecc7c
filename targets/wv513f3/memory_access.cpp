// The debugger's reads, writes, moves, compares, searches and fills of
// target memory, and the bus settings it makes for every target kind.
#include <algorithm>
#include <cstring>

#include "targets/iface/exports.h"
#include "targets/iface/memory_settings.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::access {

bool read(uint32_t address, uint8_t* out, int count) {
  return count >= 0 && read_bytes(machine(), address, out, static_cast<uint32_t>(count));
}

}  // namespace wv513f3::access

using namespace wv513f3;

namespace {

// Unit sizes of the width indexes of reads and writes.
inline constexpr uint32_t kUnitOfWidth[] = {1, 2, 4, 8, 16, 32, 32};
inline constexpr uint16_t kLargestUnitCount = 1000;
inline constexpr int32_t kLargestBlock = 0x8000;

bool unit_of(int32_t width, uint32_t& unit) {
  if (width < 0 || width >= static_cast<int32_t>(std::size(kUnitOfWidth))) return false;
  unit = kUnitOfWidth[width];
  return true;
}

int32_t read_memory(const deb_addr* address, int32_t width, uint16_t* count, uint8_t* buffer) {
  uint32_t unit;
  if (!address || !count || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = address->address & wvdi::kAddressMask;
  const uint32_t length = uint32_t{*count} * unit;
  if (wvdi::watch_answer(a, length, buffer)) return 0;
  if (!read_bytes(machine(), a, buffer, length)) {
    *count = 0;
    return push_with_address(wvdi::kErrOutsideMap, a);
  }
  wvdi::watch_keep(a, buffer, length);
  return 0;
}

int32_t write_memory(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data) {
  uint32_t unit;
  if (!address || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = address->address & wvdi::kAddressMask;
  const bool ok = debugger_write(machine(), a, data, uint32_t{count} * unit);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return ok ? 0 : push_with_address(wvdi::kErrOutsideMap, a);
}

// ---- Range questions ----------------------------------------------------------

bool in_force_inaccessible(const wvdi::MemorySettings& s, uint32_t a) {
  for (int i = 0; i < s.inaccessible_count; ++i)
    if (s.inaccessible[i].width == 0 && a >= s.inaccessible[i].start && a <= s.inaccessible[i].end) return true;
  return false;
}

bool in_access_area(const wvdi::MemorySettings& s, uint32_t a) {
  for (int i = 0; i < s.access_area_count; ++i)
    if (a >= s.access_area[i].start && a <= s.access_area[i].end) return true;
  return false;
}

bool accessible(const Machine& m, uint32_t a) {
  const wvdi::MemorySettings& s = wvdi::memory_settings();
  if (in_force_inaccessible(s, a) || map_kind_at(m, a) == 0) return false;
  return !s.access_area_mode || in_access_area(s, a);
}

// Forwards, the first address after a at which the answer of
// accessible() may change (0x1000000 when none); backwards, the first
// address below a of the stretch before (-1 when none).
int64_t next_change(const Machine& m, uint32_t a, bool forward) {
  int64_t best = forward ? int64_t{wvdi::kAddressMask} + 1 : -1;
  auto consider = [&](int64_t edge) {
    if (forward && edge > a && edge < best) best = edge;
    if (!forward && edge < a && edge > best) best = edge;
  };
  // The class may change between a range's end and the byte after it and
  // between its start and the byte before it.
  auto consider_range = [&](uint32_t start, uint32_t end) {
    consider(forward ? int64_t{start} : int64_t{start} - 1);
    consider(forward ? int64_t{end} + 1 : int64_t{end});
  };
  for (int i = 0; i < memmap::area_count(m.map); ++i) {
    memmap::MapArea area = memmap::area_at(m.map, i);
    consider_range(area.start, area.end);
  }
  const wvdi::MemorySettings& s = wvdi::memory_settings();
  for (int i = 0; i < s.inaccessible_count; ++i) consider_range(s.inaccessible[i].start, s.inaccessible[i].end);
  for (int i = 0; i < s.access_area_count; ++i) consider_range(s.access_area[i].start, s.access_area[i].end);
  return best;
}

// The length of the stretch of one class from a (at most limit bytes),
// positive when accessible, negative when not.
int64_t stretch(const Machine& m, uint32_t a, uint64_t limit, bool forward) {
  const bool cls = accessible(m, a);
  uint64_t n = 0;
  int64_t pos = a;
  for (;;) {
    const int64_t edge = next_change(m, static_cast<uint32_t>(pos), forward);
    n += static_cast<uint64_t>(forward ? edge - pos : pos - edge);
    if (n >= limit) {
      n = limit;
      break;
    }
    if (edge < 0 || edge > int64_t{wvdi::kAddressMask} || accessible(m, static_cast<uint32_t>(edge)) != cls) break;
    pos = edge;
  }
  return cls ? static_cast<int64_t>(n) : -static_cast<int64_t>(n);
}

bool valid_unit(int32_t width) { return width == 1 || width == 2 || width == 4 || width == 8 || width == 16; }

int32_t check_range(const deb_addr_range* source, const deb_addr* destination, uint32_t* out, int32_t width,
                    bool forward) {
  if (!source || !destination || !valid_unit(width)) return 0;
  const Machine& m = machine();
  const uint32_t start = source->start.address & wvdi::kAddressMask;
  const uint32_t end = source->end.address & wvdi::kAddressMask;
  if (end < start) return 0;
  const uint64_t length = uint64_t{end} - start + 1;
  const uint32_t from = forward ? start : end;
  const uint32_t to = (destination->address + (forward ? 0 : end - start)) & wvdi::kAddressMask;
  const int64_t ns = stretch(m, from, length, forward);
  const int64_t nd = stretch(m, to, length, forward);
  if (ns <= 0 || nd <= 0) {
    const uint64_t skip = static_cast<uint64_t>(ns <= 0 ? -ns : -nd);
    if (out) *out = static_cast<uint32_t>(forward ? from + skip : from - skip);
    return 0;
  }
  uint64_t n = std::min(ns, nd);
  n -= n % static_cast<uint32_t>(width);
  if (out) *out = static_cast<uint32_t>(forward ? from + n : from - n);
  return static_cast<int32_t>(n);
}

}  // namespace

extern "C" int32_t WvdiMemRead(const deb_addr* address, int32_t width, uint16_t* count, uint8_t* buffer) {
  return read_memory(address, width, count, buffer);
}

extern "C" int32_t WvdiMemWrite(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data) {
  return write_memory(address, width, count, data);
}

extern "C" int32_t Wvdi_Read_Memory(const deb_addr* address, int32_t width, uint16_t* count, uint8_t* buffer) {
  return read_memory(address, width, count, buffer);
}

extern "C" int32_t Wvdi_Write_Memory(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data) {
  return write_memory(address, width, count, data);
}

extern "C" int32_t WvdiMemMove(const deb_addr_range* source, const deb_addr* destination, int32_t) {
  if (!source || !destination) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint32_t failed = 0;
  int32_t r = mem_move(machine(), source->start.address, source->end.address, destination->address, failed);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r == 0 ? 0 : push_with_address(wvdi::kErrOutsideMap, failed);
}

extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint32_t source = record->source.address, destination = record->destination.address, failed = 0;
  uint8_t sb = 0, db = 0;
  int32_t r = mem_compare(machine(), source, record->source_end, destination, sb, db, failed);
  if (r < 0) return push_with_address(wvdi::kErrOutsideMap, failed);
  if (r == 1) {
    record->source.address = source;
    record->destination.address = destination;
    record->source_byte = sb;
    record->destination_byte = db;
  }
  return r;
}

extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t, const uint8_t* pattern, uint16_t length,
                                 uint16_t step) {
  // A step of 0 would never leave the first position.
  if (!range || !pattern || step == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint32_t start = range->start.address, failed = 0;
  int32_t r = mem_search(machine(), start, range->end.address & wvdi::kAddressMask, pattern, length, step, failed);
  if (r < 0) return push_with_address(wvdi::kErrOutsideMap, failed);
  if (r == 2) range->start.address = start;
  return r;
}

extern "C" int32_t WvdiMemFill(const deb_addr_range* range, int32_t width, uint16_t count, const uint8_t* pattern) {
  const uint32_t length = width >= 0 && width < 5 ? uint32_t{count} << width : 0;
  // An empty pattern would never finish.
  if (!range || !pattern || length == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint32_t failed = 0;
  int32_t r = mem_fill(machine(), range->start.address, range->end.address, pattern, length, failed);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r == 0 ? 0 : push_with_address(wvdi::kErrOutsideMap, failed);
}

extern "C" int32_t WvdiMemGetReadCnt() { return kLargestUnitCount; }
extern "C" int32_t WvdiMemGetWriteCnt() { return kLargestUnitCount; }
extern "C" int32_t WvdiMemGetMoveCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetCompareCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetSearchCnt() { return kLargestBlock; }
extern "C" int32_t WvdiMemGetFillCnt() { return kLargestBlock; }

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl();

// ---- Mode register ------------------------------------------------------------------

extern "C" int32_t WvdiMemWriteModeRegister() {
  if (!wvdi::memory_settings().mode_register_set) return 0;
  // Writing the register asks to read and switch the verify setting,
  // which this target does not offer; nothing is written.
  wvdi::not_available();
  wvdi::not_available();
  return -1;
}

// ---- Range questions ------------------------------------------------------------------

extern "C" int32_t WvdiMemCheckAccessMap(const deb_addr* address, uint32_t count, int32_t width) {
  if (!address || !valid_unit(width)) return 0;
  const Machine& m = machine();
  const uint32_t a = address->address & wvdi::kAddressMask;
  const wvdi::MemorySettings& s = wvdi::memory_settings();
  if (s.access_area_mode && s.access_area_count == 0)
    return -static_cast<int32_t>(std::min<uint64_t>({uint64_t{wvdi::kAddressMask} - a + 1, 0x80000000u - 1, count}));
  const int64_t n = stretch(m, a, std::min<uint64_t>(count, 0x7FFFFFFF), true);
  if (n <= 0) return static_cast<int32_t>(n);
  const uint64_t whole = static_cast<uint64_t>(n) - static_cast<uint64_t>(n) % static_cast<uint32_t>(width);
  return static_cast<int32_t>(whole);
}

extern "C" int32_t WvdiMemChkAccessRangeF(const deb_addr_range* source, const deb_addr* destination, uint32_t* out,
                                          int32_t width) {
  return check_range(source, destination, out, width, true);
}

extern "C" int32_t WvdiMemChkAccessRangeB(const deb_addr_range* source, const deb_addr* destination, uint32_t* out,
                                          int32_t width) {
  return check_range(source, destination, out, width, false);
}

// ---- What an emulator's bus offers and a simulator does not --------------------------

extern "C" int32_t WvdiMemReadEIB(const deb_addr*, uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteEIB(const deb_addr*, uint8_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemReadMon(uint32_t, int32_t, uint16_t*, uint8_t*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiMemWriteMon(uint32_t, int32_t, uint16_t, const uint8_t*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiMemGetReadMonCnt() { return 0; }
extern "C" int32_t WvdiMemGetWriteMonCnt() { return 0; }
extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range*, const deb_addr*, int32_t) { return 0; }
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord*, int32_t) { return 0; }

// The access widths in bytes, followed by the limits of soft, data and
// hardware breaks, which the break queries answer from the same table.
constinit const uint32_t kAccessWidthTable[] = {1, 2, 4, 0xFFFF, 0xFFFF, 0};

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidthTable; }
