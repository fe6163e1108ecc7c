// The call chain of the stopped program, in its least form: the
// innermost frame alone, the current function's, from the program
// counter and the frame pointer. Its callers' frames come with the full
// walk of the stack.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

inline constexpr uint32_t kFrameOutermost = 0x08;
inline constexpr uint32_t kFrameNoArguments = 0x10;  // at the function's entry: no frame yet

struct CallFrame {
  deb_addr frame_pointer;
  deb_addr position;
  uint32_t flags;
  const CallFrame* caller;
};

// 0 with the innermost frame, -1 when it cannot be built.
int chain_first(CallFrame* out);
// 4 at the outermost frame; 277 (pushed) when the frame is not the chain's.
int chain_next(const CallFrame* frame, CallFrame* out);
int chain_up();
int chain_down();
int chain_select(const deb_addr* position, const deb_addr* frame_pointer);
void chain_reset();
int chain_current_pc(deb_addr* out);
int chain_current_fp(deb_addr* out);
int chain_return_addr(deb_addr* out, int* found);
// The frame base of the frame running the named function (module may be
// null); error 31 (pushed) when none is active.
int chain_frame_of(const char* module, const char* function, deb_addr* out);
int chain_frame_text(const CallFrame* frame, char* buffer, int size, int with_arguments);
// The address of a frame object: its offset taken as a signed 16-bit
// number wraps inside the frame's bank.
constexpr uint32_t frame_address(uint32_t base, int32_t offset) {
  return (base & 0xFF0000) | ((base + static_cast<uint32_t>(static_cast<int16_t>(offset))) & 0xFFFF);
}
