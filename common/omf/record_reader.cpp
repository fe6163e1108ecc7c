#include "common/omf/record_reader.h"

#include <cstdio>

namespace omf {

namespace {

std::string hex(size_t v, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%0*zX", digits, v);
  return buf;
}

}  // namespace

RecordReader::RecordReader(std::span<const uint8_t> data, size_t max_part)
    : data_(data), max_part_(max_part) {}

bool RecordReader::fail(size_t offset, const std::string& what) {
  error_ = "at offset " + hex(offset, 6) + ": " + what;
  return false;
}

void RecordReader::seek(size_t pos) {
  pos_ = pos;
  error_.clear();
}

bool RecordReader::next_part(Part& part) {
  if (!error_.empty() || at_end()) return false;
  const size_t at = pos_;
  const size_t left = data_.size() - at;
  if (left < kPartHeader) return fail(at, "truncated part: " + std::to_string(left) + " of 3 header bytes");
  const size_t length = (size_t{data_[at + 1]} << 8) | data_[at + 2];
  if (length < kPartHeader + 1)
    return fail(at, "part length " + std::to_string(length) + " below 4");
  if (length > max_part_)
    return fail(at, "part length " + std::to_string(length) + " above " + std::to_string(max_part_));
  if (length > left)
    return fail(at, "truncated part: length " + std::to_string(length) + ", " + std::to_string(left) +
                        " bytes left");
  const uint8_t want = check_byte(&data_[at], length - 1);
  if (data_[at + length - 1] != want)
    return fail(at, "bad check byte " + hex(data_[at + length - 1], 2) + ", expected " + hex(want, 2));
  part.kind_byte = data_[at];
  part.offset = at;
  part.length = length;
  part.body = data_.subspan(at + kPartHeader, length - kPartHeader - 1);
  pos_ = at + length;
  return true;
}

bool RecordReader::next(Record& record) {
  Part part;
  if (!next_part(part)) return false;
  record.kind = part.kind();
  record.offset = part.offset;
  record.parts = 1;
  record.body.assign(part.body.begin(), part.body.end());
  while (!part.last()) {
    if (at_end()) return fail(pos_, "record of kind " + hex(record.kind, 2) + " ends without its last part");
    if (!next_part(part)) return false;
    if (part.kind() != record.kind)
      return fail(part.offset, "kind " + hex(part.kind(), 2) + " inside a record of kind " + hex(record.kind, 2));
    ++record.parts;
    record.body.insert(record.body.end(), part.body.begin(), part.body.end());
  }
  return true;
}

uint32_t BodyCursor::get(int width) {
  if (width <= 0 || width > 4 || left() < static_cast<size_t>(width)) {
    failed = true;
    pos = body.size();
    return 0;
  }
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | body[pos++];
  return v;
}

std::string BodyCursor::counted() {
  const size_t n = get1();
  auto text = bytes(n);
  return std::string(text.begin(), text.end());
}

uint32_t BodyCursor::sized(bool signed_rule, int* width) {
  const int w = static_cast<int>(get1());
  if (width) *width = w;
  if (failed) return 0;
  if (w != 1 && w != 2 && w != 4) {
    failed = true;
    pos = body.size();
    return 0;
  }
  uint32_t v = get(w);
  if (signed_rule && w < 4) {
    const uint32_t sign = 1u << (8 * w - 1);
    if (v & sign) v |= ~((sign << 1) - 1);
  }
  return v;
}

std::span<const uint8_t> BodyCursor::bytes(size_t n) {
  if (left() < n) {
    failed = true;
    pos = body.size();
    return {};
  }
  auto s = body.subspan(pos, n);
  pos += n;
  return s;
}

}  // namespace omf
