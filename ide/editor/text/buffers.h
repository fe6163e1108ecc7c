// The editor's byte buffers. Their bytes live in a std::string; what they
// keep of the original block layout is the size each would have taken,
// because the loader's, the saver's and the painter's steps grow by
// those rules and the sizes are part of what they promise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace uxo {

// A line buffer of at least 4096 bytes, grown to what a line needs.
class SizedBuffer {
 public:
  static constexpr size_t kMinCapacity = 4096;
  explicit SizedBuffer(size_t size = 0) : capacity_(size < kMinCapacity ? kMinCapacity : size) {}
  // Capacity below size: raised to size.
  void Grow(size_t size) {
    if (capacity_ < size) capacity_ = size;
  }
  void Clear() { bytes_.clear(); }
  size_t capacity() const { return capacity_; }
  std::string& bytes() { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  size_t capacity_;
  std::string bytes_;
};

// Appended text in blocks of whole hundreds plus a 16-byte header.
class TextBuffer {
 public:
  void Append(std::string_view bytes) {
    const size_t n = bytes.size();
    if (allocation_ == 0) allocation_ = (n / 100 + 1) * 100 + 16;
    else if (allocation_ - 16 < data_.size() + n) allocation_ = ((data_.size() + n) / 100 + 1) * 100 + 16;
    data_.append(bytes);
  }
  void clear() { data_.clear(); }
  // The block the buffer would take, header included.
  size_t allocation() const { return allocation_; }
  size_t used() const { return data_.size(); }
  std::string& bytes() { return data_; }
  const std::string& bytes() const { return data_; }

 private:
  size_t allocation_ = 0;
  std::string data_;
};

// Appended bytes in steps the owner picks (the loader the file's size, the
// saver the text's length).
class GrowBuffer {
 public:
  void Append(std::string_view bytes, size_t step) {
    if (step == 0) step = 100;
    const size_t need = data_.size() + bytes.size();
    if (need > capacity_) {
      capacity_ = (need / step + 1) * step;
      data_.reserve(capacity_);
    }
    data_.append(bytes);
  }
  void clear() {
    data_.clear();
    data_.shrink_to_fit();
    capacity_ = 0;
  }
  size_t capacity() const { return capacity_; }
  std::string& bytes() { return data_; }
  const std::string& bytes() const { return data_; }

 private:
  size_t capacity_ = 0;
  std::string data_;
};

}  // namespace uxo
