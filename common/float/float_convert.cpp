#include "common/float/float_convert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

// Every step here is exact integer arithmetic: the constant is the ratio
// of two integers times a power of two, and rounding looks at the true
// remainder, so the bytes are the correctly rounded ones on any host.

namespace flt {
namespace {

// Unsigned integer of 32-bit limbs, least significant first, without
// leading zero limbs (zero is the empty vector).
using Big = std::vector<uint32_t>;

void trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

int bit_length(const Big& a) {
  if (a.empty()) return 0;
  uint32_t top = a.back();
  int bits = 0;
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return static_cast<int>((a.size() - 1) * 32) + bits;
}

bool bit_at(const Big& a, int64_t bit) {
  const size_t limb = static_cast<size_t>(bit / 32);
  return limb < a.size() && ((a[limb] >> (bit % 32)) & 1) != 0;
}

// True when any bit below `bit` is set.
bool any_below(const Big& a, int64_t bit) {
  const size_t whole = static_cast<size_t>(std::min<int64_t>(bit / 32, static_cast<int64_t>(a.size())));
  for (size_t i = 0; i < whole; ++i)
    if (a[i] != 0) return true;
  if (whole < a.size() && bit % 32 != 0) return (a[whole] & ((1u << (bit % 32)) - 1)) != 0;
  return false;
}

void mul_small(Big& a, uint32_t m, uint32_t add) {
  uint64_t carry = add;
  for (uint32_t& limb : a) {
    const uint64_t v = static_cast<uint64_t>(limb) * m + carry;
    limb = static_cast<uint32_t>(v);
    carry = v >> 32;
  }
  if (carry != 0) a.push_back(static_cast<uint32_t>(carry));
}

Big mul(const Big& a, const Big& b) {
  if (a.empty() || b.empty()) return {};
  Big r(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      const uint64_t v = static_cast<uint64_t>(a[i]) * b[j] + r[i + j] + carry;
      r[i + j] = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
    r[i + b.size()] = static_cast<uint32_t>(carry);
  }
  trim(r);
  return r;
}

Big shift_left(const Big& a, int64_t bits) {
  if (a.empty()) return {};
  const size_t limbs = static_cast<size_t>(bits / 32);
  const int rest = static_cast<int>(bits % 32);
  Big r(limbs, 0);
  r.reserve(limbs + a.size() + 1);
  uint32_t carry = 0;
  for (uint32_t limb : a) {
    r.push_back(rest == 0 ? limb : (limb << rest) | carry);
    carry = rest == 0 ? 0 : limb >> (32 - rest);
  }
  if (carry != 0) r.push_back(carry);
  return r;
}

Big shift_right(const Big& a, int64_t bits) {
  const size_t limbs = static_cast<size_t>(bits / 32);
  if (limbs >= a.size()) return {};
  const int rest = static_cast<int>(bits % 32);
  Big r(a.begin() + static_cast<std::ptrdiff_t>(limbs), a.end());
  if (rest != 0) {
    for (size_t i = 0; i < r.size(); ++i)
      r[i] = (r[i] >> rest) | (i + 1 < r.size() ? r[i + 1] << (32 - rest) : 0);
  }
  trim(r);
  return r;
}

// Quotient of n / d (d not zero); `inexact` tells whether a remainder is
// left. Long division on 32-bit digits with a two-digit estimate of each
// quotient digit, corrected at most twice.
Big divide(const Big& n, const Big& d, bool& inexact) {
  if (n.size() < d.size()) {
    inexact = !n.empty();
    return {};
  }
  if (d.size() == 1) {
    Big q(n.size(), 0);
    uint64_t rem = 0;
    for (size_t i = n.size(); i-- > 0;) {
      const uint64_t cur = (rem << 32) | n[i];
      q[i] = static_cast<uint32_t>(cur / d[0]);
      rem = cur % d[0];
    }
    inexact = rem != 0;
    trim(q);
    return q;
  }
  // Normalise so that the divisor's top digit has its high bit set.
  int shift = 0;
  while (((d.back() << shift) & 0x80000000u) == 0) ++shift;
  const Big v = shift_left(d, shift);
  Big u = shift_left(n, shift);
  if (u.size() == n.size()) u.push_back(0);
  const size_t vn = v.size();
  const size_t m = u.size() - vn;
  Big q(m, 0);
  const uint64_t base = uint64_t{1} << 32;
  for (size_t j = m; j-- > 0;) {
    const uint64_t top = (static_cast<uint64_t>(u[j + vn]) << 32) | u[j + vn - 1];
    uint64_t qhat = top / v[vn - 1];
    uint64_t rhat = top % v[vn - 1];
    while (qhat >= base || qhat * v[vn - 2] > ((rhat << 32) | u[j + vn - 2])) {
      --qhat;
      rhat += v[vn - 1];
      if (rhat >= base) break;
    }
    // u[j .. j+vn] -= qhat * v
    int64_t borrow = 0;
    uint64_t carry = 0;
    for (size_t i = 0; i < vn; ++i) {
      const uint64_t p = qhat * v[i] + carry;
      carry = p >> 32;
      const int64_t t = static_cast<int64_t>(u[i + j]) - static_cast<int64_t>(p & 0xFFFFFFFFu) + borrow;
      u[i + j] = static_cast<uint32_t>(t);
      borrow = t >> 32;
    }
    const int64_t t = static_cast<int64_t>(u[j + vn]) - static_cast<int64_t>(carry) + borrow;
    u[j + vn] = static_cast<uint32_t>(t);
    if (t < 0) {
      // The estimate was one too large: add the divisor back.
      --qhat;
      uint64_t c = 0;
      for (size_t i = 0; i < vn; ++i) {
        const uint64_t s = static_cast<uint64_t>(u[i + j]) + v[i] + c;
        u[i + j] = static_cast<uint32_t>(s);
        c = s >> 32;
      }
      u[j + vn] = static_cast<uint32_t>(u[j + vn] + c);
    }
    q[j] = static_cast<uint32_t>(qhat);
  }
  trim(u);
  inexact = !u.empty();
  trim(q);
  return q;
}

// 5 to the power n, from a table of 5^(2^k) built once.
Big pow5(int n) {
  static const std::vector<Big> squares = [] {
    std::vector<Big> t;
    t.push_back(Big{5});
    for (int k = 1; k < 13; ++k) t.push_back(mul(t.back(), t.back()));
    return t;
  }();
  Big r{1};
  for (int k = 0; n != 0; ++k, n >>= 1)
    if ((n & 1) != 0) r = (r.size() == 1 && r[0] == 1) ? squares[static_cast<size_t>(k)] : mul(r, squares[static_cast<size_t>(k)]);
  return r;
}

struct Format {
  int size;      // bytes
  int bits;      // significant bits, the leading one included
  int emin;      // smallest exponent of a value with its leading bit set
  int emax;
  int bias;
};

constexpr Format kSingle{4, 24, -126, 127, 127};
constexpr Format kDouble{8, 53, -1022, 1023, 1023};
constexpr Format kExtended{12, 64, -16383, 16383, 16383};

const Format& format_of(int size) {
  return size == 4 ? kSingle : size == 8 ? kDouble : kExtended;
}

// Drops the `drop` low bits of q with round to nearest, ties to even;
// `sticky` stands for further nonzero bits below q.
Big round_off(const Big& q, int64_t drop, bool sticky) {
  if (drop <= 0) return q;
  Big r = shift_right(q, drop);
  const bool half = bit_at(q, drop - 1);
  const bool rest = sticky || any_below(q, drop - 1);
  if (half && (rest || bit_at(r, 0))) {
    if (r.empty()) r.push_back(0);
    mul_small(r, 1, 1);
  }
  return r;
}

uint64_t low64(const Big& a) {
  uint64_t v = 0;
  if (!a.empty()) v = a[0];
  if (a.size() > 1) v |= static_cast<uint64_t>(a[1]) << 32;
  return v;
}

void put_le(uint8_t* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Writes a value in the layout of `f`: `biased` is the exponent field,
// `significand` the significant bits with the leading one where the
// format keeps it (single and double: the implicit bit 2^(bits-1) is
// added into the exponent field, so a denormal that rounded up to it
// becomes the smallest normal by itself).
void pack(const Format& f, bool negative, uint32_t biased, uint64_t significand, uint8_t* out) {
  if (f.size == 12) {
    put_le(out, significand, 8);
    out[8] = 0;
    out[9] = 0;
    put_le(out + 10, (negative ? 0x8000u : 0) | (biased & 0x7FFFu), 2);
    return;
  }
  const int fraction_bits = f.bits - 1;
  const uint64_t word = (static_cast<uint64_t>(negative) << (f.size * 8 - 1)) +
                        (static_cast<uint64_t>(biased) << fraction_bits) + significand -
                        (biased != 0 ? uint64_t{1} << fraction_bits : 0);
  put_le(out, word, f.size);
}

void pack_zero(const Format& f, bool negative, uint8_t* out) { pack(f, negative, 0, 0, out); }

void pack_infinity(const Format& f, bool negative, uint8_t* out) {
  const uint32_t all_ones = static_cast<uint32_t>(2 * f.bias + 1);
  if (f.size == 12)
    pack(f, negative, all_ones, 0, out);
  else
    pack(f, negative, all_ones, uint64_t{1} << (f.bits - 1), out);
}

// Writes q x 2^lsb (`sticky`: further nonzero bits below q; q holds at
// least the format's bits) rounded to the format, with the converters'
// answer.
int round_and_pack(const Format& f, bool negative, const Big& q, int64_t lsb, bool sticky, uint8_t* out) {
  const int64_t exponent = lsb + bit_length(q) - 1;  // of the exact value
  Big rounded = round_off(q, bit_length(q) - f.bits, sticky);
  int64_t rounded_exponent = exponent;
  if (bit_length(rounded) > f.bits) {
    rounded = shift_right(rounded, 1);
    ++rounded_exponent;
  }
  if (rounded_exponent > f.emax) {
    pack_infinity(f, negative, out);
    return kFloatOverflow;
  }
  if (rounded_exponent < f.emin) {
    // Round the exact value again, at the weight of the smallest
    // exponent's last bit, so that no double rounding takes place.
    const int64_t drop = (f.emin - (f.bits - 1)) - lsb;
    const Big denormal = round_off(q, drop, sticky);
    pack(f, negative, 0, low64(denormal), out);
    return kFloatUnderflow;
  }
  pack(f, negative, static_cast<uint32_t>(rounded_exponent + f.bias), low64(rounded), out);
  return kFloatConverted;
}

// A value taken apart: significand x 2^lsb, or one of the other kinds.
enum class Kind { kZero, kFinite, kInfinity, kNan };
struct Parts {
  bool negative = false;
  Kind kind = Kind::kZero;
  uint64_t significand = 0;
  int64_t lsb = 0;
};

uint64_t get_le(const uint8_t* in, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(in[i]) << (8 * i);
  return v;
}

Parts unpack(const Format& f, const uint8_t* in) {
  Parts p;
  uint64_t significand = 0;
  uint32_t biased = 0;
  const uint32_t all_ones = static_cast<uint32_t>(2 * f.bias + 1);
  if (f.size == 12) {
    significand = get_le(in, 8);
    const uint32_t top = static_cast<uint32_t>(get_le(in + 10, 2));
    p.negative = (top & 0x8000u) != 0;
    biased = top & 0x7FFFu;
    if (biased == all_ones) {
      p.kind = (significand << 1) != 0 ? Kind::kNan : Kind::kInfinity;
      return p;
    }
  } else {
    const int fraction_bits = f.bits - 1;
    const uint64_t word = get_le(in, f.size);
    p.negative = (word >> (f.size * 8 - 1)) != 0;
    biased = static_cast<uint32_t>(word >> fraction_bits) & all_ones;
    significand = word & ((uint64_t{1} << fraction_bits) - 1);
    if (biased == all_ones) {
      p.kind = significand != 0 ? Kind::kNan : Kind::kInfinity;
      return p;
    }
    if (biased != 0) significand |= uint64_t{1} << fraction_bits;
  }
  if (significand == 0) return p;
  p.kind = Kind::kFinite;
  p.significand = significand;
  // A single or double denormal (biased 0) has the weight of the
  // smallest exponent; the extended form keeps its leading bit, so
  // biased 0 is the exponent below it (as convert_float writes it).
  const uint32_t weight = biased == 0 && f.size != 12 ? 1 : biased;
  p.lsb = static_cast<int64_t>(weight) - f.bias - (f.bits - 1);
  return p;
}

void pack_nan(const Format& f, bool negative, uint8_t* out) {
  const uint32_t all_ones = static_cast<uint32_t>(2 * f.bias + 1);
  if (f.size == 12)
    pack(f, negative, all_ones, uint64_t{3} << 62, out);
  else
    pack(f, negative, all_ones, (uint64_t{3} << (f.bits - 2)), out);
}

// Parsed decimal constant: value = digits x 10^exponent10.
struct Decimal {
  bool negative = false;
  Big digits;                // at most 21 significant digits
  int64_t exponent10 = 0;    // adjustments of the mantissa only
};

constexpr int kSignificantDigits = 21;

bool parse_mantissa(std::string_view text, Decimal& d) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
  bool point = false;
  bool any_digit = false;
  int kept = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any_digit = true;
    if (kept == 0 && c == '0') {
      if (point) --d.exponent10;
      continue;
    }
    if (kept < kSignificantDigits) {
      mul_small(d.digits, 10, static_cast<uint32_t>(c - '0'));
      ++kept;
      if (point) --d.exponent10;
    } else if (!point) {
      ++d.exponent10;
    }
  }
  trim(d.digits);
  return any_digit;
}

// Optional sign and digits; empty is 0. The magnitude saturates far
// above any limit that matters.
bool parse_exponent(std::string_view text, int64_t& value) {
  value = 0;
  if (text.empty()) return true;
  size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{1} << 40);
  }
  if (negative) value = -value;
  return true;
}

