// Coverage data: the emulator's four-bit marks, two addresses a byte,
// read into the debugger's one value of "covered" per address. A mark of
// an instruction fetch is carried over the instruction's bytes, across
// the end of a read into the next one when the debugger pages through
// memory.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int kAreas = 4;
inline constexpr uint32_t kErrFifthArea = 281;
inline constexpr uint8_t kFetchMarks = 0x0C;  // bits 2 and 3
inline constexpr uint8_t kFirstFetch = 0x08;
inline constexpr uint8_t kLaterFetch = 0x04;
// An instruction of up to seven bytes, the number length_at reads, can start at most six addresses
// before a range and still reach into it.
inline constexpr int kLookBack = 6;
inline constexpr int kSearchAhead = 7;
inline constexpr uint32_t kCountPiece = 1024;
// Has the same value as a failed exchange, so callers can't tell the two apart by the result; the
// difference is that no error is pushed for it here.
inline constexpr int32_t kNoArea = -1;

// One state serves reads, counts, writes and clears, so a count moves the point from which the
// next data read continues.
CoverageRead& reads() { return analysis().coverage; }

bool refused_while_running() {
  if (!wvdi::is_running()) return false;
  wvdi::cb::err_push(kErrWhileRunning);
  return true;
}

// The active area (1-4) that holds the address, or 0.
int area_holding(uint32_t address) {
  // Both area ends are inclusive and inactive areas are skipped. Where areas overlap, the lowest
  // number wins.
  const CoverageAreas& c = target().coverage;
  for (int i = 0; i < kAreas; ++i)
    if ((c.active & (1 << i)) && address >= c.start[i] && address <= c.end[i]) return i + 1;
  return 0;
}

// The addresses of one transaction: twice the byte limit, less 64,
// cut at the end of the area of the first.
uint32_t piece_of(uint32_t address, uint32_t left, int32_t limit, int n) {
  // One byte holds two marks, so the byte limit is doubled and 64 addresses (32 bytes) are kept
  // free: a limit of 256 gives 448 addresses, sent as 224 bytes. The floor of 2 keeps the callers'
  // loops moving when the limit is tiny.
  const uint32_t most = static_cast<uint32_t>(std::max(2 * limit - 64, 2));
  const uint32_t to_end = target().coverage.end[n - 1] - address + 1;
  return std::min({left, most, to_end});
}

// The marks of [first, last] (first even, last odd), one a value; 0, -1
// with the reasons pushed, or kNoArea.
int read_marks(uint32_t first, uint32_t last, uint8_t* marks) {
  for (uint32_t a = first; a <= last;) {
    const int n = area_holding(a);
    if (n == 0) return kNoArea;
    const uint32_t count = piece_of(a, last - a + 1, wvdi::receive_length(), n);
    const uint32_t bytes = count / 2;
    Command c(0x73, 0x48, 11);
    // Offset and length go out in bytes of marks counted from the area's start: address 0x1010 in
    // an area starting at 0x1000 is offset 8.
    c.byte(2, static_cast<uint8_t>(n)).be32(3, (a - target().coverage.start[n - 1]) / 2).be32(7, bytes);
    if (c.transact() != 0) return -1;
    // What the emulator did not send reads as unmarked.
    const uint32_t got = std::min({c.be32_at(1), bytes, static_cast<uint32_t>(c.received_from(5))});
    for (uint32_t i = 0; i < bytes; ++i) {
      const uint8_t b = i < got ? c.at(5 + static_cast<int>(i)) : 0;
      // The low half belongs to the even address: 0x8C gives 0x0C to the even one and 0x08 to the
      // odd one after it.
      marks[a - first + 2 * i] = b & 0x0F;
      marks[a - first + 2 * i + 1] = b >> 4;
    }
    a += count;
  }
  return 0;
}

// The length of the instruction at an address, read from memory.
int length_at(uint32_t address, uint32_t* length) {
  uint8_t bytes[8] = {};
  if (read_bytes(address, bytes, 7) != 0) return -1;
  *length = static_cast<uint32_t>(std::max<int32_t>(1, wvdi::DasmInstructionLength(target().chip, bytes)));
  return 0;
}

void continue_from(uint32_t s) {
  CoverageRead& r = reads();
  if (r.carry > 0) {
    // A carry holds only for the address right after the last read. With last_end 0x10F, a read
    // from 0x110 keeps it, while one from 0x112 drops it.
    if (s > r.last_end + 1) {
      r.carry = 0;
    } else if (s <= r.last_end) {
      const uint32_t overlap = r.last_end - s + 1;
      r.carry = r.carry > overlap ? r.carry - overlap : 0;
    }
  } else if (r.carried && s <= r.last_end) {
    const uint32_t overlap = r.last_end - s + 1;
    r.carry = overlap <= 2 ? overlap : 0;
  }
}

