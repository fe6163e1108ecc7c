// The folding of constant operands through the IR arithmetic, the status
// it leaves turned into messages, and the comparison, narrowing and
// conversion of constants.
#include "toolchain/cc/parser/expressions/constant_folding.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_wide(const CntRec* c) { return c->h.data_kind == kDkI8 || c->h.data_kind == kDkU8; }

// The constant as 64 bits: the two words of an 8-byte kind, else the one
// word extended as its kind reads it.
uint64_t wide_value(const CntRec* c) {
  // The first word is the high one: the words 1 and 2 give 0x100000002.
  if (is_wide(c)) return uint64_t{c->w[0]} << 32 | c->w[1];
  return static_cast<uint64_t>(const_int_value(c));
}

}  // namespace

void folding_init(FrontRun& run) {
  run.folds.report = true;
  // Both are of the 16-bit signed kind; the comparisons here extend to 64 bits, so they can be
  // compared with constants of other kinds.
  run.folds.zero = int_const(run.ir, kDkI2, 0, 0);
  run.folds.one = int_const(run.ir, kDkI2, 0, 1);
}

CntRec* fold_constants(FrontRun& run, unsigned kind, const CntRec* a, const CntRec* b) {
  // Kinds beyond the table count as not foldable, just like table entries whose operation is 0.
  const unsigned op = kind < kTreeKindCount ? kTreeKinds[kind].fold : 0;
  if (!op || !a) return nullptr;
  CntRec* r = fold_const(run.ir, op, a, b);
  // fold_const leaves its outcome in the global arith_status, so it is reported right here, before
  // another folding can replace it.
  report_fold_status(run, kind, nullptr);
  // An overflowing shift is refused by default although a result exists; its warning has been
  // given by then, and the shift is left unfolded.
  if (op >= kFoldShr && op <= kFoldShrLogical && arith_status == 2 && !run.profile.overflowed_shifts_folded)
    return nullptr;
  return r;
}

void report_fold_status(FrontRun& run, unsigned kind, const TypeRec* type) {
  if (!run.folds.report) return;
  // Only a nonzero status is offered to check_expr, and a true answer from it suppresses the
  // message.
  if (arith_status && check_expr(run, {.site = ExprSite::kFoldStatus, .op = kind, .written = static_cast<unsigned>(arith_status)}))
    return;
  const std::string op = operator_spelling(kind);
  switch (arith_status) {
    case 0: return;
    case 1: run.diag.error_of(m::kDivisionByZero); return;
    case 2: run.diag.warning_of(m::kSizeOverflow, {op}); return;
    case 3: case 4: case 5: case 6: case 7: case 8:
      // Statuses 3 to 8 map onto six consecutive message numbers, so status 5 reports
      // kFoldUnderflow + 2. The order in the catalogue must keep matching the statuses.
      run.diag.warning_of(static_cast<uint16_t>(m::kFoldUnderflow + (arith_status - 3)), {op});
      return;
    case 9:
      // A conversion names its target type instead of an operator; a null type leaves that text
      // empty.
      if (kind == kNodeTypeconv)
        run.diag.warning_of(m::kConversionOutOfRange, {type ? type_text(run, type) : std::string()});
      else
        run.diag.warning_of(m::kFoldOutOfRange, {op});
      return;
    default: run.diag.warning_of(m::kArithmeticError, {op}); return;
  }
}

CntRec* convert_constant(FrontRun& run, const TypeRec* type, CntRec* c) {
  // Null, void and types without an IR kind have nothing to convert to, so the constant comes back
  // unchanged, null included.
  if (!c || !type || type->kind == kTyVoid || !type->ir_kind) return c;
  const unsigned kind = type->ir_kind;
  // A matching kind returns the same object and reports nothing, which also keeps an older
  // arith_status from being reported again.
  if (c->h.data_kind == kind) return c;
  CntRec* r = convert_const(run.ir, kind, c);
  report_fold_status(run, kNodeTypeconv, type);
  return r;
}

// The identity test also covers two nulls; a single null must not be passed. Values are compared
// after widening, so a 16-bit 5 equals a 64-bit 5.
bool const_equal(const CntRec* a, const CntRec* b) { return a == b || wide_value(a) == wide_value(b); }

