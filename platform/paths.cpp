#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/ascii.h"
#include "platform/kanji.h"

namespace plat {

namespace {

std::string g_argv0;

// Length of the character at i: 2 for a whole pair of the names' code,
// else 1. The trail must be valid, so a '/' after a lead byte still
// separates.
size_t char_len(std::string_view s, size_t i) { return name_char_length(s, i); }

std::string current_dir() {
  std::string buf(256, '\0');
  for (;;) {
    if (getcwd(buf.data(), buf.size()) != nullptr) {
      buf.resize(std::char_traits<char>::length(buf.c_str()));
      return buf;
    }
    if (errno != ERANGE) return std::string();
    buf.resize(buf.size() * 2);
  }
}

std::optional<std::string> real_path(const char* path) {
  char* p = realpath(path, nullptr);
  if (p == nullptr) return std::nullopt;
  std::string s(p);
  std::free(p);
  return s;
}

}  // namespace

void set_argv0(const char* argv0) { g_argv0 = argv0 != nullptr ? argv0 : ""; }

std::string program_dir() {
  // The resolved name is the system's own, where only '/' separates.
  if (auto exe = real_path("/proc/self/exe"); exe && exe->find('/') != std::string::npos)
    return exe->substr(0, exe->rfind('/') + 1);
  std::string dir = directory_of(g_argv0);
  if (dir.empty()) return with_trailing_separator(current_dir());
  // Resolve "./" and "../" so that the parent of the directory is a real one.
  if (auto resolved = real_path(dir.c_str())) return with_trailing_separator(*resolved);
  return make_absolute_dir(dir);
}

std::string tool_root() {
  if (auto root = env("LUMTRA"); root && !root->empty()) return with_trailing_separator(*root);
  std::string dir = program_dir();
  // Drop the final separator, then cut after the one before it.
  std::string_view without_end(dir);
  if (ends_with_separator(without_end)) without_end.remove_suffix(1);
  size_t sep = last_separator(without_end);
  if (sep == std::string_view::npos) return dir;
  return std::string(without_end.substr(0, sep + 1));
}

std::string lib_dir() { return tool_root() + "lib/513/"; }

bool path_fits(std::string_view path) {
  static_assert(kPathMax == PATH_MAX && kNameMax == NAME_MAX, "the limits are the system's");
  if (path.size() >= kPathMax) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end - start > kNameMax) return false;
    start = end + 1;
  }
  return true;
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_absolute(std::string_view path) { return !path.empty() && is_separator(path[0]); }

size_t last_separator(std::string_view path) {
  size_t found = std::string_view::npos;
  for (size_t i = 0; i < path.size();) {
    size_t n = char_len(path, i);
    if (n == 1 && is_separator(path[i])) found = i;
    i += n;
  }
  return found;
}

bool ends_with_separator(std::string_view path) {
  return !path.empty() && last_separator(path) == path.size() - 1;
}

std::string with_trailing_separator(std::string_view dir) {
  std::string s(dir);
  if (!s.empty() && !ends_with_separator(s)) s += '/';
  return s;
}

std::string join(std::string_view dir, std::string_view name) {
  std::string s = with_trailing_separator(dir);
  s += name;
  return s;
}

std::string resolve_links(const std::string& path) {
  // As many links as the system follows in one path.
  constexpr int kMaxLinks = 40;
  std::string at = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : kPathMax), '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) > target.size()) return at;
    target.resize(static_cast<size_t>(n));
    at = is_absolute(target) ? target : directory_of(at) + target;
  }
  return path;
}

