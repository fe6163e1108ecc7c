// Wd513e3's coverage unit keeps its areas on the host only. Its emulator
// takes and gives no coverage data: the data exchanges are empty, so a
// read delivers every address uncovered (the one-bit buffer it unpacks
// is zero-filled, not left as it came), and a write packs the caller's
// marks for nothing to carry them. Only the clear goes out, as the head
// of each chunk's record.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint16_t kMapAttribute = 4;
inline constexpr uint32_t kClearChunk = 1024;
inline constexpr uint32_t kBankLast = 0xFFFF;
inline constexpr int kClearBytesSent = 3;
inline constexpr uint32_t kCountPiece = 1024;

struct HostCoverage {
  std::vector<deb_addr_range> areas;
  bool enabled = false;
};

HostCoverage& coverage() {
  static HostCoverage c;
  return c;
}

// Pushes 1028 while the program runs; the caller carries on.
void note_running() {
  if (wvdi::is_running()) wvdi::cb::err_push(e2::kErrWhileRunning);
}

bool masked_range(const deb_addr_range* range, uint32_t* start, uint32_t* end) {
  if (!range) return false;
  *start = range->start.address & wvdi::kAddressMask;
  *end = range->end.address & wvdi::kAddressMask;
  return *end >= *start;
}

// One bit an address, bit 0 the lowest of eight, from the caller's two
// addresses a byte (the even one in bit 4, the odd one in bit 0).
std::vector<uint8_t> packed_marks(uint32_t start, uint32_t end, const uint8_t* given) {
  const uint32_t first = start & ~1u;
  std::vector<uint8_t> bits((end - start + 1) / 4 + 2);
  for (uint32_t a = start; a <= end; ++a) {
    const uint8_t b = given[(a - first) / 2];
    if (b & ((a & 1) ? 0x01 : 0x10)) bits[(a - start) / 8] |= static_cast<uint8_t>(1u << ((a - start) % 8));
  }
  return bits;
}

// The caller's layout of [start, end], from start rounded down to even,
// out of the one-bit form; the number of covered addresses in the range.
uint32_t unpack_marks(uint32_t start, uint32_t end, const std::vector<uint8_t>& bits, uint8_t* out) {
  const uint32_t first = start & ~1u, last = end | 1u;
  std::memset(out, 0, (last - first + 1) / 2);
  uint32_t covered = 0;
  for (uint32_t a = start; a <= end; ++a) {
    if (!(bits[(a - start) / 8] & (1u << ((a - start) % 8)))) continue;
    out[(a - first) / 2] = static_cast<uint8_t>(out[(a - first) / 2] | ((a & 1) ? 0x01 : 0x10));
    ++covered;
  }
  return covered;
}

// Reads [start, end] into out; the covered count in *covered.
int read_range(uint32_t start, uint32_t end, uint8_t* out, uint32_t* covered) {
  try {
    const std::vector<uint8_t> bits((end - start + 1) / 8 + 2, 0);
    *covered = unpack_marks(start, end, bits, out);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(e2::kErrNoMemory);
  }
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16CovInitMap() {
  coverage().areas.clear();
  return 0;
}
extern "C" int32_t Wvdi16CovInitArea() { return Wvdi16CovInitMap(); }

extern "C" int32_t Wvdi16CovSetArea(int32_t count, const deb_addr_range* ranges) {
  if (count < 0 || (count > 0 && !ranges)) return wvdi::cb::err_push(wvdi::kErrParameter);
  try {
    std::vector<deb_addr_range> areas(ranges, ranges + count);
    for (deb_addr_range& r : areas) {
      r.start.address &= wvdi::kAddressMask;
      r.end.address &= wvdi::kAddressMask;
    }
    coverage().areas = std::move(areas);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(e2::kErrNoMemory);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t) { return 0; }
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t* out) {
  if (out) *out = kMapAttribute;
  return 0;
}

extern "C" int32_t Wvdi16CovEnable() {
  coverage().enabled = true;
  return 0;
}
// Measuring cannot be switched off on this member: the flag stays.
extern "C" int32_t Wvdi16CovDisable() { return 0; }
extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = coverage().enabled ? 1 : 0;
  return 0;
}

// Chunks of at most 1024 addresses that never cross a 64 KiB bank. The
// record is [0x72, chunk start, chunk end] (32 bits each, big-endian), of
// which the first three bytes go out.
extern "C" int32_t Wvdi16CovClearData(const deb_addr_range* range) {
  uint32_t start = 0, end = 0;
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  note_running();
  if (!masked_range(range, &start, &end)) return wvdi::cb::err_push(wvdi::kErrParameter);
  for (uint32_t a = start;;) {
    const uint32_t last = std::min({end, a + kClearChunk - 1, a | kBankLast});
    Command c(0x72, static_cast<uint8_t>(a >> 24), kClearBytesSent);
    c.byte(2, static_cast<uint8_t>(a >> 16));
    if (c.transact() != 0) return -1;
    if (last == end) break;
    a = last + 1;
  }
  return 0;
}

extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range* range, const uint8_t* data) {
  uint32_t start = 0, end = 0;
  if (!range || !data) return wvdi::cb::err_push(wvdi::kErrParameter);
  note_running();
  if (!masked_range(range, &start, &end)) return wvdi::cb::err_push(wvdi::kErrParameter);
  try {
    // Packed for blocks whose exchange carries nothing on this member.
    (void)packed_marks(start, end, data);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(e2::kErrNoMemory);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovReadData(const deb_addr_range* range, uint8_t* data) {
  uint32_t start = 0, end = 0, covered = 0;
  if (!data || !masked_range(range, &start, &end)) return wvdi::cb::err_push(wvdi::kErrParameter);
  return read_range(start, end, data, &covered);
}

// The count record: the word 1, then the number of covered addresses,
// read a piece of 1024 addresses at a time as the data reads give them.
extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range* range, int32_t* out) {
  uint32_t start = 0, end = 0;
  if (!out || !masked_range(range, &start, &end)) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (wvdi::is_running()) return wvdi::cb::err_push(e2::kErrWhileRunning);
  uint8_t piece[kCountPiece / 2 + 1];
  int64_t total = 0;
  for (uint32_t a = start;;) {
    const uint32_t last = std::min(end, a + kCountPiece - 1);
    uint32_t covered = 0;
    if (int r = read_range(a, last, piece, &covered)) return r;
    total += covered;
    if (last == end) break;
    a = last + 1;
  }
  out[0] = 1;
  out[1] = static_cast<int32_t>(total);
  return 0;
}
