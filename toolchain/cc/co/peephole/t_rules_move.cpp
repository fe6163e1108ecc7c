// t_main's pass-2 rules on moves: a value that goes through a pseudo
// register used once, or through the accumulator, goes the short way.
#include <vector>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/co/peephole/t_rules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// op T,X with T a pseudo register used once.
bool defines_used_once(CcRun& run, const Mdtc* s) { return used_once(run, dest(s)); }

// Statements that call anything, as the rules stop at them.
bool is_call_statement(const Mdtc* s) {
  return is_any(s, {kMdCall, kMdLib, kMdRsc, Ins::kCall, Ins::kCallp, Ins::kCallv});
}

// The statement may read A (or a half of it): as a source, as the
// operand an operation on A also reads, implicitly, or by leaving the
// block (a return value, a value live in the next block).
bool may_read_a(const Mdtc* s) {
  const Mdt* root = s->tree;
  const int32_t c = root->op;
  if (t_registers_overlap(reg(src(s)), kRegA) || t_reads_a_implicitly(s)) return true;
  if (t_indirect_through_a(dest(s)) || t_indirect_through_a(src(s))) return true;
  if (c >= Ins::kBbc && c <= Ins::kBv16) return true;
  if (any_of(c, {Ins::kRet, Ins::kReti, Ins::kRetp, Ins::kRetiq, Ins::kJmp, Ins::kJmpp, Ins::kPushw, kMdReturn,
                 kMdEfu, kMdGoto, kMdGotbl, kMdQualifier}))
    return true;
  return t_registers_overlap(reg(t_destination(root)), kRegA) && !t_loads_a(s);
}

// Nothing after `from` and before `to` reads A before something loads it
// afresh; with no `to`, a load must come before the block ends. A moved
// or removed load of A then changes nothing any other statement sees.
bool a_dead_between(const Mdtc* from, const Mdtc* to) {
  for (const Mdtc* s = next(from); s && s != to; s = s->next) {
    if (!s->tree || is(s, kMdSid) || s->tree->op == 0) continue;
    if (may_read_a(s)) return false;
    if (t_loads_a(s)) return true;
    if (t_sets_a(s)) return false;  // written only in part, or by a call
  }
  return to != nullptr;
}

}  // namespace

// MOVx T,A ; ... ; MOVx X,T: the value goes from A to X at the reference.
void t_opt_DelPseudoMOV(CcRun& run, Mdtc* s) {
  if (!on(run, 0) || !is_a(src(s)) || !defines_used_once(run, s)) return;
  const int32_t c = code(s);
  if (c != Ins::kMovw && c != Ins::kMovl) return;
  Mdtc* r = reference(run, dest(s));
  if (!r || !before(s, r) || !is_reg(src(r), reg(dest(s)))) return;
  if (code(r) != c && !(c == Ins::kMovl && code(r) == Ins::kMovw)) return;
  if (t_a_changed_between(s, r)) return;
  t_rule_fired(run, "t_opt_DelPseudoMOV");
  t_delete_instruction(run, s);
  if (is_a(dest(r))) t_delete_instruction(run, r);
  else set_src(run, r, acc(run));
}

// op T,X ; MOVW R,T: the value goes straight into R.
void t_opt_DelPseudoReg(CcRun& run, Mdtc* s) {
  if (!on(run, 1)) return;
  for (;;) {
    if (!defines_used_once(run, s)) return;
    Mdtc* n = next(s);
    if (!is(n, Ins::kMovw) || !is_reg(src(n), reg(dest(s))) || !is_word_register_or_pseudo(dest(n))) return;
    t_rule_fired(run, "t_opt_DelPseudoReg");
    Mdt* r = dest(n);
    if (is_pseudo(r))
      if (RegNodeEntry* e = entry(run, r))
        for (Occurrence* d = e->definitions; d; d = d->next)
          if (d->statement == n) {
            d->statement = s;
            break;
          }
    set_dest(run, s, copy(run, r));
    t_delete_instruction(run, n);
  }
}

// op T,X ; ... ; MOVW A,T: the operation loads A at the reference.
void t_opt_SetAMOV(CcRun& run, Mdtc* s) {
  if (!on(run, 2) || is_volatile(s) || !src(s) || is_a(src(s)) || !defines_used_once(run, s)) return;
  Mdtc* r = reference(run, dest(s));
  if (!is(r, Ins::kMovw) || !is_a(dest(r)) || !is_reg(src(r), reg(dest(s))) || !before(s, r)) return;
  if (!t_source_unchanged(src(s), next(s), r)) return;
  t_rule_fired(run, "t_opt_SetAMOV");
  rewrite(run, r, code(s), dest(r), copy(run, src(s)));
  table_change(run, s, r);
  t_delete_instruction(run, s);
}

