// First-byte instructions on the accumulator: arithmetic, logic, shifts,
// decimal adjust, multiply and divide, extensions and swaps.
#include "targets/wd513s1/handlers.h"

namespace wd513s1::op {
namespace {

uint32_t al8(const Target& t) { return t.r[kAL] & 0xFF; }
uint32_t ah8(const Target& t) { return t.r[kAH] & 0xFF; }
uint32_t carry(const Target& t) { return flag(t, kFlagC) ? 1 : 0; }

// Byte results of add and subtract replace the whole of AL.
void byte_result(Target& t, uint32_t r, uint32_t length) {
  commit_cnzv(t);
  t.r[kAL] = r & 0xFF;
  finish(t, length);
}
void word_result(Target& t, uint32_t r, uint32_t length) {
  commit_cnzv(t);
  t.r[kAL] = r & 0xFFFF;
  finish(t, length);
}
void compare(Target& t, uint32_t length) {
  commit_cnzv(t);
  finish(t, length);
}
// The same for a handler of one first byte, whose cycle entry is known.
template <uint8_t First>
void word_result_as(Target& t, uint32_t r, uint32_t length) {
  commit_cnzv(t);
  t.r[kAL] = r & 0xFFFF;
  finish_as<First>(t, length);
}
// Byte logic keeps the high byte of AL.
void logic_byte(Target& t, uint32_t r) {
  t.r[kAL] = (t.r[kAL] & 0xFF00) | (alu_logic(t, r, 8) & 0xFF);
  finish(t, 2);
}
void logic_word(Target& t, uint32_t r, uint32_t length) {
  t.r[kAL] = alu_logic(t, r, 16) & 0xFFFF;
  finish(t, length);
}
template <uint8_t First>
void logic_word_as(Target& t, uint32_t r, uint32_t length) {
  t.r[kAL] = alu_logic(t, r, 16) & 0xFFFF;
  finish_as<First>(t, length);
}
uint32_t imm32(Target& t) {
  fetch_operands(t, 3);
  return t.fetch[1] | uint32_t{t.fetch[2]} << 8 | uint32_t{t.fetch[3]} << 16 | uint32_t{t.fetch[4]} << 24;
}
uint32_t a32(const Target& t) { return t.r[kAH] << 16 | t.r[kAL]; }
void set_a32(Target& t, uint32_t v) {
  t.r[kAH] = v >> 16;
  t.r[kAL] = v & 0xFFFF;
}
void set_cv(Target& t, bool c, bool v) {
  if (ncc_active(t)) return;
  set_flag(t, kFlagC, c);
  set_flag(t, kFlagV, v);
}

}  // namespace

void adddc(Target& t) {
  t.r[kAL] = alu_add_decimal(t, ah8(t), al8(t), carry(t));
  finish(t, 1);
}
void subdc(Target& t) {
  t.r[kAL] = alu_sub_decimal(t, ah8(t), al8(t), carry(t));
  finish(t, 1);
}
void neg(Target& t) {
  const uint32_t r = alu_sub(t, 0, al8(t), 0, 8);
  commit_cnzv(t);
  t.r[kAL] = sext8(r);
  finish(t, 1);
}
void negw(Target& t) { word_result(t, alu_sub(t, 0, t.r[kAL], 0, 16), 1); }
void lslw(Target& t) {
  t.r[kAL] = alu_shift_left(t, t.r[kAL], 1, 16);
  finish(t, 1);
}
void asrw(Target& t) {
  t.r[kAL] = alu_shift_right(t, t.r[kAL], 1, 16, true, false);
  finish(t, 1);
}
void lsrw(Target& t) {
  t.r[kAL] = alu_shift_right(t, t.r[kAL], 1, 16, false, false);
  finish(t, 1);
}

void add_dir(Target& t) {
  const uint32_t b = read_data(t, dir_offset(t), 1);
  byte_result(t, alu_add(t, al8(t), b, 0, 8), 2);
}
void sub_dir(Target& t) {
  const uint32_t b = read_data(t, dir_offset(t), 1);
  byte_result(t, alu_sub(t, al8(t), b, 0, 8), 2);
}
void addc(Target& t) { byte_result(t, alu_add(t, ah8(t), al8(t), carry(t), 8), 1); }
void subc(Target& t) { byte_result(t, alu_sub(t, ah8(t), al8(t), carry(t), 8), 1); }
void cmp(Target& t) {
  alu_sub(t, ah8(t), al8(t), 0, 8);
  compare(t, 1);
}
void addw(Target& t) { word_result(t, alu_add(t, t.r[kAH], t.r[kAL], 0, 16), 1); }
void subw(Target& t) { word_result(t, alu_sub(t, t.r[kAH], t.r[kAL], 0, 16), 1); }
void cmpw(Target& t) {
  alu_sub(t, t.r[kAH], t.r[kAL], 0, 16);
  compare(t, 1);
}
void andw(Target& t) { logic_word(t, t.r[kAH] & t.r[kAL], 1); }
void orw(Target& t) { logic_word(t, t.r[kAH] | t.r[kAL], 1); }
void xorw(Target& t) { logic_word(t, t.r[kAH] ^ t.r[kAL], 1); }

void add_imm8(Target& t) { byte_result(t, alu_add(t, al8(t), t.fetch[1], 0, 8), 2); }
void sub_imm8(Target& t) { byte_result(t, alu_sub(t, al8(t), t.fetch[1], 0, 8), 2); }
void cmp_imm8(Target& t) {
  alu_sub(t, al8(t), t.fetch[1], 0, 8);
  compare(t, 2);
}
void and_imm8(Target& t) { logic_byte(t, al8(t) & t.fetch[1]); }
void or_imm8(Target& t) { logic_byte(t, al8(t) | t.fetch[1]); }
void xor_imm8(Target& t) { logic_byte(t, al8(t) ^ t.fetch[1]); }
void not8(Target& t) {
  t.r[kAL] = (t.r[kAL] & 0xFF00) | alu_not(t, al8(t), 8);
  finish(t, 1);
}

void addw_imm16(Target& t) {
  fetch_operands(t, 1);
  word_result_as<0x38>(t, alu_add(t, t.r[kAL], imm16_at(t, 1), 0, 16), 3);
}
void subw_imm16(Target& t) {
  fetch_operands(t, 1);
  word_result_as<0x39>(t, alu_sub(t, t.r[kAL], imm16_at(t, 1), 0, 16), 3);
}
void cmpw_imm16(Target& t) {
  fetch_operands(t, 1);
  alu_sub(t, t.r[kAL], imm16_at(t, 1), 0, 16);
  commit_cnzv(t);
  finish_as<0x3B>(t, 3);
}
void andw_imm16(Target& t) {
  fetch_operands(t, 1);
  logic_word_as<0x3C>(t, t.r[kAL] & imm16_at(t, 1), 3);
}
void orw_imm16(Target& t) {
  fetch_operands(t, 1);
  logic_word_as<0x3D>(t, t.r[kAL] | imm16_at(t, 1), 3);
}
void xorw_imm16(Target& t) {
  fetch_operands(t, 1);
  logic_word_as<0x3E>(t, t.r[kAL] ^ imm16_at(t, 1), 3);
}
void notw(Target& t) {
  t.r[kAL] = alu_not(t, t.r[kAL], 16);
  finish(t, 1);
}

void addl_imm32(Target& t) {
  const uint32_t r = alu_add(t, a32(t), imm32(t), 0, 32);
  commit_cnzv(t);
  set_a32(t, r);
  finish(t, 5);
}
void subl_imm32(Target& t) {
  const uint32_t r = alu_sub(t, a32(t), imm32(t), 0, 32);
  commit_cnzv(t);
  set_a32(t, r);
  finish(t, 5);
}
void cmpl_imm32(Target& t) {
  alu_sub(t, a32(t), imm32(t), 0, 32);
  compare(t, 5);
}

void mulu(Target& t) {
  const bool short_form = ah8(t) == 0;
  t.r[kAL] = al8(t) * ah8(t);
  advance(t, 1);
  add_entry(t, short_form ? cyc::kMuluShort : cyc::kMulu);
}
void muluw(Target& t) {
  const bool short_form = t.r[kAH] == 0;
  set_a32(t, t.r[kAH] * t.r[kAL]);
  advance(t, 1);
  add_entry(t, short_form ? cyc::kMuluwShort : cyc::kMuluw);
}
void divu(Target& t) {
  const uint32_t divisor = al8(t);
  const uint32_t dividend = t.r[kAH];
  advance(t, 1);
  if (divisor == 0) {
    set_cv(t, true, true);
    add_entry(t, cyc::kDivuZero);
    return;
  }
  if (dividend / divisor > 0xFF) {
    set_cv(t, false, true);
    add_entry(t, cyc::kDivuOverflow);
    return;
  }
  t.r[kAL] = dividend / divisor;
  t.r[kAH] = dividend % divisor;
  set_cv(t, false, false);
  add_entry(t, cyc::kDivuDone);
}

void ext(Target& t) {
  t.r[kAL] = sext8(t.r[kAL]);
  set_nz16(t, t.r[kAL]);
  finish(t, 1);
}
void zext(Target& t) {
  t.r[kAL] &= 0xFF;
  set_nz16(t, t.r[kAL]);
  finish(t, 1);
}
void extw(Target& t) {
  t.r[kAH] = t.r[kAL] & 0x8000 ? 0xFFFF : 0;
  set_nz32(t, a32(t));
  finish(t, 1);
}
void zextw(Target& t) {
  t.r[kAH] = 0;
  set_nz32(t, a32(t));
  if (!ncc_active(t)) set_flag(t, kFlagN, false);
  finish(t, 1);
}
void swap(Target& t) {
  t.r[kAL] = (t.r[kAL] >> 8 | t.r[kAL] << 8) & 0xFFFF;
  finish(t, 1);
}
void swapw(Target& t) {
  const uint32_t ah = t.r[kAH];
  t.r[kAH] = t.r[kAL];
  t.r[kAL] = ah;
  finish(t, 1);
}

}  // namespace wd513s1::op
