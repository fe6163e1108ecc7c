#include "ide/manager/options/lnk_check.h"

#include <array>

#include "ide/manager/util/mbcs.h"

namespace {

constexpr uint32_t kMaxAddress = 0xFFFFFF;
constexpr uint32_t kLastBank = 31;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_name_char(char c, bool wildcards) {
  return is_letter(c) || is_digit(c) || c == '$' || c == '.' || c == '_' || (wildcards && c == '*');
}

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::array<std::string_view, 7> kKindWords = {"code", "data", "stack", "const", "io", "dir", "dirconst"};
constexpr std::array<std::string_view, 3> kAlignmentWords = {"byte", "word", "page"};

template <size_t N>
bool one_of(std::string_view word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (ManEqualNoCase(word, w)) return true;
  return false;
}

bool is_bank(std::string_view word) {
  if (word.empty() || word.size() > 2) return false;
  for (const char c : word)
    if (!is_digit(c)) return false;
  return ManLnkNumberIn(word, 0, kLastBank);
}

}  // namespace

bool ManLnkIsName(std::string_view word, bool wildcards) {
  if (word.empty() || is_digit(word.front())) return false;
  for (const char c : word)
    if (!is_name_char(c, wildcards)) return false;
  return true;
}

bool ManLnkIsSectionName(std::string_view word) {
  if (!word.empty() && word.front() == '@') word.remove_prefix(1);
  return ManLnkIsName(word, true);
}

std::optional<uint32_t> ManLnkNumber(std::string_view word) {
  if (word.empty() || !is_digit(word.front())) return std::nullopt;
  const bool hex = word.size() >= 2 && word[0] == '0' && word[1] == 'x';
  if (hex) word.remove_prefix(2);
  if (word.empty()) return std::nullopt;
  uint64_t v = 0;
  for (const char c : word) {
    const int d = hex ? hex_value(c) : is_digit(c) ? c - '0' : -1;
    if (d < 0) return std::nullopt;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

bool ManLnkNumberIn(std::string_view word, uint32_t low, uint32_t high) {
  const std::optional<uint32_t> v = ManLnkNumber(word);
  return v && *v >= low && *v <= high;
}

bool ManLnkIsAddress(std::string_view word) { return ManLnkNumberIn(word, 0, kMaxAddress); }

bool ManLnkIsKindWord(std::string_view word) { return one_of(word, kKindWords); }

bool ManLnkIsAlignmentWord(std::string_view word) { return one_of(word, kAlignmentWords); }

bool ManLnkIsRegisterBankText(std::string_view text) {
  if (text.empty()) return false;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    const std::string_view item = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
      if (!is_bank(item)) return false;
    } else if (!is_bank(item.substr(0, dash)) || !is_bank(item.substr(dash + 1))) {
      return false;
    }
    if (comma == std::string_view::npos) return true;
    from = comma + 1;
  }
}

bool ManLnkIsDefinition(std::string_view entry) {
  const size_t eq = entry.find('=');
  if (eq == std::string_view::npos || !ManLnkIsName(entry.substr(0, eq))) return false;
  const std::string_view value = entry.substr(eq + 1);
  if (value.empty()) return false;
  if (!is_digit(value.front())) return ManLnkIsName(value);
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) return ManLnkNumber(value).has_value();
  return ManLnkNumber(value.substr(0, colon)).has_value() && ManLnkNumber(value.substr(colon + 1)).has_value();
}

bool ManLnkIsPageLength(std::string_view word) {
  const std::optional<uint32_t> v = ManLnkNumber(word);
  return v && (*v == 0 || (*v >= 20 && *v <= 255));
}

bool ManLnkIsPageWidth(std::string_view word) { return ManLnkNumberIn(word, 70, 1023); }

bool ManLnkIsLevel(std::string_view word) { return ManLnkNumberIn(word, 0, 2); }