// Powers of ten past these cannot leave a finite nonzero value in any of
// the formats (at most 21 digits, the widest range is about 10^±4951),
// so clamping there changes no result and bounds the work.
constexpr int64_t kLargestScale = 5000;
constexpr int64_t kSmallestScale = -5100;

int convert_value(const Format& f, bool negative, const Big& digits, int64_t exponent10, uint8_t* out) {
  exponent10 = std::clamp(exponent10, kSmallestScale, kLargestScale);
  // value = num / den x 2^binary, with 10^e split into 5^e and 2^e.
  Big num = digits;
  Big den{1};
  const int64_t binary = exponent10;
  if (exponent10 > 0)
    num = mul(num, pow5(static_cast<int>(exponent10)));
  else if (exponent10 < 0)
    den = pow5(static_cast<int>(-exponent10));

  // Take a quotient q of bits+1 or bits+2 bits: the floor of
  // log2(num/den) is t or t-1.
  const int64_t t = bit_length(num) - bit_length(den);
  const int64_t s = t - f.bits - 1;   // weight of q's lowest bit, without `binary`
  Big q;
  bool sticky = false;
  if (den.size() == 1 && den[0] == 1) {
    if (s >= 0) {
      sticky = any_below(num, s);
      q = shift_right(num, s);
    } else {
      q = shift_left(num, -s);
    }
  } else {
    q = s >= 0 ? divide(num, shift_left(den, s), sticky) : divide(shift_left(num, -s), den, sticky);
  }
  return round_and_pack(f, negative, q, s + binary, sticky, out);
}

}  // namespace

