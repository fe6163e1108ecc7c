// The RS-232C port and the parallel port: a serial or parallel device of
// the platform, one system write a block, one byte a read.
#pragma once

#include <atomic>
#include <vector>

#include "platform/parallel_port.h"
#include "platform/serial_port.h"
#include "targets/transport/device.h"
#include "targets/transport/profile.h"

namespace trans {

// The speeds the port accepts; 0 stands for 9600. A row may accept the
// slow ones too.
inline constexpr int kRsBaudRates[] = {4800, 9600, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
inline constexpr int kRsLowBaudRates[] = {1200, 2400};
inline constexpr int kRsDefaultBaud = 9600;
// What a reset writes, and how often.
inline constexpr int kResetCarriageReturns = 5;
inline constexpr int kResetPauseMs = 100;

// The speed a requested baud rate opens at, or 0 when it is refused.
int rs_open_speed(int baud, bool low_bauds = false);

// One system write of an RS-232C frame and the wait before it.
struct RsPiece {
  int offset;
  int length;
  int wait_ms;
};
inline constexpr int kRsPieceBytes = 64;
inline constexpr int kRsPieceWaitMs = 1;
inline constexpr int kRsBlockWaitMs = 100;

// How a block of length bytes goes out in the given mode.
std::vector<RsPiece> rs_write_pieces(RsWrite mode, int length);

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
  // How frames go out, the speeds, the handshake and the flow-control
  // characters of the next open: the tool's row sets them after the
  // device is made.
  void follow(const TransProfile& row) { row_ = &row; }

 private:
  plat::SerialPort port_;
  const TransProfile* row_ = &kProfileStandard;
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
