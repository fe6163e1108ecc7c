// Readers of big-endian values from byte buffers, the counterparts of the
// big-endian writers.
#pragma once

#include <cstdint>

namespace bytes {

inline uint16_t get_be2(const uint8_t* buf) { return static_cast<uint16_t>(buf[0] << 8 | buf[1]); }
inline uint32_t get_be4(const uint8_t* buf) {
  return static_cast<uint32_t>(buf[0]) << 24 | static_cast<uint32_t>(buf[1]) << 16 |
         static_cast<uint32_t>(buf[2]) << 8 | buf[3];
}

// The target's order (least significant byte first).
inline uint32_t get_target4(const uint8_t* buf) {
  return static_cast<uint32_t>(buf[3]) << 24 | static_cast<uint32_t>(buf[2]) << 16 |
         static_cast<uint32_t>(buf[1]) << 8 | buf[0];
}

}  // namespace bytes
