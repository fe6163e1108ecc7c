// Arithmetic, logic, shifts, negations and conversions; and the entry of
// every operation generator into the code walk's table.
#include "toolchain/cc/co/selection/s_cgop.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgopnd.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/co/selection/s_generators.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace cg;

namespace {

// Generates code for arithmetic, logic, shifts, negations and conversions, and enters the
// operation generators in the rule table. The usual path is the same throughout: matched splits
// the statement into operation and destination, load brings the left operand into A, one or more
// instructions work on A, and store moves the result to the destination. Some generators leave
// this path to work directly in the destination register or in memory. RW4 and its low byte R0
// serve as scratch for shift counts and divisors, so their contents do not survive those
// generators.
constexpr long kLineDivReg = 354, kLineModReg = 431;

struct Codes {
  int32_t w, l;
};

// The operation of a node kind, 16-bit and 32-bit.
Codes operation_codes(int op) {
  switch (op) {
    case kMdAdd: return {Insn::kAddw, Insn::kAddl};
    case kMdSub: return {Insn::kSubw, Insn::kSubl};
    case kMdAnd: return {Insn::kAndw, Insn::kAndl};
    case kMdOr: return {Insn::kOrw, Insn::kOrl};
    case kMdExor: return {Insn::kXorw, Insn::kXorl};
    // Both kinds of left shift fill with zeros and can share a code; right shifts differ in what
    // enters at the top.
    case kMdShftll: case kMdShftla: return {Insn::kLslw, Insn::kLsll};
    case kMdShftrl: return {Insn::kLsrw, Insn::kLsrl};
    case kMdShftra: return {Insn::kAsrw, Insn::kAsrl};
    default: return {Insn::kAddw, Insn::kAddl};
  }
}

// The width of the statement: its destination's, else the operation's.
bool statement_wide(const Matched& m) { return wide(m.dest ? int{m.dest->type} : m.op ? int{m.op->type} : int{kDkU2}); }

}  // namespace

void s_binop_reg(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const bool w = statement_wide(m);
  load(run, m.op->left, w);
  const Codes c = operation_codes(m.op->op);
  // A 16-bit operation names just the low word of the right operand, which may itself be 32 bits
  // wide.
  emit(run, w ? c.l : c.w, a(run, w ? kDkU4 : kDkU2), w ? operand(run, m.op->right) : low_word(run, m.op->right));
  store(run, m.dest, w);
}

void s_binop_const(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || !m.op->right) return;
  const bool w = statement_wide(m);
  const int kind = m.op->op;
  const Codes c = operation_codes(kind);
  const int32_t v = m.op->right->value;
  if (!w) {
    load(run, m.op->left, false);
    // Masking a word with 0xFF equals clearing its upper byte, which ZEXT does without an
    // immediate.
    if (kind == kMdAnd && (v & 0xFFFF) == 0xFF) emit(run, Insn::kZext);
    else imm_op(run, c.w, v);
    store(run, m.dest, false);
    return;
  }
  load(run, m.op->left, true);
  const uint32_t u = static_cast<uint32_t>(v);
  // Logic works on each bit alone, so a 32-bit mask can be applied as two 16-bit halves, and a
  // half that changes nothing can be left out.
  const int32_t low = static_cast<int32_t>(u & 0xFFFF), high = static_cast<int32_t>(u >> 16);
  switch (kind) {
    case kMdAnd:
      // The high half of the mask is zero, so ZEXTW clears that half of the result after the low
      // word has been masked. For 0x1234 this gives ANDW and ZEXTW, for 0xFF it gives ZEXT and
      // ZEXTW.
      if (u < 0x10000) {
        if (u == 0xFF) emit(run, Insn::kZext);
        else imm_op(run, Insn::kAndw, low);
        emit(run, Insn::kZextw);
        break;
      }
      if (low != 0xFFFF) emit(run, Insn::kAndw, a(run, kDkU2), imm(run, low));
      // The 16-bit instructions reach the low word of A, so the high word is swapped down, masked
      // and swapped back. For 0xFF00FFFF the low step is skipped and the swapped word is masked
      // with 0xFF00; for 0xFFFFFFFF nothing is emitted.
      if (u < 0xFFFF0000u) {
        emit(run, Insn::kSwapw);
        emit(run, Insn::kAndw, a(run, kDkU2), imm(run, high));
        emit(run, Insn::kSwapw);
      }
      break;
    case kMdOr:
    case kMdExor:
      // A zero half leaves its word as it is: 0x00010000 needs just the swapped step, and zero
      // needs no instruction at all.
      if (low != 0) emit(run, c.w, a(run, kDkU2), imm(run, low));
      if (u >= 0x10000) {
        emit(run, Insn::kSwapw);
        emit(run, c.w, a(run, kDkU2), imm(run, high));
        emit(run, Insn::kSwapw);
      }
      break;
    default:
      // Addition and subtraction carry from the low word into the high one, so they cannot be
      // split like the logic above and take one 32-bit instruction.
      emit(run, c.l, a(run, kDkU4), imm(run, v));
      break;
  }
  store(run, m.dest, true);
}

