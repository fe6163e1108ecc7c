/*
 * Keeps recent search texts in one vector, newest first, and copies single entries out to a
 * caller's buffer.
 */
#include "common/srcgui/model/find_history.h"

#include <algorithm>
#include <cstring>

#include "platform/nocase.h"

namespace srcgui {

void FindHistory::add(std::string_view text, bool fold_case) {
  auto same = [&](const std::string& e) { return fold_case ? plat::equal_nocase(e, text) : e == text; };
  // The old entry leaves before the new one enters, so a repeat moves to the front and the count
  // stays the same.
  if (auto it = std::find_if(entries_.begin(), entries_.end(), same); it != entries_.end()) entries_.erase(it);
  entries_.insert(entries_.begin(), std::string(text));
  if (entries_.size() > kLimit) entries_.resize(kLimit);
}

int FindHistory::get_at(int index, char* buffer, size_t size) const {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return -1;
  const std::string& e = entries_[static_cast<size_t>(index)];
  const size_t need = e.size() + 1;
  if (buffer != nullptr && size >= need) std::memcpy(buffer, e.c_str(), need);
  // The needed size is returned even when nothing was copied: "abc" with a buffer of 3 leaves an
  // empty string and gives 4.
  return static_cast<int>(need);
}

}  // namespace srcgui
