#include "common/omf/part_writer.h"

#include <algorithm>

#include "common/bytes/byte_writer.h"

namespace omf {

size_t frame_part(uint8_t kind, bool continued, uint8_t* buf, size_t length) {
  const size_t total = length + 1;
  buf[0] = static_cast<uint8_t>((kind & 0x7F) | (continued ? 0 : kLastPart));
  buf[1] = static_cast<uint8_t>(total >> 8);
  buf[2] = static_cast<uint8_t>(total);
  buf[length] = check_byte(buf, length);
  return total;
}

PartBuffer::PartBuffer(size_t limit) : limit_(limit) {
  data_.reserve(limit + 1);
  clear();
}

void PartBuffer::start(uint8_t kind) {
  kind_ = static_cast<uint8_t>(kind & 0x7F);
  clear();
}

void PartBuffer::clear() { data_.assign(kPartHeader, 0); }

void PartBuffer::put4(uint32_t v) { put_number(v, 4); }

void PartBuffer::put_number(uint32_t v, int width) {
  uint8_t bytes[4];
  const int n = bytes::put_be(bytes, v, width);
  data_.insert(data_.end(), bytes, bytes + n);
}

void PartBuffer::put_bytes(const uint8_t* bytes, size_t count) { data_.insert(data_.end(), bytes, bytes + count); }

void PartBuffer::put_counted(std::string_view text) {
  const size_t n = std::min<size_t>(text.size(), 255);
  data_.push_back(static_cast<uint8_t>(n));
  data_.insert(data_.end(), text.begin(), text.begin() + n);
}

void PartBuffer::put_sized(uint32_t v, bool signed_rule) {
  const int width = sized_width(v, signed_rule);
  put1(static_cast<uint32_t>(width));
  put_number(v, width);
}

void PartBuffer::patch1(size_t offset, uint8_t v) { data_.at(offset) = v; }

const std::vector<uint8_t>& PartBuffer::frame(bool continued) {
  // Framed where it was gathered, and handed over by a swap, not copied.
  data_.push_back(0);
  frame_part(kind_, continued, data_.data(), data_.size() - 1);
  framed_.swap(data_);
  if (data_.capacity() < limit_ + 1) data_.reserve(limit_ + 1);
  clear();
  return framed_;
}

}  // namespace omf
