#include "ide/addins/zipc/model/grammar.h"

#include <algorithm>
#include <cstdlib>

namespace zipc {

namespace {

struct ErrorEntry {
  int code;
  const char* text;
};
inline constexpr ErrorEntry kErrors[] = {
    {kErrCommand, "Illegal Command"},
    {kErrParameter, "Illegal Parameter"},
    {kErrNoSession, "No debugger session"},
    {kErrNotOpen, "Not open file"},
    {kErrNotFound, "Not found"},
    {kErrUndefinedDebugger, "Undefined Debugger"},
    {kErrNoDebugInfo, "Loaded file without debugging information or not loaded"},
    {kErrDebugger, "Returned error code from debugger"},
};
inline constexpr const char* kUnknownError = "Unknown";

}  // namespace

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

Kind find_kind(std::string_view word) {
  const auto it = std::lower_bound(kKindTable.begin(), kKindTable.end(), word,
                                   [](const KindEntry& e, std::string_view w) { return compare_words(e.word, w) < 0; });
  return it != kKindTable.end() && compare_words(it->word, word) == 0 ? it->kind : kNoKind;
}

Keyword find_keyword(std::string_view word) {
  if (word.empty()) return kNoKeyword;
  const auto it = std::lower_bound(kKeywordTable.begin(), kKeywordTable.end(), word,
                                   [](const char* e, std::string_view w) { return compare_words(e, w) < 0; });
  return it != kKeywordTable.end() && compare_words(*it, word) == 0 ? static_cast<Keyword>(it - kKeywordTable.begin())
                                                                     : kNoKeyword;
}

std::string_view KindKeyword(int kind) {
  for (const KindEntry& e : kKindTable)
    if (e.kind == kind) return e.word;
  return {};
}

std::string_view keyword_text(Keyword k) {
  return k >= 0 && k < kNoKeyword ? std::string_view(kKeywordTable[static_cast<size_t>(k)]) : std::string_view{};
}

std::string_view error_text(int code) {
  for (const ErrorEntry& e : kErrors)
    if (e.code == code) return e.text;
  return kUnknownError;
}

std::string FormatError(int code, bool with_prefix) {
  if (code == 0) return {};
  std::string out = with_prefix ? "Ng -" : "-";
  out += std::to_string(code);
  out += " \"";
  out += error_text(code);
  out += '"';
  return out;
}

void Cursor::skip_blank() {
  while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
}

bool Cursor::only_blank_left() const {
  for (size_t i = pos_; i < text_.size(); ++i)
    if (!is_blank(text_[i])) return false;
  return true;
}

void Cursor::replace_first_in_rest(char from, char to) {
  if (at_end()) return;
  const size_t at = text_.find(from, pos_);
  if (at != std::string::npos) text_[at] = to;
}

Kind Cursor::NextKind(std::string* word) {
  skip_blank();
  if (at_end()) return kNoKind;
  const size_t start = pos_;
  while (pos_ < text_.size() && !is_blank(text_[pos_])) ++pos_;
  const std::string_view w = std::string_view(text_).substr(start, pos_ - start);
  if (word) *word = w;
  if (pos_ < text_.size()) ++pos_;
  return find_kind(w);
}

Keyword Cursor::NextParameter(std::string& out) {
  out.clear();
  skip_blank();
  if (at_end()) return kNoKeyword;
  const size_t start = pos_;
  bool quoted = false;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '"') quoted = !quoted;
    else if (!quoted && (is_blank(c) || c == ',')) break;
    ++pos_;
  }
  out.assign(text_, start, pos_ - start);
  if (pos_ < text_.size()) ++pos_;
  if (!out.empty() && out.front() == '"' && out.back() == '"') out = out.size() < 2 ? std::string{} : out.substr(1, out.size() - 2);
  return find_keyword(out);
}

Keyword Cursor::ParseScope(std::vector<std::string>& list) {
  list.clear();
  const size_t before = pos_;
  std::string word;
  const Keyword scope = NextParameter(word);
  if (scope == kScopeGlobal) return kScopeGlobal;
  if (scope == kScopeStatic) {
    std::string file;
    NextParameter(file);
    if (!file.empty()) {
      list.push_back(file);
      const size_t after_file = pos_;
      std::string function;
      const Keyword k = NextParameter(function);
      if (!function.empty() && function.front() != '/' && k == kNoKeyword) list.push_back(function);
      else pos_ = after_file;
      return kScopeStatic;
    }
  }
  pos_ = before;
  return kNoKeyword;
}

unsigned long to_number(std::string_view text, int base) {
  const std::string s(text);
  return std::strtoul(s.c_str(), nullptr, base);
}

long to_signed(std::string_view text, int base) {
  const std::string s(text);
  return std::strtol(s.c_str(), nullptr, base);
}

bool starts_with_hex_prefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

}  // namespace zipc
