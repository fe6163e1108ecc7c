// The flat handler table of the core and the handlers it holds. A
// handler reads its opcode bytes from the fetch buffer (bytes 2 onward it
// fetches itself), advances PC by its length, adds the cycle entry of its
// outcome and reports access failures only through the stop code.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "targets/wd513s1/core.h"

namespace wd513s1 {

inline constexpr int kHandlerCount = 1224;
inline constexpr int kEaModes = 32;
// Where the parts of the table begin.
inline constexpr int kEaReadBase = 256;
inline constexpr int kEaReadPointerBase = 288;
inline constexpr int kEaWriteBase = 320;
inline constexpr int kEaAddressBase = 352;
inline constexpr int kGroup6F = 384;
inline constexpr int kGroup6C = 640;
inline constexpr int kGroup6E = 896;
inline constexpr int kGroupModes = 1152;  // eight per first byte 0x70-0x78, by bits 5-7 of byte 1

extern const std::array<Handler, kHandlerCount> kHandlerTable;

// The handler of each pair of first two bytes, indexed by the fetch
// buffer's first two bytes as one little-endian word: the second-byte
// groups (0x6C, 0x6E, 0x6F, 0x70-0x78) reach the handler of their
// operation and mode with no dispatcher between, whatever byte 1 of the
// other instructions holds.
inline constexpr uint32_t kPairCount = 0x10000;
constexpr uint32_t pair_index(uint8_t b0, uint8_t b1) { return b0 | uint32_t{b1} << 8; }
extern const std::array<Handler, kPairCount> kPairHandlers;
inline Handler pair_handler(const Target& t) {
  static_assert(std::endian::native == std::endian::little);
  uint16_t pair;
  std::memcpy(&pair, t.fetch, sizeof pair);
  return kPairHandlers[pair];
}

// The cycle entry of each first byte with a single outcome.
inline constexpr auto kSingleEntry = [] {
  std::array<int16_t, 256> e{};
  for (int op = 0; op < 256; ++op) e[op] = static_cast<int16_t>(single_entry_of(static_cast<uint8_t>(op)));
  return e;
}();

// The entry operations of the addressing modes: each stores its
// arguments and runs the mode's routine from the handler table.
inline uint32_t ea_mode(const Target& t) { return t.fetch[1] & 31; }
inline uint32_t ea_read(Target& t, int size, bool for_modify) {
  t.ea.size = static_cast<uint8_t>(size);
  t.ea.for_modify = for_modify;
  kHandlerTable[kEaReadBase + ea_mode(t)](t);
  return t.ea.value;
}
inline uint32_t ea_read_pointer(Target& t) {
  t.ea.size = 4;
  kHandlerTable[kEaReadPointerBase + ea_mode(t)](t);
  return t.ea.value;
}
inline void ea_write(Target& t, uint32_t value, int size) {
  t.ea.size = static_cast<uint8_t>(size);
  t.ea.value = value;
  kHandlerTable[kEaWriteBase + ea_mode(t)](t);
}
inline uint32_t ea_address(Target& t) {
  kHandlerTable[kEaAddressBase + ea_mode(t)](t);
  return t.ea.value;
}

inline void advance(Target& t, uint32_t n) { t.r[kPC] = (t.r[kPC] + n) & 0xFFFF; }
// PC past the instruction and its one cycle entry.
inline void finish(Target& t, uint32_t length) {
  advance(t, length);
  add_entry(t, kSingleEntry[t.fetch[0]]);
}
// The same for a handler made for one first byte, whose entry is known.
template <uint8_t First>
inline void finish_as(Target& t, uint32_t length) {
  advance(t, length);
  add_entry(t, kSingleEntry[First]);
}
inline uint32_t imm16_at(const Target& t, int at) { return t.fetch[at] | uint32_t{t.fetch[at + 1]} << 8; }
// The value mask of an operand of 1, 2 or 4 bytes.
constexpr uint32_t width_mask(int bytes) { return bytes == 4 ? 0xFFFFFFFFu : (1u << 8 * bytes) - 1; }
inline uint32_t sext8(uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(v))) & 0xFFFF; }
inline uint32_t dir_offset(const Target& t) { return t.r[kDPR] << 8 | t.fetch[1]; }
inline void refuse_if(Target& t, bool refused) {
  if (refused) set_stop(t, kStopRefusedPrefix);
}

