// The tables by which the emulator's execution status is read: the stop
// cause of a cause word and the MCU state of a state byte.
#pragma once

#include <cstdint>

namespace emu {

struct CauseRow {
  uint16_t mask;
  int32_t cause;
};

// The first row whose mask shares a bit with the cause word decides.
inline constexpr CauseRow kCauseRows[] = {
    {0x0001, 1},   // aborted
    {0x0004, 2},   // access violation
    {0x0008, 3},
    {0x0200, 8},   // instruction trace full
    {0x0040, 7},   // data break or data event
    {0x0020, 5},   // code break
    {0x0080, 5},
    {0x0400, 5},   // code event
    {0x0100, 23},  // the end of a step
    {0x0010, 13},
};
static_assert(sizeof kCauseRows / sizeof kCauseRows[0] == 10);
inline constexpr int32_t kNoCause = 255;

constexpr int32_t cause_of(uint32_t word) {
  for (const CauseRow& r : kCauseRows)
    if (word & r.mask) return r.cause;
  return kNoCause;
}
static_assert(cause_of(0x0024) == 2 && cause_of(0x0600) == 8 && cause_of(0) == 255);

// The cause bits that the causes above are read from.
inline constexpr uint32_t kCodeBreakBit = 0x0020;
inline constexpr uint32_t kDataBreakBit = 0x0040;
inline constexpr uint32_t kCodeEventBit = 0x0400;

struct McuState {
  int32_t state;
  int32_t sub_state;
};

// Bits 2 and 3 both set: executing, the low two bits its sub-state; else
// the low three bits, 7 read as 6.
constexpr McuState state_of(uint8_t s) {
  if ((s & 0x0C) == 0x0C) return {10, s & 3};
  const int32_t state = s & 7;
  return {state == 7 ? 6 : state, 0};
}
static_assert(state_of(0x0E).state == 10 && state_of(0x0E).sub_state == 2 && state_of(0x07).state == 6);

}  // namespace emu
