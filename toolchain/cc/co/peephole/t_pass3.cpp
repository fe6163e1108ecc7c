// t_main's pass 3, once per block after pass 2 has settled: compares
// with 0 that the instruction before them makes needless, stack
// adjustments, branches to blocks that only branch on, bank-register and
// far-memory sequences, library calls with exchangeable operands.
#include <string>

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

// The class of the instruction that set the flags a compare of the word
// in A with 0 would set.
int word_flags_class(int32_t c) {
  // The class goes to t_ChangeBcc_for_Del0CMP together with the branch code, and its answer
  // decides whether the compare can go. An instruction filed under a class that promises more than
  // its flags deliver would send the branch the wrong way; unlisted codes end as kFlagsOther.
  if (any_of(c, {Ins::kAdd, Ins::kMov, Ins::kMovn, Ins::kSub, Ins::kZext})) return kFlagsUnsignedLoad;
  if (any_of(c, {Ins::kAddc, Ins::kAddcw, Ins::kAdddc, Ins::kAddw, Ins::kAsrw, Ins::kExt, Ins::kLslw, Ins::kLsrw,
                 Ins::kMovw, Ins::kMovx, Ins::kNegw, Ins::kSubc, Ins::kSubcw, Ins::kSubdc, Ins::kSubw}))
    return kFlagsWordArith;
  if (any_of(c, {Ins::kAndw, Ins::kNotw, Ins::kOrw, Ins::kXorw})) return kFlagsWordLogic;
  return kFlagsOther;
}

// The counterpart for the 32-bit value in A. EXTW and ZEXTW appear here and not in the word list
// because their result is a long; word operations such as ADDW fall to kFlagsOther.
int long_flags_class(int32_t c) {
  if (any_of(c, {Ins::kAddl, Ins::kAsrl, Ins::kExtw, Ins::kLsll, Ins::kLsrl, Ins::kMovl, Ins::kSubl, Ins::kMovpl}))
    return kFlagsWordArith;
  if (any_of(c, {Ins::kAndl, Ins::kOrl, Ins::kXorl})) return kFlagsWordLogic;
  if (c == Ins::kZextw) return kFlagsUnsignedLoad;
  return kFlagsOther;
}

// The branch takes the code the table gives, or goes.
void apply_branch_change(CcRun& run, Mdtc* branch, int32_t to) {
  // kNop is the answer for a branch that is not needed: the statement goes and control falls
  // through. Otherwise just the code changes and the target operand stays.
  if (to == Ins::kNop) t_delete_instruction(run, branch);
  else branch->tree->op = to;
}

// The ten instructions after which the flags already tell the 32-bit
// value's sign and zero.
bool sets_long_flags(const Mdtc* s) {
  // Narrower than the list in long_flags_class: EXTW and ZEXTW are accepted there but not here.
  return is_any(s, {Ins::kAddl, Ins::kAndl, Ins::kAsrl, Ins::kLsll, Ins::kLsrl, Ins::kMovl, Ins::kOrl, Ins::kSubl,
                    Ins::kXorl, Ins::kMovpl}) &&
         is_a(dest(s));
}

bool is_long_compare_with_zero(const Mdtc* s) { return is(s, Ins::kCmpl) && is_a(dest(s)) && is_immediate_value(src(s), 0); }

// The block a block reference operand names.
OudRec* referenced_block(const Mdt* n) {
  // The kind is checked before the cast because a symbol pointer can lead to records other than
  // blocks. An operand that names no block gives null, which never equals a real block.
  if (!n || n->op != kMdBlockRef || !n->sym || n->sym->kind != kKindOud) return nullptr;
  return reinterpret_cast<OudRec*>(n->sym);
}

// @R for the far address in a 32-bit register: the assembler takes the
// long registers as addresses only with a displacement, so @R+0.
Mdt* far_indirect(CcRun& run, const Mdt* r) {
  // The register is copied because the callers delete the statement it comes from, and a tree must
  // not hang on two statements.
  Mdt* address = md_node(run, kMdOffset, kDkU4, kDkU4, copy(run, r), s_number(run, 0));
  return md_node(run, kMdIndirect, kDkU4, kDkU4, nullptr, address);
}