void s_binop_mem(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || !m.op->right) return;
  const bool w = statement_wide(m);
  const int kind = m.op->op;
  const Codes c = operation_codes(kind);
  const Mdt* cont = m.op->right;
  // The operand is formed before the left value is loaded, since forming it may itself use A.
  MemoryOperand mem = memory_operand(run, cont, cont->type);
  const int code = w ? c.l : c.w;
  // A byte in memory cannot be the operand of a 16-bit or 32-bit instruction, which would read its
  // neighbours too, so it is loaded into A first.
  if (is_byte(cont->type) || mem.flagged) {
    // The memory value goes first; A, left gives the operands the other
    // way round, which the subtraction turns back.
    load_memory(run, mem, cont->type);
    emit(run, code, a(run, w ? kDkU4 : kDkU2), w ? operand(run, m.op->left) : low_word(run, m.op->left));
    // With 10 on the left and 3 in memory, A holds 3 - 10 = -7, and the negation gives 7. The
    // other operations here give the same result in either order.
    if (kind == kMdSub) {
      if (w) negate_long_a(run);
      else emit(run, Insn::kNegw, a(run, kDkU2));
    }
  } else {
    load(run, m.op->left, w);
    // The volatile mark is set after the left operand has been loaded, so that it goes to the
    // instruction that reads the memory and not to that load.
    if (mem.volatile_access) volatile_next(run);
    emit(run, code, a(run, w ? kDkU4 : kDkU2), mem.node);
  }
  store(run, m.dest, w);
}

void s_shift_reg(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const bool w = statement_wide(m);
  load(run, m.op->left, w);
  // The count is moved as a word into RW4 and used as a byte from R0, the low byte of the same
  // register: a count of 3 puts 0x0003 in RW4 and 3 in R0. Whatever RW4 held before is lost.
  emit(run, Insn::kMovw, reg(run, kRW4, kDkU2), low_word(run, m.op->right));
  const Codes c = operation_codes(m.op->op);
  emit(run, w ? c.l : c.w, a(run, w ? kDkU4 : kDkU2), reg(run, kR0, kDkU1));
  store(run, m.dest, w);
}

