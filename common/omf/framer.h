// The one record framer of the object-file library: parts of object,
// absolute and library modules read from a buffer in memory or from a
// file, each with its length and check byte checked, and continued parts
// joined into records. Every reader of such files frames through it; what
// a fault means to the user (a message number) is the reader's to say.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <array>
#include <span>
#include <vector>

#include "common/omf/omf.h"

namespace omf {

// What framing found wrong, or kNone.
enum class FrameFault : uint8_t {
  kNone,
  kEnd,              // no byte where a part should begin
  kTruncatedLength,  // the data ends inside the length field
  kLengthTooSmall,   // a length below the kind, length and check bytes
  kLengthTooLarge,   // a length above the reader's limit
  kTruncatedBody,    // the data ends inside the body or before the check byte
  kCheckByte,        // the part was read whole (and passed), its check byte is wrong
  kUnknownKind,      // a kind byte outside the reader's known kinds (set_known_kinds)
  kKindChanged,      // a continued part of another kind
  kEndInRecord,      // the data ends where a continued record's next part should begin
  kReadError,
  kNoMemory,
};

// Kinds (their low seven bits) a reader takes, indexed by kind.
using KindSet = std::array<bool, 128>;

// One part, its bytes in the framer's keeping until the next read.
struct FramedPart {
  uint8_t kind_byte = 0;          // as stored, bit 7 included
  uint8_t length_width = 2;       // bytes of the length field
  uint32_t length = 0;            // the length field: the whole part
  uint64_t offset = 0;            // of the kind byte
  std::span<const uint8_t> bytes; // the whole part: kind, length, body, check byte
  uint8_t found = 0;              // kCheckByte: the check byte read
  uint8_t expected = 0;           // and the one the bytes give

  uint8_t kind() const { return kind_byte & 0x7F; }
  bool last() const { return (kind_byte & kLastPart) != 0; }
  std::span<const uint8_t> body() const {
    return bytes.subspan(1u + length_width, length - 2u - length_width);
  }
};

// A record: the bodies of its parts joined.
struct FramedRecord {
  uint8_t kind = 0;               // the kind of its parts, bits 0-6
  uint64_t offset = 0;            // of its first part
  uint32_t parts = 0;
  uint32_t largest_part = 0;      // the largest length field
  uint64_t largest_offset = 0;    // where that part starts
  // One part: its body where the framer keeps it (nothing copied); more:
  // `joined`.
  std::span<const uint8_t> body;
  std::vector<uint8_t> joined;
  FramedPart last;                // the last part read: on a fault, the one at fault
};

class Framer {
 public:
  Framer() = default;
  // Over bytes in memory (kept as a view: never of a temporary); offsets
  // count from `base`.
  explicit Framer(std::span<const uint8_t> data, uint64_t base = 0) { bind(data, base); }
  explicit Framer(std::vector<uint8_t>&&, uint64_t = 0) = delete;
  // Over a file from its current position, which is `position`.
  Framer(std::FILE* file, uint64_t position) { bind(file, position); }

  void bind(std::span<const uint8_t> data, uint64_t base = 0);
  void bind(std::FILE* file, uint64_t position);
  std::FILE* file() const { return file_; }

  // The largest part taken (its length field); 0 takes any.
  void set_max_part(uint32_t max) { max_part_ = max; }
  // Only parts of these kinds taken (the set kept as a view, so it must
  // outlive the framer's use); null takes any. The kind is judged once
  // its length field has come, before the length.
  void set_known_kinds(const KindSet* kinds) { known_kinds_ = kinds; }
  // Format 2: length fields of four bytes, but for the start records and
  // the library header.
  void set_wide_lengths(bool wide) { wide_lengths_ = wide; }

  // The next part. A fault leaves the position where reading stopped; a
  // part with a wrong check byte is read past and given with kCheckByte,
  // so a reader that skips parts unseen may go on.
  FrameFault next_part(FramedPart& part) {
    if (FrameFault f; next_part_in_memory(part, f)) return f;
    return next_part_into({}, part);
  }
  // As next_part, the part's bytes put into `room` when it holds them
  // (read straight into it from a file), else kept as next_part keeps them.
  FrameFault next_part_into(std::span<uint8_t> room, FramedPart& part);
  // The next record, its continued parts joined (bit 7 marks the last).
  FrameFault next_record(FramedRecord& record);
  // The rest of the record `first` begins; `framed`, when given, gets
  // every part's bytes as they were.
  FrameFault join(const FramedPart& first, FramedRecord& record, std::vector<uint8_t>* framed = nullptr);

  // The next kind byte without reading it; -1 at the end.
  int peek_kind();
  uint64_t position() const { return position_; }
  // To a part boundary found earlier; false when the file cannot go there.
  bool seek(uint64_t position);
  size_t buffer_capacity() const { return buffer_.capacity(); }
  void release_buffer() { std::vector<uint8_t>().swap(buffer_); }

 private:
  // The common part of bytes in memory (a 2-byte length, whole, within
  // the limits) framed in line, as next_part_into frames it: a link reads
  // millions of parts of a few dozen bytes, and the call and the checks of
  // the general path were a tenth of its instructions. False leaves the
  // part to next_part_into, the framer untouched.
  bool next_part_in_memory(FramedPart& part, FrameFault& fault) {
    if (file_) return false;
    const size_t at = static_cast<size_t>(position_ - base_);
    if (at >= data_.size() || data_.size() - at < 3) return false;
    const uint8_t* p = data_.data() + at;
    if (wide_lengths_ || (known_kinds_ && !(*known_kinds_)[p[0] & 0x7F])) return false;
    const uint32_t total = uint32_t{p[1]} << 8 | p[2];
    if (total < 4 || (max_part_ != 0 && total > max_part_) || data_.size() - at < total) return false;
    part.kind_byte = p[0];
    part.length_width = 2;
    part.length = total;
    part.offset = position_;
    part.bytes = std::span<const uint8_t>(p, total);
    position_ += total;
    const uint8_t want = check_byte(p, total - 1);
    part.found = part.expected = 0;
    fault = FrameFault::kNone;
    if (p[total - 1] != want) {
      part.found = p[total - 1];
      part.expected = want;
      fault = FrameFault::kCheckByte;
    }
    return true;
  }
  int length_width(uint8_t kind_byte) const;
  // n bytes of the file into buffer_ from `from`, grown chunk by chunk so
  // that a length the file does not hold allocates no more than arrives.
  FrameFault read_file(size_t from, size_t n);

  std::span<const uint8_t> data_;
  uint64_t base_ = 0;
  std::FILE* file_ = nullptr;
  uint64_t position_ = 0;
  uint32_t max_part_ = 0;
  const KindSet* known_kinds_ = nullptr;
  bool wide_lengths_ = false;
  std::vector<uint8_t> buffer_;
};

}  // namespace omf
