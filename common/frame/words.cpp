#include "common/frame/words.h"

#include "platform/kanji.h"

namespace frame {

namespace {

bool has_comments(const WordRules& rules) {
  return rules.hash_comments || rules.slash_comments || rules.comment != 0;
}

bool is_blank(char c, const WordRules& rules) {
  return c == ' ' || c == '\t' || (rules.line_ends && (c == '\n' || c == '\r'));
}

// Where a comment that begins at at ends; at itself when none begins there.
size_t comment_end(std::string_view text, size_t at, const WordRules& rules) {
  const char c = text[at];
  const bool slash = rules.slash_comments && c == '/' && at + 1 < text.size();
  if (slash && text[at + 1] == '*') {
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

// Letters and digits end no word and start nothing, whatever the rules;
// passing them on one look-up makes the walk of a word about a third
// shorter.
constexpr bool is_plain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

size_t skip_to_word(std::string_view text, size_t at, const WordRules& rules) {
  const bool comments = has_comments(rules);
  for (;;) {
    while (at < text.size() && is_blank(text[at], rules)) ++at;
    if (at >= text.size()) return text.size();
    if (!comments) return at;
    const size_t end = comment_end(text, at, rules);
    if (end == at) return at;
    at = end;
  }
}

void read_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word, WordEnd end) {
  word.clear();
  if (rules.quotes == QuoteRule::kLeading && at < text.size() && text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    const size_t stop = close == std::string_view::npos ? text.size() : close;
    word.assign(text.substr(at + 1, stop - at - 1));
    at = close == std::string_view::npos ? text.size() : close + 1;
    return;
  }
  // The rules in locals: the word's appends could otherwise be taken to
  // change them, and they would be read again for every character.
  const bool comments = has_comments(rules);
  const bool pairs = rules.pairs, escapes = rules.escapes, toggle = rules.quotes == QuoteRule::kToggle;
  const bool line_ends = rules.line_ends;
  const char separator = end == WordEnd::kListItem ? rules.list_separator : '\0';
  // Characters that stand as they are go into the word a run at a time.
  const size_t size = text.size();
  size_t run = at;
  bool quoted = false;
  for (; at < size; ++at) {
    const char c = text[at];
    if (is_plain(static_cast<unsigned char>(c))) continue;
    if (c == '"' && toggle) {
      word.append(text.substr(run, at - run));
      quoted = !quoted;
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
    if (escapes && c == '\\' && two && (text[at + 1] == '"' || text[at + 1] == '\\')) {
      word.append(text.substr(run, at - run));
      word += text[++at];
      run = at + 1;
      continue;
    }
    if (quoted) continue;
    if (c == ' ' || c == '\t' || (line_ends && (c == '\n' || c == '\r')) || (separator != '\0' && c == separator) ||
        (comments && comment_end(text, at, rules) != at))
      break;
  }
  word.append(text.substr(run, at - run));
}

bool next_word(std::string_view text, size_t& at, const WordRules& rules, std::string& word, WordEnd end) {
  at = skip_to_word(text, at, rules);
  if (at >= text.size()) {
    word.clear();
    return false;
  }
  read_word(text, at, rules, word, end);
  return true;
}

}  // namespace frame
