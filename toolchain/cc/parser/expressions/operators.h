// The operator builders: operand checks, conversions, pointer scaling and
// node construction for the binary, relational, logical, conditional,
// address, indirection, subscript and member operators, and the checks
// every condition passes.
#pragma once

#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;
struct IdentRec;

// Kinds 28-41 (38-41 only from the increment and compound-assignment
// builders).
TreeNode* binary_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right);
// Kinds 22-27.
TreeNode* relational_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right);
// Kinds 20 `||` and 21 `&&`.
TreeNode* logical_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right);
TreeNode* conditional_expression(FrontRun& run, TreeNode* condition, TreeNode* second, TreeNode* third);
TreeNode* not_expression(FrontRun& run, TreeNode* operand);
TreeNode* address_of(FrontRun& run, TreeNode* operand);
// mode 0: no rvalue check, 1: an explicit `&`, 2: the implicit address of
// an array or a function.
TreeNode* take_address(FrontRun& run, TreeNode* node, int mode);
TreeNode* dereference(FrontRun& run, TreeNode* operand);
TreeNode* subscript(FrontRun& run, TreeNode* array, TreeNode* index);
TreeNode* member(FrontRun& run, TreeNode* object, IdentRec* name);
TreeNode* member_through_pointer(FrontRun& run, TreeNode* pointer, IdentRec* name);
// The scaling constant of a pointer or array type.
TreeNode* element_size(FrontRun& run, const TypeRec* type, unsigned op);
TreeNode* scaled(FrontRun& run, TreeNode* index, TreeNode* size);
TreeNode* as_condition(FrontRun& run, TreeNode* node);
TreeNode* negate_condition(FrontRun& run, TreeNode* node);
// The suspicious-condition warnings; op is the statement or operator kind.
void check_condition(FrontRun& run, TreeNode* node, unsigned op);
// A condition must be scalar; false (after the message) otherwise.
bool check_scalar_condition(FrontRun& run, TreeNode* node, unsigned op);
// The type warnings of an expression statement.
void check_expression_type(FrontRun& run, TreeNode* node);

}  // namespace cc
