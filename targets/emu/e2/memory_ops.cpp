// Move, compare, search and fill of target memory (commands 0x32-0x35),
// and the two variants that copy or compare between the user system's
// memory and emulation memory. Each command addresses one kind of memory
// on each side, so a range is cut wherever a region of the map ends; the
// emulator itself cuts what it moves, so no command is cut by the
// communication limits.
#include <algorithm>
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/records.h"

using namespace emu;

namespace {

inline constexpr uint32_t kTop = wvdi::kAddressMask;
inline constexpr int32_t kFound = 2;
inline constexpr int32_t kDifferent = 1;

bool width_ok(int32_t width) { return width >= 0 && width <= 2; }

struct Span {
  uint32_t start;
  uint32_t end;  // inclusive
};

// The regions of the map a span crosses, in order.
template <typename Visit>
int by_regions(Span span, Visit visit) {
  uint32_t a = span.start;
  for (;;) {
    const Region r = region_at(target().map, a);
    const uint32_t end = std::min(r.end, span.end);
    if (int res = visit(Span{a, end}, r.kind)) return res;
    if (end >= span.end) return 0;
    a = end + 1;
  }
}

// A source range and a destination start, masked, with the source cut so
// the destination stays below the top of the address space. False when
// the range runs backwards.
bool two_sides(const deb_addr_range* source, const deb_addr* destination, Span& from, uint32_t& to) {
  from = {source->start.address & kTop, source->end.address & kTop};
  to = destination->address & kTop;
  if (from.end < from.start) return false;
  const uint32_t length = from.end - from.start;
  if (uint64_t{to} + length > kTop) from.end -= static_cast<uint32_t>(uint64_t{to} + length - kTop);
  return true;
}

// Every piece of the source cut again by the destination's regions, so
// each command lies in one region on both sides.
template <typename Visit>
int by_both_regions(Span from, uint32_t to, Visit visit) {
  return by_regions(from, [&](Span s, uint8_t kind) {
    const uint32_t d = to + (s.start - from.start);
    return by_regions(Span{d, d + (s.end - s.start)}, [&](Span t, uint8_t to_kind) {
      return visit(Span{s.start + (t.start - d), s.start + (t.end - d)}, kind, t.start, to_kind);
    });
  });
}

int move_piece(int32_t width, Span from, uint32_t to, uint8_t from_kind, uint8_t to_kind) {
  const uint32_t count = from.end - from.start + 1;
  Command c(0x32, 0x00, 20);
  c.byte(2, static_cast<uint8_t>(width)).be32(4, from.start).be32(8, count).byte(12, static_cast<uint8_t>(width));
  c.byte(13, target().session.verify != 0).be32(14, to).byte(18, from_kind).byte(19, to_kind);
  if (c.transact() != 0) return -1;
  return c.be32_at(1) == count ? 0 : e2::kShortTransfer;
}

// One compare command; on a difference the record moves to it and gets
// the two differing bytes (the second read as user memory when asked).
int compare_piece(DebCompareRecord* record, int32_t width, Span first, uint32_t second, uint8_t first_kind,
                  uint8_t second_kind, bool second_as_user) {
  const uint32_t count = first.end - first.start + 1;
  Command c(0x33, 0x00, 20);
  c.byte(2, static_cast<uint8_t>(width)).be32(4, first.start).be32(8, count).byte(12, static_cast<uint8_t>(width));
  c.be32(14, second).byte(18, first_kind).byte(19, second_kind);
  if (c.transact() != 0) return -1;
  if (c.at(5) == 0) return 0;
  // The count reaches the first differing unit.
  const uint32_t offset = std::min(count, std::max<uint32_t>(c.be32_at(1), 1)) - 1;
  const uint32_t a = first.start + offset, b = second + offset;
  record->source.address = a;
  record->destination.address = b;
  uint8_t values[2] = {};
  if (e2::read_bytes(a, &values[0], 1) != 0) return -1;
  if (second_as_user) {
    Command r(0x31, 0x00, 13);
    r.be32(4, b).be32(8, 1).byte(12, e2::kUserMemory);
    if (r.transact() != 0) return -1;
    values[1] = r.at(5);
  } else if (e2::read_bytes(b, &values[1], 1) != 0) {
    return -1;
  }
  record->source_byte = values[0];
  record->destination_byte = values[1];
  return kDifferent;
}

// The two sides of a compare record; false for a bad record or width.
bool compare_sides(const DebCompareRecord* record, int32_t width, Span& first, uint32_t& second) {
  if (!record || !width_ok(width)) return false;
  const deb_addr_range source{{record->source.address, 0, 0}, {record->source_end, 0, 0}};
  return two_sides(&source, &record->destination, first, second);
}

int changed_whatever(int r) {
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}

}  // namespace

