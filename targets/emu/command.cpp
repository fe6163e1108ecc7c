#include "targets/emu/command.h"

#include <cstring>

#include "targets/emu/reply_check.h"
#include "targets/iface/byte_order.h"
#include "targets/iface/settings.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

namespace emu {

Command::Command(uint8_t code, uint8_t selector, int length) : frame_(std::make_unique<TransFrame>()) {
  frame_->send_length = length < 2 ? 2 : length > trans::kFrameBytes ? trans::kFrameBytes : length;
  frame_->send[0] = code;
  frame_->send[1] = selector;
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
  if (offset + count > frame_->send_length) frame_->send_length = offset + count;
  return frame_->send + offset;
}

int Command::transact() {
  frame_->receive_length = trans::kFrameBytes;
  int r = TransTransact(frame_.get());
  return CheckReply(r, frame_->receive, frame_->receive_length);
}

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
