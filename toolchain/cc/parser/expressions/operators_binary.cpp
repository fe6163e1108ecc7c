// The binary arithmetic, bitwise and shift operators: the operand check
// of each kind's class, the warnings on shifts, zero divisors and
// unsigned semantics, and the flags the node inherits from its operands.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

// The operand check a binary kind takes.
enum class OperandCheck : uint8_t { kNone, kShift, kMultiplicative, kBitwise, kAdditive, kSubtraction };

// Rows may stand in whatever order, since each is filed under its kind and not by position. A kind
// that needs an operand check has to have a row here.
struct OperandCheckRow {
  uint8_t kind;
  OperandCheck check;
};

// clang-format off
constexpr OperandCheckRow kOperandChecks[] = {
    {kNodeShl, OperandCheck::kShift},         {kNodeShr, OperandCheck::kShift},
    {kNodeDiv, OperandCheck::kMultiplicative}, {kNodeMod, OperandCheck::kBitwise},
    {kNodeMul, OperandCheck::kMultiplicative}, {kNodeOr, OperandCheck::kBitwise},
    {kNodeXor, OperandCheck::kBitwise},       {kNodeBitAnd, OperandCheck::kBitwise},
    {kNodeAdd, OperandCheck::kAdditive},      {kNodeSub, OperandCheck::kSubtraction},
    {kNodePreInc, OperandCheck::kAdditive},   {kNodePreDec, OperandCheck::kAdditive},
    {kNodePostInc, OperandCheck::kAdditive},  {kNodePostDec, OperandCheck::kAdditive},
    {kNodeShrSigned, OperandCheck::kShift},   {kNodeShrUnsigned, OperandCheck::kShift},
};
// clang-format on

// One byte per kind from `<<` to the logical `>>`.
inline constexpr unsigned kFirstChecked = kNodeShl, kLastChecked = kNodeShrUnsigned;
// Value initialisation fills the array with zero, which is kNone, so a kind inside the range that
// has no row reads as unchecked.
struct OperandCheckTable {
  OperandCheck by_kind[kLastChecked - kFirstChecked + 1]{};
};
// Runs at compile time. A row whose kind lies outside the range would index past the array, which
// a constant expression may not do, so the build stops there.
constexpr OperandCheckTable operand_check_table() {
  OperandCheckTable t;
  for (const OperandCheckRow& r : kOperandChecks) t.by_kind[r.kind - kFirstChecked] = r.check;
  return t;
}
constexpr OperandCheckTable kOperandCheckTable = operand_check_table();
// The two assertions pin one listed kind and one gap inside the range; renumbering the node kinds
// so that the table no longer fits them can trip these.
static_assert(kOperandCheckTable.by_kind[kNodeSub - kFirstChecked] == OperandCheck::kSubtraction);
static_assert(kOperandCheckTable.by_kind[kNodeComma - kFirstChecked] == OperandCheck::kNone);

// The range test comes before the subtraction because kind is unsigned: a kind below the first
// would wrap to a huge index.
OperandCheck operand_check(unsigned kind) {
  return kind >= kFirstChecked && kind <= kLastChecked ? kOperandCheckTable.by_kind[kind - kFirstChecked]
                                                       : OperandCheck::kNone;
}

using ops::integral;
using ops::is_error;
using ops::pointer;

// Relies on the compound assignment kinds being numbered without a break from `<<=' to `-='.
bool is_compound(unsigned kind) { return kind >= kNodeShlAssign && kind <= kNodeSubAssign; }

// Only warns; the callers go on and build the arithmetic all the same.
void function_pointer_warning(FrontRun& run, const TreeNode* n, unsigned op) {
  if (ops::points_to_function(n->type))
    conv_msg::warning_through(run, m::kFunctionPointerOperand, m::kInvalidOperands, {operator_spelling(op)});
}

// A count compared as the signed word it is stored in.
int64_t signed_value(const TreeNode* n) {
  // A type of 32 bits or fewer is cut to 32 bits and sign-extended, so 0xFFFFFFFF counts as -1,
  // while 0xFFFF stays 65535. Wider types keep the whole value.
  const int64_t v = const_int_value(ops::constant_of(n));
  return n->type->bits > 32 ? v : int64_t{static_cast<int32_t>(static_cast<uint32_t>(v))};
}

