// The loader program's error number for each error byte the emulator
// answers (reply byte 1 when byte 0 is not 0).
#pragma once

#include <array>
#include <cstdint>

namespace loader {

struct StatusRecord {
  uint8_t code;
  int error_number;
};

// Unlisted bytes give kStatusOther.
inline constexpr int kStatusOther = 2073;

inline constexpr std::array<StatusRecord, 19> kProgramStatusTable{{
    {0x00, 0},
    {0x01, 2073},
    {0x02, 2061},
    {0x03, 2067},
    {0x10, 2071},
    {0x11, 2062},
    {0x12, 2068},
    {0x80, 2073},
    {0x81, 2073},
    {0x82, 2073},
    {0x83, 2070},
    {0x84, 2073},
    {0x90, 2058},
    {0x91, 2073},
    {0xF0, 2073},
    {0xF1, 2073},
    {0xFD, 2073},
    {0xFE, 2073},
    {0xFF, 2073},
}};
static_assert(kProgramStatusTable.back().code == 0xFF);

inline constexpr int program_error_for_status(uint8_t code) {
  for (const StatusRecord& r : kProgramStatusTable)
    if (r.code == code) return r.error_number;
  return kStatusOther;
}

}  // namespace loader
