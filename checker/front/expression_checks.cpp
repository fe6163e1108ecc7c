/*
 * Takes the front end's expression sites and raises the checks that fit them. expression_check
 * chooses by site; small checks are done here, and the others go to the declaration, scope,
 * promotion, assignment and store checks. Handlers test their items themselves, so the front end
 * reports sites whatever -h names. One site only records: kMemberArray fills run.member_arrays,
 * which the subscript check reads later, so it has to be reported before the subscript.
 */
#include "checker/front/expression_checks.h"

#include "checker/front/assignment_checks.h"
#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/declaration_checks.h"
#include "checker/front/node_tests.h"
#include "checker/front/promotion_checks.h"
#include "checker/front/scope_checks.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "checker/front/policy.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/type_sizes.h"

namespace chk {
namespace {

using cc::ExprCheck;
using cc::ExprSite;
using cc::TreeNode;
using cc::TypeRec;

bool integral_type(const TypeRec* t) { return t && t->tclass == cc::kTcIntegral; }
// Not the opposite of unsigned_integral: a null or non-integral type fails both tests, so neither
// may be replaced by the negation of the other.
bool signed_integral(const TypeRec* t) { return integral_type(t) && !cc::ops::is_unsigned(t); }
bool unsigned_integral(const TypeRec* t) { return integral_type(t) && cc::ops::is_unsigned(t); }
bool kind_in(const TypeRec* t, std::initializer_list<uint8_t> kinds) {
  if (!t) return false;
  for (uint8_t k : kinds)
    if (t->kind == k) return true;
  return false;
}

// The variable an operand reads, its conversions stripped; nullptr for
// any other operand.
const cc::SymbolRec* variable_of(const TreeNode* n) {
  if (!n) return nullptr;
  // The const_cast only meets the signature of strip_conversions; the result is read as const
  // again.
  n = cc::strip_conversions(const_cast<TreeNode*>(n));
  return n && n->node_kind == cc::kNodeSymbol ? cc::node_symbol(n) : nullptr;
}

void complement(ChkcomRun& run, const ExprCheck& c) {
  if (run.items[Item::t] && signed_integral(c.left->type)) check_warning(run, 8817);
}

void converted_operands(ChkcomRun& run, const ExprCheck& c) {
  // A compound assignment names its own operator: never here.
  if (!run.items[Item::t] || c.op != c.written || !c.left || !c.right) return;
  switch (c.op) {
    case cc::kNodeShl:
    case cc::kNodeShr:
    case cc::kNodeShrSigned:
    case cc::kNodeShrUnsigned:
      // Only the left operand is looked at, since it is the value being shifted; the sign of the
      // count does not matter for this check.
      if (signed_integral(c.left->type)) check_warning(run, 8817);
      return;
    case cc::kNodeBitAnd:
    case cc::kNodeOr:
    case cc::kNodeXor:
      // One signed operand is enough, and two still give a single warning.
      if (signed_integral(c.left->type) || signed_integral(c.right->type)) check_warning(run, 8817);
      return;
    default: return;
  }
}

// The built-in arithmetic a pair of operand types could use.
struct BuiltinArithmetic {
  uint8_t op;
  std::initializer_list<uint8_t> left, right;
  uint16_t check;
};

void binary_operands(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::pa] || !c.left || !c.right) return;
  using namespace cc;
  // Type kinds must match exactly: a long divided by an int meets the third row and raises 9961,
  // while a long divided by a long meets none. The rows do not overlap, so one operation raises at
  // most one of these checks.
  static const BuiltinArithmetic kRows[] = {
      {kNodeMul, {kTyInt, kTySInt}, {kTyInt, kTySInt}, 9960},
      {kNodeMul, {kTyUInt}, {kTyUInt}, 9963},
      {kNodeDiv, {kTyLong, kTySLong}, {kTyInt, kTySInt}, 9961},
      {kNodeDiv, {kTyULong}, {kTyUInt}, 9964},
      {kNodeMod, {kTyLong, kTySLong}, {kTyInt, kTySInt}, 9962},
      {kNodeMod, {kTyULong}, {kTyUInt}, 9965},
  };
  for (const BuiltinArithmetic& row : kRows)
    if (row.op == c.op && kind_in(c.left->type, row.left) && kind_in(c.right->type, row.right))
      check_warning(run, row.check);
}

