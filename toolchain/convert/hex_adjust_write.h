// The records of an adjusted image.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "toolchain/convert/hex_tool_frame.h"
#include "toolchain/convert/srec.h"

namespace convert {

struct AdjustedImage {
  const uint8_t* bytes = nullptr;  // last - first + 1 of them
  uint32_t first = 0;              // the output range
  uint32_t last = 0;
  uint32_t length = 16;            // data bytes a record, a power of two
  bool start_address_seen = false;
  uint32_t start_address = 0;
};

// Calls each(address, count) for the records first..last (inclusive) is
// cut into: each ends before a multiple of length or at last. each answers
// false to stop.
template <class Each>
void for_each_aligned_record(uint32_t first, uint32_t last, uint32_t length, Each each) {
  uint64_t at = first;
  while (at <= last) {
    const uint64_t next = (at / length + 1) * length;
    const uint64_t stop = next - 1 < last ? next - 1 : last;
    if (!each(static_cast<uint32_t>(at), static_cast<size_t>(stop - at + 1))) return;
    at = stop + 1;
  }
}

// False after a message or Ctrl-C; a failed write shows when the output is
// closed.
bool write_adjusted_ihex(HexToolRun& run, std::FILE* file, const AdjustedImage& image);
bool write_adjusted_srec(HexToolRun& run, std::FILE* file, const AdjustedImage& image, char type,
                         const std::optional<SrecRecord>& header);

}  // namespace convert
