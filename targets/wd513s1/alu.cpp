// The arithmetic, logic and shift routines and the flag rules they share.
// Nothing here touches CCR while NCC is in force; the results are the same.
#include "targets/wd513s1/core.h"

namespace wd513s1 {
namespace {

// A 32-bit width needs its own case because shifting a 32-bit 1 by 32 is undefined.
constexpr uint32_t mask_of(int width) { return width == 32 ? 0xFFFFFFFFu : (1u << width) - 1; }
constexpr uint32_t sign_of(int width) { return 1u << (width - 1); }


void nz_of(Target& t, uint32_t result, int width) {
  const uint32_t r = result & mask_of(width);
  write_flags(t, kFlagN | kFlagZ, (r & sign_of(width) ? kFlagN : 0) | (r == 0 ? kFlagZ : 0));
}

}  // namespace




// Adds in binary, then adds 6 to each digit that overflowed. For 0x99 + 0x99, sum is 0x132 and
// correction 0x66, so 0x32 + 0x66 gives 0x98.
uint32_t alu_add_decimal(Target& t, uint32_t a, uint32_t b, uint32_t carry) {
  a &= 0xFF;
  b &= 0xFF;
  const uint32_t c = carry ? 1 : 0;
  const uint32_t sum = a + b + c;
  const uint32_t low = (a & 0x0F) + (b & 0x0F) + c;
  const uint32_t correction = (low > 9 ? 0x06 : 0) + (sum > 0x99 ? 0x60 : 0);
  const uint32_t r = alu_add(t, sum & 0xFF, correction, 0, 8);
  commit_cnzv(t);
  // C comes from the uncorrected sum and is written last, since the correcting addition may not
  // carry: 0x32 + 0x66 does not, yet 99 + 99 does.
  write_flags(t, kFlagC, sum > 0x99 ? kFlagC : 0);
  return r;
}

uint32_t alu_sub_decimal(Target& t, uint32_t a, uint32_t b, uint32_t borrow) {
  a &= 0xFF;
  b &= 0xFF;
  const uint32_t c = borrow ? 1 : 0;
  // Masking to 16 bits turns a negative difference into a large number that passes the thresholds
  // below. For 0x12 - 0x34, d is 0xFFDE and lowd 0xFFFE, so 0xDE - 0x66 leaves 0x78 with C set.
  const uint32_t d = (a - b - c) & 0xFFFF;
  const uint32_t lowd = ((a & 0x0F) - (b & 0x0F) - c) & 0xFFFF;
  const uint32_t correction = (lowd > 9 ? 0x06 : 0) + (d > 0x9F ? 0x60 : 0);
  const uint32_t r = alu_sub(t, d & 0xFF, correction, 0, 8);
  commit_cnzv(t);
  write_flags(t, kFlagC, a < b + c ? kFlagC : 0);
  return r;
}

// The caller has already computed the result; C keeps its value.
uint32_t alu_logic(Target& t, uint32_t result, int width) {
  write_flags(t, kFlagV, 0);
  nz_of(t, result, width);
  return result;
}

uint32_t alu_not(Target& t, uint32_t a, int width) {
  const uint32_t r = ~a & mask_of(width);
  write_flags(t, kFlagV, 0);
  nz_of(t, r, width);
  return r;
}

uint32_t alu_shift_left(Target& t, uint32_t a, uint32_t count, int width) {
  const uint32_t m = mask_of(width), s = sign_of(width);
  uint32_t v = a & m;
  uint32_t c = 0;
  // One step beyond the width is allowed so that C ends at 0: byte 0x01 shifted by 8 leaves C set,
  // by 9 clear. A count of 0 also clears C.
  for (uint32_t i = 0; i < count && i <= static_cast<uint32_t>(width); ++i) {
    c = v & s ? kFlagC : 0;
    v = (v << 1) & m;
  }
  write_flags(t, kFlagC, c);
  nz_of(t, v, width);
  // A byte shift hands back bits 8-15 of the operand unchanged.
  return width == 8 ? (a & 0xFF00) | v : v;
}

uint32_t alu_shift_right(Target& t, uint32_t a, uint32_t count, int width, bool arithmetic, bool clear_first) {
  const uint32_t m = mask_of(width), s = sign_of(width);
  uint32_t v = a & m;
  const uint32_t sign = v & s;
  bool c = clear_first ? false : flag(t, kFlagC);
  bool tf = clear_first ? false : flag(t, kFlagT);
  // Past the width every step repeats the same bit, so the loop stops
  // early without changing the answer.
  const uint32_t steps = count > static_cast<uint32_t>(width) + 1 ? static_cast<uint32_t>(width) + 1 : count;
  for (uint32_t i = 0; i < steps; ++i) {
    // T gathers the ones that have already passed through C, excluding the last bit out: 0x05
    // shifted by 1 gives C=1, T=0, and by 3 gives C=1, T=1.
    if (c) tf = true;
    c = (v & 1) != 0;
    v = (v >> 1) | (arithmetic ? sign : 0);
  }
  write_flags(t, kFlagC | kFlagT, (c ? kFlagC : 0) | (tf ? kFlagT : 0));
  nz_of(t, v, width);
  return width == 8 ? (a & 0xFF00) | v : v;
}

uint32_t alu_rotate_carry(Target& t, uint32_t a, bool left) {
  const uint32_t byte = a & 0xFF;
  // The old C is read before the flags change, as it fills the vacated bit: 0x80 rotated left with
  // C set gives 0x01 and C set.
  const uint32_t carry_in = flag(t, kFlagC) ? 1 : 0;
  const uint32_t carry_out = left ? byte >> 7 : byte & 1;
  const uint32_t r = left ? ((byte & 0x7F) << 1 | carry_in) : (byte >> 1 | carry_in << 7);
  nz_of(t, r, 8);
  write_flags(t, kFlagC, carry_out ? kFlagC : 0);
  return (a & ~0xFFu) | r;
}

}  // namespace wd513s1
