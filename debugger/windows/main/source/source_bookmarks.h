// The bookmarks of the source files: lines from 1 by full path, in the
// order the files got their first one. The set-up keeps them between
// sessions; here they live for the module's lifetime.
#pragma once

#include <string>
#include <vector>

// Sets the bookmark, or clears it when the line has one; whether it is
// set afterwards.
bool DebToggleSourceBookmark(const std::string& path, int line);
std::vector<int> DebSourceBookmarks(const std::string& path);
void DebClearSourceBookmarks();
