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

bool separator(char c) { return c == '/' || c == '\\'; }

std::string slashed(std::string_view path) {
  std::string s(path);
  for (size_t i = 0; i < s.size(); i += plat::name_char_length(s, i))
    if (s[i] == '\\') s[i] = '/';
  return s;
}

}  // namespace

int DebGetToolRootFrom(const plat::RegistryStore* store, std::string& out) {
  out.clear();
  if (store)
    if (std::optional<std::string> v = store->get_string("", "Lumtra")) out = *v;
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
  if (CDebCore* core = DebGetCore()) out += core->series_text();
  return 0;
}

std::string DebSplitPathParts(std::string_view path, int parts) {
  size_t sep = plat::last_separator(path);
  size_t name_at = sep == std::string_view::npos ? 0 : sep + 1;
  std::string_view dir = path.substr(0, name_at), file = path.substr(name_at);
  size_t dot = file.rfind('.');
  std::string_view name = dot == std::string_view::npos ? file : file.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  std::string out;
  if (parts & kPathDir) out += dir;
  if (parts & kPathName) out += name;
  if (parts & kPathExt) out += ext;
  return out;
}

void DebEnsureTrailingBackslash(std::string& path) {
  if (!path.empty() && !plat::ends_with_separator(path)) path += '/';
}

void DebMakeRelativePath(std::string_view path, std::string& out, std::string_view base_in) {
  out = std::string(path);
  if (path.empty() || base_in.empty()) return;
  std::string p = slashed(path), base = slashed(base_in);
  DebEnsureTrailingBackslash(base);
  // The root's separator must match: a relative path, or one against a
  // relative base, shares nothing.
  constexpr int kRequired = 1;
  int matched = 0;
  size_t base_rest = 0, path_rest = 0, i = 0;
  while (i < base.size() && i < p.size()) {
    size_t n = plat::name_char_length(base, i);
    // Names are compared as they are: this file system tells case apart.
    if (base.compare(i, n, p, i, n) != 0) break;
    if (base[i] == '/') {
      ++matched;
      base_rest = i + 1;
      path_rest = i + 1;
    }
    i += n;
  }
  if (matched < kRequired) return;
  out.clear();
  for (size_t k = base_rest; k < base.size(); k += plat::name_char_length(base, k))
    if (base[k] == '/') out += "../";
  out += p.substr(path_rest);
}

int DebMakeAbsolutePath(std::string_view path_in, std::string& out, std::string_view base_in) {
  std::string p = slashed(path_in), base = slashed(base_in);
  DebEnsureTrailingBackslash(base);
  out = p;
  if (base.empty()) return 0;
  if (p.empty()) {
    out = base;
    return 1;
  }
  if (separator(p[0])) {
    if (p.find("./") == std::string::npos) return 1;
  } else {
    if (!separator(base[0])) return 0;
    p = base + p;
  }
  // Fold the components; the one after the last separator is the name and
  // is never examined.
  std::string folded;
  std::vector<size_t> kept;  // where each kept component's separator stands in folded
  size_t at = 0;
  while (true) {
    size_t next = p.find('/', at + 1);
    if (next == std::string::npos) break;
    std::string_view comp(p.data() + at + 1, next - at - 1);
    if (comp.empty()) {
      out = p;
      return 0;
    }
    if (comp == "..") {
      if (!kept.empty()) {
        folded.resize(kept.back());
        kept.pop_back();
      }
    } else if (comp != ".") {
      kept.push_back(folded.size());
      folded += '/';
      folded += comp;
    }
    at = next;
  }
  folded += p.substr(at);
  out = folded;
  return 1;
}

std::string DebPathGetFileName(std::string_view path) {
  size_t sep = plat::last_separator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string DebQuotePath(std::string_view text) {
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
  DebChdirToProject();
  if (path.empty()) return 0;
  if (access(path.c_str(), F_OK) == 0) return access(path.c_str(), W_OK) == 0 ? 1 : 0;
  size_t sep = plat::last_separator(path);
  std::string dir = sep == std::string::npos ? std::string(".") : path.substr(0, sep + 1);
  return access(dir.c_str(), W_OK) == 0 ? 1 : 0;
}
