// /dev/full, the device every write to fails as on a full disk: tests of
// write errors use it, and skip where it is no character device (a
// container may leave it out, or hold a plain file under its name).
#pragma once

#include <sys/stat.h>

namespace m513_test {

inline constexpr const char* kDevFull = "/dev/full";
inline constexpr const char* kNoDevFull = "/dev/full is not a character device here: skipped";

inline bool dev_full_is_device() {
  struct stat st {};
  return ::stat(kDevFull, &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace m513_test