int convert_float(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out) {
  const Format& f = format_of(size);
  std::memset(out, 0, static_cast<size_t>(f.size));
  Decimal d;
  int64_t scale = 0;
  if (!parse_mantissa(mantissa, d) || !parse_exponent(exponent, scale)) return kFloatMalformed;
  if (d.digits.empty()) {
    pack_zero(f, d.negative, out);
    return kFloatConverted;
  }
  // A huge exponent text decides the result before any scaling.
  if (scale > 6000) {
    pack_infinity(f, d.negative, out);
    return kFloatOverflow;
  }
  if (scale < -6000) {
    pack_zero(f, d.negative, out);
    return kFloatUnderflow;
  }
  return convert_value(f, d.negative, d.digits, d.exponent10 + scale, out);
}

namespace {

// floor(0.digits x 2^bits) for bits <= 31, exactly: each doubling of the
// decimal fraction moves one binary digit across the point.
uint32_t fraction_bits_of(std::string_view digits, int bits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  std::vector<uint8_t> frac(digits.begin(), digits.end());
  for (uint8_t& c : frac) c = static_cast<uint8_t>(c - '0');
  uint32_t result = 0;
  for (int b = 0; b < bits; ++b) {
    int carry = 0;
    for (size_t i = frac.size(); i-- > 0;) {
      const int v = frac[i] * 2 + carry;
      frac[i] = static_cast<uint8_t>(v % 10);
      carry = v / 10;
    }
    result = (result << 1) | static_cast<uint32_t>(carry);
    while (!frac.empty() && frac.back() == 0) frac.pop_back();
  }
  return result;
}

int convert_fixed(std::string_view mantissa, std::string_view exponent, int fraction_bits, uint8_t* out) {
  const int n = std::clamp(fraction_bits, 0, 31);
  int64_t unused = 0;
  if (!parse_exponent(exponent, unused)) return kConstMalformed;
  size_t i = 0;
  bool negative = false;
  if (i < mantissa.size() && (mantissa[i] == '+' || mantissa[i] == '-')) negative = mantissa[i++] == '-';
  const std::string_view body = mantissa.substr(i);
  const size_t point = body.find('.');
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
  auto all_digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!all_digits(integer) || !all_digits(fraction) || integer.size() + fraction.size() == 0) return kConstMalformed;

