// The block operations on target memory: fill, copy, compare and search,
// in chunks of the target's sizes, with the abort request tested between
// chunks.
#include <algorithm>
#include <cstring>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"

namespace {

inline constexpr uint32_t kErrAddressPastMaximum = 265, kErrTypeMismatch = 273;
inline constexpr int kFound = 2;

// A chunk size the target reports, at least one byte: a missing export
// answers 0, and no loop may spin without advancing.
uint32_t chunk_of(int32_t reported) { return reported > 0 ? static_cast<uint32_t>(reported) : 1; }

// Tested after a chunk is done, so -1 can follow even the last one, and chunks already written
// stay written.
int aborted() { return DebProgressCheckAbort() ? -1 : 0; }

}  // namespace

// Repeats the pattern of repeat units over the range, whose end is inclusive. An empty pattern or
// a range that addr_range_valid rejects returns 0 with nothing written.
int mem_fill(const deb_addr_range* range, int unit, uint32_t repeat, const uint8_t* pattern) {
  const int32_t code = width_code(unit);
  if (code < 0) return err_push(kErrTypeMismatch);
  const uint16_t count = static_cast<uint16_t>(repeat & 0xFFFF);
  const size_t length = static_cast<size_t>(unit) * count;
  if (length == 0 || !addr_range_valid(range)) return 0;
  // A copy is turned between chunks, so the caller's pattern stays as it was. With a 3-byte
  // pattern and chunks of 16 bytes, the second chunk starts at pattern byte 16 % 3 = 1.
  std::vector<uint8_t> turned(pattern, pattern + length);
  const uint32_t chunk = chunk_of(CallWvdiMemGetFillCnt());
  const uint64_t end = range->end.address & kAddressMask;
  for (uint64_t start = range->start.address & kAddressMask; start <= end; start += chunk) {
    const deb_addr_range part{{static_cast<uint32_t>(start), 0, 0},
                              {static_cast<uint32_t>(std::min<uint64_t>(start + chunk - 1, end)), 0, 0}};
    if (int32_t r = DebFillMemoryChecked(&part, code, count, turned.data()); r != 0) return r;
    if (int r = aborted(); r != 0) return r;
    // The next chunk goes on where the pattern stopped.
    std::rotate(turned.begin(), turned.begin() + chunk % length, turned.end());
  }
  return 0;
}

int mem_copy(const deb_addr_range* source, const deb_addr* destination) {
  const uint32_t start = source->start.address & kAddressMask, end = source->end.address & kAddressMask;
  if (end < start) return 0;
  const uint64_t length = uint64_t{end} - start + 1;
  const uint64_t to = destination->address & kAddressMask;
  // A destination that would run past the top address is refused before anything is moved.
  if (to + length - 1 > kAddressMask) return err_push(kErrAddressPastMaximum);
  const uint32_t chunk = chunk_of(CallWvdiMemGetMoveCnt());
  // Only a destination inside the source, above its start, needs the reverse order. Copying
  // 0x100..0x1FF to 0x140 in chunks of 0x40 moves 0x1C0..0x1FF first; going forwards, the first
  // chunk would overwrite 0x140..0x17F before it was read. Overlap within one chunk is left to the
  // target's move.
  const bool backwards = to > start && to <= end;
  for (uint64_t done = 0; done < length;) {
    const uint64_t n = std::min<uint64_t>(chunk, length - done);
    // Backwards, the chunks go from the end, so that no byte is written
    // before it was read.
    const uint64_t offset = backwards ? length - done - n : done;
    const deb_addr_range part{{static_cast<uint32_t>(start + offset), 0, 0},
                              {static_cast<uint32_t>(start + offset + n - 1), 0, 0}};
    const deb_addr dest{static_cast<uint32_t>(to + offset), 0, 0};
    if (int32_t r = DebMoveMemoryChecked(&part, &dest, 0); r != 0) return r;
    if (int r = aborted(); r != 0) return r;
    done += n;
  }
  return 0;
}

