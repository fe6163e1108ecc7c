// The matchers behind find and replace: plain search with the whole-word,
// match-case and fuzzy options (FindInText), the fuzzy normalisation
// (AimaiNormalize) and the regular expressions of the find dialog
// (SeikiFind), whose literals between tokens go through the plain search.
//
// Fuzzy matching folds case, full-width ASCII and katakana onto their
// half-width forms, and voiced katakana onto the half-width letter and
// mark, so that "ｶﾞｲﾄﾞ" finds "ガイド" and "ABC" finds "ａｂｃ". A match is
// never reported from the trail byte of a double-byte character.
//
// The regular expressions have no repetition, alternation, grouping or
// escape: "." any single-byte character, "[...]" a class of single bytes,
// "^" and "$" the line's sentinels 0x01 and 0x02, "\:a" a letter or digit,
// "\:c" a letter, "\:d" a number with dots, "\:z" digits, "\:q" a quoted
// string, "\:b" blanks. Tokens are greedy and never give back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace uxo {

enum SearchFlag : uint8_t { kWholeWord = 1, kMatchCase = 2, kRegularExpression = 4, kFuzzy = 8 };
inline constexpr int kForward = 1;  // any other direction searches backward

// The sentinels a find command puts around a logical line.
inline constexpr char kLineStartSentinel = 0x01;
inline constexpr char kLineEndSentinel = 0x02;

enum class SeikiToken : uint8_t { kAny, kClass, kStart, kEnd, kAlnum, kAlpha, kNumber, kDigits, kQuoted, kBlanks };
struct SeikiTokenRow {
  const char* text;
  SeikiToken token;
};
// In the order the pattern is searched for them.
inline constexpr SeikiTokenRow kSeikiTokens[] = {
    {".", SeikiToken::kAny},       {"[", SeikiToken::kClass},     {"^", SeikiToken::kStart},
    {"$", SeikiToken::kEnd},       {"\\:a", SeikiToken::kAlnum},  {"\\:c", SeikiToken::kAlpha},
    {"\\:d", SeikiToken::kNumber}, {"\\:z", SeikiToken::kDigits}, {"\\:q", SeikiToken::kQuoted},
    {"\\:b", SeikiToken::kBlanks},
};
static_assert(std::size(kSeikiTokens) == 10);

// A voiced or semi-voiced full-width katakana and its two half-width bytes.
struct FuzzyKana {
  uint16_t wide;
  uint8_t half[2];
};
inline constexpr FuzzyKana kFuzzyKana[] = {
    {0x834B, {0xB6, 0xDE}}, {0x834D, {0xB7, 0xDE}}, {0x834F, {0xB8, 0xDE}}, {0x8351, {0xB9, 0xDE}},  // ガギグゲ
    {0x8353, {0xBA, 0xDE}}, {0x8355, {0xBB, 0xDE}}, {0x8357, {0xBC, 0xDE}}, {0x8359, {0xBD, 0xDE}},  // ゴザジズ
    {0x835B, {0xBE, 0xDE}}, {0x835D, {0xBF, 0xDE}}, {0x835F, {0xC0, 0xDE}}, {0x8361, {0xC1, 0xDE}},  // ゼゾダヂ
    {0x8364, {0xC2, 0xDE}}, {0x8366, {0xC3, 0xDE}}, {0x8368, {0xC4, 0xDE}}, {0x836F, {0xCA, 0xDE}},  // ヅデドバ
    {0x8372, {0xCB, 0xDE}}, {0x8375, {0xCC, 0xDE}}, {0x8378, {0xCD, 0xDE}}, {0x837B, {0xCE, 0xDE}},  // ビブベボ
    {0x8370, {0xCA, 0xDF}}, {0x8373, {0xCB, 0xDF}}, {0x8376, {0xCC, 0xDF}}, {0x8379, {0xCD, 0xDF}},  // パピプペ
    {0x837C, {0xCE, 0xDF}}, {0x8394, {0xB3, 0xDE}},                                                  // ポヴ
};
static_assert(std::size(kFuzzyKana) == 26);

