// The one walk of a command line into words, under the rules of each form
// the tools use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/frame/command_line.h"
#include "common/frame/words.h"

namespace {

using frame::WordEnd;
using frame::WordRules;
using V = std::vector<std::string>;

// The linker's and the frame tools' words, the HEX tools', an option
// file of the assembler's and its environment variable's.
constexpr WordRules kToggle = {.list_separator = ','};
constexpr WordRules kLeading = {.quotes = frame::QuoteRule::kLeading, .list_separator = ','};
constexpr WordRules kFile = {.escapes = true,
                             .pairs = true,
                             .line_ends = true,
                             .hash_comments = true,
                             .slash_comments = true,
                             .comment = ';'};
constexpr WordRules kEnvironment = {.escapes = true, .pairs = true};
// The compiler's response file, and the same bounds on the other rules.
constexpr WordRules kResponse = {.escapes = true,
                                 .pairs = true,
                                 .lines_end_quotes = true,
                                 .escaped_backslash = false,
                                 .end_of_text = '\x1A',
                                 .drop_empty = true};
constexpr WordRules kLeadingLines = {.quotes = frame::QuoteRule::kLeading,
                                     .lines_end_quotes = true,
                                     .end_of_text = '\x1A'};
constexpr WordRules kCommentsCut = {.hash_comments = true, .end_of_text = '\x1A'};
// The analyzer driver's argument files.
constexpr WordRules kOpening = {.quotes = frame::QuoteRule::kOpening, .line_ends = true};
constexpr WordRules kListDropEmpty = {.list_separator = ',', .drop_empty = true};

V words(std::string_view text, const WordRules& rules, WordEnd end) {
  V out;
  size_t at = 0;
  for (std::string w; frame::next_word(text, at, rules, w, end);) {
    out.push_back(w);
    // A list item is ended by the separator, which the caller passes over.
    if (at < text.size() && text[at] == rules.list_separator && end == WordEnd::kListItem) ++at;
  }
  return out;
}

struct Case {
  const char* name;
  const WordRules* rules;
  std::string text;
  V words;
  WordEnd end = WordEnd::kWord;
};

TEST(Words, EachFormByItsRules) {
  const Case cases[] = {
      // A quote anywhere switches quoting.
      {"toggle blanks", &kToggle, "  -ran\t0,0xFF  a.hex ", {"-ran", "0,0xFF", "a.hex"}},
      {"toggle mid-word", &kToggle, "x\"y z\"w v", {"xy zw", "v"}},
      {"toggle open", &kToggle, "a \"b  c ", {"a", "b  c "}},
      {"toggle empty", &kToggle, "\"\" a\"\"", {"", "a"}},
      {"toggle no escape", &kToggle, "a\\\"b c", {"a\\b c"}},
      {"toggle hash is text", &kToggle, "a#b ;c", {"a#b", ";c"}},
      {"toggle list", &kToggle, "a,\"b,c\" d", {"a", "b,c", "d"}, WordEnd::kListItem},
      // A quote groups only at a word's start.
      {"leading quoted", &kLeading, "-o \"a b#.aix\" x", {"-o", "a b#.aix", "x"}},
      {"leading ends the word", &kLeading, "\"a b\"c", {"a b", "c"}},
      {"leading mid-word is text", &kLeading, "x\"y z\"", {"x\"y", "z\""}},
      {"leading empty", &kLeading, "-o \"\" x", {"-o", "", "x"}},
      {"leading open", &kLeading, "\"open to the end", {"open to the end"}},
      {"leading list", &kLeading, "0,\"0x1,\",2", {"0", "0x1,", "2"}, WordEnd::kListItem},
      {"leading comma is text in a word", &kLeading, "a,b", {"a,b"}},
      // A quote groups at a word's start and the word runs on to a blank;
      // every quote goes.
      {"opening runs on", &kOpening, "\"a b\"c\"d e\" f", {"a bcd", "e", "f"}},
      {"opening mid-word", &kOpening, "x\"y z\"\r\n\t\"\"", {"xy", "z", ""}},
      {"opening open", &kOpening, "\"a\nb", {"a\nb"}},
      // An option file read whole.
      {"file escapes", &kFile, "a\\\"b \\\\c d\\e \"q\\\"r s\"", {"a\"b", "\\c", "d\\e", "q\"r s"}},
      {"file line ends", &kFile, "a\r\nb\n\"c\nd\"", {"a", "b", "c\nd"}},
      {"file line comments", &kFile, "# x\na#b\nc//d\ne;f\n g", {"a", "c", "e", "g"}},
      {"file block comments", &kFile, "a/*x\ny*/b /* open", {"a", "b"}},
      {"file comments quoted", &kFile, "\"a#b;c//d/*e\"", {"a#b;c//d/*e"}},
      {"file lone slash", &kFile, "a/b /", {"a/b", "/"}},
      // The second byte of a pair is no escape, nor is the quote after it.
      {"file pair", &kFile, "\x95\x5C\"x y\" \x95\x5C\\\"z", {"\x95\x5Cx y", "\x95\x5C\"z"}},
      {"file comma is text", &kFile, "a,b", {"a,b"}, WordEnd::kListItem},
      // The environment's value: no comments, only blanks and tabs part.
      {"environment", &kEnvironment, "-l #x a//b\nc \"d\\\"e\"", {"-l", "#x", "a//b\nc", "d\"e"}},
      {"environment pair", &kEnvironment, "\"\x95\x5C\" b", {"\x95\x5C", "b"}},
      // A response file: quotes end with their line, a CR alone is text,
      // \\ is two backslashes, "" alone is no word, Ctrl-Z ends it all.
      {"response lines", &kResponse, "\"a b\r\nc\rd \"\"\n\"e\nf", {"a b", "c\rd", "e", "f"}},
      {"response escapes", &kResponse, "a\\\\b \\\\\"c \"\\\"\"", {"a\\\\b", "\\\"c", "\""}},
      {"response end", &kResponse, "a \"b\x1A c\"\nd", {"a", "b"}},
      // The same bounds under the leading rule and in comments.
      {"leading quote ends with its line", &kLeadingLines, "\"a b\nc\" \"d\x1A e\"", {"a b", "c\"", "d"}},
      {"comment cut by the end", &kCommentsCut, "a #x\x1A\nb", {"a"}},
      // Dropping empty words passes no list separator by.
      {"drop empty list", &kListDropEmpty, ",a,,\"\"b \"\" c", {"", "a", "", "b", "c"}, WordEnd::kListItem},
  };
  for (const Case& c : cases) EXPECT_EQ(words(c.text, *c.rules, c.end), c.words) << c.name;
}

TEST(Words, ReadWordStopsWhereTheWordEnds) {
  // The linker reads an option's name right after its "-": a blank there
  // is an empty name, not a skip to the next word.
  size_t at = 1;
  std::string w = "stale";
  frame::read_word("- x", at, kToggle, w);
  EXPECT_EQ(w, "");
  EXPECT_EQ(at, 1u);
  // A list item leaves the separator for the caller; a leading quote's
  // word ends after its closing quote.
  at = 0;
  frame::read_word("ab,c", at, kToggle, w, WordEnd::kListItem);
  EXPECT_EQ(at, 2u);
  at = 0;
  frame::read_word("\"0x1\" ,2", at, kLeading, w, WordEnd::kListItem);
  EXPECT_EQ(w, "0x1");
  EXPECT_EQ(at, 5u);
  EXPECT_EQ(frame::skip_to_word("\"0x1\" ,2", at, kLeading), 6u);
  // Only blanks and comments: no word, and the word cleared.
  at = 0;
  EXPECT_FALSE(frame::next_word(" \n# x\n/* y */ ", at, kFile, w));
  EXPECT_EQ(w, "");
}

// The line where a quote opens that runs on past its line's end, by the
// option file's rules: comments, escapes and closed quotes do not count.
TEST(Words, OpenQuoteLine) {
  struct Case {
    const char* text;
    size_t line;
  } cases[] = {
      {"-D \"A=1\n-V\n", 1},
      {"-V\n# a \" in a comment\n-D\"A=1 2\" -o \"x\"\n-D \"B=2\n-f x \"\n", 4},
      {"/* \"\n */ -D \"a\\\"b\"\n", 0},
      {"-o out\n-D \"last", 2},
      {"\"\"\n\"a b\" c\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(frame::open_quote_line(c.text, kFile), c.line) << c.text;
}

}  // namespace
