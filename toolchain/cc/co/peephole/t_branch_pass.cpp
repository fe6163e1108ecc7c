// Step 8 of the last peephole stage: every statement's end address from
// the instruction lengths, then the long branches whose target lies in
// reach of an 8-bit displacement made short, and compares and decrements
// before a short BNE folded into it.
#include <string>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_inst_size.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Marks a target without a usable address; in_reach tests for it before taking any distance.
constexpr long kOutOfReach = 0x7FFFFFFF;

bool generated(const OudRec* b) { return (b->flags_b & kBlockGenerate) != 0; }

OudRec* as_block(IrRecord* r) { return r && r->kind == kKindOud ? reinterpret_cast<OudRec*>(r) : nullptr; }

// Addresses count from the procedure's start. A statement's value becomes its end and a labelled
// block's address its start: lengths 2 and 3 give values 2 and 5, and a labelled block that
// follows starts at 5. The total is the procedure's size.
long size_pass(CcRun& run) {
  long sum = 0;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    OudRec* b = as_block(r);
    if (!b || !generated(b)) continue;
    if (b->label_needed || (b->flags_a & kBlockNeedsLabel)) b->address = static_cast<uint32_t>(sum);
    for (Mdtc* s = b->first_mdtc; s; s = s->next) {
      if (!s->tree) continue;
      sum += t_get_inst_size(run, s->tree);
      s->tree->value = static_cast<int32_t>(sum);
    }
  }
  return sum;
}

// Where a branch operand leads: a block's label (the end of its first
// statement), a name at the procedure's end, or out of reach.
long target_address(const Mdt* target, long branch_end, long proc_size) {
  if (!target) return kOutOfReach;
  if (target->op == kMdBlockRef) {
    const OudRec* b = target->sym && target->sym->kind == kKindOud ? reinterpret_cast<const OudRec*>(target->sym) : nullptr;
    if (!b || !b->first_mdtc || !b->first_mdtc->tree) return kOutOfReach;
    return b->first_mdtc->tree->value;
  }
  if (target->op == kMdName) {
    const std::string name = s_record_text(target->sym);
    // "$" is the branch itself.
    if (name.size() == 1) return branch_end;
    // A name with a digit as its third character counts as out of reach; other names are placed at
    // the procedure's end.
    if (name.size() >= 3 && name[2] >= '0' && name[2] <= '9') return kOutOfReach;
    return proc_size;
  }
  return kOutOfReach;
}

// The distance runs from the end of the branch in its long form. Shortening pulls that end back
// while a target behind it stays put, which is why callers pass limits below -128. With low at
// -131, a branch ending at 200 reaches targets from 69 to 327.
bool in_reach(const Mdt* target, const Mdt* root, long proc_size, long low) {
  const long end = root->value;
  const long to = target_address(target, end, proc_size);
  if (to == kOutOfReach) return false;
  const long d = to - end;
  return d >= low && d <= 127;
}

// Only the operation changes; the addresses stay as they were until the next size pass. The
// changed mark makes t_bopt run another round, in which further branches may have come into reach.
void shorten(CcRun& run, Mdt* root, int32_t code) {
  root->op = code;
  run.co.peep.changed = 1;
}

// A result node without a register number, or with A's, counts as A; a register node has to name A
// itself.
bool is_a_operand(const Mdt* n) {
  return n && (n->op == kMdReg || n->op == kMdResult) && (n->op == kMdResult ? n->reg < 0 || n->reg == kRegA : n->reg == kRegA);
}

}  // namespace

// Folds CMP x,#n and the BNE after it into CBNE x,#n,target. The compare must be the statement
// directly before the branch. Its operands are copied, as the compare's own tree goes away with
// it.
void t_opt_CBNE(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 90)) return;
  Mdtc* cmp = s->prev;
  if (!cmp || !cmp->tree) return;
  Mdt* c = cmp->tree;
  if ((c->op != Ins::kCmp && c->op != Ins::kCmpw) || !c->left || !c->right || c->right->op != kMdImmediate) return;
  Mdt* root = s->tree;
  Mdt* pair = md_node(run, kMdPair, c->left->type, c->left->type, md_copy_tree(run, c->left),
                      md_copy_tree(run, c->right));
  pair->left->owner = pair;
  pair->right->owner = pair;
  Mdt* target = root->left;
  root->left = pair;
  pair->owner = root;
  // The target moves from the left to the right operand, so whatever stood on the right is
  // released before it is overwritten.
  if (root->right) md_release_tree(run, root->right);
  root->right = target;
  root->op = c->op == Ins::kCmp ? Ins::kCbne : Ins::kCwbne;
  t_rule_fired(run, "t_opt_CBNE");
  t_delete_instruction(run, cmp);
}

