/*
 * Checks the plain and the regular-expression matcher on byte strings whose double-byte characters
 * may have an ASCII letter as trail byte. Rows in a table give text, pattern, flags, direction and
 * the expected byte range, and one helper picks the matcher and compares. The width normaliser and
 * the token finder are called directly, as their results are more than a range.
 */
#include "ide/editor/text/search.h"

#include <gtest/gtest.h>

namespace uxo {
namespace {

constexpr uint8_t W = kWholeWord, C = kMatchCase, R = kRegularExpression, F = kFuzzy;
constexpr int kBack = 0;

struct Row {
  const char* name;
  std::string text, pattern;
  uint8_t flags;
  int direction;
  // Byte offsets into the original text, the end exclusive: "aab" in "aaab" is 1 to 4.
  size_t start, end;  // kNoMatch when nothing is found
};

void check(const Row& r) {
  // Both start at 7, a value no failed search may leave behind: a matcher has to write kNoMatch
  // into them itself.
  size_t s = 7, e = 7;
  const bool found = (r.flags & R) ? SeikiFind(r.text, r.pattern, r.flags, r.direction, s, e)
                                   : FindInText(r.text, r.pattern, r.flags, r.direction, s, e);
  EXPECT_EQ(found, r.start != kNoMatch) << r.name;
  EXPECT_EQ(s, r.start) << r.name;
  EXPECT_EQ(e, r.end) << r.name;
}

// '^' matches the leading byte 1 and '$' the closing byte 2. The opening byte counts into a match:
// byte 1, '#', two blanks and 'd' give 0 to 5. The closing one does not, so "x$" ends before it.
const std::string kSentinelLine = std::string("\x01") + "#  define" + "\x02";

TEST(Matchers, PlainWholeWordCaseAndFuzzy) {
  // Fuzzy rows report offsets in the text as given, not in a normalised form: a five-byte
  // half-width pattern matches six full-width bytes as 0 to 6.
  const Row rows[] = {
      {"first occurrence", "aaab", "aab", 0, kForward, 1, 4},
      {"last occurrence", "abab", "ab", 0, kBack, 2, 4},
      {"whole word skips print", "print int", "int", W, kForward, 6, 9},
      {"underscore joins a word", "int_x int", "int", W, kForward, 6, 9},
      {"a trail letter is no word byte", "\x83\x41int", "int", W, kForward, 2, 5},
      {"a letter after ends no word", "intx", "int", W, kForward, kNoMatch, kNoMatch},
      {"no match on a trail byte", "\x83\x41\x41", "A", C, kForward, 2, 3},
      {"case folds by default", "int main", "MAIN", 0, kForward, 4, 8},
      {"match case", "int main", "MAIN", C, kForward, kNoMatch, kNoMatch},
      {"fuzzy folds case even with match case", "MAIN", "main", C | F, kForward, 0, 4},
      {"fuzzy half-width finds full-width", "x\x83\x4b", "\xb6\xde", F, kForward, 1, 3},
      {"fuzzy full-width finds half-width", "\xb6\xde", "\x83\x4b", F, kForward, 0, 2},
      {"fuzzy word", "\x83\x4b\x83\x43\x83\x68", "\xb6\xde\xb2\xc4\xde", F, kForward, 0, 6},
      {"fuzzy full-width latin", "\x82\x81\x82\x82\x82\x83", "ABC", F, kForward, 0, 6},
      {"without fuzzy widths differ", "\x83\x4b", "\xb6\xde", 0, kForward, kNoMatch, kNoMatch},
  };
  for (const Row& r : rows) check(r);
  size_t s, e;
  // The plain matcher refuses the regular-expression flag even though "b" occurs in the text, and
  // still resets the start.
  EXPECT_FALSE(FindInText("abc", "b", R, kForward, s, e));
  EXPECT_EQ(s, kNoMatch);
}

TEST(Matchers, RegularExpressions) {
  // Runs are greedy and never retried shorter. In "a  b" the token \:b takes both blanks, so the
  // literal blank after it has nothing left to match.
  const Row rows[] = {
      {"anchor, blanks, letter", kSentinelLine, "^#\\:b\\:c", R, kForward, 0, 5},
      {"digits from an empty prefix", "abc123def", "\\:z", R, kForward, 3, 6},
      {"quoted string", "say \"hi\" now", "\\:q", R, kForward, 4, 8},
      {"unclosed quote", "say \"hi", "\\:q", R, kForward, kNoMatch, kNoMatch},
      {"bracket without close is literal", "ax[ab", "x[a", R, kForward, 1, 4},
      {"dot is no double-byte character", "a\x82\xa0" "b", "a.b", R, kForward, kNoMatch, kNoMatch},
      {"dot is a single byte", "axb", "a.b", R, kForward, 0, 3},
      {"class of single bytes", "a-b a+b", "a[+*]b", R, kForward, 4, 7},
      {"empty class matches nothing", "a]b", "a[]b", R, kForward, kNoMatch, kNoMatch},
      {"end sentinel", std::string("xax\x02"), "x$", R, kForward, 2, 3},
      {"number with dots", "v 1.2.3;", "\\:d", R, kForward, 2, 7},
      {"number stops at a second dot", "1..2", "\\:d", R, kForward, 0, 2},
      {"greedy blanks never give back", "a  b", "a\\:b b", R, kForward, kNoMatch, kNoMatch},
      {"literal after a token", "id: x12y", "x\\:zy", R, kForward, 4, 8},
      {"backward from the last candidate", "x1 x2", "x\\:z", R, kBack, 3, 5},
      {"whole word on the whole match", "ax1 x2", "x\\:z", R | W, kForward, 4, 6},
      {"flags above 15", "a", "\\:c", 16, kForward, kNoMatch, kNoMatch},
      {"no token: a plain search", "Abc", "b", R, kForward, 1, 2},
  };
  for (const Row& r : rows) check(r);
}

TEST(Matchers, AimaiNormalizeWidths) {
  std::string s = "a\x83\x4b\x82\x60\x88\x9f";  // a ガ Ａ 亜
  std::string widths;
  // Seven source bytes become six. Each output byte has a width entry: the source length at the
  // first byte of a character, 0 at a following one. The entries 1, 2, 0, 2, 2, 0 add up to 7,
  // which lets an offset be mapped back.
  EXPECT_EQ(AimaiNormalize(s, widths), 6u);
  EXPECT_EQ(s, "a\xb6\xde" "A\x88\x9f");
  // The explicit length is needed because the literal contains zero bytes, at which the string
  // would otherwise end.
  EXPECT_EQ(widths, std::string("\1\2\0\2\2\0", 6));
}

TEST(Matchers, TokenSearchIgnoresAnOpenBracket) {
  int token = -1;
  EXPECT_EQ(FindSeikiToken("ab[c", 0, token), kNoMatch);
  EXPECT_EQ(FindSeikiToken("ab[c]", 0, token), 2u);
  EXPECT_EQ(kSeikiTokens[token].token, SeikiToken::kClass);
  // '^' as the trail byte of a double-byte character is no token.
  EXPECT_EQ(FindSeikiToken("\x83\x5e$", 0, token), 2u);
  EXPECT_EQ(kSeikiTokens[token].token, SeikiToken::kEnd);
}

}  // namespace
}  // namespace uxo