// These carry the tested bit as their first operand, so their target sits in the second.
bool is_bit_branch(int32_t c) { return any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16}); }

// The operand of a branch that names its target.
Mdt* branch_target(const Mdtc* s) { return is_bit_branch(code(s)) ? src(s) : dest(s); }

// The branches whose target the threading looks at: the bit branches by
// their second operand, BBC ... BNE16 but BN, BNT ... BV and BN16 by
// their first.
bool branches_to(const Mdtc* s, const OudRec* block) {
  const int32_t c = code(s);
  if (is_bit_branch(c)) return referenced_block(src(s)) == block;
  if (c < Ins::kBbc || c > Ins::kBne16) return false;
  if (c == Ins::kBn || c == Ins::kBn16 || (c >= Ins::kBnt && c <= Ins::kBv)) return false;
  return referenced_block(dest(s)) == block;
}

// Counts operands, not statements, and looks at both sides of every instruction, branch or not.
// Nothing below the two top operands is searched.
int references_to(const OudRec* from, const OudRec* block) {
  int n = 0;
  for (const Mdtc* s = from->first_mdtc; s; s = s->next)
    if (s->tree)
      for (const Mdt* o : {s->tree->left, s->tree->right}) n += referenced_block(o) == block;
  return n;
}

}  // namespace

// ---- Compares with zero ------------------------------------------------

void t_opt_Del0CMP2(CcRun& run, Mdtc* s) {
  // The shape is X setting A, MOVN A,#0, CMPW A, Bcc. CMPW without a second operand compares the
  // two halves of A, the load of 0 having pushed X's word into the upper one. If X's own flags can
  // serve the branch, both the load and the compare go.
  if (!on(run, 12) || !is_a(dest(s)) || src(s)) return;
  Mdtc* zero = prev(s);
  Mdtc* x = prev(zero);
  Mdtc* branch = next(s);
  if (!is(zero, Ins::kMovn) || !is_a(dest(zero)) || !is_immediate_value(src(zero), 0)) return;
  if (!t_is_short_list_branch(code(branch)) || !x || !t_sets_a(x)) return;
  // Kept because the branch's code may be overwritten or set to 0 before the DECW test further
  // down needs it.
  const int32_t original = code(branch);
  const int32_t to = t_ChangeBcc_for_Del0CMP(run, original, word_flags_class(code(x)));
  // A negative answer means no branch code fits these flags. Leaving before t_rule_fired keeps all
  // the statements as they were.
  if (to < 0) return;
  t_rule_fired(run, "t_opt_Del0CMP2");
  apply_branch_change(run, branch, to);
  t_delete_instruction(run, zero);
  t_delete_instruction(run, s);
  // The load of A from a word register that the instruction before it
  // just set gives no other flags.
  if (!is(x, Ins::kMovw) || !is_a(dest(x)) || !is_word_register(src(x))) return;
  const Mdtc* before_x = prev(x);
  if (!is_reg(dest(before_x), reg(src(x)))) return;
  const bool loses = is_any(before_x, {Ins::kAndw, Ins::kIncw, Ins::kMovn, Ins::kMovw, Ins::kMovx, Ins::kOrw, Ins::kXorw}) ||
                     (is(before_x, Ins::kDecw) && original != Ins::kBne && original != Ins::kBne16);
  if (loses) t_delete_instruction(run, x);
}