bool const_less(const CntRec* a, const CntRec* b) {
  if (a == b) return false;
  // Both sides are read as signed 64 bits, so -1 is less than 0 whatever the width of each
  // constant.
  return static_cast<int64_t>(wide_value(a)) < static_cast<int64_t>(wide_value(b));
}

bool const_less_unsigned(const CntRec* a, const CntRec* b) {
  if (a == b) return false;
  // A signed 16-bit -1 is extended to all ones first, so here it is greater than any smaller bit
  // pattern, 0 included.
  return wide_value(a) < wide_value(b);
}

// Derived from the other two comparisons, so the three can never disagree about a pair.
bool const_greater(const CntRec* a, const CntRec* b) { return !const_equal(a, b) && !const_less(a, b); }

bool const_greater_unsigned(const CntRec* a, const CntRec* b) {
  return !const_equal(a, b) && !const_less_unsigned(a, b);
}

CntRec* narrow_count(FrontRun& run, CntRec* c) {
  // Constants of one word are returned as they are; only the 8-byte kinds are rebuilt.
  if (!c || !is_wide(c)) return c;
  // Any bit in the high word counts as too large: 0x100000002 warns and becomes 32767. So does a
  // 64-bit -1, whose high word is all ones.
  if (c->w[0] != 0) {
    run.diag.warning_of(m::kLongLongCountTooLarge, {constant_x_text(c)});
    return int_const(run.ir, kDkI4, 0, 32767);
  }
  return int_const(run.ir, kDkI4, 0, c->w[1]);
}

TreeNode* constant_node(FrontRun& run, TypeRec* type, CntRec* c) {
  if (!type || !c || type->kind == kTyError) return run.trees.error;
  TypeRec* value_type = type;
  // The node keeps the enum type while its constant is converted as int; for a boolean both are
  // replaced.
  if (type->kind == kTyEnum) value_type = run.types.t_int;
  if (type->kind == kTyBoolean) {
    type = conv_sw::change_boolean(run) ? run.types.integer[kTyUChar] : run.types.t_int;
    value_type = type;
  }
  // Only a scalar type holds a constant.
  if (value_type->tclass != kTcFloating && value_type->tclass != kTcIntegral && value_type->tclass != kTcPointer)
    return run.trees.error;
  const unsigned kind = value_type->tclass == kTcFloating ? unsigned{kNodeFloatConst} : unsigned{kNodeIntConst};
  // The constant is converted to the value type first, so the node's type and the constant's kind
  // agree.
  return node_make1(run.trees, kind, type, convert_constant(run, value_type, c));
}

std::string constant_x_text(const CntRec* c) {
  if (!c) return std::string();
  char buf[64];
  const unsigned k = c->h.data_kind;
  if (k == kDkR4 || k == kDkR8) {
    std::snprintf(buf, sizeof buf, "%g", const_real_value(c));
  } else if (k == kDkR16) {
    std::snprintf(buf, sizeof buf, "%Lg", static_cast<long double>(const_real_value(c)));
  } else if (is_wide(c)) {
    const uint64_t v = wide_value(c);
    if (k == kDkU8)
      std::snprintf(buf, sizeof buf, "%" PRIu64 " (0x%" PRIx64 ")", v, v);
    else
      std::snprintf(buf, sizeof buf, "%" PRId64 " (0x%" PRIx64 ")", static_cast<int64_t>(v), v);
  } else if (dk_is_unsigned_int(k)) {
    // Taken straight from the word, without the signed reading used for the remaining kinds.
    std::snprintf(buf, sizeof buf, "%" PRIu32 " (0x%" PRIx32 ")", c->w[0], c->w[0]);
  } else {
    // The value is printed in decimal and as its 32-bit pattern, so a 16-bit -1 shows as -1
    // (0xffffffff).
    const auto v = static_cast<int32_t>(const_int_value(c));
    std::snprintf(buf, sizeof buf, "%" PRId32 " (0x%" PRIx32 ")", v, static_cast<uint32_t>(v));
  }
  return buf;
}

}  // namespace cc
