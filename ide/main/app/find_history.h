// One find history of the application: at most 16 texts, newest first; a
// text added again moves to the front.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hq {

class FindHistory {
 public:
  enum class Compare { kExact, kNoCase };
  explicit FindHistory(Compare compare) : compare_(compare) {}
  void add(std::string_view text);
  // The entry's length + 1, -1 when index is past the entries; the buffer
  // emptied first and filled only when that fits size.
  int get(int index, char* buffer, int size) const;
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  bool same(std::string_view a, std::string_view b) const;
  Compare compare_;
  std::vector<std::string> entries_;
};

inline constexpr size_t kFindHistoryLimit = 16;

}  // namespace hq
