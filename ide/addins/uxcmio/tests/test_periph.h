#pragma once

#include <cstdint>

#include "ide/addins/uxcmio/msdi.h"

// What a test peripheral did and is to do.
struct PeriphState {
  MsdiServices services{};
  int bound_missing = -1;
  void* debugger = nullptr;
  int entries = 0, inits = 0, readies = 0, ends = 0, resets = 0;
  int reads = 0, writes = 0, executes = 0, interrupts = 0, timers = 0;
  uint32_t last_execute = 0, last_read = 0, last_write_value = 0, last_interrupt = 0;
  MsdiTimerEvent last_timer{};
  int32_t timer_count_in_init = 0;  // MSDI_Set_TimerCount from MSDI_Init when non-zero
  int32_t timer_count_result = 0;
  // On a timer event: extra cycles to ask for by index, and what to do.
  uint32_t extra[4] = {};
  enum Action : int { kNothing, kStopSelf, kAddTimer, kGo } action = kNothing;
  int32_t go_result = 99;
  int32_t added = -2;
  uint32_t read_value = 0x1234;
};
