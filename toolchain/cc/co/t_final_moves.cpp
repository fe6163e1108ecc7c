// The final stage's first sweep of step 10: a store of A into a register
// that nothing reads afterwards goes.
#include "toolchain/cc/co/t_final_moves.h"

#include <vector>

#include "toolchain/cc/co/n_regman.h"
#include "toolchain/cc/co/t_codes.h"
#include "toolchain/cc/co/t_common.h"
#include "toolchain/cc/co/t_main.h"
#include "toolchain/cc/co/t_rule_kit.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// Null unless the operand refers to a block record, so callers can pass any operand, null
// included.
OudRec* block_of(const Mdt* operand) {
  return operand && operand->op == kMdBlockRef && operand->sym && operand->sym->kind == kKindOud
             ? reinterpret_cast<OudRec*>(operand->sym)
             : nullptr;
}

// The list can hold records of other kinds, which are stepped over.
OudRec* next_in_list(const OudRec* b) {
  for (IrRecord* r = b->h.link; r; r = r->link)
    if (r->kind == kKindOud) return reinterpret_cast<OudRec*>(r);
  return nullptr;
}

bool compare_code(int32_t c) { return any_of(c, {Ins::kCmp, Ins::kCmpl, Ins::kCmpw}); }
bool bit_branch(int32_t c) { return any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16}); }
bool compare_branch(int32_t c) { return any_of(c, {Ins::kCbne, Ins::kCwbne, Ins::kDbnz, Ins::kDwbnz}); }

}  // namespace

// Looks for a read of the register in the rest of the block and then in the blocks control can
// reach from it, one block deep. Each doubtful case returns and keeps the move.
void t_opt_DelMoveforNoUseReg(CcRun& run, Mdtc* s) {
  if (!on(run, 103) || !is_a(src(s))) return;
  const int32_t r = reg(dest(s));
  const bool word = code(s) == Ins::kMovw;
  // A MOVW is handled only for RW0 to RW7, other moves only for RL0 to RL3.
  if (word ? !(r >= kRW0 && r <= kRW7) : !(r >= kRL0 && r <= kRL3)) return;
  // The move's flags must not be what a branch tests.
  for (Mdtc* n = next(s); n; n = n->next) {
    // A compare sets the flags anew, so branches behind it no longer depend on this move.
    if (compare_code(code(n))) break;
    if (t_is_short_list_branch(code(n))) return;
  }
  std::vector<OudRec*> alive;
  int branches = 0;
  bool killed = false, ended = false;
  for (Mdtc* n = next(s); n && !ended; n = n->next) {
    if (!n->tree || is(n, kMdSid)) continue;
    // Tested before the kill, so an instruction that both reads and rewrites the register counts
    // as a read.
    if (t_uses_register(run, n, r)) return;
    if (t_kills_register(n, r)) {
      killed = true;
      break;
    }
    const int32_t c = code(n);
    // The target of a jump is not followed, so what it reads is unknown.
    if (c == Ins::kJmp || c == Ins::kJmpp) return;
    if (c == Ins::kBra || c == Ins::kBra16 || c == kMdGoto) {
      if (OudRec* t = block_of(n->tree->left)) alive.push_back(t);
      ended = true;
    } else if ((c >= Ins::kBc && c <= Ins::kBv16) || bit_branch(c) || compare_branch(c)) {
      // Bit and compare branches carry their target in the right operand, the others in the left.
      OudRec* t = block_of(bit_branch(c) || compare_branch(c) ? n->tree->right : n->tree->left);
      if (t) alive.push_back(t);
      // At most two conditional branches are followed; a third one keeps the move.
      if (++branches > 2) return;
    }
  }
  // Control can run off the end into the next block. This needs peep.block, which t_walk_block
  // sets, so the rule must be called from a walk.
  if (!killed && !ended)
    if (OudRec* following = next_in_list(run.co.peep.block)) alive.push_back(following);
  for (OudRec* b : alive) {
    if (b->flags_b & kBlockPseudo) return;
    if (!(b->flags_b & kBlockGenerate)) continue;
    bool kill = false;
    for (Mdtc* n = b->first_mdtc; n; n = n->next) {
      if (!n->tree || is(n, kMdSid)) continue;
      const int32_t c = code(n);
      // The scan came back round to the move itself through a loop.
      if (n == s) return;
      if (t_uses_register(run, n, r) || t_is_short_list_branch(c) || bit_branch(c) || compare_branch(c)) return;
      if (t_kills_register(n, r)) {
        kill = true;
        break;
      }
    }
    if (!kill && !(b->flags_a & kBlockJoin)) return;
  }
  t_rule_fired(run, "t_opt_DelMoveforNoUseReg");
  // The move is only unlinked here and keeps its own next link, so the walk can go on from it;
  // t_release_deleted frees it afterwards.
  t_delete_instruction(run, s);
}

}  // namespace cc
