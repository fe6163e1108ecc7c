// The sizeof and alignof operators: a constant of the sizeof type for an
// expression's type or a type name.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr unsigned kNodeSizeof = 42;

bool is_error(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || !n->type || n->type->kind == kTyError;
}

// The size type holds every size a declaration can give: a product wider
// than `unsigned int' (a long dimension) keeps the wider kind rather than
// being cut to 16 bits.
TypeRec* size_type(FrontRun& run, const CntRec* size) {
  if (kDataKinds[size->h.data_kind].size > kDataKinds[run.types.t_uint->ir_kind].size &&
      const_int_value(size) > 0xFFFF)
    return run.types.integer[kTyULong];
  return run.types.t_uint;
}

}  // namespace

TreeNode* sizeof_expression(FrontRun& run, TreeNode* expression, TypeRec* type) {
  if (expression) {
    if (is_error(run, expression)) return run.trees.error;
    expression = as_value(run, expression);
    if (expression->node_kind == kNodeBitfield) {
      run.diag.warning_of(m::kSizeofBitfield, {"sizeof"});
      return constant_node(run, run.types.t_uint, int_const(run.ir, run.types.t_uint->ir_kind, 0, 0));
    }
    type = expression->type;
  }
  if (!type || type->kind == kTyError) return run.trees.error;
  CntRec* size = size_of(run, type, nullptr, kCtxSizeof, kNodeSizeof);
  if (!size) return run.trees.error;
  return constant_node(run, size_type(run, size), size);
}

TreeNode* alignof_expression(FrontRun& run, TreeNode* expression, TypeRec* type) {
  if (expression) {
    if (is_error(run, expression)) return run.trees.error;
    type = as_value(run, expression)->type;
  }
  if (!type || type->kind == kTyError) return run.trees.error;
  const long align = alignment_of(run, type);
  if (align < 0) {
    run.diag.error_of(m::kNoAlignment, {int{kCtxAlignof}, type_text(run, type)});
    return run.trees.error;
  }
  return constant_node(run, run.types.t_uint, int_const(run.ir, run.types.t_uint->ir_kind, 0, static_cast<uint32_t>(align)));
}

}  // namespace cc