void t_opt_Del0CMP(CcRun& run, Mdtc* s) {
  // Gets the compares that t_opt_Del0CMP2, earlier in the chain, has left standing.
  if (!on(run, 16) || !is_a(dest(s)) || src(s)) return;
  Mdtc* zero = prev(s);
  if (!is(zero, Ins::kMovn) || !is_a(dest(zero)) || !is_immediate_value(src(zero), 0)) return;
  // These two branches ask only whether the value is zero, which is all that the NEGW below can
  // tell them.
  if (!is_any(next(s), {Ins::kBeq16, Ins::kBne16})) return;
  t_rule_fired(run, "t_opt_Del0CMP");
  const Mdtc* before_zero = prev(zero);
  t_delete_instruction(run, zero);
  // With the load of 0 gone the value is still in the low half of A, and its negation is zero
  // exactly when it is: 5 gives -5 and 0 gives 0.
  rewrite(run, s, Ins::kNegw, dest(s), nullptr);
  // If the instruction before has already set the flags from the word in A, even the NEGW can go.
  // After the codes listed it has to stay.
  if (is_a(dest(before_zero)) &&
      !is_any(before_zero, {Ins::kAddl, Ins::kAnd, Ins::kAndl, Ins::kAsrl, Ins::kDivuw, Ins::kLsll, Ins::kLsrl,
                            Ins::kMovea, Ins::kMovl, Ins::kMuluw, Ins::kOr, Ins::kOrl, Ins::kPopw, Ins::kPushw,
                            Ins::kSubl, Ins::kXor, Ins::kXorl, Ins::kDivw, Ins::kMulw, Ins::kModw, Ins::kModuw}))
    t_delete_instruction(run, s);
}

void t_opt_Del0CMPL2(CcRun& run, Mdtc* s) {
  // The 0 is an operand of CMPL itself, so unlike the word form there is no separate load to
  // remove and X stands directly before the compare.
  if (!on(run, 63) || !is_long_compare_with_zero(s)) return;
  Mdtc* x = prev(s);
  Mdtc* branch = next(s);
  if (!t_is_short_list_branch(code(branch)) || !x || !t_sets_a(x) || !t_loads_a(x)) return;
  const int32_t to = t_ChangeBcc_for_Del0CMP(run, code(branch), long_flags_class(code(x)));
  if (to < 0) return;
  t_rule_fired(run, "t_opt_Del0CMPL2");
  apply_branch_change(run, branch, to);
  t_delete_instruction(run, s);
  if (!is(x, Ins::kMovl) || !is_a(dest(x)) || !is_word_register(src(x))) return;
  const Mdtc* before_x = prev(x);
  if (is_reg(dest(before_x), reg(src(x))) &&
      is_any(before_x, {Ins::kAndl, Ins::kDecl, Ins::kIncl, Ins::kMovl, Ins::kOrl, Ins::kXorl}))
    t_delete_instruction(run, x);
}

void t_opt_Del0CMPL(CcRun& run, Mdtc* s) {
  if (!on(run, 30) || !is_long_compare_with_zero(s) || !is_any(next(s), {Ins::kBeq16, Ins::kBne16})) return;
  t_rule_fired(run, "t_opt_Del0CMPL");
  const bool flags_set = sets_long_flags(prev(s));
  // ORW without a second operand merges the upper half of A into the lower, so the result is zero
  // only if all 32 bits were. For 0x00010000 the halves are 1 and 0 and give 1. If the instruction
  // before has already set the long flags, this ORW is dropped as well.
  rewrite(run, s, Ins::kOrw, acc(run), nullptr);
  if (flags_set) t_delete_instruction(run, s);
}

void t_opt_CMPL0toCCR(CcRun& run, Mdtc* s) {
  if (!on(run, 46) || !is_long_compare_with_zero(s) || !t_is_short_list_branch(code(next(s))) ||
      !sets_long_flags(prev(s)))
    return;
  t_rule_fired(run, "t_opt_CMPL0toCCR");
  // Reached for short-list branches where t_opt_Del0CMPL2 found no answer. Sign and zero are
  // already in the flags, so the replacement works on the flag register and does not look at A.
  rewrite(run, s, Ins::kAnd, machine_reg(run, kRegCCR, kDkU1), imm(run, 124));
}

// ---- Stack adjustments -------------------------------------------------

