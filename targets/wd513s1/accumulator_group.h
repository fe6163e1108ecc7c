// The accumulator and extended-access group behind first byte 0x6F, one
// handler per second byte. The rows that differ only in their bank
// register, their shift, their width or the way they form their address
// are tables here with a handler generated from each row; the others are
// handlers of their own. Codes no row names have no instruction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "targets/wd513s1/availability.h"
#include "targets/wd513s1/handlers.h"

namespace wd513s1::acc_group {

// A row's kinds not met: the undefined-instruction exception and
// nothing else.
inline bool lacks(Target& t, uint8_t kinds) {
  if (kind_in(t.core_kind, kinds)) return false;
  op::undefined(t);
  return true;
}

// ---- Moves between A and the bank registers ----

enum class BankMove : uint8_t { kToA, kFromA, kImmediate };

struct BankRow {
  uint8_t code;
  std::string_view mnemonic;
  BankMove move;
  Reg bank;            // kUSB with stack_bank: SSB or USB by S
  bool stack_bank;
  uint16_t entry;
  uint8_t kinds;
};

inline constexpr BankRow kBankRows[] = {
    {0x00, "MOV A,DTB", BankMove::kToA, kDTB, false, 0x0AE, kAllKinds},
    {0x01, "MOV A,ADB", BankMove::kToA, kADB, false, 0x0AF, kAllKinds},
    {0x02, "MOV A,SSB", BankMove::kToA, kSSB, false, 0x0B0, kAllKinds},
    {0x03, "MOV A,USB", BankMove::kToA, kUSB, false, 0x0B1, kAllKinds},
    {0x04, "MOV A,DPR", BankMove::kToA, kDPR, false, 0x0B2, kAllKinds},
    {0x06, "MOV A,PCB", BankMove::kToA, kPCB, false, 0x0B4, kAllKinds},
    {0x09, "MOV A,SPB", BankMove::kToA, kUSB, true, 0x1A0, kFullCore},
    {0x10, "MOV DTB,A", BankMove::kFromA, kDTB, false, 0x0BD, kAllKinds},
    {0x11, "MOV ADB,A", BankMove::kFromA, kADB, false, 0x0BE, kAllKinds},
    {0x12, "MOV SSB,A", BankMove::kFromA, kSSB, false, 0x0BF, kAllKinds},
    {0x13, "MOV USB,A", BankMove::kFromA, kUSB, false, 0x0C0, kAllKinds},
    {0x14, "MOV DPR,A", BankMove::kFromA, kDPR, false, 0x0C1, kAllKinds},
    {0x19, "MOV SPB,A", BankMove::kFromA, kUSB, true, 0x1A7, kFullCore},
    {0x50, "MOV DTB,#imm8", BankMove::kImmediate, kDTB, false, 0x1B3, kFullCore},
    {0x51, "MOV ADB,#imm8", BankMove::kImmediate, kADB, false, 0x1B4, kFullCore},
    {0x52, "MOV SSB,#imm8", BankMove::kImmediate, kSSB, false, 0x1B5, kFullCore},
    {0x53, "MOV USB,#imm8", BankMove::kImmediate, kUSB, false, 0x1B6, kFullCore},
    {0x54, "MOV DPR,#imm8", BankMove::kImmediate, kDPR, false, 0x1B7, kFullCore},
    {0x55, "MOV SPB,#imm8", BankMove::kImmediate, kUSB, true, 0x1B8, kFullCore},
};

template <size_t I>
void bank_move(Target& t) {
  static constexpr BankRow row = kBankRows[I];
  if constexpr (row.kinds != kAllKinds) {
    if (lacks(t, row.kinds)) return;
  }
  const Reg bank = row.stack_bank ? stack_bank_index(t) : row.bank;
  if constexpr (row.move == BankMove::kToA) {
    load_a8(t, t.r[bank]);
    advance(t, 2);
  } else if constexpr (row.move == BankMove::kFromA) {
    set_register(t, bank, t.r[kAL]);
    advance(t, 2);
  } else {
    fetch_operands(t, 1);
    set_register(t, bank, t.fetch[2]);
    advance(t, 3);
  }
  add_entry(t, row.entry);
}

// ---- Shifts of A by R0 or by an immediate count ----

enum class Shift : uint8_t { kLeft, kRightLogical, kRightArithmetic };

struct ShiftRow {
  uint8_t code;
  std::string_view mnemonic;
  Shift shift;
  uint8_t width;   // bytes of A shifted: the low byte of AL, AL, or AH:AL
  bool immediate;  // the count is byte 2, else R0
  uint16_t entry_zero, entry;  // a count of 0; any other count n costs n more than entry
  uint8_t kinds;
};

inline constexpr ShiftRow kShiftRows[] = {
    // Words.
    {0x08, "LSLW A,#imm8", Shift::kLeft, 2, true, 0x19E, 0x19F, kFullCore},
    {0x0A, "ASRW A,#imm8", Shift::kRightArithmetic, 2, true, 0x1A1, 0x1A2, kFullCore},
    {0x0B, "LSRW A,#imm8", Shift::kRightLogical, 2, true, 0x1A3, 0x1A4, kFullCore},
    {0x0C, "LSLW A,R0", Shift::kLeft, 2, false, 0x0B6, 0x0B7, kAllKinds},
    {0x0E, "ASRW A,R0", Shift::kRightArithmetic, 2, false, 0x0B9, 0x0BA, kAllKinds},
    {0x0F, "LSRW A,R0", Shift::kRightLogical, 2, false, 0x0BB, 0x0BC, kAllKinds},
    // Longs.
    {0x18, "LSLL A,#imm8", Shift::kLeft, 4, true, 0x1A5, 0x1A6, kFullCore},
    {0x1A, "ASRL A,#imm8", Shift::kRightArithmetic, 4, true, 0x1A8, 0x1A9, kFullCore},
    {0x1B, "LSRL A,#imm8", Shift::kRightLogical, 4, true, 0x1AA, 0x1AB, kFullCore},
    {0x1C, "LSLL A,R0", Shift::kLeft, 4, false, 0x0C5, 0x0C6, kAllKinds},
    {0x1E, "ASRL A,R0", Shift::kRightArithmetic, 4, false, 0x0C8, 0x0C9, kAllKinds},
    {0x1F, "LSRL A,R0", Shift::kRightLogical, 4, false, 0x0CA, 0x0CB, kAllKinds},
    // Bytes.
    {0x28, "LSL A,#imm8", Shift::kLeft, 1, true, 0x1AC, 0x1AD, kFullCore},
    {0x2A, "ASR A,#imm8", Shift::kRightArithmetic, 1, true, 0x1AF, 0x1B0, kFullCore},
    {0x2B, "LSR A,#imm8", Shift::kRightLogical, 1, true, 0x1B1, 0x1B2, kFullCore},
    {0x2C, "LSL A,R0", Shift::kLeft, 1, false, 0x0CD, 0x0CE, kAllKinds},
    {0x2E, "ASR A,R0", Shift::kRightArithmetic, 1, false, 0x0D1, 0x0D2, kAllKinds},
    {0x2F, "LSR A,R0", Shift::kRightLogical, 1, false, 0x0D3, 0x0D4, kAllKinds},
};

template <size_t I>
void shift(Target& t) {
  static constexpr ShiftRow row = kShiftRows[I];
  if constexpr (row.kinds != kAllKinds) {
    if (lacks(t, row.kinds)) return;
  }
  uint32_t n;
  if constexpr (row.immediate) {
    fetch_operands(t, 1);
    n = t.fetch[2];
  } else {
    n = r_read(t, 0);
  }
  constexpr int bits = 8 * row.width;
  const uint32_t a = row.width == 4 ? t.r[kAH] << 16 | t.r[kAL] : t.r[kAL];
  uint32_t r;
  if constexpr (row.shift == Shift::kLeft)
    r = alu_shift_left(t, a, n, bits);
  else
    r = alu_shift_right(t, a, n, bits, row.shift == Shift::kRightArithmetic, true);
  if constexpr (row.width == 4) t.r[kAH] = r >> 16;
  t.r[kAL] = r & 0xFFFF;
  advance(t, row.immediate ? 3 : 2);
  if (n == 0)
    add_entry(t, row.entry_zero);
  else
    add_cycles(t, n + t.cycles[row.entry]);
}

// ---- Moves between A and memory ----

// How a move forms its address.
enum class Where : uint8_t {
  kData,      // offset AL in the data bank (or the bank prefix's)
  kRlDisp,    // RL((byte 1 AND 6) / 2) + disp8, 24 bits, crossing banks
  kSpDisp,    // the current stack bank at SP + disp8
  kAddr24,    // bytes 2-4
  kPointerA,  // (AH AND 0xFF) x 65536 + AL
};
constexpr uint32_t address_bytes(Where w) {
  return w == Where::kRlDisp || w == Where::kSpDisp ? 1 : w == Where::kAddr24 ? 3 : 0;
}

enum class Move : uint8_t {
  kLoad,           // AH = AL, then A from memory
  kLoadKeepAh,     // A from memory, AH kept (a long fills both)
  kStore,          // memory = A
  kStoreAh,        // memory = AH
  kStoreRegister,  // memory = Ri or RWi (byte 1 AND 7), or RL((byte 1 AND 6) / 2)
};

struct MoveRow {
  uint8_t first, last;
  std::string_view mnemonic;
  Move move;
  Where where;
  uint8_t width;
  bool sign_extend;
  uint16_t entry;
  uint8_t kinds;
  bool refuses_bank = false;  // a bank prefix sets 905; it never changes the address
  bool odd_full_core = false;  // the odd codes of the range exist on core kind 66 only
};

inline constexpr MoveRow kMoveRows[] = {
    // Through the data bank at AL.
    {0x05, 0x05, "MOV A,@A", Move::kLoadKeepAh, Where::kData, 1, false, 0x0B3, kAllKinds},
    {0x0D, 0x0D, "MOVW A,@A", Move::kLoadKeepAh, Where::kData, 2, false, 0x0B8, kAllKinds},
    {0x15, 0x15, "MOV @AL,AH", Move::kStoreAh, Where::kData, 1, false, 0x0C2, kAllKinds},
    {0x16, 0x16, "MOVX A,@A", Move::kLoadKeepAh, Where::kData, 1, true, 0x0C3, kAllKinds},
    {0x1D, 0x1D, "MOVW @AL,AH", Move::kStoreAh, Where::kData, 2, false, 0x0C7, kAllKinds},
    // Through a long register and a displacement.
    {0x20, 0x27, "MOVX A,@RLi+disp8", Move::kLoad, Where::kRlDisp, 1, true, 0x0CC, kAllKinds, true, true},
    {0x30, 0x37, "MOV @RLi+disp8,A", Move::kStore, Where::kRlDisp, 1, false, 0x0D5, kAllKinds, true, true},
    {0x38, 0x3F, "MOVW @RLi+disp8,A", Move::kStore, Where::kRlDisp, 2, false, 0x0D6, kAllKinds, true, true},
    {0x40, 0x47, "MOV A,@RLi+disp8", Move::kLoad, Where::kRlDisp, 1, false, 0x0D7, kAllKinds, true, true},
    {0x48, 0x4F, "MOVW A,@RLi+disp8", Move::kLoad, Where::kRlDisp, 2, false, 0x0D8, kAllKinds, true, true},
    // Far through AH:AL.
    {0x58, 0x58, "MOVP A,@A", Move::kLoadKeepAh, Where::kPointerA, 1, false, 0x1BB, kFullCore, true},
    {0x59, 0x59, "MOVPX A,@A", Move::kLoadKeepAh, Where::kPointerA, 1, true, 0x1BC, kFullCore, true},
    {0x5A, 0x5A, "MOVPW A,@A", Move::kLoadKeepAh, Where::kPointerA, 2, false, 0x1BD, kFullCore, true},
    {0x5B, 0x5B, "MOVPL A,@A", Move::kLoadKeepAh, Where::kPointerA, 4, false, 0x1BE, kFullCore, true},
    {0x70, 0x77, "MOVPL @A,RLi", Move::kStoreRegister, Where::kPointerA, 4, false, 0x1D6, kFullCore, true},
    {0x80, 0x87, "MOVP @A,Ri", Move::kStoreRegister, Where::kPointerA, 1, false, 0x1E4, kFullCore, true},
    {0x88, 0x8F, "MOVPW @A,RWi", Move::kStoreRegister, Where::kPointerA, 2, false, 0x1E5, kFullCore, true},
    // Stack-relative.
    {0x60, 0x60, "MOV A,@SP+disp8", Move::kLoad, Where::kSpDisp, 1, false, 0x1C6, kFullCore, true},
    {0x61, 0x61, "MOVX A,@SP+disp8", Move::kLoad, Where::kSpDisp, 1, true, 0x1C7, kFullCore, true},
    {0x62, 0x62, "MOVW A,@SP+disp8", Move::kLoad, Where::kSpDisp, 2, false, 0x1C8, kFullCore, true},
    {0x63, 0x63, "MOVL A,@SP+disp8", Move::kLoad, Where::kSpDisp, 4, false, 0x1C9, kFullCore, true},
    {0x64, 0x64, "MOV @SP+disp8,A", Move::kStore, Where::kSpDisp, 1, false, 0x1CA, kFullCore, true},
    {0x66, 0x66, "MOVW @SP+disp8,A", Move::kStore, Where::kSpDisp, 2, false, 0x1CC, kFullCore, true},
    {0x67, 0x67, "MOVL @SP+disp8,A", Move::kStore, Where::kSpDisp, 4, false, 0x1CD, kFullCore, true},
    // Far to and from a 24-bit address.
    {0x68, 0x68, "MOVP A,addr24", Move::kLoad, Where::kAddr24, 1, false, 0x1CE, kFullCore, true},
    {0x69, 0x69, "MOVPX A,addr24", Move::kLoad, Where::kAddr24, 1, true, 0x1CF, kFullCore, true},
    {0x6A, 0x6A, "MOVPW A,addr24", Move::kLoad, Where::kAddr24, 2, false, 0x1D0, kFullCore, true},
    {0x6B, 0x6B, "MOVPL A,addr24", Move::kLoad, Where::kAddr24, 4, false, 0x1D1, kFullCore, true},
    {0x6C, 0x6C, "MOVP addr24,A", Move::kStore, Where::kAddr24, 1, false, 0x1D2, kFullCore, true},
    {0x6E, 0x6E, "MOVPW addr24,A", Move::kStore, Where::kAddr24, 2, false, 0x1D4, kFullCore, true},
    {0x6F, 0x6F, "MOVPL addr24,A", Move::kStore, Where::kAddr24, 4, false, 0x1D5, kFullCore, true},
};

inline uint32_t sign_extend32(uint8_t b) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(b))); }

