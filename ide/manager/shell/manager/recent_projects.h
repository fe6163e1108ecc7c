// The recent-project list of the IDE's project menu, kept in the profile
// under "Manager\Recent Proj List" as "Proj0", "Proj1", ...
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A menu entry the list shows: its command and its text.
struct ManRecentMenuItem {
  unsigned id;
  std::string text;
};

// The longest name an entry shows: a longer one keeps its first folder and
// as many of its last ones as fit, with "..." between; a file name longer
// than that shows alone.
inline constexpr size_t kManRecentDisplayLength = 30;
std::string ManAbbreviateRecentName(const std::string& name, size_t max = kManRecentDisplayLength);

class CManRecentProjectList {
 public:
  explicit CManRecentProjectList(int size);
  int size() const { return static_cast<int>(entries_.size()); }
  // Reads and writes the profile section.
  void ReadList();
  void WriteList() const;
  // path goes first; an entry of the same file moves up, the last drops.
  void Add(const std::string& path);
  // The entry at index; empty outside or for an empty entry.
  std::string Get(int index) const;
  // The menu's entries ("&1 name", the name relative to the current
  // folder and shortened, every '&' doubled); none when entry 0 is empty, and the
  // item is then disabled.
  std::vector<ManRecentMenuItem> MenuItems() const;

 private:
  std::vector<std::string> entries_;
};
