// A pane's window on target memory: up to 16 KB of contiguous bytes with
// a flag each telling whether the target gave it, and the copy of them
// taken when the target stopped, against which changes are marked.
#pragma once

#include <array>
#include <cstdint>

#include "debugger/windows/main/memory/memory_target.h"

class MemoryCache {
 public:
  static constexpr uint32_t kSize = 16384;

  // The cache reaches over address..address+n (rounded to whole units of
  // unit bytes); 0, or -1 when a read came short.
  int Fill(MemoryTarget& target, uint32_t address, uint32_t n, int unit);
  // Copies from the address as far as the cache reaches, at most n (n
  // becomes the count copied), reading what is missing first; -1 on a
  // bus problem or a failed read.
  int Read(MemoryTarget& target, uint8_t* out, uint32_t address, uint32_t& n, int unit);
  // Bytes typed over the cache, shown before they reach the target.
  int Write(MemoryTarget& target, const uint8_t* bytes, uint32_t address, uint32_t n, int unit);
  bool IsValid(uint32_t address) const;
  void Reset() { base_ = count_ = 0; }
  // Taken at a stop and a monitoring tick.
  void TakeSnapshot();
  // Whether the byte differs from its copy at the last stop; bytes the
  // snapshot does not hold are unchanged.
  bool Changed(uint32_t address) const;

  uint32_t base() const { return base_; }
  uint32_t count() const { return count_; }
  uint32_t snapshot_base() const { return snap_base_; }
  uint32_t snapshot_count() const { return snap_count_; }

 private:
  int read_block(MemoryTarget& target, uint32_t a, uint32_t n, int unit, uint32_t at);
  void merge_snapshot();

  uint32_t base_ = 0, count_ = 0;
  std::array<uint8_t, kSize> data_{}, valid_{};
  uint32_t snap_base_ = 0, snap_count_ = 0;
  std::array<uint8_t, kSize> snap_{};
};
