#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>
#include <random>
#include <string>

#include "common/i64/text.h"
#include "common/i64/tests/support.h"

namespace {

using namespace i64_test;

std::string text(i64_value v, unsigned flags) {
  char out[kI64TextSize];
  std::memset(out, 'X', sizeof out);
  i64_to_text(out, v, flags);
  return std::string(out, strnlen(out, sizeof out));
}

struct TextCase {
  unsigned flags;
  uint64_t value;
  const char* want;
};

TEST(I64Text, TableOfConversions) {
  const TextCase cases[] = {
      {0, 0, "0"},
      {8, 0, "00000000000000000000"},
      {8, 42, "00000000000000000042"},
      {120, 0x1234, "0000000000001234"},
      {120, 0xABCDEF, "0000000000ABCDEF"},
      {0x61 + 2, static_cast<uint64_t>(-255), "-H'ff"},
      {0x61 + 2 + 16, static_cast<uint64_t>(-255), "-H'FF"},
      {1, kMin, "-9223372036854775808"},
      {0, kMin, "9223372036854775808"},
      {0, kOnes, "18446744073709551615"},
      {1, kOnes, "-1"},
      {1 + 8, kOnes, "-00000000000000000001"},
      {1, kMax, "9223372036854775807"},
      {64, kMin, "1000000000000000000000"},
      {64, kOnes, "1777777777777777777777"},
      {64 + 8, 8, "0000000000000000000010"},
      {32 + 4, 5, "0b101"},
      {64 + 4, 8, "10"},
      {4, 10, "10"},
      {6, 10, "10D"},
      {96 + 6, 31, "1fH"},
      {32 + 6, 5, "101B"},
      {64 + 6, 8, "10Q"},
      {2, 10, "D'10"},
      {32 + 2, 0, "B'0"},
      {64 + 2, 8, "Q'10"},
      {96 + 4, 0xDEAD, "0xdead"},
      {96 + 4 + 16, 0xDEAD, "0xDEAD"},
      {96 + 1, kMin, "-8000000000000000"},
      {96 + 1 + 4, static_cast<uint64_t>(-16), "-0x10"},
      {96 + 1 + 6, static_cast<uint64_t>(-16), "-10H"},
      {64 + 1, static_cast<uint64_t>(-8), "-10"},
      {32 + 1, static_cast<uint64_t>(-2), "-10"},
      {32, 0x0000000100000000, "100000000000000000000000000000000"},
      {64, 0x0000000080000000, "20000000000"},  // the group across the words
      {64, 0x00000001C0000000, "70000000000"},
      // Only the upper-case bit changes letters, and only hexadecimal has any.
      {16, 1234567, "1234567"},
      // Bits the flag word does not name are ignored.
      {0xFFFFFF80u | 96, 0xBEEF, "beef"},
      {0x80000000u | 1, static_cast<uint64_t>(-7), "-7"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(text(v64(c.value), c.flags), c.want) << "flags " << c.flags;
}

TEST(I64Text, StatusWordPlaysNoPart) {
  for (int32_t status : {1, 2, -1}) {
    EXPECT_EQ(text(v64(0xFF, status), 96), "ff");
    EXPECT_EQ(text(s64(-3, status), 1), "-3");
  }
}

// The widest texts fill the room exactly and write nothing past it.
TEST(I64Text, WidestTextsFitTheRoom) {
  char out[kI64TextSize + 8];
  std::memset(out, 'X', sizeof out);
  i64_to_text(out, v64(kMin), 1 + 2 + 8 + 32);
  EXPECT_EQ(std::strlen(out), static_cast<size_t>(kI64TextSize - 1));
  EXPECT_EQ(std::string(out, 4), "-B'1");
  EXPECT_EQ(out[kI64TextSize], 'X');
  std::memset(out, 'X', sizeof out);
  i64_to_text(out, v64(kMin), 1 + 6 + 8 + 32);
  EXPECT_EQ(std::strlen(out), static_cast<size_t>(kI64TextSize - 2));
  EXPECT_EQ(out[kI64TextSize - 1], 'X');
}

TEST(I64Text, DigitWritersAndDigitCharacters) {
  char out[kI64TextSize];
  const struct {
    void (*write)(char*, i64_value);
    uint64_t value;
    const char* want;
  } writers[] = {
      {i64_fmt_udec, 0, "0"},
      {i64_fmt_udec, kOnes, "18446744073709551615"},
      {i64_fmt_sdec, kOnes, "1"},
      {i64_fmt_sdec, kMin, "9223372036854775808"},
      {i64_fmt_bin, 6, "110"},
      {i64_fmt_sbin, static_cast<uint64_t>(-6), "110"},
      {i64_fmt_oct, 0, "0"},
      {i64_fmt_soct, static_cast<uint64_t>(-64), "100"},
      {i64_fmt_hex, 0xABC, "abc"},
      {i64_fmt_shex, static_cast<uint64_t>(-255), "ff"},
      {i64_fmt_shex, kMin, "8000000000000000"},
  };
  for (const auto& w : writers) {
    w.write(out, v64(w.value, 2));
    EXPECT_STREQ(out, w.want);
  }
  EXPECT_EQ(i64_digit_char(0), '0');
  EXPECT_EQ(i64_digit_char(9), '9');
  EXPECT_EQ(i64_digit_char(10), 'a');
  EXPECT_EQ(i64_digit_char(15), 'f');
  for (unsigned bad : {16u, 255u, UINT_MAX}) EXPECT_EQ(i64_digit_char(bad), '?') << bad;
}

TEST(I64Text, NullDestinationIsIgnored) {
  i64_to_text(nullptr, v64(1), 0);
  i64_fmt_udec(nullptr, v64(1));
  i64_fmt_shex(nullptr, v64(1));
}

// Every combination of the named flag bits against the standard library's
// own conversion of the same value.
std::string model(uint64_t v, unsigned flags) {
  static constexpr int kBase[] = {10, 2, 8, 16};
  static constexpr int kWidth[] = {20, 64, 22, 16};
  static constexpr const char* kQuote[] = {"D'", "B'", "Q'", "H'"};
  static constexpr const char* kC[] = {"", "0b", "", "0x"};
  static constexpr const char* kSuffix[] = {"D", "B", "Q", "H"};
  const int r = static_cast<int>((flags >> 5) & 3);
  const bool negative = (flags & 1) && (v >> 63);
  char digits[80];
  const auto end = std::to_chars(digits, digits + sizeof digits, negative ? 0 - v : v, kBase[r]).ptr;
  std::string d(digits, end);
  if (flags & 8) d.insert(0, kWidth[r] - d.size(), '0');
  if (flags & 16)
    for (char& ch : d) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::string sign = negative ? "-" : "";
  switch (flags & 6) {
    case 2: return sign + kQuote[r] + d;
    case 4: return sign + kC[r] + d;
    case 6: return sign + d + kSuffix[r];
    default: return sign + d;
  }
}

TEST(I64Text, EveryFlagCombinationAgreesWithTheStandardConversion) {
  std::mt19937_64 rng(0x11102);
  int mismatches = 0;
  const uint64_t boundary[] = {0, 1, kMin, kMax, kOnes, 0xFFFFFFFF};
  for (int i = 0; i < 300; ++i) {
    const uint64_t shapes[] = {rng(), rng() >> (rng() % 64), 0 - (rng() >> (rng() % 64))};
    const uint64_t v = i < 6 ? boundary[i] : shapes[i % 3];
    for (unsigned flags = 0; flags < 128; ++flags) {
      const std::string got = text(v64(v), flags), want = model(v, flags);
      if (got != want && ++mismatches <= 20) ADD_FAILURE() << std::hex << v << " flags " << flags << ": " << got << " / " << want;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
