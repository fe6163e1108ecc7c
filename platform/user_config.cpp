#include "platform/user_config.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/paths.h"

namespace plat {

std::string user_config_dir() {
  std::string base;
  if (auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
    base = *xdg;
  } else if (auto home = env("HOME"); home && !home->empty()) {
    base = *home + "/.config";
  } else {
    base = "/tmp";
  }
  return with_trailing_separator(base) + "meridax513/";
}

bool make_directories(const std::string& dir) {
  std::string path;
  size_t at = 0;
  while (at <= dir.size()) {
    size_t slash = dir.find('/', at);
    if (slash == std::string::npos) slash = dir.size();
    path = dir.substr(0, slash);
    at = slash + 1;
    if (path.empty()) continue;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) return false;
  // A file where the folder would be: the mkdir said only that it exists.
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace plat
