#include "ide/common/docking/find_box.h"

#include <string_view>

#include "platform/nocase.h"

namespace cmn {
namespace {

// ASCII letters without case; the second byte of a double-byte character
// is compared as it is (it may be a letter).
bool same_start(const std::string& entry, const std::string& text, bool whole) {
  if (entry.size() < text.size() || (whole && entry.size() != text.size())) return false;
  return plat::equal_nocase(std::string_view(entry).substr(0, text.size()), text);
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
