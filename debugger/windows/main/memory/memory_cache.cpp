/*
 * Serves target memory to a pane from one contiguous run of bytes, going to the target when a
 * request reaches past that run. Read and Write call Fill on such a miss, Fill stretches or
 * replaces the run through read_block, and merge_snapshot then adds the new bytes to the copy
 * taken at the stop. Data and snapshot are indexed by address minus their own base, so moving a
 * base must go with the same shift of its bytes. A failed fill empties the run but leaves the
 * snapshot in place.
 */
#include "debugger/windows/main/memory/memory_cache.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t round_up(uint32_t n, uint32_t unit) { return (n + unit - 1) / unit * unit; }

}  // namespace

// Walks the n bytes in readable and closed stretches, storing from cache offset at. Only whole
// units count: with unit 4 an answer of 10 gives 8 readable bytes, and -3 closes 4. A closed
// stretch is raised to one unit and then cut to what is left, so the loop moves on even after an
// answer of 0.
int MemoryCache::read_block(MemoryTarget& target, uint32_t a, uint32_t n, int unit, uint32_t at) {
  const auto u = static_cast<uint32_t>(unit);
  uint32_t done = 0;
  while (done < n) {
    const uint32_t left = n - done;
    const std::optional<int32_t> access = target.CheckAccess(a + done, left, unit);
    // Without the target's check every unit is read and taken as given.
    uint32_t readable = access ? (*access > 0 ? static_cast<uint32_t>(*access) / u * u : 0) : left;
    readable = std::min(readable, left);
    if (readable < u) {
      uint32_t closed = access && *access < 0 ? round_up(static_cast<uint32_t>(-static_cast<int64_t>(*access)), u) : u;
      closed = std::min(std::max(closed, u), left);
      std::memset(&valid_[at + done], 0, closed);
      std::memset(&data_[at + done], 0, closed);
      done += closed;
      continue;
    }
    const int units = static_cast<int>(readable / u);
    const int got = target.Read(a + done, unit, units, &data_[at + done]);
    // The check promised these bytes, so a short read fails the whole block, and Fill then resets
    // the cache.
    if (got < units && access) return -1;
    if (got < units) {
      // Without the check a short read is the only word on what can be
      // read: what came is shown, the rest of the block cannot be.
      target.ClearMessages();
      const uint32_t came = static_cast<uint32_t>(std::max(got, 0)) * u;
      std::memset(&valid_[at + done], 1, came);
      std::memset(&valid_[at + done + came], 0, readable - came);
      std::memset(&data_[at + done + came], 0, readable - came);
      done += readable;
      continue;
    }
    std::memset(&valid_[at + done], 1, readable);
    done += readable;
  }
  return 0;
}

int MemoryCache::Fill(MemoryTarget& target, uint32_t address, uint32_t n, int unit) {
  const auto u = static_cast<uint32_t>(std::max(unit, 1));
  n = std::min(n / u * u, kSize);
  if (n == 0) return 0;
  const uint32_t a = address & ~0xFu;
  // Growing downwards takes n bytes below the base, not just the gap: with base 0x1000, a request
  // for 256 at 0xF80 moves the base to 0xF00. Near address 0 it takes what lies below the base.
  const uint32_t before = std::min(base_, n);
  n = std::min<uint32_t>(n, kMemAddressEnd - a);
  const uint64_t end = uint64_t{base_} + count_;
  int result = 0;
  // One base and count cannot describe two runs, so a request that leaves a gap replaces the run.
  // A request starting exactly at end is appended instead.
  if (count_ == 0 || (a < base_ && a + n - 1 < base_) || end < a) {
    base_ = a;
    count_ = 0;
    result = read_block(target, a, n, unit, 0);
    if (result == 0) count_ = n;
  } else if (a < base_) {
    const uint32_t keep = std::min(count_, kSize - before);
    // The old bytes must move up before the read fills offset 0; what no longer fits in kSize
    // falls off the top.
    std::memmove(&data_[before], &data_[0], keep);
    std::memmove(&valid_[before], &valid_[0], keep);
    base_ -= before;
    count_ = keep + before;
    result = read_block(target, base_, before, unit, 0);
  } else if (uint64_t{a} + n > end && end < kMemAddressEnd) {
    const auto wanted = static_cast<uint32_t>(uint64_t{a} + n - end);
    // Room comes from the lowest addresses. end was computed before this shift and stays right as
    // the read address, while count_ gives the new offset.
    if (count_ + wanted > kSize) {
      const uint32_t drop = count_ + wanted - kSize;
      std::memmove(&data_[0], &data_[drop], count_ - drop);
      std::memmove(&valid_[0], &valid_[drop], count_ - drop);
      base_ += drop;
      count_ -= drop;
    }
    result = read_block(target, static_cast<uint32_t>(end), wanted, unit, count_);
    if (result == 0) count_ += wanted;
  }
  // A half-read block would leave the cache with a hole in it.
  if (result != 0) Reset();
  return result;
}

