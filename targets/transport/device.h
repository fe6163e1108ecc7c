// A communication device: one kind of link behind the byte operations
// the worker and the frame receivers use. The worker makes one by the
// open request's type and calls it from its own thread only; the front
// end's direct operations and the abort's break pulse come from the
// calling thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/device_wait.h"
#include "targets/transport/frames.h"
#include "targets/transport/records.h"
#include "targets/transport/result_codes.h"

namespace trans {

class TransDev : public ByteSource {
 public:
  // Every wait of the device watches the cancel (the worker's: set by an
  // abort or a close); timeout_ms is the transport-wide time-out.
  TransDev(const plat::WaitCancel* cancel, int timeout_ms) : cancel_(cancel), timeout_(timeout_ms) {}

  virtual int Open(const TransOpenRequest*) { return kOpenFailed; }
  virtual int Write(const void*, int) { return kWriteFailed; }
  int Read(uint8_t*, int) override { return kReadFailed; }
  virtual int SetBreak() { return kWriteFailed; }
  virtual int ClearBreak() { return kWriteFailed; }
  virtual int RtsOn() { return kWriteFailed; }
  virtual int RtsOff() { return kWriteFailed; }
  virtual int ReadBlock(void*, int*) { return kReadFailed; }
  virtual void SetWriteLength(int) {}
  virtual int GetWriteLength() { return 0; }
  virtual void Purge() {}
  virtual int Close() { return kAlreadyOpen; }
  virtual int BreakPulse() { return kOk; }
  int SetTimeout(int ms) override {
    timeout_ = ms;
    return kOk;
  }
  int GetTimeout() override { return timeout_; }
  void SetDeadline(int64_t at_ms) override { deadline_ = at_ms; }
  int64_t GetDeadline() override { return deadline_; }
  virtual int IsBusy() { return 0; }
  virtual int Reset() { return kOk; }
  virtual int CheckLink() { return 0; }
  virtual int IsUsable() { return 1; }

 protected:
  // A read that would wait once the deadline has passed fails at once.
  bool past_deadline() const { return deadline_ != 0 && plat::monotonic_ms() >= deadline_; }
  // How long a read may wait: the time-out, cut to what is left of the
  // deadline.
  int read_wait_ms() const {
    if (deadline_ == 0) return timeout_;
    const int64_t left = deadline_ - plat::monotonic_ms();
    if (left <= 0) return 0;
    return timeout_ >= 0 && timeout_ < left ? timeout_ : static_cast<int>(left);
  }

  const plat::WaitCancel* cancel_;
  int timeout_;
  int open_ = 0;
  int64_t deadline_ = 0;
};

// The device of an open request's type (1, 3, 4 or 5); null for another.
std::unique_ptr<TransDev> make_device(int32_t type, const plat::WaitCancel* cancel, int timeout_ms);
// The parallel port's device, used by the front end without the worker.
std::unique_ptr<TransDev> make_parallel_device(int timeout_ms);

}  // namespace trans
