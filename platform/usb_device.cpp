#include "platform/usb_device.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/sim_link.h"

namespace plat {

struct UsbDevice::Backend {
  virtual ~Backend() = default;
  virtual int request(uint32_t code, void* buffer, int size) = 0;
  virtual IoResult read(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) = 0;
  virtual IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) = 0;
};

namespace {

const char* simulated_bus() {
  const char* dir = std::getenv(kUsbSimulationVariable);
  return dir && *dir ? dir : nullptr;
}

// How long the host waits for a simulated device's answer. The device
// answers a read itself when it has nothing (as a driver's own time-out
// would); this bound only covers a device process that hangs.
constexpr int kSimAnswerBoundMs = 60000;

class SimulatedUsb final : public UsbDevice::Backend {
 public:
  bool open(const std::string& path) { return link_.connect(path); }

  int request(uint32_t code, void* buffer, int size) override {
    if (!ask(UsbSimOp::kRequest, code, nullptr, 0, -1, nullptr) || answer_.value != 0) return -1;
    int n = std::min(size, static_cast<int>(answer_.data.size()));
    std::memcpy(buffer, answer_.data.data(), static_cast<size_t>(n));
    return n;
  }

  IoResult read(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) override {
    length = std::min(length, kSimMaxData);
    if (!ask(UsbSimOp::kRead, static_cast<uint32_t>(length), nullptr, 0, timeout_ms, cancel))
      return {status_, 0};
    size_t n = std::min(length, answer_.data.size());
    std::memcpy(buffer, answer_.data.data(), n);
    return {n ? IoStatus::kDone : IoStatus::kTimedOut, n};
  }

  IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) override {
    length = std::min(length, kSimMaxData);
    if (!ask(UsbSimOp::kWrite, 0, data, length, timeout_ms, cancel)) return {status_, 0};
    size_t n = std::min<size_t>(answer_.value, length);
    return {n || !length ? IoStatus::kDone : IoStatus::kFailed, n};
  }

 private:
  // Sends a request and takes its answer; answers to earlier requests
  // whose waits ended are passed over.
  bool ask(UsbSimOp op, uint32_t value, const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) {
    uint32_t id = ++last_id_;
    if (!link_.send(static_cast<uint8_t>(op), id, value, data, length, timeout_ms, cancel)) {
      status_ = IoStatus::kFailed;
      return false;
    }
    int bound = timeout_ms < 0 || timeout_ms > kSimAnswerBoundMs ? kSimAnswerBoundMs : timeout_ms;
    long long start = monotonic_ms();
    for (;;) {
      status_ = link_.receive(&answer_, remaining_ms(start, bound), cancel);
      if (status_ != IoStatus::kDone) return false;
      if (answer_.id == id && answer_.op == static_cast<uint8_t>(op)) return true;
    }
  }

  SimLink link_;
  SimMessage answer_;
  uint32_t last_id_ = 0;
  IoStatus status_ = IoStatus::kFailed;
};

// usbfs: the node's file reads as the device descriptor followed by the
// configuration descriptors; bulk transfers are submitted as URBs and
// reaped when the node polls writable, so that a wait can be cut short.
class UsbfsDevice final : public UsbDevice::Backend {
 public:
  ~UsbfsDevice() override {
    if (fd_ < 0) return;
    unsigned int interface = 0;
    ioctl(fd_, USBDEVFS_RELEASEINTERFACE, &interface);
    ::close(fd_);
  }

