#include "targets/emu/command.h"

#include <algorithm>
#include <cstring>

#include "targets/emu/reply_check.h"
#include "targets/iface/byte_order.h"
#include "targets/iface/settings.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

namespace emu {

// The frame is left uninitialised: of its 128 KiB only the bytes a
// command sends and the bytes a reply brings are ever touched.
Command::Command(uint8_t code, uint8_t selector, int length) : frame_(new TransFrame) {
  const int n = std::clamp(length, 1, trans::kFrameBytes);
  std::memset(frame_->send, 0, static_cast<size_t>(n));
  frame_->send_length = n;
  frame_->receive_length = 0;
  frame_->send[0] = code;
  if (n > 1) frame_->send[1] = selector;
}

Command& Command::byte(int offset, uint8_t value) {
  frame_->send[offset] = value;
  return *this;
}
Command& Command::be16(int offset, uint16_t value) {
  wvdi::put_be16(frame_->send + offset, value);
  return *this;
}
Command& Command::be32(int offset, uint32_t value) {
  wvdi::put_be32(frame_->send + offset, value);
  return *this;
}
Command& Command::address(int offset, const deb_addr& a) { return be32(offset, a.address); }
Command& Command::range(int offset, const deb_addr_range& r) {
  wvdi::put_range_be(frame_->send + offset, r);
  return *this;
}

uint8_t* Command::data(int offset, int count) {
  if (offset < 0 || count < 0 || offset + count > trans::kFrameBytes) return nullptr;
  if (offset > frame_->send_length)
    std::memset(frame_->send + frame_->send_length, 0, static_cast<size_t>(offset - frame_->send_length));
  if (offset + count > frame_->send_length) frame_->send_length = offset + count;
  return frame_->send + offset;
}

int check_reply_bytes(int result, uint8_t* reply, int length) {
  // The check reads the status byte and the byte after it. A reply that
  // brought nothing reads as an error list it does not hold (a
  // communication error), a reply of one byte as followed by a 0.
  uint8_t nothing[2] = {1, 0};
  uint8_t one[2] = {0, 0};
  if (result == 0 && length <= 0) return CheckReply(0, nothing, 0);
  if (result == 0 && length == 1) {
    one[0] = reply[0];
    return CheckReply(0, one, 1);
  }
  return CheckReply(result, reply, result == 0 ? length : 0);
}

int Command::exchange() {
  frame_->receive_length = trans::kFrameBytes;
  int r = TransTransact(frame_.get());
  if (r != 0) frame_->receive_length = 0;
  if (r == 0 && frame_->receive_length <= 0) {
    frame_->receive_length = 0;
    frame_->receive[0] = 1;
    frame_->receive[1] = 0;
  } else if (frame_->receive_length == 1) {
    frame_->receive[1] = 0;
  }
  return r;
}

int Command::transact() {
  const int r = exchange();
  return CheckReply(r, frame_->receive, frame_->receive_length);
}

uint8_t Command::at(int offset) const {
  return offset >= 0 && offset < frame_->receive_length ? frame_->receive[offset] : 0;
}
uint16_t Command::be16_at(int offset) const { return static_cast<uint16_t>(at(offset) << 8 | at(offset + 1)); }
uint32_t Command::be32_at(int offset) const {
  return uint32_t{at(offset)} << 24 | uint32_t{at(offset + 1)} << 16 | uint32_t{at(offset + 2)} << 8 | at(offset + 3);
}

void Command::copy_out(int offset, uint8_t* out, int count) const {
  const int have = std::clamp(frame_->receive_length - offset, 0, count);
  if (have > 0) std::memcpy(out, frame_->receive + offset, static_cast<size_t>(have));
  if (count > have) std::memset(out + have, 0, static_cast<size_t>(count - have));
}

int Command::received_from(int offset) const { return std::max(frame_->receive_length - offset, 0); }

int32_t set_send_length(int32_t n) {
  int send_max = 0;
  MonReadComNumber(&send_max, nullptr);
  return wvdi::set_send_length(n, send_max);
}

int32_t set_receive_length(int32_t n) {
  int receive_max = 0;
  MonReadComNumber(nullptr, &receive_max);
  return wvdi::set_receive_length(n, receive_max);
}

}  // namespace emu