// A text prepared for matching: folded to lower case, and for fuzzy
// matching normalised, with where each byte came from.
struct PreparedText {
  std::string storage;
  std::string_view bytes;        // storage, or the text itself when nothing is folded
  std::string widths;            // fuzzy only
  std::vector<uint32_t> origin;  // fuzzy only: the text offset of each byte, and of the end
  std::vector<uint8_t> starts;   // 1 where a character starts
  bool fuzzy = false;
  size_t origin_of(size_t i) const { return fuzzy ? origin[i] : i; }
  // The bounds of the prepared bytes that come from text[from, to): the
  // first byte at or after from that starts a unit, and the end of the
  // last one that ends by to.
  size_t begin_index(size_t from) const;
  size_t end_index(size_t to) const;
};

// The work buffers of a search, kept by a caller that searches often. A
// caller that searches the same text again (the find commands stepping
// through one long line) sets reuse_text, and the text is not prepared
// again while the options that shape it stay.
struct SearchScratch {
  PreparedText text;
  PreparedText pattern;
  PreparedText window;          // a literal's few bytes of text
  PreparedText window_pattern;
  std::vector<uint8_t> starts;  // character starts of the text as given
  bool reuse_text = false;
  int text_key = -1;
  bool starts_ready = false;
  // What the pattern was prepared from, kept over texts: a find steps
  // through many lines with the same pattern.
  std::string pattern_source;
  int pattern_key = -1;
  // The regular expression last searched for, and for each offset in it
  // the next token at or after it (offset, index), worked out on first use.
  std::string seiki_pattern;
  std::vector<std::pair<size_t, int>> seiki_next;
};

// Plain search for pattern in text: the first occurrence forward, the last
// backward; start and end are offsets into text (kNoMatch when there is
// none). The regular-expression flag makes it fail: those go to SeikiFind.
inline constexpr size_t kNoMatch = static_cast<size_t>(-1);
bool FindInText(std::string_view text, std::string_view pattern, uint8_t flags, int direction, size_t& start,
                size_t& end, SearchScratch* scratch = nullptr);

// The same within text[from, to), with the bytes around the window still
// seen by the whole-word test (a find command searches part of a line).
bool FindInWindow(std::string_view text, size_t from, size_t to, std::string_view pattern, uint8_t flags,
                  int direction, size_t& start, size_t& end, SearchScratch* scratch = nullptr);

// Rewrites s into its fuzzy form in place; widths gets, per byte of the
// result, how many bytes of the original it stands for (1; 2 for a single
// byte made from a double-byte character; 2 then 0 for a two-byte unit
// from one). The new length.
size_t AimaiNormalize(std::string& s, std::string& widths);

// Regular-expression search, same arguments and results as FindInText.
// Flags above 15 find nothing.
bool SeikiFind(std::string_view text, std::string_view pattern, uint8_t flags, int direction, size_t& start,
               size_t& end, SearchScratch* scratch = nullptr);
bool SeikiFindInWindow(std::string_view text, size_t from, size_t to, std::string_view pattern, uint8_t flags,
                       int direction, size_t& start, size_t& end, SearchScratch* scratch = nullptr);

// Matches the token at the pattern position ppos against text at cur,
// where the searched text is text[from, to): true moves cur past the bytes
// consumed and ppos past the token.
bool MatchSeikiToken(std::string_view text, size_t from, size_t to, size_t& cur, int token, std::string_view pattern,
                     size_t& ppos);

// The first token of pattern at or after from (a "[" counts only with a
// "]" after it): its offset and its index in kSeikiTokens, or kNoMatch.
size_t FindSeikiToken(std::string_view pattern, size_t from, int& token);

}  // namespace uxo