void s_shift_const(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || !m.op->right) return;
  const bool w = statement_wide(m);
  load(run, m.op->left, w);
  const Codes c = operation_codes(m.op->op);
  const int code = w ? c.l : c.w;
  const int32_t n = m.op->right->value;
  // Up to three one-bit shifts are emitted in a row, which needs no count register. A count of
  // zero does not match and takes the general path below.
  if (!w && n >= 1 && n <= 3) {
    for (int i = 0; i < n; ++i) emit(run, code, a(run, kDkU2));
  } else if (!w && n == 8) {
    // A shift by 8 moves a whole byte, and the order of the two steps matters. Arithmetic right
    // turns 0x8034 into 0x3480 and then 0xFF80; left turns 0x1234 into 0x0034 and then 0x3400;
    // logical right turns it into 0x3412 and then 0x0012.
    if (code == Insn::kAsrw) emit(run, Insn::kSwap), emit(run, Insn::kExt);
    else if (code == Insn::kLslw) emit(run, Insn::kZext), emit(run, Insn::kSwap);
    else emit(run, Insn::kSwap), emit(run, Insn::kZext);
  } else if (w && n == 16) {
    // The same idea with words: left by 16 turns 0x12345678 into 0x00005678 and then 0x56780000.
    if (code == Insn::kAsrl) emit(run, Insn::kSwapw), emit(run, Insn::kExtw);
    else if (code == Insn::kLsll) emit(run, Insn::kZextw), emit(run, Insn::kSwapw);
    else emit(run, Insn::kSwapw), emit(run, Insn::kZextw);
  } else if (run.be.chip_series == 0) {
    // Series 0 takes the count as an immediate; for the others it has to go through R0, which is
    // overwritten.
    emit(run, code, a(run, w ? kDkU4 : kDkU2), imm(run, n));
  } else {
    emit(run, Insn::kMov, reg(run, kR0, kDkU1), imm(run, n));
    emit(run, code, a(run, w ? kDkU4 : kDkU2), reg(run, kR0, kDkU1));
  }
  store(run, m.dest, w);
}

void s_mult_reg(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  load(run, m.op->left, false);
  // The unsigned multiply serves signed operands too, because the low 16 bits of the product are
  // the same: -2 times 3 is 0xFFFE times 3, or 0x2FFFA, whose low word 0xFFFA is -6.
  emit(run, Insn::kMuluw, a(run, kDkU2), low_word(run, m.op->right));
  store(run, m.dest, false);
}

void s_div_reg(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  // Unlike most generators here, a missing operation is an internal error and not a silent return,
  // and so is a 32-bit division.
  if (!m.op || wide(m.op->type)) co_internal_error(run, kBe5b, "s_cgop", "s_div_reg", kLineDivReg);
  const bool sign = !is_unsigned(m.op->type);
  load(run, m.op->left, false);
  // The division takes a 32-bit dividend from A, so the word is first widened by the signedness of
  // the operation: -7 becomes 0xFFFFFFF9 when signed.
  emit(run, sign ? Insn::kExtw : Insn::kZextw);
  emit(run, Insn::kMovw, reg(run, kRW4, kDkU2), low_word(run, m.op->right));
  emit(run, sign ? Insn::kDivw : Insn::kDivuw, a(run, kDkU2), reg(run, kRW4, kDkU2));
  store(run, m.dest, false);
}

void s_mod_reg(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || wide(m.op->type)) co_internal_error(run, kBe5b, "s_cgop", "s_mod_reg", kLineModReg);
  const bool sign = !is_unsigned(m.op->type);
  // The dividend goes into A before the divisor is moved, so the destination may be the dividend's
  // own register, as in x = x % y.
  load(run, m.op->left, false);
  emit(run, sign ? Insn::kExtw : Insn::kZextw);
  // The remainder is left in the divisor's register, which must not be A:
  // without a destination of its own it is RW4.
  const bool own = m.dest && !is_a(m.dest);
  Mdt* const divisor = own ? low_word(run, m.dest) : reg(run, kRW4, kDkU2);
  // The move is left out when the divisor already sits in the destination register. Otherwise a
  // copy of the node is emitted, because the original is still needed as the operand of the
  // division. For 17 % 5 into RW2, A gets 17, RW2 gets 5, and the remainder 2 replaces the 5.
  if (!same_register(m.dest, m.op->right) || !own)
    emit(run, Insn::kMovw, md_copy_tree(run, divisor), low_word(run, m.op->right));
  emit(run, sign ? Insn::kModw : Insn::kModuw, divisor);
  // A destination in A is filled from RW4; with no destination at all the remainder simply stays
  // in RW4.
  if (!own && m.dest) emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRW4, kDkU2));
}

