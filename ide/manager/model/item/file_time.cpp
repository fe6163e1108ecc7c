#include "ide/manager/model/item/file_time.h"

#include <sys/stat.h>

#include <ctime>

ManFileTime ManReadFileTime(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
  return {static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int32_t>(st.st_mtim.tv_nsec)};
}

int64_t ManNowSeconds() { return static_cast<int64_t>(std::time(nullptr)); }