// MOVx T,S ; ... ; MOVx A,T: A is loaded from S.
void t_opt_MovePseudo(CcRun& run, Mdtc* s) {
  if (!on(run, 4) || !is_a(dest(s)) || !used_once(run, src(s))) return;
  const int32_t c = code(s);
  if (c != Ins::kMovw && c != Ins::kMovl) return;
  Mdtc* d = definition(run, src(s));
  if (!d || is_volatile(d) || !before(d, s)) return;
  if (code(d) != c && !(c == Ins::kMovw && is(d, Ins::kMovea))) return;
  Mdtc* origin = d;  // the statement S comes from
  int32_t new_code = code(d);
  if (is_a(src(d))) {
    Mdtc* p = prev(d);
    if (!t_is_move(code(p)) || !is_a(dest(p)) || is_volatile(p)) return;
    const bool long_move = is_any(p, {Ins::kMovl, Ins::kMovpl});
    if (long_move != (c == Ins::kMovl)) return;
    origin = p;
    // A load of another width or bank keeps its own code: a word load
    // of what a byte load or a far load read would read something else.
    if (!is_any(p, {Ins::kMovw, Ins::kMovn, Ins::kMovl})) new_code = code(p);
  }
  const Mdt* from = src(origin);
  if (!from || is_a(from) || !t_source_unchanged(from, next(origin), s)) return;
  t_rule_fired(run, "t_opt_MovePseudo");
  rewrite(run, s, new_code, dest(s), copy(run, from));
  table_change(run, origin, s);
  t_delete_instruction(run, d);
  if (origin != d) t_delete_instruction(run, origin);
}

// MOVW T,C ; ... ; MOVx @T,A: A's low word goes to AH on the load of C.
void t_opt_ChangeALAH(CcRun& run, Mdtc* s) {
  if (!on(run, 5) || !is_a(src(s))) return;
  const Mdt* t = indirect_register(dest(s));
  if (!used_once(run, t)) return;
  Mdtc* d = definition(run, t);
  if (!is(d, Ins::kMovw) || is_volatile(d) || !src(d) || is_a(src(d)) || !before(d, s)) return;
  if (!t_source_unchanged(src(d), next(d), s)) return;
  t_rule_fired(run, "t_opt_ChangeALAH");
  move_before(run, d, s);
  set_dest(run, d, acc(run));
  set_dest(run, s, md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, machine_reg(run, kRegAL, kDkU2)));
  set_src(run, s, machine_reg(run, kRegAH, kDkU2));
}

// MOVW T,Y ; MOVx A,@T: the address goes through A.
void t_opt_ChangeAtA(CcRun& run, Mdtc* s) {
  if (!on(run, 15)) return;
  for (;;) {
    if (!is_a(dest(s))) return;
    const Mdt* t = indirect_register(src(s));
    if (!used_once(run, t)) return;
    Mdtc* p = prev(s);
    if (!is(p, Ins::kMovw) || !is_reg(dest(p), reg(t)) || !src(p)) return;
    t_rule_fired(run, "t_opt_ChangeAtA");
    set_src(run, s, md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, acc(run)));
    if (is_a(src(p))) {
      t_delete_instruction(run, p);
      return;
    }
    set_dest(run, p, acc(run));
    s = p;
  }
}

// MOVW T,A ; MOVW X,@T: the load through A, the store from A.
void t_opt_ChangeAtA2(CcRun& run, Mdtc* s) {
  if (!on(run, 47) || !is_a(src(s)) || !defines_used_once(run, s)) return;
  Mdtc* n = next(s);
  if (!is(n, Ins::kMovw) || is_a(dest(n)) || !dest(n)) return;
  const Mdt* t = indirect_register(src(n));
  if (!t || reg(t) != reg(dest(s))) return;
  t_rule_fired(run, "t_opt_ChangeAtA2");
  set_dest(run, s, acc(run));
  set_src(run, s, md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, acc(run)));
  set_src(run, n, acc(run));
}

// MOVW T,S with T never read: gone, and with it the chain of pseudo
// registers used once that computed S.
void t_opt_DelNoRefMOV(CcRun& run, Mdtc* s) {
  if (!on(run, 23) || is_volatile(s) || !is_pseudo(dest(s)) || use_count(run, dest(s)) != 1) return;
  t_rule_fired(run, "t_opt_DelNoRefMOV");
  for (;;) {
    const Mdt* from = src(s);
    RegNodeEntry* e = is_pseudo(from) ? entry(run, from) : nullptr;
    Mdtc* d = e ? definition(run, from) : nullptr;
    t_delete_instruction(run, s);
    if (!e) return;
    --e->use_count;
    if (!d || d == s || !d->tree || d->tree->op == 0 || is_volatile(d) || !is_pseudo(dest(d)) ||
        use_count(run, dest(d)) != 1)
      return;
    s = d;
  }
}

