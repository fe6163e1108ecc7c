#include "toolchain/convert/hex_adjust_write.h"

#include <algorithm>

#include "toolchain/convert/ihex.h"
#include "toolchain/convert/line_writer.h"

namespace convert {

namespace {

constexpr uint32_t kBlockSize = 0x10000;
// Blocks below this one take 02 records, those from it 04 records.
constexpr uint32_t kFirstLinearBlock = 0x10;
constexpr uint32_t kFirstStartLinear = 0x100000;

bool inside(const AdjustedImage& image, uint32_t address) { return address >= image.first && address <= image.last; }

// Writes a line unless Ctrl-C came first.
bool put(HexToolRun& run, LineWriter& w, size_t n) {
  if (!hex_tool_go_on(run)) return false;
  w.put(n);
  return true;
}

}  // namespace

bool write_adjusted_ihex(HexToolRun& run, std::FILE* file, const AdjustedImage& image) {
  LineWriter w{file, {}};
  bool segment_written = false, segment_reset = false;
  uint64_t at = image.first;
  while (at <= image.last) {
    const uint32_t block = static_cast<uint32_t>(at >> 16);
    if (block >= kFirstLinearBlock) {
      if (segment_written && !segment_reset) {
        if (!put(run, w, ihex_segment_record(w.line, 0))) return false;
        segment_reset = true;
      }
      if (!put(run, w, ihex_linear_record(w.line, static_cast<uint16_t>(block)))) return false;
    } else if (block != 0) {
      if (!put(run, w, ihex_segment_record(w.line, static_cast<uint16_t>(block * 0x1000)))) return false;
      segment_written = true;
    }
    const uint32_t block_last = std::min<uint64_t>(uint64_t{block} * kBlockSize + kBlockSize - 1, image.last);
    bool ok = true;
    for_each_aligned_record(static_cast<uint32_t>(at), block_last, image.length, [&](uint32_t address, size_t n) {
      const uint8_t* data = image.bytes + (address - image.first);
      return ok = put(run, w, ihex_put_record(w.line, kIhexData, static_cast<uint16_t>(address), data, n));
    });
    if (!ok) return false;
    at = uint64_t{block_last} + 1;
  }
  if (image.start_address_seen) {
    const uint32_t start = inside(image, image.start_address) ? image.start_address : 0;
    const size_t n = start >= kFirstStartLinear ? ihex_start_linear_record(w.line, start)
                                                : ihex_start_segment_of(w.line, start);
    if (!put(run, w, n)) return false;
  }
  return put(run, w, ihex_end_record(w.line));
}

bool write_adjusted_srec(HexToolRun& run, std::FILE* file, const AdjustedImage& image, char type,
                         const std::optional<SrecRecord>& header) {
  LineWriter w{file, {}};
  if (header && !put(run, w, srec_put_record(w.line, '0', 0, 0, header->payload, header->length))) return false;
  const int width = srec_address_width(type);
  bool ok = true;
  for_each_aligned_record(image.first, image.last, image.length, [&](uint32_t address, size_t n) {
    return ok = put(run, w, srec_put_record(w.line, type, address, width, image.bytes + (address - image.first), n));
  });
  if (!ok) return false;
  // S9 ends S1 records, S8 S2 ones and S7 S3 ones.
  const char end_type = static_cast<char>('0' + 10 - (type - '0'));
  uint32_t start = image.start_address_seen && inside(image, image.start_address) ? image.start_address : 0;
  if (width < 4) start &= (uint32_t{1} << (8 * width)) - 1;
  return put(run, w, srec_put_record(w.line, end_type, start, width, nullptr, 0));
}

}  // namespace convert
