// The find histories of the two source tools' find-in-files dialogs:
// most recent first, at most 16 entries each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace srcgui {

class FindHistory {
 public:
  static constexpr size_t kLimit = 16;
  // Removes the first equal entry (exact, or without case when
  // fold_case), puts the text in front and drops the 17th.
  void add(std::string_view text, bool fold_case);
  // -1 past the end; else the entry's length + 1, the entry copied into
  // buffer only when size is at least that (buffer[0] is set to 0 first).
  int get_at(int index, char* buffer, size_t size) const;
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};

}  // namespace srcgui
