// The folder the tests make their scratch folders in: $TMPDIR when it
// names a folder, else /tmp. Never $TMP: the tools under test take their
// work folder from it and tests set it to good and bad values, and the
// standard library's temp_directory_path reads it and throws on a bad one.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace m513_test {

inline std::filesystem::path scratch_root() {
  const char* dir = std::getenv("TMPDIR");
  struct stat st;
  if (dir != nullptr && *dir != '\0' && stat(dir, &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return "/tmp";
}

}  // namespace m513_test
