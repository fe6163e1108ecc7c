#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/float/float_bits.h"
#include "common/float/float_convert.h"
#include "common/float/float_values.h"

namespace flt {
namespace {

using namespace bits;

struct TextForm {
  int digits;  // significant digits written
  char letter;
};
constexpr TextForm form_of(int size) { return size == 4 ? TextForm{7, 'S'} : size == 8 ? TextForm{16, 'D'} : TextForm{19, 'X'}; }

Big pow10(int64_t n) { return shift_left(pow5(static_cast<int>(n)), n); }

// floor(log10(2^t)) for the value's leading bit t, low by at most one.
int64_t decade_estimate(int64_t t) {
  const int64_t scaled = t * 30103;
  return scaled >= 0 ? scaled / 100000 : -((-scaled + 99999) / 100000);
}

}  // namespace

int value_to_text(const uint8_t* value, int size, char* text) {
  const Format& f = format_of(size);
  const TextForm form = form_of(f.size);
  text[0] = 0;
  const Unpacked u = unpack(f, value);
  if (u.kind == Kind::kInfinity || u.kind == Kind::kNan) return kFloatMalformed;
  std::string s(1, u.negative ? '-' : ' ');
  if (u.kind == Kind::kZero) {
    s += "0.0";
    s += form.letter;
    s += "+0";
    std::memcpy(text, s.c_str(), s.size() + 1);
    return kFloatConverted;
  }
  // value = num / den exactly; digits = floor(value x 10^(n - k)) for the
  // decade k of the value, n + 1 digits, then rounded half up to n.
  const int n = form.digits;
  Big num = from_u64(u.significand), den{1};
  if (u.exponent > 0) num = shift_left(num, u.exponent);
  if (u.exponent < 0) den = shift_left(den, -u.exponent);
  const Big low = pow10(n), high = pow10(n + 1);
  int64_t k = decade_estimate(static_cast<int64_t>(bit_length(from_u64(u.significand))) - 1 + u.exponent);
  Big digits;
  for (;;) {
    const int64_t p = n - k;
    Big a = num, b = den;
    if (p > 0) a = mul(a, pow10(p));
    if (p < 0) b = mul(b, pow10(-p));
    bool inexact = false;
    digits = divide(a, b, inexact);
    if (compare(digits, high) >= 0) ++k;
    else if (compare(digits, low) < 0) --k;
    else break;
  }
  mul_small(digits, 1, 5);
  bool unused = false;
  uint64_t rounded = low64(divide(digits, Big{10}, unused));
  if (from_u64(rounded) == pow10(n)) {
    rounded /= 10;
    ++k;
  }
  const std::string d = std::to_string(rounded);
  // The digits after the point without trailing zeros, one kept at least
  // (the rounded value has n digits, n being 7 or more).
  size_t end = d.size();
  while (end > 2 && d[end - 1] == '0') --end;
  s += d[0];
  s += '.';
  s.append(d, 1, end - 1);
  s += form.letter;
  s += k < 0 ? '-' : '+';
  s += std::to_string(k < 0 ? -k : k);
  std::memcpy(text, s.c_str(), s.size() + 1);
  return kFloatConverted;
}

int parse_debugger_literal(std::string_view text, int default_size, uint8_t* value, int& size) {
  size = default_size == 4 || default_size == 8 ? default_size : 12;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
  const std::string_view mantissa = text.substr(0, i);
  std::string_view exponent;
  if (i < text.size()) {
    switch (text[i]) {
      case 'S': case 's': size = 4; break;
      case 'D': case 'd': size = 8; break;
      case 'X': case 'x': size = 12; break;
      default:
        std::memset(value, 0, static_cast<size_t>(size));
        return kFloatMalformed;
    }
    exponent = text.substr(i + 1);
  }
  return convert_float(mantissa, exponent, size, value);
}

// The host's long double holds every value of the three forms exactly
// (64 significant bits, 15 exponent bits; only the extended form's very
// smallest values lose their last bits), and its printf writes the
// correctly rounded decimal digits of the exact value.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the extended form needs an x87 long double");

int float_text(const uint8_t* in, int size, char* buffer, size_t buffer_size) {
  const Format& f = format_of(size);
  const Unpacked u = unpack(f, in);
  int n = 0;
  switch (u.kind) {
    case Kind::kInfinity: n = std::snprintf(buffer, buffer_size, "%sinf", u.negative ? "-" : ""); break;
    case Kind::kNan: n = std::snprintf(buffer, buffer_size, "nan"); break;
    default: {
      long double v = std::ldexp(static_cast<long double>(u.significand), static_cast<int>(u.exponent));
      if (u.negative) v = -v;
      const int digits = f.size == 4 ? 9 : f.size == 8 ? 17 : 21;
      n = std::snprintf(buffer, buffer_size, "%.*Lg", digits, v);
    }
  }
  return n > 0 && static_cast<size_t>(n) < buffer_size ? 0 : 1;
}

}  // namespace flt
