// Record lines into the output, each built in one buffer and written
// whole; a failed write shows at the end, when the output is finished.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "toolchain/convert/ihex.h"
#include "toolchain/convert/srec.h"

namespace convert {

struct LineWriter {
  std::FILE* file = nullptr;
  char line[kSrecLineMax > kIhexLineMax ? kSrecLineMax : kIhexLineMax];

  void put(size_t n) { std::fwrite(line, 1, n, file); }

  // Rewrites the first record of the file, one of the same length, and
  // goes on at the end.
  void rewrite_first(size_t n) {
    if (std::fseek(file, 0, SEEK_SET) != 0) return;
    put(n);
    std::fseek(file, 0, SEEK_END);
  }
};

// Calls each(address, count) for the records of kDataPerRecord bytes (and
// one with the rest) that first..last (inclusive) is written as.
template <class Each>
void for_each_record(uint32_t first, uint32_t last, Each each) {
  uint64_t at = first;
  while (at <= last) {
    const uint64_t n = std::min<uint64_t>(kDataPerRecord, uint64_t{last} - at + 1);
    each(static_cast<uint32_t>(at), static_cast<size_t>(n));
    at += n;
  }
}

}  // namespace convert
