#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

void hold_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", O_RDONLY);
    if (held < 0) return;
    // The lowest free descriptor is this one, the lower ones being open.
    if (held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace plat
