// Paths as the tools' users write them: both '/' and '\' separate
// components, and where names are read in Shift-JIS (plat::name_code) a
// trail byte of 0x5C is never a separator nor one of 0x2E a dot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Remember argv[0]; the program directory falls back on it when
// /proc/self/exe cannot be read.
void set_argv0(const char* argv0);

// Directory of the running program, absolute, ending in '/'.
std::string program_dir();

// Tool root: $LUMTRA (given a final '/' when it has no separator at its
// end), else the parent of the program directory; always ends in '/'. An
// empty LUMTRA counts as unset.
std::string tool_root();

// Library directory of the family: tool_root() + "lib/513/".
std::string lib_dir();

// This system's limits on names: a whole path stays below kPathMax bytes
// (PATH_MAX counts its terminating NUL), one component of it within
// kNameMax.
inline constexpr size_t kPathMax = 4096;
inline constexpr size_t kNameMax = 255;

// True when the path keeps within both limits. Components are cut at '/'
// alone, as the system cuts them ('\' is a byte of a name to it).
bool path_fits(std::string_view path);

bool is_separator(char c);

// Absolute when it begins with '/' or '\'. Drive forms ("C:\x") are plain
// relative text on this system.
bool is_absolute(std::string_view path);

// Offset of the last separator, skipping double-byte characters, or npos.
size_t last_separator(std::string_view path);

// True when the last character is a separator that is not the trail byte
// of a double-byte character.
bool ends_with_separator(std::string_view path);

// The text with a '/' appended unless it already ends with a separator.
// An empty text stays empty.
std::string with_trailing_separator(std::string_view dir);

// dir and name joined with '/' unless dir is empty or ends with a separator.
std::string join(std::string_view dir, std::string_view name);

// The file an output named path is written to: path itself, or, when it is
// a symbolic link, the file the link names (a link to a link followed on,
// a relative one from the link's folder), so that the output goes through
// the link and leaves it a link. A loop of links gives path.
std::string resolve_links(const std::string& path);

// Directory part up to and including the last separator ("" when none).
std::string directory_of(std::string_view path);

// Name without its directory.
std::string name_of(std::string_view path);

// Name without directory and without extension.
std::string base_name_of(std::string_view path);

// Offset of the extension's dot in the name part, or npos. A dot inside the
// directory part ("a.b/c") is not an extension.
size_t extension_dot(std::string_view path);
bool has_extension(std::string_view path);

// The path without its extension, followed by ext (ext includes its dot).
// An empty ext leaves the path as it is.
std::string replace_extension(std::string_view path, std::string_view ext);

// The path with ext appended when it has no extension; nullopt when the
// result would reach max_len characters (by default the system's limit).
std::optional<std::string> add_extension(std::string_view path, std::string_view ext,
                                         size_t max_len = kPathMax);

// The path's name placed in new_dir, with a separator between them
// unless new_dir already ends with one. A path without a directory part
// is returned unchanged.
std::string replace_directory(std::string_view path, std::string_view new_dir);

// An absolute form of dir (joined to the current directory when relative),
// ending in '/'.
std::string make_absolute_dir(std::string_view dir);

// The full path of a file or folder as the system's full-path call forms
// it: joined to the current directory when relative, with its "." and
// ".." steps and doubled '/' taken out by the text alone (no link is
// followed, ".." never climbs above '/'); a path ending in a separator or
// in a "." or ".." step ends in '/'. Empty when the current directory is
// needed and cannot be read. A path rooted with '\' is Windows text here
// and is given back as it stands.
std::string full_path(std::string_view path);

// First existing "<entry>/<name>" over a ';'-separated directory list
// (empty entries skipped), or nullopt.
std::optional<std::string> search_path_list(std::string_view dir_list, std::string_view name);

// The environment variable's value, or nullopt when it is not set.
std::optional<std::string> env(const char* name);

// What a path names for a reader, found without opening anything whose
// open waits or takes something away (a FIFO, a device): a regular file
// is opened for the test, anything else is asked with access(2).
enum class InputState { kReadable, kMissing, kDirectory, kUnreadable };
InputState input_state(const std::string& path);

bool file_exists(const std::string& path);  // input_state is kReadable
long long file_size(const std::string& path);  // -1 when it cannot be examined
// The read-only attribute of a regular file, as every program reads it: no
// write bit at all (which holds for root too, whom access(2) lets write
// anything), or a file its user may not write (one on a read-only mount
// among them). False for a path that names no regular file.
bool read_only_file(const std::string& path);

// Regular files of a directory whose extension equals ext without regard
// to case, as full paths, sorted by name so results never depend on the
// order the directory lists them in. ext may be given with or without its dot.
std::vector<std::string> list_files_with_extension(const std::string& dir, std::string_view ext);

}  // namespace plat
