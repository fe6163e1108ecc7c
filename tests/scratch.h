// The folder the tests make their scratch folders in: $TMPDIR when it
// names a folder, else /tmp. Never $TMP: the tools under test take their
// work folder from it and tests set it to good and bad values, and the
// standard library's temp_directory_path reads it and throws on a bad one.
#pragma once

#include <sys/stat.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace m513_test {

inline std::filesystem::path scratch_root() {
  const char* dir = std::getenv("TMPDIR");
  struct stat st;
  if (dir != nullptr && *dir != '\0' && stat(dir, &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return "/tmp";
}

// A new folder of this process's own in the scratch folder, named from the
// prefix. A name made from the process id alone is not enough: ids come
// round again within one test run, and a crashed run leaves its folder.
inline std::filesystem::path unique_dir(const std::string& prefix) {
  std::string name = (scratch_root() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr)
    throw std::filesystem::filesystem_error("mkdtemp", name, std::error_code(errno, std::generic_category()));
  return name;
}

}  // namespace m513_test