void t_opt_UniteADDSP(CcRun& run, Mdtc* s) {
  int32_t n;
  if (!on(run, 35) || !optimised(run) || !immediate_number(dest(s), &n)) return;
  // The search starts from s again each time because the folded statement has left the list. ADDSP
  // #4 followed by ADDSP #-4 becomes ADDSP #0, which t_opt_DelADDSP0 then removes. An operand that
  // is not a plain number ends the loop, with the sum so far already stored in s.
  for (Mdtc* t = next_skipping_sid(s); is(t, Ins::kAddsp); t = next_skipping_sid(s)) {
    int32_t m;
    if (!immediate_number(dest(t), &m)) return;
    t_rule_fired(run, "t_opt_UniteADDSP");
    n += m;
    set_dest(run, s, imm(run, n));
    t_delete_instruction(run, t);
  }
}

void t_opt_DelADDSP0(CcRun& run, Mdtc* s) {
  if (!on(run, 45) || !is_immediate_value(dest(s), 0)) return;
  t_rule_fired(run, "t_opt_DelADDSP0");
  t_delete_instruction(run, s);
}

// ---- Branches ----------------------------------------------------------

void t_opt_BccToBRA(CcRun& run, Mdtc* s) {
  if (!on(run, 44) || !optimised(run)) return;
  // For example BEQ16 P, where P starts with BRA16 Q, becomes BEQ16 Q.
  OudRec* p = referenced_block(branch_target(s));
  if (!p || p->predecessor_count != 1 || !p->predecessors || !p->predecessors->block) return;
  // One predecessor can name P in several branches, and after this one is redirected the others
  // would still need P's jump. So the references are counted as well as the predecessors.
  if (references_to(p->predecessors->block, p) != 1) return;
  Mdtc* jump = p->first_mdtc;
  while (is(jump, kMdSid)) jump = jump->next;
  // A block that jumps to itself is left alone: the branch would get the same target back while
  // the jump there was deleted.
  if (!is(jump, Ins::kBra16) || !referenced_block(dest(jump)) || referenced_block(dest(jump)) == p) return;
  t_rule_fired(run, "t_opt_BccToBRA");
  Mdt* target = copy(run, dest(jump));
  if (is_bit_branch(code(s))) set_src(run, s, target);
  else set_dest(run, s, target);
  // The jump in P may go only if no branch behind this one still leads there.
  for (const Mdtc* later = next(s); later; later = later->next)
    if (branches_to(later, p)) return;
  // Out of P's list, P's own links mended.
  if (jump->prev) jump->prev->next = jump->next; else p->first_mdtc = jump->next;
  if (jump->next) jump->next->prev = jump->prev; else p->last_mdtc = jump->prev;
  // t_delete_instruction would mend the ends of the block being walked, not those of P. The rest
  // of its work is repeated here: code 0, own links kept, and a place in the queue for release.
  jump->tree->op = 0;
  run.co.peep.deleted.push_back(jump);
  p->label_needed = 0;
}

// ---- Library calls -----------------------------------------------------

void t_opt_ChangeLib(CcRun& run, Mdtc* s) {
  if (!on(run, 21)) return;
  // Both operands of these operations can change places without changing the result, which is what
  // the rule relies on.
  const std::string name = s_name_text(dest(s));
  if (name != "MULL" && name != "MULUL" && name != "FADD" && name != "FMUL") return;
  Mdtc* load = prev(s);
  Mdtc* pass = prev(load);
  if (!is(load, Ins::kMovl) || !is_a(dest(load)) || !used_once(run, src(load))) return;
  if (!is(pass, Ins::kMovl) || !is_reg(dest(pass), kRL2) || !is_a(src(pass))) return;
  // The shape is MOVL T,A, then the second operand computed in A, MOVL RL2,A, MOVL A,T, call.
  // Saving the first operand straight into RL2 leaves the second in A, so the last two moves go
  // and the operands arrive exchanged.
  Mdtc* d = definition(run, src(load));
  if (!is(d, Ins::kMovl) || !is_a(src(d)) || !before(d, pass)) return;
  // RL2 now holds a value from the save up to the call, so nothing between may disturb it. A call
  // could overwrite it, and a pseudo register set there has no machine register yet, so it cannot
  // be shown to stay clear of RL2.
  for (const Mdtc* b = next(d); b != pass; b = b->next) {
    if (!b) return;
    if (is_any(b, {kMdCall, kMdLib, Ins::kCall, Ins::kCallp, Ins::kCallv}) || is_pseudo(t_destination(b->tree)))
      return;
    for (const Mdt* o : {dest(b), src(b)}) {
      const int32_t r = t_operand_register(o);
      // RW4 and RW5 are the two halves of RL2.
      if (t_registers_overlap(r, kRW4) || t_registers_overlap(r, kRW5)) return;
    }
  }
  t_rule_fired(run, "t_opt_ChangeLib");
  set_dest(run, d, machine_reg(run, kRL2, kDkU4));
  t_delete_instruction(run, load);
  t_delete_instruction(run, pass);
}

