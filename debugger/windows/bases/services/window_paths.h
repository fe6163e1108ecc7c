// Where the tools and the project are, and stored paths made relative to
// the project and absolute again. A path is absolute when it begins with
// '/' or '\'; both separate components on reading, '/' is written.
#pragma once

#include "debugger/core/object/project_dir.h"

#include <string>
#include <string_view>

namespace plat {
class RegistryStore;
}

// The tool root, ending in '/': the IDE's registry value Lumtra under
// Software\Kelvora\Meridax, else the platform's tool root. 0.
int DebGetToolRoot(std::string& out);
// The same with the registry store given (null: none).
int DebGetToolRootFrom(const plat::RegistryStore* store, std::string& out);
// Tool root + "bin", and tool root + "lib/" + the series text.
int DebGetToolBinDir(std::string& out);
int DebGetToolLibDir(std::string& out);

// Path parts: bit 0 drive (there are none here), bit 1 directory with its
// last separator, bit 2 file name, bit 3 extension with its dot.
inline constexpr int kPathDrive = 1, kPathDir = 2, kPathName = 4, kPathExt = 8;
std::string DebSplitPathParts(std::string_view path, int parts);
// Appends '/' unless the text is empty or already ends with a separator.
void DebEnsureTrailingBackslash(std::string& path);
// The path relative to the base directory, or the path as given when the
// two share no root.
void DebMakeRelativePath(std::string_view path, std::string& out, std::string_view base);
// The path made absolute against the base with "." and ".." folded: 1,
// or 0 when it cannot be (no absolute base, a doubled separator).
int DebMakeAbsolutePath(std::string_view path, std::string& out, std::string_view base);
std::string DebPathGetFileName(std::string_view path);
std::string DebQuotePath(std::string_view text);
// The engine's source-file search: the file's path, or 0 when not found.
int DebFindSourceFile(const std::string& name, std::string& out);
// Whether the file may be written, or, when it does not exist, made in
// its folder. Relative names are the project's. (Whether a file exists
// is the core's DebFileExists.)
int DebFileWritable(const std::string& path);