// Folds DEC x, MOV A,x and BNE target into DBNZ x,target, with DECW and MOVW giving DWBNZ. The
// load must stand directly before the branch, and must not be volatile or read a direct page
// symbol.
void t_opt_DBNZ(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 91)) return;
  Mdtc* move = s->prev;
  if (!move || !move->tree) return;
  Mdt* m = move->tree;
  if ((m->op != Ins::kMov && m->op != Ins::kMovw && m->op != Ins::kMovx) || !is_a_operand(m->left) ||
      (m->flags & kMdtVolatile) || !m->right || t_direct_page_symbol(run, m->right))
    return;
  Mdtc* dec = move->prev;
  const bool optimised = procedure_optimised(run, run.co.proc);
  // Source-line statements between the decrement and the load are passed over only in an optimised
  // procedure; otherwise one of them prevents the fold.
  while (dec && dec->tree && dec->tree->op == kMdSid) {
    if (!optimised) return;
    dec = dec->prev;
  }
  if (!dec || !dec->tree) return;
  const int32_t want = m->op == Ins::kMovw ? Ins::kDecw : Ins::kDec;
  if (dec->tree->op != want || !t_same_operand(dec->tree->left, m->right)) return;
  Mdt* root = s->tree;
  Mdt* target = root->left;
  Mdt* x = m->right;
  // The operand is moved, not copied: detaching it from the load leaves it a single owner before
  // the load is deleted.
  m->right = nullptr;
  x->owner = root;
  x->flags &= ~kMdtDest;
  root->left = x;
  root->right = target;
  root->op = m->op == Ins::kMovw ? Ins::kDwbnz : Ins::kDbnz;
  t_rule_fired(run, "t_opt_DBNZ");
  t_delete_instruction(run, dec);
  t_delete_instruction(run, move);
}

// Sizes everything first, then walks the statements against those fixed addresses. Expects a
// current procedure, which t_bopt has checked.
void t_size_and_branch_pass(CcRun& run) {
  PeepholeState& peep = run.co.peep;
  const long proc_size = size_pass(run);
  peep.proc_size = proc_size;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    OudRec* b = as_block(r);
    if (!b || !generated(b)) continue;
    peep.block = b;
    for (Mdtc* s = b->first_mdtc; s; s = s->next) {
      Mdt* root = s->tree;
      if (!root) continue;
      const int32_t code = root->op;
      if (code == kMdSid) {
        s_source_line(run, root);
        continue;
      }
      if (code == Ins::kBbc16 || code == Ins::kBbs16) {
        if (in_reach(root->right, root, proc_size, -131)) shorten(run, root, t_short_branch(code));
      } else if (code == Ins::kBra16) {
        // BRA16 lies inside the BC16 to BV16 range tested next, so its own test has to come first
        // for it to get the -129 limit.
        if (in_reach(root->left, root, proc_size, -129)) shorten(run, root, Ins::kBra);
      } else if (code >= Ins::kBc16 && code <= Ins::kBv16) {
        if (in_reach(root->left, root, proc_size, -131)) shorten(run, root, t_short_branch(code));
      }
      // Reads the operation again instead of using code, so a branch that has just become a BNE
      // can be folded in the same pass.
      if (root->op == Ins::kBne) {
        t_opt_CBNE(run, s);
        // t_opt_CBNE may have rewritten the branch, and t_opt_DBNZ expects a plain BNE with its
        // target on the left.
        if (s->tree->op == Ins::kBne) t_opt_DBNZ(run, s);
      }
    }
    peep.block = nullptr;
  }
  t_release_deleted(run);
}

}  // namespace cc
