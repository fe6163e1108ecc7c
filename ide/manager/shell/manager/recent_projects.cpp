/*
 * Keeps a fixed number of project paths, the latest first, and turns them into menu entries. Add
 * changes the order in memory only, so it lasts beyond the object only when WriteList follows.
 * Unused slots are empty strings. MenuItems shortens and escapes copies, leaving the stored paths
 * whole.
 */
#include "ide/manager/shell/manager/recent_projects.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "ide/manager/profile/profile.h"
#include "ide/manager/shell/bars/bar_models.h"
#include "ide/manager/shell/bars/bar_texts.h"

namespace {

std::string entry_name(int index) {
  const std::string format = ManBarText(kManStrRecentEntry, false);
  char name[32];
  std::snprintf(name, sizeof name, format.c_str(), index);
  return name;
}

const std::string& section() {
  // Looked up once, at the first call; being static, it can be returned by reference.
  static const std::string s = ManBarText(kManStrRecentSection, false);
  return s;
}

// The entry as the menu shows it: relative to the current folder when it
// lies below it.
std::string display_name(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path cwd = fs::current_path(error);
  if (!error) {
    // Compares the path text without touching the disk. From "/home/u", "/home/u/p/a" shows as
    // "p/a", while "/home/v/a" would give "../v/a" and is shown in full.
    const fs::path rel = fs::path(path).lexically_relative(cwd);
    if (!rel.empty() && *rel.begin() != "..") return rel.string();
  }
  return path;
}

}  // namespace

std::string ManAbbreviateRecentName(const std::string& name, size_t max) {
  if (name.size() <= max) return name;
  const size_t slash = name.rfind('/');
  const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  // The first folder stays as the drive would, the middle ones give way
  // to "...", and as many of the last ones as fit follow.
  const size_t first = name.find('/', name.front() == '/' ? 1 : 0);
  // With no middle folder to drop, or no room for root, dots and file name, the file name stands
  // alone, even if longer than max.
  if (first == std::string::npos || first >= slash || first + 1 + 3 + (name.size() - slash) > max) return file;
  const std::string root = name.substr(0, first + 1);
  size_t tail = name.find('/', first + 1);
  // For "/home/user/projects/demo/a.prj" and max 20, the tail from "/projects" makes 29 characters
  // and the one from "/demo" exactly 20, giving "/home/.../demo/a.prj".
  while (tail != std::string::npos && tail < slash && root.size() + 3 + (name.size() - tail) > max)
    tail = name.find('/', tail + 1);
  if (tail == std::string::npos) tail = slash;
  return root + "..." + name.substr(tail);
}

CManRecentProjectList::CManRecentProjectList(int size) : entries_(static_cast<size_t>(std::max(size, 0))) {}

void CManRecentProjectList::ReadList() {
  for (size_t i = 0; i < entries_.size(); ++i)
    entries_[i] = ManAppProfileGetString(section(), entry_name(static_cast<int>(i)));
}

void CManRecentProjectList::WriteList() const {
  ManProfileBatch batch;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::string name = entry_name(static_cast<int>(i));
    if (entries_[i].empty()) {
      if (ManAppProfileHasValue(section(), name)) ManAppProfileWriteString(section(), name, nullptr);
    } else {
      ManAppProfileWriteString(section(), name, entries_[i]);
    }
  }
}

void CManRecentProjectList::Add(const std::string& path) {
  // The search below falls back to end() - 1, which needs at least one slot.
  if (entries_.empty() || path.empty()) return;
  auto same = std::find(entries_.begin(), entries_.end(), path);
  if (same == entries_.end()) same = entries_.end() - 1;
  // Moves the match, or else the last slot, to the front and shifts those before it down. From A B
  // C, adding B gives B A C; adding D turns it to C A B, then overwrites C for D A B.
  std::rotate(entries_.begin(), same, same + 1);
  entries_.front() = path;
}

std::string CManRecentProjectList::Get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return {};
  return entries_[static_cast<size_t>(index)];
}

std::vector<ManRecentMenuItem> CManRecentProjectList::MenuItems() const {
  std::vector<ManRecentMenuItem> items;
  if (entries_.empty() || entries_.front().empty()) return items;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].empty()) continue;
    std::string text(1, '&');
    // Slots 0 to 8 show 1 to 9, slot 9 shows 0, and slot 10 starts at 1 again.
    text += static_cast<char>('0' + (i + 1) % 10);
    text += ' ';
    for (char c : ManAbbreviateRecentName(display_name(entries_[i]), kManRecentDisplayLength)) {
      // A menu would take a lone '&' for the next letter's mnemonic. Shift-JIS
      // trail bytes are never '&', so pairs come through whole.
      if (c == '&') text += '&';
      text += c;
    }
    items.push_back({kManCmdFirstRecent + static_cast<unsigned>(items.size()), std::move(text)});
  }
  return items;
}
