// The first emulator model's error codes and the debugger errors they
// stand for. A code without a row ends the decoding as a hardware error.
#pragma once

#include <cstdint>

#include "targets/emu/reply_check.h"

namespace emu {

struct EmulatorErrorRow {
  uint8_t code;
  uint32_t error;
};

inline constexpr EmulatorErrorRow kEmulatorErrors[] = {
    {0x00, 0},  // nothing is reported
    {0x01, kEndsDecoding},
    {0x02, 1028},  // not while the MCU runs
    {0x03, 1043},  // the abort cannot be carried out
    {0x40, 1036},  // abnormal supply voltage from the user system
    {0x41, 5124},  // a user reset during the command
    {0x42, 1025},  // memory verify error
    {0x43, 1046},  // break point not found
    {0x80, kEndsDecoding},
    {0x81, kEndsDecoding},
    {0x82, kEndsDecoding},
    {0x83, kEndsDecoding},
    {0x84, 285},  // not on the boundary of the access size
    {0xC0, kEndsDecoding},
    {0xF0, kEndsDecoding},
    {0xF1, kEndsDecoding},
    {0xFE, kEndsDecoding},
    {0xFF, kEndsDecoding},
};
static_assert(sizeof kEmulatorErrors / sizeof kEmulatorErrors[0] == 18);

constexpr uint32_t emulator_error_of(uint8_t code) {
  for (const EmulatorErrorRow& r : kEmulatorErrors)
    if (r.code == code) return r.error;
  return kEndsDecoding;
}

}  // namespace emu
