#include "platform/parallel_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/clock.h"

namespace plat {
namespace {

const char* simulated_ports() {
  const char* dir = std::getenv(kParallelSimulationVariable);
  return dir && *dir ? dir : nullptr;
}

// The n of LPTn, or 0.
int port_number(std::string_view name) {
  if (name.size() < 4 || name.size() > 7) return 0;
  if ((name[0] | 0x20) != 'l' || (name[1] | 0x20) != 'p' || (name[2] | 0x20) != 't') return 0;
  int n = 0;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string parallel_device_path(std::string_view name) {
  int n = port_number(name);
  if (n < 1) return {};
  if (const char* folder = simulated_ports()) {
    std::vector<std::string> ports = sim_devices(folder);
    return static_cast<size_t>(n) <= ports.size() ? ports[static_cast<size_t>(n - 1)] : std::string();
  }
  return "/dev/lp" + std::to_string(n - 1);
}

bool ParallelPort::open(std::string_view name) {
  close();
  std::string path = parallel_device_path(name);
  if (path.empty()) return false;
  if (simulated_ports()) return sim_.connect(path);
  fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  return fd_ >= 0;
}

void ParallelPort::close() {
  sim_.close();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool ParallelPort::reset() {
  if (sim_.is_open()) return sim_.send(static_cast<uint8_t>(ParallelSimOp::kReset), ++last_id_, 0, nullptr, 0);
  return fd_ >= 0 && ioctl(fd_, LPRESET) == 0;
}

IoResult ParallelPort::write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) {
  if (sim_.is_open()) {
    uint32_t id = ++last_id_;
    if (!sim_.send(static_cast<uint8_t>(ParallelSimOp::kWrite), id, 0, data, length, timeout_ms, cancel))
      return {IoStatus::kFailed, 0};
    long long start = monotonic_ms();
    for (;;) {
      IoStatus s = sim_.receive(&answer_, remaining_ms(start, timeout_ms), cancel);
      if (s != IoStatus::kDone) return {s, 0};
      if (answer_.id == id) return {IoStatus::kDone, std::min<size_t>(answer_.value, length)};
    }
  }
  if (fd_ < 0) return {IoStatus::kFailed, 0};
  return write_all(fd_, data, length, timeout_ms, cancel,
                   [](int fd, const void* p, size_t n) -> long { return ::write(fd, p, n); });
}

}  // namespace plat
