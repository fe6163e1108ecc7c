// The disassembly window's view of target memory: a 1024-byte window
// that slides with the addresses read, filled 64 bytes at a time, and the
// target's memory map when the target refuses accesses outside it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "debugger/windows/main/disasm/disasm_target.h"

class DisasmMemory {
 public:
  static constexpr int kCacheSize = 1024, kFillSize = 64, kMaxAreas = 65;

  // Empties the cache and reads the map again: 0 or the map's error.
  int Reset();
  int ReadMapAreas();
  // Up to count bytes at the address; count out = bytes copied. 0, -1
  // (bus busy or a read error, its messages pending) or the fill's error.
  int Read(uint8_t* buffer, uint32_t address, int* count);

  uint32_t cache_start() const { return start_; }
  int valid() const { return valid_; }
  bool guarded() const { return guarded_; }
  const std::vector<map_area>& areas() const { return areas_; }

 private:
  int fill(uint32_t address, uint32_t length);
  // Reads count bytes into the cache at offset; the bytes read in got.
  int read_into(uint32_t address, uint32_t count, int offset, uint32_t* got);

  uint32_t start_ = 0;
  int valid_ = 0;
  std::array<uint8_t, kCacheSize> bytes_{};
  bool guarded_ = false;
  std::vector<map_area> areas_;
};