  // Every integer part from 2^32 on is out of range; saturating there
  // keeps the shift by up to 31 bits below 2^64.
  uint64_t whole = 0;
  for (char c : integer) whole = std::min<uint64_t>(whole * 10 + static_cast<uint64_t>(c - '0'), uint64_t{1} << 32);
  const uint64_t magnitude = (whole << n) | fraction_bits_of(fraction, n);
  const uint64_t limit = negative ? uint64_t{1} << 31 : 0xFFFFFFFFu;
  if (magnitude > limit) return kConstFixedRange;
  const uint32_t word = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude)) : static_cast<uint32_t>(magnitude);
  put_le(out, word, 4);
  return kConstConverted;
}

}  // namespace

int change_precision(const uint8_t* in, int from, int to, uint8_t* out) {
  const Parts p = unpack(format_of(from), in);
  const Format& f = format_of(to);
  std::memset(out, 0, static_cast<size_t>(f.size));
  switch (p.kind) {
    case Kind::kZero: pack_zero(f, p.negative, out); return kFloatConverted;
    case Kind::kInfinity: pack_infinity(f, p.negative, out); return kFloatConverted;
    case Kind::kNan: pack_nan(f, p.negative, out); return kFloatConverted;
    case Kind::kFinite: break;
  }
  // The exact value has at most 64 bits: widen it to the new format's
  // width before rounding it off, so one rounding decides every case.
  Big q{static_cast<uint32_t>(p.significand), static_cast<uint32_t>(p.significand >> 32)};
  trim(q);
  int64_t lsb = p.lsb;
  if (bit_length(q) < f.bits) {
    const int64_t widen = f.bits - bit_length(q);
    q = shift_left(q, widen);
    lsb -= widen;
  }
  return round_and_pack(f, p.negative, q, lsb, false, out);
}