// Has to see the operands before promotion, because the limit depends on the width of the left
// operand as written. A count that is not an integer constant is passed over.
void shift_count_warnings(FrontRun& run, unsigned written, const TreeNode* left, const TreeNode* count) {
  if (!ops::sw::shift_checks(run) || !ops::is_int_constant(count)) return;
  const int64_t v = signed_value(count);
  const std::string text = constant_x_text(ops::constant_of(count));
  // A negative count gets this one warning and returns, so it is not measured against the width as
  // well.
  if (v < 0) {
    conv_msg::warning(run, m::kNegativeShift, {text, operator_spelling(written)});
    return;
  }
  const unsigned bits = left->type->bits;
  // A left operand narrower than int is shifted in its promoted type, so its own width limits only
  // a compound assignment, which stores back into it. With an 8-bit left, `c << 8' is silent and
  // `c <<= 8' warns. With a 32-bit left, 31 passes and 32 warns in both forms.
  const bool wide = bits >= run.types.t_int->bits;
  if (v > static_cast<int64_t>(bits) - 1 && (wide || written == kNodeShlAssign || written == kNodeShrAssign))
    conv_msg::warning(run, m::kShiftTooLarge, {text, type_text(run, left->type), operator_spelling(written)});
}

// The result has the type of the promoted left operand; the count has no say in it. Both operands
// are replaced through the references, and nullptr means an error.
TypeRec* shift_operands(FrontRun& run, unsigned kind, unsigned written, TreeNode*& left, TreeNode*& right) {
  if (!integral(left) || !integral(right)) {
    report_type_combination(run, left->type, right->type, written, Severity::kError, 1);
    return nullptr;
  }
  shift_count_warnings(run, written, left, right);
  // The left must be promoted first, since the count is then converted to the type that this
  // gives.
  left = promote(run, left);
  if (is_error(run, left)) return nullptr;
  right = implicit_conversion(run, left->type, promote(run, right));
  if (is_error(run, right)) return nullptr;
  ops::unsigned_semantics_warnings(run, kind, left, right);
  check_expr(run, {.site = ExprSite::kConvertedOperands, .op = kind, .written = written, .left = left, .right = right});
  return left->type;
}

// Serves two classes: `*' and `/' take arithmetic operands, while `%', `&', `|' and `^' need
// integral ones. That is why `%' is listed with the bitwise kinds in the table.
TypeRec* multiplicative_operands(FrontRun& run, unsigned kind, unsigned written, TreeNode*& left, TreeNode*& right) {
  const bool arithmetic_only = operand_check(kind) == OperandCheck::kMultiplicative;
  const bool fits = arithmetic_only ? ops::arithmetic(left) && ops::arithmetic(right) : integral(left) && integral(right);
  if (!fits) {
    report_type_combination(run, left->type, right->type, written, Severity::kError, arithmetic_only ? 3 : 1);
    return nullptr;
  }
  // Rewrites both operands to their common type, which is why left->type can be returned as the
  // type of the result.
  if (!usual_arithmetic_conversion(run, left, right, written)) return nullptr;
  if (!arithmetic_only)
    check_expr(run, {.site = ExprSite::kConvertedOperands, .op = kind, .written = written, .left = left, .right = right});
  // A compound assignment names its own kind: `/=' and `%=' stay silent.
  if (written == kNodeDiv || written == kNodeMod) {
    // Comes after the conversion, so both the semantics check and the zero test look at the
    // operands the node will hold.
    ops::unsigned_semantics_warnings(run, written, left, right);
    if (ops::is_zero_constant(right))
      conv_msg::warning(run, written == kNodeDiv ? m::kDivisionByZero : m::kModulusByZero);
  }
  return left->type;
}

// The element-size constant as the integer of the pointer's size, times
// the promoted index.
TreeNode* scaled_index(FrontRun& run, TreeNode* index, const TypeRec* p, unsigned op) {
  // With 4-byte elements an index of 3 becomes the offset 12. The size takes the pointer's integer
  // type before the multiplication, so the product is worked out with an operand of that width.
  TreeNode* size = element_size(run, p, op);
  if (is_error(run, size)) return run.trees.error;
  return scaled(run, index, convert_to(run, kNodeTypeconv, pointer_integer_type(run, p), size));
}

