// The final stage's rules across block boundaries: an instruction that
// every predecessor of a block ends with moves into the block, and a move
// that a block's only predecessor has just done is not done again.
#include "toolchain/cc/co/peephole/t_final_blocks.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_final_exits.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// Blocks without kBlockGenerate are ignored by the walks and counts below; a null block is
// accepted and answers false.
bool generated(const OudRec* b) { return b && (b->flags_b & kBlockGenerate); }
// Statements that stand for no instruction. Once this is false the tree is not null, and callers
// follow it without a further check.
bool mark(const Mdtc* s) { return !s->tree || s->tree->op == kMdSid || s->tree->op == kMdEfu || s->tree->op == 0; }

// The kind is tested before the cast, since only a record of that kind may be read as a block.
const OudRec* block_of(const Mdt* operand) {
  return operand && operand->op == kMdBlockRef && operand->sym && operand->sym->kind == kKindOud
             ? reinterpret_cast<const OudRec*>(operand->sym)
             : nullptr;
}

// Looks at the two operands themselves and not at registers deeper inside them.
bool names_ccr(const Mdt* root) {
  for (const Mdt* o : {root->left, root->right})
    if (o && o->op == kMdReg && o->reg == kRegCCR) return true;
  return false;
}

// The symbol "$" stands for the current location, so this branch loops on itself.
bool branch_to_self(const Mdt* root) {
  return (root->op == Ins::kBra || root->op == Ins::kBra16) && root->left && root->left->op == kMdName &&
         s_record_text(root->left->sym) == "$";
}

// An instruction the rules may compare or move, or must stop at. The branch to itself is tested
// first because the branch range below would pass over it. Compares, plain branches and anything
// naming CCR are skipped by the walks.
bool real(const Mdtc* s) {
  if (mark(s)) return false;
  const Mdt* root = s->tree;
  const int32_t c = root->op;
  if (branch_to_self(root)) return true;
  if (c == kMdGoto || (c >= Ins::kBc && c <= Ins::kBv16) || any_of(c, {Ins::kCmp, Ins::kCmpl, Ins::kCmpw}))
    return false;
  return !names_ccr(root);
}

// The target is the left operand of a goto, a plain branch or a table entry, and the right one
// where the left holds the bit or counter being tested.
bool refers_to(const Mdt* root, const OudRec* t) {
  const int32_t c = root->op;
  if (c == kMdGoto || (c >= Ins::kBc && c <= Ins::kBv16)) return block_of(root->left) == t;
  if (any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16, Ins::kCbne, Ins::kCwbne, Ins::kDbnz, Ins::kDwbnz}))
    return block_of(root->right) == t;
  return c == Ins::kDataH && block_of(root->left) == t;
}

// Walking back from the branch to t (or the block's end), the first
// instruction that does work.
Mdtc* last_real(OudRec* p, const OudRec* t) {
  // The search begins at the last reference to t, and that statement is itself a candidate: a DBNZ
  // leading to t is returned. Without a reference it begins at the end of the block.
  Mdtc* from = p->last_mdtc;
  if (t)
    for (Mdtc* s = p->last_mdtc; s; s = s->prev)
      if (s->tree && refers_to(s->tree, t)) {
        from = s;
        break;
      }
  for (Mdtc* s = from; s; s = s->prev)
    if (real(s)) return s;
  return nullptr;
}

// Compares and plain branches at the top are passed over, so the result need not be the block's
// first instruction.
Mdtc* first_real(OudRec* b) {
  for (Mdtc* s = b->first_mdtc; s; s = s->next)
    if (real(s)) return s;
  return nullptr;
}

// Skips marks only; a compare or branch is returned, which the flag tests depend on.
Mdtc* next_statement(const Mdtc* s) {
  Mdtc* n = s->next;
  while (n && mark(n)) n = n->next;
  return n;
}

// With compare_ok false a compare counts too: it reads no flags, but an instruction moved past it
// would no longer come before the comparison. A missing statement consumes nothing.
bool flag_consumer(const Mdtc* s, bool compare_ok) {
  if (!s || !s->tree) return false;
  const int32_t c = s->tree->op;
  if (any_of(c, {Ins::kAddc, Ins::kAddcw, Ins::kAdddc, Ins::kRolc, Ins::kRorc, Ins::kSubc, Ins::kSubcw, Ins::kSubdc}))
    return true;
  if (!compare_ok && any_of(c, {Ins::kCmp, Ins::kCmpl, Ins::kCmpw})) return true;
  if (c >= Ins::kBbc && c <= Ins::kBv16 && c != Ins::kBra && c != Ins::kBra16) return true;
  return names_ccr(s->tree);
}

