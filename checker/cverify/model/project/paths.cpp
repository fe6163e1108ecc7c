/*
 * Cuts path texts into folder, name, stem and extension, and asks the file system what a path is.
 * The text functions work on bytes alone and never touch the disk; the last three call stat, which
 * follows symbolic links.
 */
#include "checker/cverify/model/project/paths.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/user_config.h"

namespace cverify::project {

std::string with_slash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string file_name_of(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// "/p/x.c" gives "/p", "/x.c" gives "/", and "x.c" gives an empty text.
std::string folder_of(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

// Does not depend on the locale, and the bytes of UTF-8 characters beyond ASCII stay as they are.
std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Give it a bare name: in a path, a '.' in a folder would be found too. "a.b.c" gives "a.b".
std::string stem_of(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string extension_of(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

bool is_file(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_folder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool make_folder(const std::string& path) {
  // The folder is looked at again after making, so true means that it is there now.
  if (is_folder(path)) return true;
  // A new project's folder may lie below folders that are not there yet.
  return plat::make_directories(path) && is_folder(path);
}

}  // namespace cverify::project
