// Coverage of this firmware: one bit per address in the emulator, eight
// addresses a byte with the lowest in bit 0, over the two break-map
// areas. The caller's form is a nibble per address (even index the high
// nibble's bit 4, odd index bit 0), so reads and writes pack and unpack.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr uint32_t kErrNoMemory = 264;
inline constexpr uint32_t kPiece = 1024;
inline constexpr int kRanges = 32;
inline constexpr int kMargin = 256;

struct CoverageState {
  int32_t enabled = 0;
  uint16_t map_attribute = 0;
  int range_count = 0;
  deb_addr_range ranges[kRanges] = {};
};
constinit CoverageState g_cov{};

// Pushes 1028 while the program runs; the caller goes on.
void note_running() {
  if (wvdi::is_running()) wvdi::cb::err_push(kErrWhileRunning);
}

int range_command(uint32_t start, uint32_t end, Command& c) {
  c.be32(1, start).be32(5, end);
  return c.transact();
}

// Reads the bits of [start, end] (8-address aligned) into out.
int read_bits(uint32_t start, uint32_t end, uint8_t* out) {
  const uint32_t step =
      std::max<uint32_t>(8, ((static_cast<uint32_t>(std::max(wvdi::receive_length(), kMargin / 8 + 1)) * 8 - kMargin) / 8) * 8);
  for (uint32_t s = start;;) {
    const uint32_t e = std::min<uint64_t>(uint64_t{s} + step - 1, end);
    Command c = e1::command(0x83, 9);
    if (range_command(s, e, c) != 0) return -1;
    c.copy_out(1, out + (s - start) / 8, static_cast<int>((e - s + 1) / 8));
    if (e >= end) return 0;
    s = e + 1;
  }
}

}  // namespace

int32_t emu::e1::coverage_map_attribute() { return g_cov.map_attribute; }

extern "C" int32_t Wvdi16CovInitMap() {
  g_cov.range_count = 0;
  if (e1::send(0x81, 0) != 0) return -1;
  g_cov.map_attribute = 4;
  return 0;
}
extern "C" int32_t Wvdi16CovInitArea() {
  g_cov.range_count = 0;
  return 0;
}
extern "C" int32_t Wvdi16CovSetArea(int32_t count, const deb_addr_range* ranges) {
  if (count < 0 || count > kRanges || (count > 0 && !ranges)) return wvdi::cb::err_push(wvdi::kErrParameter);
  g_cov.range_count = count;
  if (count > 0) std::copy(ranges, ranges + count, g_cov.ranges);
  return 0;
}

extern "C" int32_t Wvdi16CovEnable() {
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrWhileRunning);
  if (e1::send(0x80, 1) != 0) return -1;
  g_cov.enabled = 1;
  return 0;
}
extern "C" int32_t Wvdi16CovDisable() {
  note_running();
  if (e1::send(0x80, 0) != 0) return -1;
  g_cov.enabled = 0;
  return 0;
}
extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = g_cov.enabled;
  return 0;
}

extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t value) {
  const uint16_t before = g_cov.map_attribute;
  g_cov.map_attribute = value;
  if (e1::send_break_map_areas() != 0) {
    g_cov.map_attribute = before;
    return -1;
  }
  return 0;
}
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t* out) {
  if (out) *out = g_cov.map_attribute;
  return 0;
}

extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range* range) {
  if (!range) return 0;
  return e1::in_coverage_area(range->start.address & wvdi::kAddressMask, range->end.address & wvdi::kAddressMask) ? 1
                                                                                                                 : 0;
}

extern "C" int32_t Wvdi16CovClearData(const deb_addr_range* range) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  note_running();
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  for (uint32_t s = start; s <= end;) {
    const uint32_t e = std::min({s + kPiece - 1, s | 0xFFFF, end});
    Command c = e1::command(0x82, 9);
    if (range_command(s, e, c) != 0) return -1;
    if (e >= end) break;
    s = e + 1;
  }
  return 0;
}

extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range* range, int32_t* record) {
  if (!range || !record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  uint32_t sum = 0;
  for (uint32_t s = start; s <= end;) {
    const uint32_t e = std::min(s + kPiece - 1, end);
    Command c = e1::command(0x85, 9);
    if (range_command(s, e, c) != 0) return -1;
    sum += c.be32_at(1);
    if (e >= end) break;
    s = e + 1;
  }
  // The record's first word says it holds a count; its flags word (the
  // third of the record the catalogue cuts to two) stays 0.
  record[0] = 1;
  record[1] = static_cast<int32_t>(sum);
  return 0;
}

extern "C" int32_t Wvdi16CovReadData(const deb_addr_range* range, uint8_t* data) {
  if (!range || !data) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t from = start & ~7u, to = end | 7u;
  std::unique_ptr<uint8_t[]> bits(new (std::nothrow) uint8_t[(to - from + 1) / 8]);
  if (!bits) return wvdi::cb::err_push(kErrNoMemory);
  if (read_bits(from, to, bits.get()) != 0) return -1;
  for (uint32_t a = start; a <= end; ++a) {
    const uint32_t i = a - start;
    const int bit = (bits[(a - from) / 8] >> ((a - from) % 8)) & 1;
    if (i % 2 == 0) data[i / 2] = static_cast<uint8_t>(bit * 16);
    else data[i / 2] = static_cast<uint8_t>(data[i / 2] + bit);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range* range, const uint8_t* data) {
  if (!range || !data) return wvdi::cb::err_push(wvdi::kErrParameter);
  note_running();
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t from = start & ~7u, to = end | 7u;
  const uint32_t bytes = (to - from + 1) / 8;
  std::unique_ptr<uint8_t[]> bits(new (std::nothrow) uint8_t[bytes]());
  if (!bits) return wvdi::cb::err_push(kErrNoMemory);
  // The bordering blocks keep their bits outside the range.
  if (start != from && read_bits(from, from + 7, bits.get()) != 0) return -1;
  if (end != to && read_bits(to - 7, to, bits.get() + bytes - 1) != 0) return -1;
  for (uint32_t a = start; a <= end; ++a) {
    const uint32_t i = a - start;
    const bool on = i % 2 == 0 ? (data[i / 2] & 0x10) : (data[i / 2] & 0x01);
    uint8_t& b = bits[(a - from) / 8];
    const auto m = static_cast<uint8_t>(1u << ((a - from) % 8));
    b = static_cast<uint8_t>(on ? b | m : b & ~m);
  }
  const uint32_t step = std::max<uint32_t>(
      8, ((static_cast<uint32_t>(std::max(wvdi::send_length(), kMargin / 8 + 1)) * 8 - kMargin) / 8) * 8);
  for (uint32_t s = from;;) {
    const uint32_t e = std::min<uint64_t>(uint64_t{s} + step - 1, to);
    const int n = static_cast<int>((e - s + 1) / 8);
    Command c = e1::command(0x84, 9);
    c.be32(1, s).be32(5, e);
    uint8_t* d = c.data(9, n);
    if (!d) return wvdi::cb::err_push(wvdi::kErrParameter);
    std::memcpy(d, bits.get() + (s - from) / 8, static_cast<size_t>(n));
    if (c.transact() != 0) return -1;
    if (e >= to) return 0;
    s = e + 1;
  }
}
