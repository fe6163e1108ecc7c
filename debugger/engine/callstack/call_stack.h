// The call stack of the stopped program: frames found outward from the
// current instruction through the frame-pointer chain, built only as far
// as a caller asks, and the current frame that the symbol scope follows.
// Every stop, register write and unload resets the walk.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

inline constexpr uint32_t kFrameOtherStack = 0x02;
inline constexpr uint32_t kFrameInterrupt = 0x04;
inline constexpr uint32_t kFrameMain = 0x08;
inline constexpr uint32_t kFrameAtEntry = 0x10;  // no frame set up yet

struct call_frame {
  deb_addr frame_base;
  deb_addr link;      // where the caller's frame pointer is saved
  deb_addr code;      // IP innermost, else the return address
  deb_addr alt_code;  // the second candidate of the return address
  uint32_t flags;
  uint32_t shown;
  uint32_t fn_word;
  uint32_t other_bank;  // bits 16-23
  call_frame* caller;
  call_frame* callee;
};

// The frame walk's state; frames belong to the list.
struct CallStackState {
  call_frame* innermost = nullptr;
  call_frame* current = nullptr;
  int call_model = 1;  // 1: unmarked functions return with 24 bits
  int scope_changed = 0;
};
CallStackState& call_stack_state();

void stack_reset();
int stack_up();
int stack_down();
// Copies hold the data fields only (no links).
int stack_first(call_frame* out);
// 4 when f is main's frame.
int stack_next(const call_frame* f, call_frame* out);
int stack_select(const call_frame* f);
int stack_current_pc(deb_addr* out);
int stack_current_base(deb_addr* out);
int stack_caller_pc(deb_addr* out, int* found);
// Module may be null; error 31 when the function runs in no usable frame.
int stack_find_module_frame(const char* module, const char* function, deb_addr* out);
int stack_frame_text(const call_frame* f, char* dst, int len, int with_args);
int stack_arg_offset(uint32_t code);
int scope_changed_get();
void scope_changed_clear();

// The address of a frame object: its offset taken as a signed 16-bit
// number wraps inside the frame's bank.
constexpr uint32_t frame_address(uint32_t base, int32_t offset) {
  return (base & 0xFF0000) | ((base + static_cast<uint32_t>(static_cast<int16_t>(offset))) & 0xFFFF);
}
