// The source windows' view of the session's bookmarks: lines from 1 by
// full path (kept in the core's bookmark store; nothing without a core).
#pragma once

#include <string>
#include <vector>

// Sets the bookmark, or clears it when the line has one; whether it is
// set afterwards.
bool DebToggleSourceBookmark(const std::string& path, int line);
std::vector<int> DebSourceBookmarks(const std::string& path);
void DebClearSourceBookmarks();
