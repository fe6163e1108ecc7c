/*
 * Decides which check messages a store or call produces. store_check receives one ExprCheck and
 * picks a helper by its site; the helpers consult run.items before they report, so a check that is
 * switched off prints nothing. Questions about constants meet in constant_fits, which reads the
 * value through value_of and compares it with the limits from range_of. The result of store_check
 * is separate from whether a message was printed: store_value returns true even when it stays
 * silent.
 */
#include "checker/front/assignment_checks.h"

#include <string_view>

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/node_tests.h"
#include "checker/front/policy.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"

namespace chk {
namespace {

using cc::ExprCheck;
using cc::ExprSite;
using cc::TreeNode;
using cc::TypeRec;

inline constexpr ItemSet kMT = items_of({Item::m, Item::t});

bool is_unsigned(const TypeRec* t) { return cc::ops::is_unsigned(t); }

// The range of an integral type of `bits' bits.
struct Range {
  // 128 bits hold both the signed 64-bit minimum and the unsigned 64-bit maximum, so values of
  // either signedness compare directly without wrapping.
  __int128 min, max;
};
Range range_of(unsigned bits, bool is_unsigned) {
  // Widths of 0 and above 64 count as 64, which also keeps the shifts below in range. With 8 bits
  // the results are 0..255 unsigned and -128..127 signed.
  if (bits == 0 || bits > 64) bits = 64;
  if (is_unsigned) return {0, (__int128{1} << bits) - 1};
  return {-(__int128{1} << (bits - 1)), (__int128{1} << (bits - 1)) - 1};
}

// A constant's value as its own type reads it.
__int128 value_of(const TreeNode* c) {
  const int64_t raw = cc::const_int_value(cc::ops::constant_of(c));
  const bool u = is_unsigned(c->type);
  if (c->type->bits > 32) return u ? __int128{static_cast<uint64_t>(raw)} : __int128{raw};
  // Only the low 32 bits count for these types: a raw 0xFFFFFFFF reads as 4294967295 when unsigned
  // and as -1 when signed.
  const auto word = static_cast<uint32_t>(raw);
  const __int128 v = u ? __int128{word} : __int128{static_cast<int32_t>(word)};
  // Narrower kinds keep their own width.
  const unsigned bits = c->type->bits ? c->type->bits : 32;
  if (bits >= 32) return v;
  const Range r = range_of(bits, u);
  // An unsigned value is masked to its width, so 300 in 8 bits becomes 44. A signed value outside
  // its range is returned unchanged.
  return v < r.min || v > r.max ? (u ? v & r.max : v) : v;
}

bool is_char_kind(uint8_t k) { return k == cc::kTyChar || k == cc::kTySChar || k == cc::kTyUChar; }
bool is_short_kind(uint8_t k) { return k == cc::kTyShort || k == cc::kTySShort || k == cc::kTyUShort; }

const TreeNode* stripped(const TreeNode* n) { return n ? cc::strip_conversions(const_cast<TreeNode*>(n)) : nullptr; }

// W8934's exceptions: a store whose sizes differ but whose value keeps.
bool size_change_accepted(ChkcomRun& run, const ExprCheck& c) {
  const unsigned op = c.op;
  const TreeNode* source = c.right;
  const bool constant = is_constant(source);
  if ((op == cc::kNodeAssign || op == cc::kStoreInitialization) && constant && constant_fits(run, op, c.type, -1, source))
    return true;
  if (op == cc::kNodeAssign && source && !constant && c.left && c.left->type) {
    const TreeNode* s = stripped(source);
    const uint8_t target_kind = c.left->type->kind;
    // Both children must exist before either is used, so for a node with one operand a and b stay
    // null and the cases below don't match.
    const TreeNode* a = s->first && s->second ? stripped(cc::ops::kid(s)) : nullptr;
    const TreeNode* b = a ? stripped(s->second) : nullptr;
    switch (s->node_kind) {
      case cc::kNodeMul:
      case cc::kNodeDiv:
      case cc::kNodeMod:
      case cc::kNodeAdd:
      case cc::kNodeSub:
        // Conversions are stripped first, so for a char target the sum of two char operands passes
        // although the addition itself has a wider type. Both operands must have exactly the
        // target's kind.
        if ((is_char_kind(target_kind) || is_short_kind(target_kind)) && a && b && a->type && b->type &&
            a->type->kind == target_kind && b->type->kind == target_kind)
          return true;
        break;
      case cc::kNodeBitAnd:
      case cc::kNodeXor:
      case cc::kNodeOr:
        // One operand of the target's kind is enough here, and the target may be of any kind, not
        // just char or short.
        if (a && b && ((a->type && a->type->kind == target_kind) || (b->type && b->type->kind == target_kind)))
          return true;
        break;
      default: break;
    }
  }
  if (op == cc::kStoreArgument && run.opt.language != 'C' && constant && is_char_kind(c.type->kind) &&
      constant_fits(run, op, c.type, -1, source))
    return true;
  return false;
}

void store_arithmetic(ChkcomRun& run, const ExprCheck& c) {
  if (!kMT.on(run.items)) return;
  const TypeRec* to = c.type;
  const TypeRec* from = c.from;
  // A store between an integral and a floating type is not a size change for this check, whatever
  // the widths.
  const bool same_class = to->tclass == from->tclass &&
                          (to->tclass == cc::kTcIntegral || to->tclass == cc::kTcFloating);
  if (same_class && to->bits != from->bits && !size_change_accepted(run, c)) check_warning(run, 8934);
}

bool volatile_source(const ExprCheck& c) {
  // Without a source expression the volatile type alone decides; with one, the expression must
  // also read an object.
  return c.from && cc::is_volatile_object(c.from) && (!c.right || reads_object(c.right));
}

void store_target(ChkcomRun& run, const ExprCheck& c) {
  if (kMT.on(run.items) && !cc::is_volatile_object(c.type) && volatile_source(c)) check_warning(run, 8940);
}

// Here the stored value is c.left, not c.right as in size_change_accepted. The result is true on
// every path, so with item m off the caller's own report is replaced by silence.
bool store_value(ChkcomRun& run, const ExprCheck& c) {
  if (!run.items[Item::m]) return true;
  // An op of 0 is treated as an argument, which keeps it out of the initialization fallback in
  // constant_fits.
  const unsigned context = c.op == 0 ? unsigned{cc::kStoreArgument} : c.op;
  if (is_constant(c.left) && constant_fits(run, context, c.type, -1, c.left)) return true;
  check_warning(run, 8431, {cc::type_text(run, c.left->type), cc::type_text(run, c.type)});
  return true;
}

// Functions of the family's library a port must look at.
struct PortCall {
  std::string_view name;
  uint16_t check;
};
inline constexpr PortCall kPortCalls[] = {
    {"__set_bit", 9526},
    {"__set_ISE", 9527},
    {"__clr_ISE", 9528},
};

void call(ChkcomRun& run, const ExprCheck& c) {
  if (!c.symbol || !items_of({Item::s1, Item::s5}).on(run.items)) return;
  const std::string name = cc::sym_name(run.diag, c.symbol);
  for (const PortCall& p : kPortCalls)
    if (p.name == name) check_warning(run, p.check);
}

// A call of a function defined with an identifier list and no prototype:
// its old-style parameters against the arguments, each promoted.
void old_style_arguments(ChkcomRun& run, const ExprCheck& c) {
  const cc::SymbolRec* f = c.symbol;
  if (!f || c.type->upper || !kMT.on(run.items)) return;
  const auto* entry = static_cast<const TreeNode*>(f->init);
  // The list is walked only if its first node is a parameter or an identifier. A null list ends
  // the check too, so arguments are not counted against it.
  if (!entry || (entry->node_kind != cc::kNodeParameter && entry->node_kind != cc::kNodeIdent)) return;
  const TreeNode* arg = c.right;
  for (; entry; entry = entry->next) {
    // Running out of arguments ends the walk with a single 8922, while 8923 can appear once for
    // each mismatched pair before that.
    if (!arg || entry->node_kind != cc::kNodeParameter) {
      check_warning(run, 8922);
      return;
    }
    const TypeRec* a = cc::argument_promotion(run, arg->type);
    const TypeRec* p = cc::argument_promotion(run, entry->type);
    if (a && p && a->kind != p->kind) check_warning(run, 8923);
    // Arguments are chained through second, parameters through next; both must advance together to
    // keep the pairs aligned.
    arg = arg->second;
  }
  if (arg) check_warning(run, 8922);
}

void compound_operands(ChkcomRun& run, const ExprCheck& c) {
  const bool divides = c.op == cc::kNodeDiv || c.op == cc::kNodeMod;
  if (divides && run.items[Item::m] && c.right && cc::ops::is_zero_constant(c.right)) check_warning(run, 8200);
}

}  // namespace

bool constant_fits(const ChkcomRun& run, unsigned context, const TypeRec* target, int width, const TreeNode* constant) {
  // An enum target is measured with the range and signedness of int.
  if (target->kind == cc::kTyEnum) target = run.types.t_int;
  const TypeRec* ctype = constant->type;
  const bool target_unsigned = is_unsigned(target);
  const unsigned target_bits = target->bits;
  const __int128 v = value_of(constant);
  const Range r = range_of(target_bits, target_unsigned);
  bool go_on = true;
  // When signedness differs, the value must first be representable on the target's side: at most
  // its maximum if the target is signed, not negative if it is unsigned.
  if (!target_unsigned && is_unsigned(ctype)) go_on = v <= r.max;
  if (target_unsigned && !is_unsigned(ctype)) go_on = v >= 0;
  if (go_on) {
    if (width > 0) {
      const Range w = range_of(static_cast<unsigned>(width), target_unsigned);
      // For a bit-field this answer is final: 8 in an unsigned field of width 3 (0..7) fails even
      // in an initialization.
      return v >= w.min && v <= w.max;
    }
    if (v >= r.min && v <= r.max) return true;
  }
  // An initialization also accepts a value out of range if the target is at least as wide as the
  // constant's type. A 32-bit signed -1 initializing a 32-bit unsigned object passes, but
  // assigning it does not; 300 of a 32-bit type fails for an 8-bit target either way.
  return context == cc::kStoreInitialization && target_bits >= ctype->bits;
}

bool store_check(ChkcomRun& run, const ExprCheck& c) {
  switch (c.site) {
    case ExprSite::kStoreTarget: store_target(run, c); return false;
    case ExprSite::kStoreArithmetic: store_arithmetic(run, c); return false;
    case ExprSite::kStoreValue: return store_value(run, c);
    case ExprSite::kArgumentMismatch:
      if (run.items[Item::m]) {
        // The same number is an error or a warning depending on c.written; in both cases the
        // result is false.
        if (c.written)
          check_error(run, 8554);
        else
          check_warning(run, 8554);
      }
      return false;
    // Nothing is printed for a note; it is taken over exactly when run.error_dropped is set.
    case ExprSite::kArgumentNote: return run.error_dropped;
    case ExprSite::kCompoundOperands: compound_operands(run, c); return false;
    case ExprSite::kCall: call(run, c); return false;
    case ExprSite::kCallArguments: old_style_arguments(run, c); return false;
    default: return false;
  }
}

}  // namespace chk
