#include "ide/main/app/find_history.h"

#include <algorithm>
#include <cstring>

#include "platform/nocase.h"

namespace hq {

bool FindHistory::same(std::string_view a, std::string_view b) const {
  // Exact texts compare byte for byte, so a Shift-JIS pair stays whole;
  // without case only ASCII letters fold, never a pair's second byte.
  return compare_ == Compare::kExact ? a == b : plat::equal_nocase(a, b);
}

void FindHistory::add(std::string_view text) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const std::string& e) { return same(e, text); });
  if (it != entries_.end()) entries_.erase(it);
  entries_.insert(entries_.begin(), std::string(text));
  if (entries_.size() > kFindHistoryLimit) entries_.resize(kFindHistoryLimit);
}

int FindHistory::get(int index, char* buffer, int size) const {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return -1;
  if (buffer && size > 0) buffer[0] = 0;
  const std::string& e = entries_[static_cast<size_t>(index)];
  const int need = static_cast<int>(e.size()) + 1;
  if (buffer && size >= need) std::memcpy(buffer, e.c_str(), e.size() + 1);
  return need;
}

}  // namespace hq
