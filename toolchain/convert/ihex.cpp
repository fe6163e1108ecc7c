#include "toolchain/convert/ihex.h"

#include "toolchain/convert/hex_digits.h"

namespace convert {

namespace {

// Everything after ":"; false when the input ends inside the record.
template <class Value>
bool read_body(CharInput& in, Value value, IhexRecord& r, bool& bad, bool& sum_ok) {
  int head[4];
  for (int& b : head)
    if ((b = read_digit_pair(in, value, bad)) < 0) return false;
  r.length = static_cast<uint8_t>(head[0]);
  r.offset = static_cast<uint16_t>(head[1] << 8 | head[2]);
  r.type = static_cast<uint8_t>(head[3]);
  unsigned sum = static_cast<unsigned>(head[0] + head[1] + head[2] + head[3]);
  for (size_t i = 0; i < r.length; ++i) {
    const int b = read_digit_pair(in, value, bad);
    if (b < 0) return false;
    r.data[i] = static_cast<uint8_t>(b);
    sum += r.data[i];
  }
  const int c = read_digit_pair(in, value, bad);
  if (c < 0) return false;
  r.checksum = static_cast<uint8_t>(c);
  sum_ok = static_cast<uint8_t>(sum + r.checksum) == 0;
  return true;
}

}  // namespace

size_t ihex_put_record(char* out, uint8_t type, uint16_t offset, const uint8_t* data, size_t n) {
  char* p = out;
  *p++ = ':';
  p = put_byte(p, static_cast<uint8_t>(n));
  p = put_hex(p, offset, 4);
  p = put_byte(p, type);
  unsigned sum = static_cast<unsigned>(n + (offset >> 8) + (offset & 0xFF) + type);
  for (size_t i = 0; i < n; ++i) {
    sum += data[i];
    p = put_byte(p, data[i]);
  }
  p = put_byte(p, static_cast<uint8_t>(0x100 - (sum & 0xFF)));
  *p++ = '\r';
  *p++ = '\n';
  return static_cast<size_t>(p - out);
}

size_t ihex_end_record(char* out) { return ihex_put_record(out, kIhexEnd, 0, nullptr, 0); }

size_t ihex_segment_record(char* out, uint16_t segment) {
  const uint8_t b[2] = {static_cast<uint8_t>(segment >> 8), static_cast<uint8_t>(segment)};
  return ihex_put_record(out, kIhexSegment, 0, b, 2);
}

size_t ihex_linear_record(char* out, uint16_t upper) {
  const uint8_t b[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)};
  return ihex_put_record(out, kIhexLinear, 0, b, 2);
}

size_t ihex_start_segment_record(char* out, uint16_t cs, uint16_t ip) {
  const uint8_t b[4] = {static_cast<uint8_t>(cs >> 8), static_cast<uint8_t>(cs), static_cast<uint8_t>(ip >> 8),
                        static_cast<uint8_t>(ip)};
  return ihex_put_record(out, kIhexStartSegment, 0, b, 4);
}

size_t ihex_start_linear_record(char* out, uint32_t start) {
  const uint8_t b[4] = {static_cast<uint8_t>(start >> 24), static_cast<uint8_t>(start >> 16),
                        static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start)};
  return ihex_put_record(out, kIhexStartLinear, 0, b, 4);
}

ReadStatus IhexStrictReader::next(IhexRecord& r) {
  int c = in_.get();
  if (!started_) {
    if (c != ':') return c == CharInput::kEnd ? cut_short(in_) : ReadStatus::kFormat;
    started_ = true;
  } else {
    while (c != ':' && c != CharInput::kEnd) c = in_.get();
    if (c == CharInput::kEnd) {
      if (in_.failed()) return ReadStatus::kReadError;
      return ended_ ? ReadStatus::kEnd : ReadStatus::kFormat;
    }
  }
  bool bad = false, sum_ok = false;
  if (!read_body(in_, upper_digit_value, r, bad, sum_ok)) return cut_short(in_);
  if (bad || r.type > kIhexStartLinear) return ReadStatus::kFormat;
  if (!sum_ok) return ReadStatus::kChecksum;
  switch (r.type) {
    case kIhexData:
      r.address = segment_base_ + linear_base_ + r.offset;
      ended_ = false;
      break;
    case kIhexEnd:
      ended_ = true;
      break;
    case kIhexSegment:
    case kIhexLinear: {
      // The value of all the data bytes, as far as 32 bits hold it.
      uint32_t v = 0;
      for (size_t i = 0; i < r.length; ++i) v = v << 8 | r.data[i];
      if (r.type == kIhexSegment)
        segment_base_ = v << 4;
      else
        linear_base_ = v << 16;
      break;
    }
    default:  // the start records
      if (r.length < 4) return ReadStatus::kFormat;
      r.address = r.type == kIhexStartLinear ? r.value(4) : (r.value(2) << 4) + (r.value(4) & 0xFFFF);
      break;
  }
  return ReadStatus::kRecord;
}

ReadStatus IhexLenientReader::next(IhexRecord& r) {
  int c;
  while ((c = in_.get()) != ':')
    if (c == CharInput::kEnd) return in_.failed() ? ReadStatus::kReadError : ReadStatus::kEnd;
  bool bad = false, sum_ok = false;
  if (!read_body(in_, any_digit_value, r, bad, sum_ok)) return cut_short(in_);
  return bad || !sum_ok ? ReadStatus::kChecksum : ReadStatus::kRecord;
}

}  // namespace convert
