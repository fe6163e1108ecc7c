#include "platform/device_wait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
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

IoStatus status_of(Ready r) {
  switch (r) {
    case Ready::kReady: return IoStatus::kDone;
    case Ready::kTimedOut: return IoStatus::kTimedOut;
    case Ready::kCancelled: return IoStatus::kCancelled;
    case Ready::kFailed: return IoStatus::kFailed;
  }
  return IoStatus::kFailed;
}

IoResult write_all(int fd, const void* data, size_t n, int timeout_ms, const WaitCancel* cancel,
                   WriteSome write_some) {
  const auto* p = static_cast<const uint8_t*>(data);
  size_t done = 0;
  long long start = monotonic_ms();
  while (done < n) {
    long w = write_some(fd, p + done, n - done);
    if (w > 0) {
      done += static_cast<size_t>(w);
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && errno == EPIPE) return {IoStatus::kClosed, done};
    if (w < 0 && errno != EAGAIN) return {IoStatus::kFailed, done};
    Ready r = wait_ready(fd, POLLOUT, remaining_ms(start, timeout_ms), cancel);
    if (r != Ready::kReady) return {status_of(r), done};
  }
  return {IoStatus::kDone, done};
}

Ready accept_one(int listener, int* fd, int timeout_ms, const WaitCancel* cancel) {
  long long start = monotonic_ms();
  for (;;) {
    *fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (*fd >= 0) return Ready::kReady;
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno != EAGAIN) return Ready::kFailed;
    Ready r = wait_ready(listener, POLLIN, remaining_ms(start, timeout_ms), cancel);
    if (r != Ready::kReady) return r;
  }
}

}  // namespace plat
