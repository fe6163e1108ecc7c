// Text conversion. The options of a conversion travel with it as an
// argument, never in shared state, so conversions on several threads
// cannot disturb one another.
#include "common/i64/text.h"

#include <cstring>
#include <initializer_list>

#include "common/i64/bits.h"

using namespace i64_bits;

namespace {

struct Options {
  bool zero_fill = false;
  bool upper = false;
};

struct Radix {
  unsigned code;           // the radix bits of the flag word
  int digit_bits;          // 0: decimal
  int full_width;          // digits with zero fill
  const char* quote_mark;  // mark 2
  const char* c_mark;      // mark 4
  char suffix;             // mark 6
};

// Indexed by the radix bits; octal's first digit holds bit 63 alone.
constexpr Radix kRadixes[] = {
    {kI64TextDecimal, 0, 20, "D'", "", 'D'},
    {kI64TextBinary, 1, 64, "B'", "0b", 'B'},
    {kI64TextOctal, 3, 22, "Q'", "", 'Q'},
    {kI64TextHex, 4, 16, "H'", "0x", 'H'},
};
static_assert(sizeof(kRadixes) / sizeof(kRadixes[0]) == 4);
static_assert(kRadixes[1].code == kI64TextBinary && kRadixes[2].code == kI64TextOctal &&
              kRadixes[3].code == kI64TextHex && kRadixes[3].code == kI64TextRadixMask);
// Each power-of-two radix covers all 64 bits, its first position within them.
constexpr bool covers_64_bits(const Radix& r) {
  return r.digit_bits == 0 || (r.full_width * r.digit_bits >= 64 && (r.full_width - 1) * r.digit_bits < 64);
}
static_assert(covers_64_bits(kRadixes[1]) && covers_64_bits(kRadixes[2]) && covers_64_bits(kRadixes[3]));
// The decimal width is that of 2^64 - 1.
static_assert(kRadixes[0].full_width == sizeof("18446744073709551615") - 1);
// The widest text: sign, two mark characters, 64 digits, NUL.
static_assert(kI64TextSize == 1 + 2 + 64 + 1);

const Radix& radix_of(unsigned flags) { return kRadixes[(flags & kI64TextRadixMask) / kI64TextBinary]; }

char digit_char(unsigned digit, bool upper) {
  if (digit > 15) return '?';
  return (upper ? "0123456789ABCDEF" : "0123456789abcdef")[digit];
}

void write_decimal(char* out, uint64_t b, Options options) {
  char reversed[20];
  int made = 0;
  while (b != 0 && made < 20) {
    reversed[made++] = digit_char(static_cast<unsigned>(b % 10), false);
    b /= 10;
  }
  int width = options.zero_fill ? 20 : (made == 0 ? 1 : made);
  for (int i = width - 1; i >= 0; --i) *out++ = i < made ? reversed[i] : '0';
  *out = '\0';
}

// Positions run from the most significant; a leading zero is written only
// with zero fill, and a value of 0 without it is the single digit 0.
void write_power_of_two(char* out, uint64_t b, const Radix& radix, Options options) {
  const unsigned mask = (1u << radix.digit_bits) - 1;
  char* start = out;
  for (int position = radix.full_width - 1; position >= 0; --position) {
    const unsigned digit = static_cast<unsigned>(b >> (position * radix.digit_bits)) & mask;
    if (digit != 0 || out != start || options.zero_fill) *out++ = digit_char(digit, options.upper);
  }
  if (out == start) *out++ = '0';
  *out = '\0';
}

void write_digits(char* out, uint64_t b, const Radix& radix, Options options) {
  if (radix.digit_bits == 0)
    write_decimal(out, b, options);
  else
    write_power_of_two(out, b, radix, options);
}

// -2^63 is its own magnitude: as unsigned bits it reads 9223372036854775808.
uint64_t magnitude(i64_value v) { return is_negative(v) ? uint64_t{0} - bits(v) : bits(v); }

void write_unsigned(char* dest, i64_value v, unsigned radix_code) {
  if (dest != nullptr) write_digits(dest, bits(v), radix_of(radix_code), Options{});
}

void write_signed(char* dest, i64_value v, unsigned radix_code) {
  if (dest != nullptr) write_digits(dest, magnitude(v), radix_of(radix_code), Options{});
}

}  // namespace

extern "C" {

void i64_to_text(char* dest, i64_value value, unsigned flags) {
  if (dest == nullptr) return;
  const Options options{(flags & kI64TextZeroFill) != 0, (flags & kI64TextUpper) != 0};
  const Radix& radix = radix_of(flags);
  const bool is_signed = (flags & kI64TextSigned) != 0;
  char digits[kI64TextSize];
  write_digits(digits, is_signed ? magnitude(value) : bits(value), radix, options);

  char* out = dest;
  if (is_signed && is_negative(value)) *out++ = '-';
  const char* prefix = "";
  const char* suffix = "";
  const char suffix_text[2] = {radix.suffix, '\0'};
  switch (flags & kI64TextMarkMask) {
    case kI64TextMarkQuote: prefix = radix.quote_mark; break;
    case kI64TextMarkC: prefix = radix.c_mark; break;
    case kI64TextMarkSuffix: suffix = suffix_text; break;
  }
  for (const char* part : {prefix, static_cast<const char*>(digits), suffix}) {
    const size_t n = std::strlen(part);
    std::memcpy(out, part, n);
    out += n;
  }
  *out = '\0';
}

void i64_fmt_udec(char* dest, i64_value value) { write_unsigned(dest, value, kI64TextDecimal); }
void i64_fmt_bin(char* dest, i64_value value) { write_unsigned(dest, value, kI64TextBinary); }
void i64_fmt_oct(char* dest, i64_value value) { write_unsigned(dest, value, kI64TextOctal); }
void i64_fmt_hex(char* dest, i64_value value) { write_unsigned(dest, value, kI64TextHex); }
void i64_fmt_sdec(char* dest, i64_value value) { write_signed(dest, value, kI64TextDecimal); }
void i64_fmt_sbin(char* dest, i64_value value) { write_signed(dest, value, kI64TextBinary); }
void i64_fmt_soct(char* dest, i64_value value) { write_signed(dest, value, kI64TextOctal); }
void i64_fmt_shex(char* dest, i64_value value) { write_signed(dest, value, kI64TextHex); }

char i64_digit_char(unsigned digit) { return digit_char(digit, false); }

}  // extern "C"
