// Calls and library calls with the release of their arguments, the
// addresses of symbols and frame objects, the stack's bank, the stack
// adjustment, the hidden parameter and inline assembly text.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace cg;

namespace {

constexpr long kLineCallTarget = 1210, kLineLibNumber = 1290;
constexpr int kLoadSpb = 39;

bool far_data_model(const CcRun& run) { return run.opt.model == 'C' || run.opt.model == 'L'; }

bool double_type(int t) { return dk_is_eight_byte(static_cast<unsigned>(t)); }
bool long_result(int t) { return t == kDkI4 || t == kDkU4 || t == kDkR4; }

// The call instruction: its code becomes CALL or CALLP by its type when
// the final fix-up has the real operands.
Mdt* call_instruction(CcRun& run, Mdt* target, bool near) {
  Mdt* n = emit(run, kMdCall, target);
  n->type = near ? kDkU2 : kDkU4;
  return n;
}

void library_call(CcRun& run, int number) {
  run.co.lib_used[static_cast<size_t>(number)] = 1;
  s_stack_add_call(run, kLibraryNames[number], 'E');
  call_instruction(run, name(run, kLibraryNames[number]), false);
}

// The bytes a call's release gives back: ADDSP #n, or POPW AH for two;
// 0 for another instruction.
int32_t released_bytes(const Mdtc* s) {
  const Mdt* t = s ? s->tree : nullptr;
  if (!t || !t->left) return 0;
  if (t->op == Insn::kPopw) return t->left->op == kMdReg && t->left->reg == kRegAH ? 2 : 0;
  if (t->op == Insn::kAddsp && t->left->op == kMdImmediate && t->left->right && t->left->right->op == kMdNumber)
    return t->left->right->value;
  return 0;
}

// Under the addsp chip flag the release of the previous call, when it is
// the instruction right before this call, is taken into this call's
// release: its byte count, and it is removed.
int32_t take_previous_release(CcRun& run) {
  if (!(run.be.chip_flags & kChipAddsp)) return 0;
  Mdtc* p = previous_instruction(run);
  const int32_t bytes = released_bytes(p);
  if (bytes <= 0) return 0;
  const Mdtc* before = p->prev;
  while (before && before->tree && before->tree->op == kMdSid) before = before->prev;
  if (!before || !before->tree || before->tree->op != kMdCall) return 0;
  s_remove_instruction(run, run.co.names.block, p);
  return bytes;
}

// A memory operand that is a symbol plus displacements alone.
bool direct_address(const Mdt* m) {
  while (m && m->op == kMdOffset) m = m->left;
  return m && m->op == kMdName;
}

enum class Target { kDirect, kRegister, kMemory };

// The stack listing's class of a callee: S for a static procedure of the
// unit, E for any other.
char callee_class(const IrRecord* callee) {
  const PudRec* p = callee->kind == kKindPud   ? reinterpret_cast<const PudRec*>(callee)
                    : callee->kind == kKindErd ? reinterpret_cast<const ErdRec*>(callee)->pud
                                               : nullptr;
  return p && p->sclass == 3 ? 'S' : 'E';
}

void call(CcRun& run, Mdt* root, Target kind) {
  const Matched m = matched(root);
  const Mdt* c = m.op;
  if (!c || c->op != kMdCall || !c->left) co_internal_error(run, kBe5b, "s_cgcall", "s_call_direct", kLineCallTarget);
  const int rt = c->type;
  const int32_t pushed = c->right ? c->right->value : 0;
  const int32_t merged = take_previous_release(run);
  // A double result's area lies above the arguments: its address goes in
  // A right before the call, after whatever the target's address needed
  // A for.
  auto result_area = [&] {
    if (!double_type(rt)) return;
    emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRegSP, kDkU2));
    if (pushed >= 1 && pushed <= 15) {
      emit(run, Insn::kMovn, a(run, kDkU2), imm(run, pushed));
      emit(run, Insn::kAddw, a(run, kDkU2));
    } else if (pushed > 15) {
      emit(run, Insn::kAddw, a(run, kDkU2), imm(run, pushed));
    }
  };
  const Mdt* t = c->left;
  switch (kind) {
    case Target::kDirect: {
      IrRecord* callee = t->sym;
      if (!callee) co_internal_error(run, kBe5b, "s_cgcall", "s_call_direct", kLineCallTarget);
      const uint8_t call_kind = callee_call_kind(callee);
      result_area();
      const std::string callee_name = s_symbol_name(run, callee);
      call_instruction(run, name(run, callee_name), call_kind == 1);
      s_stack_add_call(run, callee_name, callee_class(callee));
      break;
    }
    case Target::kRegister:
      result_area();
      call_instruction(run, indirect(run, operand(run, t)), !wide(t->type));
      s_stack_add_call(run, kStackPointerCallName, kStackPointerCall);
      break;
    case Target::kMemory: {
      if (!t->left) co_internal_error(run, kBe5b, "s_cgcall", "s_call_mem", kLineCallTarget);
      Mdt* mem = s_doing_memory(run, t->left);
      const bool near = !wide(t->type);
      // The volatile mark goes to the instruction that reads the pointer.
      if (direct_address(mem)) {
        result_area();
        if (t->flags & kMdtVolatile) volatile_next(run);
        call_instruction(run, indirect(run, mem), near);
        break;
      }
      if (t->flags & kMdtVolatile) volatile_next(run);
      if (near) {
        // A call takes a pointer in memory only at a direct address: any
        // other goes through RW4, which the call overwrites anyway.
        emit(run, Insn::kMovw, reg(run, kRW4, kDkU2), mem);
        result_area();
        call_instruction(run, indirect(run, reg(run, kRW4, kDkU2)), true);
      } else if (rt == kDkStruct || rt == kDkUnion) {
        // A holds the structure result's address already: the pointer
        // comes into RL2 word by word, past A.
        emit(run, Insn::kMovw, reg(run, kRW4, kDkU2), mem);
        emit(run, Insn::kMovw, reg(run, kRW5, kDkU2), s_operand_plus(run, mem, 2));
        call_instruction(run, indirect(run, reg(run, kRL2, kDkU4)), false);
      } else {
        emit(run, Insn::kMovl, a(run, kDkU4), mem);
        emit(run, Insn::kMovl, reg(run, kRL2, kDkU4), a(run, kDkU4));
        result_area();
        call_instruction(run, indirect(run, reg(run, kRL2, kDkU4)), false);
      }
      s_stack_add_call(run, kStackPointerCallName, kStackPointerCall);
      break;
    }
  }
  const int32_t release = pushed + merged;
  if (release > 0) {
    if (release == 2 && !merged && !double_type(rt) && !long_result(rt)) emit(run, Insn::kPopw, reg(run, kRegAH, kDkU2));
    else emit(run, Insn::kAddsp, imm(run, release));
  }
  if (!double_type(rt)) store(run, m.dest, wide(rt));
}

}  // namespace

