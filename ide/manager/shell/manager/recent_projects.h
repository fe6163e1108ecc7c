// The recent-project list of the IDE's project menu, kept in the profile
// under "Manager\Recent Proj List" as "Proj0", "Proj1", ...
#pragma once

#include <string>
#include <vector>

// A menu entry the list shows: its command and its text.
struct ManRecentMenuItem {
  unsigned id;
  std::string text;
};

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
  // folder, every '&' doubled); none when entry 0 is empty, and the
  // item is then disabled.
  std::vector<ManRecentMenuItem> MenuItems() const;

 private:
  std::vector<std::string> entries_;
};