template <Where W>
uint32_t address_of(Target& t) {
  if constexpr (W == Where::kData) {
    return data_address(t, t.r[kAL]);
  } else if constexpr (W == Where::kRlDisp) {
    const uint32_t rl = read_mem(t, bank_base(t) + 2 * (t.fetch[1] & 6u), 4);
    return (rl + sign_extend32(t.fetch[2])) & 0xFFFFFF;
  } else if constexpr (W == Where::kSpDisp) {
    t.stack.moved = flag(t, kFlagS) ? 1 : 2;
    return t.r[stack_bank_index(t)] << 16 | ((sp(t) + sext8(t.fetch[2])) & 0xFFFF);
  } else if constexpr (W == Where::kAddr24) {
    return t.fetch[2] | uint32_t{t.fetch[3]} << 8 | uint32_t{t.fetch[4]} << 16;
  } else {
    return (t.r[kAH] & 0xFF) << 16 | t.r[kAL];
  }
}

// The data bank's accesses run their data events whatever the
// execution flag says, as every banked access does.
template <Where W>
uint32_t read_at(Target& t, uint32_t address, int count) {
  if constexpr (W == Where::kData) return read_data(t, address & 0xFFFF, count);
  return read_mem(t, address, count);
}

inline uint32_t register_of(Target& t, int width) {
  if (width == 1) return r_read(t, t.fetch[1] & 7);
  if (width == 2) return rw_read(t, t.fetch[1] & 7);
  return read_mem(t, bank_base(t) + 2 * (t.fetch[1] & 6u), 4);
}

