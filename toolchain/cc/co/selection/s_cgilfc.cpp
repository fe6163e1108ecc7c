// The inline routines: interrupt control, the vector table, the 16-bit
// multiply, divide and modulo, the wait, and the block copy that structure
// copies and returns use.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/co/selection/s_generators.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace cg;

namespace {

constexpr long kLineIllegalInline = 236;

// Routine numbers as found in the value of a kMdInline node. Names such as kMul and kDiv also
// exist in Insn with other values, so instruction codes are written with the Insn prefix.
enum Inline {
  kDi = 1, kEi = 2, kSetIl = 3, kSetVect = 4, kMul = 5, kMulu = 6, kDiv = 7, kDivu = 8, kMod = 9, kModu = 10,
  kBlockCopy = 14, kWaitNop = 17,
};

bool optimised(const CcRun& run) { return run.opt.level != 0; }

// A missing operand counts as not constant, so callers still have to test for null.
bool is_constant(const Mdt* n) { return n && n->op == kMdConst; }

// The address register's word: the whole register of a 16-bit address,
// else its low (1) or high (2) word.
Mdt* address_word(CcRun& run, const Mdt* address, int part) {
  if (!wide(address->type)) return operand(run, address, 0);
  return operand(run, address, part);
}

bool in_rw0(const Mdt* n) { return is_register(n) && n->reg == kRW0; }

// Step 2 of the copy: a small constant count goes into RW0 through A
// before A is needed for the addresses.
bool early_count(CcRun& run, const Mdt* count, const Mdt* first, const Mdt* second) {
  // Null, a run-time count, zero and anything above 15 are left to count_to_rw0, which moves the
  // count straight into RW0.
  if (!is_constant(count) || count->value < 1 || count->value > 15) return false;
  if (run.be.speed != 0 || !(run.be.target_flags & kTargetEnh0032)) return false;
  // An address held in RW0 would be destroyed by the count before it is read.
  if (in_rw0(first) || in_rw0(second)) return false;
  emit(run, Insn::kMovn, a(run, kDkU2), imm(run, count->value));
  emit(run, Insn::kMovw, reg(run, kRW0, kDkU2), a(run, kDkU2));
  return true;
}

// Runs after both addresses are in A, so the count must reach RW0 without passing through A. A
// null count leaves RW0 as it is, and of a 32-bit count the low word is used.
void count_to_rw0(CcRun& run, const Mdt* count, bool loaded) {
  if (loaded || !count) return;
  if (is_constant(count)) emit(run, Insn::kMovw, reg(run, kRW0, kDkU2), imm(run, count->value));
  else if (!in_rw0(count)) emit(run, Insn::kMovw, reg(run, kRW0, kDkU2), low_word(run, count));
}

Mdt* bank(CcRun& run, int32_t r) { return reg(run, r, kDkU1); }

}  // namespace