void subscript(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::m] || !run.scopes.function || !is_constant(c.right)) return;
  const TreeNode* a = c.left;
  // Goes on only for an array that became a pointer implicitly. A subscript on a pointer variable,
  // or on an address written with &, has no dimension to compare with and ends here.
  if (a->node_kind != cc::kNodeAddressOf || !(a->nflags2 & cc::kFlag2ImplicitAddress) || !a->first) return;
  const TreeNode* array = cc::ops::kid(a);
  if (!array->type || array->type->kind != cc::kTyArray) return;
  const cc::SymbolRec* sym = cc::node_symbol(array);
  // An array that is a structure member has no symbol on its node; its name comes from the entry
  // that the kMemberArray site stored under the same node.
  if (!sym) {
    const auto member = run.member_arrays.find(array);
    if (member != run.member_arrays.end()) sym = member->second;
  }
  const cc::CntRec* dim = cc::array_dimension(array->type);
  // An array without a known dimension, or one that cannot be named, is not reported.
  if (!sym || !dim) return;
  const int64_t k = signed_value(c.right);
  // For a dimension of 10 the subscripts 0 to 9 pass, while 10 and -1 are reported.
  if (k < 0 || k >= cc::const_int_value(dim)) check_warning(run, 8338, {cc::sym_name(run.diag, sym)});
}

// False for a non-constant node, so signed_value is called on constants only.
bool not_positive(const TreeNode* n) { return is_constant(n) && signed_value(n) <= 0; }

void relational(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::m] || !c.left || !c.right) return;
  const TreeNode* u = nullptr;
  // Looks for comparisons an unsigned value can never satisfy: u < 0 here, and the mirrored 0 > u
  // on the next line. u < 1 can be true and is left alone, and so are <= and >=. The operators
  // differ, so at most one of the two lines sets u.
  if (c.op == cc::kNodeLt && !is_constant(c.left) && not_positive(c.right)) u = c.left;
  if (c.op == cc::kNodeGt && not_positive(c.left) && !is_constant(c.right)) u = c.right;
  if (!u || !unsigned_integral(u->type)) return;
  // The text needs a name, so an operand such as a sum, which reads no single variable, is passed
  // over.
  if (const cc::SymbolRec* sym = variable_of(u)) check_warning(run, 8335, {cc::sym_name(run.diag, sym)});
}

void cast(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::t] || !c.left->type) return;
  const uint8_t to = c.type->tclass, from = c.left->type->tclass;
  // Both directions count, pointer to integer and integer to pointer; a cast between two pointers
  // does not.
  if ((to == cc::kTcPointer && from == cc::kTcIntegral) || (to == cc::kTcIntegral && from == cc::kTcPointer))
    check_warning(run, 8824);
}

void implicit_conversion(ChkcomRun& run, const ExprCheck& c) {
  const TypeRec* from = c.left->type;
  if (run.items[Item::t] && from->tclass == cc::kTcFloating && c.type->tclass == cc::kTcFloating &&
      c.type->bits < from->bits)
    check_warning(run, 8822);
}

void value_use(ChkcomRun& run, const ExprCheck& c) {
  // Comes first because the qualifiers matter only where an object is really read. The two tests
  // below are independent, so one volatile __io object can raise both checks.
  if (!reads_object(c.left)) return;
  const uint16_t quals = c.left->type->quals;
  if (run.items[Item::t] && (quals & cc::kQualVolatile)) check_warning(run, 8833);
  if (run.items[Item::pa] && (quals & cc::kQualIo)) check_warning(run, 9958);
}

// The fold's status: a zero divisor and a floating one are checks, every
// other status is silent.
void fold_status(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::m]) return;
  if (c.written == 1) check_warning(run, 8200);
  if (c.written == 5) check_warning(run, 8208, {std::string(cc::operator_spelling(c.op))});
}

