// Increments and decrements, with the deferred increment of a register
// variable: its old value is the result and the increment itself becomes
// a statement lowered after the current one.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

enum : uint8_t { kKindPostInc = 40, kKindPostDec = 41 };

// Deferred increments go with the post-increment rewriting's letter L.
bool defer_increments(const FrontRun& run) { return run.sw.optimisation[static_cast<size_t>('L' - kFirstLetter)] != 0; }

bool register_variable(const TreeNode* x) {
  return x && x->node_kind == kNodeSymbol && sym_of(x) && sym_of(x)->sclass == kScRegister && !in_memory(sym_of(x));
}

// The increment as the statement `x = x + step`, its step a constant
// node, since a scale node is never lowered itself.
TreeNode* deferred_statement(FrontRun& run, TreeNode* n) {
  TreeNode* copy = node_copy(run.trees, n);
  if (n->second) {
    TreeNode* step = node_make1(run.trees, kNodeIntConst, n->second->type, n->second->first);
    step->node_kind = kNodeIntConst;
    copy->second = step;
  }
  TreeNode* s = node_make1(run.trees, kNodeStmt, nullptr, postfix_to_assignment(run, copy));
  s->node_kind = kNodeStmt;
  return s;
}

}  // namespace

IrRecord* lower_increment(FrontRun& run, TreeNode* n, int) {
  TreeNode* x = kid(n);
  const bool postfix = n->node_kind == kKindPostInc || n->node_kind == kKindPostDec;
  IrRecord* target = lower(run, x, kLowerTarget);
  if (!target) return nullptr;
  IrRecord* old = load_value(run, is_memref(target) ? &reference_copy(run, as_memref(target))->h : target);
  const unsigned k = old->data_kind;
  if (postfix && old == target) {
    StdRec* t = temp_for(run, k, n->type);
    emit(run, kOpMove, k, {&t->h, target});
    old = &t->h;
    if (defer_increments(run) && register_variable(x)) {
      run.low.deferred.push_back(deferred_statement(run, n));
      return old;
    }
  }
  const CntRec* step = n->second ? static_cast<const CntRec*>(n->second->first) : one_const(run.ir, k);
  if (step->h.data_kind != k && k >= kDkI1 && k <= kDkR16 && k != kDkI8 && k != kDkU8)
    step = convert_const(run.ir, k, step);
  StdRec* updated = temp_for(run, k, n->type);
  emit(run, operation_of(n->node_kind), k, {&updated->h, old, const_cast<IrRecord*>(&step->h)});
  move_converted(run, target, &updated->h, true);
  return postfix ? old : &updated->h;
}

}  // namespace lowx
}  // namespace cc