  bool open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return false;
    ssize_t n = pread(fd_, descriptors_, sizeof descriptors_, 0);
    if (n < 18) return false;
    size_ = static_cast<size_t>(n);
    find_endpoints();
    unsigned int interface = 0;
    return in_ != 0 && out_ != 0 && ioctl(fd_, USBDEVFS_CLAIMINTERFACE, &interface) == 0;
  }

  int request(uint32_t code, void* buffer, int size) override {
    size_t from = 0, n = 0;
    if (code == kUsbDeviceRequest) {
      n = 18;
    } else if (code == kUsbConfigurationRequest && size_ > 18 + 4) {
      from = 18;
      n = std::min<size_t>(descriptors_[20] | (descriptors_[21] << 8), size_ - 18);
    } else {
      return -1;
    }
    n = std::min(n, static_cast<size_t>(size));
    std::memcpy(buffer, descriptors_ + from, n);
    return static_cast<int>(n);
  }

  IoResult read(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) override {
    return transfer(in_, buffer, length, timeout_ms, cancel);
  }
  IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) override {
    return transfer(out_, const_cast<void*>(data), length, timeout_ms, cancel);
  }

 private:
  // The first bulk endpoints of each direction of interface 0.
  void find_endpoints() {
    bool in_interface_0 = false;
    for (size_t at = 18; at + 2 <= size_ && descriptors_[at] >= 2; at += descriptors_[at]) {
      const uint8_t* d = descriptors_ + at;
      if (d[1] == 4 && at + 3 <= size_) in_interface_0 = d[2] == 0;
      if (d[1] != 5 || !in_interface_0 || at + 4 > size_ || (d[3] & 3) != 2) continue;
      uint8_t& slot = (d[2] & 0x80) ? in_ : out_;
      if (!slot) slot = d[2];
    }
  }

  IoResult transfer(uint8_t endpoint, void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) {
    usbdevfs_urb urb{};
    urb.type = USBDEVFS_URB_TYPE_BULK;
    urb.endpoint = endpoint;
    urb.buffer = buffer;
    urb.buffer_length = static_cast<int>(std::min<size_t>(length, 16384));
    if (ioctl(fd_, USBDEVFS_SUBMITURB, &urb) != 0) return {IoStatus::kFailed, 0};
    long long start = monotonic_ms();
    IoStatus ended = IoStatus::kDone;
    for (;;) {
      void* reaped = nullptr;
      if (ioctl(fd_, USBDEVFS_REAPURBNDELAY, &reaped) == 0) {
        if (reaped != &urb) continue;
        if (ended != IoStatus::kDone && urb.actual_length == 0) return {ended, 0};
        if (urb.status != 0 && urb.actual_length == 0) return {IoStatus::kFailed, 0};
        return {IoStatus::kDone, static_cast<size_t>(urb.actual_length)};
      }
      if (errno != EAGAIN) return {IoStatus::kFailed, 0};
      if (ended != IoStatus::kDone) {
        // Discarded: it comes back at once.
        wait_ready(fd_, POLLOUT, 1000, nullptr);
        continue;
      }
      Ready r = wait_ready(fd_, POLLOUT, remaining_ms(start, timeout_ms), cancel);
      if (r == Ready::kReady) continue;
      ended = r == Ready::kTimedOut ? IoStatus::kTimedOut
              : r == Ready::kCancelled ? IoStatus::kCancelled
                                       : IoStatus::kFailed;
      ioctl(fd_, USBDEVFS_DISCARDURB, &urb);
    }
  }

  int fd_ = -1;
  uint8_t descriptors_[4096];
  size_t size_ = 0;
  uint8_t in_ = 0;
  uint8_t out_ = 0;
};

int wanted_vendor() {
  const char* v = std::getenv(kUsbVendorVariable);
  if (!v || !*v) return -1;
  char* end = nullptr;
  long id = std::strtol(v, &end, 16);
  return *end == 0 && id >= 0 && id <= 0xFFFF ? static_cast<int>(id) : -1;
}

std::vector<std::string> sorted_entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(dir + "/" + e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> usbfs_devices(int vendor) {
  std::vector<std::string> found;
  for (const std::string& bus : sorted_entries("/dev/bus/usb")) {
    for (const std::string& node : sorted_entries(bus)) {
      int fd = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      uint8_t d[18];
      if (pread(fd, d, sizeof d, 0) == 18 && (d[8] | (d[9] << 8)) == vendor) found.push_back(node);
      ::close(fd);
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> usb_devices() {
  if (const char* bus = simulated_bus()) return sim_devices(bus);
  int vendor = wanted_vendor();
  return vendor < 0 ? std::vector<std::string>{} : usbfs_devices(vendor);
}

UsbDevice::UsbDevice() = default;
UsbDevice::~UsbDevice() = default;

bool UsbDevice::open(const std::string& path) {
  close();
  if (simulated_bus()) {
    auto d = std::make_unique<SimulatedUsb>();
    if (!d->open(path)) return false;
    backend_ = std::move(d);
  } else {
    auto d = std::make_unique<UsbfsDevice>();
    if (!d->open(path)) return false;
    backend_ = std::move(d);
  }
  return true;
}

bool UsbDevice::is_open() const { return backend_ != nullptr; }
void UsbDevice::close() { backend_.reset(); }

int UsbDevice::request(uint32_t code, void* buffer, int size) {
  return backend_ ? backend_->request(code, buffer, size) : -1;
}

IoResult UsbDevice::read(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) {
  return backend_ ? backend_->read(buffer, length, timeout_ms, cancel) : IoResult{};
}

IoResult UsbDevice::write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) {
  return backend_ ? backend_->write(data, length, timeout_ms, cancel) : IoResult{};
}

}  // namespace plat