// MOVL A,S ; MOVL T,A with T never read: both gone, back along the chain.
void t_opt_DelNoRefMOVL(CcRun& run, Mdtc* s) {
  if (!on(run, 24) || !is_pseudo(dest(s)) || use_count(run, dest(s)) != 1) return;
  Mdtc* p = prev(s);
  if (!is(p, Ins::kMovl) || !is_a(dest(p)) || is_volatile(p)) return;
  // What the two leave in A must not be read after them.
  if (!a_dead_between(s, nullptr)) return;
  t_rule_fired(run, "t_opt_DelNoRefMOVL");
  for (;;) {
    const Mdt* from = src(p);
    RegNodeEntry* e = is_pseudo(from) ? entry(run, from) : nullptr;
    Mdtc* d = e ? definition(run, from) : nullptr;
    t_delete_instruction(run, s);
    t_delete_instruction(run, p);
    if (!e) return;
    --e->use_count;
    if (!is(d, Ins::kMovl) || d == s || is_volatile(d) || use_count(run, dest(d)) != 1) return;
    p = prev(d);
    if (!is(p, Ins::kMovl) || !is_a(dest(p)) || is_volatile(p)) return;
    if (!a_dead_between(d, nullptr)) return;
    s = d;
  }
}

// MOVx A,Y ; EXTW ; MOVL T,A ; ... ; MOVL A,T: the load and extension
// come where T was read.
void t_opt_MovePseudoConv(CcRun& run, Mdtc* s) {
  if (!on(run, 28) || !is_a(dest(s)) || !used_once(run, src(s))) return;
  Mdtc* d = definition(run, src(s));
  if (!is(d, Ins::kMovl) || !before(d, s)) return;
  Mdtc* ext = prev(d);
  if (!is_any(ext, {Ins::kExtw, Ins::kZextw})) return;
  Mdtc* load = prev(ext);
  if (!t_is_move(code(load)) || !is_a(dest(load)) || is_volatile(load) || !src(load)) return;
  if (!t_source_unchanged(src(load), next(load), s)) return;
  // A at the old place held the extended value; nothing there may read it.
  if (!a_dead_between(d, s)) return;
  t_rule_fired(run, "t_opt_MovePseudoConv");
  move_before(run, load, s);
  move_before(run, ext, s);
  t_delete_instruction(run, d);
  t_delete_instruction(run, s);
}

// MOVL T,X ; ... ; MOVW R,T: only the low word is wanted, in R.
void t_opt_MOVLtoMOVW(CcRun& run, Mdtc* s) {
  if (!on(run, 39) || !defines_used_once(run, s) || !src(s)) return;
  Mdtc* r = reference(run, dest(s));
  if (!is(r, Ins::kMovw) || !is_word_register(dest(r)) || !is_reg(src(r), reg(dest(s))) || !before(s, r)) return;
  const int32_t target = reg(dest(r));
  for (const Mdtc* b = next(s); b && b != r; b = b->next) {
    if (is_call_statement(b) || is_pseudo(t_destination(b->tree))) return;
    for (const Mdt* o : {dest(b), src(b)})
      if (t_registers_overlap(t_operand_register(o), target)) return;
  }
  t_rule_fired(run, "t_opt_MOVLtoMOVW");
  const Mdt* x = src(s);
  Mdt* low = reg(x) >= 0 && tk::is_wide(x) ? s_reg_part(run, x, 1) : copy(run, x);
  low->flags &= ~(kMdtRoot | kMdtDest);
  rewrite(run, s, Ins::kMovw, copy(run, dest(r)), low);
  t_delete_instruction(run, r);
}

// op T,Y ; ... ; MOVW A,T with A left alone between: the load goes into
// A at once.
void t_opt_SetAMOV2(CcRun& run, Mdtc* s) {
  if (!on(run, 52) || !src(s) || is_a(src(s)) || !defines_used_once(run, s)) return;
  Mdtc* r = reference(run, dest(s));
  if (!is(r, Ins::kMovw) || !is_a(dest(r)) || !is_reg(src(r), reg(dest(s))) || !before(s, r)) return;
  if (t_a_changed_between(s, r) || t_a_touched_between(s, r)) return;
  t_rule_fired(run, "t_opt_SetAMOV2");
  set_dest(run, s, acc(run));
  t_delete_instruction(run, r);
}

