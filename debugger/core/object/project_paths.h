// Stored paths made relative to the project and absolute again. A path
// is absolute when it begins with '/' or '\'; both separate components on
// reading, '/' is written.
#pragma once

#include <string>
#include <string_view>

// Appends '/' unless the text is empty or already ends with a separator.
void DebEnsureTrailingBackslash(std::string& path);
// The path relative to the base directory, or the path as given when the
// two share no root.
void DebMakeRelativePath(std::string_view path, std::string& out, std::string_view base);
// The path made absolute against the base with "." and ".." folded: 1,
// or 0 when it cannot be (no absolute base, a doubled separator).
int DebMakeAbsolutePath(std::string_view path, std::string& out, std::string_view base);
