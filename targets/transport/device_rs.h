// The RS-232C port and the parallel port: a serial or parallel device of
// the platform, one system write a block, one byte a read.
#pragma once

#include <atomic>

#include "platform/parallel_port.h"
#include "platform/serial_port.h"
#include "targets/transport/device.h"

namespace trans {

// The speeds the port accepts; 0 stands for 9600.
inline constexpr int kRsBaudRates[] = {4800, 9600, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
inline constexpr int kRsDefaultBaud = 9600;
// What a reset writes, and how often.
inline constexpr int kResetCarriageReturns = 5;
inline constexpr int kResetPauseMs = 100;

// The speed a requested baud rate opens at, or 0 when it is refused.
int rs_open_speed(int baud);

class TransRs final : public TransDev {
 public:
  using TransDev::TransDev;
  int Open(const TransOpenRequest* request) override;
  int Write(const void* data, int length) override;
  int Read(uint8_t* byte, int mode) override;
  int SetBreak() override;
  int ClearBreak() override;
  int RtsOn() override;
  int RtsOff() override;
  int ReadBlock(void*, int*) override { return kReadFailed; }
  void Purge() override;
  int Close() override;
  int BreakPulse() override;
  int SetTimeout(int ms) override;
  int GetTimeout() override;
  int IsBusy() override { return busy_; }
  int Reset() override;

 private:
  plat::SerialPort port_;
  std::atomic<int> busy_{0};
};

class TransPrl final : public TransDev {
 public:
  using TransDev::TransDev;
  int Open(const TransOpenRequest* request) override;
  int Write(const void* data, int length) override;
  int Read(uint8_t*, int) override;
  int ReadBlock(void*, int*) override { return kReadFailed; }
  int Close() override;
  int BreakPulse() override;
  int SetTimeout(int ms) override;
  int GetTimeout() override;
  int IsBusy() override { return busy_; }

 private:
  plat::ParallelPort port_;
  std::atomic<int> busy_{0};
};

}  // namespace trans
