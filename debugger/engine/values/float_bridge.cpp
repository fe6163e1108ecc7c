#include "debugger/engine/values/float_bridge.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/float/float_convert.h"
#include "debugger/engine/target/target_queries.h"

namespace {

// The bytes least significant first, as the converters and the host hold them.
void to_host_order(const uint8_t* in, int n, uint8_t* out) {
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < n; ++i) out[i] = in[big ? n - 1 - i : i];
}
void to_target_order(const uint8_t* in, int n, uint8_t* out) { to_host_order(in, n, out); }

}  // namespace

int fp_bytes_from_text(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out) {
  uint8_t le[12] = {};
  const int r = flt::convert_float(mantissa, exponent, size, le);
  to_target_order(le, size, out);
  return r;
}

bool fp_to_host(const uint8_t* bytes, int size, long double* out) {
  uint8_t le[12] = {};
  if (size != 4 && size != 8 && size != 12) return false;
  to_host_order(bytes, size, le);
  if (size == 4) {
    float f;
    std::memcpy(&f, le, 4);
    *out = f;
  } else if (size == 8) {
    double d;
    std::memcpy(&d, le, 8);
    *out = d;
  } else {
    uint64_t significand = 0;
    std::memcpy(&significand, le, 8);
    const unsigned top = le[10] | le[11] << 8;
    const bool negative = top & 0x8000;
    const int biased = static_cast<int>(top & 0x7FFF);
    long double v;
    if (biased == 0x7FFF) v = significand << 1 ? NAN : INFINITY;
    else v = std::ldexp(static_cast<long double>(significand), (biased ? biased : 1) - 16383 - 63);
    *out = negative ? -v : v;
  }
  return true;
}

void fp_from_host(long double v, int size, uint8_t* out) {
  uint8_t le[12] = {};
  if (size == 4) {
    const float f = static_cast<float>(v);
    std::memcpy(le, &f, 4);
  } else if (size == 8) {
    const double d = static_cast<double>(v);
    std::memcpy(le, &d, 8);
  } else {
    const bool negative = std::signbit(v);
    long double a = std::fabs(v);
    uint64_t significand = 0;
    unsigned biased = 0;
    if (std::isinf(a)) {
      biased = 0x7FFF;
    } else if (std::isnan(a)) {
      biased = 0x7FFF;
      significand = uint64_t{3} << 62;
    } else if (a != 0) {
      int e = 0;
      const long double m = std::frexp(a, &e);  // a = m x 2^e, 0.5 <= m < 1
      biased = static_cast<unsigned>(e - 1 + 16383);
      significand = static_cast<uint64_t>(std::ldexp(m, 64));
    }
    std::memcpy(le, &significand, 8);
    le[10] = static_cast<uint8_t>(biased);
    le[11] = static_cast<uint8_t>((biased >> 8) | (negative ? 0x80 : 0));
  }
  to_target_order(le, size, out);
}

int fp_value_text(const uint8_t* bytes, int size, char* buffer, size_t buffer_size) {
  long double v = 0;
  if (!fp_to_host(bytes, size, &v)) return 1;
  const int digits = size == 4 ? 9 : size == 8 ? 17 : 21;
  const int n = std::snprintf(buffer, buffer_size, "%.*Lg", digits, v);
  return n > 0 && static_cast<size_t>(n) < buffer_size ? 0 : 1;
}

int fp_convert_size(uint8_t* bytes, int from, int to) {
  long double v = 0;
  if (!fp_to_host(bytes, from, &v)) return kFpMalformed;
  fp_from_host(v, to, bytes);
  long double back = 0;
  fp_to_host(bytes, to, &back);
  if (std::isfinite(v) && std::isinf(back)) return kFpOverflow;
  const long double smallest = to == 4 ? FLT_MIN : to == 8 ? DBL_MIN : LDBL_MIN;
  if (v != 0 && std::fabs(back) < smallest) return kFpUnderflow;
  return kFpOk;
}