template <size_t I>
void move(Target& t) {
  static constexpr MoveRow row = kMoveRows[I];
  constexpr int w = row.width;
  if constexpr (row.odd_full_core) {
    if ((t.fetch[1] & 1) && lacks(t, kFullCore)) return;
  } else if constexpr (row.kinds != kAllKinds) {
    if (lacks(t, row.kinds)) return;
  }
  constexpr uint32_t extra = address_bytes(row.where);
  if constexpr (extra != 0) fetch_operands(t, extra);
  if constexpr (row.refuses_bank) refuse_if(t, bank_prefix_active(t));
  const uint32_t a = address_of<row.where>(t);
  if constexpr (row.move == Move::kLoad || row.move == Move::kLoadKeepAh) {
    uint32_t v = read_at<row.where>(t, a, w);
    if constexpr (row.sign_extend) v = sext8(v);
    if constexpr (w == 4) {
      load_a32(t, v);
    } else if constexpr (row.move == Move::kLoad) {
      if constexpr (w == 1 && !row.sign_extend)
        load_a8(t, v);
      else
        load_a16(t, v);
    } else {
      t.r[kAL] = v;
      set_nz_of(t, v, row.sign_extend ? 2 : w);
    }
  } else {
    uint32_t v;
    if constexpr (row.move == Move::kStore) {
      v = w == 1 ? get_al8(t) : w == 2 ? get_al16(t) : get_a32(t);
    } else {
      v = row.move == Move::kStoreAh ? t.r[kAH] & width_mask(w) : register_of(t, w);
      set_nz_of(t, v, w);
    }
    if constexpr (row.where == Where::kData)
      write_data(t, a & 0xFFFF, v, w);
    else
      write_mem(t, a, v, w);
  }
  advance(t, 2 + extra);
  add_entry(t, row.entry);
}