// (typeconv x) + c, the conversion keeping x's representation, becomes
// (typeconv)(x + c).
TreeNode* hoist_conversion(FrontRun& run, TreeNode* n) {
  // Whatever does not fit the pattern comes back unchanged, so a caller can assign the result
  // without testing it. The constant is looked for only as the second operand.
  if (n->node_kind != kNodeAdd || !n->second) return n;
  TreeNode* conv = ops::kid(n);
  TreeNode* c = n->second;
  if (!conv || conv->node_kind != kNodeTypeconv || !ops::is_int_constant(c)) return n;
  TreeNode* x = ops::kid(conv);
  // Same width, so the same bits either way.
  if (!x || !x->type || x->type->tclass != kTcIntegral || x->type->bits != conv->type->bits) return n;
  // The constant is brought to x's type first, so that both operands of the inner sum agree and
  // can fold with a constant already inside x. With x as `i + 4' and c as 8, the sum can then
  // become `i + 12'.
  TreeNode* inner = ops::make_folded(run, kNodeAdd, x->type, x, implicit_conversion(run, x->type, c));
  // The outer conversion has the type of the old node, so the surrounding expression sees no
  // change of type.
  return make_conversion(run, kNodeTypeconv, n->type, inner);
}

// For a pointer sum the finished node is left in `left' and `right' is set to null, which tells
// binary_expression to build nothing more. For arithmetic operands both stay set and the caller
// makes the node.
TypeRec* additive_operands(FrontRun& run, unsigned written, TreeNode*& left, TreeNode*& right) {
  if (integral(left) && pointer(right)) {
    // In a compound assignment the left operand is the destination, so the operands cannot trade
    // places as they do for a plain `3 + p'.
    if (is_compound(written)) {
      conv_msg::error_through(run, m::kPointerToIntegralAssign, m::kInvalidOperands, {operator_spelling(written)});
      return nullptr;
    }
    // From here on a valid pointer sum has its pointer on the left, which is the order
    // pointer_plus expects.
    std::swap(left, right);
  }
  if (pointer(left)) {
    if (!integral(right)) {
      report_type_combination(run, left->type, right->type, written, Severity::kError, 0);
      return nullptr;
    }
    function_pointer_warning(run, left, written);
    TreeNode* sum = ops::pointer_plus(run, left, right, written);
    if (is_error(run, sum)) return nullptr;
    left = sum;
    right = nullptr;
    return sum->type;
  }
  // A void or aggregate operand is the usual arithmetic conversion's to
  // report.
  if (!usual_arithmetic_conversion(run, left, right, written)) return nullptr;
  // Only the right operand is tried, after the conversion above may have wrapped it in a typeconv.
  if (ops::sw::front_end_optimise(run)) right = hoist_conversion(run, right);
  return left->type;
}

// The pointee type two pointers of a difference share.
TypeRec* difference_pointer_type(FrontRun& run, TreeNode* left, TreeNode* right, unsigned op) {
  TypeRec* lt = left->type;
  TypeRec* rt = right->type;
  // Qualifiers of the pointees are dropped before the comparison, so `const int *' and `int *'
  // match. A pointer without a base type does not match.
  const bool match = lt->base && rt->base &&
                     compatible(run, unqualified(run, lt->base), unqualified(run, rt->base), 4);
  if (match) check_expr(run, {.site = ExprSite::kPointerDifference, .op = op, .left = left, .right = right});
  if (match && lt->bits == rt->bits) return type_composite(run, lt, rt);
  // Reached when the pointees differ, or when they match but the pointer widths do not. It is a
  // warning, so a usable type must still be returned: the wider pointer for a match, the left one
  // otherwise.
  report_type_combination(run, lt, rt, op, Severity::kWarning, 0);
  if (match) return lt->bits >= rt->bits ? lt : rt;
  return lt;
}

// Exactly one bit set among bits 0-29.
int power_of_two(int64_t size) {
  // size & (size - 1) clears the lowest set bit and leaves zero only for a single bit: 8 & 7 is 0
  // and gives 3, 12 & 11 is 8 and gives -1. A size of 1 gives 0, a valid shift.
  if (size <= 0 || size >= (int64_t{1} << 30) || (size & (size - 1))) return -1;
  int log = 0;
  while ((int64_t{1} << log) != size) ++log;
  return log;
}