// Narrows the caller's request to one chunk at a time, so after an equal compare it holds the last
// chunk and not the range first given.
int mem_compare(DebCompareRecord* request) {
  uint32_t start = request->source.address & kAddressMask;
  uint32_t end = request->source_end & kAddressMask;
  if (end < start) return 0;
  uint64_t length = uint64_t{end} - start + 1;
  uint64_t to = request->destination.address & kAddressMask;
  // Unlike a copy, a compare that runs past the top is shortened: 0x100 bytes against 0xFFFFC0
  // compare only the first 0x40.
  if (to + length > 0x1000000) {
    length = 0x1000000 - to;
    end = static_cast<uint32_t>(start + length - 1);
  }
  const uint32_t chunk = chunk_of(CallWvdiMemGetCompareCnt());
  for (uint64_t done = 0; done < length;) {
    const uint64_t n = std::min<uint64_t>(chunk, length - done);
    request->source.address = static_cast<uint32_t>(start + done);
    request->source_end = static_cast<uint32_t>(start + done + n - 1);
    request->destination.address = static_cast<uint32_t>(to + done);
    if (int32_t r = CallWvdiMemCompare(request, 0); r != 0) return r;
    if (int r = aborted(); r != 0) return r;
    done += n;
  }
  return 0;
}

namespace {

// The engine's own search, for a pattern longer than the target searches.
int search_here(deb_addr_range* range, const uint8_t* pattern, uint32_t n, uint32_t step) {
  std::vector<uint8_t> bytes(n);
  const uint32_t end = range->end.address & kAddressMask;
  if (n > 0x10000) return 0;
  // The whole pattern must lie inside the range: 4 bytes in 0x100..0x10F are last tried at 0x10C.
  for (uint64_t start = range->start.address & kAddressMask; start + n - 1 <= end; start += step) {
    const deb_addr at{static_cast<uint32_t>(start), 0, 0};
    uint16_t got = static_cast<uint16_t>(n);
    // A place that cannot be read in full counts as no match, and the search goes on with the next
    // step.
    if (CallWvdiMemRead(&at, 0, &got, bytes.data()) == 0 && got == n && std::memcmp(bytes.data(), pattern, n) == 0) {
      range->start.address = static_cast<uint32_t>(start);
      return kFound;
    }
    if (int r = aborted(); r != 0) return r;
  }
  return 0;
}

}  // namespace

// Matches are looked for at the range's start plus multiples of step. In the chunked search the
// range itself carries each chunk to the target, so its start moves on even when nothing is found.
int mem_search(deb_addr_range* range, const uint8_t* pattern, uint32_t n, uint32_t step) {
  if (n == 0 || step == 0 || !addr_range_valid(range)) return 0;
  const deb_addr given_end = range->end;
  const int32_t reported = CallWvdiMemGetSearchCnt();
  int result = 0;
  // A target that takes fewer bytes than the pattern has, or reports 0, cannot search for it, so
  // the engine reads and compares by itself.
  if (reported < static_cast<int32_t>(n)) {
    result = search_here(range, pattern, n, step);
  } else {
    // The whole steps that fit in the pattern, used as the overlap of two chunks. For 5 bytes at
    // step 2 this is 4: after a chunk of 16 the next starts at offset 12, since a match there
    // would end at 16, just outside the first chunk.
    const uint64_t whole = uint64_t{step} * (n / step);
    const uint64_t end = given_end.address & kAddressMask;
    uint64_t start = range->start.address & kAddressMask;
    while (start + n - 1 <= end) {
      uint64_t c = std::min<uint64_t>(static_cast<uint64_t>(reported), end - start + 1);
      // Whole steps only, so that the next chunk's start stays on the step grid: 15 bytes at step
      // 4 become 12.
      if (step < c) c -= c % step;
      range->start.address = static_cast<uint32_t>(start);
      range->end.address = static_cast<uint32_t>(start + c - 1);
      // Any non-zero answer, a match or an error, ends the loop and is returned unchanged.
      if (int32_t r = CallWvdiMemSearch(range, 0, pattern, static_cast<uint16_t>(n), static_cast<uint16_t>(step)); r != 0) {
        result = r;
        break;
      }
      if ((result = aborted()) != 0) break;
      if (c <= whole) break;
      // A pattern longer than the step may straddle the chunk's end: the
      // next chunk starts where such a match would.
      start += c < step ? step : step < n ? c - whole : c;
    }
  }
  // The chunks overwrote the end, so the caller's own is put back on each way out of the search.
  range->end = given_end;
  return result;
}
