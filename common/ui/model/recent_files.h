// The File menu's list of recently opened files: the newest first, each
// once, at most a program's number of them. In the settings the list is
// the values "File1" (newest) to "FileN" of the section "Recent File
// List"; the program reads and writes them by name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ui {

inline constexpr const char* kRecentFileSection = "Recent File List";

class RecentFileList {
 public:
  explicit RecentFileList(size_t limit) : limit_(limit) {}
  size_t limit() const { return limit_; }
  // The saved paths by name ("" when missing); a gap ends the list.
  void load(const std::function<std::string(const std::string& name)>& read);
  // An opened path goes first, once (paths compare exactly: Linux file
  // names differ by case); the oldest beyond the limit drops off.
  void add(const std::string& path);
  // An entry that no longer opens leaves the list.
  void remove(size_t index);
  // Writes every entry by name and removes the names past the last one
  // (value null), so that no stale entry comes back.
  void save(const std::function<void(const std::string& name, const std::string* value)>& write) const;
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  size_t limit_;
  std::vector<std::string> paths_;
};

}  // namespace ui
