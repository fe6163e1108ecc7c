/*
 * Fills a buffer from a given offset with pread, looping over short reads, so the descriptor's own
 * position neither matters nor moves.
 */
#include "platform/positioned_read.h"

#include <unistd.h>

namespace plat {

bool read_fully_at(int fd, void* into, size_t n, uint64_t offset) {
  auto* p = static_cast<char*>(into);
  while (n > 0) {
    const ssize_t got = ::pread(fd, p, n, static_cast<off_t>(offset));
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

FileDescriptor::~FileDescriptor() {
  if (fd >= 0) ::close(fd);
}

}  // namespace plat
