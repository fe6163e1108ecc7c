// An emulator command: a frame holding the code, the selector byte and
// big-endian parameters, exchanged with TransTransact and its reply
// checked; the result data follow the reply's status byte. The frame is
// built in place: only the bytes the command sends are cleared, and a
// reply is read only within the bytes received (what did not come reads
// as 0).
#pragma once

#include <cstdint>
#include <memory>

#include "targets/iface/records.h"
#include "targets/transport/records.h"

namespace emu {

class Command {
 public:
  // length is the send length; the bytes the command does not set are 0.
  // A command without a selector byte (the monitor's) gives its length
  // and sets byte 1 itself.
  Command(uint8_t code, uint8_t selector, int length);

  // Parameters by offset from the code.
  Command& byte(int offset, uint8_t value);
  Command& be16(int offset, uint16_t value);
  Command& be32(int offset, uint32_t value);
  Command& address(int offset, const deb_addr& a);
  Command& range(int offset, const deb_addr_range& r);
  // Room for data at an offset; the send length grows to cover it (the
  // bytes between are cleared). Null when the frame cannot hold it.
  uint8_t* data(int offset, int count);

  // 0, or -1 with the reasons on the debugger's error stack.
  int transact();
  // The exchange alone: the transport's result, the reply unchecked.
  int exchange();

  // The result data from reply byte 1 on, and how many bytes came.
  const uint8_t* result() const { return frame_->receive + 1; }
  int reply_length() const { return frame_->receive_length; }
  // Reply bytes by offset from the status byte; 0 beyond what came.
  uint8_t at(int offset) const;
  uint16_t be16_at(int offset) const;
  uint32_t be32_at(int offset) const;
  // Copies count reply bytes from offset; what did not come is 0.
  void copy_out(int offset, uint8_t* out, int count) const;
  // The reply bytes that came from offset on (0 when none).
  int received_from(int offset) const;
  TransFrame& frame() { return *frame_; }

 private:
  std::unique_ptr<TransFrame> frame_;
};

// CheckReply of reply bytes a transport call filled outside a Command:
// nothing received reads as a communication error, one byte as followed
// by a 0, and nothing beyond the length is read.
int check_reply_bytes(int result, uint8_t* reply, int length);

// The common layer's transfer lengths, cut at the target's
// communication maxima (MonReadComNumber) and raised to at least 100;
// the maximum is answered when the request was larger, else 0.
int32_t set_send_length(int32_t n);
int32_t set_receive_length(int32_t n);

}  // namespace emu
