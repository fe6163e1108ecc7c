/*
 * Formats S-records into a caller's buffer and reads them back from a character stream. Both
 * readers find the "S" and the type themselves, then share read_body, giving it the digit function
 * that decides which letters count. The strict reader carries state from record to record to judge
 * their order, and settles the S5 count and the termination only when the input ends. The lenient
 * reader keeps nothing between calls but its input.
 */
#include "toolchain/convert/srec.h"

#include "toolchain/convert/hex_digits.h"

namespace convert {

namespace {

// Count, payload and checksum after "S" and the type; false when the
// input ends inside them. sum gets the checksum test.
template <class Value>
bool read_body(CharInput& in, Value value, SrecRecord& r, bool& bad, bool& sum_ok) {
  const int count = read_digit_pair(in, value, bad);
  if (count < 0) return false;
  r.count = static_cast<uint8_t>(count);
  // The count takes in the checksum byte, so the length is at most 254 and fits the payload.
  r.length = count > 0 ? static_cast<size_t>(count - 1) : 0;
  unsigned sum = r.count;
  for (size_t i = 0; i < r.length; ++i) {
    const int b = read_digit_pair(in, value, bad);
    if (b < 0) return false;
    r.payload[i] = static_cast<uint8_t>(b);
    sum += r.payload[i];
  }
  // A count of 0 leaves no checksum to read, so sum_ok stays false as the caller set it; both
  // readers turn such a record away by its count.
  if (count == 0) return true;
  const int c = read_digit_pair(in, value, bad);
  if (c < 0) return false;
  r.checksum = static_cast<uint8_t>(c);
  // The checksum is the complement of the sum's low byte: count 03 with payload 00 00 needs FC.
  sum_ok = r.checksum == static_cast<uint8_t>(~sum);
  return true;
}

}  // namespace

size_t srec_put_record(char* out, char type, uint32_t address, int width, const uint8_t* data, size_t n) {
  char* p = out;
  *p++ = 'S';
  *p++ = type;
  // For 16 data bytes behind a 3-byte address this is 20, written as 14.
  const unsigned count = static_cast<unsigned>(width + n + 1);
  p = put_byte(p, static_cast<uint8_t>(count));
  unsigned sum = count;
  for (int i = width - 1; i >= 0; --i) {
    const uint8_t b = static_cast<uint8_t>(address >> (8 * i));
    sum += b;
    p = put_byte(p, b);
  }
  for (size_t i = 0; i < n; ++i) {
    sum += data[i];
    p = put_byte(p, data[i]);
  }
  p = put_byte(p, static_cast<uint8_t>(~sum));
  *p++ = '\r';
  *p++ = '\n';
  return static_cast<size_t>(p - out);
}

ReadStatus SrecStrictReader::end_of_file() const {
  if (in_.failed()) return ReadStatus::kReadError;
  if (!started_ || !terminated_) return ReadStatus::kFormat;
  // Compared only here because data records may still follow the S5; a file without an S5 passes.
  if (count_seen_ && count_value_ != data_records_) return ReadStatus::kFormat;
  return ReadStatus::kEnd;
}

ReadStatus SrecStrictReader::next(SrecRecord& r) {
  int c = in_.get();
  if (!started_) {
    // Nothing may stand before the first "S", while later calls skip line ends and whatever else
    // lies between records.
    if (c != 'S') return c == CharInput::kEnd ? cut_short(in_) : ReadStatus::kFormat;
  } else {
    while (c != 'S' && c != CharInput::kEnd) c = in_.get();
    if (c == CharInput::kEnd) return end_of_file();
  }
  const int type = in_.get();
  if (type == CharInput::kEnd) return cut_short(in_);
  if (type < '0' || type > '9' || type == '4' || type == '6') return ReadStatus::kFormat;
  r.type = static_cast<char>(type);
  bool bad = false, sum_ok = false;
  if (!read_body(in_, upper_digit_value, r, bad, sum_ok)) return cut_short(in_);
  if (bad || r.count == 0) return ReadStatus::kFormat;
  if (!sum_ok) return ReadStatus::kChecksum;

  const bool first = !started_;
  started_ = true;
  if (r.type == '0') {
    if (!first || header_) return ReadStatus::kFormat;
    header_ = true;
    return ReadStatus::kRecord;
  }
  if (!header_) return ReadStatus::kFormat;
  switch (r.type) {
    case '1': case '2': case '3':
      // A data record shorter than its address holds no data to place.
      if (r.length < static_cast<size_t>(srec_address_width(r.type))) return ReadStatus::kFormat;
      ++data_records_;
      // Data after a termination record opens the file again, so another termination record must
      // follow before the end.
      terminated_ = false;
      return ReadStatus::kRecord;
    case '5': {
      if (count_seen_) return ReadStatus::kFormat;
      count_seen_ = true;
      // A value wider than any count of records can hold matches none.
      uint64_t v = 0;
      for (size_t i = 0; i < r.length; ++i) v = v > (UINT64_MAX >> 8) ? UINT64_MAX : v << 8 | r.payload[i];
      count_value_ = v;
      terminated_ = false;
      return ReadStatus::kRecord;
    }
    default:  // '7', '8', '9'
      // A termination record carries its address and nothing more: an S9 has a length of 2, thus a
      // count of 3.
      if (r.length != static_cast<size_t>(srec_address_width(r.type))) return ReadStatus::kFormat;
      terminated_ = true;
      return ReadStatus::kRecord;
  }
}

ReadStatus SrecLenientReader::next(SrecRecord& r) {
  int c;
  while ((c = in_.get()) != 'S')
    if (c == CharInput::kEnd) {
      r.type = 0;
      return in_.failed() ? ReadStatus::kReadError : ReadStatus::kEnd;
    }
  const int type = in_.get();
  if (type == CharInput::kEnd) return cut_short(in_);
  r.type = static_cast<char>(type);
  bool bad = false, sum_ok = false;
  if (!read_body(in_, any_digit_value, r, bad, sum_ok)) return cut_short(in_);
  // Three is the shortest address, 2 bytes, and the checksum. This is tested before the sum, so a
  // short count is never reported as kChecksum.
  if (r.count < 3) {
    // No record of this reader is that short; what follows is no record
    // it could trust.
    while (in_.get() != CharInput::kEnd) {
    }
    return cut_short(in_);
  }
  return bad || !sum_ok ? ReadStatus::kChecksum : ReadStatus::kRecord;
}

}  // namespace convert
