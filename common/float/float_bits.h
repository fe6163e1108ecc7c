// The exact arithmetic the floating-point conversions share: unsigned
// integers of any width, the three target formats, and the rounding and
// packing of an exact binary value into one of them. Only the converters
// of this folder include it.
#pragma once

#include <cstdint>
#include <vector>

namespace flt::bits {

// Unsigned integer of 32-bit limbs, least significant first, without
// leading zero limbs (zero is the empty vector).
using Big = std::vector<uint32_t>;

void trim(Big& a);
int bit_length(const Big& a);
bool bit_at(const Big& a, int64_t bit);
// True when any bit below `bit` is set.
bool any_below(const Big& a, int64_t bit);
void mul_small(Big& a, uint32_t m, uint32_t add);
Big mul(const Big& a, const Big& b);
Big shift_left(const Big& a, int64_t bits);
Big shift_right(const Big& a, int64_t bits);
// Quotient of n / d (d not zero); `inexact` tells whether a remainder is left.
Big divide(const Big& n, const Big& d, bool& inexact);
// 5 to the power n (n up to 8191).
Big pow5(int n);
Big from_u64(uint64_t v);
uint64_t low64(const Big& a);
// Three-way compare.
int compare(const Big& a, const Big& b);

struct Format {
  int size;  // bytes
  int bits;  // significant bits, the leading one included
  int emin;  // smallest exponent of a value with its leading bit set
  int emax;
  int bias;
};

inline constexpr Format kSingle{4, 24, -126, 127, 127};
inline constexpr Format kDouble{8, 53, -1022, 1023, 1023};
inline constexpr Format kExtended{12, 64, -16383, 16383, 16383};

// 4 single, 8 double, any other size the 12-byte form.
const Format& format_of(int size);

void put_le(uint8_t* out, uint64_t v, int bytes);
uint64_t get_le(const uint8_t* in, int bytes);

void pack_zero(const Format& f, bool negative, uint8_t* out);
void pack_infinity(const Format& f, bool negative, uint8_t* out);
// A not-a-number whose fraction bits stand left-aligned in `fraction`
// (bit 63 first); a fraction that would end up zero gets its top bit.
void pack_nan(const Format& f, bool negative, uint64_t fraction, uint8_t* out);

// What encoding an exact value did.
enum class Range : uint8_t { kNormal, kUnderflow, kOverflow };
struct Encoded {
  Range range = Range::kNormal;
  bool inexact = false;  // bits were rounded away
};

// Rounds q x 2^lsb (with `sticky` standing for further nonzero bits below
// q's lowest bit) to nearest, ties to even, into `f` and writes it; an
// exponent past the format's largest gives infinity, one below its
// smallest a denormal or zero rounded once from the exact value.
Encoded encode(const Format& f, bool negative, const Big& q, int64_t lsb, bool sticky, uint8_t* out);

// A value in one of the formats, unpacked.
enum class Kind : uint8_t { kZero, kFinite, kInfinity, kNan };
struct Unpacked {
  Kind kind = Kind::kZero;
  bool negative = false;
  uint64_t significand = 0;  // finite: value = significand x 2^exponent
  int64_t exponent = 0;
  uint64_t nan_fraction = 0;  // not-a-number: the fraction bits left-aligned
};
Unpacked unpack(const Format& f, const uint8_t* in);

}  // namespace flt::bits
