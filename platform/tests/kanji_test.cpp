#include "platform/kanji.h"

#include "platform/ascii.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Known {
  const char* what;
  unsigned char s1, s2, e1, e2;
};

// Rows and cells at the corners of the packing, plus common characters.
const Known kKnown[] = {
    {"ideographic space", 0x81, 0x40, 0xA1, 0xA1},
    {"long vowel mark", 0x81, 0x5B, 0xA1, 0xBC},
    {"hiragana a", 0x82, 0xA0, 0xA4, 0xA2},
    {"katakana so", 0x83, 0x5C, 0xA5, 0xBD},
    {"hyo", 0x95, 0x5C, 0xC9, 0xBD},
    {"kan", 0x8A, 0xBF, 0xB4, 0xC1},
    {"row 1 cell 63", 0x81, 0x7E, 0xA1, 0xDF},
    {"row 1 cell 64", 0x81, 0x80, 0xA1, 0xE0},
    {"row 1 cell 94", 0x81, 0x9E, 0xA1, 0xFE},
    {"row 2 cell 1", 0x81, 0x9F, 0xA2, 0xA1},
    {"row 62 cell 94", 0x9F, 0xFC, 0xDE, 0xFE},
    {"row 63 cell 1", 0xE0, 0x40, 0xDF, 0xA1},
    {"row 94 cell 94", 0xEF, 0xFC, 0xFE, 0xFE},
};

TEST(Kanji, KnownPairs) {
  for (const auto& k : kKnown) {
    SCOPED_TRACE(k.what);
    unsigned char a = k.s1, b = k.s2;
    ASSERT_TRUE(plat::sjis_pair_to_euc(a, b));
    EXPECT_EQ(a, k.e1);
    EXPECT_EQ(b, k.e2);
    a = k.e1;
    b = k.e2;
    ASSERT_TRUE(plat::euc_pair_to_sjis(a, b));
    EXPECT_EQ(a, k.s1);
    EXPECT_EQ(b, k.s2);
  }
}

TEST(Kanji, RoundTripOverEveryRowAndCell) {
  std::set<int> sjis_seen;
  for (int e1 = 0xA1; e1 <= 0xFE; ++e1) {
    for (int e2 = 0xA1; e2 <= 0xFE; ++e2) {
      unsigned char a = static_cast<unsigned char>(e1), b = static_cast<unsigned char>(e2);
      ASSERT_TRUE(plat::euc_pair_to_sjis(a, b));
      ASSERT_TRUE(plat::is_sjis_pair(a, b)) << std::hex << e1 << ' ' << e2;
      ASSERT_TRUE(sjis_seen.insert(a * 256 + b).second) << "two EUC codes share a Shift-JIS code";
      ASSERT_TRUE(plat::sjis_pair_to_euc(a, b));
      ASSERT_EQ(a, e1);
      ASSERT_EQ(b, e2);
    }
  }
  EXPECT_EQ(sjis_seen.size(), 94u * 94u);
}

TEST(Kanji, PairsOutsideTheMappingAreRefusedUntouched) {
  const unsigned char bad_sjis[][2] = {{0x81, 0x7F}, {0x81, 0x3F}, {0x81, 0xFD}, {0xA0, 0x40},
                                       {0xF0, 0x40}, {0xFC, 0xFC}, {0x41, 0x42}};
  for (const auto& p : bad_sjis) {
    unsigned char a = p[0], b = p[1];
    EXPECT_FALSE(plat::sjis_pair_to_euc(a, b)) << std::hex << int(p[0]) << ' ' << int(p[1]);
    EXPECT_EQ(a, p[0]);
    EXPECT_EQ(b, p[1]);
  }
  const unsigned char bad_euc[][2] = {{0xA0, 0xA1}, {0xA1, 0xFF}, {0x8E, 0xB1}, {0xFF, 0xA1}};
  for (const auto& p : bad_euc) {
    unsigned char a = p[0], b = p[1];
    EXPECT_FALSE(plat::euc_pair_to_sjis(a, b)) << std::hex << int(p[0]) << ' ' << int(p[1]);
    EXPECT_EQ(a, p[0]);
    EXPECT_EQ(b, p[1]);
  }
  // The user-defined area is a valid Shift-JIS pair that EUC cannot carry.
  EXPECT_TRUE(plat::is_sjis_pair(0xF0, 0x40));
}

