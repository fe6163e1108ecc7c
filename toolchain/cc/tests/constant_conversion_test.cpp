// The conversions under the lexer's literals: digits to 32 bits with the
// overflow mark, and the length of a two-byte character.
#include <gtest/gtest.h>

#include "toolchain/cc/parser/lexer/constant_conversion.h"

namespace cc {
namespace {

TEST(DigitsToUlong, BasesSignsAndEnds) {
  struct Case {
    const char* text;
    int base;
    uint32_t value;
    size_t end;
    bool overflow;
  };
  const Case cases[] = {
      {"123", 10, 123, 3, false},
      {"  -1", 10, 0xffffffff, 4, false},
      {"+7x", 10, 7, 2, false},
      {"0x1F", 0, 31, 4, false},
      {"0X1f", 16, 31, 4, false},
      {"1f", 16, 31, 2, false},
      {"017", 0, 15, 3, false},
      {"019", 0, 1, 2, false},  // the 9 ends an octal number
      {"99", 0, 99, 2, false},
      {"zz", 36, 35 * 36 + 35, 2, false},
      {"4294967295", 10, 4294967295u, 10, false},
      {"4294967296", 10, 0, 10, true},
      {"4294967306", 10, 10, 10, true},  // the value keeps wrapping
      {"100000000", 16, 0, 9, true},
      {"x", 10, 0, 0, false},
      {"", 10, 0, 0, false},
      {"-", 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    const DigitsResult r = digits_to_ulong(c.text, c.base);
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.end, c.end) << c.text;
    EXPECT_EQ(r.overflow, c.overflow) << c.text;
  }
}

TEST(MbCharLength, ShiftJisAndEuc) {
  struct Case {
    const char* bytes;
    size_t length;
    bool shift_jis;
    int result;
    uint16_t value;
  };
  const Case cases[] = {
      {"", 0, true, 0, 0},
      {"a", 1, true, 1, 'a'},
      {"\x88\x9f", 2, true, 2, 0x889f},
      {"\x81\x5c", 2, true, 2, 0x815c},  // the trail byte is a backslash
      {"\xe0\x40", 2, true, 2, 0xe040},
      {"\x88", 1, true, -1, 0x88},
      {"\x88\x20", 2, true, 1, 0x88},    // no trail byte: one byte
      {"\xa0\xa1", 2, true, 1, 0xa0},    // 0xA0 leads nothing in Shift_JIS
      {"\xb0\xa1", 2, false, 2, 0xb0a1},
      {"\x8e\xb1", 2, false, 2, 0x8eb1},
      {"\x88\x9f", 2, false, 1, 0x88},
      {"\xb0\x41", 2, false, 1, 0xb0},
  };
  for (const Case& c : cases) {
    const auto* p = reinterpret_cast<const unsigned char*>(c.bytes);
    EXPECT_EQ(mb_char_length(p, c.length, c.shift_jis), c.result) << c.bytes;
    uint16_t v = 0;
    mb_char_value(p, c.length, c.shift_jis, v);
    if (c.length) {
      EXPECT_EQ(v, c.value) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace cc
