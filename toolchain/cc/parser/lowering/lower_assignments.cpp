// Assignments: simple, compound and block copies, and the initialisation
// of an aggregate from a literal object.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

// Turns assignment nodes into operations by lowering the target and the value to operands and then
// storing one in the other. lower_assignment picks the path: arithmetic that needs no special form
// goes to lower_direct_operation, structures and other blocks go to block_copy, and the rest ends
// in move_converted. Compound assignments and aggregate initialisers have entry points of their
// own, the latter ending in block_copy too. The switch kV1 decides whether value or target is
// lowered first on the plain paths, which fixes the order of their side effects.
enum : uint8_t {
  kKindShl = 28, kKindDiv = 30, kKindAnd = 35, kKindPlus = 36, kKindMinus = 37, kKindConditional = 54,
  kKindAggrData = 109, kKindShrArith = 111, kKindShrLogical = 112, kKindTypeconv = 129, kKindSignedExtend = 132,
};

constexpr uint32_t kErrAggregateSource = 0x126003;

// A value computed straight into the assignment's target.
bool direct_operation(const TreeNode* v) {
  const unsigned k = v->node_kind;
  if (k == kKindShl || (k >= kKindDiv && k <= kKindAnd) || k == kKindShrArith || k == kKindShrLogical) return true;
  if (k != kKindPlus && k != kKindMinus) return false;
  // A pointer sum is left to lower_binary, which may turn it into the address of a memory
  // reference.
  if (is_pointer(v->type)) return false;
  // Adding or subtracting a constant zero is refused here because lower_binary reduces it to the
  // left operand; taken directly, `x = a + 0` would emit a needless add.
  return !(v->second && v->second->node_kind == kNodeIntConst &&
           const_is_zero(static_cast<const CntRec*>(v->second->first)));
}

bool is_conversion(const TreeNode* v) { return v->node_kind >= kKindTypeconv && v->node_kind <= kKindSignedExtend; }

// A block operand as a reference.
IrRecord* as_reference(FrontRun& run, IrRecord* r, const TreeNode* node, const TypeRec* type) {
  // A null operand passes through unchanged, so block_copy can emit its operation with an empty
  // slot.
  if (!r || is_memref(r)) return r;
  return &direct_reference(run, r, node, type)->h;
}

IrRecord* block_copy(FrontRun& run, IrRecord* target, IrRecord* source, const TreeNode* node, const TypeRec* type) {
  target = as_reference(run, target, node, type);
  source = as_reference(run, source, node, type);
  const uint32_t size = type_size(run, type);
  emit(run, kOpCmove, repr_kind(type), {target, source, &int_const(run.ir, kDkI4, 0, size)->h});
  return target;
}

// The operation runs in the data kind of the loaded left operand, not that of the target. When the
// target is a temporary of that same kind, the operation writes to it and no move follows. A
// variable, a memory reference or a temporary of another kind gets the result through a fresh
// temporary and move_converted.
IrRecord* lower_direct_operation(FrontRun& run, TreeNode* n, TreeNode* value) {
  const bool value_first = run.sw[Named::kV1] != 0;
  IrRecord* target = value_first ? nullptr : lower(run, kid(n), kLowerTarget);
  IrRecord* a = load_value(run, lower(run, kid(value), kLowerValue));
  IrRecord* b = load_value(run, lower(run, value->second, kLowerValue));
  if (value_first) target = lower(run, kid(n), kLowerTarget);
  const uint16_t code = operation_of(value->node_kind);
  const unsigned k = a ? a->data_kind : repr_kind(value->type);
  if (target && target->kind == kKindStd && target->data_kind == k) {
    emit(run, code, k, {target, a, b});
    return target;
  }
  StdRec* t = temp_for(run, k, value->type);
  emit(run, code, k, {&t->h, a, b});
  return move_converted(run, target, &t->h, true);
}

}  // namespace

IrRecord* lower_assignment(FrontRun& run, TreeNode* n) {
  TreeNode* value = n->second;
  if (!value || !kid(n)) return nullptr;
  const bool value_first = run.sw[Named::kV1] != 0;
  if (direct_operation(value)) return lower_direct_operation(run, n, value);
  if (value->node_kind == kKindConditional) {
    if (is_block(n->type)) return lower_conditional(run, value, lower(run, kid(n), kLowerTarget));
    // A scalar conditional is lowered before its target whatever kV1 says; for a block the target
    // comes first, since it is handed to lower_conditional.
    IrRecord* v = lower_conditional(run, value, nullptr);
    return move_converted(run, lower(run, kid(n), kLowerTarget), v, true);
  }
  IrRecord* target = nullptr;
  IrRecord* v = nullptr;
  if (value_first) {
    v = lower(run, value, kLowerValue);
    target = lower(run, kid(n), kLowerTarget);
  } else {
    target = lower(run, kid(n), kLowerTarget);
    v = lower(run, value, kLowerValue);
  }
  if (is_block(n->type)) return block_copy(run, target, v, n, n->type);
  if (is_conversion(value)) return move_converted(run, target, v, true);
  return move_converted(run, target, v, true);
}

// The target is lowered once, so side effects in its address happen once. For `x += 3` the old
// value is loaded, the sum goes into a temporary, and that is moved back to x with conversion.
IrRecord* lower_compound(FrontRun& run, TreeNode* n) {
  IrRecord* target = lower(run, kid(n), kLowerTarget);
  // The read gets its own copy of the reference, so the record used for the store at the end is
  // not shared with the load.
  IrRecord* old = is_memref(target) ? &reference_copy(run, as_memref(target))->h : target;
  IrRecord* a = load_value(run, old);
  IrRecord* b = load_value(run, lower(run, n->second, kLowerValue));
  const unsigned k = a ? a->data_kind : repr_kind(n->type);
  StdRec* t = temp_for(run, k, n->type);
  emit(run, operation_of(n->node_kind), k, {&t->h, a, b});
  return move_converted(run, target, &t->h, true);
}

IrRecord* lower_aggregate_init(FrontRun& run, TreeNode* n) {
  TreeNode* source = n->second;
  if (!source || (source->node_kind != kNodeStringConst && source->node_kind != kKindAggrData))
    ir_internal_error(run.ir, kErrAggregateSource);
  IrRecord* target = lower(run, kid(n), kLowerTarget);
  IrRecord* object = nullptr;
  if (source->node_kind == kNodeStringConst) {
    object = string_object(run, source);
  } else {
    // The items are those the aggrdata node holds: the object's own list
    // was taken from it when the statement was made.
    SymbolRec* sym = kid(n) && kid(n)->node_kind == kNodeSymbol ? sym_of(kid(n)) : nullptr;
    // For an aggrdata node, `first` holds the item list itself; a null list gives no item records,
    // but literal_var is still called.
    auto* list = static_cast<InitItem*>(source->first);
    IcdRec* items = list ? initializer_list_records(run, sym, list) : nullptr;
    VarRec* literal = literal_var(run, items, n->type, true);
    object = literal ? &literal->h : nullptr;
  }
  return block_copy(run, target, object, n, n->type);
}

}  // namespace lowx
}  // namespace cc
