// The integral, operand and argument promotions.
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Enums are excluded whatever their width, and so is a type exactly as wide as int: with a 16-bit
// int, an 8-bit char is promoted but a 16-bit short keeps its type.
bool narrower_than_int(const FrontRun& run, const TypeRec* t) {
  return t->tclass == kTcIntegral && t->kind != kTyEnum && t->bits < run.types.t_int->bits;
}

bool is_float(const TypeRec* t) { return t->kind == kTyFloat; }

}  // namespace

// A narrow unsigned type becomes unsigned int only under the unsigned-preserving switch; otherwise
// int is chosen. A null type comes back as null.
TypeRec* integral_promotion(FrontRun& run, TypeRec* type) {
  if (!type || !narrower_than_int(run, type)) return type;
  if ((type->tflags & kTflagUnsigned) && conv_sw::unsigned_preserve(run)) return run.types.t_uint;
  return run.types.t_int;
}

// Float widens to double here only when its switch asks for it, unlike in argument_promotion.
TypeRec* operand_promotion(FrontRun& run, TypeRec* type) {
  if (!type) return type;
  if (type->tclass == kTcIntegral) return conv_sw::no_integer_promoting(run) ? type : integral_promotion(run, type);
  if (is_float(type) && conv_sw::float_promotion(run)) return run.types.t_double;
  return type;
}

// One switch turns off both promotions of arguments. The switch that stops integer promotion of
// operands is not consulted here.
TypeRec* argument_promotion(FrontRun& run, TypeRec* type) {
  if (!type || conv_sw::no_arg_promoting(run)) return type;
  if (type->tclass == kTcIntegral) return integral_promotion(run, type);
  if (is_float(type)) return run.types.t_double;
  return type;
}

namespace {

// Returns the same node when the type does not change, so callers may get back their own node or a
// new conversion.
TreeNode* promoted_to(FrontRun& run, TreeNode* node, TypeRec* to) {
  if (!node || node == run.trees.error || !node->type || to == node->type) return node;
  const bool unsigned_int = to == run.types.t_uint;
  // Only a narrow unsigned source is worth a warning, since its signedness may change on the way
  // to int.
  if (narrower_than_int(run, node->type) && (node->type->tflags & kTflagUnsigned) && conv_sw::promotion_warnings(run))
    conv_msg::warning(run, unsigned_int ? m::kPromotedUnsigned : m::kPromotedInt);
  TreeNode* r = convert_operand(run, kNodeTypeconv, to, node);
  // The mark lets later code tell an unsigned int that came from a promotion from one that was
  // written. The shared error node must not be marked.
  if (unsigned_int && r != run.trees.error) r->nflags2 |= kFlag2UnsignedPromotion;
  return r;
}

}  // namespace

TreeNode* promote(FrontRun& run, TreeNode* node) {
  if (!node || node == run.trees.error || !node->type) return node;
  return promoted_to(run, node, operand_promotion(run, node->type));
}

TreeNode* promote_argument(FrontRun& run, TreeNode* node) {
  if (!node || node == run.trees.error || !node->type) return node;
  return promoted_to(run, node, argument_promotion(run, node->type));
}

}  // namespace cc
