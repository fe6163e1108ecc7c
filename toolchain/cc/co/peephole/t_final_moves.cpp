// The final stage's first sweep of step 10: a store of A into a register
// that nothing reads afterwards goes.
#include "toolchain/cc/co/peephole/t_final_moves.h"

#include <string>
#include <vector>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

// The flag-setting instructions of the moves' flag tests.
bool t_final_flag_setting(const Mdtc* s) {
  const int32_t c = code(s);
  // This test and the next rely on the order of the operation codes: a code added inside either
  // range counts as flag-setting.
  if (c >= Ins::kAddw && c <= Ins::kBbs16) return true;
  if (c >= Ins::kLsl && c <= Ins::kLsrw) return true;
  if (any_of(c, {Ins::kAdd, Ins::kAddl, Ins::kCmp, Ins::kCmpl, Ins::kCmpw, Ins::kDec, Ins::kDecl, Ins::kDecw,
                 Ins::kExt, Ins::kExtw, Ins::kInc, Ins::kIncl, Ins::kIncw, Ins::kMovb, Ins::kMovl, Ins::kMovn,
                 Ins::kMovx, Ins::kNeg, Ins::kNegw, Ins::kNot, Ins::kNotw, Ins::kOr, Ins::kOrl, Ins::kOrw, Ins::kSub,
                 Ins::kSubl, Ins::kSubw, Ins::kXor, Ins::kXorl, Ins::kXorw, Ins::kZext, Ins::kZextw, Ins::kMovp,
                 Ins::kMovpl, Ins::kMovpw}))
    return true;
  // A plain move counts only with a register on one side, so a store of an immediate to memory
  // does not end a flag scan.
  if ((c == Ins::kMov || c == Ins::kMovw) && (reg(dest(s)) >= 0 || reg(src(s)) >= 0)) return true;
  // These called routines count like compare instructions: a branch behind one of them tests its
  // result, not the flags of an earlier move.
  if (c == Ins::kCallp && src(s) == nullptr && dest(s) && dest(s)->op == kMdName) {
    const std::string n = s_record_text(dest(s)->sym);
    return n == "FTEST" || n == "FTESTL" || n == "FCMP" || n == "FCMPL" || n == "CMPLL" || n == "CMPULL";
  }
  return false;
}


namespace {

OudRec* block_of(const Mdt* operand) {
  return operand && operand->op == kMdBlockRef && operand->sym && operand->sym->kind == kKindOud
             ? reinterpret_cast<OudRec*>(operand->sym)
             : nullptr;
}

// Returns the next block whether or not it is generated; the caller tests the flags itself.
OudRec* next_in_list(const OudRec* b) {
  for (IrRecord* r = b->h.link; r; r = r->link)
    if (r->kind == kKindOud) return reinterpret_cast<OudRec*>(r);
  return nullptr;
}

bool compare_code(int32_t c) { return any_of(c, {Ins::kCmp, Ins::kCmpl, Ins::kCmpw}); }
bool bit_branch(int32_t c) { return any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16}); }
bool compare_branch(int32_t c) { return any_of(c, {Ins::kCbne, Ins::kCwbne, Ins::kDbnz, Ins::kDwbnz}); }

}  // namespace

