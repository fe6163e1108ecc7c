// S-format (Motorola S-record) lines: the writer, the strict reader of the
// adjuster and the to-binary converter, and the lenient reader of the
// cross converters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "toolchain/convert/char_input.h"

namespace convert {

// The longest line: count FF, two digits a byte, "S", type, CR LF.
inline constexpr size_t kSrecLineMax = 2 + 2 * 256 + 2;
// An S0 header holds at most this many bytes of the output's name.
inline constexpr size_t kSrecHeaderText = 252;

// The bytes of a data record of 16 bytes, the form every writer here uses.
inline constexpr size_t kDataPerRecord = 16;

// Address bytes of a record type: 2 for S0, S1, S9; 3 for
// S2, S8; 4 for S3, S7; 0 for S5 (a count) and the types the suite does
// not use.
constexpr int srec_address_width(char type) {
  switch (type) {
    case '0': case '1': case '9': return 2;
    case '2': case '8': return 3;
    case '3': case '7': return 4;
    default: return 0;
  }
}

struct SrecRecord {
  char type = 0;      // the character after "S"; 0 when the input ended (lenient)
  uint8_t count = 0;
  uint8_t payload[255] = {};  // address and data: count - 1 bytes
  size_t length = 0;
  uint8_t checksum = 0;

  // The first width payload bytes, big-endian (width no more than length).
  uint32_t address(int width) const {
    uint32_t a = 0;
    for (int i = 0; i < width; ++i) a = a << 8 | payload[i];
    return a;
  }
  std::span<const uint8_t> data(int width) const { return {payload + width, length - width}; }
};

// The whole line of one record into out (kSrecLineMax bytes): "S", type,
// count (width + n + 1), the address in width bytes, the data, the
// checksum, CR LF. n + width must stay below 255. Answers its length.
size_t srec_put_record(char* out, char type, uint32_t address, int width, const uint8_t* data, size_t n);

// The reader of the adjuster and the to-binary converter: a file must
// begin with "S", start with one S0, use upper-case digits, keep S5 and
// the data records in agreement and end terminated. Every fault is
// kFormat, but for kChecksum (a wrong sum) and kReadError.
class SrecStrictReader {
 public:
  explicit SrecStrictReader(std::FILE* file) : in_(file) {}
  ReadStatus next(SrecRecord& record);

 private:
  ReadStatus end_of_file() const;
  CharInput in_;
  bool started_ = false;
  bool header_ = false;
  bool count_seen_ = false;
  uint64_t count_value_ = 0;
  uint64_t data_records_ = 0;
  bool terminated_ = false;
};

// The reader of the cross converters: anything before an "S" is passed
// over, the type is the caller's to judge, digits of either case count.
// kChecksum leaves the record as read; a character that is no digit
// gives kChecksum too, whatever the sum says. kEnd where a record could
// begin, kFormat inside one or for a count below 3.
class SrecLenientReader {
 public:
  explicit SrecLenientReader(std::FILE* file) : in_(file) {}
  ReadStatus next(SrecRecord& record);

 private:
  CharInput in_;
};

}  // namespace convert
