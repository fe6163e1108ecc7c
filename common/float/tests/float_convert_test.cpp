/*
 * Feeds decimal texts to convert_float and convert_constant, and binary values to change_precision
 * and float_text, then compares result codes and bytes. Fixed tables pin the rounding, the range
 * limits, the cutting of digits and the malformed texts. Seeded generators add thousands of values
 * whose expected bytes come from the host's strtof, strtod, strtold and casts, so these tests rest
 * on a host that rounds to nearest, ties to even. Bytes are compared as hexadecimal text, least
 * significant first, and the fixed seeds bring a failing value back on the next run.
 */
#include "common/float/float_convert.h"
#include "common/float/tests/byte_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace flt {
namespace {

std::string hex(const uint8_t* bytes, int n) { return byte_text(bytes, n); }

// One call of convert_float: the mantissa and exponent texts go in apart, so 1.5E+1 is written as
// "1.5" and "+1", and an empty exponent counts as 0.
struct FloatCase {
  const char* mantissa;
  const char* exponent;
  int size;
  // 0 for a converted value, 2 for underflow, 4 for overflow, 32 for a malformed text. Rounding
  // alone is not reported: 16777217 as single loses its last bit and still gives 0.
  int result;
  // Exactly `size` bytes as byte_text writes them. It is null only in the malformed table, which
  // has its own loop; check needs a real string here.
  const char* bytes;
};

void check(const FloatCase& c) {
  uint8_t out[12];
  // A byte that convert_float left unwritten would show up as AA in the comparison.
  std::memset(out, 0xAA, sizeof out);
  const int result = convert_float(c.mantissa, c.exponent, c.size, out);
  EXPECT_EQ(result, c.result) << c.mantissa << " E " << c.exponent << " size " << c.size;
  EXPECT_EQ(hex(out, c.size), c.bytes) << c.mantissa << " E " << c.exponent << " size " << c.size;
}

// The 12-byte form stores its leading significand bit, so 1.0 ends its eight significand bytes in
// 80; two zero bytes follow, then the exponent word 3FFF. "+.1" with exponent 3 is 100 = 1.5625 x
// 2^6, hence 42C80000. A zero keeps its sign.
TEST(FloatConvert, KnownPatterns) {
  const FloatCase cases[] = {
      {"1.0", "", 4, 0, "00 00 80 3F"},
      {"1.0", "", 8, 0, "00 00 00 00 00 00 F0 3F"},
      {"1.0", "", 12, 0, "00 00 00 00 00 00 00 80 00 00 FF 3F"},
      {"-2.5", "", 4, 0, "00 00 20 C0"},
      {"+.1", "3", 4, 0, "00 00 C8 42"},
      {"1.5", "+1", 8, 0, "00 00 00 00 00 00 2E 40"},
      {"0", "", 4, 0, "00 00 00 00"},
      {"-0.000", "", 4, 0, "00 00 00 80"},
      {"-0", "", 12, 0, "00 00 00 00 00 00 00 00 00 00 00 80"},
      {"1", "39", 4, 4, "00 00 80 7F"},
      {"-1", "39", 4, 4, "00 00 80 FF"},
  };
  for (const auto& c : cases) check(c);
}

// Each tie has a neighbour that breaks it. 16777217 lies midway between 16777216 and 16777218 and
// goes to the even significand; a further 0.0000000001 is enough to send it up to 16777218, whose
// last byte pattern ends in an odd 01.
TEST(FloatConvert, RoundsHalfwayCasesToEven) {
  const FloatCase cases[] = {
      {"16777217", "", 4, 0, "00 00 80 4B"},   // 2^24+1: down to even
      {"16777219", "", 4, 0, "02 00 80 4B"},   // 2^24+3: up to even
      {"16777217.0000000001", "", 4, 0, "01 00 80 4B"},
      {"9007199254740993", "", 8, 0, "00 00 00 00 00 00 40 43"},
      {"9007199254740995", "", 8, 0, "02 00 00 00 00 00 40 43"},
      {"9007199254740993.00001", "", 8, 0, "01 00 00 00 00 00 40 43"},
      // The largest single and the halfway point to the next power of two.
      {"3.40282346638528859811", "38", 4, 0, "FF FF 7F 7F"},
      {"3.40282356779733661637", "38", 4, 0, "FF FF 7F 7F"},
      {"3.40282356779733661638", "38", 4, 4, "00 00 80 7F"},
      // The exact halfway needs 39 digits; past the 21st they are
      // dropped, which leaves it below the halfway point.
      {"3.40282356779733661637539395458142568448", "38", 4, 0, "FF FF 7F 7F"},
      {"1.79769313486231580793", "308", 8, 0, "FF FF FF FF FF FF EF 7F"},
      {"1.79769313486231580794", "308", 8, 4, "00 00 00 00 00 00 F0 7F"},
      {"-1.79769313486231580794", "308", 8, 4, "00 00 00 00 00 00 F0 FF"},
  };
  for (const auto& c : cases) check(c);
}

// Code 2 depends on the value before it is rounded to the denormal spacing, not on the bytes
// alone. Two rows give 00 00 80 00, the smallest normal single, with code 0, and a third gives the
// same bytes with code 2 because it reached them from the denormal side. Rows just above and just
// below half the smallest denormal show the step from zero to 01.
TEST(FloatConvert, Extremes) {
  const FloatCase cases[] = {
      {"1.17549435082228750797", "-38", 4, 0, "00 00 80 00"},        // smallest normal
      {"1.17549433330605670390", "-38", 4, 0, "00 00 80 00"},        // rounds up to it at 24 bits
      {"1.17549429827359509578", "-38", 4, 2, "00 00 80 00"},        // a denormal carrying into the leading bit
      {"1.17549424572490268360", "-38", 4, 2, "FF FF 7F 00"},        // largest denormal
      {"1", "-40", 4, 2, "C2 16 01 00"},
      {"1.40129846432481707093", "-45", 4, 2, "01 00 00 00"},        // smallest denormal
      {"7.00649232162408535461", "-46", 4, 2, "00 00 00 00"},        // below half of it
      {"7.00649232162408535462", "-46", 4, 2, "01 00 00 00"},        // above half of it
      {"-1", "-50", 4, 2, "00 00 00 80"},
      {"2.22507385850720138310", "-308", 8, 0, "00 00 00 00 00 00 10 00"},
      {"2.22507385850720119781", "-308", 8, 2, "00 00 00 00 00 00 10 00"},
      {"2.22507385850720101254", "-308", 8, 2, "FF FF FF FF FF FF 0F 00"},
      {"4.94065645841246544177", "-324", 8, 2, "01 00 00 00 00 00 00 00"},
      {"2.47032822920623272088", "-324", 8, 2, "00 00 00 00 00 00 00 00"},
      {"2.47032822920623272089", "-324", 8, 2, "01 00 00 00 00 00 00 00"},
      {"1.18973149535723176505", "4932", 12, 0, "FF FF FF FF FF FF FF FF 00 00 FE 7F"},
      {"1.18973149535723176506", "4932", 12, 4, "00 00 00 00 00 00 00 00 00 00 FF 7F"},
      {"1.68105157155604675314", "-4932", 12, 0, "00 00 00 00 00 00 00 80 00 00 00 00"},
      {"1.68105157155604675306", "-4932", 12, 2, "00 00 00 00 00 00 00 80 00 00 00 00"},
      {"1.68105157155604675299", "-4932", 12, 2, "FF FF FF FF FF FF FF 7F 00 00 00 00"},
      {"1.82259976594123730127", "-4951", 12, 2, "01 00 00 00 00 00 00 00 00 00 00 00"},
      {"9.11299882970618650632", "-4952", 12, 2, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"9.11299882970618650633", "-4952", 12, 2, "01 00 00 00 00 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) check(c);
}

// Values with more than 21 significant digits are truncated, not rounded, before the binary
// rounding takes place. Leading zeros do not count as digits, so moving the point and adjusting
// the exponent must leave the bytes unchanged.
TEST(FloatConvert, KeepsTwentyOneSignificantDigits) {
  const FloatCase cases[] = {
      // 2^83 + 3*2^30 is a tie that rounds up; cut to 21 digits it lies
      // below the tie and rounds down.
      {"9671406556917036618874880", "", 8, 0, "01 00 00 00 00 00 20 45"},
      {"9671406556917036618.874880", "6", 8, 0, "01 00 00 00 00 00 20 45"},
      // 1 + 2^-53 and a little more: the digits that would round it up
      // stand past the 21st.
      {"1.000000000000000111022302462515654042363166809082031251", "", 8, 0, "00 00 00 00 00 00 F0 3F"},
      {"0.00001000000000000000111022302462515654042363166809082031251", "5", 8, 0, "00 00 00 00 00 00 F0 3F"},
      // 30 digits before the point: 21 are kept, the exponent rises by 9.
      {"123456789012345678901234567890", "", 12, 0, "77 F0 B9 61 FB 87 74 C7 00 00 5F 40"},
      {"123456789012345678901", "9", 12, 0, "77 F0 B9 61 FB 87 74 C7 00 00 5F 40"},
  };
  for (const auto& c : cases) check(c);
}

// An exponent text above 6000 is answered as overflow and one far below zero as underflow, without
// weighing it against the mantissa. A zero mantissa comes first: "0" with 7000 is plain zero with
// code 0. Leading zeros in the exponent text do not make it larger.
TEST(FloatConvert, ExponentTextBeyondSixThousand) {
  // The table keeps pointers from tiny.c_str(), so this string has to outlive it and stay
  // unmodified.
  const std::string tiny = std::string("0.") + std::string(4999, '0') + "1";   // 1E-5000
  const FloatCase cases[] = {
      {"0", "7000", 4, 0, "00 00 00 00"},
      {"0.0", "-7000", 8, 0, "00 00 00 00 00 00 00 00"},
      {"1", "7000", 4, 4, "00 00 80 7F"},
      {"-1", "7000", 12, 4, "00 00 00 00 00 00 00 00 00 00 FF FF"},
      {"1", "-7000", 8, 2, "00 00 00 00 00 00 00 00"},
      {"1", "0000000000000000000000000000000000000000007000", 4, 4, "00 00 80 7F"},
      {"1", "99999999999999999999999999999", 4, 4, "00 00 80 7F"},
      // The limit applies to the exponent text alone: 1E-5000 x 1E6001
      // is 1E1001, in range of the 12-byte form, but still overflow.
      {tiny.c_str(), "6001", 12, 4, "00 00 00 00 00 00 00 00 00 00 FF 7F"},
      {tiny.c_str(), "6000", 12, 0, "05 AC 3D DD F9 B1 8D F3 00 00 F8 4C"},
      {tiny.c_str(), "5999", 12, 0, "38 23 FE B0 94 C1 D7 C2 00 00 F5 4C"},
  };
  for (const auto& c : cases) check(c);
}

// Signs, points and exponent digits are each broken in turn. A lone sign or point has no digit,
// "+" as exponent has a sign without digits, and a trailing blank is not skipped.
TEST(FloatConvert, MalformedTexts) {
  const FloatCase cases[] = {
      {"1.2.3", "", 4, 32, nullptr}, {"1a", "", 4, 32, nullptr}, {"", "", 4, 32, nullptr},
      {"-", "", 4, 32, nullptr},     {".", "", 8, 32, nullptr},  {"+-1", "", 8, 32, nullptr},
      {"1", "+", 4, 32, nullptr},    {"1", "1.5", 4, 32, nullptr}, {"1", "2x", 12, 32, nullptr},
      {"1 ", "", 4, 32, nullptr},
  };
  for (const auto& c : cases) {
    uint8_t out[12];
    // Only the code is compared here; the null byte texts must not reach the string comparison in
    // check.
    EXPECT_EQ(convert_float(c.mantissa, c.exponent, c.size, out), 32) << c.mantissa << " E " << c.exponent;
  }
}

TEST(FloatConvert, LongDigitStringsStayLinear) {
  // A million digits: only 21 are worked on, the rest only counted.
  const std::string after = std::string("1.") + std::string(1000000, '7');
  // This is about 1.78E1000000, so an exponent of -6000 still leaves it far above the 12-byte
  // range: overflow.
  const std::string before = std::string("1") + std::string(1000000, '7');
  // This is 2.5E-1000001, and an exponent of 6000 cannot lift it to the smallest denormal:
  // underflow with all bytes zero.
  const std::string zeros = std::string("0.") + std::string(1000000, '0') + "25";
  uint8_t out[12];
  EXPECT_EQ(convert_float(after, "", 8, out), 0);
  EXPECT_EQ(hex(out, 8), "1C C7 71 1C C7 71 FC 3F");   // 1.77777777777777777777
  EXPECT_EQ(convert_float(before, "-6000", 12, out), 4);
  EXPECT_EQ(convert_float(zeros, "6000", 12, out), 2);
  EXPECT_EQ(hex(out, 12), "00 00 00 00 00 00 00 00 00 00 00 00");
}

// Random constants of up to 21 digits must give the bytes of the host's
// correctly rounded conversion (up to 21 digits nothing is cut).
std::string random_constant(std::mt19937_64& rng, int min_exp, int max_exp, std::string& mantissa,
                            std::string& exponent) {
  // From 1 to 21 digits, the most that convert_float keeps. One more digit would be cut there but
  // not by the host, and the two could then differ.
  const int digits = 1 + static_cast<int>(rng() % 21);
  std::string d;
  // The first digit is 1 to 9, so the constant is nonzero and its decade is known exactly.
  d += static_cast<char>('1' + rng() % 9);
  for (int i = 1; i < digits; ++i) d += static_cast<char>('0' + rng() % 10);
  // The point may stand anywhere from before the first digit to after the last, which also yields
  // texts such as ".123" and "123.".
  const int point = static_cast<int>(rng() % (digits + 1));
  mantissa.clear();
  if (rng() % 2 != 0) mantissa += '-';
  mantissa.append(d, 0, static_cast<size_t>(point));
  mantissa += '.';
  mantissa.append(d, static_cast<size_t>(point));
  // `point` digits stand before the point: the value lies in [10^(decade-1), 10^decade).
  const int decade = min_exp + static_cast<int>(rng() % static_cast<uint64_t>(max_exp - min_exp + 1));
  // With digits 123, point 2 and decade 5 the mantissa is 12.3 and the exponent 3: 12300 lies in
  // [10^4, 10^5).
  exponent = std::to_string(decade - point);
  // The same constant in the host's notation, to be read by strtof and its relatives.
  return mantissa + "e" + exponent;
}

// True for zero and for denormals, sizes 4 and 8 only. The exponent field runs over two bytes: in
// a single the low seven bits of b[3] and the top bit of b[2], in a double the low seven bits of
// b[7] and the top four of b[6].
bool all_zero_exponent(const uint8_t* b, int size) {
  if (size == 4) return (b[3] & 0x7F) == 0 && (b[2] & 0x80) == 0;
  return (b[7] & 0x7F) == 0 && (b[6] & 0xF0) == 0;
}

// Size is 4 or 8; the buffers hold no more. The constants are nonzero, so zero bytes in the result
// mean underflow here and not a zero that was written as such.
template <int Size>
void compare_with_host(int min_exp, int max_exp, unsigned seed) {
  std::mt19937_64 rng(seed);
  for (int n = 0; n < 4000; ++n) {
    std::string mantissa, exponent;
    const std::string text = random_constant(rng, min_exp, max_exp, mantissa, exponent);
    uint8_t want[8];
    if constexpr (Size == 4) {
      // Read directly as float: going through strtod would round twice and could miss the nearest
      // single.
      const float f = std::strtof(text.c_str(), nullptr);
      std::memcpy(want, &f, 4);
    } else {
      const double f = std::strtod(text.c_str(), nullptr);
      std::memcpy(want, &f, 8);
    }
    uint8_t got[8];
    const int result = convert_float(mantissa, exponent, Size, got);
    // Bytes come first and end the test on a mismatch, since the checks of the code below derive
    // the class of the value from them.
    ASSERT_EQ(hex(got, Size), hex(want, Size)) << text;
    const bool infinite = (Size == 4 ? std::isinf(std::strtof(text.c_str(), nullptr))
                                     : std::isinf(std::strtod(text.c_str(), nullptr)));
    // The constants are finite, so an infinity can only come from overflow.
    if (infinite) {
      EXPECT_EQ(result, 4) << text;
    } else if (all_zero_exponent(got, Size)) {
      EXPECT_EQ(result, 2) << text;
    } else if (result != 0) {
      EXPECT_EQ(result, 2) << text;   // only a denormal that rounded up to the smallest normal
    }
  }
}

// Both ends of the range are passed: decade -47 lies below half the smallest denormal, 7.006E-46,
// and becomes zero, while decade 40 starts at 10^39, above the largest single, and becomes
// infinity. The double's limits below are chosen alike.
TEST(FloatConvert, SingleMatchesHost) { compare_with_host<4>(-47, 40, 1); }
TEST(FloatConvert, DoubleMatchesHost) { compare_with_host<8>(-326, 310, 2); }
TEST(FloatConvert, NearDenormalsMatchHost) {
  // A narrow band of decades around the smallest normal, 1.175E-38, puts many more constants on
  // denormals than the wide range does.
  compare_with_host<4>(-46, -36, 3);
  compare_with_host<8>(-325, -305, 4);
}

#if defined(__x86_64__)
// The host's long double is the 80-bit form: the same 64-bit significand
// and bias, the sign and exponent word right after it. Normal range only:
// its smallest exponent is one above ours.
TEST(FloatConvert, ExtendedMatchesHost) {
  std::mt19937_64 rng(5);
  for (int n = 0; n < 3000; ++n) {
    std::string mantissa, exponent;
    const std::string text = random_constant(rng, -4920, 4920, mantissa, exponent);
    const long double v = std::strtold(text.c_str(), nullptr);
    uint8_t host[16] = {};
    // Only ten bytes of a long double carry the value; the remaining ones are padding with no
    // fixed content.
    std::memcpy(host, &v, 10);
    uint8_t want[12];
    std::memcpy(want, host, 8);
    // The 12-byte form has two zero bytes between the significand and the exponent word, so host
    // bytes 8 and 9 move to 10 and 11.
    want[8] = want[9] = 0;
    want[10] = host[8];
    want[11] = host[9];
    uint8_t got[12];
    // Decades within 4920 of zero stay clear of overflow and denormals, so the answer has to be 0
    // throughout.
    ASSERT_EQ(convert_float(mantissa, exponent, 12, got), 0) << text;
    ASSERT_EQ(hex(got, 12), hex(want, 12)) << text;
  }
}
#endif

// --- precision changes and decimal texts ---

// Random bit patterns of every class (denormals, infinities, NaNs, the
// extremes) through change_precision, against the host's own conversions.
TEST(FloatPrecision, MatchesTheHostsConversions) {
  std::mt19937_64 rng(6);
  for (int n = 0; n < 20000; ++n) {
    uint64_t bits = rng();
    // Clears the eleven exponent bits and keeps the sign and fraction.
    if (n % 4 == 0) bits &= 0x800FFFFFFFFFFFFFull;  // denormals
    // This must follow the mask above: at n = 28 both apply, and setting the exponent bits last
    // makes the value one of the all-ones class.
    if (n % 7 == 0) bits |= 0x7FF0000000000000ull;  // infinities and NaNs
    double d;
    std::memcpy(&d, &bits, 8);
    const float want4 = static_cast<float>(d);
    uint8_t in[8], got[12];
    std::memcpy(in, &bits, 8);
    const int r = change_precision(in, 8, 4, got);
    float f;
    std::memcpy(&f, got, 4);
    // A not-a-number has no single right pattern to compare, so it is enough that the result is
    // still one.
    if (std::isnan(d)) {
      ASSERT_TRUE(std::isnan(f));
      continue;
    }
    ASSERT_EQ(hex(got, 4), hex(reinterpret_cast<const uint8_t*>(&want4), 4)) << d;
    // Overflow is expected only when a finite double became infinite. A source that was infinite
    // already counts as converted, because change_precision tests no flag for it.
    if (std::isinf(want4) && !std::isinf(d)) EXPECT_EQ(r, kFloatOverflow) << d;
    else if (d != 0 && std::fabs(want4) < 1.17549435e-38f) EXPECT_EQ(r, kFloatUnderflow) << d;
    else EXPECT_EQ(r, kFloatConverted) << d;
    // Widening is exact and back again gives the same bytes.
    uint8_t wide[12], back[12];
    // Even a denormal single is a normal double, so widening reports neither underflow nor
    // overflow. The same holds from double to 12 bytes.
    ASSERT_EQ(change_precision(got, 4, 8, wide), kFloatConverted);
    const double widened = static_cast<double>(want4);
    ASSERT_EQ(hex(wide, 8), hex(reinterpret_cast<const uint8_t*>(&widened), 8));
    ASSERT_EQ(change_precision(in, 8, 12, wide), kFloatConverted);
    // The code is left unchecked: a denormal double returns exactly but still reports
    // kFloatUnderflow, so only the bytes can be required to match.
    change_precision(wide, 12, 8, back);
    ASSERT_EQ(hex(back, 8), hex(in, 8)) << d;
  }
}

#if defined(__x86_64__)
// Narrows from 64 significant bits to 53 or, for denormals, fewer. The host performs the same
// single rounding in its cast from long double, which makes its bytes the expected ones.
TEST(FloatPrecision, ExtendedToDoubleRoundsAsTheHost) {
  std::mt19937_64 rng(7);
  for (int n = 0; n < 20000; ++n) {
    uint8_t in[12] = {};
    // The leading bit is stored in this form and must be set for a normal value.
    const uint64_t significand = rng() | uint64_t{1} << 63;
    // Exponents around the double's range, its denormals among them.
    const uint32_t biased = 16383 - 1100 + static_cast<uint32_t>(rng() % 2200);
    // The biased exponent runs from 15283 to 17482, that is from 2^-1100 to 2^1099, so results
    // include zeros, denormals, normal values and infinities.
    std::memcpy(in, &significand, 8);
    in[10] = static_cast<uint8_t>(biased);
    // The upper exponent bits share this byte with the sign; odd rounds are negative.
    in[11] = static_cast<uint8_t>((biased >> 8) | (n % 2 ? 0x80 : 0));
    uint8_t host[16] = {};
    std::memcpy(host, in, 8);
    host[8] = in[10];
    host[9] = in[11];
    long double v;
    std::memcpy(&v, host, sizeof v < 16 ? sizeof v : 16);
    const double want = static_cast<double>(v);
    uint8_t got[8];
    change_precision(in, 12, 8, got);
    ASSERT_EQ(hex(got, 8), hex(reinterpret_cast<const uint8_t*>(&want), 8)) << static_cast<double>(v);
  }
}
#endif

// float_text writes 9, 17 or 21 significant digits for the three sizes, enough to tell
// neighbouring values apart. It follows printf's g format, which drops trailing zeros and the
// exponent where it can: -2.5 stays "-2.5", whereas 1E300 as double shows its 17th digit.
TEST(FloatText, DigitsThatBringTheValueBack) {
  struct Case {
    const char* mantissa;
    const char* exponent;
    int size;
    const char* text;
  } cases[] = {
      {"0.1", "", 4, "0.100000001"},          {"0.1", "", 8, "0.10000000000000001"},
      {"0.1", "", 12, "0.100000000000000000001"}, {"-2.5", "", 8, "-2.5"},
      {"1", "300", 8, "1.0000000000000001e+300"}, {"0", "", 12, "0"},
      {"1", "999", 8, "inf"},                 {"-1", "999", 4, "-inf"},
  };
  for (const Case& c : cases) {
    uint8_t bytes[12];
    // The code is not looked at, since the rows with exponent 999 overflow on purpose to obtain
    // infinities.
    convert_float(c.mantissa, c.exponent, c.size, bytes);
    char text[64];
    ASSERT_EQ(float_text(bytes, c.size, text, sizeof text), 0) << c.mantissa;
    EXPECT_STREQ(text, c.text) << c.mantissa << " size " << c.size;
  }
  // The text goes back to the same bytes through the assembler's conversion.
  std::mt19937_64 rng(8);
  for (int n = 0; n < 5000; ++n) {
    for (int size : {4, 8, 12}) {
      uint8_t bytes[12] = {};
      const uint64_t r = rng();
      if (size == 12) {
        const uint64_t significand = r | uint64_t{1} << 63;
        // Biased exponents from 12383 to 20382 keep to normal values, about 2^-4000 to 2^3999.
        const uint32_t biased = 16383 - 4000 + static_cast<uint32_t>(rng() % 8000);
        std::memcpy(bytes, &significand, 8);
        bytes[10] = static_cast<uint8_t>(biased);
        bytes[11] = static_cast<uint8_t>(biased >> 8);
      } else {
        std::memcpy(bytes, &r, static_cast<size_t>(size));
        const int top = size - 1;
        // An infinity or not-a-number has all exponent bits set, seven of them in this top byte.
        // Clearing its highest exponent bit rules that out; the sign is cleared too, so FF becomes
        // 3F.
        if ((bytes[top] & 0x7F) == 0x7F) bytes[top] &= 0x3F;  // no infinities or NaNs
      }
      char text[64];
      ASSERT_EQ(float_text(bytes, size, text, sizeof text), 0);
      std::string t = text;
      const size_t e = t.find('e');
      uint8_t back[12] = {};
      // convert_float takes the exponent without its letter, but with sign and leading zeros, as
      // in "-05". Without an e the first substr takes the whole text, and the exponent is empty.
      convert_float(t.substr(0, e), e == std::string::npos ? "" : t.substr(e + 1), size, back);
      ASSERT_EQ(hex(back, size), hex(bytes, size)) << text << " size " << size;
    }
  }
  char small[4];
  uint8_t bytes[8];
  convert_float("123.5", "", 8, bytes);
  // "123.5" needs five characters and a terminator. snprintf returns 5, which is not below the
  // room of 4, so float_text answers 1.
  EXPECT_EQ(float_text(bytes, 8, small, sizeof small), 1);
}

// --- the directive value conversion ---

struct ConstCase {
  const char* text;
  // 256, 512 and 1024 select results of 4, 8 and 12 bytes. A letter within the constant does not
  // change this: "1X2" with 256 is 100 as a single.
  uint32_t size_code;
  bool fixed;
  // Used for fixed point, where the result is the value times 2^fraction_bits with the rest cut
  // off.
  int fraction_bits;
  int result;
  // Null where only the code is compared.
  const char* bytes;   // all 12 output bytes
};

TEST(FloatConvert, ConstantValues) {
  const ConstCase cases[] = {
      {"F'1.0", 256, false, 0, kConstConverted, "00 00 80 3F 00 00 00 00 00 00 00 00"},
      {"f'1.0", 256, false, 0, kConstConverted, "00 00 80 3F 00 00 00 00 00 00 00 00"},
      {"0r-2.5d0", 512, false, 0, kConstConverted, "00 00 00 00 00 00 04 C0 00 00 00 00"},
      {"0R1.5", 1024, false, 0, kConstConverted, "00 00 00 00 00 00 00 C0 00 00 FF 3F"},
      {"1.5s1", 512, false, 0, kConstConverted, "00 00 00 00 00 00 2E 40 00 00 00 00"},
      {"1X2", 256, false, 0, kConstConverted, "00 00 C8 42 00 00 00 00 00 00 00 00"},
      {"-1e-2", 256, false, 0, kConstConverted, "0A D7 23 BC 00 00 00 00 00 00 00 00"},
      {"1.0E39", 256, false, 0, kConstOverflow, "00 00 80 7F 00 00 00 00 00 00 00 00"},
      {"1E-40", 256, false, 0, kConstUnderflow, "C2 16 01 00 00 00 00 00 00 00 00 00"},
      // A type suffix the scanner passed over.
      {"1.5F", 256, false, 0, kConstConverted, "00 00 C0 3F 00 00 00 00 00 00 00 00"},
      {"1.5E2l", 512, false, 0, kConstConverted, "00 00 00 00 00 C0 62 40 00 00 00 00"},
      {"1.2.3", 256, false, 0, kConstMalformed, nullptr},
      {"F'", 256, false, 0, kConstMalformed, nullptr},
      {"1E+", 512, false, 0, kConstMalformed, nullptr},
      // Fixed point.
      {"1.5", 256, true, 8, kConstConverted, "80 01 00 00 00 00 00 00 00 00 00 00"},
      {"F'1.5E7", 256, true, 8, kConstConverted, "80 01 00 00 00 00 00 00 00 00 00 00"},
      {"-1.5", 256, true, 8, kConstConverted, "80 FE FF FF 00 00 00 00 00 00 00 00"},
      {"0.99999999999999999999", 256, true, 31, kConstConverted, "FF FF FF 7F 00 00 00 00 00 00 00 00"},
      {"0.1", 256, true, 31, kConstConverted, "CC CC CC 0C 00 00 00 00 00 00 00 00"},
      {".75", 256, true, 2, kConstConverted, "03 00 00 00 00 00 00 00 00 00 00 00"},
      {"7.", 256, true, 0, kConstConverted, "07 00 00 00 00 00 00 00 00 00 00 00"},
      {"4294967295", 256, true, 0, kConstConverted, "FF FF FF FF 00 00 00 00 00 00 00 00"},
      {"1.5", 256, true, 31, kConstConverted, "00 00 00 C0 00 00 00 00 00 00 00 00"},
      {"-1", 256, true, 31, kConstConverted, "00 00 00 80 00 00 00 00 00 00 00 00"},
      {"-0.0", 256, true, 4, kConstConverted, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"4294967296", 256, true, 0, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"2", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"-1.5", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"-1.0000001", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"123456789012345678901234567890", 256, true, 0, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      // An integer part far out of range stays out of range at every shift.
      {"123456789012345678901234567890.5", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"8589934592", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"-8589934592", 256, true, 31, kConstFixedRange, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"1.5", 512, true, 8, kConstFixedWide, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"1.5", 1024, true, 8, kConstFixedWide, "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"1.2.3", 256, true, 8, kConstMalformed, nullptr},
      {"1y", 256, true, 8, kConstMalformed, nullptr},
      {"1E+", 256, true, 8, kConstMalformed, nullptr},
      {"-", 256, true, 8, kConstMalformed, nullptr},
  };
  for (const auto& c : cases) {
    uint8_t out[12];
    // All 12 bytes are compared, so this fill also proves that the bytes behind a shorter result
    // are set to zero.
    std::memset(out, 0xAA, sizeof out);
    const FloatMode mode{c.fixed, c.fraction_bits};
    EXPECT_EQ(convert_constant(c.text, c.size_code, mode, out), c.result) << c.text;
    if (c.bytes != nullptr) {
      EXPECT_EQ(hex(out, 12), c.bytes) << c.text;
    }
  }
}

TEST(FloatConvert, FixedFractionIsExactForManyDigits) {
  // floor(f x 2^31) for f just below 1/2 + 2^-32: a rounding conversion
  // would give 0x40000000 + 1 only past the exact boundary.
  const std::string below = std::string("0.5000000002328306436538696289062") + std::string(200, '4');   // < 0.5 + 2^-32
  // Digits past the 21st count in fixed point: cut there, this value would fall below 0.5 + 2^-31
  // and give 2^30 instead of 2^30 + 1.
  const std::string at = "0.50000000046566128730773925781250";                            // 0.5 + 2^-31
  // Less than the value above by only 10^-10032. Times 2^31 it is just under 2^30 + 1, so rounding
  // would give 40000001 and only the floor gives 40000000.
  const std::string under = std::string("0.50000000046566128730773925781249") + std::string(10000, '9');
  uint8_t out[12];
  const FloatMode mode{true, 31};
  ASSERT_EQ(convert_constant(below, 256, mode, out), kConstConverted);
  EXPECT_EQ(hex(out, 4), "00 00 00 40");
  ASSERT_EQ(convert_constant(at, 256, mode, out), kConstConverted);
  EXPECT_EQ(hex(out, 4), "01 00 00 40");
  ASSERT_EQ(convert_constant(under, 256, mode, out), kConstConverted);
  EXPECT_EQ(hex(out, 4), "00 00 00 40");
}

}  // namespace
}  // namespace flt
