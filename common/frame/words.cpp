#include "common/frame/words.h"

#include <algorithm>

#include "platform/kanji.h"

namespace frame {

namespace {

bool has_comments(const WordRules& rules) {
  return rules.hash_comments || rules.slash_comments || rules.comment != 0;
}

bool is_blank(char c, const WordRules& rules) {
  return c == ' ' || c == '\t' || (rules.line_ends && (c == '\n' || c == '\r'));
}

// A line end that ends quotes: LF, or a CR that an LF follows.
bool is_quote_line_end(std::string_view text, size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

// What a quote of the leading rule may hold: the text up to stop, or up
// to a line end or the end of the text before it where the rules say so.
size_t leading_quote_end(std::string_view text, size_t from, size_t stop, const WordRules& rules) {
  if (!rules.lines_end_quotes && rules.end_of_text == 0) return stop;
  for (size_t at = from; at < stop; ++at)
    if ((rules.end_of_text != 0 && text[at] == rules.end_of_text) ||
        (rules.lines_end_quotes && is_quote_line_end(text, at)))
      return at;
  return stop;
}

// Where a comment that begins at at ends; at itself when none begins there.
size_t comment_end(std::string_view text, size_t at, const WordRules& rules) {
  const char c = text[at];
  const bool slash = rules.slash_comments && c == '/' && at + 1 < text.size();
  if (slash && rules.slash_blocks && text[at + 1] == '*') {
    const size_t end = text.find("*/", at + 2);
    return end == std::string_view::npos ? text.size() : end + 2;
  }
  if ((rules.hash_comments && c == '#') || (rules.comment != 0 && c == rules.comment) ||
      (slash && text[at + 1] == '/')) {
    const size_t end = text.find('\n', at);
    return end == std::string_view::npos ? text.size() : end;
  }
  return at;
}

// The same, a comment cut short by the end of the text.
size_t comment_end_in_text(std::string_view text, size_t at, const WordRules& rules) {
  const size_t end = comment_end(text, at, rules);
  if (rules.end_of_text == 0 || end == at) return end;
  const size_t cut = text.substr(0, end).find(rules.end_of_text, at);
  return cut == std::string_view::npos ? end : cut;
}

// Letters and digits end no word and start nothing, whatever the rules;
// passing them on one look-up makes the walk of a word about a third
// shorter.
constexpr bool is_plain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The opening rule's word: only blanks end it, so the walk needs none of
// the others' look-ups.
void read_opening_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word) {
  if (at < text.size() && text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    if (close == std::string_view::npos) {
      word.assign(text.substr(at + 1));
      at = text.size();
      return;
    }
    word.assign(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  for (; at < text.size() && !is_blank(text[at], rules); ++at)
    if (text[at] != '"') word += text[at];
}

}  // namespace

size_t skip_to_word(std::string_view text, size_t at, const WordRules& rules) {
  const bool comments = has_comments(rules);
  const bool lines = rules.lines_end_quotes;
  for (;;) {
    while (at < text.size() && (is_blank(text[at], rules) || (lines && is_quote_line_end(text, at)))) ++at;
    if (at >= text.size() || (rules.end_of_text != 0 && text[at] == rules.end_of_text)) return text.size();
    if (!comments) return at;
    const size_t end = comment_end_in_text(text, at, rules);
    if (end == at) return at;
    at = end;
  }
}

void read_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word, WordEnd end,
               bool* left_open) {
  word.clear();
  if (left_open) *left_open = false;
  if (rules.quotes == QuoteRule::kOpening) {
    read_opening_word(text, at, rules, word);
    return;
  }
  if (rules.quotes == QuoteRule::kLeading && at < text.size() && text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    const size_t stop = close == std::string_view::npos ? text.size() : close;
    const size_t end_of_quote = leading_quote_end(text, at + 1, stop, rules);
    word.assign(text.substr(at + 1, end_of_quote - at - 1));
    at = end_of_quote < stop || close == std::string_view::npos ? end_of_quote : close + 1;
    return;
  }
  // The rules in locals: the word's appends could otherwise be taken to
  // change them, and they would be read again for every character.
  const bool comments = has_comments(rules);
  const bool pairs = rules.pairs, escapes = rules.escapes, toggle = rules.quotes == QuoteRule::kToggle;
  const bool line_ends = rules.line_ends, lines = rules.lines_end_quotes;
  const bool escaped_backslash = rules.escaped_backslash;
  const bool doubled_quotes = rules.doubled_quotes;
  const char end_of_text = rules.end_of_text;
  const char separator = end == WordEnd::kListItem ? rules.list_separator : '\0';
  // Characters that stand as they are go into the word a run at a time.
  const size_t size = text.size();
  size_t run = at;
  bool quoted = false;
  for (; at < size; ++at) {
    const char c = text[at];
    if (is_plain(static_cast<unsigned char>(c))) continue;
    if ((end_of_text != '\0' && c == end_of_text) || (lines && is_quote_line_end(text, at))) break;
    if (c == '"' && toggle) {
      word.append(text.substr(run, at - run));
      if (doubled_quotes && at + 1 < size && text[at + 1] == '"') {
        word += '"';
        ++at;
      } else {
        quoted = !quoted;
      }
      run = at + 1;
      continue;
    }
    const bool two = at + 1 < size;
    if (pairs && two &&
        plat::pair_code(static_cast<unsigned char>(c), static_cast<unsigned char>(text[at + 1]), true) !=
            plat::kAscii) {
      ++at;
      continue;
    }
    if (escapes && c == '\\' && two && (text[at + 1] == '"' || (escaped_backslash && text[at + 1] == '\\'))) {
      word.append(text.substr(run, at - run));
      word += text[++at];
      run = at + 1;
      continue;
    }
    if (quoted) continue;
    if (c == ' ' || c == '\t' || (line_ends && (c == '\n' || c == '\r')) || (separator != '\0' && c == separator) ||
        (comments && comment_end_in_text(text, at, rules) != at))
      break;
  }
  word.append(text.substr(run, at - run));
  if (left_open) *left_open = quoted;
}

size_t open_quote_line(std::string_view text, const WordRules& rules) {
  std::string word;
  size_t line = 1, counted = 0;
  for (size_t at = 0;;) {
    at = skip_to_word(text, at, rules);
    if (at >= text.size()) return 0;
    const size_t start = at;
    bool open = false;
    read_word(text, at, rules, word, WordEnd::kWord, &open);
    line += static_cast<size_t>(std::count(text.begin() + static_cast<long>(counted), text.begin() + static_cast<long>(start), '\n'));
    counted = start;
    // A word that runs on past a line end does so inside quotes.
    if (open || text.substr(start, at - start).find('\n') != std::string_view::npos) return line;
    if (at == start) ++at;
  }
}

bool next_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word, WordEnd end) {
  for (;;) {
    at = skip_to_word(text, at, rules);
    if (at >= text.size()) {
      word.clear();
      return false;
    }
    const size_t start = at;
    read_word(text, at, rules, word, end);
    // An empty word that took nothing (a list separator where an item
    // begins) is the caller's to see: passing over it would never end.
    if (!rules.drop_empty || !word.empty() || at == start) return true;
  }
}

}  // namespace frame