// Copies with MOVSI, which takes the destination offset from the high word of A, the source offset
// from the low word and the byte count from RW0. Far operands get their banks into ADB and DTB
// first, and what was pushed is restored in reverse order.
void s_inline_block_copy(CcRun& run, Mdt* destination, Mdt* source, Mdt* count, Mdt* result) {
  if (!destination || !source) co_internal_error(run, kBe5b, "s_cgilfc", "s_inline_main", kLineIllegalInline);
  const bool save_count = optimised(run);
  uint32_t depth = 0;
  // RW0 is about to become the counter, so under optimisation its old value is kept on the stack.
  if (save_count) {
    emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRW0, kDkU2));
    emit(run, Insn::kPushw, a(run, kDkU2));
    depth += 2;
  }
  const bool loaded = early_count(run, count, destination, source);
  const bool far_to = wide(destination->type), far_from = wide(source->type);
  // With both operands far, two bank registers are needed: DTB takes the source bank and ADB the
  // destination bank. DTB is pushed first because ordinary data accesses depend on it.
  if (far_to && far_from) {
    depth += 2;
    emit(run, Insn::kMov, a(run, kDkU2), bank(run, kRegDTB));
    emit(run, Insn::kPushw, a(run, kDkU2));
    emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, source, 2));
    emit(run, Insn::kMov, bank(run, kRegDTB), a(run, kDkU2));
    emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, destination, 2));
    emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
  } else if (far_to) {
    // The near source stays in the DTB bank, so ADB is enough for the destination.
    emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, destination, 2));
    emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
  } else if (far_from) {
    emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, source, 2));
    emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
  }
  // Bytes pushed at the deepest point: an optimised far to far copy needs 2 + 2 = 4, a near one
  // without optimisation 0.
  push_depth_at_least(run, depth);
  // Loading A moves its old low word into the high word, so after these two loads the destination
  // is in AH and the source in AL. Swapping them would copy the wrong way.
  emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, destination, 1));
  emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, source, 1));
  count_to_rw0(run, count, loaded);
  // The destination bank is named first. DTB is right for the source in both far cases here,
  // because it was loaded with the source bank when that is far too.
  if (far_to) emit(run, Insn::kMovsi, bank(run, kRegADB), bank(run, kRegDTB));
  else emit(run, Insn::kMovsi, bank(run, kRegDTB), bank(run, far_from ? kRegADB : kRegDTB));
  // DTB was pushed after RW0, so it has to come off the stack before RW0 does.
  if (far_to && far_from) {
    emit(run, Insn::kPopw, a(run, kDkU2));
    emit(run, Insn::kMov, bank(run, kRegDTB), a(run, kDkU2));
  }
  // The copy yields the destination address. It is moved when the result is a register other than
  // the one that already holds it.
  if (result && is_register(result) && !same_register(result, destination)) {
    if (wide(result->type)) {
      load(run, destination, true);
      store(run, result, true);
    } else {
      emit(run, Insn::kMovw, low_word(run, result), address_word(run, destination, 1));
    }
  }
  if (save_count) {
    emit(run, Insn::kPopw, a(run, kDkU2));
    emit(run, Insn::kMovw, reg(run, kRW0, kDkU2), a(run, kDkU2));
  }
}

