// Building record parts: a buffer that starts after the kind byte and
// the length, appends big-endian numbers, counted strings and sized
// numbers, and is framed with its check byte when it is written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/omf/omf.h"

namespace omf {

// Frames the part in buf[0..length): kind byte (plus 0x80 unless
// continued), the length field (length + 1) and the check byte at
// buf[length]; gives length + 1, the bytes to write.
size_t frame_part(uint8_t kind, bool continued, uint8_t* buf, size_t length);

// The appends do not test the limit: a writer asks `fits` before each
// entry and frames a continued part when the entry does not fit.
class PartBuffer {
 public:
  // `limit`: the most bytes a part may hold before its check byte.
  explicit PartBuffer(size_t limit = kMaxPartBeforeCheck);

  void start(uint8_t kind);           // empty, for a record of that kind
  uint8_t kind() const { return kind_; }

  // In line: the linker writes a section record of a dozen fields for
  // every section it places.
  void put1(uint32_t v) { data_.push_back(static_cast<uint8_t>(v)); }
  void put2(uint32_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    data_.insert(data_.end(), b, b + 2);
  }
  void put4(uint32_t v);
  void put_number(uint32_t v, int width);   // 1, 2 or 4 bytes, most significant first (else nothing)
  void put_bytes(const uint8_t* bytes, size_t count);
  void put_counted(std::string_view text);  // length byte (at most 255 bytes kept), text
  void put_sized(uint32_t v, bool signed_rule);
  // Overwrites a byte already appended (offset from the part's start, so
  // the first body byte is at kPartHeader).
  void patch1(size_t offset, uint8_t v);

  // Whether n more bytes fit below the limit.
  bool fits(size_t n) const { return data_.size() + n <= limit_; }
  size_t size() const { return data_.size(); }           // header included
  size_t body_size() const { return data_.size() - kPartHeader; }
  bool empty() const { return data_.size() == kPartHeader; }
  const uint8_t* body() const { return data_.data() + kPartHeader; }

  // The framed part (check byte included); the buffer starts afresh with
  // the same kind.
  const std::vector<uint8_t>& frame(bool continued);
  void clear();

 private:
  std::vector<uint8_t> data_;
  std::vector<uint8_t> framed_;
  size_t limit_;
  uint8_t kind_ = 0;
};

}  // namespace omf