// ---- Bit scans, absolute values and the stack-limit registers ----

struct ScanRow {
  uint8_t code;
  std::string_view mnemonic;
  uint32_t scale;  // AL becomes the bit number times this
  uint16_t entry_zero, entry;
};
inline constexpr ScanRow kScanRows[] = {
    {0x5C, "BTSCN A", 1, 0x1BF, 0x1C0},
    {0x5E, "BTSCNS A", 2, 0x1C2, 0x1C3},
    {0x5F, "BTSCND A", 4, 0x1C4, 0x1C5},
};

template <size_t I>
void bit_scan(Target& t) {
  static constexpr ScanRow row = kScanRows[I];
  if (lacks(t, kFullCore)) return;
  const uint32_t al = t.r[kAL];
  advance(t, 2);
  if (al == 0) {
    if (!ncc_active(t)) set_flag(t, kFlagZ, true);
    add_entry(t, row.entry_zero);
    return;
  }
  uint32_t k = 15;
  while (!(al >> k & 1)) --k;
  t.r[kAL] = k * row.scale;
  if (!ncc_active(t)) set_flag(t, kFlagZ, false);
  add_entry(t, row.entry);
}

struct AbsRow {
  uint8_t code;
  std::string_view mnemonic;
  uint8_t width;
  uint16_t entry;
};
inline constexpr AbsRow kAbsRows[] = {
    {0x7B, "ABS A", 1, 0x1E1},
    {0x7C, "ABSW A", 2, 0x1E2},
    {0x7D, "ABSL A", 4, 0x1E3},
};