// The work list grows as needed, so depth sets no limit as it does in t_same_operand. Names are
// matched by text and block references by record; a null child matches only another null.
bool same_tree(const Mdt* a, const Mdt* b) {
  std::vector<std::pair<const Mdt*, const Mdt*>> work{{a, b}};
  while (!work.empty()) {
    auto [x, y] = work.back();
    work.pop_back();
    if (!x || !y) {
      if (x != y) return false;
      continue;
    }
    if (x->op != y->op) return false;
    if ((x->op == kMdReg || x->op == kMdArg || x->op == kMdResult) && x->reg != y->reg) return false;
    if (x->op == kMdNumber && x->value != y->value) return false;
    if (x->op == kMdName && s_record_text(x->sym) != s_record_text(y->sym)) return false;
    if (x->op == kMdBlockRef && x->sym != y->sym) return false;
    work.push_back({x->left, y->left});
    work.push_back({x->right, y->right});
  }
  return true;
}

// Counts stop at two: the rules ask only whether there is one, and a
// switch's block has a successor for every case.
int generated_successors(const OudRec* p) {
  int n = 0;
  for (const IrRecord* r = p->successors ? &p->successors->h : nullptr; r && n < 2; r = r->link)
    if (r->kind == kKindIsd && generated(reinterpret_cast<const IsdRec*>(r)->block)) ++n;
  return n;
}

int generated_predecessor_count(const OudRec* b) {
  int n = 0;
  for (const IrRecord* r = b->predecessors ? &b->predecessors->h : nullptr; r && n < 2; r = r->link)
    if (r->kind == kKindIpd && generated(reinterpret_cast<const IpdRec*>(r)->block)) ++n;
  return n;
}

// Unlike the counts, this needs the full list, since each predecessor has to give up its copy.
std::vector<OudRec*> generated_predecessors(const OudRec* b) {
  std::vector<OudRec*> out;
  for (const IrRecord* r = b->predecessors ? &b->predecessors->h : nullptr; r; r = r->link)
    if (r->kind == kKindIpd && generated(reinterpret_cast<const IpdRec*>(r)->block))
      out.push_back(reinterpret_cast<const IpdRec*>(r)->block);
  return out;
}

bool branch_or_entry(int32_t c) {
  return c == kMdGoto || c == Ins::kDataH || c == Ins::kBra || c == Ins::kBra16;
}

// Follows the order of the records and passes over blocks that are not generated, so it finds
// where control falls through.
OudRec* next_generated(const OudRec* b) {
  for (IrRecord* r = b->h.link; r; r = r->link)
    if (r->kind == kKindOud && generated(reinterpret_cast<OudRec*>(r))) return reinterpret_cast<OudRec*>(r);
  return nullptr;
}

// What a block's statements say of each block it passes control to, from
// one walk over them: a block with a jump table has an entry for every
// case, and asking block by block would walk the table once per case.
class BlockExits {
 public:
  explicit BlockExits(OudRec* p) { build(p); }

  // As t_block_references: the fall-through, each branch, and the jump
  // table once however many entries name t.
  int references(const OudRec* t) const {
    // Two branches to t and a table with 40 entries for it count 2 + 1, plus 1 if t is also the
    // fall-through, so 4 at most.
    int n = t == fall_through_ ? 1 : 0;
    if (auto it = targets_.find(t); it != targets_.end()) n += it->second.branches + (it->second.table ? 1 : 0);
    return n;
  }
  // As last_real: walking back from the last statement that refers to t
  // (else from the block's end), the first instruction that does work.
  Mdtc* last_real(const OudRec* t) const {
    auto it = targets_.find(t);
    return it != targets_.end() ? it->second.real_before : real_at_end_;
  }
  // Whether a branch or a table entry of the block leads elsewhere than s.
  bool leaves_elsewhere(const OudRec* s) const {
    // Two distinct targets cannot both be s; with a single one it is enough to compare it.
    return branch_targets_ > 1 || (branch_targets_ == 1 && only_branch_target_ != s);
  }

