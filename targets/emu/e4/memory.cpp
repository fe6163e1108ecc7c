// Target memory on the EQ7098 model: its commands address the target
// directly, so transfers are cut at the debugger's bus-width areas (each
// piece carrying its area's width code) and stop before an inaccessible
// area, which is then reported with its first address after the part
// that could be done.
#include <algorithm>
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/access_widths.h"
#include "targets/emu/e2/memory_limits.h"
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/fixed_answers.h"
#include "targets/emu/e4/memory_commands.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/memory_settings.h"
#include "targets/iface/settings.h"
#include "targets/transport/records.h"

using namespace emu;
using namespace emu::e4;

namespace {

inline constexpr uint32_t kTop = wvdi::kAddressMask;
inline constexpr int32_t kShortTransfer = -3;
inline constexpr uint32_t kErrInaccessible = 267;
inline constexpr uint32_t kErrAlignment = 285;
inline constexpr int32_t kFound = 2;
inline constexpr int32_t kDifferent = 1;

bool verify() { return target().session.verify != 0; }

// A command from the bytes a builder laid out.
Command from_bytes(const uint8_t* bytes, int n) {
  Command c(bytes[0], bytes[1], n);
  if (uint8_t* d = c.data(2, n - 2)) std::memcpy(d, bytes + 2, static_cast<size_t>(n - 2));
  return c;
}

int push_inaccessible(uint32_t first) {
  const deb_addr at{first, 0, 0};
  return wvdi::cb::err_push_value(kErrInaccessible, &at);
}

// One read command of bytes at address with a width code; the reply's
// count must be the one asked.
int read_piece(uint8_t code, uint32_t address, uint32_t bytes, uint8_t* out, uint8_t last = 0) {
  uint8_t b[kReadBytes];
  read_command(b, code, address, bytes, last);
  Command c = from_bytes(b, kReadBytes);
  if (c.transact() != 0) return -1;
  if (c.be32_at(1) != bytes || c.received_from(5) < static_cast<int>(bytes))
    return wvdi::cb::err_push(kErrCommunication);
  c.copy_out(5, out, static_cast<int>(bytes));
  return 0;
}

int write_piece(uint8_t code, uint32_t address, const uint8_t* data, uint32_t bytes, uint8_t last = 0) {
  if (kWriteHead + bytes > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
  auto b = std::make_unique<uint8_t[]>(kWriteHead + bytes);
  const int n = write_command(b.get(), code, verify(), address, data, bytes, last);
  Command c = from_bytes(b.get(), n);
  if (c.transact() != 0) return -1;
  return c.be32_at(1) == bytes ? 0 : kShortTransfer;
}

// Bytes in pieces of at most limit (whole units), each cut again at the
// bus-width areas; done counts the bytes moved.
template <typename Piece>
int by_pieces(uint32_t address, uint32_t bytes, int32_t width, uint32_t unit, int limit, uint32_t& done,
              Piece piece) {
  const uint32_t most = std::max<uint32_t>(unit, static_cast<uint32_t>(limit) / unit * unit);
  done = 0;
  while (done < bytes) {
    const uint32_t n = std::min(bytes - done, most);
    for (const WidthPiece& p : width_pieces(address + done, n, width)) {
      if (int r = piece(p, done)) return r;
      done += p.bytes;
    }
  }
  return 0;
}

}  // namespace

int emu::e4::read_target_bytes(uint32_t address, uint8_t* out, int count) {
  uint32_t done = 0;
  return by_pieces(address & kTop, static_cast<uint32_t>(count), 0, 1, read_limit(), done,
                   [&](const WidthPiece& p, uint32_t at) { return read_piece(p.code, p.address, p.bytes, out + at); });
}

extern "C" int32_t WvdiMemRead(const deb_addr* start, int32_t width, uint16_t* count, uint8_t* buffer) {
  uint32_t unit;
  if (!start || !count || !buffer || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = start->address & kTop;
  uint32_t units = start->is_bit_address == 1 ? std::min<uint32_t>(*count, 1) : *count;
  const Accessible reach = accessible(*start, units * unit, width);
  if (reach.cut) units = reach.bytes / unit;
  if (units == 0) {
    *count = 0;
    return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
  }
  if (wvdi::watch_answer(a, units * unit, buffer)) {
    *count = static_cast<uint16_t>(units);
    return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
  }
  // Past the top of the space: the whole units below it, the bytes of
  // the split unit one by one.
  uint32_t bytes = units * unit, tail = 0;
  if (uint64_t{a} + bytes - 1 > kTop) {
    const uint32_t room = kTop - a + 1;
    bytes = room / unit * unit;
    tail = room - bytes;
  }
  uint32_t done = 0;
  const int r = by_pieces(a, bytes, width, unit, read_limit(), done, [&](const WidthPiece& p, uint32_t at) {
    return read_piece(p.code, p.address, p.bytes, buffer + at);
  });
  if (r != 0) {
    *count = static_cast<uint16_t>(done / unit);
    return r;
  }
  uint32_t got_units = bytes / unit;
  if (tail) {
    uint32_t got = 0;
    for (; got < tail; ++got)
      if (read_piece(width_code_at(a + bytes + got, 1, 0), a + bytes + got, 1, buffer + bytes + got) != 0) break;
    if (got) {
      ++got_units;
      std::memset(buffer + bytes + got, 0, unit - got);
    }
    wvdi::cb::err_clear();
  }
  *count = static_cast<uint16_t>(got_units);
  wvdi::watch_keep(a, buffer, got_units * unit);
  return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
}

extern "C" int32_t WvdiMemWrite(const deb_addr* start, int32_t width, uint16_t count, const uint8_t* data) {
  uint32_t unit;
  if (!start || !data || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = start->address & kTop;
  const Accessible reach = accessible(*start, uint32_t{count} * unit, width);
  const uint32_t units = reach.cut ? reach.bytes / unit : count;
  if (units == 0) return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
  wvdi::mark_changed(wvdi::Change::kMemory);
  uint32_t bytes = units * unit, tail = 0;
  const bool top = uint64_t{a} + bytes - 1 > kTop;
  if (top) {
    const uint32_t room = kTop - a + 1;
    bytes = room / unit * unit;
    tail = room - bytes;
  }
  uint32_t done = 0;
  if (int r = by_pieces(a, bytes, width, unit, write_limit(), done,
                        [&](const WidthPiece& p, uint32_t at) { return write_piece(p.code, p.address, data + at, p.bytes); }))
    return r;
  for (uint32_t i = 0; i < tail; ++i)
    if (int r = write_piece(width_code_at(a + bytes + i, 1, 0), a + bytes + i, data + bytes + i, 1)) return r;
  if (top) return wvdi::cb::err_push(wvdi::kErrAddress);
  return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
}

extern "C" int32_t WvdiMemReadEIB(const deb_addr* address, uint8_t* out) {
  if (!address || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  return read_piece(kWidthEib, address->address & kTop, 1, out);
}

extern "C" int32_t WvdiMemWriteEIB(const deb_addr* address, uint8_t value) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return write_piece(kWidthEib, address->address & kTop, &value, 1);
}

extern "C" int32_t WvdiMemReadMon(uint32_t address, int32_t width, uint16_t* count, uint8_t* buffer, int32_t flag) {
  uint32_t unit;
  if (!count || !buffer || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t bytes = uint32_t{*count} * unit;
  uint8_t b[kReadBytes];
  read_command(b, static_cast<uint8_t>(width), address, bytes, flag ? kMonitorFlagged : kMonitorPlain);
  Command c = from_bytes(b, kReadBytes);
  if (c.transact() != 0) return -1;
  const uint32_t got = std::min(c.be32_at(1), bytes);
  c.copy_out(5, buffer, static_cast<int>(got));
  return c.be32_at(1) == bytes ? 0 : kShortTransfer;
}

extern "C" int32_t WvdiMemWriteMon(uint32_t address, int32_t width, uint16_t count, const uint8_t* data, int32_t flag) {
  uint32_t unit;
  if (!data || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  return write_piece(static_cast<uint8_t>(width), address, data, uint32_t{count} * unit,
                     flag ? kMonitorFlagged : kMonitorPlain);
}

extern "C" int32_t WvdiMemMove(const deb_addr_range* source, const deb_addr* destination, int32_t width) {
  uint32_t unit;
  if (!source || !destination || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t from = source->start.address & kTop, to = destination->address & kTop;
  uint32_t end = source->end.address & kTop;
  if (end < from) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (uint64_t{to} + (end - from) > kTop) end -= static_cast<uint32_t>(uint64_t{to} + (end - from) - kTop);
  const uint32_t count = end - from + 1;
  const uint8_t code = width_code_at(to, count, width);
  uint8_t b[kTwoRangeBytes];
  move_command(b, code, from, count, static_cast<uint8_t>(width), verify(), to);
  Command c = from_bytes(b, kTwoRangeBytes);
  const int r = c.transact();
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (r != 0) return -1;
  return c.be32_at(1) == count + count % std::max<uint32_t>(1, unit_of_code(code)) ? 0 : kShortTransfer;
}

extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t width) {
  uint32_t unit;
  if (!record || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t caller_end = record->source_end;
  uint32_t first = record->source.address & kTop, second = record->destination.address & kTop;
  uint32_t end = record->source_end & kTop;
  if (end < first) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Accessible reach = accessible2(record->source, record->source_end, record->destination, width);
  if (reach.cut) {
    if (reach.bytes == 0) return push_inaccessible(reach.first_blocked);
    end = first + reach.bytes - 1;
  }
  if (uint64_t{second} + (end - first) > kTop) end -= static_cast<uint32_t>(uint64_t{second} + (end - first) - kTop);
  const uint32_t count = end - first + 1;
  uint8_t b[kTwoRangeBytes];
  compare_command(b, static_cast<uint8_t>(width), first, count, second);
  Command c = from_bytes(b, kTwoRangeBytes);
  if (c.transact() != 0) return -1;
  record->source_end = caller_end;
  if (c.at(5) == 0) {
    if (c.be32_at(1) != count) return kShortTransfer;
    return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
  }
  // The count reaches the first differing unit.
  const uint32_t offset = std::min(count, std::max<uint32_t>(c.be32_at(1), 1)) - 1;
  first += offset;
  second += offset;
  record->source.address = first;
  record->destination.address = second;
  uint8_t values[2][4] = {};
  uint16_t one = 1;
  const deb_addr at1{first, 0, 0}, at2{second, 0, 0};
  if (WvdiMemRead(&at1, width, &one, values[0]) != 0) return -1;
  one = 1;
  if (WvdiMemRead(&at2, width, &one, values[1]) != 0) return -1;
  record->source_byte = values[0][0];
  record->destination_byte = values[1][0];
  return kDifferent;
}

extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t width, const uint8_t* pattern, uint16_t length,
                                 uint16_t option) {
  uint32_t unit;
  if (!range || !pattern || length == 0 || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const deb_addr caller_end = range->end;
  const uint32_t start = range->start.address & kTop;
  uint32_t end = range->end.address & kTop;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Accessible reach = accessible(range->start, end - start + 1, width);
  uint32_t p = length;
  if (reach.cut) {
    if (reach.bytes == 0) return push_inaccessible(reach.first_blocked);
    end = start + reach.bytes - 1;
    p = std::min(p, reach.bytes);
  }
  const uint32_t count = end - start + 1;
  if (21 + p > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c(0x34, 0x00, 21 + static_cast<int>(p));
  c.byte(2, static_cast<uint8_t>(width)).be32(4, start).be32(8, count).be32(12, option).be32(16, p);
  if (uint8_t* d = c.data(20, static_cast<int>(p))) std::memcpy(d, pattern, p);
  c.byte(20 + static_cast<int>(p), 0x00);
  if (c.transact() != 0) return -1;
  range->end = caller_end;
  const uint32_t got = c.be32_at(1);
  if (c.at(5) == 0) {
    if (got > 0) range->start.address = (start + got - 1) & kTop;
    return kFound;
  }
  if (got != count) return kShortTransfer;
  return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
}

extern "C" int32_t WvdiMemFill(const deb_addr_range* range, int32_t width, uint16_t units, const uint8_t* pattern) {
  uint32_t unit;
  if (!range || !pattern || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & kTop;
  uint32_t end = range->end.address & kTop;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Accessible reach = accessible(range->start, end - start + 1, width);
  if (reach.cut) {
    if (reach.bytes == 0) return push_inaccessible(reach.first_blocked);
    end = start + reach.bytes - 1;
    units = static_cast<uint16_t>(std::min<uint32_t>(units, reach.bytes / unit));
  }
  if (units != 0) {
    if (!fill_aligned(start, width)) return wvdi::cb::err_push(kErrAlignment);
    const uint32_t length = end - start + 1;
    const uint8_t code = width_code_at(start, length, width);
    const FillPlan plan = fill_plan(pattern, uint32_t{units} * unit, code, length);
    if (plan.range_bytes != 0 && !plan.pattern.empty()) {
      const auto p = static_cast<uint32_t>(plan.pattern.size());
      if (kFillHead + p > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
      std::vector<uint8_t> b(kFillHead + p);
      const int n = fill_command(b.data(), code, verify(), start, plan.range_bytes, plan.pattern.data(), p);
      Command c = from_bytes(b.data(), n);
      const int r = c.transact();
      wvdi::mark_changed(wvdi::Change::kMemory);
      if (r != 0) return -1;
      if (c.be32_at(1) != plan.range_bytes) return kShortTransfer;
    }
  }
  return reach.cut ? push_inaccessible(reach.first_blocked) : 0;
}

extern "C" int32_t Wvdi16MemCopyUserMemory(const deb_addr_range*, const deb_addr*, int32_t) {
  return answer("Wvdi16MemCopyUserMemory");
}
extern "C" int32_t Wvdi16MemCompareUserMemory(DebCompareRecord*, int32_t) { return answer("Wvdi16MemCompareUserMemory"); }

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidths; }