namespace {

// Writes the 32-bit handler address into the vector table through ADB and RW7. Both registers and
// A are overwritten.
void set_vector(CcRun& run, const Mdt* vector, const Mdt* handler) {
  if (run.be.chip_series == 0) {
    emit(run, Insn::kMov, bank(run, kRegADB), imm(run, 255));
  } else {
    emit(run, Insn::kMov, a(run, kDkU2), imm(run, 255));
    emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
  }
  // The table ends at 0xFFFF in bank 0xFF: vector n is 4 bytes each from
  // the top down.
  if (is_constant(vector)) {
    // Vector 0 gives 4 * 0x3FFF = 0xFFFC and vector 8 gives 4 * 0x3FF7 = 0xFFDC.
    const int32_t at = static_cast<int32_t>((4 * (0x3FFF - static_cast<int64_t>(vector->value))) & 0xFFFF);
    emit(run, Insn::kMovw, reg(run, kRW7, kDkU2), imm(run, at));
  } else {
    // The same sum at run time. Loading the vector moves 0xFFFC into AH, the two shifts multiply
    // AL by 4, and SUBW A leaves AH - AL: for vector 8, 0xFFFC - 0x20 = 0xFFDC.
    emit(run, Insn::kMovw, a(run, kDkU2), imm(run, 0xFFFC));
    emit(run, Insn::kMovw, a(run, kDkU2), low_word(run, vector));
    emit(run, Insn::kLslw, a(run, kDkU2));
    emit(run, Insn::kLslw, a(run, kDkU2));
    emit(run, Insn::kSubw, a(run, kDkU2));
    emit(run, Insn::kMovw, reg(run, kRW7, kDkU2), a(run, kDkU2));
  }
  if (handler && wide(handler->type)) {
    load(run, handler, true);
  } else {
    // A near handler lies in the current code bank. PCB is loaded first so that loading the offset
    // moves it into the high word, which makes A the full far address.
    emit(run, Insn::kMov, a(run, kDkU2), bank(run, kRegPCB));
    if (handler) emit(run, Insn::kMovw, a(run, kDkU2), low_word(run, handler));
  }
  emit(run, Insn::kMovl, qualified(run, bank(run, kRegADB), indirect(run, reg(run, kRW7, kDkU2))), a(run, kDkU4));
}

// A constant level goes directly into ILM. One known only at run time is merged into PS by way of
// the stack, with R0 and A overwritten.
void set_level(CcRun& run, const Mdt* level) {
  volatile_next(run);
  if (is_constant(level)) {
    emit(run, Insn::kMov, reg(run, kRegILM, kDkU1), imm(run, level->value));
    return;
  }
  // The level is the top three bits of PS.
  if (level) load(run, level, false);
  // Shifting by 13 puts the level into bits 13 to 15: level 5 becomes 0xA000.
  emit(run, Insn::kMov, reg(run, kR0, kDkU1), imm(run, 13));
  emit(run, Insn::kLslw, a(run, kDkU2), reg(run, kR0, kDkU1));
  // PS reaches A through the stack, and the pop moves the shifted level into AH.
  emit(run, Insn::kPushw, reg(run, kRegPS, kDkU2));
  emit(run, Insn::kPopw, a(run, kDkU2));
  // 8191 is 0x1FFF and keeps all but the old level; ORW A then joins AH and AL. With PS at 0x61C0
  // and level 5 this gives 0x01C0, then 0xA1C0.
  emit(run, Insn::kAndw, a(run, kDkU2), imm(run, 8191));
  emit(run, Insn::kOrw, a(run, kDkU2));
  emit(run, Insn::kPushw, a(run, kDkU2));
  emit(run, Insn::kPopw, reg(run, kRegPS, kDkU2));
  push_depth_at_least(run, 2);
}

}  // namespace

// Must list the same numbers as the switch in s_inline_main, which raises an internal error for a
// number it does not handle.
bool s_inline_expands(int number) {
  switch (number) {
    case kDi: case kEi: case kSetIl: case kSetVect: case kMul: case kMulu: case kDiv: case kDivu: case kMod:
    case kModu: case kBlockCopy: case kWaitNop:
      return true;
    default:
      return false;
  }
}

