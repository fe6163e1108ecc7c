#include "common/frame/words.h"

#include "platform/kanji.h"

namespace frame {

namespace {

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

}  // namespace

size_t skip_to_word(std::string_view text, size_t at, const WordRules& rules) {
  for (;;) {
    while (at < text.size() && is_blank(text[at], rules)) ++at;
    if (at >= text.size()) return text.size();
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
  const bool comments = rules.hash_comments || rules.slash_comments || rules.comment != 0;
  const char separator = end == WordEnd::kListItem ? rules.list_separator : '\0';
  bool quoted = false;
  while (at < text.size()) {
    const char c = text[at];
    const bool two = at + 1 < text.size();
    if (rules.pairs && two &&
        plat::pair_code(static_cast<unsigned char>(c), static_cast<unsigned char>(text[at + 1]), true) !=
            plat::kAscii) {
      word.append(text.substr(at, 2));
      at += 2;
      continue;
    }
    if (rules.escapes && c == '\\' && two && (text[at + 1] == '"' || text[at + 1] == '\\')) {
      word += text[at + 1];
      at += 2;
      continue;
    }
    if (c == '"' && rules.quotes == QuoteRule::kToggle) {
      quoted = !quoted;
      ++at;
      continue;
    }
    if (!quoted && (is_blank(c, rules) || (separator != '\0' && c == separator) ||
                    (comments && comment_end(text, at, rules) != at)))
      break;
    word += c;
    ++at;
  }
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
