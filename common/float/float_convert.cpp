#include "common/float/float_convert.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/float/float_bits.h"

namespace flt {
namespace {

using namespace bits;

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
  switch (encode(f, negative, q, s + binary, sticky, out).range) {
    case Range::kOverflow: return kFloatOverflow;
    case Range::kUnderflow: return kFloatUnderflow;
    case Range::kNormal: break;
  }
  return kFloatConverted;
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
