// Move, compare, search and fill of target memory, and the copy and
// compare between the user system's memory and emulation memory, each
// one command of this firmware (0x32-0x37) over the whole range.
#include <cstring>

#include "targets/emu/e1/e1.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/records.h"

using namespace emu;

namespace {

inline constexpr uint32_t kTop = wvdi::kAddressMask;
inline constexpr int32_t kDifferent = 1;
inline constexpr int32_t kFound = 2;

// A range and a destination masked, the end pulled in so that the
// destination ends at the top of the space at the latest.
struct Sides {
  uint32_t start, end, to;
};
bool sides_of(uint32_t start, uint32_t end, uint32_t to, Sides& s) {
  s = {start & kTop, end & kTop, to & kTop};
  if (s.end < s.start) return false;
  if (uint64_t{s.to} + (s.end - s.start) > kTop) s.end = s.start + (kTop - s.to);
  return true;
}

int three_addresses(uint8_t code, const Sides& s) {
  Command c = e1::command(code, 13);
  c.be32(1, s.start).be32(5, s.end).be32(9, s.to);
  return c.transact();
}

int compare(uint8_t code, DebCompareRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Sides s{};
  if (!sides_of(record->source.address, record->source_end, record->destination.address, s))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  const bool user = code == 0x34;
  Command c = e1::command(code, user ? 9 : 13);
  c.be32(1, s.start).be32(5, s.end);
  if (!user) c.be32(9, s.to);
  if (c.transact() != 0) return -1;
  if (c.at(1) == 0) return 0;
  // The first difference: its address and byte on each side (the user
  // memory's compare gives one address for both).
  record->source.address = c.be32_at(2) & kTop;
  if (user) {
    record->destination.address = record->source.address;
    record->source_byte = c.at(6);
    record->destination_byte = c.at(7);
  } else {
    record->source_byte = c.at(6);
    record->destination.address = c.be32_at(7) & kTop;
    record->destination_byte = c.at(11);
  }
  return kDifferent;
}

}  // namespace

extern "C" int32_t WvdiMemMove(const deb_addr_range* range, const deb_addr* destination, int32_t) {
  Sides s{};
  if (!range || !destination || !sides_of(range->start.address, range->end.address, destination->address, s))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  if (three_addresses(0x32, s) != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range* range, const deb_addr*, int32_t) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x33, 9);
  c.be32(1, range->start.address & kTop).be32(5, range->end.address & kTop);
  if (c.transact() != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t) { return compare(0x35, record); }
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord* record, int32_t) { return compare(0x34, record); }

extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t, const uint8_t* pattern, uint16_t length,
                                 uint16_t option) {
  if (!range || !pattern || length == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & kTop, end = range->end.address & kTop;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x36, 13);
  c.be32(1, start).be32(5, end).be16(9, option).be16(11, length);
  uint8_t* d = c.data(13, length);
  if (!d) return wvdi::cb::err_push(wvdi::kErrParameter);
  std::memcpy(d, pattern, length);
  if (c.transact() != 0) return -1;
  if (c.at(1) == 0) return 0;
  // The found address into the range's start; its end stays the caller's.
  range->start.address = c.be32_at(2) & kTop;
  return kFound;
}

extern "C" int32_t WvdiMemFill(const deb_addr_range* range, int32_t size, uint16_t units, const uint8_t* pattern) {
  static constexpr uint32_t kUnit[3] = {1, 2, 4};
  if (!range || !pattern || size < 0 || size > 2) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t bytes = uint32_t{units} * kUnit[size];
  if (12 + bytes > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x37, 12);
  c.be32(1, range->start.address & kTop).be32(5, range->end.address & kTop).byte(9, static_cast<uint8_t>(size));
  c.be16(10, units);
  if (uint8_t* d = c.data(12, static_cast<int>(bytes))) std::memcpy(d, pattern, bytes);
  if (c.transact() != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}