 private:
  struct Target {
    int branches = 0;
    bool table = false;
    Mdtc* real_before = nullptr;
  };

  // A forward pass that gives the results of the backward walks: the last work seen when a
  // reference is met is what a walk back from it would find. The pointers lead into p's own
  // statements, so the object must be built anew after one of them is removed.
  void build(OudRec* p) {
    Mdtc* last_work = nullptr;
    const Mdtc* last_statement = nullptr;
    for (Mdtc* s = p->first_mdtc; s; s = s->next) {
      // Comes before the references are handled, so that a statement which both works and refers
      // to a block is recorded as its own last work.
      if (real(s)) last_work = s;
      if (!mark(s)) last_statement = s;
      const Mdt* root = s->tree;
      if (!root) continue;
      const int32_t c = root->op;
      // An operand that is no block reference is noted as nullptr, which differs from every block
      // and so counts as leading elsewhere.
      if (branch_or_entry(c)) note_branch_target(block_of(root->left));
      const OudRec* t = nullptr;
      bool table = false;
      if (c == kMdGoto || (c >= Ins::kBc && c <= Ins::kBv16)) {
        t = block_of(root->left);
      } else if (any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16, Ins::kCbne, Ins::kCwbne, Ins::kDbnz,
                            Ins::kDwbnz})) {
        t = block_of(root->right);
      } else if (c == Ins::kDataH) {
        t = block_of(root->left);
        table = true;
      }
      if (!t) continue;
      Target& target = targets_[t];
      if (table) target.table = true; else ++target.branches;
      // Overwritten by each later reference, so the last one in the block decides.
      target.real_before = last_work;
    }
    real_at_end_ = last_work;
    // Only a JMP as the last instruction rules the fall-through out here; an empty block has one
    // as well.
    if (!last_statement || last_statement->tree->op != Ins::kJmp) fall_through_ = next_generated(p);
  }

  void note_branch_target(const OudRec* t) {
    if (branch_targets_ == 0) {
      only_branch_target_ = t;
      branch_targets_ = 1;
    } else if (branch_targets_ == 1 && t != only_branch_target_) {
      branch_targets_ = 2;
    }
  }

  std::unordered_map<const OudRec*, Target> targets_;
  Mdtc* real_at_end_ = nullptr;
  const OudRec* fall_through_ = nullptr;
  int branch_targets_ = 0;  // distinct ones, up to 2
  const OudRec* only_branch_target_ = nullptr;
};

// Unlinks a statement from block p (not the block being walked).
void unlink_from(OudRec* p, Mdtc* s) {
  if (s->prev) s->prev->next = s->next; else p->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else p->last_mdtc = s->prev;
  // Cleared because link_after_first relies on it when the receiving block is empty.
  s->prev = s->next = nullptr;
}

// The block's first statement stays first. Expects s to be unlinked already: in an empty block its
// own links are left as they are.
void link_after_first(OudRec* b, Mdtc* s) {
  Mdtc* first = b->first_mdtc;
  if (!first) {
    b->first_mdtc = b->last_mdtc = s;
    return;
  }
  s->prev = first;
  s->next = first->next;
  if (first->next) first->next->prev = s; else b->last_mdtc = s;
  first->next = s;
}

// All checks run over all predecessors before anything is changed, so a refusal leaves every block
// as it was. Each predecessor must lead to b alone, or the instruction would be missing on its
// other path, and all the tails must be the same.
bool hoist_into(CcRun& run, OudRec* b) {
  std::vector<OudRec*> preds = generated_predecessors(b);
  if (preds.size() < 2) return false;
  std::vector<Mdtc*> tails;
  for (OudRec* p : preds) {
    if (generated_successors(p) != 1 || t_block_references(p, b) > 1) return false;
    Mdtc* x = last_real(p, b);
    // The instruction ends up behind whatever follows it in p, so a branch there must not depend
    // on its flags, nor a compare on its result.
    if (!x || flag_consumer(next_statement(x), false)) return false;
    if (!tails.empty() && (x->tree->op != tails[0]->tree->op || !same_tree(x->tree, tails[0]->tree))) return false;
    tails.push_back(x);
  }
  t_rule_fired(run, "t_opt_HoistCommonTail");
  for (size_t i = 0; i < preds.size(); ++i) {
    unlink_from(preds[i], tails[i]);
    // One copy survives, the last: with three predecessors tails 0 and 1 are given up and tail 2
    // goes into b.
    if (i + 1 < preds.size()) md_unlink_statement(run, nullptr, tails[i]);
  }
  link_after_first(b, tails.back());
  return true;
}

