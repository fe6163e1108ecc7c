#include "targets/transport/device_rs.h"

#include <poll.h>

#include <chrono>
#include <string>
#include <thread>

namespace trans {

int rs_open_speed(int baud, bool low_bauds) {
  if (baud == 0) return kRsDefaultBaud;
  for (int b : kRsBaudRates)
    if (b == baud) return b;
  if (low_bauds)
    for (int b : kRsLowBaudRates)
      if (b == baud) return b;
  return 0;
}

std::vector<RsPiece> rs_write_pieces(RsWrite mode, int length) {
  if (length < 0) length = 0;
  switch (mode) {
    case RsWrite::kBlock: return {{0, length, 0}};
    case RsWrite::kWait100: return {{0, length, kRsBlockWaitMs}};
    case RsWrite::kPieces64: break;
  }
  std::vector<RsPiece> pieces;
  int at = 0;
  for (; length - at >= kRsPieceBytes; at += kRsPieceBytes) pieces.push_back({at, kRsPieceBytes, kRsPieceWaitMs});
  if (at < length || pieces.empty()) pieces.push_back({at, length - at, 0});
  return pieces;
}

namespace {

// Marks the device busy for one call. Only another thread's look at the
// flag needs it, never an order with other stores: relaxed stores, not
// the exchanges a plain assignment makes, on every byte read.
struct BusyDuring {
  std::atomic<int>& flag;
  explicit BusyDuring(std::atomic<int>& f) : flag(f) { flag.store(1, std::memory_order_relaxed); }
  ~BusyDuring() { flag.store(0, std::memory_order_relaxed); }
};

// One block in one write; a write that moved any byte counts as done.
template <class Port>
int write_block(Port& port, std::atomic<int>& busy, const void* data, int length, int timeout_ms,
                const plat::WaitCancel* cancel) {
  BusyDuring during(busy);
  return port.write(data, static_cast<size_t>(length < 0 ? 0 : length), timeout_ms, cancel).count > 0 ? kOk
                                                                                                      : kWriteFailed;
}

}  // namespace

int TransRs::Open(const TransOpenRequest* request) {
  if (open_) return kOpenFailed;
  BusyDuring busy(busy_);
  int speed = rs_open_speed(request->baud, row_->rs_low_bauds);
  if (speed == 0 || !request->name) return kOpenFailed;
  plat::SerialPort::LineOptions line;
  line.rts_cts = row_->rts_cts;
  line.flow_chars = row_->rs_flow_chars;
  if (port_.open(request->name, speed, line) != plat::SerialPort::OpenError::kNone) return kOpenFailed;
  open_ = 1;
  return kOk;
}

int TransRs::Write(const void* data, int length) {
  if (!open_) return kNoDevice;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (const RsPiece& piece : rs_write_pieces(row_->rs_write, length)) {
    if (piece.wait_ms) std::this_thread::sleep_for(std::chrono::milliseconds(piece.wait_ms));
    if (int r = write_block(port_, busy_, bytes + piece.offset, piece.length, timeout_, cancel_)) return r;
  }
  return kOk;
}

int TransRs::Read(uint8_t* byte, int) {
  if (!open_) return kNoDevice;
  if (past_deadline()) return kReadFailed;
  BusyDuring busy(busy_);
  return port_.read_byte(byte, read_wait_ms(), cancel_).ok() ? kOk : kReadFailed;
}

int TransRs::SetBreak() { return port_.set_break(true) ? kOk : kLineRefused; }
int TransRs::ClearBreak() { return port_.set_break(false) ? kOk : kLineRefused; }
int TransRs::RtsOn() { return port_.set_rts(true) ? kOk : kLineRefused; }
int TransRs::RtsOff() { return port_.set_rts(false) ? kOk : kLineRefused; }

void TransRs::Purge() {
  if (!open_) return;
  BusyDuring busy(busy_);
  port_.purge();
}

int TransRs::Close() {
  if (!open_) return kNoDevice;
  port_.close();
  open_ = 0;
  return kOk;
}

// Called from the aborting thread while the worker may be reading: the
// line is flushed in the system, the read buffer is left to the worker's
// own purge.
int TransRs::BreakPulse() {
  if (!open_) return kNoDevice;
  if (!port_.set_break(true)) return kLineRefused;
  port_.set_break(false);
  // A pseudo-terminal carries no break (its break calls do nothing): its
  // device sees the flush as the pulse.
  port_.drop_line_buffers();
  return kOk;
}

int TransRs::SetTimeout(int ms) {
  if (!open_) return kTimeoutRefused;
  timeout_ = ms;
  return kOk;
}

int TransRs::GetTimeout() { return open_ ? timeout_ : kNoDevice; }

int TransRs::Reset() {
  Purge();
  const uint8_t cr = 0x0D;
  for (int i = 0; i < kResetCarriageReturns; ++i) {
    if (int r = Write(&cr, 1)) return r;
    // The pause is a wait of the device: an abort or a close ends it.
    plat::wait_ready(cancel_ ? cancel_->fd() : -1, POLLIN, kResetPauseMs, nullptr);
    Purge();
  }
  return kOk;
}

int TransPrl::Open(const TransOpenRequest* request) {
  if (open_) return kOpenFailed;
  BusyDuring busy(busy_);
  std::string name = "LPT" + std::to_string(request->framing + 1);
  if (!port_.open(name)) return kOpenFailed;
  // The port's own reset does not decide the open.
  port_.reset();
  open_ = 1;
  return kOk;
}

int TransPrl::Write(const void* data, int length) {
  return open_ ? write_block(port_, busy_, data, length, timeout_, cancel_) : kNoDevice;
}

// The port is opened for writing only.
int TransPrl::Read(uint8_t*, int) { return open_ ? kReadFailed : kNoDevice; }

int TransPrl::Close() {
  if (!open_) return kNoDevice;
  port_.close();
  open_ = 0;
  return kOk;
}

// A parallel port has no break to pulse.
int TransPrl::BreakPulse() { return open_ ? kLineRefused : kNoDevice; }

int TransPrl::SetTimeout(int ms) {
  if (!open_) return kTimeoutRefused;
  timeout_ = ms;
  return kOk;
}

int TransPrl::GetTimeout() { return open_ ? timeout_ : kNoDevice; }

}  // namespace trans
