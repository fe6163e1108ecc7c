#include "ide/common/docking/find_box.h"

namespace cmn {
namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII only: a byte of a double-byte character is compared as it is.
bool same_start(const std::string& entry, const std::string& text, bool whole) {
  if (entry.size() < text.size() || (whole && entry.size() != text.size())) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (fold(entry[i]) != fold(text[i])) return false;
  return true;
}

}  // namespace

int find_box_match(const std::vector<std::string>& entries, const std::string& text) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (same_start(entries[i], text, true)) return static_cast<int>(i);
  for (size_t i = 0; i < entries.size(); ++i)
    if (same_start(entries[i], text, false)) return static_cast<int>(i);
  return -1;
}

}  // namespace cmn