// ---- Bank registers and far memory -------------------------------------

void t_opt_PseudoToADB(CcRun& run, Mdtc* s) {
  if (!on(run, 38) || !is_reg(dest(s), kRegADB) || !is_a(src(s))) return;
  Mdtc* low = prev(s);
  Mdtc* whole = prev(low);
  if (!is(low, Ins::kMovw) || !is_a(dest(low)) || !is_pseudo(src(low))) return;
  const Mdt* t = src(low);
  // The three uses are the definition, the load just before the bank move and one more place,
  // which is adjusted below.
  if (!is(whole, Ins::kMovl) || !is_reg(dest(whole), reg(t)) || !src(whole) || use_count(run, t) != 3) return;
  RegNodeEntry* e = entry(run, t);
  if (!e || !e->references) return;
  t_rule_fired(run, "t_opt_PseudoToADB");
  Occurrence* last = e->references;
  whole->tree->op = Ins::kMovw;
  dest(whole)->type = kDkU2;
  rewrite(run, low, Ins::kSwapw, nullptr, nullptr);
  // T has shrunk to a word register, so its remaining use must read a word too. The former load is
  // left out because it has become SWAPW and no longer owns the operand.
  if (last->operand && last->statement != low) {
    last->operand->type = kDkU2;
    last->operand->value = 0;
  }
}

void t_opt_ADB_SWAPW(CcRun& run, Mdtc* s) {
  if (!on(run, 31) || !is_a(dest(s)) || !used_once(run, src(s))) return;
  Mdtc* bank = prev(s);
  Mdtc* one = prev(bank);
  Mdtc* save = prev(one);
  if (!is(bank, Ins::kMov) || !is_reg(dest(bank), kRegADB) || !one) return;
  if (!is_any(save, {Ins::kMovw, Ins::kMovl}) || !is_a(src(save)) || !is_reg(dest(save), reg(src(s)))) return;
  t_rule_fired(run, "t_opt_ADB_SWAPW");
  // The reload was the one use of the saved register, so its save goes along with it.
  t_delete_instruction(run, save);
  rewrite(run, s, Ins::kSwapw, nullptr, nullptr);
}

void t_opt_ToConstMOVPW(CcRun& run, Mdtc* s) {
  if (!on(run, 57) || run.be.chip_series != 0 || !is_a(src(s))) return;
  Mdt* t = indirect_register(dest(s));
  if (!t || !is_pseudo(t) || !tk::is_wide(t) || !used_once(run, t)) return;
  Mdtc* value = prev(s);
  int32_t k;
  if (!t_is_move(code(value)) || is(value, Ins::kMovl) || !is_a(dest(value)) || !immediate_number(src(value), &k))
    return;
  Mdtc* d = optimised(run) ? prev_skipping_sid(value) : prev(value);
  // The far address stays in A for the store: the definition copies it.
  if (!is(d, Ins::kMovl) || !is_reg(dest(d), reg(t)) || !is_a(src(d))) return;
  t_rule_fired(run, "t_opt_ToConstMOVPW");
  Mdt* td = copy(run, t);
  td->type = kDkI2;
  // MOVL T,A; MOVW A,#k; MOVW @T,A becomes MOVW T,#k; MOVPW @A,T. The address and the constant
  // change places: the address stays in A and T, now a word register, carries the constant. This
  // is why a MOVL of the constant was refused above.
  rewrite(run, d, Ins::kMovw, td, imm(run, k));
  Mdt* ts = copy(run, t);
  ts->type = kDkI2;
  rewrite(run, s, Ins::kMovpw, md_node(run, kMdIndirect, kDkU4, kDkU4, nullptr, acc(run)), ts);
  // It has to go, since it would overwrite the address that the store now takes from A.
  t_delete_instruction(run, value);
}