// The host's long double holds every value of the three forms exactly
// (64 significant bits, 15 exponent bits; only the extended form's very
// smallest values lose their last bits), and its printf writes the
// correctly rounded decimal digits of the exact value.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the extended form needs an x87 long double");

int float_text(const uint8_t* in, int size, char* buffer, size_t buffer_size) {
  const Format& f = format_of(size);
  const Parts p = unpack(f, in);
  int n = 0;
  switch (p.kind) {
    case Kind::kInfinity: n = std::snprintf(buffer, buffer_size, "%sinf", p.negative ? "-" : ""); break;
    case Kind::kNan: n = std::snprintf(buffer, buffer_size, "nan"); break;
    default: {
      long double v = std::ldexp(static_cast<long double>(p.significand), static_cast<int>(p.lsb));
      if (p.negative) v = -v;
      const int digits = f.size == 4 ? 9 : f.size == 8 ? 17 : 21;
      n = std::snprintf(buffer, buffer_size, "%.*Lg", digits, v);
    }
  }
  return n > 0 && static_cast<size_t>(n) < buffer_size ? 0 : 1;
}

int convert_constant(std::string_view text, uint32_t size_code, const FloatMode& mode, uint8_t* out) {
  std::memset(out, 0, 12);
  if (text.size() >= 2 && (text[1] == '\'' || text[1] == 'R' || text[1] == 'r')) text.remove_prefix(2);
  // The scanner passes over a type suffix but keeps it in the text; it
  // says nothing about the value.
  if (!text.empty() && (text.back() == 'F' || text.back() == 'f' || text.back() == 'L' || text.back() == 'l'))
    text.remove_suffix(1);
  const size_t letter = text.find_first_of("DdEeSsXx");
  const std::string_view mantissa = text.substr(0, letter);
  const std::string_view exponent = letter == std::string_view::npos ? std::string_view{} : text.substr(letter + 1);
  const int size = size_code == 256 ? 4 : size_code == 512 ? 8 : 12;
  if (mode.fixed) {
    if (size != 4) return kConstFixedWide;
    return convert_fixed(mantissa, exponent, mode.fraction_bits, out);
  }
  switch (convert_float(mantissa, exponent, size, out)) {
    case kFloatConverted: return kConstConverted;
    case kFloatUnderflow: return kConstUnderflow;
    case kFloatOverflow: return kConstOverflow;
    default: return kConstMalformed;
  }
}

}  // namespace flt