// Takes the operands from the argument node and the result from the matched destination. A missing
// operand in the arithmetic and copy cases breaks out of the switch into the error at the end.
void s_inline_main(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  const Mdt* n = m.op;
  if (!n || n->op != kMdInline) co_internal_error(run, kBe5b, "s_cgilfc", "s_inline_main", kLineIllegalInline, "illegal inline No.");
  const Mdt* args = n->left && n->left->op == kMdIlarg ? n->left : nullptr;
  const Mdt* first = args ? args->left : nullptr;
  const Mdt* second = args ? args->right : nullptr;
  const Mdt* dest = m.dest && is_register(m.dest) ? m.dest : nullptr;
  switch (n->value) {
    case kDi:
      volatile_next(run);
      // 191 is 0xBF and clears bit 6 of CCR, the interrupt enable flag; the other flags are kept.
      emit(run, Insn::kAnd, reg(run, kRegCCR, kDkU1), imm(run, 191));
      return;
    case kEi:
      volatile_next(run);
      // 64 is 0x40 and sets the same bit.
      emit(run, Insn::kOr, reg(run, kRegCCR, kDkU1), imm(run, 64));
      return;
    case kSetIl:
      set_level(run, first);
      return;
    case kSetVect:
      set_vector(run, first, second);
      return;
    case kMul:
    case kMulu:
      if (!first || !second) break;
      load(run, first, false);
      // The product of two words fills all 32 bits of A, hence the long store when there is a
      // destination.
      emit(run, n->value == kMul ? Insn::kMulw : Insn::kMuluw, a(run, kDkU2), low_word(run, second));
      if (dest) store(run, dest, true);
      return;
    case kDiv:
    case kDivu:
    case kMod:
    case kModu: {
      if (!first || !second) break;
      // The dividend is 32 bits wide and is loaded first, so the divisor may then overwrite the
      // destination register even if that held the dividend.
      load(run, first, true);
      // The divisor's register keeps the remainder; A must not be it.
      const bool own = dest && !is_a(dest);
      // The working register is the destination itself if that is a register other than A, else
      // RW7.
      auto p = [&] { return own ? low_word(run, dest) : reg(run, kRW7, kDkU2); };
      emit(run, Insn::kMovw, p(), low_word(run, second));
      if (n->value == kDiv || n->value == kDivu) {
        // For 17 / 5, A becomes 3 and the working register 2, so the quotient has to be copied
        // over the remainder.
        emit(run, n->value == kDiv ? Insn::kDivw : Insn::kDivuw, a(run, kDkU2), p());
        emit(run, Insn::kMovw, p(), a(run, kDkU2));
      } else {
        // The remainder is already where it belongs, in the working register, so no move follows.
        emit(run, n->value == kMod ? Insn::kModw : Insn::kModuw, p());
      }
      // With A as destination the work was done in RW7, and both quotient and remainder end up
      // there.
      if (dest && is_a(dest)) emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRW7, kDkU2));
      return;
    }
    case kBlockCopy:
      if (!first || !second) break;
      // The destination goes in unfiltered, since the copy tests for itself whether it is a
      // register.
      s_inline_block_copy(run, const_cast<Mdt*>(first), const_cast<Mdt*>(second), n->right, m.dest);
      return;
    case kWaitNop:
      volatile_next(run);
      emit(run, Insn::kNop);
      return;
    default:
      break;
  }
  co_internal_error(run, kBe5b, "s_cgilfc", "s_inline_main", kLineIllegalInline, "illegal inline No.");
}

// Copies a returned structure into the area the caller provides. Only the source comes from the
// tree; the destination address is read from the top of the stack, and RW0 is not preserved.
void s_inline_return(CcRun& run, Mdt* root) {
  const Mdt* n = root && root->op == kMdMove ? root->right : nullptr;
  const Mdt* args = n && n->left && n->left->op == kMdIlarg ? n->left : nullptr;
  const Mdt* source = args ? args->right : nullptr;
  if (!n || !source) co_internal_error(run, kBe5b, "s_cgilfc", "s_inline_return", kLineIllegalInline);
  const Mdt* count = n->right;
  const bool loaded = early_count(run, count, source, nullptr);
  const bool far_from = wide(source->type);
  if (far_from) {
    emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, source, 2));
    emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
  }
  // The caller's return area: its address is the hidden parameter.
  emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRegSP, kDkU2));
  Mdt* at = indirect(run, a(run, kDkU2));
  const bool far_model = run.opt.model == 'C' || run.opt.model == 'L';
  // Reads the address SP points to. In models C and L the access names SPB explicitly.
  emit(run, Insn::kMovw, a(run, kDkU2), far_model ? qualified(run, bank(run, kRegSPB), at) : at);
  // This load moves the address of the return area into AH, where MOVSI expects the destination.
  emit(run, Insn::kMovw, a(run, kDkU2), address_word(run, source, 1));
  count_to_rw0(run, count, loaded);
  // The return area is addressed in the stack bank, whatever the bank of the source.
  emit(run, Insn::kMovsi, bank(run, kRegSPB), bank(run, far_from ? kRegADB : kRegDTB));
}

// Rules count from 1 and the table from 0, hence the r - 1. The table must have at least 125
// entries.
void register_inline_generators(GeneratorTable& table) {
  for (int r = 81; r <= 86; ++r) table[static_cast<size_t>(r - 1)] = s_rsc_call_code;
  for (int r = 87; r <= 100; ++r) table[static_cast<size_t>(r - 1)] = s_inline_main;
  table[125 - 1] = s_inline_return;
}

}  // namespace cc
