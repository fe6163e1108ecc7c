// The EQ7098 model's 8-byte trace frames decoded into the debugger's
// trace frame record (39 words, byte 41 the frame kind). The frame is
// given as the cache keeps it: its bytes in reverse order of arrival.
#pragma once

#include <cstdint>

namespace emu::e4 {

inline constexpr int kTraceFrameBytes = 8;
inline constexpr int kTraceRecordWords = 39;

struct TraceWords {
  uint32_t w[kTraceRecordWords] = {};
  uint8_t kind() const { return reinterpret_cast<const uint8_t*>(w)[41]; }
  void set_kind(uint8_t k) { reinterpret_cast<uint8_t*>(w)[41] = k; }
  uint8_t* opcode() { return reinterpret_cast<uint8_t*>(w) + 20; }
};

// Target memory for the instruction frames: 7 bytes at an address
// into out; false when they cannot be read. The length of the
// instruction they begin.
struct CodeReader {
  bool (*read)(uint32_t address, uint8_t* out);
  int (*length)(const uint8_t* bytes);
};

TraceWords decode_trace_frame(const uint8_t* frame, const CodeReader& code);

// Frame-record words this layer and its search read.
namespace trace_word {
inline constexpr int kAddress = 0;
inline constexpr int kValid = 3;
inline constexpr int kData = 4;
inline constexpr int kLength = 7;
inline constexpr int kDataFlags = 9;
inline constexpr int kMarker = 13;
inline constexpr int kDistance = 16;
inline constexpr int kEventClass = 23;
inline constexpr int kBranch = 35;
}  // namespace trace_word

}  // namespace emu::e4
