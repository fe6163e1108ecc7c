#include "debugger/windows/main/source/source_bookmarks.h"

#include "debugger/core/object/core.h"

namespace {

// The session's bookmark store: the set-up file keeps it between sessions
// and moves its labelled marks when a program is loaded again.
CDebBookmarks* store() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup().bookmarks() : nullptr;
}

}  // namespace

bool DebToggleSourceBookmark(const std::string& path, int line) {
  CDebBookmarks* marks = store();
  if (!marks || line < 1) return false;
  const uint32_t at = static_cast<uint32_t>(line);
  marks->ToggleSourceBookmark(path, at, false);
  const SourceBookmarkList* list = marks->SourceList(path);
  return list && CDebBookmarks::BookmarkAt(*list, at) != nullptr;
}

std::vector<int> DebSourceBookmarks(const std::string& path) {
  std::vector<int> lines;
  const CDebBookmarks* marks = store();
  const SourceBookmarkList* list = marks ? marks->SourceList(path) : nullptr;
  if (!list) return lines;
  for (const SourceBookmark& b : *list)
    if (lines.empty() || lines.back() != static_cast<int>(b.line)) lines.push_back(static_cast<int>(b.line));
  return lines;
}

void DebClearSourceBookmarks() {
  if (CDebBookmarks* marks = store()) marks->ClearSourceBookmarks();
}
