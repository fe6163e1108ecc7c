/*
 * Finds the tool directories, takes paths apart and checks files for the debug windows. The bin
 * and lib directories are built on the tool root, whose trailing separator lets them append names
 * directly. Path splitting is plain text work, while DebFindSourceFile asks the engine and
 * DebFileWritable asks the file system.
 */
#include "debugger/windows/bases/services/window_paths.h"

#include <unistd.h>

#include <vector>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/source/source_files.h"
#include "platform/kanji.h"
#include "platform/paths.h"
#include "platform/registry_store.h"

namespace {

constexpr const char* kToolRegistryKey = "Software\\Kelvora\\Meridax";

}  // namespace

int DebGetToolRootFrom(const plat::RegistryStore* store, std::string& out) {
  out.clear();
  if (store)
    if (std::optional<std::string> v = store->get_string("", "Lumtra")) out = *v;
  // An empty registry value is treated like a missing one.
  if (out.empty()) out = plat::tool_root();
  DebEnsureTrailingBackslash(out);
  return 0;
}

int DebGetToolRoot(std::string& out) {
  plat::RegistryStore store(kToolRegistryKey);
  return DebGetToolRootFrom(&store, out);
}

int DebGetToolBinDir(std::string& out) {
  DebGetToolRoot(out);
  out += "bin";
  return 0;
}

int DebGetToolLibDir(std::string& out) {
  DebGetToolRoot(out);
  out += "lib/";
  // Without a core the result ends at "lib/".
  if (CDebCore* core = DebGetCore()) out += core->series_text();
  return 0;
}

std::string DebSplitPathParts(std::string_view path, int parts) {
  size_t sep = plat::last_separator(path);
  size_t name_at = sep == std::string_view::npos ? 0 : sep + 1;
  std::string_view dir = path.substr(0, name_at), file = path.substr(name_at);
  // The last dot splits the name: "src/main.tar.c" gives "src/", "main.tar" and ".c", while
  // ".profile" is all extension with an empty name. Searching the file part alone keeps dots in
  // folder names out of it.
  size_t dot = file.rfind('.');
  std::string_view name = dot == std::string_view::npos ? file : file.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  std::string out;
  if (parts & kPathDir) out += dir;
  if (parts & kPathName) out += name;
  if (parts & kPathExt) out += ext;
  return out;
}

std::string DebPathGetFileName(std::string_view path) {
  size_t sep = plat::last_separator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string DebQuotePath(std::string_view text) {
  // Only the first character is checked, so text that opens with a quote is returned unchanged.
  if (!text.empty() && text[0] == '"') return std::string(text);
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

int DebFindSourceFile(const std::string& name, std::string& out) {
  std::vector<char> buffer(plat::kPathMax + 1, '\0');
  int found = src_find_file(name.c_str(), buffer.data());
  out = found ? std::string(buffer.data()) : std::string();
  return found;
}

int DebFileWritable(const std::string& path) {
  // Done before the access calls, which resolve relative names against the working directory.
  DebChdirToProject();
  if (path.empty()) return 0;
  // An existing file is judged by its own permission; the folder counts only for a new one.
  if (access(path.c_str(), F_OK) == 0) return access(path.c_str(), W_OK) == 0 ? 1 : 0;
  size_t sep = plat::last_separator(path);
  // The separator is kept so that "/new.txt" checks "/" and not an empty path.
  std::string dir = sep == std::string::npos ? std::string(".") : path.substr(0, sep + 1);
  return access(dir.c_str(), W_OK) == 0 ? 1 : 0;
}