// Works in three steps: the move's flags must not reach a branch, the rest of the block must not
// read the register, and each block control may go to from here must not need it either. Any doubt
// leaves the move in place.
void t_opt_DelMoveforNoUseReg(CcRun& run, Mdtc* s) {
  if (!on(run, 103) || !is_a(src(s))) return;
  const int32_t r = reg(dest(s));
  const bool word = code(s) == Ins::kMovw;
  // The register file must fit the width: RW0 to RW7 for MOVW, RL0 to RL3 for the long move. A
  // memory destination fails here as well.
  if (word ? !(r >= kRW0 && r <= kRW7) : !(r >= kRL0 && r <= kRL3)) return;
  // The move's flags must not be what a branch tests. Any instruction
  // that sets the flags again ends the look (not only a compare): the scan
  // stays short in long blocks without branches.
  for (Mdtc* n = next(s); n; n = n->next) {
    if (compare_code(code(n)) || t_final_flag_setting(n)) break;
    if (t_is_short_list_branch(code(n))) return;
  }
  // Collects the blocks where the register could still be read: branch targets and, if the block
  // runs off its end, the block after it.
  std::vector<OudRec*> alive;
  int branches = 0;
  bool killed = false, ended = false;
  for (Mdtc* n = next(s); n && !ended; n = n->next) {
    if (!n->tree || is(n, kMdSid)) continue;
    // Tested before the kill, so an instruction that both reads and overwrites the register counts
    // as a reader and keeps the move.
    if (t_uses_register(run, n, r)) return;
    if (t_kills_register(n, r)) {
      killed = true;
      break;
    }
    const int32_t c = code(n);
    // A jump leaves the procedure's known blocks, so nothing can be said about the register behind
    // it.
    if (c == Ins::kJmp || c == Ins::kJmpp) return;
    if (c == Ins::kBra || c == Ins::kBra16 || c == kMdGoto) {
      if (OudRec* t = block_of(n->tree->left)) alive.push_back(t);
      ended = true;
    } else if ((c >= Ins::kBc && c <= Ins::kBv16) || bit_branch(c) || compare_branch(c)) {
      // Bit and compare branches have their target on the right, because the left side holds the
      // tested operand; plain conditional branches have it on the left.
      OudRec* t = block_of(bit_branch(c) || compare_branch(c) ? n->tree->right : n->tree->left);
      if (t) alive.push_back(t);
      // The third conditional branch ends the attempt, which bounds the number of blocks to
      // search.
      if (++branches > 2) return;
    }
  }
  // After a kill the following block needs no look, but targets of branches passed before the kill
  // stay in the list, since on those paths the register was not yet overwritten.
  if (!killed && !ended)
    if (OudRec* following = next_in_list(run.co.peep.block)) alive.push_back(following);
  for (OudRec* b : alive) {
    if (b->flags_b & kBlockPseudo) return;
    if (!(b->flags_b & kBlockGenerate)) continue;
    bool kill = false;
    for (Mdtc* n = b->first_mdtc; n; n = n->next) {
      if (!n->tree || is(n, kMdSid)) continue;
      const int32_t c = code(n);
      // A loop has led back to the move itself before any kill.
      if (n == s) return;
      // The search goes one block deep: a conditional branch met before a kill opens further paths
      // that are not followed, so the move stays.
      if (t_uses_register(run, n, r) || t_is_short_list_branch(c) || bit_branch(c) || compare_branch(c)) return;
      if (t_kills_register(n, r)) {
        kill = true;
        break;
      }
    }
    // A block that ends without overwriting the register is accepted only if it carries
    // kBlockJoin.
    if (!kill && !(b->flags_a & kBlockJoin)) return;
  }
  t_rule_fired(run, "t_opt_DelMoveforNoUseReg");
  t_delete_instruction(run, s);
}

}  // namespace cc

namespace cc {

using namespace tk;

namespace {

// The block control goes to after b: its last BRA's target, else the next
// generated block of the list.
OudRec* successor(const OudRec* b) {
  OudRec* target = nullptr;
  for (const Mdtc* s = b->first_mdtc; s; s = s->next)
    if (is(s, Ins::kBra) || is(s, Ins::kBra16))
      if (const Mdt* t = s->tree->left; t && t->op == kMdBlockRef && t->sym && t->sym->kind == kKindOud)
        target = reinterpret_cast<OudRec*>(t->sym);
  if (target) return target;
  for (IrRecord* r = b->h.link; r; r = r->link)
    if (r->kind == kKindOud && (reinterpret_cast<OudRec*>(r)->flags_b & kBlockGenerate)) return reinterpret_cast<OudRec*>(r);
  return nullptr;
}

const Mdtc* first_instruction(const OudRec* b) {
  for (const Mdtc* s = b->first_mdtc; s; s = s->next)
    if (s->tree && s->tree->op >= kMdFirstInstruction) return s;
  return nullptr;
}

// Tells whether a branch may still test the flags this load sets. Whichever comes first decides: a
// flag-setting instruction means no, a conditional branch means yes. If the block holds neither,
// the look goes on through at most two successors.
bool flags_needed(CcRun& run, Mdtc* move) {
  for (Mdtc* n = next(move); n; n = n->next) {
    if (t_final_flag_setting(n)) return false;
    if (t_is_short_list_branch(code(n))) {
      // The same flags came from an earlier identical load: a store of A
      // behind it keeps them.
      Mdtc* store = prev_skipping_sid(move);
      Mdtc* load = prev_skipping_sid(store);
      if (!store || !load || code(store) != code(move) || !is_a(src(store)) || code(load) != code(move) ||
          !is_a(dest(load)) || !t_same_operand(src(load), src(move)))
        return true;
      const int32_t r = reg(src(load));
      const bool word = code(move) == Ins::kMovw;
      // In MOVW A,RW2; MOVW RW3,A; MOVW A,RW2; BZ the first load already left the flags the branch
      // wants, so the last load is not needed for them. Sources outside the RW or RL registers do
      // not get this exception.
      return !(word ? (r >= kRW0 && r <= kRW7) : (r >= kRL0 && r <= kRL3));
    }
  }
  OudRec* here = run.co.peep.block;
  IrRecord* e = run.co.proc->end_block;
  const OudRec* exit = e && e->kind == kKindOud ? reinterpret_cast<OudRec*>(e) : nullptr;
  if (here == exit) return false;
  OudRec* second = successor(here);
  if (!second || second == exit) return false;
  // A block that leads back to itself is answered with yes, the cautious side, as is a cycle
  // through the second block below.
  if (second == here) return true;
  for (const Mdtc* s = second->first_mdtc; s; s = s->next) {
    if (t_final_flag_setting(s)) return false;
    if (t_is_short_list_branch(code(s))) return true;
  }
  OudRec* third = successor(second);
  if (!third || third == exit) return false;
  if (third == here || third == second) return true;
  // Of the third block only the first instruction is examined; unless it sets the flags, they are
  // taken as needed.
  const Mdtc* first = first_instruction(third);
  return !(first && t_final_flag_setting(first));
}

bool plain_source(const CcRun& run, const Mdt* s) {
  const bool enh = (run.be.target_flags & kTargetEnh0013) != 0;
  // An immediate qualifies on every target if its value is a single node without operands of its
  // own. Registers and names need kTargetEnh0013.
  if (s && s->op == kMdImmediate && s->right && !s->right->left && !s->right->right) return true;
  if (!enh || !s) return false;
  if (reg(s) >= 0) return true;
  // One offset level is looked through, so a name plus a displacement passes but a nested offset
  // does not.
  const Mdt* n = s->op == kMdOffset ? s->left : s;
  return n && n->op == kMdName && s->type != kDkStruct && s->type != kDkUnion;
}

}  // namespace

void t_opt_DelMovetoAcc(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 102)) t_delete_move_to_acc(run, s);
}