// Matters only when x loads A from a source. The move in s must stay if the statement after x
// loads A again, or if that statement depends on A or the flags while p also leads elsewhere.
bool x_passes(const BlockExits& exits, const OudRec* s, const Mdtc* x) {
  if (!is_a(dest(x)) || !src(x)) return true;
  const Mdtc* n = next_statement(x);
  if (!n) return true;
  const int32_t c = n->tree->op;
  if (any_of(c, {Ins::kMov, Ins::kMovn, Ins::kMovw, Ins::kMovx}) && is_a(dest(n))) return false;
  const bool consumer = (c >= Ins::kBbc && c <= Ins::kBv16 && c != Ins::kBra && c != Ins::kBra16) ||
                        any_of(c, {Ins::kCbne, Ins::kCwbne, Ins::kDbnz, Ins::kDwbnz, Ins::kExt, Ins::kExtw,
                                   Ins::kFilsi, Ins::kFilswi, Ins::kSwap, Ins::kSwapw, Ins::kZext, Ins::kZextw}) ||
                        (c >= Ins::kMovsd && c <= Ins::kMovswi) || (c >= Ins::kSceqd && c <= Ins::kScweqi);
  return !consumer || !exits.leaves_elsewhere(s);
}

// y may go only if x has run on every way into s, hence the single predecessor and the single
// reference.
bool remove_repeated_move(CcRun& run, const BlockExits& exits, OudRec* s) {
  if (!generated(s) || generated_predecessor_count(s) != 1 || exits.references(s) > 1) return false;
  Mdtc* x = exits.last_real(s);
  Mdtc* y = first_real(s);
  if (!x || !y || x->tree->op != y->tree->op || !any_of(code(y), {Ins::kMovw, Ins::kMovl}) || is_volatile(y))
    return false;
  const bool equal = same_tree(x->tree, y->tree);
  // The reverse case: after MOVW from RW1 to A, a MOVW from A to RW1 stores what RW1 already
  // holds.
  const bool reverse = dest(x) && src(x) && dest(y) && src(y) && same_tree(dest(x), src(y)) && same_tree(src(x), dest(y));
  if (!equal && !reverse) return false;
  // Removing y also removes the flags it sets, so the next statement must not need them.
  if (flag_consumer(next_statement(y), src(y) != nullptr) || !x_passes(exits, s, x)) return false;
  t_rule_fired(run, "t_opt_DelBranchMove");
  PeepholeState& peep = run.co.peep;
  OudRec* walking = peep.block;
  // y lies in s while the caller walks p, so the current block is switched for the deletion and
  // put back afterwards.
  peep.block = s;
  t_delete_instruction(run, y);
  peep.block = walking;
  return true;
}

}  // namespace

// Each block is tried once, so at most one instruction moves into it per call.
void t_hoist_common_tails(CcRun& run) {
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    auto* b = reinterpret_cast<OudRec*>(r);
    if (generated(b)) hoist_into(run, b);
  }
}

// Walks the blocks backwards from the end block and tests each generated successor against what
// its predecessor did last.
void t_remove_branch_moves(CcRun& run) {
  IrRecord* e = run.co.proc->end_block;
  for (OudRec* p = e && e->kind == kKindOud ? reinterpret_cast<OudRec*>(e) : nullptr; p; p = p->prev) {
    // A block without any work has no move that a successor could repeat.
    if (!generated(p) || !last_real(p, nullptr)) continue;
    // Built once and used for all successors, which keeps a block with a large jump table to one
    // walk.
    std::optional<BlockExits> exits(p);
    for (const IrRecord* r = p->successors ? &p->successors->h : nullptr; r; r = r->link) {
      if (r->kind != kKindIsd) continue;
      OudRec* s = reinterpret_cast<const IsdRec*>(r)->block;
      // A move removed from p itself (a loop on itself) changes what it says.
      if (remove_repeated_move(run, *exits, s) && s == p) exits.emplace(p);
    }
  }
  // Deleted statements are released together, after the last block has been handled.
  t_release_deleted(run);
}

}  // namespace cc
