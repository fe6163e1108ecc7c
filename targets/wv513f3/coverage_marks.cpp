/*
 * Turns the marks kept in the memory cells into coverage codes, and packed flags back into marks.
 * Reading and counting share coverage_codes, which asks coverage_code for each address and gives
 * up at the first unmapped byte; they then look only at the kCoverageExecuted bit. Clearing and
 * writing change the cells directly and also touch the decoded instructions, because the execution
 * part of a code is found through these.
 */
#include "targets/wv513f3/coverage_marks.h"

#include <algorithm>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

// The execution marks, in the order the code takes them.
inline constexpr struct {
  uint8_t mark;
  uint32_t code;
} kExecutionCodes[] = {{0x04, 4}, {0x08, 8}, {0x10, 16}, {0x20, 32}};
inline constexpr uint32_t kAllMarks = 0x3F;
// No instruction's first byte lies further back than this from its last.
inline constexpr uint32_t kLongestWalk = 9;
// Clearing walks a bank in chunks of at most this many bytes.
inline constexpr uint32_t kClearChunk = 0x8000;
inline constexpr uint8_t kPackedEven = 0x10, kPackedOdd = 0x01;
inline constexpr uint32_t kCountGroup = 8;

// Execution marks are taken from an instruction's first byte, so the walk stops at the nearest
// decoded entry and tests whether its length reaches the address. With a 3-byte instruction at
// 0x1000, 0x1002 takes its marks and 0x1003 gets 0.
uint32_t execution_part(const Machine& m, uint32_t address) {
  for (uint32_t back = 0; back <= kLongestWalk; ++back) {
    const SimMemoryCell* c = cell_at(m, (address - back) & kAddressMask);
    if (!c) return 0;
    if (!c->decoded || c->decoded->length == 0) continue;
    if (back >= c->decoded->length) return 0;
    // The first match wins: marks 0x04 and 0x10 together give 4, not 20.
    for (const auto& e : kExecutionCodes)
      if (c->marks & e.mark) return e.code;
    return 0;
  }
  return 0;
}

}  // namespace

uint32_t coverage_code(const Machine& m, uint32_t address) {
  const SimMemoryCell* c = cell_at(m, address & kAddressMask);
  if (!c) return 0;
  // A byte both read and written reports only the read.
  const uint32_t data = (c->marks & kMarkRead) ? kCoverageRead : (c->marks & kMarkWritten) ? kCoverageWritten : 0;
  return execution_part(m, address & kAddressMask) | data;
}

bool coverage_codes(const Machine& m, uint32_t start, uint32_t end, std::vector<uint8_t>& codes) {
  start &= kAddressMask;
  end &= kAddressMask;
  codes.assign(end >= start ? end - start + 1 : 0, 0);
  for (uint32_t i = 0; i < codes.size(); ++i) {
    if (!byte_mapped(m, start + i)) return false;
    codes[i] = static_cast<uint8_t>(coverage_code(m, start + i));
  }
  return true;
}

int32_t read_coverage(const Machine& m, uint32_t start, uint32_t end, uint8_t* packed) {
  std::vector<uint8_t> codes;
  if (!coverage_codes(m, start, end, codes)) return kSimUnmapped;
  // Flags pair up from the start of the range; with an odd count the low flag of the last byte
  // stays 0.
  for (size_t i = 0; i < codes.size(); i += 2) {
    uint8_t b = (codes[i] & kCoverageExecuted) ? kPackedEven : 0;
    if (i + 1 < codes.size() && (codes[i + 1] & kCoverageExecuted)) b |= kPackedOdd;
    packed[i / 2] = b;
  }
  return 0;
}

int32_t count_coverage(const Machine& m, uint32_t start, uint32_t end, int32_t* count) {
  std::vector<uint8_t> codes;
  // 0x1003 to 0x1009 is counted as 0x1000 to 0x100F, so an unmapped byte in the added part fails
  // the call too.
  if (!coverage_codes(m, start & ~(kCountGroup - 1), end | (kCountGroup - 1), codes)) return kSimUnmapped;
  *count = static_cast<int32_t>(std::count_if(codes.begin(), codes.end(), [](uint8_t c) { return c & kCoverageExecuted; }));
  return 0;
}

int32_t clear_coverage(Machine& m, uint32_t start, uint32_t end) {
  start &= kAddressMask;
  end &= kAddressMask;
  for (uint32_t at = start; at <= end;) {
    // One bank's cells pointer must serve the whole chunk: 0x01F000 to 0x023000 goes as 0x01F000
    // to 0x01FFFF, then 0x020000 to 0x023000.
    const uint32_t chunk_end = std::min({end, at | 0xFFFF, at + kClearChunk - 1});
    SimMemoryCell* cells = m.banks.cells[at >> 16];
    if (!cells) return kSimUnmapped;
    for (uint32_t a = at; a <= chunk_end; ++a) {
      // As a write to the byte would.
      SimInvalidateDecoded(cells, a & 0xFFFF);
      cells[a & 0xFFFF].marks &= ~kAllMarks;
    }
    if (chunk_end == end) break;
    at = chunk_end + 1;
  }
  return 0;
}

int32_t write_coverage(Machine& m, uint32_t start, uint32_t end, const uint8_t* packed) {
  start &= kAddressMask;
  end &= kAddressMask;
  for (uint32_t i = 0; end >= start && i <= end - start; ++i) {
    SimMemoryCell* c = cell_at(m, start + i);
    if (!c || !cell_mapped(*c)) return kSimUnmapped;
    const bool executed = packed[i / 2] & (i % 2 == 0 ? kPackedEven : kPackedOdd);
    // Replaces the whole value, so the byte's data marks go as well.
    c->marks = executed ? kMarkExecuted : 0;
    if (!executed) continue;
    DecodedInsn* d = decoded_entry(m, *c);
    if (!d) return kSimOutsideCode;
    // A restored mark counts as an instruction of its own.
    if (d->length == 0) d->length = 1;
  }
  return 0;
}

}  // namespace wv513f3
