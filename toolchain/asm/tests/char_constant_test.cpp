#include "toolchain/asm/char_constant.h"

#include <gtest/gtest.h>

namespace qasm {
namespace {

struct EscapeCase {
  const char* text;
  const char* bytes;
  size_t length;
};

TEST(CharConstant, Escapes) {
  const EscapeCase cases[] = {
      {R"(\n\t\b\r\f)", "\x0A\x09\x08\x0D\x0C", 5},
      {R"(\\\'\"\a\v\?)", "\\'\"\x07\x0B?", 6},
      {R"(\x41\x4g)", "A\x04g", 3},
      {R"(\101\0\7777)", "A\0\xFF" "7", 4},
      {R"(\q)", "q", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(apply_escapes(c.text, kKanjiSjis), std::string(c.bytes, c.length)) << c.text;
}

TEST(CharConstant, DoubleByteTrailIsNoEscape) {
  // The second byte of this Shift-JIS character is a backslash code.
  const std::string sjis = "\x95\x5C" "n";
  EXPECT_EQ(apply_escapes(sjis, kKanjiSjis), sjis);
}

TEST(CharConstant, PacksFirstByteHighest) {
  CharValue v = character_value("ABCD", kKanjiSjis);
  EXPECT_EQ(v.value, 0x41424344u);
  EXPECT_TRUE(v.fits());
  EXPECT_EQ(character_value(R"(\n)", kKanjiSjis).value, 0x0Au);
  EXPECT_FALSE(character_value("ABCDE", kKanjiSjis).fits());
}

}  // namespace
}  // namespace qasm

namespace qasm {
namespace {

TEST(Escapes, ABackslashBeforeADoubleByteCharacterKeepsThePairWhole) {
  // The second byte 0x5C must not start an escape of its own.
  EXPECT_EQ(apply_escapes("\\\x95\\n", kKanjiSjis), "\x95\\n");
  EXPECT_EQ(character_value("AB\\\x95\\n", kKanjiSjis).bytes, 5u);
}

TEST(WholeCharacters, NeverEndInsideADoubleByteCharacter) {
  struct Case {
    std::string text;
    size_t limit;
    int kanji;
    size_t expected;
  };
  const Case cases[] = {
      {"abcdef", 4, kKanjiSjis, 4},
      {"ab", 4, kKanjiSjis, 2},
      {"abc\x82\xA0", 4, kKanjiSjis, 3},     // the pair would straddle the limit
      {"abc\x82\xA0", 5, kKanjiSjis, 5},
      {"\x82\xA0\x82\xA0", 3, kKanjiSjis, 2},
      {"abc\xE0\xA1", 4, kKanjiEuc, 3},
      {"abc\xB0", 4, kKanjiSjis, 4},          // a lead byte with no second byte is one byte
  };
  for (const Case& c : cases) {
    std::string text = apply_escapes(c.text, c.kanji);
    EXPECT_EQ(whole_characters(text, c.limit, c.kanji), c.expected) << c.text << " " << c.limit;
  }
}

}  // namespace
}  // namespace qasm
