// The debugger's accesses to simulated memory. They work byte by byte on
// the images and cells, never call a hook, set no mark and trigger no
// data break; a write keeps the on-chip registers consistent.
#include <algorithm>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kSoftwareReset = 0x00040C;

bool span_covers(uint32_t address, uint32_t count, uint32_t what) {
  // The sum is formed in 64 bits so that a large count cannot wrap around to a small end.
  return count != 0 && what >= address && uint64_t{what} < uint64_t{address} + count;
}

// The source end lowered so that a destination above the source ends at
// the top of the address space at the latest.
uint32_t clip_source_end(uint32_t start, uint32_t end, uint32_t destination) {
  // Moving 0x1000 to 0x1FFF to 0xFFF800 would pass 0xFFFFFF, so the end becomes 0x17FF and 0x800
  // bytes remain. A destination below the source ends before the source does and needs no
  // clipping.
  if (start < destination && uint64_t{destination} + (end - start) > kAddressMask)
    return start + (kAddressMask - destination);
  return end;
}

}  // namespace

// Addresses wrap from 0xFFFFFF to 0. On failure, out already holds the bytes before the unreadable
// one.
bool read_bytes(const Machine& m, uint32_t address, uint8_t* out, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t a = (address + i) & kAddressMask;
    const uint8_t* data = m.banks.data[a >> 16];
    if (!data || !cell_mapped(m.banks.cells[a >> 16][a & 0xFFFF])) return false;
    out[i] = data[a & 0xFFFF];
  }
  return true;
}

// Stops at the first byte it cannot store; the bytes before it stay written.
bool store_bytes(Machine& m, uint32_t address, const uint8_t* data, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t a = (address + i) & kAddressMask;
    uint8_t* image = m.banks.data[a >> 16];
    if (!image) return false;
    SimMemoryCell* cells = m.banks.cells[a >> 16];
    const uint32_t offset = a & 0xFFFF;
    SimInvalidateDecoded(cells, offset);
    SimMemoryCell& c = cells[offset];
    if (!cell_mapped(c)) return false;
    store_image(image, offset, &data[i], 1);
    c.flags &= ~kCellInsideInsn;
    // Runs after the flag change above, since it brings the cell's derived state up to date with
    // its flags.
    refresh_plain(c);
    if (has_entry(c)) drop_executor(*c.decoded);
  }
  return true;
}

bool debugger_write(Machine& m, uint32_t address, const uint8_t* data, uint32_t count) {
  address &= kAddressMask;
  // These bytes survive any debugger write that spans them: they are read beforehand and stored
  // back afterwards. On the first core, a write of 0x400 to 0x40F leaves 0x40C as it was.
  const uint32_t kept[2] = {m.config.stbyc_address & kAddressMask, kSoftwareReset};
  // The other cores have no software-reset byte to keep.
  const int kept_count = m.profile->kind == CoreKind::kFirst ? 2 : 1;
  bool keep = false;
  for (int i = 0; i < kept_count; ++i) keep = keep || span_covers(address, count, kept[i]);
  uint8_t saved[2] = {};
  bool saved_ok[2] = {};
  if (keep)
    for (int i = 0; i < kept_count; ++i) saved_ok[i] = read_bytes(m, kept[i], &saved[i], 1);
  const bool ok = store_bytes(m, address, data, count);
  if (keep)
    for (int i = 0; i < kept_count; ++i)
      if (saved_ok[i]) store_bytes(m, kept[i], &saved[i], 1);
  // Called once the kept bytes are back, and also when the store stopped part way. The last
  // address is capped: 4 bytes at 0xFFFFFE report 0xFFFFFF as the end.
  if (count) after_debugger_write(m, address, static_cast<uint32_t>(std::min<uint64_t>(uint64_t{address} + count - 1, kAddressMask)), data);
  return ok;
}

