// The one walk of a command line's text into words. The tools differ only
// in the rules of the walk: how quotes group, which comments it passes
// over, whether \" escapes, whether double-byte characters are taken
// whole and what ends a list item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

enum class QuoteRule : uint8_t {
  // A quote anywhere in a word switches quoting; the quotes are dropped
  // and a quote left open runs to the end of the text.
  kToggle,
  // A quote at a word's start groups up to the next quote, which ends the
  // word (or the end of the text); a quote elsewhere is a character.
  kLeading,
  // A quote at a word's start groups up to the next quote, after which the
  // word goes on to a blank; every quote in the word is then dropped.
  kOpening,
};

struct WordRules {
  QuoteRule quotes = QuoteRule::kToggle;
  bool escapes = false;        // \" is a quote and \\ a backslash, in quotes or not
  bool pairs = false;          // a double-byte character is taken whole, so its second byte is never special
  bool line_ends = false;      // line ends part words as blanks do (a whole file's text)
  // Comments, outside quotes, that the walk passes over: "#" and the
  // tool's character to the line end; "//" to the line end and "/* */".
  bool hash_comments = false;
  bool slash_comments = false;
  char comment = 0;            // punctuation, as the separator is: letters and digits are never special
  char list_separator = 0;     // ends a word read as a list item, outside quotes
  // A response file's text: a line end (LF, or CR LF) ends a word and its
  // quoting, inside quotes too, while a CR alone is a character.
  bool lines_end_quotes = false;
  bool escaped_backslash = true;  // with escapes: \\ is a backslash; else it is two, and only \" escapes
  char end_of_text = 0;           // a byte that ends the text wherever it stands (Ctrl-Z)
  bool drop_empty = false;        // next_word passes over empty words ("" standing alone)
  bool slash_blocks = true;       // with slash_comments, "/*" starts a comment to "*/" as well
  bool doubled_quotes = false;    // with kToggle, two quotes in a word stand for one
};

// How a word is read: to its end, or as an item of a list, which the
// rules' list separator ends too.
enum class WordEnd : uint8_t { kWord, kListItem };

// The place at or after at where a word begins: blanks, and what the
// rules count as blanks and comments, passed over.
size_t skip_to_word(std::string_view text, size_t at, const WordRules& rules);

// The word that begins at at, its quotes and escapes taken out; at is left
// where it ends (at a blank, a comment, a list separator or the end).
void read_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word,
               WordEnd end = WordEnd::kWord, bool* left_open = nullptr);

// The line (from 1) of text where a quote opens that is still open at
// that line's end (or at the end of the text), walked by the rules; 0 when
// every quote closes in its own line.
size_t open_quote_line(std::string_view text, const WordRules& rules);

// Both: false, and word empty, when only blanks and comments are left. A
// pair of quotes gives an empty word, unless the rules drop empty words.
bool next_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word,
               WordEnd end = WordEnd::kWord);

}  // namespace frame
