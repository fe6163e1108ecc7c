// Lvalue checks, the operand checks of the unary operators and the
// queries for the qualifiers of a type.
#pragma once

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

// Array levels followed to the element type.
const TypeRec* element_type(const TypeRec* type);
// The qualifier bit of the element type.
bool is_const(const TypeRec* type);
bool is_io(const TypeRec* type);
bool is_far(const TypeRec* type);
bool is_near(const TypeRec* type);
bool is_direct(const TypeRec* type);
bool is_restrict(const TypeRec* type);
// The element type's bit, or for a struct or union a member's.
bool is_const_object(const TypeRec* type);
bool is_volatile_object(const TypeRec* type);

bool is_lvalue(const FrontRun& run, const TreeNode* node);
// True when the node may be assigned (with `modifying` false: is an
// lvalue at all); false after its diagnostic.
bool check_modifiable_lvalue(FrontRun& run, TreeNode* node, bool modifying, const TypeRec* type, unsigned context);

// `~' (kind 47) and unary `+' and `-' (45, 46).
TreeNode* unary_integral(FrontRun& run, unsigned op, TreeNode* operand);
TreeNode* unary_arithmetic(FrontRun& run, unsigned op, TreeNode* operand);

TypeRec* unqualified(FrontRun& run, TypeRec* type);
// The nodes that open a function body: funcdef, and with -g functionbegin.
void function_definition_nodes(FrontRun& run, SymbolRec* function);
// `...' used in an expression.
TreeNode* ellipsis_operand(FrontRun& run);
// A postfix ++ or -- as the assignment of its step.
TreeNode* postfix_to_assignment(FrontRun& run, TreeNode* node);
bool constant_in_range(const CntRec* value, const CntRec* lower, const CntRec* upper, const TypeRec* type);

}  // namespace cc
