#include "debugger/core/object/project_paths.h"

#include <vector>

#include "platform/kanji.h"
#include "platform/paths.h"

namespace {

bool separator(char c) { return c == '/' || c == '\\'; }

std::string slashed(std::string_view path) {
  std::string s(path);
  for (size_t i = 0; i < s.size(); i += plat::name_char_length(s, i))
    if (s[i] == '\\') s[i] = '/';
  return s;
}

}  // namespace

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