void s_call_direct(CcRun& run, Mdt* root) { call(run, root, Target::kDirect); }
void s_call_reg(CcRun& run, Mdt* root) { call(run, root, Target::kRegister); }
void s_call_mem(CcRun& run, Mdt* root) { call(run, root, Target::kMemory); }

void s_lib_call(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || m.op->op != kMdLib || m.op->value < 0 || m.op->value >= kLibraryCount)
    co_internal_error(run, kBe5b, "s_cgcall", "s_lib_call", kLineLibNumber);
  const int number = m.op->value;
  library_call(run, number);
  if (number >= kLibMemcpyFirst && number <= kLibMemcpyLast) emit(run, Insn::kAddsp, imm(run, 10));
  if (m.dest) store(run, m.dest, long_result(m.dest->type) || long_result(m.op->type));
}

void s_stack_bank(CcRun& run, bool run_time_test) {
  const PudRec* p = run.co.proc;
  int bank = -1;
  if (run.be.chip_series == 0) bank = kRegSPB;
  else if ((p && (p->co_flags2 & kPudCoInterrupt)) || (run.be.chip_flags & kChipSsb)) bank = kRegSSB;
  else if (!(run.be.chip_flags & kChipExcept) && p) {
    const unsigned marks = p->bank_marks & (kStackMarkSsb | kStackMarkUsb);
    if (marks == kStackMarkSsb) bank = kRegSSB;
    else if (marks == kStackMarkUsb) bank = kRegUSB;
  }
  if (bank >= 0) {
    emit(run, Insn::kMov, a(run, kDkU2), reg(run, bank, kDkU1));
    return;
  }
  if (!run_time_test) {
    library_call(run, kLoadSpb);
    return;
  }
  // The S bit of the condition codes tells which stack is in use.
  const long system = s_new_label(run), done = s_new_label(run);
  emit(run, Insn::kPushw, reg(run, kRegPS, kDkU2));
  emit(run, Insn::kPopw, a(run, kDkU2));
  emit(run, Insn::kAnd, a(run, kDkU2), imm(run, 0x20));
  emit(run, Insn::kBne, local_label(run, system));
  emit(run, Insn::kMov, a(run, kDkU2), reg(run, kRegUSB, kDkU1));
  emit(run, Insn::kBra, local_label(run, done));
  label(run, system);
  emit(run, Insn::kMov, a(run, kDkU2), reg(run, kRegSSB, kDkU1));
  label(run, done);
  push_depth_at_least(run, 2);
}