// op T2,S ; op R,S: T2's readers read R.
void t_opt_SameLoadReg(CcRun& run, Mdtc* s) {
  if (!on(run, 53) || !is_pseudo(dest(s)) || !src(s)) return;
  Mdtc* p = prev(s);
  if (code(p) != code(s) || is_volatile(p) || !is_pseudo(dest(p)) || use_count(run, dest(p)) <= 1) return;
  if (!t_same_operand(src(p), src(s))) return;
  // The readers of both see one value only when each is written once.
  const RegNodeEntry* e2 = entry(run, dest(p));
  const RegNodeEntry* er = entry(run, dest(s));
  if (!e2 || !er || !e2->definitions || e2->definitions->next || !er->definitions || er->definitions->next) return;
  if (t_registers_overlap(reg(src(s)), reg(dest(p))) || reg(src(s)) == reg(dest(p))) return;
  t_rule_fired(run, "t_opt_SameLoadReg");
  OudRec* block = run.co.peep.block;
  const int32_t from = reg(dest(p)), to = reg(dest(s));
  r_build_table(run, block);
  if (RegNodeEntry* e = r_entry(run, from))
    for (Occurrence* o = e->references; o; o = o->next)
      if (o->operand && o->operand->reg == from) o->operand->reg = to;
  t_delete_instruction(run, p);
  r_build_table(run, block);
}

// MOVEA T,Y ; ... @T ...: the reference addresses Y itself.
void t_opt_PseudoMOVEA(CcRun& run, Mdtc* s) {
  if (!on(run, 54) || !src(s) || !defines_used_once(run, s)) return;
  Mdtc* r = reference(run, dest(s));
  if (!r || !before(s, r)) return;
  const int32_t t = reg(dest(s));
  const bool on_left = reg(indirect_register(dest(r))) == t;
  const bool on_right = reg(indirect_register(src(r))) == t;
  if (!on_left && !on_right) return;
  if (!t_source_unchanged(src(s), next(s), r)) return;
  t_rule_fired(run, "t_opt_PseudoMOVEA");
  if (on_left) set_dest(run, r, copy(run, src(s)));
  else set_src(run, r, copy(run, src(s)));
  table_change(run, s, r);
  t_delete_instruction(run, s);
}

// MOVW A,X ; ADDW A,Y ; then a load through A or a store of A, where one
// of X and Y is RW0-RW2 and the other a symbol's address: the symbol
// becomes the displacement of an indirect form on the register.
void t_opt_RegPlusAddr(CcRun& run, Mdtc* s) {
  if (!on(run, 80) || !is(s, Ins::kMovw) || !is_a(dest(s))) return;
  Mdtc* add = next(s);
  if (!is(add, Ins::kAddw) || !is_a(dest(add)) || !src(add)) return;
  Mdtc* third = next(add);
  if (!is_any(third, {Ins::kMov, Ins::kMovw, Ins::kMovx})) return;
  const bool through_a = indirect_register(src(third)) && is_a(indirect_register(src(third)));
  const bool store_a = is(third, Ins::kMovw) && is_a(src(third)) && reg(dest(third)) >= 0 && !is_a(dest(third));
  if (!through_a && !store_a) return;
  if (store_a) {
    const Mdtc* fourth = next(third);
    if (is(fourth, Ins::kMovw) && is_a(src(fourth))) return;
  }
  const Mdt* x = src(s);
  const Mdt* y = src(add);
  auto is_base = [](const Mdt* n) { return reg(n) >= kRW0 && reg(n) <= kRW2; };
  auto is_symbol = [](const Mdt* n) {
    return is_immediate(n) && n->right && (n->right->op == kMdName || n->right->op == kMdOffset);
  };
  const Mdt* base = nullptr;
  const Mdt* value = nullptr;
  if (is_base(x) && is_symbol(y)) base = x, value = y->right;
  else if (is_base(y) && is_symbol(x)) base = y, value = x->right;
  if (!base) return;
  t_rule_fired(run, "t_opt_RegPlusAddr");
  const int32_t r = reg(base);
  Mdt* address = md_node(run, kMdOffset, kDkU2, kDkU2, machine_reg(run, r, kDkU2), copy(run, value));
  Mdt* operand = md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, address);
  if (run.co.peep.final_stage && r == kRW2)
    operand = md_node(run, kMdQualifier, kDkU2, kDkU2, machine_reg(run, kRegDTB, kDkU1), operand);
  set_src(run, third, operand);
  if (store_a) third->tree->op = Ins::kMovea;
  t_delete_instruction(run, s);
  t_delete_instruction(run, add);
}

}  // namespace cc