// Both pointers become integers, are subtracted, and the byte difference is divided by the element
// size. With 4-byte elements, addresses 112 and 100 differ by 12, which gives 3.
TreeNode* pointer_difference(FrontRun& run, unsigned written, TreeNode* left, TreeNode* right) {
  function_pointer_warning(run, left, written);
  function_pointer_warning(run, right, written);
  TypeRec* common = difference_pointer_type(run, left, right, written);
  TreeNode* size = element_size(run, common, written);
  if (is_error(run, size)) return run.trees.error;
  TypeRec* as_int = pointer_integer_type(run, common);
  // The result is long when the pointer's integer is wider than 16 bits, and int otherwise.
  TypeRec* result = as_int->bits > 16 ? run.types.integer[kTyLong] : run.types.t_int;
  TreeNode* l = convert_to(run, kNodeTypeconv, as_int, left);
  TreeNode* r = convert_to(run, kNodeTypeconv, as_int, right);
  if (is_error(run, l) || is_error(run, r)) return run.trees.error;
  // The byte difference takes the result type before it is divided, so the division or shift works
  // on the type the expression yields.
  TreeNode* difference = convert_to(run, kNodeTypeconv, result, ops::make_folded(run, kNodeSub, as_int, l, r));
  if (is_error(run, difference)) return run.trees.error;
  const int shift = ops::sw::front_end_optimise(run) ? power_of_two(const_int_value(ops::constant_of(size))) : -1;
  // The shift is the signed one because the difference can be negative: -12 shifted right by 2
  // gives -3. Tested with >= 0, since byte-sized elements have a shift of 0.
  if (shift >= 0)
    return ops::make_folded(run, kNodeShrSigned, result, difference, int_constant_node(run, result, shift));
  // Taken for sizes such as 12 that are no power of two, and for every size when front-end
  // optimisation is off.
  return ops::make_folded(run, kNodeDiv, result, difference, convert_to(run, kNodeTypeconv, result, size));
}

// Pointer minus integer leaves both operands set for the caller to subtract. Pointer minus pointer
// is finished here and sets right to null, as additive_operands does for a sum.
TypeRec* subtraction_operands(FrontRun& run, unsigned written, TreeNode*& left, TreeNode*& right) {
  if (pointer(left) && integral(right)) {
    function_pointer_warning(run, left, written);
    // Saved before the conversion below, which may replace left by a node of another type; the
    // difference keeps the pointer type.
    TypeRec* result = left->type;
    right = scaled_index(run, right, left->type, written);
    if (is_error(run, right)) return nullptr;
    if (!usual_arithmetic_conversion(run, left, right, written)) return nullptr;
    return result;
  }
  if (pointer(left) && pointer(right)) {
    TreeNode* quotient = pointer_difference(run, written, left, right);
    if (is_error(run, quotient)) return nullptr;
    left = quotient;
    right = nullptr;
    return quotient->type;
  }
  if (integral(left) && pointer(right)) {
    report_type_combination(run, left->type, right->type, written, Severity::kError, 0);
    return nullptr;
  }
  // Pairs not caught above, such as a pointer with a floating operand, are left to the usual
  // arithmetic conversion to accept or report.
  if (!usual_arithmetic_conversion(run, left, right, written)) return nullptr;
  return left->type;
}

// Expects the converted left operand: `>>' becomes the logical or the arithmetic shift by the
// signedness of that type, and a null left counts as signed. Increments and decrements share the
// nodes of `+' and `-'.
unsigned node_kind_of(unsigned kind, const TreeNode* left) {
  switch (kind) {
    case kNodeShr: return left && ops::is_unsigned(left->type) ? kNodeShrUnsigned : kNodeShrSigned;
    case kNodePreInc:
    case kNodePostInc: return kNodeAdd;
    case kNodePreDec:
    case kNodePostDec: return kNodeSub;
    default: return kind;
  }
}

}  // namespace

