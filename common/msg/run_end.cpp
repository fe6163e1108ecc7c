/*
 * Flushes standard output and raises codes below 3 to 3 when the flush fails or the stream's error
 * flag is set.
 */
#include "common/msg/run_end.h"

#include <cstdio>

namespace msg {

int checked_exit_code(int code) {
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code < 3) return 3;
  return code;
}

}  // namespace msg
