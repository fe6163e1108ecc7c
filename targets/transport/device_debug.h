// The debug pseudo-device: the emulator target runs without hardware,
// its requests answered in this process (pseudo_responder.h). It takes
// DLE binary frames and answers with them.
#pragma once

#include <memory>
#include <mutex>

#include "targets/transport/device.h"
#include "targets/transport/pseudo_responder.h"

namespace trans {

class TransDbg final : public TransDev {
 public:
  TransDbg(const plat::WaitCancel* cancel, int timeout_ms);
  int Open(const TransOpenRequest* request) override;
  int Write(const void* data, int length) override;
  int Read(uint8_t* byte, int mode) override;
  void Purge() override;
  int Close() override;
  int BreakPulse() override;

 private:
  std::mutex mutex_;  // the abort's break pulse comes from another thread
  std::unique_ptr<uint8_t[]> reply_;
  size_t position_ = 0;
  size_t unread_ = 0;
  size_t length_ = 0;
  uint8_t last_sequence_ = 0xFF;
};

}  // namespace trans
