// The layer over the break list that the commands, windows and the
// exported API use: code breaks at an address with the session's break
// mode, breaks by number, the temporary breaks of the execution control,
// and the real-time OS's XBREAK and SBREAK.
#pragma once

#include <cstdint>

#include "debugger/engine/breaks/break_list.h"

// XBREAK and SBREAK states.
inline constexpr int32_t kOsBreakNone = 0, kOsBreakEnabled = 1, kOsBreakDisabled = -1;

struct BreakNumberState {
  int32_t soft_mode = 1;  // code breaks on emulator 336 set as software breaks
  int32_t xbreak_state = kOsBreakNone;
  uint16_t xbreak_numbers[2] = {};
  int32_t sbreak_state = kOsBreakNone;
  uint16_t sbreak_numbers[2] = {};  // the system-call number and its qualifier
};
BreakNumberState& break_number_state();

// A user code break at the address; without a pass count it stops at the
// first arrival. Error 1046 without an address.
int brk_set_at(const deb_addr* address);
int brk_set_at_count(const deb_addr* address, int32_t count);
void brk_set_soft_mode(int32_t mode);
int32_t brk_get_soft_mode();
int brk_code_at(const deb_addr* address);
// The break record after its number and kind; 0, or 4 when none.
int brk_by_number(int32_t number, BreakRecord* out);
int brk_data_by_number(int32_t number, BreakRecord* out);
int32_t brk_number_at(const deb_addr* address);
int32_t brk_data_number_at(const deb_addr* address);
int brk_cancel_rec(const BreakRecord* record);
int brk_enable_rec(const BreakRecord* record);
int brk_disable_rec(const BreakRecord* record);
int32_t brk_code_count_get();
int32_t brk_data_count_get();
int brk_set_temp(const deb_addr* address);
int brk_set_call_return(const deb_addr* address);
int brk_set_step_return(const deb_addr* address);
int brk_cancel_temp();
int brk_cancel_call_return();
int brk_cancel_step_return();
int brk_reset_session();
int brk_set_reset_entry();
int brk_cancel_reset_entry();

int xbrk_set(uint16_t first, uint16_t second);
int xbrk_get(uint16_t* first, uint16_t* second);
int xbrk_is_enabled(int32_t* out);
int xbrk_enable();
int xbrk_disable();
int xbrk_cancel();
int xbrk_active();
int sbrk_set(uint16_t code, uint16_t qualifier);
int sbrk_get(uint16_t* code, uint16_t* qualifier);
int sbrk_is_enabled(int32_t* out);
int sbrk_enable();
int sbrk_disable();
int sbrk_cancel();
