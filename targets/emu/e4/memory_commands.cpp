#include "targets/emu/e4/memory_commands.h"

#include <algorithm>
#include <cstring>

#include "targets/iface/byte_order.h"
#include "targets/iface/memory_settings.h"

namespace emu::e4 {
namespace {

inline constexpr uint8_t kRead = 0x31;
inline constexpr uint8_t kWrite = 0x30;
inline constexpr uint8_t kMove = 0x32;
inline constexpr uint8_t kCompare = 0x33;
inline constexpr uint8_t kFill = 0x35;
inline constexpr int kErrAddress = 13;

uint8_t* head(uint8_t* out, uint8_t command, uint8_t code, uint8_t third) {
  out[0] = command;
  out[1] = 0x00;
  out[2] = code;
  out[3] = third;
  return out + 4;
}

}  // namespace

uint32_t unit_of_code(uint32_t code) { return code <= 4 ? uint32_t{1} << code : 0; }

uint8_t width_code_at(uint32_t address, uint32_t bytes, int32_t width) {
  const deb_addr at{address, 0, 0};
  const uint32_t unit = unit_of_code(static_cast<uint32_t>(width));
  uint32_t units = unit ? std::max<uint32_t>(1, bytes / unit) : bytes;
  return static_cast<uint8_t>(wvdi::mem_bus_width_at(&at, &units, width) & 0x7F);
}

std::vector<WidthPiece> width_pieces(uint32_t address, uint32_t bytes, int32_t width) {
  std::vector<WidthPiece> pieces;
  const uint32_t unit = std::max<uint32_t>(1, unit_of_code(static_cast<uint32_t>(width)));
  uint32_t done = 0;
  while (done < bytes) {
    const deb_addr at{address + done, 0, 0};
    uint32_t n = (bytes - done) / unit;
    if (n == 0) break;
    const int32_t code = wvdi::mem_bus_width_at(&at, &n, width);
    // An area edge inside a unit still moves the whole unit.
    n = std::max(unit, n - n % unit);
    pieces.push_back({address + done, n, static_cast<uint8_t>(code & 0x7F)});
    done += n;
  }
  return pieces;
}

Accessible accessible(const deb_addr& start, uint32_t bytes, int32_t width) {
  uint32_t first = 0;
  const uint32_t n = wvdi::mem_accessible_count(&start, bytes, &first, width);
  // The top of the address space is the transfer's own cut, not an
  // inaccessible area.
  const uint64_t room = uint64_t{wvdi::kAddressMask} - (start.address & wvdi::kAddressMask) + 1;
  const uint32_t within = static_cast<uint32_t>(std::min<uint64_t>(bytes, room));
  if (n >= within) return {bytes, false, first};
  return {n, true, first};
}

Accessible accessible2(const deb_addr& first, uint32_t first_end, const deb_addr& second, int32_t width) {
  const wvdi::AccessRange range{first, first_end};
  const uint32_t a = first.address & wvdi::kAddressMask;
  const uint32_t e = first_end & wvdi::kAddressMask;
  const uint32_t length = e >= a ? e - a + 1 : 0;
  uint32_t blocked = 0;
  const uint32_t n = wvdi::mem_accessible_count2(&range, &second, &blocked, width);
  const uint32_t far = std::max(a, second.address & wvdi::kAddressMask);
  const uint32_t within = static_cast<uint32_t>(std::min<uint64_t>(length, uint64_t{wvdi::kAddressMask} - far + 1));
  if (n >= within) return {length, false, blocked};
  return {n, true, blocked};
}

int read_command(uint8_t* out, uint8_t code, uint32_t address, uint32_t bytes, uint8_t last) {
  uint8_t* p = head(out, kRead, code, 0x00);
  p = wvdi::put_be32(wvdi::put_be32(p, address), bytes);
  *p = last;
  return kReadBytes;
}

int write_command(uint8_t* out, uint8_t code, bool verify, uint32_t address, const uint8_t* data, uint32_t bytes,
                  uint8_t last) {
  uint8_t* p = head(out, kWrite, code, verify ? 1 : 0);
  p = wvdi::put_be32(wvdi::put_be32(p, address), bytes);
  if (bytes) std::memcpy(p, data, bytes);
  p[bytes] = last;
  p[bytes + 1] = 0x00;
  return kWriteHead + static_cast<int>(bytes);
}

int move_command(uint8_t* out, uint8_t destination_code, uint32_t source, uint32_t count, uint8_t code, bool verify,
                 uint32_t destination) {
  const uint32_t unit = std::max<uint32_t>(1, unit_of_code(destination_code));
  uint8_t* p = head(out, kMove, destination_code, 0x00);
  p = wvdi::put_be32(wvdi::put_be32(p, source), count + count % unit);
  *p++ = code;
  *p++ = verify ? 1 : 0;
  p = wvdi::put_be32(p, destination);
  p[0] = p[1] = 0x00;
  return kTwoRangeBytes;
}

int compare_command(uint8_t* out, uint8_t width, uint32_t first, uint32_t count, uint32_t second) {
  uint8_t* p = head(out, kCompare, width, 0x00);
  p = wvdi::put_be32(wvdi::put_be32(p, first), count);
  *p++ = width;
  *p++ = 0x00;
  p = wvdi::put_be32(p, second);
  p[0] = p[1] = 0x00;
  return kTwoRangeBytes;
}

int fill_command(uint8_t* out, uint8_t code, bool verify, uint32_t start, uint32_t range_bytes, const uint8_t* pattern,
                 uint32_t pattern_bytes) {
  uint8_t* p = head(out, kFill, code, verify ? 1 : 0);
  p = wvdi::put_be32(wvdi::put_be32(wvdi::put_be32(p, start), range_bytes), pattern_bytes);
  if (pattern_bytes) std::memcpy(p, pattern, pattern_bytes);
  p[pattern_bytes] = 0x00;
  return kFillHead + static_cast<int>(pattern_bytes);
}

bool fill_aligned(uint32_t address, int32_t width) {
  switch (width) {
    case 1: return (address & 1) == 0;
    case 2: return (address & 3) == 0;
    case 3: return (address & 7) == 0;
    default: return true;
  }
}

FillPlan fill_plan(const uint8_t* pattern, uint32_t pattern_bytes, uint8_t code, uint32_t range_bytes) {
  const uint32_t unit = std::max<uint32_t>(1, unit_of_code(code));
  FillPlan plan;
  plan.range_bytes = range_bytes - range_bytes % unit;
  const uint32_t repeated = pattern_bytes * unit;
  plan.pattern.resize(std::min(repeated, plan.range_bytes));
  for (uint32_t i = 0; i < plan.pattern.size(); ++i) plan.pattern[i] = pattern[i % pattern_bytes];
  return plan;
}

int set_rom_areas(RomAreas& areas, int32_t count, const deb_addr_range* ranges) {
  int32_t next = 0;
  for (int j = 0; j < 2; ++j) {
    RomSlot& slot = areas.slot[j];
    for (;;) {
      if (next >= count) {
        slot = {};
        break;
      }
      const uint32_t start = ranges[next].start.address;
      const uint32_t end = ranges[next].end.address;
      if (start > end) return kErrAddress;
      if (j == 1) {
        RomSlot& first = areas.slot[0];
        if (!first.in_use) {
          slot = {};
          break;
        }
        if (end > first.end) return kErrAddress;
        if (uint64_t{end} + 1 >= first.start) {
          // Reaching the first area joins it; a range inside it leaves it whole.
          first.start = std::min(first.start, start);
          ++next;
          continue;
        }
      }
      slot = {true, start, end};
      ++next;
      break;
    }
  }
  return 0;
}

}  // namespace emu::e4
