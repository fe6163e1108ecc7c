// `switch`: the controlling value, then a table or a compare tree when the
// jump-table switch allows one, else the linear compare chain. Each
// `case` and `default` starts the block of its node.
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Tables and trees are for values of 32 bits at most (the dispatch
// itself sends wider ones down the chain); position-independent code has
// no tables.
bool dispatch_allowed(const FrontRun& run, const TypeRec* type) {
  if (!run.sw.optimisation[static_cast<size_t>('E' - kFirstLetter)] || run.opt.pic) return false;
  return type && type->ir_kind < sizeof kDataKinds / sizeof kDataKinds[0] && kDataKinds[type->ir_kind].size <= 4 &&
         kDataKinds[type->ir_kind].size > 0;
}

}  // namespace

void lower_switch(FrontRun& run, TreeNode* s) {
  IrRecord* value = load_value(run, lower(run, static_cast<TreeNode*>(s->first), kLowerValue));
  lower_deferred(run);
  OudRec* exit = block_new(run);
  ctl_push(run, CtlEntry{s, nullptr, nullptr, nullptr, exit});
  if (!dispatch_allowed(run, s->type) || !switch_dispatch(run, s, exit, value)) switch_linear(run, s, exit, value);
}

}  // namespace cc
