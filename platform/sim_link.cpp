#include "platform/sim_link.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/clock.h"

namespace plat {
namespace {

constexpr size_t kHeader = 12;

bool socket_address(const std::string& path, sockaddr_un* address) {
  if (path.size() >= sizeof address->sun_path) return false;
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

void put_u32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t get_u32(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

std::vector<std::string> sim_devices(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = opendir(folder.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string full = folder + "/" + e->d_name;
    struct stat st;
    if (stat(full.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) names.push_back(e->d_name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (std::string& n : names) n = folder + "/" + n;
  return names;
}

bool SimLink::connect(const std::string& path) {
  close();
  sockaddr_un address;
  if (!socket_address(path, &address)) return false;
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void SimLink::adopt(int fd) {
  close();
  fd_ = fd;
}

void SimLink::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool SimLink::send(uint8_t op, uint32_t id, uint32_t value, const void* data, size_t length, int timeout_ms,
                   const WaitCancel* cancel) {
  if (fd_ < 0) return false;
  uint8_t header[kHeader] = {op};
  put_u32(header + 4, id);
  put_u32(header + 8, value);
  iovec parts[2] = {{header, kHeader}, {const_cast<void*>(data), std::min(length, kSimMaxData)}};
  msghdr m{};
  m.msg_iov = parts;
  m.msg_iovlen = length ? 2 : 1;
  long long start = monotonic_ms();
  for (;;) {
    if (::sendmsg(fd_, &m, MSG_NOSIGNAL | MSG_DONTWAIT) >= 0) return true;
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return false;
    if (wait_ready(fd_, POLLOUT, remaining_ms(start, timeout_ms), cancel) != Ready::kReady) return false;
  }
}

IoStatus SimLink::receive(SimMessage* message, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return IoStatus::kFailed;
  // Received into a buffer of the link's own, made once and never
  // cleared: a message costs the copy of its own bytes only.
  if (!buffer_) buffer_.reset(new uint8_t[kHeader + kSimMaxData]);
  long long start = monotonic_ms();
  for (;;) {
    ssize_t n = ::recv(fd_, buffer_.get(), kHeader + kSimMaxData, MSG_DONTWAIT);
    if (n == 0) {
      message->data.clear();
      return IoStatus::kClosed;
    }
    if (n > 0) {
      if (static_cast<size_t>(n) < kHeader) return IoStatus::kFailed;
      const uint8_t* header = buffer_.get();
      message->op = header[0];
      message->id = get_u32(header + 4);
      message->value = get_u32(header + 8);
      message->data.assign(header + kHeader, header + n);
      return IoStatus::kDone;
    }
    if (errno == EINTR) continue;
    if (errno == ECONNRESET) return IoStatus::kClosed;
    if (errno != EAGAIN) return IoStatus::kFailed;
    Ready r = wait_ready(fd_, POLLIN, remaining_ms(start, timeout_ms), cancel);
    if (r != Ready::kReady) return status_of(r);
  }
}

bool SimListener::listen(const std::string& path) {
  close();
  sockaddr_un address;
  if (!socket_address(path, &address)) return false;
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) unlink(path.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  return true;
}

Ready SimListener::accept(SimLink* link, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return Ready::kFailed;
  int fd = -1;
  Ready r = accept_one(fd_, &fd, timeout_ms, cancel);
  if (r == Ready::kReady) link->adopt(fd);
  return r;
}

void SimListener::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  unlink(path_.c_str());
  path_.clear();
}

}  // namespace plat
