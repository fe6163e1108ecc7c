// The link of a simulated device: a Unix sequenced-packet socket in a
// folder that stands for the bus, one socket a device. The device end
// listens on its socket; the host end connects. Each message is one
// packet: an operation, a request number, a value and up to
// kSimMaxData bytes of data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_wait.h"

namespace plat {

inline constexpr size_t kSimMaxData = 65536;

struct SimMessage {
  uint8_t op = 0;
  uint32_t id = 0;
  uint32_t value = 0;
  std::vector<uint8_t> data;
};

// The sockets of the folder, as full paths in name order; empty when it
// cannot be read.
std::vector<std::string> sim_devices(const std::string& folder);

class SimLink {
 public:
  SimLink() = default;
  ~SimLink() { close(); }
  SimLink(const SimLink&) = delete;
  SimLink& operator=(const SimLink&) = delete;

  bool connect(const std::string& path);
  void adopt(int fd);
  bool is_open() const { return fd_ >= 0; }
  void close();

  // The data may be cut to kSimMaxData; false when the packet could not
  // be sent whole within the time-out.
  bool send(uint8_t op, uint32_t id, uint32_t value, const void* data, size_t length, int timeout_ms = 5000,
            const WaitCancel* cancel = nullptr);
  // The next packet within the time-out; kClosed when the other end has
  // gone.
  IoStatus receive(SimMessage* message, int timeout_ms, const WaitCancel* cancel);

 private:
  int fd_ = -1;
  std::unique_ptr<uint8_t[]> buffer_;
};

class SimListener {
 public:
  SimListener() = default;
  ~SimListener() { close(); }
  SimListener(const SimListener&) = delete;
  SimListener& operator=(const SimListener&) = delete;

  // Makes the socket at path (a socket left there before is replaced).
  bool listen(const std::string& path);
  Ready accept(SimLink* link, int timeout_ms, const WaitCancel* cancel);
  // Closes the socket and removes it from the folder.
  void close();
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace plat
