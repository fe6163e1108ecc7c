// A find history of the desktop programs' find dialogs: at most 16 texts,
// newest first; a text added again moves to the front. Texts compare
// exactly, folders and file types without case. In the profile a history
// is the values "Index#0" (newest) to "Index#15" of one key.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class FindHistory {
 public:
  static constexpr size_t kLimit = 16;
  enum class Compare { kExact, kNoCase };
  explicit FindHistory(Compare compare = Compare::kExact) : compare_(compare) {}

  // Removes the first equal entry, puts the text in front and drops the
  // 17th.
  void add(std::string_view text);
  void clear() { entries_.clear(); }
  // -1 past the end; else the entry's length + 1, the entry copied into
  // buffer only when size is at least that (buffer[0] is set to 0 first).
  int get_at(int index, char* buffer, size_t size) const;
  const std::vector<std::string>& entries() const { return entries_; }

  // The profile's values by name ("" when missing): the history as it was
  // saved, an empty value skipped.
  void load(const std::function<std::string(const std::string& name)>& read);
  // Writes every entry by name and removes the names past the last one
  // (value null), so that a shorter history does not come back.
  void save(const std::function<void(const std::string& name, const std::string* value)>& write) const;

 private:
  bool same(std::string_view a, std::string_view b) const;
  Compare compare_;
  std::vector<std::string> entries_;
};

}  // namespace ui
