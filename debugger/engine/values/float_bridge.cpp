#include "debugger/engine/values/float_bridge.h"

#include "common/float/float_convert.h"
#include "debugger/engine/target/target_queries.h"

namespace {

bool has_form(int size) { return size == 4 || size == 8 || size == 12; }

// The bytes least significant first, as the converters take them; the
// same reversal brings them back.
void reorder(const uint8_t* in, int n, uint8_t* out) {
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < n; ++i) out[i] = in[big ? n - 1 - i : i];
}

}  // namespace

int fp_bytes_from_text(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out) {
  uint8_t le[12] = {};
  const int r = flt::convert_float(mantissa, exponent, size, le);
  reorder(le, size, out);
  return r;
}

int fp_value_text(const uint8_t* bytes, int size, char* buffer, size_t buffer_size) {
  if (!has_form(size)) return 1;
  uint8_t le[12];
  reorder(bytes, size, le);
  return flt::float_text(le, size, buffer, buffer_size);
}

int fp_convert_size(uint8_t* bytes, int from, int to) {
  if (!has_form(from) || !has_form(to)) return kFpMalformed;
  const int r = fp_convert(bytes, bytes, from, to);
  if (r & kFpOverflow) return kFpOverflow;
  if (r & kFpUnderflow) return kFpUnderflow;
  return kFpOk;
}
