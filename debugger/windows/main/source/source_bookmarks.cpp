#include "debugger/windows/main/source/source_bookmarks.h"

#include <strings.h>

#include <algorithm>
#include <utility>

namespace {

std::vector<std::pair<std::string, std::vector<int>>>& store() {
  static std::vector<std::pair<std::string, std::vector<int>>> files;
  return files;
}

std::vector<int>* lines_of(const std::string& path) {
  for (auto& [p, lines] : store())
    if (::strcasecmp(p.c_str(), path.c_str()) == 0) return &lines;
  return nullptr;
}

}  // namespace

bool DebToggleSourceBookmark(const std::string& path, int line) {
  std::vector<int>* lines = lines_of(path);
  if (!lines) lines = &store().emplace_back(path, std::vector<int>{}).second;
  const auto at = std::lower_bound(lines->begin(), lines->end(), line);
  if (at != lines->end() && *at == line) {
    lines->erase(at);
    return false;
  }
  lines->insert(at, line);
  return true;
}

std::vector<int> DebSourceBookmarks(const std::string& path) {
  const std::vector<int>* lines = lines_of(path);
  return lines ? *lines : std::vector<int>{};
}

void DebClearSourceBookmarks() { store().clear(); }