void t_opt_LoadAtAMOVP(CcRun& run, Mdtc* s) {
  if (!on(run, 55) || !is_a(dest(s)) || !t_indirect_through_a(src(s)) || !indirect_register(src(s))) return;
  Mdtc* p = prev(s);
  // The register itself becomes the address, so the source must be a register and must not overlap
  // A.
  if (!is(p, Ins::kMovl) || !is_a(dest(p)) || reg(src(p)) < 0 || t_registers_overlap(reg(src(p)), kRegA)) return;
  t_rule_fired(run, "t_opt_LoadAtAMOVP");
  // The chains send only MOVP, MOVPW and MOVPX here, so the last case is MOVPX and keeps its sign
  // extension as MOVX.
  const int32_t c = is(s, Ins::kMovp) ? Ins::kMov : is(s, Ins::kMovpw) ? Ins::kMovw : Ins::kMovx;
  rewrite(run, s, c, dest(s), far_indirect(run, src(p)));
  // The read of the address register moves from p to s. This comes after the rewrite, because the
  // register is looked up in the operand s now holds.
  table_change(run, p, s);
  t_delete_instruction(run, p);
}

void t_opt_StoreAtAMOVPW(CcRun& run, Mdtc* s) {
  if (!on(run, 56) || !t_indirect_through_a(dest(s)) || !used_once(run, src(s))) return;
  Mdtc* address = prev(s);
  Mdtc* save = prev(address);
  if (!is(address, Ins::kMovl) || !is_a(dest(address)) || reg(src(address)) < 0 ||
      t_registers_overlap(reg(src(address)), kRegA))
    return;
  if (!is(save, Ins::kMovw) || !is_a(src(save)) || !is_reg(dest(save), reg(src(s)))) return;
  t_rule_fired(run, "t_opt_StoreAtAMOVPW");
  // MOVW T,A; MOVL A,RL; MOVPW @A,T becomes one MOVW @RL+0,A. Once the address is no longer loaded
  // into A, the value is still there and T is not needed.
  rewrite(run, s, Ins::kMovw, far_indirect(run, src(address)), acc(run));
  t_delete_instruction(run, save);
  t_delete_instruction(run, address);
}

// ---- Other -------------------------------------------------------------

void t_opt_PseudoDIVUW(CcRun& run, Mdtc* s) {
  if (!on(run, 27) || !is_a(dest(s)) || !is_reg(src(s), kRW4)) return;
  Mdtc* p = prev(s);
  // MOVW RW4,T; DIVUW A,RW4 becomes DIVUW A,T, which leaves the choice of the register to the
  // allocator. DIVW comes through the same rule.
  if (!is(p, Ins::kMovw) || !is_reg(dest(p), kRW4) || !used_once(run, src(p))) return;
  t_rule_fired(run, "t_opt_PseudoDIVUW");
  set_src(run, s, copy(run, src(p)));
  table_change(run, p, s);
  t_delete_instruction(run, p);
}

