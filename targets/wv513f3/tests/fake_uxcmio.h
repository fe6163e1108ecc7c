// What the fake plug-in host built with the tests counts and answers. The
// tests reach it through fake_uxcmio_state() of the copy the module
// loaded.
#pragma once

#include <cstdint>

struct FakeUxcmioState {
  // Calls of each entry.
  int init_dll, init_common_handle, init, ready, end, set_info, reset, read, write, ins_start, ins_end, interrupt;
  // The ready flag of the sequence: reset events before it are counted
  // apart.
  int resets_before_init;
  uint32_t set_info_first, set_info_count;
  uint32_t last_ins_address;
  uint32_t last_interrupt;
  uint32_t last_write_value;
  uint32_t last_read_size;  // of the window
  // The script: reads of [window_start, window_end] answer 0 with
  // read_value; writes there answer 0 (taken); others answer 1.
  uint32_t window_start, window_end;
  uint32_t read_value;
  int32_t ins_end_answer;
  uint32_t interrupt_extra;
};

using FakeUxcmioStateFn = FakeUxcmioState* (*)();
