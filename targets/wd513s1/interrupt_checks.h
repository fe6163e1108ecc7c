// The interrupt checks a step makes after every instruction, in line up
// to the port simulation's usual answer, no request: the cycles
// reported, the pending request asked for, the delayed-interrupt
// register read. What follows a request, or a set delayed request, is in
// interrupts.cpp.
#pragma once

#include <cstdint>

#include "targets/iface/layer.h"
#include "targets/wd513s1/core.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {

// Each takes the port simulation's slots found by its caller, so that a
// step finds them once for all its calls.

// The cycles told to the port simulation; a break answer sets the abort
// flag.
inline void report_cycles(Target& t, uint32_t cycles, const DebPortCallbacks& s = port::slots()) {
  if (port::advance_cycles(cycles, s) != 0) t.run.abort = true;
}

// The request n the port simulation has pending, or -1 when I or the
// level of its ICR (in *icr) keeps it out.
int32_t accepted_request(Target& t, int32_t n, uint8_t* icr);

// The cycles reported, then the port simulation's pending request if
// it is accepted, else -1.
inline int32_t next_interrupt(Target& t, uint32_t cycles, uint8_t* icr, const DebPortCallbacks& s = port::slots()) {
  report_cycles(t, cycles, s);
  const int32_t n = port::take_interrupt_request(s);
  t.chip.hit_interrupt = -1;
  if (n < 0) [[likely]]
    return -1;
  return accepted_request(t, n, icr);
}

// The acceptance loop from the accepted request n on.
void accept_from(Target& t, int32_t n, uint8_t icr);
// The port simulation's request n accepted, and the loop from it, or not.
void accept_request(Target& t, int32_t n);

inline void accept_interrupts(Target& t, uint32_t cycles, const DebPortCallbacks& s = port::slots()) {
  report_cycles(t, cycles, s);
  const int32_t n = port::take_interrupt_request(s);
  t.chip.hit_interrupt = -1;
  if (n >= 0) [[unlikely]]
    accept_request(t, n);
}

// A byte of the memory image as image_read gives it; a read error
// becomes the stop code. In line for a byte of the internal RAM that is
// neither an ICR nor the standby byte, the delayed-interrupt register's
// usual place.
uint8_t image_byte_long_way(Target& t, uint32_t address);
inline uint8_t image_byte(Target& t, uint32_t address) {
  address &= wvdi::kAddressMask;
  if (address <= t.chip.in_ram[0] && address - t.chip.icr_start >= 16 && !is_standby_address(t, address))
    return t.memory.in_ram[address & 0xFFFF];
  return image_byte_long_way(t, address);
}

// The delayed interrupt entered: the request is set and nothing holds it
// off.
void enter_delayed_interrupt(Target& t);

// The DIR's byte: where a step found it plain, with no test but that its
// address is still the one found.
inline uint8_t dir_byte(Target& t) {
  const uint32_t address = t.chip.dir_address[0];
  if (address == t.chip.dir_plain_address) [[likely]]
    return t.memory.in_ram[address & 0xFFFF];
  return image_byte(t, address);
}

inline void check_delayed_interrupt(Target& t, const DebPortCallbacks& s = port::slots()) {
  if (port::hold_flag(s) == 1) return;
  t.r[kDelayedRequest] = dir_byte(t) & 1;
  if (!t.r[kDelayedRequest] || t.flags.io_written || t.flags.this_step_prefix || !flag(t, kFlagI)) [[likely]]
    return;
  enter_delayed_interrupt(t);
}

}  // namespace wd513s1