void t_opt_LSLLtoW(CcRun& run, Mdtc* s) {
  if (!on(run, 58) || !is_a(dest(s))) return;
  Mdtc* p = prev(s);
  Mdtc* count = nullptr;
  if (is_immediate_value(src(s), 1)) {
    if (!is(p, Ins::kExtw)) return;
  } else {
    int32_t one;
    // The count may also come in R0, loaded between the EXTW and the shift. That load leaves A
    // alone, and it is removed with the long shift.
    if (!is_reg(src(s), kR0) || !is(p, Ins::kMov) || !is_reg(dest(p), kR0) || !immediate_number(src(p), &one) ||
        one != 1 || !is(prev(p), Ins::kExtw))
      return;
    count = p;
  }
  t_rule_fired(run, "t_opt_LSLLtoW");
  // Shifting the low word is enough because EXTW filled the upper one with the sign. The word
  // 0x8000 extends to 0xFFFF8000, whose double is 0xFFFF0000: the low half becomes 0 and the upper
  // is already right. A count of 2 or a zero-extended word would break this.
  rewrite(run, s, Ins::kLslw, dest(s), nullptr);
  if (count) t_delete_instruction(run, count);
}

void t_opt_TwiceRefReg(CcRun& run, Mdtc* s) {
  // MOVW T,A; MOVW y,T; MOVW A,T becomes MOVW y,A. The count of 3 shows that T occurs nowhere
  // else, so it can disappear altogether.
  if (!on(run, 51) || !is_a(src(s)) || !is_pseudo(dest(s)) || use_count(run, dest(s)) != 3) return;
  const bool skip = optimised(run);
  Mdtc* middle = skip ? next_skipping_sid(s) : next(s);
  Mdtc* last = skip ? next_skipping_sid(middle) : next(middle);
  const int32_t t = reg(dest(s));
  if (!is(middle, Ins::kMovw) || !is_reg(src(middle), t) || !dest(middle) || reg(dest(middle)) == t) return;
  if (!is(last, Ins::kMovw) || !is_a(dest(last)) || !is_reg(src(last), t)) return;
  if (is_any(next(last), {kMdCall, kMdLib})) return;
  t_rule_fired(run, "t_opt_TwiceRefReg");
  set_src(run, middle, acc(run));
  t_delete_instruction(run, s);
  t_delete_instruction(run, last);
}

void t_opt_ChangeNEGW(CcRun& run, Mdtc* s) {
  if (!on(run, 34) || !is_a(dest(s)) || !used_once(run, src(s))) return;
  Mdtc* middle = prev(s);
  Mdtc* save = prev(middle);
  // A long load would replace both halves of A, while the rewrite needs the saved word to be
  // pushed into the upper half.
  if (!t_is_move(code(middle)) || is_any(middle, {Ins::kMovl, Ins::kMovpl}) || !is_a(dest(middle)) || !src(middle))
    return;
  if (!is(save, Ins::kMovw) || !is_a(src(save)) || !is_reg(dest(save), reg(src(s)))) return;
  t_rule_fired(run, "t_opt_ChangeNEGW");
  // SUBW without a second operand takes the low half of A from the upper, which is the wanted
  // difference with its sign turned. With 3 saved and 10 loaded, the old code gives 10 - 3 = 7,
  // the new one 3 - 10 = -7, and NEGW makes it 7.
  set_src(run, s, nullptr);
  t_delete_instruction(run, save);
  Mdtc* after = next(s);
  // A NEGW that already follows cancels the one needed here, so neither is kept.
  if (is(after, Ins::kNegw) && is_a(dest(after)) && !src(after)) t_delete_instruction(run, after);
  else insert_after(run, s, Ins::kNegw, acc(run), nullptr);
  const Mdt* y = src(middle);
  // With a plain word operand the load is not needed either: A still holds the saved 3, and SUBW
  // A,y gives the same -7. Operands reached through A or a long register, and direct-page names,
  // keep the load.
  if (is(middle, Ins::kMovw) && !t_indirect_long_register(y) && !t_indirect_through_a(y) &&
      !t_direct_page_symbol(run, y)) {
    set_src(run, s, copy(run, y));
    table_change(run, middle, s);
    t_delete_instruction(run, middle);
  }
}

}  // namespace cc