int32_t mem_move(Machine& m, uint32_t start, uint32_t end, uint32_t destination, uint32_t& failed) {
  start &= kAddressMask;
  end &= kAddressMask;
  destination &= kAddressMask;
  // Tested before the clipping and the length, which subtract unsigned and need end at or above
  // start.
  if (start == destination || end < start) return 0;
  end = clip_source_end(start, end, destination);
  const uint32_t length = end - start + 1;
  // Moving 0x1000 to 0x1003 up to 0x1002 copies 0x1003 first, then 0x1002, before either is
  // overwritten. A failure leaves the bytes moved so far in place, and failed names the source or
  // the destination address, whichever could not be accessed.
  for (uint32_t k = 0; k < length; ++k) {
    // Downwards when the destination lies above, so an overlap copies
    // right.
    const uint32_t i = start < destination ? length - 1 - k : k;
    uint8_t b;
    if (!read_bytes(m, start + i, &b, 1)) {
      failed = start + i;
      return -1;
    }
    if (!debugger_write(m, destination + i, &b, 1)) {
      failed = (destination + i) & kAddressMask;
      return -1;
    }
  }
  return 0;
}

// Answers 0 for equal, 1 for a difference and -1 for an unreadable byte. On a difference, source
// and destination are moved to the differing pair and sb and db receive its bytes, so a caller can
// continue from there.
int32_t mem_compare(const Machine& m, uint32_t& source, uint32_t end, uint32_t& destination, uint8_t& sb, uint8_t& db,
                    uint32_t& failed) {
  source &= kAddressMask;
  end &= kAddressMask;
  destination &= kAddressMask;
  if (source == destination) return 0;
  end = clip_source_end(source, end, destination);
  for (uint32_t a = source, d = destination; a <= end; ++a, ++d) {
    uint8_t x, y;
    if (!read_bytes(m, a, &x, 1)) {
      failed = a;
      return -1;
    }
    if (!read_bytes(m, d, &y, 1)) {
      failed = d;
      return -1;
    }
    if (x != y) {
      source = a;
      destination = d;
      sb = x;
      db = y;
      return 1;
    }
  }
  return 0;
}

int32_t mem_search(const Machine& m, uint32_t& start, uint32_t end, const uint8_t* pattern, uint32_t length,
                   uint32_t step, uint32_t& failed) {
  for (uint64_t p = start & kAddressMask;;) {
    bool equal = true;
    // Comparison ends at the first mismatch, so an unreadable byte later in the candidate does not
    // fail the search.
    for (uint32_t i = 0; i < length && equal; ++i) {
      if (p + i > end) return 0;
      uint8_t b;
      if (!read_bytes(m, static_cast<uint32_t>(p + i), &b, 1)) {
        failed = static_cast<uint32_t>(p + i);
        return -1;
      }
      equal = b == pattern[i];
    }
    if (equal) {
      start = static_cast<uint32_t>(p);
      return 2;
    }
    // For step 1, the next candidate would end at p + length. With end 0x104 and length 2, a
    // mismatch at 0x102 goes on to 0x103, and one there ends the search.
    if (p + length > end) return 0;
    p += step;
  }
}

int32_t mem_fill(Machine& m, uint32_t start, uint32_t end, const uint8_t* pattern, uint32_t length,
                 uint32_t& failed) {
  start &= kAddressMask;
  end &= kAddressMask;
  int i = memmap::area_index_of(m.map, start);
  if (i < 0 || memmap::area_at(m.map, i).kind == 0) {
    failed = start;
    return -1;
  }
  // Extends the fill over the following map areas until one has kind 0, so a range may cross area
  // borders.
  uint32_t run_end = memmap::area_at(m.map, i).end;
  while (i + 1 < memmap::area_count(m.map) && memmap::area_at(m.map, i + 1).kind != 0)
    run_end = memmap::area_at(m.map, ++i).end;
  const uint32_t last = std::min(end, run_end);
  uint32_t k = 0;
  for (uint64_t a = start; a <= last; ++a) {
    if (!debugger_write(m, static_cast<uint32_t>(a), &pattern[k], 1)) {
      failed = static_cast<uint32_t>(a);
      return -1;
    }
    // The pattern restarts after its last byte and runs on across areas.
    k = k + 1 == length ? 0 : k + 1;
  }
  // The part that fits has been written by now. Filling 0x1000 to 0x1FFF when the run ends at
  // 0x17FF writes 0x800 bytes and reports 0x1800.
  if (last < end) {
    failed = last + 1;
    return -1;
  }
  return 0;
}

}  // namespace wv513f3
