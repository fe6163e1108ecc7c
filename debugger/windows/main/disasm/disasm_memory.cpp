/*
 * Serves reads from one unbroken run of cached bytes, valid_ of them from address start_. When a
 * request reaches outside the run, Read calls fill, which clips the range to the address space and
 * to one accessible area, then replaces the run or extends it at either end through read_into.
 * Bytes that cannot be had show as a smaller count with result 0.
 */
#include "debugger/windows/main/disasm/disasm_memory.h"

#include <algorithm>
#include <cstring>

#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kAddressEnd = 0x1000000;
inline constexpr uint32_t kErrOutsideMap = 267;
inline constexpr int kErrNoMap = 4;

bool accessible(const map_area& a) { return (a.kind & 7) != 0; }

}  // namespace

int DisasmMemory::Reset() {
  valid_ = 0;
  start_ = 0;
  return ReadMapAreas();
}

int DisasmMemory::ReadMapAreas() {
  DisasmTarget& target = disasm_target();
  guarded_ = target.map_guarded();
  areas_.clear();
  if (!guarded_) return 0;
  std::vector<map_area> read;
  const int result = target.map_areas(read);
  // A missing map is no error, but guarded_ stays set with no areas, so fill finds none and reads
  // nothing.
  if (result == kErrNoMap) return 0;
  if (result != 0) return result;
  // Touching accessible areas read as one, so a fill may cross their seam.
  for (const map_area& a : read) {
    if (static_cast<int>(areas_.size()) == kMaxAreas) break;
    if (!areas_.empty() && accessible(areas_.back()) && accessible(a) && a.start.address == areas_.back().end + 1)
      areas_.back().end = a.end;
    else
      areas_.push_back(a);
  }
  return 0;
}

int DisasmMemory::Read(uint8_t* buffer, uint32_t address, int* count) {
  const auto wanted = static_cast<uint64_t>(std::max(*count, 0));
  // With 64 bytes from 0x100, 4 bytes at 0x13C fit (60 + 4), but 4 at 0x13E do not (62 + 4).
  const bool inside = address >= start_ && address - start_ + wanted <= static_cast<uint64_t>(valid_);
  if (!inside) {
    if (disasm_target().bus_busy()) return -1;
    if (const int result = fill(address, kFillSize); result != 0) return result;
  }
  int copied = 0;
  while (copied < *count && address >= start_ && address + static_cast<uint32_t>(copied) - start_ <
                                                     static_cast<uint32_t>(valid_)) {
    buffer[copied] = bytes_[address + static_cast<uint32_t>(copied) - start_];
    ++copied;
  }
  *count = copied;
  return 0;
}

int DisasmMemory::fill(uint32_t a, uint32_t length) {
  if (length == 0) return 0;
  // An offset from a, not an address: 64 bytes asked at 0xFFFFF0 give 15. It needs a below
  // kAddressEnd.
  uint32_t last = std::min<uint32_t>(length, kAddressEnd - a) - 1;
  if (guarded_) {
    auto area = std::find_if(areas_.begin(), areas_.end(), [a](const map_area& m) {
      return accessible(m) && m.start.address <= a && a <= m.end;
    });
    if (area == areas_.end()) return 0;
    if (a + last > area->end) last = area->end - a;
  }
  uint32_t got = 0;
  if (a < start_ && valid_ > 0) {
    if (a + last < start_) {
      valid_ = 0;
      start_ = a;
      return read_into(a, last + 1, 0, &got);
    }
    // The bytes in front are read and the old ones kept behind them.
    const uint32_t front = start_ - a;
    const int keep = std::min(valid_, kCacheSize - static_cast<int>(front));
    std::memmove(bytes_.data() + front, bytes_.data(), static_cast<size_t>(std::max(keep, 0)));
    start_ = a;
    valid_ = 0;
    const int result = read_into(a, front, 0, &got);
    // The old bytes count again only if the front was read in full; otherwise a gap would lie
    // before them.
    if (result == 0 && got == front) valid_ = static_cast<int>(front) + std::max(keep, 0);
    return result;
  }
  if (valid_ == 0 || a > start_ + static_cast<uint32_t>(valid_)) {
    start_ = a;
    valid_ = 0;
    return read_into(a, last + 1, 0, &got);
  }
  const uint32_t end = start_ + static_cast<uint32_t>(valid_);
  if (a + last < end) return 0;
  const uint32_t missing = a + last - end + 1;
  if (valid_ + static_cast<int>(missing) > kCacheSize) {
    // With 1000 valid bytes and 64 missing, 40 go from the front. The address end stays right, as
    // start_ and valid_ shift by equal amounts.
    const int drop = valid_ + static_cast<int>(missing) - kCacheSize;
    std::memmove(bytes_.data(), bytes_.data() + drop, static_cast<size_t>(valid_ - drop));
    start_ += static_cast<uint32_t>(drop);
    valid_ -= drop;
  }
  return read_into(end, missing, valid_, &got);
}

int DisasmMemory::read_into(uint32_t address, uint32_t count, int offset, uint32_t* got) {
  *got = disasm_target().read(address, static_cast<uint16_t>(count), bytes_.data() + offset);
  valid_ = offset + static_cast<int>(*got);
  // A short read is accepted when the first error says the range left the map. For other causes
  // the messages stay pending for the caller.
  if (*got < count && !(err_count() > 0 && err_number_at(0) == kErrOutsideMap)) return -1;
  err_clear();
  return 0;
}
