// Where the tools and the project are (the stored paths' forms are the
// core's).
#pragma once

#include "debugger/core/object/project_dir.h"
#include "debugger/core/object/project_paths.h"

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
std::string DebPathGetFileName(std::string_view path);
std::string DebQuotePath(std::string_view text);
// The engine's source-file search: the file's path, or 0 when not found.
int DebFindSourceFile(const std::string& name, std::string& out);
// Whether the file may be written, or, when it does not exist, made in
// its folder. Relative names are the project's. (Whether a file exists
// is the core's DebFileExists.)
int DebFileWritable(const std::string& path);
