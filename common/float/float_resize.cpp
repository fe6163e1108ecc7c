/*
 * Unpacks a value from one binary form and packs it into another, rounding where the target is
 * narrower, then folds the flags into the shorter answers of the constant conversion.
 */
#include <cstring>

#include "common/float/float_bits.h"
#include "common/float/float_convert.h"
#include "common/float/float_values.h"

namespace flt {

int convert_size(const uint8_t* from, int from_size, uint8_t* to, int to_size) {
  using namespace bits;
  const Format& source = format_of(from_size);
  const Format& destination = format_of(to_size);
  // Unpacked before a byte is written: the buffers may be one.
  const Unpacked u = unpack(source, from);
  switch (u.kind) {
    case Kind::kZero: pack_zero(destination, u.negative, to); return kResizeExact;
    case Kind::kInfinity: pack_infinity(destination, u.negative, to); return kResizeInfinity;
    case Kind::kNan: pack_nan(destination, u.negative, u.nan_fraction, to); return kResizeNan;
    case Kind::kFinite: break;
  }
  const Encoded e = encode(destination, u.negative, from_u64(u.significand), u.exponent, false, to);
  switch (e.range) {
    case Range::kOverflow: return kResizeOverflow;
    // A denormal may still be exact: 2^-140 narrowed to single gives kResizeUnderflow alone, while
    // 1e-40 must round and gives 2 | 1 = 3.
    case Range::kUnderflow: return kResizeUnderflow | (e.inexact ? kResizeInexact : 0);
    case Range::kNormal: break;
  }
  return e.inexact ? kResizeInexact : kResizeExact;
}

// The same change with the answers of the constant conversion.
int change_precision(const uint8_t* in, int from, int to, uint8_t* out) {
  const int r = convert_size(in, from, out, to);
  // Rounded, infinite and not-a-number results set neither flag tested here, so they come back as
  // kFloatConverted.
  if (r & kResizeOverflow) return kFloatOverflow;
  if (r & kResizeUnderflow) return kFloatUnderflow;
  return kFloatConverted;
}

}  // namespace flt
