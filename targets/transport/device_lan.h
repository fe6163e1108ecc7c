// The TCP connection to the emulator.
#pragma once

#include <atomic>
#include <string>

#include "platform/tcp_stream.h"
#include "targets/transport/device.h"
#include "targets/transport/profile.h"

namespace trans {

// The emulator's service name in the services database.
inline constexpr char kLanServiceName[] = "kvicesv";
inline constexpr size_t kLanReadBufferSize = 65636;

// A host name ending in ":PORT" (decimal, 1-65535) names its port
// itself: *host gets the name before it. False for any other name.
bool split_host_port(const std::string& name, std::string* host, int* port);

class TransLan final : public TransDev {
 public:
  using TransDev::TransDev;
  int Open(const TransOpenRequest* request) override;
  int Write(const void* data, int length) override;
  int Read(uint8_t* byte, int mode) override;
  int Close() override;
  int BreakPulse() override;
  int IsBusy() override { return open_ && busy_; }
  // The send buffer and the reads of the next open: the tool's row sets
  // them after the device is made.
  void follow(const TransProfile& row) { row_ = &row; }

 private:
  const TransProfile* row_ = &kProfileStandard;
  plat::TcpStream socket_;
  std::atomic<int> busy_{0};
  // Set by a break pulse from another thread; the worker's next read
  // drops the buffer.
  std::atomic<bool> drop_buffer_{false};
  size_t position_ = 0;
  size_t count_ = 0;
  uint8_t buffer_[kLanReadBufferSize];
};

}  // namespace trans
