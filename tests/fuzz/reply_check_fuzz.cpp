// Fuzz target of the emulator command path's reply check (libFuzzer): the
// input is a reply as the transport stored it, decoded with the seven-
// byte error entries (or, when the first byte is odd, a six-byte layout
// of another target), the errors pushed on the console stand-ins.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "tools/simrun/standins.h"

namespace {

emu::ErrorEntry read_six(const uint8_t* e) {
  return {e[0], e[1] != 0, (uint32_t{e[2]} << 24 | uint32_t{e[3]} << 16 | uint32_t{e[4]} << 8 | e[5]) & 0xFFFFFF};
}
uint32_t six_error(uint8_t code) { return code < 0x20 ? 1025 : emu::kEndsDecoding; }
const emu::ErrorListFormat kSix{6, read_six, six_error};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = wvdi::take_callback_tables(&simrun::callback_record());
  (void)ready;
  if (size < 1) return 0;
  emu::set_error_list_format(data[0] & 1 ? &kSix : nullptr);
  // The reply as the frame holds it: its bytes, then the cleared rest of
  // the receive area, which a reply shorter than two bytes reads into.
  std::vector<uint8_t> reply(data + 1, data + size);
  int length = static_cast<int>(reply.size());
  reply.resize(reply.size() + 2, 0);
  CheckReply(data[0] >> 4, reply.data(), length);
  simrun::clear_stand_in_results();
  return 0;
}