void s_addr_symbol(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op || !m.op->left || !m.op->left->sym) return;
  IrRecord* symbol = m.op->left->sym;
  const int32_t d = m.op->right ? m.op->right->value : 0;
  auto address = [&] {
    Mdt* n = name(run, s_symbol_name(run, symbol));
    return imm_of(run, d ? md_node(run, kMdOffset, kDkNone, kDkNone, n, number(run, d)) : n);
  };
  const bool w = m.dest ? wide(m.dest->type) : wide(m.op->type);
  if (!w) {
    if (m.dest && !is_a(m.dest)) {
      emit(run, Insn::kMovw, low_word(run, m.dest), address());
    } else {
      emit(run, Insn::kMovw, a(run, kDkU2), address());
    }
    return;
  }
  // Under sac (code) and sad (data) banks are small: the bank goes by MOVN.
  const bool procedure = symbol->kind >= kKindPud && symbol->kind <= kKindLbd;
  const bool split = (run.be.code_flags & (procedure ? kCodeSac : kCodeSad)) != 0;
  if (split) {
    emit(run, Insn::kMovn, a(run, kDkU2), imm_of(run, md_node(run, kMdBnksym, kDkNone, kDkNone, nullptr, name(run, s_symbol_name(run, symbol)))));
    emit(run, Insn::kMovw, a(run, kDkU2), address());
  } else {
    emit(run, Insn::kMovl, a(run, kDkU4), address());
  }
  store(run, m.dest, true);
}

void s_addr_frame(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  const Mdt* sum = m.op->op == kMdPconv ? m.op->left : m.op;
  if (!sum || !sum->left || !sum->right) return;
  const bool w = m.op->op == kMdPconv ? wide(m.op->type) : (m.dest ? wide(m.dest->type) : wide(sum->type));
  const Mdt* base = sum->left;
  const int32_t d = s_displacement(sum->right);
  const bool stack_pointer = base->reg == kRegSP;
  if (w) s_stack_bank(run, false);
  if (stack_pointer) {
    emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRegSP, kDkU2));
    if (d) emit(run, Insn::kAddw, a(run, kDkU2), imm(run, d));
    store(run, m.dest, w);
    return;
  }
  Mdt* place = indirect(run, d ? offset(run, operand(run, base), d) : operand(run, base));
  if (w || !m.dest || is_a(m.dest)) {
    emit(run, Insn::kMovea, a(run, kDkU2), place);
    store(run, m.dest, w);
  } else {
    emit(run, Insn::kMovea, low_word(run, m.dest), place);
  }
}

void s_hparam_load(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRegSP, kDkU2));
  Mdt* at = indirect(run, a(run, kDkU2));
  emit(run, Insn::kMovw, a(run, kDkU2), far_data_model(run) ? qualified(run, reg(run, kRegSPB, kDkU1), at) : at);
  store(run, m.dest, false);
}

void s_stack_adjust(CcRun& run, Mdt* root) {
  const Mdt* sum = root ? root->right : nullptr;
  if (!sum || !sum->right) return;
  const int32_t d = sum->right->value;
  if (d) emit(run, Insn::kAddsp, imm(run, d));
}

void s_asm_text(CcRun& run, Mdt* root) {
  volatile_next(run);
  Mdt* text = emit(run, kMdInlineText);
  text->sym = root ? root->sym : nullptr;
}

}  // namespace cc