int MemoryCache::Read(MemoryTarget& target, uint8_t* out, uint32_t address, uint32_t& n, int unit) {
  // A hit is answered without asking the bus. After a miss the run may still end early: 16 bytes
  // at 0xFFFFF8 in an empty cache come back as n = 8, because Fill stops at the end of the address
  // space.
  if (count_ == 0 || address < base_ || uint64_t{address} - base_ + n > count_) {
    if (target.BusStatus() != 0) return -1;
    if (Fill(target, address, 256, unit) != 0) return -1;
    merge_snapshot();
  }
  uint32_t copied = 0;
  if (count_ != 0 && address >= base_ && address - base_ < count_) {
    copied = std::min(n, count_ - (address - base_));
    std::memcpy(out, &data_[address - base_], copied);
  }
  n = copied;
  return 0;
}

// Apart from a fill on a miss, this changes the cached bytes alone. Flags and snapshot stay, so a
// typed byte that differs from its copy counts as changed. Bytes beyond the run are dropped and
// the result is still 0.
int MemoryCache::Write(MemoryTarget& target, const uint8_t* bytes, uint32_t address, uint32_t n, int unit) {
  if (count_ == 0 || address < base_ || uint64_t{address} - base_ + n > count_) {
    if (Fill(target, address, 256, unit) != 0) return -1;
    merge_snapshot();
  }
  if (count_ == 0 || address < base_ || address - base_ >= count_) return 0;
  std::memcpy(&data_[address - base_], bytes, std::min(n, count_ - (address - base_)));
  return 0;
}

bool MemoryCache::IsValid(uint32_t address) const {
  if (address < base_) return false;
  const uint32_t offset = address - base_;
  return offset < count_ && offset < kSize && valid_[offset] != 0;
}

void MemoryCache::TakeSnapshot() {
  snap_base_ = base_;
  snap_count_ = count_;
  std::memcpy(snap_.data(), data_.data(), count_);
}

// Bytes the cache read after the stop join the snapshot as they are now:
// memory first seen after a step counts as unchanged.
void MemoryCache::merge_snapshot() {
  if (count_ == 0) return;
  const uint64_t end = uint64_t{base_} + count_, snap_end = uint64_t{snap_base_} + snap_count_;
  if (snap_count_ == 0 || end < snap_base_ || base_ > snap_end) {
    TakeSnapshot();
    return;
  }
  if (base_ < snap_base_) {
    const uint32_t before = snap_base_ - base_;
    const uint32_t keep = std::min(snap_count_, kSize - before);
    std::memmove(&snap_[before], &snap_[0], keep);
    std::memcpy(&snap_[0], &data_[0], before);
    snap_base_ = base_;
    snap_count_ = keep + before;
  }
  // Computed after the front was joined, as that may have changed the count; the drop below moves
  // the base but not this end.
  const uint64_t now_end = uint64_t{snap_base_} + snap_count_;
  if (end > now_end) {
    auto extra = static_cast<uint32_t>(end - now_end);
    if (snap_count_ + extra > kSize) {
      const uint32_t drop = snap_count_ + extra - kSize;
      std::memmove(&snap_[0], &snap_[drop], snap_count_ - drop);
      snap_base_ += drop;
      snap_count_ -= drop;
    }
    std::memcpy(&snap_[snap_count_], &data_[static_cast<uint32_t>(now_end) - base_], extra);
    snap_count_ += extra;
  }
}

bool MemoryCache::Changed(uint32_t address) const {
  if (count_ == 0 || snap_count_ == 0 || address < base_ || address < snap_base_) return false;
  const uint32_t offset = address - base_, snap_offset = address - snap_base_;
  if (offset >= count_ || snap_offset >= snap_count_) return false;
  return data_[offset] != snap_[snap_offset];
}