// An instruction that starts before the range and reaches into it.
int look_back(uint32_t start) {
  // Limits the search to the 64K block of the start: at 0x20003 only three addresses are looked
  // at, and at 0x20000 none.
  const uint32_t k = std::min<uint32_t>(kLookBack, start & 0xFFFF);
  if (k == 0) return 0;
  const uint32_t first = (start - k) & ~1u;
  const uint32_t last = (start - 1) | 1u;
  std::vector<uint8_t> marks(last - first + 1);
  if (int r = read_marks(first, last, marks.data())) return r;
  // Walks down from the address before the start, and the nearest fetch mark decides. If that
  // instruction ends before the start, nothing is carried and no earlier mark is tried.
  for (uint32_t a = start - 1; a + k >= start; --a) {
    if (!(marks[a - first] & kFetchMarks)) {
      if (a == start - k) break;
      continue;
    }
    uint32_t length = 0;
    if (length_at(a, &length) != 0) return -1;
    const uint32_t distance = start - a;
    // For start 0x1004 and a four-byte instruction at 0x1002 the distance is 2, so a carry of 2
    // covers 0x1004 and 0x1005.
    if (distance < length) reads().carry = length - distance;
    break;
  }
  return 0;
}

// Reads [start, end] into out (the debugger's layout, from start rounded
// down to even); the covered addresses are kept. 0, -1, or kNoArea.
int read_range(uint32_t start, uint32_t end, uint8_t* out) {
  start &= wvdi::kAddressMask;
  end &= wvdi::kAddressMask;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t first = start & ~1u, last = end | 1u;
  const uint32_t m = last - first + 1;
  CoverageRead& r = reads();
  // Must run before last_end is overwritten below, since it compares the new start with the old
  // end. Memory before the range is looked at only when no carry came over.
  continue_from(first);
  if (r.carry == 0)
    if (int e = look_back(start)) return e;
  r.last_end = last;
  std::vector<uint8_t> marks(m);
  if (int e = read_marks(first, last, marks.data())) return e;
  int32_t covered = 0;
  std::memset(out, 0, m / 2);
  for (uint32_t i = 0; i < m; ++i) {
    bool on = false;
    const uint8_t mark = marks[i];
    // Inside an instruction the address's own mark is ignored, so a fetch mark there starts no new
    // carry.
    if (r.carry > 0) {
      on = true;
      --r.carry;
      r.carried = true;
    } else {
      on = mark != 0;
      r.carried = false;
      if (mark & kFetchMarks) {
        bool found = false;
        // The length is first sought in the marks, which saves a memory read. A later-fetch mark
        // at distance j ends the instruction there: marks 0x08 at i = 0 and 0x04 at i = 3 give a
        // carry of 3. A first-fetch mark, tested first, stops the search and leaves the length to
        // memory.
        for (uint32_t j = 1; j <= kSearchAhead && i + j + (i & 1) < m; ++j) {
          const uint8_t next = marks[i + j];
          if (next & kFirstFetch) break;
          if (next & kLaterFetch) {
            r.carry = j;
            found = true;
            break;
          }
        }
        if (!found && length_at(first + i, &r.carry) != 0) return -1;
        // The fetch address itself is already covered, so a length of 3 leaves 2 to carry. What
        // remains after the loop stays in the state for the next read.
        --r.carry;
        r.carried = true;
      }
    }
    if (!on) continue;
    out[i / 2] = static_cast<uint8_t>(out[i / 2] | ((i & 1) ? 0x01 : 0x10));
    const uint32_t address = first + i;
    // Rounding to whole bytes may add an address at either end; these reach the buffer but not the
    // count.
    if (address >= start && address <= end) ++covered;
  }
  // Marks may be set again after a clear, so the next clear has to send its command again.
  r.cleared = 0;
  r.covered = covered;
  return 0;
}

