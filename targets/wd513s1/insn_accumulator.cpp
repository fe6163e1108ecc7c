// The instructions of the accumulator group 0x6F that have no row of a
// table: rotates of A, normalization, the fast interrupt return, the
// stack-limit check switches, the stack pointer immediate, and multiply
// and divide within A.
#include "targets/wd513s1/accumulator_group.h"

namespace wd513s1::op {
namespace {

using acc_group::lacks;

inline constexpr uint16_t kRolcA = 0x0B5, kRorcA = 0x0C4, kRetiq = 0x1AE, kNrmlZero = 0x0CF, kNrml = 0x0D0;
inline constexpr uint16_t kSetspc = 0x1C1, kClrspc = 0x1D3, kMovwSp = 0x1CB;
inline constexpr uint16_t kMulShort = 0x1D7, kMul = 0x1D8, kMulNegative = 0x1D9;
inline constexpr uint16_t kMulwShort = 0x1DA, kMulw = 0x1DB, kMulwNegative = 0x1DC;
inline constexpr uint16_t kDivZero = 0x1DD, kDivOverflow = 0x1DE, kDivOverflowUpper = 0x1DF, kDivDone = 0x1E0;

void set_cv(Target& t, bool c, bool v) {
  if (ncc_active(t)) return;
  set_flag(t, kFlagC, c);
  set_flag(t, kFlagV, v);
}

}  // namespace

void rolc_a(Target& t) {
  t.r[kAL] = alu_rotate_carry(t, t.r[kAL], true);
  advance(t, 2);
  add_entry(t, kRolcA);
}
void rorc_a(Target& t) {
  t.r[kAL] = alu_rotate_carry(t, t.r[kAL], false);
  advance(t, 2);
  add_entry(t, kRorcA);
}

// Shifts AH:AL left until bit 31 is 1; the count goes to R0. N is left.
void nrml(Target& t) {
  uint32_t a = t.r[kAH] << 16 | t.r[kAL];
  const uint32_t r0 = reg_byte_address(t, 0);
  advance(t, 2);
  if (a == 0) {
    write_mem(t, r0, 0, 1);
    if (!ncc_active(t)) set_flag(t, kFlagZ, true);
    add_entry(t, kNrmlZero);
    return;
  }
  uint32_t n = 0;
  while (!(a & 0x80000000u)) {
    a <<= 1;
    ++n;
  }
  t.r[kAH] = a >> 16;
  t.r[kAL] = a & 0xFFFF;
  write_mem(t, r0, n, 1);
  if (!ncc_active(t)) set_flag(t, kFlagZ, false);
  add_cycles(t, n + t.cycles[kNrml]);
}

// PS from the frame on the system stack; a request that the new PS lets
// in starts at once on the same frame, else the rest of the frame is
// popped.
void retiq(Target& t) {
  if (lacks(t, kFullCore)) return;
  refuse_if(t, bank_prefix_active(t) || ncc_active(t));
  return_or_chain(t);
  add_entry(t, kRetiq);
}

void setspc(Target& t) {
  if (lacks(t, kFullCore)) return;
  t.stack.enabled = true;
  t.stack.check_again = true;
  advance(t, 2);
  add_entry(t, kSetspc);
}
void clrspc(Target& t) {
  if (lacks(t, kFullCore)) return;
  t.stack.enabled = false;
  advance(t, 2);
  add_entry(t, kClrspc);
}

void movw_sp_imm16(Target& t) {
  if (lacks(t, kFullCore)) return;
  fetch_operands(t, 2);
  set_register(t, sp_index(t), imm16_at(t, 2));
  t.stack.moved = flag(t, kFlagS) ? 1 : 2;
  advance(t, 4);
  add_entry(t, kMovwSp);
}

// The signed low bytes of AL and AH into the 16-bit AL; AH stays.
void mul_a(Target& t) {
  if (lacks(t, kMulDivKinds)) return;
  const int32_t b = static_cast<int8_t>(t.r[kAH]);
  const uint32_t p = static_cast<uint32_t>(static_cast<int8_t>(t.r[kAL]) * b) & 0xFFFF;
  t.r[kAL] = p;
  advance(t, 2);
  add_entry(t, b == 0 ? kMulShort : p & 0x8000 ? kMulNegative : kMul);
}

// The signed words AL and AH into the 32-bit AH:AL.
void mulw_a(Target& t) {
  if (lacks(t, kMulDivKinds)) return;
  const int32_t b = static_cast<int16_t>(t.r[kAH]);
  const int32_t p = static_cast<int16_t>(t.r[kAL]) * b;
  t.r[kAH] = static_cast<uint32_t>(p) >> 16;
  t.r[kAL] = static_cast<uint32_t>(p) & 0xFFFF;
  advance(t, 2);
  add_entry(t, b == 0 ? kMulwShort : p < 0 ? kMulwNegative : kMulw);
}

// AH, signed, by the signed low byte of AL: the quotient to AL, the
// remainder to AH. An overflow's entry depends on how the upper byte of
// AH, signed, compares with the divisor byte, unsigned.
void div_a(Target& t) {
  if (lacks(t, kMulDivKinds)) return;
  const int32_t dividend = static_cast<int16_t>(t.r[kAH]);
  const uint32_t divisor_byte = t.r[kAL] & 0xFF;
  const int32_t divisor = static_cast<int8_t>(divisor_byte);
  const bool upper_at_least = static_cast<int8_t>(t.r[kAH] >> 8) >= static_cast<int32_t>(divisor_byte);
  advance(t, 2);
  if (divisor == 0) {
    set_cv(t, true, true);
    add_entry(t, kDivZero);
    return;
  }
  const int32_t quotient = dividend / divisor;
  if (quotient < -128 || quotient > 127) {
    set_cv(t, false, true);
    add_entry(t, upper_at_least ? kDivOverflowUpper : kDivOverflow);
    return;
  }
  t.r[kAL] = static_cast<uint32_t>(quotient) & 0xFF;
  t.r[kAH] = static_cast<uint32_t>(dividend % divisor) & 0xFF;
  set_cv(t, false, false);
  add_entry(t, kDivDone);
}

}  // namespace wd513s1::op
