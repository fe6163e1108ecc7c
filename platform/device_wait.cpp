#include "platform/device_wait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/clock.h"

namespace plat {

WaitCancel::WaitCancel() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WaitCancel::~WaitCancel() {
  if (fd_ >= 0) ::close(fd_);
}

void WaitCancel::set() {
  if (fd_ < 0) return;
  uint64_t one = 1;
  // A full counter is still set; nothing to do about a refused write.
  [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

void WaitCancel::clear() {
  if (fd_ < 0) return;
  uint64_t value;
  [[maybe_unused]] ssize_t n = ::read(fd_, &value, sizeof value);
}

bool WaitCancel::is_set() const {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

int remaining_ms(long long start_ms, int timeout_ms) {
  if (timeout_ms < 0) return -1;
  long long left = start_ms + timeout_ms - monotonic_ms();
  return left > 0 ? static_cast<int>(left) : 0;
}

Ready wait_ready(int fd, short events, int timeout_ms, const WaitCancel* cancel) {
  long long start = monotonic_ms();
  pollfd p[2] = {{fd, events, 0}, {cancel ? cancel->fd() : -1, POLLIN, 0}};
  nfds_t n = p[1].fd >= 0 ? 2 : 1;
  for (;;) {
    int r = ::poll(p, n, remaining_ms(start, timeout_ms));
    if (r < 0) {
      if (errno == EINTR) continue;
      return Ready::kFailed;
    }
    if (n == 2 && (p[1].revents & POLLIN)) return Ready::kCancelled;
    if (p[0].revents & POLLNVAL) return Ready::kFailed;
    if (p[0].revents) return Ready::kReady;
    if (r == 0) return Ready::kTimedOut;
  }
}

}  // namespace plat
