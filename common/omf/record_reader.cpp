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

RecordReader::RecordReader(std::span<const uint8_t> data, size_t max_part) : data_(data), max_part_(max_part) {}

bool RecordReader::fail(size_t offset, const std::string& what) {
  error_ = "at offset " + hex(offset, 6) + ": " + what;
  return false;
}

void RecordReader::seek(size_t pos) {
  pos_ = pos;
  error_.clear();
}

// What a fault of the framer says, in the words of this reader.
bool RecordReader::fault(FrameFault f, const FramedPart& part, uint8_t record_kind) {
  const size_t at = static_cast<size_t>(part.offset);
  const size_t left = at < data_.size() ? data_.size() - at : 0;
  switch (f) {
    case FrameFault::kTruncatedLength:
      return fail(at, "truncated part: " + std::to_string(left) + " of 3 header bytes");
    case FrameFault::kLengthTooSmall: return fail(at, "part length " + std::to_string(part.length) + " below 4");
    case FrameFault::kLengthTooLarge:
      return fail(at, "part length " + std::to_string(part.length) + " above " + std::to_string(max_part_));
    case FrameFault::kTruncatedBody:
      return fail(at, "truncated part: length " + std::to_string(part.length) + ", " + std::to_string(left) +
                          " bytes left");
    case FrameFault::kCheckByte:
      return fail(at, "bad check byte " + hex(part.found, 2) + ", expected " + hex(part.expected, 2));
    case FrameFault::kUnknownKind: return fail(at, "unknown kind " + hex(part.kind_byte, 2));
    case FrameFault::kKindChanged:
      return fail(at, "kind " + hex(part.kind(), 2) + " inside a record of kind " + hex(record_kind, 2));
    case FrameFault::kEndInRecord:
      return fail(at, "record of kind " + hex(record_kind, 2) + " ends without its last part");
    default: return fail(at, "unreadable part");
  }
}

bool RecordReader::next_part(Part& part) {
  if (!error_.empty() || at_end()) return false;
  Framer framer(data_);
  framer.set_max_part(static_cast<uint32_t>(max_part_));
  framer.seek(pos_);
  FramedPart framed;
  if (const FrameFault f = framer.next_part(framed); f != FrameFault::kNone) return fault(f, framed, 0);
  part.kind_byte = framed.kind_byte;
  part.offset = static_cast<size_t>(framed.offset);
  part.length = framed.length;
  part.body = framed.body();
  pos_ = static_cast<size_t>(framer.position());
  return true;
}

bool RecordReader::next(Record& record) {
  if (!error_.empty() || at_end()) return false;
  Framer framer(data_);
  framer.set_max_part(static_cast<uint32_t>(max_part_));
  framer.seek(pos_);
  FramedRecord framed;
  if (const FrameFault f = framer.next_record(framed); f != FrameFault::kNone)
    return fault(f, framed.last, framed.kind);
  record.kind = framed.kind;
  record.offset = static_cast<size_t>(framed.offset);
  record.parts = static_cast<int>(framed.parts);
  record.body.assign(framed.body.begin(), framed.body.end());
  pos_ = static_cast<size_t>(framer.position());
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
