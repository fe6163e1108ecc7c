// The execution status of the EQ7098 model (command 0x40): the state
// byte by its low four bits, the stop's cause from the flags byte and
// the cause word, the break number the cause word's fields give, and
// the event byte. A pure decode of the reply, so that the module's
// status read and its tests share it.
#pragma once

#include <cstdint>

namespace emu::e4 {

// The reply's data after its status byte: d[0] the state byte S, d[1-4]
// the PC, d[5-8] the cause word, d[10] the flags F, d[11] the detail D;
// d[7] the event byte while the program runs.
struct DecodedStatus {
  int32_t state = 0;
  int32_t after_sub_state = 0;  // 0 stopped, 1 otherwise
  uint32_t pc = 0;
  int32_t cause = 255;
  uint32_t cause_bits = 0;
  int32_t cause2 = 0;
  uint16_t break_number = 0xFFFF;
  int32_t event = 0;
  bool trace_stop = false;  // cause 8: the next run clears the trace first
  int32_t trace_effective = 1;
};

// reply holds length bytes from the status byte on; what did not come
// reads as 0.
DecodedStatus decode_status(const uint8_t* reply, int length);

// The state of the low four bits of a running state byte.
int32_t running_state(uint8_t low_bits);

}  // namespace emu::e4