int write_range(uint32_t start, uint32_t end, const uint8_t* given) {
  start &= wvdi::kAddressMask;
  end &= wvdi::kAddressMask;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t first = start & ~1u, last = end | 1u;
  for (uint32_t a = first; a <= last;) {
    const int n = area_holding(a);
    if (n == 0) return kNoArea;
    const uint32_t count = piece_of(a, last - a + 1, wvdi::send_length(), n);
    const int bytes = static_cast<int>(count / 2);
    Command c(0x74, 0x48, 11);
    c.byte(2, static_cast<uint8_t>(n)).be32(3, (a - target().coverage.start[n - 1]) / 2).be32(7, static_cast<uint32_t>(bytes));
    uint8_t* data = c.data(11, bytes);
    if (!data) return wvdi::cb::err_push(kErrNoMemory);
    // The debugger's even address is the high half, the emulator's the
    // low one; only the "covered" bit travels.
    for (int i = 0; i < bytes; ++i) {
      const uint8_t b = given[(a - first) / 2 + static_cast<uint32_t>(i)];
      // 0x10 from the debugger becomes 0x01 and 0x01 becomes 0x10. Read back, such a mark is
      // non-zero but has no fetch bit, so it covers its own address and starts no carry.
      data[i] = static_cast<uint8_t>(((b >> 4) & 1) | ((b & 1) << 4));
    }
    if (c.transact() != 0) return -1;
    a += count;
  }
  reads().cleared = 0;
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16CovInitMap() { return coverage_initialise(); }
extern "C" int32_t Wvdi16CovInitArea() { return 0; }

extern "C" int32_t Wvdi16CovSetArea(int32_t count, const deb_addr_range* ranges) {
  if (count < 0 || (count > 0 && !ranges)) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (count > 0 && refused_while_running()) return -1;
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t start = ranges[i].start.address & wvdi::kAddressMask;
    const uint32_t end = ranges[i].end.address & wvdi::kAddressMask;
    // Only the start is tested: a range that begins in an active area takes no new one. The mask
    // is read afresh for each range.
    if (area_holding(start) != 0) continue;
    const uint8_t mask = target().coverage.active;
    if (mask == 0x0F) return wvdi::cb::err_push(kErrFifthArea);
    if (mask == 0x07) coverage_set_area(4, start, end);
    else if (mask == 0x03) coverage_set_area(3, start, end);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t) { return 0; }
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t* out) {
  if (out) *out = 4;
  return 0;
}
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range*) { return 1; }

extern "C" int32_t Wvdi16CovEnable() {
  if (refused_while_running()) return -1;
  return coverage_measure(true, target().coverage.active);
}
extern "C" int32_t Wvdi16CovDisable() {
  if (refused_while_running()) return -1;
  return coverage_measure(false, target().coverage.active);
}
extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = target().coverage.measuring ? 1 : 0;
  return 0;
}

extern "C" int32_t Wvdi16CovClearData(const deb_addr_range* range) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return -1;
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  const CoverageAreas& c = target().coverage;
  CoverageRead& r = reads();
  for (int i = 0; i < kAreas; ++i) {
    const uint8_t bit = static_cast<uint8_t>(1 << i);
    // The command clears whole areas, so further ranges in an area already cleared send nothing
    // until a read or write resets the bits. A bit is set only after its command succeeded, so a
    // failed clear can be repeated.
    if (!(c.active & bit) || (r.cleared & bit)) continue;
    const bool touched = (start >= c.start[i] && start <= c.end[i]) || (end >= c.start[i] && end <= c.end[i]);
    if (!touched) continue;
    Command cmd(0x72, 0x48, 3);
    cmd.byte(2, bit);
    if (cmd.transact() != 0) return -1;
    r.cleared |= bit;
  }
  // The carry came from marks that are now gone and must not cover addresses in the next read.
  r.carry = 0;
  r.carried = false;
  return 0;
}

extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range* range, const uint8_t* buffer) {
  if (!range || !buffer) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return -1;
  return write_range(range->start.address, range->end.address, buffer);
}

// The buffer needs a byte for each even-aligned pair touched: 0x101 to 0x104 is widened to 0x100
// to 0x105 and fills three bytes.
extern "C" int32_t Wvdi16CovReadData(const deb_addr_range* range, uint8_t* buffer) {
  if (!range || !buffer) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return -1;
  try {
    return read_range(range->start.address, range->end.address, buffer);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(kErrNoMemory);
  }
}

// The count record as the interface passes it: the word 1, then the
// number of covered addresses.
extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range* range, int32_t* out) {
  if (!range || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return -1;
  const uint32_t start = range->start.address & wvdi::kAddressMask, end = range->end.address & wvdi::kAddressMask;
  if (end < start) return wvdi::cb::err_push(wvdi::kErrParameter);
  // The extra byte is for an odd start: 0x101 to 0x500 widens to 0x100 to 0x501, 1026 addresses in
  // 513 bytes.
  std::vector<uint8_t> piece(kCountPiece / 2 + 1);
  int64_t total = 0;
  for (uint32_t a = start; a <= end;) {
    const uint32_t last = std::min(end, a + kCountPiece - 1);
    int r = 0;
    try {
      r = read_range(a, last, piece.data());
    } catch (const std::bad_alloc&) {
      r = wvdi::cb::err_push(kErrNoMemory);
    }
    if (r != 0) return r;
    // The pieces follow each other in ascending order, so the shared state can carry an
    // instruction across their borders. An address that rounding makes two pieces read is counted
    // only in the piece that asked for it.
    total += reads().covered;
    if (last == end) break;
    a = last + 1;
  }
  out[0] = 1;
  out[1] = static_cast<int32_t>(total);
  return 0;
}
