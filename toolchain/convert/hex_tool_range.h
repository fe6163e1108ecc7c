// The image of one address range that the adjusters and the to-binary
// converters build from their inputs: filled with the pad byte, then every
// input read in order with the strict reader of its format, the bytes
// inside the range stored (a later byte wins), those outside dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "toolchain/convert/hex_tool_frame.h"
#include "toolchain/convert/srec.h"

namespace convert {

enum class HexInputFormat : uint8_t { kIntelHex, kSrec };

// A range of this many bytes or more is message 144.
inline constexpr uint64_t kHexRangeLimit = 0x80000000u;

struct HexRangeImage {
  uint32_t start = 0;  // the range, both ends inside it
  uint32_t end = 0;
  std::unique_ptr<uint8_t[]> bytes;  // end - start + 1 of them
  // The start address of the last 03/05 or S7/S8/S9 record of any input.
  bool start_address_seen = false;
  uint32_t start_address = 0;
  // The first S0 record of the run (S-format).
  std::optional<SrecRecord> header;

  uint64_t size() const { return uint64_t{end} - start + 1; }
};

// The range's size in bytes.
constexpr uint64_t hex_range_size(uint32_t start, uint32_t end) { return uint64_t{end} - start + 1; }

// Builds the image of the run's -ran over its inputs: message 144 for a
// range too large, 936 when memory runs out, then for each input 113 when
// it cannot be opened, 138 for a record fault, 115 for a read error.
// False after a message (or Ctrl-C); nothing is written.
bool hex_range_read(HexToolRun& run, HexInputFormat format, HexRangeImage& image);

}  // namespace convert