extern "C" int32_t WvdiMemMove(const deb_addr_range* source, const deb_addr* destination, int32_t width) {
  Span from{};
  uint32_t to = 0;
  if (!source || !destination || !width_ok(width) || !two_sides(source, destination, from, to))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  // A move onto itself inside a mirrored bank refreshes the mirror copy
  // from the user system's memory.
  if (from.start == to && e2::mirrored(to, to + (from.end - from.start)))
    return move_piece(width, from, to, e2::kUserMemory, e2::kMirrorMemory) == 0
               ? (wvdi::mark_changed(wvdi::Change::kMemory), 0)
               : -1;
  const int r = by_both_regions(from, to, [&](Span s, uint8_t kind, uint32_t d, uint8_t to_kind) {
    return move_piece(width, s, d, kind, to_kind);
  });
  if (r == 0) wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}

extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range* source, const deb_addr* destination, int32_t width) {
  Span from{};
  uint32_t to = 0;
  if (!source || !destination || !width_ok(width) || !two_sides(source, destination, from, to))
    return changed_whatever(wvdi::cb::err_push(wvdi::kErrParameter));
  return changed_whatever(move_piece(width, from, to, e2::kUserMemory, e2::kEmulationMemory));
}

extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t width) {
  Span first{};
  uint32_t second = 0;
  if (!compare_sides(record, width, first, second)) return wvdi::cb::err_push(wvdi::kErrParameter);
  return by_both_regions(first, second, [&](Span s, uint8_t kind, uint32_t d, uint8_t to_kind) {
    return compare_piece(record, width, s, d, kind, to_kind, false);
  });
}

extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord* record, int32_t width) {
  Span first{};
  uint32_t second = 0;
  if (!compare_sides(record, width, first, second)) return wvdi::cb::err_push(wvdi::kErrParameter);
  return compare_piece(record, width, first, second, e2::kUserMemory, e2::kEmulationMemory, true);
}

extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t width, const uint8_t* pattern, uint16_t length,
                                 uint16_t option) {
  if (!range || !pattern || length == 0 || !width_ok(width)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const deb_addr end = range->end;
  const Span span{range->start.address & kTop, range->end.address & kTop};
  if (span.end < span.start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int r = by_regions(span, [&](Span s, uint8_t kind) -> int {
    const uint32_t count = s.end - s.start + 1;
    Command c(0x34, 0x00, 21 + length);
    c.byte(2, static_cast<uint8_t>(width)).be32(4, s.start).be32(8, count).be32(12, option).be32(16, length);
    if (uint8_t* d = c.data(20, length)) std::memcpy(d, pattern, length);
    c.byte(20 + length, kind);
    if (c.transact() != 0) return -1;
    const uint32_t got = c.be32_at(1);
    if (got > 0) range->start.address = (s.start + got - 1) & kTop;
    if (c.at(5) == 0) return kFound;
    if (got < count) return e2::kShortTransfer;
    return 0;
  });
  range->end = end;
  return r;
}

extern "C" int32_t WvdiMemFill(const deb_addr_range* range, int32_t width, uint16_t units, const uint8_t* pattern) {
  if (!range || !pattern || !width_ok(width)) return changed_whatever(wvdi::cb::err_push(wvdi::kErrParameter));
  const Span span{range->start.address & kTop, range->end.address & kTop};
  if (span.end < span.start) return changed_whatever(wvdi::cb::err_push(wvdi::kErrParameter));
  const uint32_t unit = 1u << width;
  const int r = by_regions(span, [&](Span s, uint8_t kind) -> int {
    const uint32_t bytes = (s.end - s.start + 1) / unit * unit;
    const uint32_t p = std::min(uint32_t{units} * unit, bytes);
    if (bytes == 0 || p == 0) return 0;
    if (17 + p > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
    Command c(0x35, 0x00, 17 + static_cast<int>(p));
    c.byte(2, static_cast<uint8_t>(width)).byte(3, target().session.verify != 0).be32(4, s.start).be32(8, bytes);
    c.be32(12, p);
    if (uint8_t* d = c.data(16, static_cast<int>(p))) std::memcpy(d, pattern, p);
    c.byte(16 + static_cast<int>(p), kind);
    return c.transact();
  });
  return changed_whatever(r);
}
