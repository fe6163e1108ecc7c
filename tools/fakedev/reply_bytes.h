// The byte work of the stand-in models: big-endian fields of a request
// (what did not come reads as 0) and of a reply, and the emulator's error
// reply, one 7-byte entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fakedev {

inline constexpr uint8_t kUnknownCommand = 0xC0;
inline constexpr uint8_t kNoMemory = 0x10;

inline uint32_t be32(const std::vector<uint8_t>& r, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | (at + i < r.size() ? r[at + i] : 0);
  return v;
}
inline uint16_t be16(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<uint16_t>((at < r.size() ? r[at] : 0) << 8 | (at + 1 < r.size() ? r[at + 1] : 0));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
inline void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
inline std::vector<uint8_t> error_reply(uint8_t code, uint32_t address = 0, bool has_address = false) {
  std::vector<uint8_t> out{1, code};
  put16(out, has_address ? 1 : 0);
  put32(out, address);
  return out;
}

}  // namespace fakedev
