/*
 * Checks the debugger's view of floating-point values: literals are parsed to bytes, bytes are
 * written as decimal text, and values change size. Tables fix the syntax, the result codes and the
 * exact bytes, often passing through parse_debugger_literal and value_to_text in one go. A last
 * test sets random doubles against the host's cast to float and its printf digits, rebuilding the
 * expected text by independent steps.
 */
#include "common/float/float_values.h"
#include "common/float/tests/byte_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "common/float/float_convert.h"

namespace flt {
namespace {

std::string hex(const uint8_t* bytes, int n) { return byte_text(bytes, n); }

// Literal to bytes to text. `size` is only the default: a letter in the literal overrides it, and
// the text is written for the size that came back in `got`.
std::string text_of(const char* literal, int size) {
  uint8_t v[12];
  int got = 0;
  // Underflow is accepted because its bytes are still a value with a text, as for 1S-45, the
  // smallest denormal single.
  const int r = parse_debugger_literal(literal, size, v, got);
  EXPECT_TRUE(r == kFloatConverted || r == kFloatUnderflow) << literal;
  char t[kValueTextRoom];
  EXPECT_EQ(value_to_text(v, got, t), 0) << literal;
  return t;
}

// The text shows the stored value, not the literal. 123456789 as single is 123456792 and rounds to
// 1.234568; 9.9999999 is stored as 10; 1D23 is stored slightly below 10^23 and so keeps its
// sixteen nines.
TEST(FloatValues, DecimalTexts) {
  const struct {
    const char* literal;
    int size;
    const char* text;
  } cases[] = {
      {"1.5", 4, " 1.5S+0"},
      {"0", 8, " 0.0D+0"},
      {"-0.001D", 4, "-1.0D-3"},
      {"123456789.0", 4, " 1.234568S+8"},
      {"0.1", 4, " 1.0S-1"},
      {"10.0", 4, " 1.0S+1"},
      {"9.9999999", 4, " 1.0S+1"},
      {"0.5", 8, " 5.0D-1"},
      {"12345.678", 8, " 1.2345678D+4"},
      {"1D23", 8, " 9.999999999999999D+22"},
      {"-0.0", 4, "-0.0S+0"},
      {"1S38", 4, " 1.0S+38"},
      {"1S-45", 4, " 1.401298S-45"},       // the smallest denormal
      {"1.18973149535723176505X4932", 12, " 1.189731495357231765X+4932"},
      {"1X-4951", 12, " 1.822599765941237301X-4951"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_of(c.literal, c.size), c.text) << c.literal;
  // One third is no literal: the 12-byte value 0.AAAA... x 2^-1.
  const uint8_t third[12] = {0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0, 0, 0xFD, 0x3F};
  char t[kValueTextRoom];
  ASSERT_EQ(value_to_text(third, 12, t), 0);
  EXPECT_STREQ(t, " 3.333333333333333333X-1");
}

TEST(FloatValues, InfinityAndNanHaveNoText) {
  const uint8_t infinity[4] = {0, 0, 0x80, 0x7F}, nan[8] = {1, 0, 0, 0, 0, 0, 0xF8, 0x7F};
  const uint8_t x_infinity[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  // Starts out non-empty, so the comparison below proves that value_to_text cleared it.
  char t[kValueTextRoom] = "x";
  EXPECT_EQ(value_to_text(infinity, 4, t), kFloatMalformed);
  EXPECT_STREQ(t, "");
  EXPECT_EQ(value_to_text(nan, 8, t), kFloatMalformed);
  EXPECT_EQ(value_to_text(x_infinity, 12, t), kFloatMalformed);
}

// A default other than 4 or 8 means 12 bytes, as the row with 7 shows. E is no size letter, so
// "1E5" is malformed. The size is settled before the number is converted: "1D2.5" fails but still
// reports 8.
TEST(FloatValues, LiteralSyntax) {
  const struct {
    const char* text;
    int default_size;
    int result;
    int size;
    const char* bytes;  // null: not compared
  } cases[] = {
      {"1.5", 4, 0, 4, "00 00 C0 3F"},
      {"1.5D+3", 4, 0, 8, "00 00 00 00 00 70 97 40"},
      {"2X", 4, 0, 12, "00 00 00 00 00 00 00 80 00 00 00 40"},
      {"2x", 8, 0, 12, "00 00 00 00 00 00 00 80 00 00 00 40"},
      {"-.5s", 8, 0, 4, "00 00 00 BF"},
      {"1.", 7, 0, 12, "00 00 00 00 00 00 00 80 00 00 FF 3F"},
      {"1S50", 8, kFloatOverflow, 4, "00 00 80 7F"},
      {"1S-50", 8, kFloatUnderflow, 4, "00 00 00 00"},
      {"0S9999", 8, 0, 4, "00 00 00 00"},
      {"1E5", 4, kFloatMalformed, 4, nullptr},
      {"1e5", 4, kFloatMalformed, 4, nullptr},
      {"1.2.3", 4, kFloatMalformed, 4, nullptr},
      {".", 4, kFloatMalformed, 4, nullptr},
      {"+", 4, kFloatMalformed, 4, nullptr},
      {"1S+", 4, kFloatMalformed, 4, nullptr},
      {"1D2.5", 4, kFloatMalformed, 8, nullptr},
      {"1SD", 4, kFloatMalformed, 4, nullptr},
      {"", 8, kFloatMalformed, 8, nullptr},
  };
  for (const auto& c : cases) {
    uint8_t v[12];
    int size = 0;
    EXPECT_EQ(parse_debugger_literal(c.text, c.default_size, v, size), c.result) << c.text;
    EXPECT_EQ(size, c.size) << c.text;
    if (c.bytes) {
      EXPECT_EQ(hex(v, size), c.bytes) << c.text;
    }
  }
  // 22 significant digits: the 22nd is scaled away; digits after the 21st
  // past the point change nothing.
  uint8_t a[8], b[8];
  int size = 0;
  ASSERT_EQ(parse_debugger_literal("1234567890123456789012D", 8, a, size), 0);
  ASSERT_EQ(parse_debugger_literal("1234567890123456789010D", 8, b, size), 0);
  EXPECT_EQ(hex(a, 8), hex(b, 8));
  ASSERT_EQ(parse_debugger_literal("1.23456789012345678901999999", 8, a, size), 0);
  ASSERT_EQ(parse_debugger_literal("1.23456789012345678901", 8, b, size), 0);
  EXPECT_EQ(hex(a, 8), hex(b, 8));
}

void put_double(double d, uint8_t* out) { std::memcpy(out, &d, 8); }

// 2^-140 is 512 times the smallest denormal single, so its bytes are 0x200 and it underflows
// without being inexact. Widened to 12 bytes, 2^-1074 becomes a normal value with exponent word
// 16383 - 1074 = 0x3BCD.
TEST(FloatValues, SizeChanges) {
  const struct {
    double from;
    int to_size;
    int result;
    const char* bytes;
  } doubles[] = {
      {0.1, 4, kResizeInexact, "CD CC CC 3D"},
      {1e-40, 4, kResizeUnderflow | kResizeInexact, "C2 16 01 00"},
      {1e300, 4, kResizeOverflow, "00 00 80 7F"},
      {-1e300, 4, kResizeOverflow, "00 00 80 FF"},
      {1e-320, 4, kResizeUnderflow | kResizeInexact, "00 00 00 00"},
      {0x1p-140, 4, kResizeUnderflow, "00 02 00 00"},
      {-0.0, 4, kResizeExact, "00 00 00 80"},
      {0.1, 12, kResizeExact, "00 D0 CC CC CC CC CC CC 00 00 FB 3F"},
      {std::numeric_limits<double>::infinity(), 12, kResizeInfinity, "00 00 00 00 00 00 00 00 00 00 FF 7F"},
      {0x1p-1074, 12, kResizeExact, "00 00 00 00 00 00 00 80 00 00 CD 3B"},
  };
  for (const auto& c : doubles) {
    uint8_t in[8], out[12];
    put_double(c.from, in);
    EXPECT_EQ(convert_size(in, 8, out, c.to_size), c.result) << c.from;
    EXPECT_EQ(hex(out, c.to_size), c.bytes) << c.from;
  }
  // In place, 4 to 12 bytes and back.
  uint8_t v[12] = {0x00, 0x00, 0xC0, 0x3F};
  // One buffer serves as source and target, so it needs room for the larger form.
  EXPECT_EQ(convert_size(v, 4, v, 12), kResizeExact);
  EXPECT_EQ(hex(v, 12), "00 00 00 00 00 00 00 C0 00 00 FF 3F");
  EXPECT_EQ(convert_size(v, 12, v, 4), kResizeExact);
  EXPECT_EQ(hex(v, 4), "00 00 C0 3F");
  // A not-a-number stays one, its sign and leading fraction bits kept.
  const uint8_t nan[8] = {0, 0, 0, 0, 0, 0, 0xF4, 0xFF};
  uint8_t small[4];
  EXPECT_EQ(convert_size(nan, 8, small, 4), kResizeNan);
  EXPECT_EQ(hex(small, 4), "00 00 A0 FF");
  // The only fraction bit set here is lost in a single's 23 bits. A zero fraction would read as
  // infinity, so the result has its top fraction bit set instead.
  const uint8_t low_nan[8] = {1, 0, 0, 0, 0, 0, 0xF0, 0x7F};
  EXPECT_EQ(convert_size(low_nan, 8, small, 4), kResizeNan);
  EXPECT_EQ(hex(small, 4), "00 00 C0 7F");
}

// The host's conversions round correctly too: random doubles of every
// magnitude narrowed to single agree bit for bit, and the decimal texts
// agree with the host's exact digits, cut after the seventeenth and
// rounded half up there.
TEST(FloatValues, AgreeWithTheHost) {
  std::mt19937_64 rng(513);
  for (int n = 0; n < 20000; ++n) {
    uint64_t bits = rng();
    // Odd rounds replace the exponent field with 853 to 1192, that is 2^-170 to 2^169, so that
    // many values fall in or near the single's range. Even rounds keep the full range of doubles.
    if (n % 2) bits = (bits & 0x800FFFFFFFFFFFFFull) | (uint64_t{(rng() % 340) + 1023 - 170} << 52);
    double d;
    std::memcpy(&d, &bits, 8);
    if (!std::isfinite(d)) continue;
    uint8_t in[8], out[4];
    put_double(d, in);
    const int r = convert_size(in, 8, out, 4);
    const float f = static_cast<float>(d);
    uint8_t host[4];
    std::memcpy(host, &f, 4);
    ASSERT_EQ(hex(out, 4), hex(host, 4)) << std::hexfloat << d;
    // Zeros, denormals and infinities have flags of their own; only a normal result is simply
    // exact or inexact.
    if (std::isfinite(f) && f != 0 && std::fpclassify(f) != FP_SUBNORMAL) {
      ASSERT_EQ(r, static_cast<double>(f) == d ? kResizeExact : kResizeInexact) << std::hexfloat << d;
    }

    char ours[kValueTextRoom], theirs[64];
    ASSERT_EQ(value_to_text(in, 8, ours), 0);
    // Asks for far more digits than needed. Printing just 17 would let printf round first, and a
    // tail of 4999 could become 5 and then be rounded up a second time.
    std::snprintf(theirs, sizeof theirs, "%.40E", d);
    std::string t = theirs;
    const bool negative = t[0] == '-';
    if (negative) t.erase(0, 1);
    int power = std::stoi(t.substr(t.find('E') + 1));
    std::string digits = t.substr(0, 1) + t.substr(2, 16);  // 17 digits, truncated
    // The 17th digit alone decides half up: 5 or more carries into the 16th, whatever follows it.
    uint64_t rounded = (std::stoull(digits) + 5) / 10;
    // Sixteen nines rounded up give 10^16, one digit too many; dividing by ten and raising the
    // power restores the form 1.000 with 16 digits.
    if (rounded == 10000000000000000ull) {
      rounded /= 10;
      ++power;
    }
    std::string kept = std::to_string(rounded);
    std::string rest = kept.substr(1);
    while (rest.size() > 1 && rest.back() == '0') rest.pop_back();
    const std::string expected = std::string(negative ? "-" : " ") + kept[0] + "." + rest + "D" +
                                 (power < 0 ? "-" : "+") + std::to_string(std::abs(power));
    ASSERT_EQ(ours, expected) << std::hexfloat << d;
  }
}

}  // namespace
}  // namespace flt