void s_not(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const bool w = statement_wide(m);
  const Mdt* x = m.op->left;
  // When source and destination are one register other than A, the bits are inverted there and A
  // keeps its contents.
  const bool in_place = m.dest && same_register(m.dest, x) && !is_a(m.dest);
  if (!w) {
    if (in_place) {
      emit(run, Insn::kNotw, low_word(run, m.dest));
      return;
    }
    load(run, x, false);
    emit(run, Insn::kNotw, a(run, kDkU2));
    store(run, m.dest, false);
    return;
  }
  if (in_place) {
    // Parts 1 and 2 are the low and high words; inversion has no carry, so the two are
    // independent.
    emit(run, Insn::kNotw, operand(run, m.dest, 1));
    emit(run, Insn::kNotw, operand(run, m.dest, 2));
    return;
  }
  load(run, x, true);
  // NOTW inverts the low word of A, so the high word is swapped down for a second one: 0x0000FFFF
  // becomes 0, stays 0 through the swap, then turns into 0x0000FFFF and finally 0xFFFF0000.
  emit(run, Insn::kNotw, a(run, kDkU2));
  emit(run, Insn::kSwapw);
  emit(run, Insn::kNotw, a(run, kDkU2));
  emit(run, Insn::kSwapw);
  store(run, m.dest, true);
}

void s_umin_float(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const Mdt* x = m.op->left;
  if (!m.dest || is_a(m.dest)) {
    // The value is wanted in A: its high word is AH.
    load(run, x, true);
    emit(run, Insn::kSwapw);
    // The sign is the top bit of the high word: 1.0 is 0x3F800000, and 0x3F80 becomes 0xBF80.
    emit(run, Insn::kXorw, a(run, kDkU2), imm(run, 0x8000));
    emit(run, Insn::kSwapw);
    return;
  }
  // The value is copied first and the sign is then flipped in the destination's high word, as A is
  // needed for the mask.
  if (!same_register(m.dest, x)) {
    load(run, x, true);
    store(run, m.dest, true);
  }
  emit(run, Insn::kMovw, a(run, kDkU2), imm(run, 0x8000));
  emit(run, Insn::kXorw, operand(run, m.dest, 2), a(run, kDkU2));
}

void s_umin_double(CcRun& run, Mdt* root) {
  if (!root || root->op != kMdMove || !root->left || !root->right || !root->right->left) return;
  const Mdt* to = root->left;                 // cont(address)
  const Mdt* from = root->right->left;        // cont(address)
  if (!to->left || !from->left) return;
  const int size = root->type == kDkR4 ? 4 : 8;
  // The sign byte: the top byte of the value.
  flip_sign_byte(run, from, to, size - 1);
  // With both addresses in the same register the value is negated in place, and the flipped byte
  // is the whole change.
  if (same_register(to->left, from->left)) return;
  // One byte less than the size is copied, 7 for a double, so that the flipped top byte at the
  // destination is not overwritten by the old one.
  Mdt* count = md_const(run, size - 1, kDkU2);
  s_inline_block_copy(run, to->left, from->left, count, nullptr);
  md_release_tree(run, count);
}

void s_conv(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const Mdt* x = m.op->left;
  if (!x) return;
  const int to = m.op->type, from = x->type;
  const bool from_signed = from == kDkI1 || from == kDkI2 || from == kDkI4;
  int extend = 0;
  bool long_result = false;
  // Conversion to a byte depends on the target's signedness and conversion to 32 bits on the
  // source's. The i2 value 0x0180 becomes 0xFF80 as i1 and 0x0080 as u1, while an i2 of 0xFFFE
  // becomes 0xFFFFFFFE as i4 or u4.
  if (to == kDkI1 && (from == kDkI2 || from == kDkI4 || from == kDkU1 || from == kDkU2 || from == kDkU4)) {
    extend = Insn::kExt;
  } else if ((to == kDkI4 || to == kDkU4) && (from == kDkI1 || from == kDkI2)) {
    extend = Insn::kExtw, long_result = true;
  } else if ((to == kDkI4 || to == kDkU4) && (from == kDkU1 || from == kDkU2)) {
    extend = Insn::kZextw, long_result = true;
  } else if (to == kDkU1 && (from_signed || from == kDkU2 || from == kDkU4)) {
    extend = Insn::kZext;
  }
  if (extend) {
    // The low word is enough even for a 32-bit source, since the extension rebuilds everything
    // above the part that is kept.
    load(run, x, false);
    emit(run, extend);
    store(run, m.dest, long_result);
    return;
  }
  // From here on the bits stay as they are, so a value already in its destination needs no
  // instruction.
  if (!m.dest || same_register(m.dest, x)) return;
  if (wide(to) && wide(from)) {
    load(run, x, true);
    store(run, m.dest, true);
  } else if (is_a(m.dest) || is_a(x)) {
    load(run, x, false);
    store(run, m.dest, false);
  } else {
    // Neither side is A, so a direct move does the job and leaves A untouched.
    emit(run, Insn::kMovw, low_word(run, m.dest), low_word(run, x));
  }
}

