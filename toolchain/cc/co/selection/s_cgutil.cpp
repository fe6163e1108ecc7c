#include "toolchain/cc/co/selection/s_cgutil.h"

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc::cg {

Matched matched(Mdt* root) {
  if (root && root->op == kMdMove) return {root->left, root->right};
  return {nullptr, root};
}

bool wide(int type) {
  switch (type) {
    case kDkI1: case kDkI2: case kDkU1: case kDkU2: return false;
    default: return true;
  }
}

bool is_unsigned(int type) { return type == kDkU1 || type == kDkU2 || type == kDkU4; }
bool is_byte(int type) { return type == kDkI1 || type == kDkU1; }

bool is_register(const Mdt* n) {
  if (!n) return false;
  switch (n->op) {
    case kMdReg: case kMdPrg: case kMdArg: case kMdResult: case kMdBreg: return true;
    default: return false;
  }
}

namespace {
int32_t register_of(const Mdt* n) { return n->op == kMdResult && n->reg < 0 ? int32_t{kResultRegister} : n->reg; }
}  // namespace

bool is_a(const Mdt* n) { return is_register(n) && register_of(n) == kRegA && n->part == 0; }

bool same_register(const Mdt* x, const Mdt* y) {
  return is_register(x) && is_register(y) && register_of(x) == register_of(y) && register_of(x) >= 0 &&
         x->part == y->part;
}

Mdt* reg(CcRun& run, int32_t n, int type) { return md_reg(run, n, type); }
Mdt* a(CcRun& run, int type) { return md_reg(run, kRegA, type); }

Mdt* operand(CcRun& run, const Mdt* n, int part) {
  if (!n) return nullptr;
  if (n->op == kMdConst) return imm(run, n->value);
  if (!is_register(n)) {
    Mdt* c = md_copy_tree(run, n);
    return c;
  }
  Mdt* c = s_reg_part(run, n, part);
  if (n->op == kMdResult || n->op == kMdBreg || n->op == kMdPrg) {
    c->op = kMdReg;
    c->reg = register_of(n);
  }
  c->rule = 0;
  c->nonterm = 0;
  c->flags &= ~(kMdtRoot | kMdtDest);
  return c;
}

Mdt* low_word(CcRun& run, const Mdt* n) {
  return is_register(n) && wide(n->type) && !is_a(n) ? operand(run, n, 1) : operand(run, n, 0);
}

Mdt* number(CcRun& run, int32_t v) { return s_number(run, v); }

Mdt* imm(CcRun& run, int32_t v) { return imm_of(run, s_number(run, v)); }

Mdt* imm_of(CcRun& run, Mdt* value) { return md_node(run, kMdImmediate, kDkNone, kDkNone, nullptr, value); }

Mdt* name(CcRun& run, const std::string& text) { return s_name(run, text); }

Mdt* indirect(CcRun& run, Mdt* address) {
  const int t = address ? int{address->type} : int{kDkNone};
  return md_node(run, kMdIndirect, t, t, nullptr, address);
}

Mdt* offset(CcRun& run, Mdt* base, int32_t d) {
  const int t = base ? int{base->type} : int{kDkNone};
  return md_node(run, kMdOffset, t, t, base, s_number(run, d));
}

Mdt* qualified(CcRun& run, Mdt* left, Mdt* right) {
  const int t = right ? int{right->type} : int{kDkNone};
  return md_node(run, kMdQualifier, t, t, left, right);
}

Mdt* block_ref(CcRun& run, IrRecord* block) { return s_MakeRirazLabel(run, block); }

Mdt* local_label(CcRun& run, long n) { return s_label_name(run, n); }

Mdt* emit(CcRun& run, int code, Mdt* first, Mdt* second) { return s_emit_taken(run, code, first, second); }

void label(CcRun& run, long n) { emit(run, kMdQualifier, s_label_name(run, n)); }

void volatile_next(CcRun& run) { run.co.names.volatile_pending = true; }

void load(CcRun& run, const Mdt* x, bool is_wide) {
  if (!x || is_a(x)) return;
  emit(run, is_wide ? Insn::kMovl : Insn::kMovw, a(run, is_wide ? kDkU4 : kDkU2), is_wide ? operand(run, x) : low_word(run, x));
}

void store(CcRun& run, const Mdt* d, bool is_wide) {
  if (!d || is_a(d)) return;
  emit(run, is_wide ? Insn::kMovl : Insn::kMovw, is_wide ? operand(run, d) : low_word(run, d), a(run, is_wide ? kDkU4 : kDkU2));
}

void imm_op(CcRun& run, int code, int32_t n) {
  if (n >= 0 && n <= 15) {
    emit(run, Insn::kMovn, a(run, kDkU2), imm(run, n));
    emit(run, code, a(run, kDkU2));
    return;
  }
  emit(run, code, a(run, kDkU2), imm(run, n));
}

Mdtc* previous_instruction(CcRun& run) {
  const NameState& ns = run.co.names;
  Mdtc* p = ns.current ? ns.current->prev : (ns.block ? ns.block->last_mdtc : nullptr);
  const Mdtc* standing = run.co.select.code_at;
  while (p && (p == standing || (p->tree && p->tree->op == kMdSid))) p = p->prev;
  return p;
}

void push_depth_at_least(CcRun& run, uint32_t n) {
  if (PudRec* p = run.co.proc; p && p->push_depth < n) p->push_depth = n;
}

}  // namespace cc::cg
