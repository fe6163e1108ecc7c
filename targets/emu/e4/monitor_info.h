// The EQ7098 model's monitor information (command 0x00): versions, the
// monitor bytes, the two flag bytes (which decide the chip and the probe
// and external-trace-board flags) and the text.
#pragma once

#include <cstdint>

#include "targets/emu/records.h"

namespace emu::e4 {

struct MonitorFlags {
  bool first_probe = false;
  bool second_probe = false;
  bool external_trace_board = false;
  bool set_chip = false;  // the chip is set to code 5
};

// The meaning of flags A and flags B (a clear bit turns a flag on).
MonitorFlags monitor_flags(uint8_t a, uint8_t b);

// The reply after its status byte (data[0] is reply byte 1, length the
// bytes that came) into the record: versions, the six monitor bytes, the
// text (never more than came); words A and B 0, the FPGA byte left.
MonitorFlags monitor_information(const uint8_t* data, int length, MonInfoRecord& record);

}  // namespace emu::e4
