// What the operator builders share among themselves: the operand class
// tests, the switches of their optional diagnostics, the reporters and
// the small node helpers.
#pragma once

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc::ops {

inline bool is_error(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || !n->type || n->type->kind == kTyError;
}
inline TreeNode* kid(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }
inline bool integral(const TreeNode* n) { return n->type->tclass == kTcIntegral; }
inline bool floating(const TreeNode* n) { return n->type->tclass == kTcFloating; }
inline bool arithmetic(const TreeNode* n) { return integral(n) || floating(n); }
inline bool pointer(const TreeNode* n) { return n->type->tclass == kTcPointer; }
inline bool is_unsigned(const TypeRec* t) { return (t->tflags & kTflagUnsigned) != 0; }
inline bool is_boolean(const TreeNode* n) { return n->type && n->type->kind == kTyBoolean; }
inline bool is_int_constant(const TreeNode* n) { return n->node_kind == kNodeIntConst && n->first; }
inline const CntRec* constant_of(const TreeNode* n) { return static_cast<const CntRec*>(n->first); }
inline bool is_zero_constant(const TreeNode* n) { return is_int_constant(n) && const_is_zero(constant_of(n)); }
inline bool is_struct_like(const TypeRec* t) { return t->kind == kTyStruct || t->kind == kTyUnion; }
inline bool points_to_function(const TypeRec* t) {
  return t->tclass == kTcPointer && t->base && t->base->kind == kTyFunction;
}

// The last element of a `,` chain (the node itself when it is none).
inline TreeNode* last_of_chain(TreeNode* n) {
  while (n->node_kind == kNodeComma && n->second) n = n->second;
  return n;
}

// Every node the builders make passes the tree simplification.
inline TreeNode* fold(FrontRun& run, TreeNode* n) { return is_error(run, n) ? run.trees.error : fold_tree(run, n); }
inline TreeNode* make_folded(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* left, TreeNode* right) {
  return fold(run, node_make(run.trees, kind, type, left, right));
}

// The type a condition's constant takes once it is a value.
inline TypeRec* boolean_value_type(FrontRun& run) {
  return conv_sw::change_boolean(run) ? run.types.integer[kTyUChar] : run.types.t_int;
}

// The switches of the optional diagnostics and rewrites.
namespace sw {
inline bool modes_s_t(const FrontRun& run) { return conv_sw::mode(run, 'S') || conv_sw::mode(run, 'T'); }
// Every language mode sets the shift checks.
inline bool shift_checks(const FrontRun&) { return true; }
inline bool unsigned_semantics(const FrontRun& run) {
  return (modes_s_t(run) || conv_sw::level(run, 4)) && conv_sw::level(run, 1);
}
inline bool unsigned_comparison(const FrontRun& run) { return modes_s_t(run) || conv_sw::level(run, 4); }
inline bool constant_range(const FrontRun& run) { return conv_sw::level(run, 2); }
inline bool suspicious_assignment(const FrontRun& run) { return conv_sw::level(run, 3); }
inline bool constant_condition(const FrontRun& run) { return conv_sw::level(run, 4); }
inline bool plain_char_subscript(const FrontRun& run) { return conv_sw::level(run, 4); }
inline bool lenient_member(const FrontRun& run) { return modes_s_t(run); }
inline bool use_before_set(const FrontRun& run) { return conv_sw::level(run, 1); }
inline bool obsolete_iconstant(const FrontRun& run) { return run.sw[Named::kObsolateIconstant] != 0; }
// The front end's own optimisations (reassociation, conversion hoisting,
// compare narrowing, shifts for powers of two, alias marks) go together
// under the optimisation letter F, which the optimisation preset sets.
inline bool front_end_optimise(const FrontRun& run) { return run.sw.optimisation[static_cast<size_t>('F' - kFirstLetter)] != 0; }
}  // namespace sw

// The flags of a binary node from its operands as written and converted
// (left/right the converted ones; right nullptr for a finished node).
void binary_flags(FrontRun& run, TreeNode* node, const TreeNode* left_written, const TreeNode* right_written,
                  const TreeNode* left, const TreeNode* right);

// The warnings on integer operands whose meaning traditional C gave
// otherwise: 3099, 3204.
void unsigned_semantics_warnings(FrontRun& run, unsigned kind, const TreeNode* left, const TreeNode* right);

// The operand check of a binary kind with the kind the message names;
// the result type, nullptr after its message. The check may leave the
// whole node in `left` (a pointer difference), with `right` nullptr.
TypeRec* binary_operands(FrontRun& run, unsigned kind, unsigned written, TreeNode*& left, TreeNode*& right);

// p + index for a pointer p: the index scaled and the sum folded, with
// the reassociation of the optimising front end.
TreeNode* pointer_plus(FrontRun& run, TreeNode* pointer, TreeNode* index, unsigned op);

}  // namespace cc::ops
