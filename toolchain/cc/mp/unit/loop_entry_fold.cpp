#include "toolchain/cc/mp/unit/loop_entry_fold.h"

#include <cstdint>
#include <unordered_map>

#include "toolchain/cc/mp/branches/fold_support.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Blocks the front end or the binding put between the code before a
// loop and its top.
constexpr uint32_t kEntryBlock = kBlockBackTarget | kBlockLoopInit;

using VarNames = std::unordered_map<const IrRecord*, IrRecord*>;

bool is_call(const GenRec* g) { return g->h.code == kGoCallpe || (g->flags & kGenCallForm); }

// The start value, when the entry blocks leave the loop variable set
// from an integer constant by their last definition of it: anything
// after that may write it (itself, or through memory for a variable)
// forgets the value. The jump counts only when it ends the last block.
struct Entry {
  const CntRec* start = nullptr;
  GenRec* jump = nullptr;
};

void scan_entry_block(const OudRec* b, const IrRecord* var, Entry& e) {
  const bool in_memory = var->kind == kKindVar;
  e.jump = nullptr;
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (is_marker(g) || g->h.code == kGoEfu) continue;
    if (g->h.code == kGoGoto) {
      e.jump = g;
      continue;
    }
    e.jump = nullptr;
    if (op_at(g, 0) == var) {
      const CntRec* c = as_constant(op_at(g, 1));
      const bool constant_set =
          (g->h.code == kGoMove || g->h.code == kGoConv) && c && is_integer_kind(c->h.data_kind);
      e.start = constant_set ? c : nullptr;
      continue;
    }
    if (in_memory && (is_call(g) || g->h.code == kGoStore)) e.start = nullptr;
  }
}

bool holds(Relation r, int64_t s, int64_t c) {
  switch (r) {
    case kRelLt: return s < c;
    case kRelLe: return s <= c;
    case kRelEq: return s == c;
    case kRelGe: return s >= c;
    case kRelGt: return s > c;
    case kRelNe: return s != c;
  }
  return false;
}

// The test block's branch back to the top, when it compares the loop
// variable itself with a constant and nothing before it does any work
// (skipping the first test must skip nothing else).
GenRec* closing_branch(const OudRec* test, const OudRec* top, const IrRecord* var) {
  for (GenRec* g = first_op(test); g; g = next_op(g)) {
    if (is_marker(g)) continue;
    if (!is_relational_branch(g) || op_at(g, 0) != &top->h) return nullptr;
    if (op_at(g, 1) != var || !as_constant(op_at(g, 2))) return nullptr;
    return g;
  }
  return nullptr;
}

bool fold_one(CcRun& run, IodRec* loop, const VarNames& names) {
  // The front end records a loop whose test follows the body as kind 2.
  if (loop->loop_kind < 1 || loop->loop_kind > 3) return false;
  OudRec* top = loop->top;
  IrRecord* var = loop->var;
  if (auto it = names.find(var); it != names.end()) var = it->second;
  if (!top || !is_var_or_prg(var) || !top->prev || !(top->prev->flags_a & kEntryBlock)) return false;
  OudRec* first = top->prev;
  while (first->prev && (first->prev->flags_a & kEntryBlock)) first = first->prev;
  Entry e;
  for (OudRec* b = first; b != top; b = next_block(b)) scan_entry_block(b, var, e);
  if (!e.jump || !e.start) return false;
  IrRecord* target = op_at(e.jump, 0);
  if (!is_kind(target, kKindOud) || target == &top->h) return false;
  auto* test = reinterpret_cast<OudRec*>(target);
  GenRec* branch = closing_branch(test, top, var);
  if (!branch) return false;
  int64_t s = 0, c = 0;
  if (!const_in_type(e.start, branch->h.data_kind, s) ||
      !const_in_type(as_constant(op_at(branch, 2)), branch->h.data_kind, c) ||
      !holds(branch_relation(branch), s, c))
    return false;
  OudRec* from = top->prev;
  gen_unlink(from, e.jump);
  if (IsdRec* gone = oud_unlink(from, test)) oud_release(run, gone, nullptr);
  oud_link(run, from, top);
  return true;
}

int fold_all(CcRun& run, IodRec* loop, const VarNames& names) {
  int folded = 0;
  for (IodRec* l = loop; l; l = l->forward) {
    folded += fold_one(run, l, names);
    if (l->child) folded += fold_all(run, l->child, names);
  }
  return folded;
}

}  // namespace

int FoldLoopEntryTest(CcRun& run, IodRec* loop) {
  // The loop records still name the variables the promotion replaced.
  VarNames names;
  for (const SavedVariable* v = run.mp.saved_vars; v; v = v->next)
    if (v->original) names.emplace(&v->original->h, v->prg);
  return fold_all(run, loop, names);
}

}  // namespace cc
