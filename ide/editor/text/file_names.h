// File names as the editor takes them on this system: "/" and "\" both
// separate what a user or a host gives (a Shift JIS trail byte never does,
// where names are read in Shift JIS), "/" is what the editor builds, a
// name is taken literally (no wildcard), and the limits are the system's.
#pragma once

#include <string>
#include <string_view>

namespace uxo {

// The absolute form of path: separators made "/", relative paths joined
// to the current folder, "." and ".." components resolved by their text.
// False for an empty path or one past the system's limits.
bool FullPathOf(std::string_view path, std::string& full);

// Whether two names are one file (device and inode), so that a second name
// of a file, a link among them, counts as the same file.
bool SameFile(const std::string& a, const std::string& b);

// Whether a file exists that has no write permission at all or that this
// process may not write to: the read-only attribute of other systems.
bool IsReadOnlyFile(const std::string& path);

// The backup of full_path by the naming rule: its folder, prefix, its base
// name (up to the last "."), suffix, and "." and extension unless that is
// empty.
std::string BackupName(std::string_view full_path, std::string_view prefix, std::string_view suffix,
                       std::string_view extension);

}  // namespace uxo
