// Temporary and work files, made atomically so parallel builds never
// collide, and outputs that appear under their final name only when whole.
#pragma once

#include <optional>
#include <string>

namespace plat {

// $TMP, else $TMPDIR, else "./"; always ends with a separator.
std::string temp_dir();

// Creates a new empty file named prefix + six unique characters (mkstemp)
// and returns its name; nullopt when it cannot be made.
std::optional<std::string> make_unique_file(const std::string& prefix);

// Moves tmp over target with rename(2), so target is never left half
// written; target gets the mode of an ordinary new file. False (and tmp
// kept) when the rename fails.
bool replace_file(const std::string& tmp, const std::string& target);

// Renames without replacing: fails when target exists.
bool rename_no_replace(const std::string& from, const std::string& target);

}  // namespace plat