namespace ops {

// The two warnings are independent, and one expression can draw both. An operand that is a zero
// extension silences them.
void unsigned_semantics_warnings(FrontRun& run, unsigned kind, const TreeNode* left, const TreeNode* right) {
  if (!sw::unsigned_semantics(run) || !left || !right) return;
  if (!integral(left) || !integral(right) || left->node_kind == kNodeZeroExtend || right->node_kind == kNodeZeroExtend)
    return;
  const bool ls = !is_unsigned(left->type), rs = !is_unsigned(right->type);
  if (ls && rs && ((left->nflags2 | right->nflags2) & kFlag2SignedConstant))
    conv_msg::warning(run, m::kConstantNotUnsigned, {operator_spelling(kind)});
  // For a right shift only the left operand's promotion flag matters, or a signed left beside an
  // unsigned count. For the other operators the flag on either side is enough.
  const bool shift_right = kind == kNodeShr || kind == kNodeShrSigned || kind == kNodeShrUnsigned;
  const bool differs = shift_right ? (ls && !rs) || (left->nflags2 & kFlag2UnsignedPromotion)
                                   : ((left->nflags2 | right->nflags2) & kFlag2UnsignedPromotion) != 0;
  if (differs) conv_msg::warning(run, m::kDifferentSemantics, {operator_spelling(kind)});
}

// Takes each operand twice: as written, before conversion, and as it stands in the node. right is
// null when left is already the whole result.
void binary_flags(FrontRun& run, TreeNode* node, const TreeNode* left_written, const TreeNode* right_written,
                  const TreeNode* left, const TreeNode* right) {
  if (sw::obsolete_iconstant(run) || is_error(run, node)) return;
  // A signed result takes kFlag2SignedConstant from either operand as written, but from the right
  // one only if the node still has a right operand.
  if (!is_unsigned(node->type)) {
    const bool from_left = left_written && (left_written->nflags2 & kFlag2SignedConstant);
    const bool from_right = right && right_written && (right_written->nflags2 & kFlag2SignedConstant);
    if (from_left || from_right) node->nflags2 |= kFlag2SignedConstant;
    return;
  }
  // For an unsigned result the flag survives only if no operand was plainly unsigned to begin
  // with. Equality with the written node shows that conversion left that operand alone: a flagged
  // left beside an untouched unsigned right without the flag gives an unflagged result.
  auto has = [](const TreeNode* n) { return n && (n->nflags2 & kFlag2UnsignedPromotion); };
  bool bit = has(left);
  if (bit) {
    if (right && right == right_written && is_unsigned(right->type) && !has(right)) bit = false;
  } else if (right) {
    bit = has(right);
    if (left == left_written && left && is_unsigned(left->type)) bit = bit && has(left);
  }
  // The flag is cleared as well as set, because the node may already carry it.
  if (bit)
    node->nflags2 |= kFlag2UnsignedPromotion;
  else
    node->nflags2 &= static_cast<uint8_t>(~kFlag2UnsignedPromotion);
}

// Returns the type of the result, or nullptr after an error, and may replace both operands. A null
// right on return means that left is the complete expression. A kind without an operand check ends
// in the internal error.
TypeRec* binary_operands(FrontRun& run, unsigned kind, unsigned written, TreeNode*& left, TreeNode*& right) {
  switch (operand_check(kind)) {
    case OperandCheck::kShift: return shift_operands(run, kind, written, left, right);
    case OperandCheck::kMultiplicative:
    case OperandCheck::kBitwise: return multiplicative_operands(run, kind, written, left, right);
    case OperandCheck::kAdditive: return additive_operands(run, written, left, right);
    case OperandCheck::kSubtraction: return subtraction_operands(run, written, left, right);
    case OperandCheck::kNone: break;
  }
  ir_internal_error(run.ir, 0x122001);
}

TreeNode* pointer_plus(FrontRun& run, TreeNode* p, TreeNode* index, unsigned op) {
  // Taken before p can be swapped for its inner operand, so the sum has the type of the pointer
  // that was passed in.
  TypeRec* result = p->type;
  TreeNode* offset = scaled_index(run, index, p->type, op);
  if (is_error(run, offset)) return run.trees.error;
  if (sw::front_end_optimise(run)) {
    // (p + a) + b: one offset a + b.
    if (p->node_kind == kNodeAdd && p->second && pointer(p) && ops::kid(p) && integral(p->second)) {
      // p->second is already scaled to bytes, so it is added to the scaled offset and not to the
      // index. With 4-byte elements `(p + 1) + 2' adds 4 and 8 and becomes p + 12.
      TreeNode* a = p->second;
      TreeNode* b = offset;
      // Works on the locals a and b, so if the conversion fails, p and offset are untouched and
      // the sum is built unmerged.
      if (usual_arithmetic_conversion(run, a, b, kNodeAdd)) {
        offset = make_folded(run, kNodeAdd, a->type, a, b);
        p = ops::kid(p);
      }
    }
  }
  TreeNode* left = p;
  if (!usual_arithmetic_conversion(run, left, offset, op)) return run.trees.error;
  if (sw::front_end_optimise(run)) offset = hoist_conversion(run, offset);
  return make_folded(run, kNodeAdd, result, left, offset);
}

}  // namespace ops

