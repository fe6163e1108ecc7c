// The addressing-mode groups behind first bytes 0x70-0x78: byte 1 is the
// operation (bits 5-7) and the addressing mode (bits 0-4). One row per
// operation gives its shape, ALU operation, operand width, the bytes of
// its own that follow the mode's, its cycle entries and the kinds that
// have it; the handler of each of the 72 entries is generated from its
// row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "targets/wd513s1/addressing_routines.h"
#include "targets/wd513s1/availability.h"
#include "targets/wd513s1/handlers.h"

namespace wd513s1::ea_group {

enum class Shape : uint8_t {
  kAccumulate,       // A = A op ea
  kCompare,          // the flags of A - ea
  kLogicToA,         // A = A op ea with the logic flags
  kCompareBranch,    // the flags of ea - immediate; branch when they differ
  kJumpFar,          // PCB:PC = the pointer at ea
  kCallFar,          // push PCB and the return PC, then jump far
  kJump,             // PC = the word at ea
  kCall,             // push the return PC, then jump
  kStep,             // ea = ea +/- 1, C kept
  kLoad,             // A = ea
  kLoadSigned,       // A = the ea byte sign-extended
  kStore,            // ea = A
  kStoreImmediate,   // ea = the immediate
  kAddress,          // AH = AL, AL = the operand's offset
  kRotate,           // the ea byte rotated through C
  kExchange,         // A and ea swapped
  kModify,           // ea = ea op A
  kNegate,           // ea = 0 - ea
  kComplement,       // ea = NOT ea
  kDecrementBranch,  // ea = ea - 1; branch when not 0
  kMultiplyUnsigned,
  kMultiplySigned,
  kDivideUnsigned,
  kDivideSigned,
};

enum class AluOp : uint8_t { kNone, kAdd, kAddCarry, kSub, kSubBorrow, kAnd, kOr, kXor, kLeft, kRight };

struct Row {
  std::string_view mnemonic;
  Shape shape;
  AluOp op;
  uint8_t width;      // operand bytes
  uint8_t own_bytes;  // immediates and displacement after the mode's bytes
  // The register forms' outcomes take the entries from here on, the
  // memory forms' the same number after them.
  uint16_t entry;
  uint8_t outcomes;
  uint8_t kinds = kAllKinds;
};

// Outcome numbers, in the order of their entries.
inline constexpr int kTaken = 0, kNotTaken = 1;
inline constexpr int kProductZero = 0, kProduct = 1, kProductNegative = 2;
inline constexpr int kDivisorZero = 0, kOverflow = 1, kDone = 2;  // unsigned
inline constexpr int kOverflowUpperAtLeast = 1, kOverflowUpperBelow = 2, kSignedDone = 3;

using enum Shape;
using enum AluOp;

// Row k is entry 1152 + k: eight per first byte, by bits 5-7 of byte 1.
inline constexpr Row kRows[] = {
    // 0x70: long arithmetic, compare and branch.
    {"ADDL A,ea", kAccumulate, kAdd, 4, 0, 0x100, 1},
    {"SUBL A,ea", kAccumulate, kSub, 4, 0, 0x102, 1},
    {"CWBNE ea,#imm16,rel", kCompareBranch, kSub, 2, 3, 0x104, 2},
    {"CMPL A,ea", kCompare, kSub, 4, 0, 0x108, 1},
    {"ANDL A,ea", kLogicToA, kAnd, 4, 0, 0x10A, 1},
    {"ORL A,ea", kLogicToA, kOr, 4, 0, 0x10C, 1},
    {"XORL A,ea", kLogicToA, kXor, 4, 0, 0x10E, 1},
    {"CBNE ea,#imm8,rel", kCompareBranch, kSub, 1, 2, 0x110, 2},
    // 0x71: far jumps and calls, long steps and moves.
    {"JMPP @ea", kJumpFar, kNone, 4, 0, 0x114, 1},
    {"CALLP @ea", kCallFar, kNone, 4, 0, 0x116, 1},
    {"INCL ea", kStep, kAdd, 4, 0, 0x118, 1},
    {"DECL ea", kStep, kSub, 4, 0, 0x11A, 1},
    {"MOVL A,ea", kLoad, kNone, 4, 0, 0x11C, 1},
    {"MOVL ea,A", kStore, kNone, 4, 0, 0x11E, 1},
    {"MOV ea,#imm8", kStoreImmediate, kNone, 1, 1, 0x120, 1},
    {"MOVEA A,ea", kAddress, kNone, 2, 0, 0x122, 1},
    // 0x72: byte rotates, steps and moves.
    {"ROLC ea", kRotate, kLeft, 1, 0, 0x124, 1},
    {"RORC ea", kRotate, kRight, 1, 0, 0x126, 1},
    {"INC ea", kStep, kAdd, 1, 0, 0x128, 1},
    {"DEC ea", kStep, kSub, 1, 0, 0x12A, 1},
    {"MOV A,ea", kLoad, kNone, 1, 0, 0x12C, 1},
    {"MOV ea,A", kStore, kNone, 1, 0, 0x12E, 1},
    {"MOVX A,ea", kLoadSigned, kNone, 1, 0, 0x130, 1},
    {"XCH A,ea", kExchange, kNone, 1, 0, 0x132, 1},
    // 0x73: near jumps and calls, word steps and moves.
    {"JMP @ea", kJump, kNone, 2, 0, 0x134, 1},
    {"CALL @ea", kCall, kNone, 2, 0, 0x136, 1},
    {"INCW ea", kStep, kAdd, 2, 0, 0x138, 1},
    {"DECW ea", kStep, kSub, 2, 0, 0x13A, 1},
    {"MOVW A,ea", kLoad, kNone, 2, 0, 0x13C, 1},
    {"MOVW ea,A", kStore, kNone, 2, 0, 0x13E, 1},
    {"MOVW ea,#imm16", kStoreImmediate, kNone, 2, 2, 0x140, 1},
    {"XCHW A,ea", kExchange, kNone, 2, 0, 0x142, 1},
    // 0x74: byte arithmetic into A, decrement and branch.
    {"ADD A,ea", kAccumulate, kAdd, 1, 0, 0x144, 1},
    {"SUB A,ea", kAccumulate, kSub, 1, 0, 0x146, 1},
    {"ADDC A,ea", kAccumulate, kAddCarry, 1, 0, 0x148, 1},
    {"CMP A,ea", kCompare, kSub, 1, 0, 0x14A, 1},
    {"AND A,ea", kLogicToA, kAnd, 1, 0, 0x14C, 1},
    {"OR A,ea", kLogicToA, kOr, 1, 0, 0x14E, 1},
    {"XOR A,ea", kLogicToA, kXor, 1, 0, 0x150, 1},
    {"DBNZ ea,rel", kDecrementBranch, kSub, 1, 1, 0x152, 2},
    // 0x75: byte arithmetic into the operand.
    {"ADD ea,A", kModify, kAdd, 1, 0, 0x156, 1},
    {"SUB ea,A", kModify, kSub, 1, 0, 0x158, 1},
    {"SUBC A,ea", kAccumulate, kSubBorrow, 1, 0, 0x15A, 1},
    {"NEG ea", kNegate, kSub, 1, 0, 0x15C, 1},
    {"AND ea,A", kModify, kAnd, 1, 0, 0x15E, 1},
    {"OR ea,A", kModify, kOr, 1, 0, 0x160, 1},
    {"XOR ea,A", kModify, kXor, 1, 0, 0x162, 1},
    {"NOT ea", kComplement, kNone, 1, 0, 0x164, 1},
    // 0x76: word arithmetic into A, decrement and branch.
    {"ADDW A,ea", kAccumulate, kAdd, 2, 0, 0x166, 1},
    {"SUBW A,ea", kAccumulate, kSub, 2, 0, 0x168, 1},
    {"ADDCW A,ea", kAccumulate, kAddCarry, 2, 0, 0x16A, 1},
    {"CMPW A,ea", kCompare, kSub, 2, 0, 0x16C, 1},
    {"ANDW A,ea", kLogicToA, kAnd, 2, 0, 0x16E, 1},
    {"ORW A,ea", kLogicToA, kOr, 2, 0, 0x170, 1},
    {"XORW A,ea", kLogicToA, kXor, 2, 0, 0x172, 1},
    {"DWBNZ ea,rel", kDecrementBranch, kSub, 2, 1, 0x174, 2},
    // 0x77: word arithmetic into the operand.
    {"ADDW ea,A", kModify, kAdd, 2, 0, 0x178, 1},
    {"SUBW ea,A", kModify, kSub, 2, 0, 0x17A, 1},
    {"SUBCW A,ea", kAccumulate, kSubBorrow, 2, 0, 0x17C, 1},
    {"NEGW ea", kNegate, kSub, 2, 0, 0x17E, 1},
    {"ANDW ea,A", kModify, kAnd, 2, 0, 0x180, 1},
    {"ORW ea,A", kModify, kOr, 2, 0, 0x182, 1},
    {"XORW ea,A", kModify, kXor, 2, 0, 0x184, 1},
    {"NOTW ea", kComplement, kNone, 2, 0, 0x186, 1},
    // 0x78: multiply and divide.
    {"MULU A,ea", kMultiplyUnsigned, kNone, 1, 0, 0x188, 2},
    {"MULUW A,ea", kMultiplyUnsigned, kNone, 2, 0, 0x18C, 2},
    {"MUL A,ea", kMultiplySigned, kNone, 1, 0, 0x1E6, 3, kMulDivKinds},
    {"MULW A,ea", kMultiplySigned, kNone, 2, 0, 0x1EC, 3, kMulDivKinds},
    {"DIVU A,ea", kDivideUnsigned, kNone, 1, 0, 0x190, 3},
    {"DIVUW A,ea", kDivideUnsigned, kNone, 2, 0, 0x196, 3},
    {"DIV A,ea", kDivideSigned, kNone, 1, 0, 0x1F2, 4, kMulDivKinds},
    {"DIVW A,ea", kDivideSigned, kNone, 2, 0, 0x1FA, 4, kMulDivKinds},
};
inline constexpr size_t kRowCount = std::size(kRows);
static_assert(kRowCount == 72, "nine first bytes of eight operations");

// The rows' entries cover the group's two runs of the cycle table, each
// entry once.
static_assert([] {
  int seen[kCycleEntries] = {};
  for (const Row& r : kRows)
    for (int k = 0; k < 2 * r.outcomes; ++k) ++seen[r.entry + k];
  for (int e = 0; e < kCycleEntries; ++e) {
    const bool in_group = (e >= 0x100 && e <= 0x19B) || (e >= 0x1E6 && e <= 0x201);
    if (seen[e] != (in_group ? 1 : 0)) return false;
  }
  return true;
}(), "every entry of the groups belongs to one row");

// Where the instruction's own bytes begin, its length, and whether the
// mode is a memory mode.
struct Form {
  int own;
  uint32_t length;
  bool memory;
};
inline Form form_of(const Target& t, int own_bytes) {
  const uint8_t mode = t.fetch[1] & 31;
  const int own = 2 + kEaLength[mode];
  return {own, static_cast<uint32_t>(own + own_bytes), mode >= 8};
}

inline void charge(Target& t, const Row& row, const Form& f, int outcome) {
  add_entry(t, row.entry + (f.memory ? row.outcomes : 0) + outcome);
}

constexpr int bits_of(int width) { return 8 * width; }

inline uint32_t accumulator(const Target& t, int width) {
  if (width == 1) return t.r[kAL] & 0xFF;
  if (width == 2) return t.r[kAL];
  return t.r[kAH] << 16 | t.r[kAL];
}
inline void set_a32(Target& t, uint32_t v) {
  t.r[kAH] = v >> 16;
  t.r[kAL] = v & 0xFFFF;
}
inline void set_cv(Target& t, bool c, bool v) {
  if (ncc_active(t)) return;
  set_flag(t, kFlagC, c);
  set_flag(t, kFlagV, v);
}

inline constexpr uint32_t kCnzv = kFlagC | kFlagN | kFlagZ | kFlagV, kNzv = kFlagN | kFlagZ | kFlagV;

// The operation's result of W bytes; its flags written at once, those of
// Commit for add and subtract, N, Z and V (0) for the logic operations.
template <AluOp Op, int W, uint32_t Commit = kCnzv>
[[gnu::always_inline]] inline uint32_t compute(Target& t, uint32_t a, uint32_t b) {
  constexpr uint32_t m = alu_mask_of(8 * W), s = alu_sign_of(8 * W);
  if constexpr (Op == kAnd || Op == kOr || Op == kXor) {
    const uint32_t r = (Op == kAnd ? a & b : Op == kOr ? a | b : a ^ b) & m;
    write_flags(t, kNzv, (r & s ? kFlagN : 0) | (r == 0 ? kFlagZ : 0));
    return r;
  } else {
    static_assert(Op == kAdd || Op == kAddCarry || Op == kSub || Op == kSubBorrow);
    // The flags from the bits of the result, with no branch: C the bit
    // carried (or borrowed) out, V the sign bit of the operands'
    // disagreement with the result, N the sign bit.
    static_assert(kFlagC == 1 && kFlagV == 2 && kFlagZ == 4 && kFlagN == 8);
    constexpr int bits = 8 * W;
    const uint32_t c = (Op == kAddCarry || Op == kSubBorrow) && flag(t, kFlagC) ? 1 : 0;
    a &= m;
    b &= m;
    constexpr bool add = Op == kAdd || Op == kAddCarry;
    const uint64_t wide = add ? uint64_t{a} + b + c : uint64_t{a} - b - c;
    const uint32_t r = static_cast<uint32_t>(wide) & m;
    const uint32_t carry = Commit & kFlagC ? static_cast<uint32_t>(wide >> (add ? bits : 63)) & 1 : 0;
    const uint32_t disagree = add ? (a ^ r) & (b ^ r) : (a ^ b) & (a ^ r);
    const uint32_t flags = carry | ((disagree & s) >> (bits - 2)) | ((r & s) >> (bits - 4)) | (r == 0 ? kFlagZ : 0);
    write_flags(t, Commit, flags);
    return r;
  }
}

// A taken branch adds rel to PC and then the length, each within the bank.
inline int branch(Target& t, const Form& f, bool taken) {
  if (taken) branch_rel(t, t.fetch[f.length - 1]);
  advance(t, f.length);
  return taken ? kTaken : kNotTaken;
}

// The post-increment modes have stepped their register when the divisor
// was read; a division that stores its remainder puts it back first, so
// that the write of the remainder steps it once in all.
inline void undo_post_increment(Target& t, int width) {
  const uint8_t mode = t.fetch[1] & 31;
  if (mode < 0x0C || mode > 0x0F) return;
  const uint32_t at = reg_word_address(t, mode - 0x0C);
  write_quiet(t, at, (read_quiet(t, at, 2) - static_cast<uint32_t>(width)) & 0xFFFF, 2);
}

int divide_unsigned(Target& t, int width);
int divide_signed(Target& t, int width, bool memory);

// How a handler reaches its operand: through the mode's routines of the
// handler table, byte 1 read as it runs ...
struct AnyMode {
  static void fetch(Target& t, int own_bytes) { fetch_operands_ea(t, own_bytes); }
  static Form form(const Target& t, int own_bytes) { return form_of(t, own_bytes); }
  static uint32_t read(Target& t, int size, bool for_modify) { return ea_read(t, size, for_modify); }
  static uint32_t read_pointer(Target& t) { return ea_read_pointer(t); }
  static void write(Target& t, uint32_t value, int size) { ea_write(t, value, size); }
  static uint32_t address(Target& t) { return ea_address(t); }
};

// ... or made for one mode, its operations in line.
template <uint32_t Mode>
struct OneMode {
  [[gnu::always_inline]] static void fetch(Target& t, int own_bytes) {
    if (const int n = kEaLength[Mode] + own_bytes; n > 0) fetch_operands(t, n);
  }
  static constexpr Form form(const Target&, int own_bytes) {
    const int own = 2 + kEaLength[Mode];
    return {own, static_cast<uint32_t>(own + own_bytes), Mode >= 8};
  }
  [[gnu::always_inline]] static uint32_t read(Target& t, int size, bool for_modify) {
    return ea::read_operand<Mode>(t, size, for_modify);
  }
  [[gnu::always_inline]] static uint32_t read_pointer(Target& t) { return ea::read_pointer_operand<Mode>(t); }
  [[gnu::always_inline]] static void write(Target& t, uint32_t value, int size) {
    ea::write_operand<Mode>(t, value, size);
  }
  [[gnu::always_inline]] static uint32_t address(Target& t) { return ea::address_operand<Mode>(t); }
};

template <size_t I, class M>
[[gnu::always_inline]] inline void run(Target& t) {
  static constexpr Row row = kRows[I];
  constexpr int w = row.width;
  if constexpr (row.kinds != kAllKinds) {
    if (!kind_in(t.core_kind, row.kinds)) return op::undefined(t);
  }
  M::fetch(t, row.own_bytes);
  const Form f = M::form(t, row.own_bytes);
  int outcome = 0;
  if constexpr (row.shape == kAccumulate) {
    const uint32_t r = compute<row.op, w>(t, accumulator(t, w), M::read(t, w, false));
    if constexpr (w == 4)
      set_a32(t, r);
    else
      t.r[kAL] = r;  // a byte result replaces the whole of AL
    advance(t, f.length);
  } else if constexpr (row.shape == kCompare) {
    compute<row.op, w>(t, accumulator(t, w), M::read(t, w, false));
    advance(t, f.length);
  } else if constexpr (row.shape == kLogicToA) {
    const uint32_t r = compute<row.op, w>(t, accumulator(t, w), M::read(t, w, false));
    if constexpr (w == 4)
      set_a32(t, r);
    else if constexpr (w == 2)
      t.r[kAL] = r;
    else
      t.r[kAL] = (t.r[kAL] & 0xFF00) | r;  // a byte keeps bits 8-15 of AL
    advance(t, f.length);
  } else if constexpr (row.shape == kCompareBranch) {
    const uint32_t v = M::read(t, w, false);
    const uint32_t immediate = w == 2 ? imm16_at(t, f.own) : t.fetch[f.own];
    const uint32_t r = compute<kSub, w>(t, v, immediate);
    outcome = branch(t, f, r != 0);
  } else if constexpr (row.shape == kJumpFar) {
    const uint32_t p = M::read_pointer(t);
    t.r[kPC] = p & 0xFFFF;
    t.r[kPCB] = p >> 16 & 0xFF;
  } else if constexpr (row.shape == kCallFar) {
    const uint32_t p = M::read_pointer(t);
    push_word(t, t.r[kPCB]);
    advance(t, f.length);
    record_step_over(t);
    push_word(t, t.r[kPC]);
    t.r[kPC] = p & 0xFFFF;
    t.r[kPCB] = p >> 16 & 0xFF;
  } else if constexpr (row.shape == kJump) {
    t.r[kPC] = M::read(t, 2, false);
  } else if constexpr (row.shape == kCall) {
    const uint32_t target = M::read(t, 2, false);
    advance(t, f.length);
    record_step_over(t);
    push_word(t, t.r[kPC]);
    t.r[kPC] = target;
  } else if constexpr (row.shape == kStep) {
    const uint32_t r = compute<row.op, w, kNzv>(t, M::read(t, w, true), 1);
    M::write(t, r, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kLoad) {
    load_a<w>(t, M::read(t, w, false));
    advance(t, f.length);
  } else if constexpr (row.shape == kLoadSigned) {
    load_a16(t, sext8(M::read(t, 1, false)));
    advance(t, f.length);
  } else if constexpr (row.shape == kStore) {
    const uint32_t v = w == 1 ? get_al8(t) : w == 2 ? get_al16(t) : get_a32(t);
    M::write(t, v, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kStoreImmediate) {
    const uint32_t v = w == 1 ? t.fetch[f.own] : imm16_at(t, f.own);
    M::write(t, v, w);
    if (!f.memory) set_nz_of(t, v, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kAddress) {
    const uint32_t offset = M::address(t);
    t.r[kAH] = t.r[kAL];
    t.r[kAL] = offset;
    advance(t, f.length);
  } else if constexpr (row.shape == kRotate) {
    M::write(t, alu_rotate_carry(t, M::read(t, 1, true), row.op == kLeft) & 0xFF, 1);
    advance(t, f.length);
  } else if constexpr (row.shape == kExchange) {
    const uint32_t v = M::read(t, w, true);
    M::write(t, accumulator(t, w), w);
    t.r[kAL] = v;  // a byte is zero-extended into AL
    advance(t, f.length);
  } else if constexpr (row.shape == kModify) {
    const uint32_t r = compute<row.op, w>(t, M::read(t, w, true), accumulator(t, w));
    M::write(t, r, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kNegate) {
    const uint32_t r = compute<kSub, w>(t, 0, M::read(t, w, true));
    M::write(t, r, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kComplement) {
    M::write(t, alu_not(t, M::read(t, w, true), bits_of(w)), w);
    advance(t, f.length);
  } else if constexpr (row.shape == kDecrementBranch) {
    const uint32_t r = compute<kSub, w, kNzv>(t, M::read(t, w, true), 1);
    M::write(t, r, w);
    outcome = branch(t, f, r != 0);
  } else if constexpr (row.shape == kMultiplyUnsigned) {
    const uint32_t v = M::read(t, w, false);
    // Core kind 66 tests the operand for its short form, the others A.
    const uint32_t tested = t.core_kind == cpui::kChipCodeF ? v : accumulator(t, w);
    if constexpr (w == 1)
      t.r[kAL] = (t.r[kAL] & 0xFF) * v;
    else
      set_a32(t, t.r[kAL] * v);
    outcome = tested == 0 ? kProductZero : kProduct;
    advance(t, f.length);
  } else if constexpr (row.shape == kMultiplySigned) {
    const uint32_t v = M::read(t, w, false);
    bool negative;
    if constexpr (w == 1) {
      const uint32_t p = static_cast<uint32_t>(static_cast<int8_t>(t.r[kAL]) * static_cast<int8_t>(v)) & 0xFFFF;
      t.r[kAL] = p;
      negative = (p & 0x8000) != 0;
    } else {
      const int32_t p = static_cast<int16_t>(t.r[kAL]) * static_cast<int16_t>(v);
      set_a32(t, static_cast<uint32_t>(p));
      negative = p < 0;
    }
    outcome = v == 0 ? kProductZero : negative ? kProductNegative : kProduct;
    advance(t, f.length);
  } else if constexpr (row.shape == kDivideUnsigned) {
    outcome = divide_unsigned(t, w);
    advance(t, f.length);
  } else if constexpr (row.shape == kDivideSigned) {
    outcome = divide_signed(t, w, f.memory);
    advance(t, f.length);
  }
  charge(t, row, f, outcome);
}

template <size_t I>
void handler(Target& t) {
  run<I, AnyMode>(t);
}

// The operations whose usual case is tried first with no call: those
// that only read the operand into A or the flags, and the decrement and
// branch on a register.
template <size_t I, uint32_t Mode>
constexpr bool tried_first() {
  constexpr Row row = kRows[I];
  if (row.kinds != kAllKinds) return false;
  if (row.shape == kAccumulate || row.shape == kCompare || row.shape == kLogicToA || row.shape == kLoad) return true;
  return row.shape == kDecrementBranch && Mode < 8;
}

// The handler's usual case: its bytes in the page the fetch found, the
// current register bank's bytes at hand and a memory operand in a plain
// page. Whether it holds is found before anything changes, so that
// false leaves the instruction to the whole handler as it found it;
// true when the instruction is done.
template <size_t I, uint32_t Mode>
[[gnu::always_inline]] inline bool usual_case(Target& t) {
  static constexpr Row row = kRows[I];
  constexpr int w = row.width;
  constexpr uint32_t n = kEaLength[Mode] + row.own_bytes;
  if constexpr (n > 0)
    if (!operands_from_code_page(t, n)) [[unlikely]]
      return false;
  if (!register_bank_current(t)) [[unlikely]]
    return false;
  uint8_t* const bank = t.bank.bytes;
  constexpr Form f{2 + kEaLength[Mode], 2u + kEaLength[Mode] + row.own_bytes, Mode >= 8};
  if constexpr (row.shape == kDecrementBranch) {
    constexpr uint32_t at = ea::register_operand_offset(Mode, w);
    const uint32_t r = compute<kSub, w, kNzv>(t, plain_value(bank + at, w), 1);
    plain_store(bank + at, r, w);
    bank_written(t, at, r, w);
    charge(t, row, f, branch(t, f, r != 0));
    return true;
  } else {
    uint32_t v;
    if constexpr (Mode < 8) {
      v = plain_value(bank + ea::register_operand_offset(Mode, w), w);
    } else {
      constexpr uint32_t j = 2 * (Mode & 3);  // RWj of @RWj and @RWj+
      uint32_t offset;
      if constexpr (Mode < 0x10)
        offset = plain_value(bank + j, 2);
      else
        offset = ea::plain_offset(t, Mode, 2);
      const uint32_t a = ea_bank_address(t, offset, ea::bank_code_of(Mode));
      const uint8_t* p = plain_read_at(t, a, w);
      if (!p) [[unlikely]]
        return false;
      if constexpr (ea::post_increment(Mode)) {
        const uint32_t stepped = (offset + static_cast<uint32_t>(w)) & 0xFFFF;
        plain_store(bank + j, stepped, 2);
        bank_written(t, j, stepped, 2);
      }
      v = plain_value(p, w);
      add_cycles(t, misaligned_waits(a, w));
    }
    if constexpr (row.shape == kLoad) {
      load_a<w>(t, v);
    } else {
      const uint32_t r = compute<row.op, w>(t, accumulator(t, w), v);
      if constexpr (row.shape != kCompare) {
        if constexpr (w == 4)
          set_a32(t, r);
        else if constexpr (row.shape == kLogicToA && w == 1)
          t.r[kAL] = (t.r[kAL] & 0xFF00) | r;  // a byte keeps bits 8-15 of AL
        else
          t.r[kAL] = r;
      }
    }
    advance(t, f.length);
    charge(t, row, f, 0);
    return true;
  }
}

template <size_t I, uint32_t Mode>
[[gnu::noinline]] void whole_mode_handler(Target& t) {
  run<I, OneMode<Mode>>(t);
}

// The divisions keep to the routines (their outcomes are out of line);
// every other operation has a handler for each mode.
template <size_t I, uint32_t Mode>
void mode_handler(Target& t) {
  if constexpr (kRows[I].shape == kDivideUnsigned || kRows[I].shape == kDivideSigned)
    handler<I>(t);
  else if constexpr (tried_first<I, Mode>()) {
    if (!usual_case<I, Mode>(t)) [[unlikely]]
      whole_mode_handler<I, Mode>(t);
  } else {
    run<I, OneMode<Mode>>(t);
  }
}

}  // namespace wd513s1::ea_group

namespace wd513s1 {
// The handlers made for one operation and one mode, by (first byte -
// 0x70) * 256 + byte 1 (ea_group_modes.cpp).
inline constexpr int kModeFirstBytes = 9;
using ModeTable = std::array<Handler, kModeFirstBytes * 256>;
extern const ModeTable kModeHandlers;
}  // namespace wd513s1
