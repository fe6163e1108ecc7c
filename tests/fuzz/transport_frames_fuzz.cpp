// Fuzz target of the transport's frame receivers (libFuzzer): the input's
// first byte chooses the protocol, the format and the framing, the next
// two the channel and sequence number, the rest arrives on the wire; the
// same bytes are then a request to the debug pseudo-device's responder.
// Nothing may be read or written outside a buffer, and a reply refused
// for its length must be one longer than the wire buffer.
#include <cstddef>
#include <cstdint>

#include "targets/transport/frames.h"
#include "targets/transport/pseudo_responder.h"

namespace {

class Wire : public trans::ByteSource {
 public:
  Wire(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  int Read(uint8_t* b, int) override {
    if (at_ == n_) return 17;
    *b = p_[at_++];
    return 0;
  }
  int GetTimeout() override { return timeout_; }
  int SetTimeout(int ms) override {
    timeout_ = ms;
    return 0;
  }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t at_ = 0;
  int timeout_ = 1;
};

uint8_t g_wire[trans::kWireBufferSize];
uint8_t g_data[65536];
uint8_t g_reply[trans::kPseudoReplyBufferSize];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  trans::ReplyRules rules{data[0] & 1, ((data[0] >> 1) & 3) % 3, (data[0] >> 3) & 1, data[1], data[2]};
  int capacity = (data[0] & 0x80) ? 65536 : 16;
  Wire wire(data + 3, size - 3);
  int length = 0;
  bool overrun = false;
  const int result = trans::receive_reply(wire, rules, g_wire, g_data, capacity, &length, &overrun);
  if (length < 0 || length > capacity) __builtin_trap();
  // More than the wire buffer holds is refused as a frame format error,
  // and only an input that long can be.
  if (overrun && (result != 7 || size - 3 <= trans::kWireBufferSize)) __builtin_trap();

  // The device's side of the same bytes.
  Wire again(data + 3, size - 3);
  trans::StoredFrame frame{g_wire};
  if (trans::wait_frame_start(again) == 0 && trans::receive_dle_body(again, (data[0] & 8) != 0, frame) == 0) {
    size_t n = 0;
    trans::decode_hex(frame.bytes, frame.count, frame.bytes, &n);
  }
  trans::pseudo_respond(data[1], data[2], data + 3, size - 3, g_reply, sizeof g_reply);
  return 0;
}