// Walks back through the block to the instruction that last set A. If that was the same load, and
// nothing in between could have changed the source, the later load goes together with its
// extension.
void t_delete_move_to_acc(CcRun& run, Mdtc* s) {
  const int32_t c = code(s);
  Mdt* source = src(s);
  if (!is_a(dest(s)) || !source || is_volatile(s) || t_direct_page_symbol(run, source) || !plain_source(run, source))
    return;
  const bool enh = (run.be.target_flags & kTargetEnh0013) != 0;
  Mdtc* before = prev(s);
  // A preceding NCC waives the flag test; it is then deleted along with the load.
  if (enh && !is(before, Ins::kNcc) && flags_needed(run, s)) return;
  int32_t extension = -1;
  Mdtc* after = next(s);
  // A load followed by its extension is handled as a pair, so the earlier load must have the same
  // extension directly behind it. Otherwise A's upper half would differ.
  if (is(after, Ins::kZextw) && any_of(c, {Ins::kMov, Ins::kMovn, Ins::kMovw})) extension = Ins::kZextw;
  else if (is(after, Ins::kExtw) && any_of(c, {Ins::kMovx, Ins::kMovw})) extension = Ins::kExtw;
  const int32_t source_reg = reg(source);
  bool found = false;
  for (Mdtc* p = prev(s); p && !found; p = p->prev) {
    if (!p->tree || is(p, kMdSid)) continue;
    Mdtc* load = p;
    if (extension >= 0 && is(p, extension)) load = prev(p);
    if (load != p || t_sets_a(p)) {
      if (!load || code(load) != c || !is_a(dest(load))) return;
      // Without the enhanced target only equal immediates match: in MOVW A,#5; MOVW RW1,A; MOVW
      // A,#5 the second load goes.
      const bool same = enh ? t_same_operand(src(load), source)
                            : is_immediate(src(load)) && is_immediate(source) && t_same_operand(src(load), source);
      if (!same) return;
      if (extension >= 0 && !is(next(load), extension)) return;
      found = true;
      continue;
    }
    if (enh) {
      const Mdt* d = t_destination(p->tree);
      // A write to the source operand ends the search, as does a write through a pointer other
      // than RW3, which might hit the source unseen.
      if (d && t_same_operand(d, source)) return;
      if (d && d->op == kMdIndirect && reg(d->right) != kRW3) return;
      if (source_reg >= 0 && t_kills_register(p, source_reg)) return;
    }
  }
  if (!found) return;
  // An instruction that reads A implicitly before A is loaded again keeps the load.
  if (extension < 0 && any_of(c, {Ins::kMov, Ins::kMovn, Ins::kMovw, Ins::kMovx}))
    for (Mdtc* n = next(s); n; n = n->next) {
      if (t_reads_a_implicitly(n)) return;
      if (t_loads_a(n)) break;
    }
  t_rule_fired(run, "t_opt_DelMovetoAcc");
  if (enh && is(before, Ins::kNcc)) t_delete_instruction(run, before);
  if (extension >= 0) t_delete_instruction(run, after);
  t_delete_instruction(run, s);
}

}  // namespace cc
