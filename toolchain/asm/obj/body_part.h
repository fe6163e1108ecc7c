// A part of a text or fixup record, built and framed where it lies. The
// program body appends a few bytes for nearly every statement; a general
// part buffer grows a vector for each append and copies the whole part
// to frame it, which cost more than the bytes themselves. The bytes and
// the framing are those of omf::PartBuffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"

namespace qasm::obj {

class BodyPart {
 public:
  static constexpr size_t kLargestUnit = 255;

  // `limit`: the most bytes the part holds before its check byte. A unit
  // that does not fit even an empty part (none does: an instruction or a
  // value is at most 255 bytes) goes past the limit, as it did in the
  // general buffer, and still stays inside.
  BodyPart(uint8_t kind, size_t limit)
      : bytes_(limit + 1 + kLargestUnit), limit_(limit), kind_(static_cast<uint8_t>(kind & 0x7F)) {}

  void clear() { size_ = omf::kPartHeader; }
  bool empty() const { return size_ == omf::kPartHeader; }
  size_t body_size() const { return size_ - omf::kPartHeader; }
  // Whether n more bytes fit below the limit.
  bool fits(size_t n) const { return size_ + n <= limit_; }

  void put1(uint32_t v) { bytes_[size_++] = static_cast<uint8_t>(v); }
  void put2(uint32_t v) {
    bytes_[size_] = static_cast<uint8_t>(v >> 8);
    bytes_[size_ + 1] = static_cast<uint8_t>(v);
    size_ += 2;
  }
  // Callers ask `fits` first.
  void put_bytes(const uint8_t* bytes, size_t count) {
    if (count) std::memcpy(bytes_.data() + size_, bytes, count);
    size_ += count;
  }
  // Overwrites a byte already appended (offset from the part's start).
  void patch1(size_t offset, uint8_t v) { bytes_[offset] = v; }

  // The framed part (check byte included); the part starts afresh.
  std::span<const uint8_t> frame(bool continued) {
    const size_t total = omf::frame_part(kind_, continued, bytes_.data(), size_);
    clear();
    return {bytes_.data(), total};
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t limit_;
  size_t size_ = omf::kPartHeader;
  uint8_t kind_;
};

}  // namespace qasm::obj
