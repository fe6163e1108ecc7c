// The grammar's entries for sizeof and alignof: an expression, or a type
// name as cast_type_finish left it (its type on the node).
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

TypeRec* named_type(FrontRun& run, TreeNode* type_name) {
  return type_name && type_name != run.trees.error ? type_name->type : nullptr;
}

}  // namespace

TreeNode* expr_sizeof(FrontRun& run, TreeNode* operand, bool of_type) {
  if (!of_type) return sizeof_expression(run, operand, nullptr);
  TypeRec* type = named_type(run, operand);
  return type ? sizeof_expression(run, nullptr, type) : run.trees.error;
}

TreeNode* expr_alignof(FrontRun& run, TreeNode* operand, bool of_type) {
  if (!of_type) return alignof_expression(run, operand, nullptr);
  TypeRec* type = named_type(run, operand);
  return type ? alignof_expression(run, nullptr, type) : run.trees.error;
}

}  // namespace cc
