// An emulator command: a cleared frame holding the code, the selector
// byte and big-endian parameters, exchanged with TransTransact and its
// reply checked; the result data follow the reply's status byte.
#pragma once

#include <cstdint>
#include <memory>

#include "targets/iface/records.h"
#include "targets/transport/records.h"

namespace emu {

class Command {
 public:
  // length is the send length; the bytes the command does not set are 0.
  Command(uint8_t code, uint8_t selector, int length);

  // Parameters by offset from the code.
  Command& byte(int offset, uint8_t value);
  Command& be16(int offset, uint16_t value);
  Command& be32(int offset, uint32_t value);
  Command& address(int offset, const deb_addr& a);
  Command& range(int offset, const deb_addr_range& r);
  // Room for data at an offset; the send length grows to cover it. Null
  // when the frame cannot hold it.
  uint8_t* data(int offset, int count);

  // 0, or -1 with the reasons on the debugger's error stack.
  int transact();

  // The result data from reply byte 1 on, and how many bytes came.
  const uint8_t* result() const { return frame_->receive + 1; }
  int reply_length() const { return frame_->receive_length; }
  TransFrame& frame() { return *frame_; }

 private:
  std::unique_ptr<TransFrame> frame_;
};

// The common layer's transfer lengths, cut at the target's
// communication maxima (MonReadComNumber) and raised to at least 100;
// the maximum is answered when the request was larger, else 0.
int32_t set_send_length(int32_t n);
int32_t set_receive_length(int32_t n);

}  // namespace emu
