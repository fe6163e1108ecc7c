#include "ide/editor/text/file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/kanji.h"
#include "platform/paths.h"

namespace uxo {

bool FullPathOf(std::string_view path, std::string& full) {
  if (path.empty()) return false;
  std::string slashed;
  slashed.reserve(path.size());
  for (size_t i = 0; i < path.size();) {
    const size_t n = plat::name_char_length(path, i);
    if (n == 1 && path[i] == '\\') slashed += '/';
    else slashed.append(path.substr(i, n));
    i += n;
  }
  std::string joined;
  if (slashed[0] != '/') {
    char cwd[plat::kPathMax];
    if (!::getcwd(cwd, sizeof cwd)) return false;
    joined = cwd;
    joined += '/';
  }
  joined += slashed;
  std::vector<std::string_view> parts;
  std::string_view rest = joined;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  std::string out;
  for (std::string_view p : parts) {
    out += '/';
    out.append(p);
  }
  if (out.empty()) out.push_back('/');
  if (!plat::path_fits(out)) return false;
  full = std::move(out);
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsReadOnlyFile(const std::string& path) { return plat::read_only_file(path); }

std::string BackupName(std::string_view full_path, std::string_view prefix, std::string_view suffix,
                       std::string_view extension) {
  const size_t slash = full_path.rfind('/');
  const std::string_view dir = slash == std::string_view::npos ? std::string_view{} : full_path.substr(0, slash + 1);
  const std::string_view name = slash == std::string_view::npos ? full_path : full_path.substr(slash + 1);
  // A dot is never a trail byte, so the last one in the bytes is the last
  // character that is one.
  const size_t dot = name.rfind('.');
  const std::string_view base = dot == std::string_view::npos ? name : name.substr(0, dot);
  std::string out;
  out.append(dir);
  out.append(prefix);
  out.append(base);
  out.append(suffix);
  if (!extension.empty()) {
    out += '.';
    out.append(extension);
  }
  return out;
}

}  // namespace uxo