// A constant condition of `if' and the loops; `?:', `&&' and `||' have
// none.
void constant_condition(ChkcomRun& run, const ExprCheck& c) {
  using namespace cc;
  const bool statement = c.op == stmt::kNodeIf || c.op == kNodeWhile || c.op == kNodeDoWhile || c.op == kNodeFor;
  if (!statement || !run.items[Item::m]) return;
  const std::string context = operator_spelling(c.op);
  // The constant 0 has a text of its own without a number, so 8207 gets only the context. A
  // condition of 1 raises 8206 with the value 1 and then the context.
  if (ops::is_zero_constant(c.left))
    check_warning(run, 8207, {context});
  else
    check_warning(run, 8206, {signed_value(c.left), context});
}

// A `break' of a switch that stands inside a loop leaves the switch only.
void break_in_switch(ChkcomRun& run, const ExprCheck& c) {
  // The test for an empty stack has to come before back(), which is undefined on an empty
  // container.
  if (!run.items[Item::c] || c.written == 0 || run.fn.loops.empty()) return;
  // Only the innermost entry counts: a break whose nearest enclosing statement is a loop is not
  // reported.
  const TreeNode* top = run.fn.loops.back().node;
  if (top && top != run.trees.error && top->node_kind == cc::kNodeSwitch) check_warning(run, 8608);
}

void used_before_set(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::m]) return;
  // A symbol without a type counts as no pointer and gets the text for plain variables.
  const bool pointer = c.symbol->type && c.symbol->type->tclass == cc::kTcPointer;
  check_warning(run, pointer ? 8087 : 8046, {cc::sym_name(run.diag, c.symbol)});
}

}  // namespace

// The result says who owns the report, not whether something was printed. The fold status,
// used-before-set, constant condition and unreferred label sites return true with m off as well,
// which keeps the compiler's own message away. A new site needs its case here, otherwise it falls
// to store_check.
bool expression_check(ChkcomRun& run, const ExprCheck& c) {
  switch (c.site) {
    case ExprSite::kComplement: complement(run, c); return false;
    case ExprSite::kBinaryOperands: binary_operands(run, c); return false;
    case ExprSite::kConvertedOperands: converted_operands(run, c); return false;
    case ExprSite::kPointerDifference:
      if (run.items[Item::t] && c.op == cc::kNodeSub) check_warning(run, 8825);
      return false;
    case ExprSite::kSubscript: subscript(run, c); return false;
    case ExprSite::kRelational: relational(run, c); return false;
    case ExprSite::kCast: cast(run, c); return false;
    case ExprSite::kImplicitConversion: implicit_conversion(run, c); return false;
    case ExprSite::kValueUse: value_use(run, c); return false;
    case ExprSite::kFoldStatus: fold_status(run, c); return true;
    case ExprSite::kUsedBeforeSet: used_before_set(run, c); return true;
    case ExprSite::kConstantCondition: constant_condition(run, c); return true;
    case ExprSite::kBreak: break_in_switch(run, c); return false;
    case ExprSite::kArithmeticOperands: arithmetic_operands(run, c.left, c.right); return false;
    case ExprSite::kAssignmentMarks: assignment_marks(run, c.left, c.right); return false;
    case ExprSite::kTypeUse:
    case ExprSite::kEnumSpecifier:
    case ExprSite::kObjectWithoutInitializer:
    case ExprSite::kParameterPromoted:
    case ExprSite::kParameterAggregate:
    case ExprSite::kStringTooLong:
    case ExprSite::kLayoutGap: return declaration_check(run, c);
    case ExprSite::kUnitSymbol: return unit_symbol(run, c.symbol);
    case ExprSite::kUnitEnd: unit_end(run); return false;
    case ExprSite::kLabelUnreferred:
      if (run.items[Item::m]) member_warning(run, 8602, c.symbol, {cc::sym_name(run.diag, c.symbol)});
      return true;
    case ExprSite::kMemberArray:
      // Stored without an item test; a later report for the same node replaces the earlier symbol.
      run.member_arrays[c.left] = c.symbol;
      return false;
    case ExprSite::kGoto:
      if (run.items[Item::c]) check_warning(run, 8607);
      return false;
    default: return store_check(run, c);
  }
}

}  // namespace chk
