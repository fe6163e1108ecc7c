// Writers of values into byte buffers: the target's order (least
// significant byte first) for code and data, big-endian for the object
// module's own numbers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bytes {

// The low n bytes (1 to 4) of value, least significant first; n, or 0 for
// another n (nothing written).
inline int put_target(uint8_t* buf, uint32_t value, int n) {
  if (n < 1 || n > 4) return 0;
  for (int i = 0; i < n; ++i) buf[i] = static_cast<uint8_t>(value >> (8 * i));
  return n;
}
inline int put_target2(uint8_t* buf, uint32_t value) { return put_target(buf, value, 2); }
inline int put_target3(uint8_t* buf, uint32_t value) { return put_target(buf, value, 3); }
inline int put_target4(uint8_t* buf, uint32_t value) { return put_target(buf, value, 4); }

// The n target-order bytes of value as upper-case hex digit pairs (2n
// characters, no terminator); n, or 0 for n outside 1 to 4.
inline int put_target_hex(char* buf, uint32_t value, int n) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  if (n < 1 || n > 4) return 0;
  for (int i = 0; i < n; ++i) {
    uint8_t b = static_cast<uint8_t>(value >> (8 * i));
    buf[2 * i] = kDigits[b >> 4];
    buf[2 * i + 1] = kDigits[b & 15];
  }
  return n;
}

// Each of the two n-byte strings receives the other's bytes in reverse
// order.
inline void reverse_exchange(uint8_t* a, uint8_t* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint8_t t = a[i];
    a[i] = b[n - 1 - i];
    b[n - 1 - i] = t;
  }
}

inline int put_be1(uint8_t* buf, uint32_t v) {
  buf[0] = static_cast<uint8_t>(v);
  return 1;
}
inline int put_be2(uint8_t* buf, uint32_t v) {
  buf[0] = static_cast<uint8_t>(v >> 8);
  buf[1] = static_cast<uint8_t>(v);
  return 2;
}
inline int put_be4(uint8_t* buf, uint32_t v) {
  buf[0] = static_cast<uint8_t>(v >> 24);
  buf[1] = static_cast<uint8_t>(v >> 16);
  buf[2] = static_cast<uint8_t>(v >> 8);
  buf[3] = static_cast<uint8_t>(v);
  return 4;
}
// Width 1, 2 or 4; the width, or 0 for another width.
inline int put_be(uint8_t* buf, uint32_t v, int width) {
  switch (width) {
    case 1: return put_be1(buf, v);
    case 2: return put_be2(buf, v);
    case 4: return put_be4(buf, v);
    default: return 0;
  }
}

}  // namespace bytes
