#include "targets/transport/device_debug.h"

#include <poll.h>

#include <new>
#include <vector>

namespace trans {

TransDbg::TransDbg(const plat::WaitCancel* cancel, int timeout_ms)
    : TransDev(cancel, timeout_ms), reply_(new (std::nothrow) uint8_t[kPseudoReplyBufferSize]) {}

int TransDbg::Open(const TransOpenRequest*) {
  open_ = 1;
  return kOk;
}

int TransDbg::Write(const void* data, int length) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (!open_) return kNoDevice;
  if (!reply_) return kNoMemory;
  if (unread_) return kReplyUnread;
  const auto* f = static_cast<const uint8_t*>(data);
  size_t n = length > 0 ? static_cast<size_t>(length) : 0;
  // The body between DLE STX and DLE ETX, doubled DLEs made single.
  std::vector<uint8_t> body;
  body.reserve(n);
  size_t i = 2;
  for (; i < n; ++i) {
    if (f[i] != kDle) {
      body.push_back(f[i]);
      continue;
    }
    if (i + 1 < n && f[i + 1] == kDle) {
      body.push_back(kDle);
      ++i;
      continue;
    }
    break;
  }
  if (n < 4 || f[0] != kDle || f[1] != kStx || body.size() < 2) return kRefused;
  uint8_t channel = body[0], sequence = body[1];
  if (sequence == last_sequence_ && length_) {
    position_ = 0;
    unread_ = length_;
    return kOk;
  }
  last_sequence_ = sequence;
  length_ = pseudo_respond(channel, sequence, body.data() + 2, body.size() - 2, reply_.get(), kPseudoReplyBufferSize);
  if (!length_) return kRefused;
  position_ = 0;
  unread_ = length_;
  return kOk;
}

int TransDbg::Read(uint8_t* byte, int) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (!open_) return kNoDevice;
    if (unread_) {
      *byte = reply_[position_++];
      --unread_;
      return kOk;
    }
  }
  // Nothing to read is a silent line: the answer comes after the
  // time-out, or at once on an abort, so a reader that goes on reading
  // does not spin.
  if (!past_deadline()) plat::wait_ready(cancel_ ? cancel_->fd() : -1, POLLIN, read_wait_ms(), nullptr);
  return kReadFailed;
}

void TransDbg::Purge() {
  std::lock_guard<std::mutex> hold(mutex_);
  unread_ = 0;
}

int TransDbg::Close() {
  std::lock_guard<std::mutex> hold(mutex_);
  if (!open_) return kNoDevice;
  open_ = 0;
  unread_ = 0;
  return kOk;
}

int TransDbg::BreakPulse() {
  std::lock_guard<std::mutex> hold(mutex_);
  if (!open_) return kNoDevice;
  unread_ = 0;
  return kOk;
}

}  // namespace trans
