// A growable byte buffer of the analysis database: little-endian fields,
// strings padded to four bytes with 0xFF, and fields patched in place
// once the values they hold are known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace ana {

class DbBuffer {
 public:
  // The capacity the first append takes: 1024 bytes for a file's areas;
  // an entity's parts, thousands of them, start small.
  explicit DbBuffer(size_t first = 1024) : first_(first) {}

  void append(const void* bytes, size_t n) {
    // An empty text or area may come with no storage at all.
    if (n == 0) return;
    reserve_for(n);
    std::memcpy(data_.data() + pos_, bytes, n);
    pos_ += n;
    if (pos_ > size_) size_ = pos_;
  }
  void u16(uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    append(b, 2);
  }
  void u32(uint32_t v) {
    uint8_t b[4];
    put32(b, v);
    append(b, 4);
  }
  // The text, its NUL and the padding.
  void string(std::string_view s) {
    append(s.data(), s.size());
    const uint8_t nul = 0;
    append(&nul, 1);
    pad();
  }
  void pad() {
    static const uint8_t fill[3] = {0xFF, 0xFF, 0xFF};
    if (pos_ % 4) append(fill, 4 - pos_ % 4);
  }
  void patch32(size_t offset, uint32_t v) {
    if (offset + 4 > data_.size()) return;
    put32(data_.data() + offset, v);
  }
  void patch16(size_t offset, uint16_t v) {
    if (offset + 2 > data_.size()) return;
    data_[offset] = static_cast<uint8_t>(v);
    data_[offset + 1] = static_cast<uint8_t>(v >> 8);
  }
  // The write position goes back to the start; the size stays the highest
  // position reached.
  void rewind() { pos_ = 0; }

  size_t pos() const { return pos_; }
  size_t size() const { return size_; }
  bool empty() const { return pos_ == 0; }
  const uint8_t* data() const { return data_.data(); }

  // Where an entity's header part landed in the entity table.
  uint32_t record_offset = 0;

  // The padded length of a string: its bytes and NUL, to a multiple of 4.
  static uint32_t padded_length(size_t n) { return static_cast<uint32_t>((n + 1 + 3) & ~size_t{3}); }

 private:
  static void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  // Each growth adds the size, twice the request and 4096, so appends
  // stay amortised constant.
  void reserve_for(size_t n) {
    if (pos_ + n < data_.size()) return;
    size_t cap = data_.empty() ? first_ : data_.size();
    if (pos_ + n >= cap) cap = data_.size() + size_ + 2 * n + 4096;
    data_.resize(cap);
  }

  size_t first_;
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
  size_t size_ = 0;
};

}  // namespace ana
