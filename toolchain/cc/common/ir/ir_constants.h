// Unique constant records, their folding in the target's widths and
// their conversion. Constants compare by pointer everywhere.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

void consts_init(IrState& ir);
void release_const_tables(IrState& ir);

CntRec* int_const(IrState& ir, unsigned data_kind, uint32_t high, uint32_t low);
CntRec* int_const_lookup(IrState& ir, ConstTableId table, unsigned data_kind, uint32_t w0, uint32_t w1, bool create);
CntRec* real_const_r4(IrState& ir, uint32_t bits);
CntRec* real_const_r8(IrState& ir, double value);
CntRec* real_const_r16(IrState& ir, double value);
CntRec* char_const(IrState& ir, const void* bytes, uint32_t length);
CntRec* char_const_new(IrState& ir, const void* bytes, uint32_t length);

CntRec* zero_const(IrState& ir, unsigned data_kind);
CntRec* one_const(IrState& ir, unsigned data_kind);
bool const_is_zero(const CntRec* c);
bool const_is_one(const IrState& ir, const CntRec* c);

// The operators of fold_const.
enum FoldOp : unsigned {
  kFoldIdentity = 1, kFoldNeg, kFoldLogNot, kFoldBitNot, kFoldAdd, kFoldSub, kFoldMul, kFoldDiv, kFoldRem,
  kFoldOr = 11, kFoldAnd, kFoldXor, kFoldEq, kFoldNe, kFoldLt, kFoldLe, kFoldGt, kFoldGe,
  kFoldShr = 21, kFoldShl, kFoldShrLogical,
  kFoldNothing = 24,  // the optimiser's code: nothing is computed, the result is 0 with status 2
};

// Clears arith_status, then folds by the left operand's data kind.
CntRec* fold_const(IrState& ir, unsigned op, const CntRec* left, const CntRec* right);
// Clears arith_status; *lossy (when given) tells whether the value changed.
CntRec* convert_const(IrState& ir, unsigned target_kind, const CntRec* c, bool* lossy = nullptr);
CntRec* real_quotient_r4(IrState& ir, int32_t a, int32_t b);
CntRec* real_quotient_r8(IrState& ir, int32_t a, int32_t b);
bool shift_in_range(const CntRec* count, unsigned data_kind);

// The value of an integer constant (sign- or zero-extended by its kind).
int64_t const_int_value(const CntRec* c);
double const_real_value(const CntRec* c);

}  // namespace cc
