// The grammar's entries for assignments and increments.
#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lexer/tokens.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The binary operator of each compound assignment, kinds 10-19.
constexpr uint8_t kCompoundOperators[] = {kNodeShl, kNodeShr, kNodeXor, kNodeOr,  kNodeMul,
                                          kNodeDiv, kNodeMod, kNodeBitAnd, kNodeAdd, kNodeSub};
// Entries are one byte each, so sizeof counts them. The check catches a missing or extra operator
// but not a swapped pair, so the order must follow the assignment kinds.
static_assert(sizeof kCompoundOperators == kNodeSubAssign - kNodeShlAssign + 1);

}  // namespace

TreeNode* expr_assign(FrontRun& run, intptr_t kind, TreeNode* left, TreeNode* right) {
  if (kind == kNodeAssign) return assign_expression(run, kNodeAssign, left, right);
  // Keeps the table index below within 0 to 9; any other kind yields the shared error node without
  // a message.
  if (kind < kNodeShlAssign || kind > kNodeSubAssign) return run.trees.error;
  const auto akind = static_cast<unsigned>(kind);
  // Kind 18, for example, gives index 8, kNodeAdd.
  return compound_assignment(run, akind, kCompoundOperators[akind - kNodeShlAssign], left, right);
}

TreeNode* expr_prefix_step(FrontRun& run, intptr_t value, TreeNode* operand) {
  // Any value but kValueIncrement counts as a decrement.
  return increment_decrement(run, value == kValueIncrement ? kNodePreInc : kNodePreDec, operand);
}

TreeNode* expr_postfix_step(FrontRun& run, intptr_t value, TreeNode* operand) {
  // Only the node kind tells increment_decrement that this is the postfix form.
  return increment_decrement(run, value == kValueIncrement ? kNodePostInc : kNodePostDec, operand);
}

}  // namespace cc
