// Temporary and work files, made atomically so parallel builds never
// collide, and outputs that appear under their final name only when whole.
#pragma once

#include <optional>
#include <string>

namespace plat {

// The folder of temporary files, the one rule of every tool: $TMP, else
// $TMPDIR, with a separator at its end; else "/tmp/".
std::string temp_dir();

// The system's temporary folder, whatever $TMP says: $TMPDIR when it names
// a folder the user may make files in, else "/tmp" (no separator at its
// end). For what must not
// follow a tool's work folder (a test's scratch folders, while the tests
// set $TMP to good and bad values).
std::string system_temp_dir();

// A tool's temporary file: a new empty file "__" and six unique characters
// in dir (a temp_dir() value), which the crash handler removes until
// remove_temporary does; nullopt when it cannot be made.
std::optional<std::string> make_temporary(const std::string& dir);
// Its name as a message shows the one that could not be made.
std::string temporary_template(const std::string& dir);
// Removes the file of the name and its crash clean-up ("" does nothing).
void remove_temporary(const std::string& name);

// Creates a new empty file named prefix + six unique characters + suffix
// (mkstemps) and returns its name; nullopt when it cannot be made.
std::optional<std::string> make_unique_file(const std::string& prefix, const std::string& suffix = {});

// Moves tmp over target with rename(2), so target is never left half
// written; target gets the mode given, or (-1) that of an ordinary new
// file. A target that is a symbolic link stays one: the file it names is
// replaced. False (and tmp kept) when the rename fails, or when the target
// stands there as no regular file: a device, a FIFO or a folder keeps its
// place (a plain file put over it would, as root, replace /dev/null).
bool replace_file(const std::string& tmp, const std::string& target, int mode = -1);

// Renames without replacing: fails when target exists.
bool rename_no_replace(const std::string& from, const std::string& target);

}  // namespace plat
