/*
 * Puts the common converter behind functions whose values are in the target's byte order. Each one
 * reorders the bytes on the way in, on the way out or both, and passes the converter's result bits
 * on. value_to_float_kind builds on them to change a typed value in place.
 */
#include "debugger/engine/helpers/float_values.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/float/float_values.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_queries.h"

namespace {

inline constexpr uint32_t kNoticeUnderflow = 4097, kNoticeOverflow = 4098, kErrTypeMismatch = 273;

int sized(int size) { return size == 4 || size == 8 ? size : 12; }

// The target's byte order against the converter's, least significant first.
void to_target_order(uint8_t* bytes, int size) {
  // Reversing is its own inverse, so one function serves both directions: single 1.5 is 00 00 C0
  // 3F for the converter and 3F C0 00 00 on a big-endian target.
  if (tgt_big_endian()) std::reverse(bytes, bytes + sized(size));
}

}  // namespace

int fp_from_text(const char* text, uint8_t* value, int* size, int default_size) {
  // The literal's letter can override the default size, so value needs room for 12 bytes whatever
  // the default is.
  int got = sized(default_size);
  const int r = flt::parse_debugger_literal(text ? text : "", default_size, value, got);
  to_target_order(value, got);
  if (size) *size = got;
  return r;
}

int fp_to_text(const uint8_t* value, char* text, int size) {
  uint8_t bytes[12];
  std::memcpy(bytes, value, static_cast<size_t>(sized(size)));
  to_target_order(bytes, size);
  return flt::value_to_text(bytes, size, text);
}

int fp_convert(const uint8_t* source, uint8_t* destination, int source_size, int destination_size) {
  // Working on copies leaves the source unreversed and lets both buffers be the same.
  uint8_t from[12], to[12];
  std::memcpy(from, source, static_cast<size_t>(sized(source_size)));
  to_target_order(from, source_size);
  const int r = flt::convert_size(from, source_size, to, destination_size);
  to_target_order(to, destination_size);
  std::memcpy(destination, to, static_cast<size_t>(sized(destination_size)));
  return r;
}

int value_to_float_kind(typed_value* value, int size) {
  const int to = size == 8 || size == 12 ? size : 4;
  uint8_t bytes[12] = {};
  int r = 0;
  if (value->kind == kValueFloat) {
    r = fp_convert(value->bytes, bytes, static_cast<int>(value->size), to);
  } else if (value->kind == kValueInteger) {
    // An integer has an exact decimal text, which the converter rounds once.
    const i64_value v = value->value;
    // The halves are joined as unsigned so the low one is not disturbed by a sign. High -1 with
    // low 0xFFFFFFFE reads "-2" when signed, 18446744073709551614 otherwise.
    const uint64_t raw = static_cast<uint64_t>(static_cast<uint32_t>(v.high)) << 32 | v.low;
    const std::string text = value->is_signed ? std::to_string(static_cast<int64_t>(raw)) : std::to_string(raw);
    int got = 0;
    r = fp_from_text(text.c_str(), bytes, &got, to);
  } else {
    return err_push(kErrTypeMismatch);
  }
  uint32_t notice = 0;
  if (r & kFpUnderflow) notice = kNoticeUnderflow;
  else if (r & kFpOverflow) notice = kNoticeOverflow;
  if (notice) {
    // A nonzero result of the push returns before the value has been touched.
    if (int e = err_push(notice); e != 0) return e;
  }
  // Clearing first leaves no old bytes behind the new ones when the size shrinks, as from 12 to 4.
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, static_cast<size_t>(to));
  value->kind = kValueFloat;
  value->size = static_cast<uint32_t>(to);
  return 0;
}