void s_pconv(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || !m.op->left) return;
  const Mdt* x = m.op->left;
  const bool to_wide = wide(m.op->type);
  if (to_wide && !wide(x->type)) {
    // The bank of the address's space: code for a code address.
    emit(run, Insn::kMov, a(run, kDkU2), reg(run, m.op->value ? kRegPCB : kRegDTB, kDkU1));
    // This load pushes the bank from the low word of A into the high word, so it must come second;
    // the wide store then takes bank and offset together.
    emit(run, Insn::kMovw, a(run, kDkU2), low_word(run, x));
    store(run, m.dest, true);
  } else if (to_wide) {
    load(run, x, true);
    store(run, m.dest, true);
  } else if (m.dest && !same_register(m.dest, x)) {
    // A 32-bit address turned into a 16-bit one keeps its low word, the offset, and loses the
    // bank.
    if (is_a(m.dest) || is_a(x)) {
      load(run, x, false);
      store(run, m.dest, false);
    } else {
      emit(run, Insn::kMovw, low_word(run, m.dest), low_word(run, x));
    }
  }
}

void register_operation_generators(GeneratorTable& table) {
  struct Entry {
    int rule;
    CodeGenerator generate;
  };
  static constexpr Entry kEntries[] = {
      {5, s_conv},           {6, s_asm_text},       {21, s_umin_double},   {22, s_umin_double},
      {23, s_umin_float},    {24, s_addr_frame},    {25, s_addr_frame},    {26, s_binop_const},
      {27, s_binop_reg},     {28, s_binop_reg},     {29, s_addr_symbol},   {30, s_binop_const},
      {31, s_binop_mem},     {32, s_binop_reg},     {33, s_binop_const},   {34, s_binop_mem},
      {35, s_binop_reg},     {36, s_binop_const},   {37, s_binop_mem},     {38, s_binop_reg},
      {39, s_binop_const},   {40, s_binop_mem},     {41, s_binop_reg},     {42, s_binop_const},
      {43, s_binop_mem},     {44, s_shift_reg},     {45, s_shift_const},   {46, s_shift_reg},
      {47, s_shift_const},   {48, s_shift_reg},     {49, s_shift_const},   {50, s_shift_reg},
      {51, s_shift_const},   {52, s_mult_reg},      {53, s_div_reg},       {54, s_mod_reg},
      {55, s_not},           {56, s_cmp_reg},       {57, s_cmp_const},     {58, s_cmp_mem},
      {59, s_cmp_flags},     {60, s_branch_reg},    {61, s_branch_const},  {62, s_branch_mem},
      {63, s_branch_flags},  {64, s_jump_table},    {65, s_goto},          {66, s_stack_adjust},
      {67, s_call_direct},   {68, s_call_direct},   {69, s_call_direct},   {70, s_call_reg},
      {71, s_call_reg},      {72, s_call_reg},      {73, s_call_mem},      {74, s_call_mem},
      {75, s_call_mem},      {76, s_hparam_load},   {77, s_return},        {78, s_lib_call},
      {79, s_lib_call},      {80, s_lib_call},      {106, s_pconv},        {107, s_addr_frame},
      {112, s_branch_bit_clear}, {113, s_branch_bit_clear}, {114, s_branch_bit_set}, {115, s_branch_bit_set},
      {126, s_bra_bbtest},   {127, s_bra_bbtest},   {128, s_bra_bbtest},   {129, s_bra_bbtest},
  };
  // Rules count from 1, so the slot is one lower. If a rule were listed twice, the later entry
  // would win.
  for (const Entry& e : kEntries) table[static_cast<size_t>(e.rule - 1)] = e.generate;
}

}  // namespace cc