template <size_t I>
void absolute(Target& t) {
  static constexpr AbsRow row = kAbsRows[I];
  if (lacks(t, kFullCore)) return;
  constexpr uint32_t sign = 1u << (8 * row.width - 1);
  constexpr uint32_t mask = width_mask(row.width);
  const uint32_t v = (row.width == 4 ? t.r[kAH] << 16 | t.r[kAL] : t.r[kAL]) & mask;
  // The most negative value has no magnitude at its width and stays.
  const uint32_t r = v & sign ? (0u - v) & mask : v;
  if constexpr (row.width == 4) t.r[kAH] = r >> 16;
  t.r[kAL] = r & 0xFFFF;
  set_nz_of(t, r, row.width);
  if (!ncc_active(t)) set_flag(t, kFlagV, r == sign);
  advance(t, 2);
  add_entry(t, row.entry);
}

template <bool Upper>
void stack_limit(Target& t) {
  if (lacks(t, kFullCore)) return;
  fetch_operands(t, 2);
  const bool system = flag(t, kFlagS);
  const Reg limit = Upper ? (system ? kSSPCU : kUSPCU) : (system ? kSSPCL : kUSPCL);
  t.r[limit] = imm16_at(t, 2);
  advance(t, 4);
  add_entry(t, Upper ? 0x1B9 : 0x1BA);
}

