#include "ide/editor/text/text_functions.h"

#include <gtest/gtest.h>

#include "ide/editor/text/cp932.h"

namespace uxo {
namespace {

// "ab" and a double-byte character (ア, 0x83 0x41, whose trail is 'A').
const std::string kAbKana = "ab\x83\x41";

TEST(CharBoundary, CutsThatSplitAPairAreRefused) {
  const struct {
    std::string text;
    size_t n;
    bool boundary;
  } rows[] = {
      {kAbKana, 0, true}, {kAbKana, 2, true}, {kAbKana, 3, false}, {kAbKana, 4, true},
      // A lead byte with no trail after it is a character of its own.
      {"a\x83", 2, true}, {"\x83\x5c\x5c", 1, false}, {"\x83\x5c\x5c", 2, true},
  };
  for (const auto& r : rows) EXPECT_EQ(IsCharBoundary(r.text, r.n), r.boundary) << r.n;
}

TEST(CharBoundary, StepCharTellsInvalidBytes) {
  const struct {
    std::string text;
    int result;
    size_t pos;
  } rows[] = {
      {"a", 0, 1},        {"\t", 0, 1},          {"\x1f", 0, 1},     {"\x83\x41", 0, 2}, {"\xb1", 0, 1},
      {std::string(1, '\0'), 1, 0}, {"\x7f", 1, 0}, {"\x80", 1, 0},   {"\xa0", 1, 0},     {"\xfd", 1, 0},
      {"\x83", 1, 0},     {"\x83\x7f", 1, 0},
  };
  for (const auto& r : rows) {
    size_t pos = 0;
    EXPECT_EQ(StepChar(r.text, pos), r.result) << static_cast<int>(static_cast<unsigned char>(r.text[0]));
    EXPECT_EQ(pos, r.pos);
  }
}

TEST(FindSubstringTest, TrailBytesAreNoMatchInMultibyteMode) {
  const struct {
    std::string buffer, pattern;
    bool multibyte;
    size_t at;
  } rows[] = {
      {"aaab", "aab", true, 1},
      // ソ is 0x83 0x5C: its trail is a backslash.
      {"\x83\x5c\x5c", "\\", true, 2},
      {"\x83\x5c\x5c", "\\", false, 1},
      {"\x83\x41\x41", "A", true, 2},
      {"ab", "abc", true, kNotFound},
      {"abc", "", true, kNotFound},
  };
  for (const auto& r : rows) EXPECT_EQ(FindSubstring(r.buffer, r.pattern, r.multibyte), r.at) << r.pattern;
}

TEST(FindFirstOfTest, EarliestCandidateAndTheLaterOneOnATie) {
  int index = 9;
  EXPECT_EQ(FindFirstOf("a\nb\r\nc", {"\r\n", "\n"}, index, true), 1u);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindFirstOf("x\r\ny", {"\r\n", "\n"}, index, true), 1u);
  EXPECT_EQ(index, 0);
  // Two candidates at one offset: the later in the list is reported.
  EXPECT_EQ(FindFirstOf("x/*", {"/", "/*"}, index, true), 1u);
  EXPECT_EQ(index, 1);
  // An empty candidate ends the list.
  EXPECT_EQ(FindFirstOf("ab", {"", "b"}, index, true), kNotFound);
  EXPECT_EQ(index, -1);
  // Not on a trail byte: the backslash of ソ is passed over.
  EXPECT_EQ(FindFirstOf("\x83\x5c\\", {"\\"}, index, true), 2u);
}

TEST(NormalizeLineBreaksTest, LoneLinefeedsBecomeCrLf) {
  std::string text = "a\nb\r\nc\rd";
  EXPECT_TRUE(NormalizeLineBreaks(text));
  EXPECT_EQ(text, "a\r\nb\r\nc\rd");
  std::string unchanged = "a\r\nb\rc";
  EXPECT_FALSE(NormalizeLineBreaks(unchanged));
  EXPECT_EQ(unchanged, "a\r\nb\rc");
  std::string leading = "\nx";
  EXPECT_TRUE(NormalizeLineBreaks(leading));
  EXPECT_EQ(leading, "\r\nx");
}

TEST(DisplayLimit, WidthsAndBlanks) {
  const struct {
    int width;
    int limit;
    bool no_limit;
  } rows[] = {{8, -1, true}, {31, -1, true}, {32, 920, false}, {40, 737, false}, {0, -1, true}};
  for (const auto& r : rows) {
    bool no_limit = !r.no_limit;
    EXPECT_EQ(MaxDisplayLineChars(r.width, no_limit), r.limit) << r.width;
    EXPECT_EQ(no_limit, r.no_limit);
  }
  EXPECT_EQ(CountLeadingBlanks("\t  x "), 3u);
  EXPECT_EQ(CountLeadingBlanks(""), 0u);
}

TEST(CaseAndWidth, FoldingLeavesTrailBytesAlone) {
  // ア's trail 'A' stays; full-width Ａ (0x82 0x60) becomes ａ (0x82 0x81).
  std::string s = "AB\x83\x41\x82\x60z";
  lower_multibyte(s);
  EXPECT_EQ(s, "ab\x83\x41\x82\x81z");
  EXPECT_EQ(to_single_byte(0x82, 0x60), 'A');
  EXPECT_EQ(to_single_byte(0x83, 0x41), 0xB1);  // ア to ｱ
  EXPECT_EQ(to_single_byte(0x83, 0x4B), -1);    // ガ has no single byte
  EXPECT_EQ(to_single_byte(0x88, 0x9F), -1);    // a kanji
  EXPECT_EQ(FindFirstOfChars("a\x83\x5c" "b/c", "\\/"), 4u);
}

}  // namespace
}  // namespace uxo