TreeNode* binary_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right) {
  // Every stage here hands on the error node or a null type, and each is tested before the next
  // one uses its result.
  if (is_error(run, left) || is_error(run, right)) return run.trees.error;
  TreeNode* left_written = as_value(run, prepare_operand(run, left));
  TreeNode* right_written = as_value(run, prepare_operand(run, right));
  if (is_error(run, left_written) || is_error(run, right_written)) return run.trees.error;
  check_expr(run, {.site = ExprSite::kBinaryOperands, .op = kind, .left = left_written, .right = right_written});
  // l and r are rewritten by the operand checks, while the written operands are kept for
  // binary_flags, which compares the two pairs.
  TreeNode* l = left_written;
  TreeNode* r = right_written;
  TypeRec* type = ops::binary_operands(run, kind, kind, l, r);
  if (!type || is_error(run, l)) return run.trees.error;
  TreeNode* result = l;
  // Without r the operand check has already built the whole expression in l, as for `p + 1' or `p
  // - q'.
  if (r) {
    if (is_error(run, r)) return run.trees.error;
    // The kind is chosen from l after promotion, so the promoted type decides between the signed
    // and the unsigned shift.
    result = ops::make_folded(run, node_kind_of(kind, l), type, l, r);
  }
  ops::binary_flags(run, result, left_written, right_written, l, r);
  return result;
}

TreeNode* element_size(FrontRun& run, const TypeRec* type, unsigned op) {
  // -1 stands for a size that could not be had: no base type, no answer from size_of, or a type
  // that is neither pointer, reference nor array.
  int64_t size = -1;
  if (type->kind == kTyPointer || type->kind == kTyReference || type->kind == kTyArray) {
    if (const TypeRec* target = type->base)
      if (const CntRec* c = size_of(run, target, nullptr, kCtxScaling, static_cast<int>(op)))
        size = const_int_value(c);
  } else {
    conv_msg::error(run, m::kPointerOrArrayRequired, {int64_t{kCtxScaling}, operator_spelling(op)});
  }
  // An ordinary constant is returned here and not the error node, so the callers carry on building
  // the expression with it.
  if (size < 0) {
    // The size of a pointer of the data model stands in.
    size = run.types.data_class == 2 ? 4 : 2;
    return int_constant_node(run, run.types.t_data_size ? run.types.t_data_size : run.types.t_uint, size);
  }
  // A zero size must not get through, since pointer_difference uses the result as a divisor.
  if (size == 0) {
    conv_msg::error(run, m::kUnknownScaling);
    return run.trees.error;
  }
  return int_constant_node(run, run.types.t_int, size);
}

TreeNode* scaled(FrontRun& run, TreeNode* index, TreeNode* size) {
  if (is_error(run, index) || is_error(run, size)) return run.trees.error;
  index = promote(run, index);
  if (!usual_arithmetic_conversion(run, index, size, kNodeMul)) return run.trees.error;
  TreeNode* r = ops::make_folded(run, kNodeMul, index->type, index, size);
  // The error node is shared by the failing paths, so it must not be marked. The flag tells a
  // product made by scaling from one that was written out.
  if (!is_error(run, r)) r->nflags |= kFlagScaled;
  return r;
}

}  // namespace cc
