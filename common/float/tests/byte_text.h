// The bytes of a value as the floating-point tests compare them:
// "00 00 C0 3F", first byte first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string byte_text(const uint8_t* bytes, int n) {
  std::string s;
  char buf[4];
  for (int i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, i == 0 ? "%02X" : " %02X", bytes[i]);
    s += buf;
  }
  return s;
}
