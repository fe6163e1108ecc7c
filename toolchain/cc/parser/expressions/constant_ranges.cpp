// Whether a constant fits the integral type or the bit-field it is stored
// into or compared with.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_unsigned(const TypeRec* t) { return t->tflags & kTflagUnsigned; }

// An integral type keeps its largest value where derived types keep
// their bound or tag.
const CntRec* upper_of(const TypeRec* t) { return static_cast<const CntRec*>(t->upper); }

bool is_negative(const CntRec* c) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI8) return static_cast<int32_t>(c->w[0]) < 0;
  return dk_is_signed_int(k) && const_int_value(c) < 0;
}

void out_of_range(FrontRun& run, unsigned kind, const TypeRec* target, const TreeNode* constant) {
  const CntRec* c = static_cast<const CntRec*>(constant->first);
  if (kind == kNodeInitializer) {
    if (target->bits < constant->type->bits && conv_sw::level(run, 1))
      run.diag.warning_of(m::kRangeInitializer, {int{kCtxInitialization}, type_text(run, target), constant_x_text(c)});
    return;
  }
  run.diag.warning_of(m::kRangeOperator, {operator_spelling(kind), type_text(run, target), constant_x_text(c)});
}

}  // namespace

void check_constant_range(FrontRun& run, unsigned kind, TypeRec* target, const SymbolRec* member, TreeNode* constant) {
  if (!target || !constant || constant == run.trees.error || constant->node_kind != kNodeIntConst || !constant->first ||
      !constant->type)
    return;
  const TypeRec* t = target->kind == kTyEnum ? run.types.t_int : target;
  if (t->tclass != kTcIntegral || constant->type->tclass != kTcIntegral || !t->lower || !t->upper) return;
  const CntRec* c = static_cast<const CntRec*>(constant->first);
  const bool constant_unsigned = is_unsigned(constant->type) || dk_is_unsigned_int(c->h.data_kind);
  // A negative value for an unsigned type, or an unsigned one above a
  // signed type's largest, is out of range whatever the width.
  if ((is_unsigned(t) && !constant_unsigned && is_negative(c)) ||
      (!is_unsigned(t) && constant_unsigned && const_greater_unsigned(c, upper_of(t)))) {
    out_of_range(run, kind, t, constant);
    return;
  }
  if (member && (member->sflags & kSymBitfield)) {
    const unsigned w = member->bf_width;
    if (w == 0 || w > 32) return;
    // A plain field's range is that of the signedness it was given.
    if (member->bf_type && member->bf_type->tclass == kTcIntegral) t = member->bf_type;
    bool fits;
    if (is_unsigned(t)) {
      const uint64_t top = w >= 32 ? 0xFFFFFFFFull : (uint64_t{1} << w) - 1;
      fits = !const_greater_unsigned(c, int_const(run.ir, kDkU4, 0, static_cast<uint32_t>(top)));
    } else {
      const int64_t top = (int64_t{1} << (w - 1)) - 1, bottom = -(int64_t{1} << (w - 1));
      fits = !const_greater(c, int_const(run.ir, kDkI4, 0, static_cast<uint32_t>(top))) &&
             !const_less(c, int_const(run.ir, kDkI4, 0, static_cast<uint32_t>(bottom)));
    }
    if (fits) return;
    if (kind == kNodeInitializer)
      run.diag.warning_of(m::kRangeBitfieldInitializer, {int{kCtxInitialization}, type_text(run, t), static_cast<int>(w)});
    else
      run.diag.warning_of(m::kRangeBitfieldOperator, {type_text(run, t), static_cast<int>(w), operator_spelling(kind)});
    return;
  }
  const bool fits = is_unsigned(t) ? !const_less_unsigned(c, t->lower) && !const_greater_unsigned(c, upper_of(t))
                                   : !const_less(c, t->lower) && !const_greater(c, upper_of(t));
  if (!fits) out_of_range(run, kind, t, constant);
}

}  // namespace cc