TEST(Kanji, WholeTexts) {
  // "A" + あ + "\" + 漢 + half-width katakana + a user-defined pair + lone lead
  const std::string sjis = "A\x82\xA0\\\x8A\xBF\xB1\xF0\x40\x81";
  const std::string euc = "A\xA4\xA2\\\xB4\xC1\xB1\xF0\x40\x81";
  EXPECT_EQ(plat::sjis_to_euc(sjis), euc);
  EXPECT_EQ(plat::euc_to_sjis("A\xA4\xA2\\\xB4\xC1\xA4"), "A\x82\xA0\\\x8A\xBF\xA4");
  // Rows 63 to 94 take the leads from 0xE0 on, past the katakana bytes; a
  // half-width katakana loses its 0x8E prefix and never pairs with the
  // byte after it.
  EXPECT_EQ(plat::euc_to_sjis("\xF0\xA1\xFE\xFE"), "\xE8\x9F\xEF\xFC");
  EXPECT_EQ(plat::euc_to_sjis("\x8E\xB1\xA4\xA2\x8E"), "\xB1\x82\xA0\x8E");
  // A trail byte of 0x5C stays with its lead and is converted with it.
  EXPECT_EQ(plat::sjis_to_euc("\x83\x5C\x5C"), "\xA5\xBD\x5C");
  EXPECT_EQ(plat::sjis_to_euc(""), "");
}

TEST(Kanji, PairCodeOfTheOptionReaders) {
  struct C {
    unsigned char a, b;
    bool katakana;
    plat::TextCode expected;
  };
  for (const C& c : {C{0x41, 0x42, false, plat::kAscii}, C{0x81, 0x40, false, plat::kSjis}, C{0x9F, 0xFC, true, plat::kSjis},
                     C{0xE0, 0x5C, true, plat::kSjis}, C{0xFC, 0x3F, false, plat::kAscii}, C{0xA4, 0xA2, false, plat::kEuc},
                     C{0xA4, 0xA2, true, plat::kAscii}, C{0xF4, 0xFF, true, plat::kEuc}, C{0xF5, 0xA1, false, plat::kSjis}, C{0xFD, 0xA1, false, plat::kAscii},
                     C{0xA1, 0x9F, false, plat::kAscii}, C{0x80, 0x50, false, plat::kAscii}})
    EXPECT_EQ(plat::pair_code(c.a, c.b, c.katakana), c.expected) << std::hex << +c.a << " " << +c.b;
}

TEST(Kanji, CodeConversion) {
  std::string s = "a\x83\x81" "b\xA5\xE1" "c\x83";
  plat::convert_code(s, plat::kEuc);  // the EUC pair is kept, the lone lead byte too
  EXPECT_EQ(s, "a\xA5\xE1" "b\xA5\xE1" "c\x83");
  plat::convert_code(s, plat::kSjis);
  EXPECT_EQ(s, "a\x83\x81" "b\x83\x81" "c\x83");
  plat::convert_code(s, plat::kAscii);
  EXPECT_EQ(s, "a\x83\x81" "b\x83\x81" "c\x83");
  EXPECT_EQ(plat::ascii_upper_copy("aZ_\x83\x61x"), "AZ_\x83\x41X");
}

TEST(Kanji, DoubleByteOfACodeNeverStartsWithAKatakana) {
  EXPECT_TRUE(plat::is_double_byte(0x82, 0xA0, false));
  EXPECT_FALSE(plat::is_double_byte(0x82, 0x7F, false));
  EXPECT_TRUE(plat::is_double_byte(0xE0, 0xA2, true));
  EXPECT_FALSE(plat::is_double_byte(0xE0, 0xA0, true));
  // Even an EUC pair: a byte of the katakana range is a character of its own.
  EXPECT_FALSE(plat::is_double_byte(0xA4, 0xA2, true));
  EXPECT_FALSE(plat::is_double_byte(0x41, 0x41, true));
  static_assert(plat::is_sjis_lead(0x81) && plat::is_sjis_lead(0xFC) && !plat::is_sjis_lead(0xA0));
}

}  // namespace
