// A call of one function of the target program: the registers saved, a
// return break where the program stopped, the arguments laid out in the
// compiler's calling convention, the return linkage (or an interrupt
// frame on the system stack), the return value and the restore; and the
// step layer's question whether an instruction is a call.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/engine/records.h"

struct CallFrameState {
  bool active = false;
  std::vector<uint32_t> saved;  // the register words at the call's start
  deb_addr return_break{};
  uint32_t frame_top = 0;
  uint32_t return_area = 0;
  bool has_return_area = false;
  call_desc desc{};
  bool desc_valid = false;
  // The end of the call at a stop: the result it left.
  bool result_taken = false;
  int32_t result_form = -1;
  typed_value result{};
};
CallFrameState& call_frame_state();

int call_func_active();
// Error 276 while a call runs; 264 without memory for the register copy.
int call_func_begin();
int call_func_prepare(int32_t count, const typed_value* args, const call_desc* desc);
// 2 without a call or away from the return break; 1 when a deeper
// activation hit it (the stack is still below the frame); 0 when the call
// returned.
int call_func_returned();
// The result form (-1 none, 0 a value, 1 an address) and the value.
int call_func_result(int32_t* form, typed_value* out);
int call_func_restore();
// Reads the instruction at the address: its length and whether it calls.
int insn_is_call(const deb_addr* address, int32_t* is_call, int32_t* length);

// At every stop of a run: 2 when no call ends here, 1 when it ended
// without unwinding, 0 when it returned (its result taken and the frame
// restored), or a failure.
int call_func_check_end();
int call_func_end();
int call_func_end_quiet();