std::string directory_of(std::string_view path) {
  size_t sep = last_separator(path);
  return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string name_of(std::string_view path) {
  size_t sep = last_separator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string base_name_of(std::string_view path) {
  size_t sep = last_separator(path);
  size_t start = sep == std::string_view::npos ? 0 : sep + 1;
  size_t dot = extension_dot(path);
  return std::string(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
}

size_t extension_dot(std::string_view path) {
  size_t sep = last_separator(path);
  size_t start = sep == std::string_view::npos ? 0 : sep + 1;
  size_t found = std::string_view::npos;
  for (size_t i = start; i < path.size();) {
    size_t n = char_len(path, i);
    if (n == 1 && path[i] == '.') found = i;
    i += n;
  }
  return found;
}

bool has_extension(std::string_view path) { return extension_dot(path) != std::string_view::npos; }

std::string replace_extension(std::string_view path, std::string_view ext) {
  if (ext.empty()) return std::string(path);
  std::string s(path.substr(0, extension_dot(path)));
  s += ext;
  return s;
}

std::optional<std::string> add_extension(std::string_view path, std::string_view ext, size_t max_len) {
  if (path.size() >= max_len) return std::nullopt;
  if (has_extension(path)) return std::string(path);
  if (path.size() + ext.size() >= max_len) return std::nullopt;
  std::string s(path);
  s += ext;
  return s;
}

std::string replace_directory(std::string_view path, std::string_view new_dir) {
  size_t sep = last_separator(path);
  if (sep == std::string_view::npos) return std::string(path);
  return join(new_dir, path.substr(sep + 1));
}

std::string make_absolute_dir(std::string_view dir) {
  if (is_absolute(dir)) return with_trailing_separator(dir);
  return with_trailing_separator(join(current_dir(), dir));
}

std::string full_path(std::string_view path) {
  const std::string whole = is_absolute(path) ? std::string(path) : join(current_dir(), path);
  if (!is_absolute(whole)) return std::string();
  if (whole[0] != '/') return whole;
  std::vector<std::string_view> steps;
  bool folder_end = false;
  const std::string_view rest(whole);
  for (size_t at = 1; at <= rest.size();) {
    size_t end = rest.find('/', at);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view step = rest.substr(at, end - at);
    folder_end = step.empty() || step == "." || step == "..";
    if (step == "..") {
      if (!steps.empty()) steps.pop_back();
    } else if (!folder_end) {
      steps.push_back(step);
    }
    at = end + 1;
  }
  std::string out;
  for (const std::string_view step : steps) {
    out += '/';
    out += step;
  }
  if (out.empty() || folder_end) out += '/';
  return out;
}

std::optional<std::string> search_path_list(std::string_view dir_list, std::string_view name) {
  while (!dir_list.empty()) {
    size_t semi = dir_list.find(';');
    std::string_view entry = dir_list.substr(0, semi);
    dir_list = semi == std::string_view::npos ? std::string_view() : dir_list.substr(semi + 1);
    if (entry.empty()) continue;
    std::string candidate = join(entry, name);
    if (file_exists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

InputState input_state(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno == EACCES ? InputState::kUnreadable : InputState::kMissing;
  // Linux opens directories for reading; a directory is not a file here.
  if (S_ISDIR(st.st_mode)) return InputState::kDirectory;
  if (!S_ISREG(st.st_mode)) return ::access(path.c_str(), R_OK) == 0 ? InputState::kReadable : InputState::kUnreadable;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return InputState::kUnreadable;
  ::close(fd);
  return InputState::kReadable;
}

bool file_exists(const std::string& path) { return input_state(path) == InputState::kReadable; }

bool read_only_file(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

long long file_size(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

std::vector<std::string> list_files_with_extension(const std::string& dir, std::string_view ext) {
  std::string_view wanted = ext.substr(!ext.empty() && ext[0] == '.' ? 1 : 0);
  std::vector<std::string> names;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    std::string_view name(e->d_name);
    size_t dot = extension_dot(name);
    if (dot == std::string_view::npos || !ascii_iequal(name.substr(dot + 1), wanted)) continue;
    std::string full = join(dir, name);
    struct stat st;
    if (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.emplace_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (auto& n : names) n = join(dir, n);
  return names;
}

}  // namespace plat
