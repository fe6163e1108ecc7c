/*
 * Checks a message table keyed by signed numbers, its binary image and the text lines it can be
 * written from. Entries go in through add, image turns the table into bytes, and load_image takes
 * them back or refuses them as a whole. The tests also pin the table's limits and the escapes of
 * the text form.
 */
#include "common/msg/hash_message_file.h"

#include <gtest/gtest.h>

#include <string>

namespace msg {
namespace {

TEST(HashMessageFile, NewestOfANumberWinsAndSurvivesTheImage) {
  HashMessageTable t;
  EXPECT_EQ(t.add(1001, "first"), HashMessageTable::Added::kAdded);
  EXPECT_EQ(t.add(1001, "second"), HashMessageTable::Added::kDuplicate);
  // 1001, 1301 and the absent 1601 lie 300 apart; finding the last one missing means walking a
  // filled chain to its end.
  EXPECT_EQ(t.add(1301, "same bucket"), HashMessageTable::Added::kAdded);
  EXPECT_EQ(t.add(-5, "negative"), HashMessageTable::Added::kAdded);
  const std::string image = t.image();
  ASSERT_EQ(image.substr(0, 4), "edcb");
  // The header and its areas as the writer lays them out.
  EXPECT_EQ(image.size(), 32u + 1200 + 12 * 5 + 4 + 6 + 7 + 12 + 9);
  HashMessageTable u;
  ASSERT_EQ(u.load_image(image), HashMessageTable::Loaded::kLoaded);
  EXPECT_STREQ(u.find(1001), "second");
  EXPECT_STREQ(u.find(1301), "same bucket");
  EXPECT_STREQ(u.find(-5), "negative");
  EXPECT_EQ(u.find(1601), nullptr);
  EXPECT_EQ(u.image(), image);
}

TEST(HashMessageFile, RoomOfEntriesAndTexts) {
  HashMessageTable t;
  // With the reserved slot, 3999 entries make 4000, so the next one is refused.
  for (int32_t n = 1; n <= 3999; ++n) ASSERT_EQ(t.add(n, "x"), HashMessageTable::Added::kAdded) << n;
  EXPECT_EQ(t.add(4000, "x"), HashMessageTable::Added::kTooMany);
  HashMessageTable big;
  // 4 reserved bytes and a zero after each text: 119995 + 1 fits exactly.
  EXPECT_EQ(big.add(1, std::string(119995, 'a')), HashMessageTable::Added::kAdded);
  // The text area is full at 4 + 119995 + 1 = 120000 bytes, and even an empty text needs one for
  // its zero.
  EXPECT_EQ(big.add(2, ""), HashMessageTable::Added::kTooLarge);
}

TEST(HashMessageFile, DamagedImagesAreRefusedWhole) {
  HashMessageTable t;
  for (int32_t n = 0; n < 40; ++n) t.add(n * 150, "text " + std::to_string(n));
  const std::string image = t.image();
  HashMessageTable u;
  EXPECT_EQ(u.load_image(std::string(31, 'e')), HashMessageTable::Loaded::kShort);
  EXPECT_EQ(u.load_image(std::string(32, '\0')), HashMessageTable::Loaded::kIllegal);
  for (size_t cut = 0; cut < image.size(); ++cut) {
    const auto r = u.load_image(std::string_view(image).substr(0, cut));
    ASSERT_NE(r, HashMessageTable::Loaded::kLoaded) << cut;
    // u is reused, so a refused image must also leave nothing of an earlier load.
    EXPECT_TRUE(u.empty());
  }
  // A flipped byte: refused, or a table whose every lookup stays inside it.
  for (size_t at = 0; at < image.size(); ++at) {
    std::string bad = image;
    bad[at] = static_cast<char>(bad[at] ^ 0x41);
    if (u.load_image(bad) != HashMessageTable::Loaded::kLoaded) continue;
    for (int32_t n = 0; n < 40; ++n) {
      if (const char* s = u.find(n * 150)) {
        // The longest text has 7 characters. A flipped closing zero joins two of them: 7 + 1 + 7 =
        // 15, still below 20.
        EXPECT_LT(std::string(s).size(), 20u);
      }
    }
  }
  // A chain that runs in a circle.
  std::string loop = image;
  // Steps over header, buckets and the reserved slot to the first real entry; its link to the next
  // one starts at byte 8.
  const size_t entry1 = 32 + 1200 + 12;
  loop[entry1 + 8] = 1;
  EXPECT_EQ(u.load_image(loop), HashMessageTable::Loaded::kIllegal);
}

TEST(HashMessageFile, TextLines) {
  struct Case {
    const char* line;
    bool sjis;
    bool accepted;
    int32_t number;
    const char* text;
  };
  // The number is read as far as its digits go, so 12ab gives 12 and abc gives 0. An opening quote
  // is required, a closing one is not, and what follows the closing one is ignored.
  const Case cases[] = {
      {"1002 \"say \\\"hi\\\"\"", true, true, 1002, "say \"hi\""},
      {"1002 \"open", true, true, 1002, "open"},
      {"12ab\t  \"x\" tail", true, true, 12, "x"},
      {"-7 \"neg\"", true, true, -7, "neg"},
      {"abc \"none\"", true, true, 0, "none"},
      {"1003", true, false, 0, ""},
      {"1003  text", true, false, 0, ""},
      // A trail byte equal to a backslash or a quote is half of a character.
      {"5 \"\x95\\\"", true, true, 5, "\x95\\"},
      {"5 \"\x95\\\"\"", false, true, 5, "\x95\""},
  };
  for (const Case& c : cases) {
    const auto got = parse_hash_text_line(c.line, c.sjis);
    ASSERT_EQ(got.has_value(), c.accepted) << c.line;
    if (!got) continue;
    EXPECT_EQ(got->number, c.number) << c.line;
    EXPECT_EQ(got->text, c.text) << c.line;
  }
  // Quotes and backslashes are both escaped on writing, or reading the line back would end the
  // text early or swallow a character.
  const std::string line = hash_text_line(9, "a\"b\\c");
  EXPECT_EQ(line, "9 \"a\\\"b\\\\c\"");
  EXPECT_EQ(parse_hash_text_line(line, true)->text, "a\"b\\c");
}

}  // namespace
}  // namespace msg