namespace op {

// Prefixes and status control.
void bank_prefix(Target& t);
void cmr(Target& t);
void ncc(Target& t);
void mov_rp(Target& t);
void mov_ilm(Target& t);
void and_ccr(Target& t);
void or_ccr(Target& t);

// Accumulator arithmetic and logic.
void adddc(Target& t);
void subdc(Target& t);
void neg(Target& t);
void negw(Target& t);
void lslw(Target& t);
void asrw(Target& t);
void lsrw(Target& t);
void add_dir(Target& t);
void sub_dir(Target& t);
void addc(Target& t);
void subc(Target& t);
void cmp(Target& t);
void addw(Target& t);
void subw(Target& t);
void cmpw(Target& t);
void andw(Target& t);
void orw(Target& t);
void xorw(Target& t);
void add_imm8(Target& t);
void sub_imm8(Target& t);
void cmp_imm8(Target& t);
void and_imm8(Target& t);
void or_imm8(Target& t);
void xor_imm8(Target& t);
void not8(Target& t);
void addw_imm16(Target& t);
void subw_imm16(Target& t);
void cmpw_imm16(Target& t);
void andw_imm16(Target& t);
void orw_imm16(Target& t);
void xorw_imm16(Target& t);
void notw(Target& t);
void addl_imm32(Target& t);
void subl_imm32(Target& t);
void cmpl_imm32(Target& t);
void mulu(Target& t);
void muluw(Target& t);
void divu(Target& t);
void ext(Target& t);
void zext(Target& t);
void extw(Target& t);
void zextw(Target& t);
void swap(Target& t);
void swapw(Target& t);

// Moves.
void mov_a_dir(Target& t);
void mov_dir_a(Target& t);
void mov_a_imm8(Target& t);
void movx_a_imm8(Target& t);
void mov_dir_imm8(Target& t);
void movx_a_dir(Target& t);
void movw_a_sp(Target& t);
void movw_sp_a(Target& t);
void movw_a_dir(Target& t);
void movw_dir_a(Target& t);
void movw_a_imm16(Target& t);
void movl_a_imm32(Target& t);
void mov_a_io(Target& t);
void mov_io_a(Target& t);
void mov_a_addr16(Target& t);
void mov_addr16_a(Target& t);
void mov_io_imm8(Target& t);
void movx_a_io(Target& t);
void movw_io_imm16(Target& t);
void movx_a_addr16(Target& t);
void movw_a_io(Target& t);
void movw_io_a(Target& t);
void movw_a_addr16(Target& t);
void movw_addr16_a(Target& t);
void mov_a_ri(Target& t);
void movw_a_rwi(Target& t);
void mov_ri_a(Target& t);
void movw_rwi_a(Target& t);
void mov_ri_imm8(Target& t);
void movw_rwi_imm16(Target& t);
void movx_a_ri(Target& t);
// The @RWi+disp8 forms, made for each register i (0xB8 + i, 0xC0 + i,
// 0xC8 + i) in insn_moves.cpp.
template <int I>
void movw_a_disp(Target& t);
template <int I>
void movx_a_disp(Target& t);
template <int I>
void movw_disp_a(Target& t);
void movn(Target& t);
void movea_ea(Target& t);
void mov_ri_ea(Target& t);
void movw_rwi_ea(Target& t);
void mov_ea_ri(Target& t);
void movw_ea_rwi(Target& t);
void xch_ri_ea(Target& t);
void xchw_rwi_ea(Target& t);

// Stack.
void pushw_a(Target& t);
void pushw_ah(Target& t);
void pushw_ps(Target& t);
void pushw_list(Target& t);
void popw_a(Target& t);
void popw_ah(Target& t);
void popw_ps(Target& t);
void popw_list(Target& t);
void link(Target& t);
void unlink(Target& t);
void addsp_imm8(Target& t);
void addsp_imm16(Target& t);

// Control transfer.
void nop(Target& t);
void bra(Target& t);
void jmp_a(Target& t);
void jmp_addr16(Target& t);
void jmpp(Target& t);
void call(Target& t);
void callp(Target& t);
void retp(Target& t);
void ret(Target& t);
void callv(Target& t);
void int9(Target& t);
void int_vector(Target& t);
void int_addr16(Target& t);
void intp(Target& t);
void reti(Target& t);
void jctx(Target& t);
void cbne(Target& t);
void cwbne(Target& t);
void branch(Target& t);

// Second-byte groups and what has no instruction.
void group_6c(Target& t);
void group_6e(Target& t);
void group_6f(Target& t);
void group_modes(Target& t);
void undefined(Target& t);

// The accumulator group's instructions without a row of a table.
void rolc_a(Target& t);
void rorc_a(Target& t);
void nrml(Target& t);
void retiq(Target& t);
void setspc(Target& t);
void clrspc(Target& t);
void movw_sp_imm16(Target& t);
void mul_a(Target& t);
void mulw_a(Target& t);
void div_a(Target& t);

// Block moves.
void movm_banks(Target& t);
void movm_ea(Target& t);

}  // namespace op
}  // namespace wd513s1