// ---- The group's handlers ----

struct SingleRow {
  uint8_t code;
  Handler handler;
};
inline constexpr SingleRow kSingles[] = {
    {0x07, op::rolc_a},   {0x17, op::rorc_a},     {0x29, op::retiq},     {0x2D, op::nrml},
    {0x5D, op::setspc},   {0x6D, op::clrspc},     {0x65, op::movw_sp_imm16}, {0x56, stack_limit<true>},
    {0x57, stack_limit<false>}, {0x78, op::mul_a}, {0x79, op::mulw_a},   {0x7A, op::div_a},
};

template <size_t... I>
constexpr void place_banks(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  ((g[kBankRows[I].code] = &bank_move<I>), ...);
}
template <size_t... I>
constexpr void place_shifts(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  ((g[kShiftRows[I].code] = &shift<I>), ...);
}
template <size_t... I>
constexpr void place_moves(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  (([&] {
     for (int b = kMoveRows[I].first; b <= kMoveRows[I].last; ++b) g[b] = &move<I>;
   }()),
   ...);
}
template <size_t... I>
constexpr void place_scans(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  ((g[kScanRows[I].code] = &bit_scan<I>), ...);
}
template <size_t... I>
constexpr void place_abs(std::array<Handler, 256>& g, std::index_sequence<I...>) {
  ((g[kAbsRows[I].code] = &absolute<I>), ...);
}

// How often each second byte is named: by a row of the group, or by the
// list of codes no kind has. Counted apart from the handlers, whose
// addresses the sanitizer build cannot compare in a constant expression.
constexpr std::array<int, 256> coverage() {
  std::array<int, 256> n{};
  for (const BankRow& r : kBankRows) ++n[r.code];
  for (const ShiftRow& r : kShiftRows) ++n[r.code];
  for (const MoveRow& r : kMoveRows)
    for (int b = r.first; b <= r.last; ++b) ++n[b];
  for (const ScanRow& r : kScanRows) ++n[r.code];
  for (const AbsRow& r : kAbsRows) ++n[r.code];
  for (const SingleRow& r : kSingles) ++n[r.code];
  for (int b = 0; b < 256; ++b)
    if (undefined_everywhere(0x6F, static_cast<uint8_t>(b))) ++n[b];
  return n;
}
static_assert([] {
  for (int n : coverage())
    if (n != 1) return false;
  return true;
}(), "every second byte of 0x6F is named once");

constexpr std::array<Handler, 256> build() {
  std::array<Handler, 256> g{};
  for (Handler& h : g) h = op::undefined;
  place_banks(g, std::make_index_sequence<std::size(kBankRows)>{});
  place_shifts(g, std::make_index_sequence<std::size(kShiftRows)>{});
  place_moves(g, std::make_index_sequence<std::size(kMoveRows)>{});
  place_scans(g, std::make_index_sequence<std::size(kScanRows)>{});
  place_abs(g, std::make_index_sequence<std::size(kAbsRows)>{});
  for (const SingleRow& r : kSingles) g[r.code] = r.handler;
  return g;
}

inline constexpr std::array<Handler, 256> kHandlers = build();

}  // namespace wd513s1::acc_group
