// Numbers of the log files in either byte order.
#pragma once

#include <cstdint>

namespace ramview {

// The bytes widen to int before the shift, so p[1] << 8 keeps its bits: 34 12 in memory reads as
// 0x1234.
inline uint16_t get_le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint16_t get_be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
// Each byte is made unsigned 32-bit first; as an int, a top byte of 0x80 or more shifted by 24
// would not fit.
inline uint32_t get_le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline uint32_t get_be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
inline uint16_t get16(const uint8_t* p, bool big) { return big ? get_be16(p) : get_le16(p); }
inline uint32_t get32(const uint8_t* p, bool big) { return big ? get_be32(p) : get_le32(p); }

inline void put_le16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void put_be16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
inline void put_le32(uint8_t* p, uint32_t v) {
  // Shifts, not a memory copy, place the bytes, so the result is the same on a host of either
  // order and p needs no alignment.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void put_be32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}
inline void put16(uint8_t* p, uint16_t v, bool big) { big ? put_be16(p, v) : put_le16(p, v); }
inline void put32(uint8_t* p, uint32_t v, bool big) { big ? put_be32(p, v) : put_le32(p, v); }

}  // namespace ramview
