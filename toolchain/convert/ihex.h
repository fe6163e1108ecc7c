// Intel HEX lines: the writer and its fixed records, the strict reader of
// the HEX adjuster and the to-binary converter, and the lenient reader of
// the cross converters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "toolchain/convert/char_input.h"

namespace convert {

inline constexpr size_t kIhexLineMax = 1 + 2 + 4 + 2 + 2 * 255 + 2 + 2;

enum IhexType : uint8_t {
  kIhexData = 0,
  kIhexEnd = 1,
  kIhexSegment = 2,       // base = value * 16
  kIhexStartSegment = 3,  // CS, IP
  kIhexLinear = 4,        // base = value * 65536
  kIhexStartLinear = 5,
};

struct IhexRecord {
  uint8_t length = 0;
  uint16_t offset = 0;
  uint8_t type = 0;
  uint8_t data[255] = {};
  uint8_t checksum = 0;
  // Strict reader: a data record's first address (base + offset), or the
  // start address of an 03 or 05 record.
  uint32_t address = 0;

  // The first n data bytes big-endian, 0 for those the record lacks.
  uint32_t value(size_t n) const {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v << 8 | (i < length ? data[i] : 0);
    return v;
  }
};

// One record's line into out (kIhexLineMax bytes): ":", length, offset,
// type, data, checksum, CR LF. Answers its length.
size_t ihex_put_record(char* out, uint8_t type, uint16_t offset, const uint8_t* data, size_t n);
// The fixed records.
size_t ihex_end_record(char* out);
size_t ihex_segment_record(char* out, uint16_t segment);
size_t ihex_linear_record(char* out, uint16_t upper);
size_t ihex_start_segment_record(char* out, uint16_t cs, uint16_t ip);
size_t ihex_start_linear_record(char* out, uint32_t start);
// The start segment record of a start address of the 20-bit form.
inline size_t ihex_start_segment_of(char* out, uint32_t start) {
  return ihex_start_segment_record(out, static_cast<uint16_t>((start >> 4) & 0xF000),
                                   static_cast<uint16_t>(start & 0xFFFF));
}

// The reader of the adjuster and the to-binary converter: a file begins
// with ":", uses upper-case digits and types 00-05 and ends after an 01
// record. A data record lands at the 02 base plus the 04 base plus its
// offset: the two bases are kept apart and added, so an 04 record leaves
// the 02 base in force (the suite's writers put an 02 record of 0 before
// their first 04 record for that reason). Each file starts at base 0: a
// file without extended records is placed where its own offsets say,
// whatever the file read before it ended with. Faults are kFormat, but for
// kChecksum and kReadError.
class IhexStrictReader {
 public:
  explicit IhexStrictReader(std::FILE* file) : in_(file) {}
  ReadStatus next(IhexRecord& record);

 private:
  CharInput in_;
  bool started_ = false;
  bool ended_ = false;
  uint32_t segment_base_ = 0;  // 02: value x 16
  uint32_t linear_base_ = 0;   // 04: value x 65536
};

// The reader of the cross converters: anything before a ":" is passed
// over, digits of either case count, the type is the caller's to judge.
// kChecksum leaves the record as read; a character that is no digit gives
// kChecksum whatever the sum says. kEnd where a record could begin,
// kFormat inside one.
class IhexLenientReader {
 public:
  explicit IhexLenientReader(std::FILE* file) : in_(file) {}
  ReadStatus next(IhexRecord& record);

 private:
  CharInput in_;
};

}  // namespace convert
