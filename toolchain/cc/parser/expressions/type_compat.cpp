/*
 * Decides whether two types may stand for each other and builds the type that merges them. Both
 * jobs walk the two types in step through `base`, one pointer, array or function level at a time,
 * and stop at the first level that isn't derived. Function levels hand their parameter lists to
 * the prototype check, which calls back into the type check for each pair of parameters. Answers
 * are bit sets in which 0 means incompatible, and warnings may be issued on the way, so a caller
 * that only wants to ask uses the quiet variants.
 */
#include "toolchain/cc/parser/expressions/type_compat.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint16_t kFarNear = kQualFar | kQualNear;

bool is_error_type(const TypeRec* t) { return t && t->kind == kTyError; }

// A constant dimension's value, or false for none or one not yet known.
bool constant_dimension(const TypeRec* array, int64_t& value) {
  const auto* dim = static_cast<const TreeNode*>(array->upper);
  // The tag has to be tested first: only a tree node has a `node_kind` to read. On false, `value`
  // is left as it was.
  if (!dim || dim->rec_tag != kTagTree || dim->node_kind != kNodeIntConst || !dim->first) return false;
  value = const_int_value(static_cast<const CntRec*>(dim->first));
  return true;
}

// Only the first node is looked at, and a null list is no identifier list.
bool is_ident_list(const TreeNode* list) { return list && list->node_kind == kNodeIdent; }

// Const or volatile on either the pointer or its pointee rules the type out; other qualifiers are
// ignored.
bool plain_pointer_to(const TypeRec* t, unsigned kind) {
  constexpr uint16_t cv = kQualConst | kQualVolatile;
  return t && t->kind == kTyPointer && !(t->quals & cv) && t->base && t->base->kind == kind &&
         !(t->base->quals & cv);
}

// `char *' returning meets `void *' returning.
bool char_void_returns(const TypeRec* a, const TypeRec* b) {
  return (plain_pointer_to(a, kTyChar) && plain_pointer_to(b, kTyVoid)) ||
         (plain_pointer_to(a, kTyVoid) && plain_pointer_to(b, kTyChar));
}

// Signedness must agree: int pairs with long and unsigned int with unsigned long. The caller
// compares the sizes.
bool int_long_pair(unsigned a, unsigned b) {
  return (a == kTyInt && b == kTyLong) || (a == kTyLong && b == kTyInt) || (a == kTyUInt && b == kTyULong) ||
         (a == kTyULong && b == kTyUInt);
}

}  // namespace

// Bits gather over the levels, and any mismatch discards them by returning 0. `const int *'
// against `int *' gives 1 at the pointer and adds 2 at the int, so the result is 3.
uint32_t types_compatible(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode) {
  if (is_error_type(a) || is_error_type(b)) return kCompatible;
  uint32_t result = 0;
  bool far_near_counts = mode == 2;
  for (;;) {
    if (!a || !b) return 0;
    // An error type further down matches anything, but the bits found above it are kept.
    if (is_error_type(a) || is_error_type(b)) return result | kCompatible;
    if ((a->quals ^ b->quals) & ~kFarNear) result |= kCompatQualifiers;
    result |= kCompatible;
    const bool far_near_differ = far_near_counts && ((a->quals ^ b->quals) & kFarNear);
    const uint32_t far_near_bit = far_near_differ ? kCompatFarNear : 0;
    if (a->kind != b->kind && kind_strip_signed(a->kind) != kind_strip_signed(b->kind)) {
      // `mode` stays the same during the walk, unlike far_near_counts, so this exception also
      // holds for pointees and return types.
      if (mode == 2 && conv_sw::int_long_equivalence(run) && int_long_pair(a->kind, b->kind) &&
          a->bits == b->bits && a->align == b->align && (a->tflags & kTflagUnsigned) == (b->tflags & kTflagUnsigned)) {
        if (conv_sw::incompatible_types_warning(run)) incompatible_types_warning(run, a, b);
        return result;
      }
      return 0;
    }
    switch (a->kind) {
      case kTyPointer:
      case kTyReference:
        result |= far_near_bit;
        // Far and near pointers of one width pass with kCompatFarNear in mode 2; a different width
        // is a mismatch in every mode.
        if (a->bits != b->bits) return 0;
        far_near_counts = false;
        break;
      case kTyStruct:
      case kTyUnion:
      case kTyClass:
      // Tagged types match by identity: both must share the same `upper`, and equal members don't
      // help.
      case kTyEnum: return a->upper == b->upper ? result | far_near_bit : 0;
      case kTyArray: {
        int64_t da = 0, db = 0;
        // Only two known sizes can clash: `int[3]' against `int[4]' fails, `int[3]' against
        // `int[]' goes on to the elements.
        if (constant_dimension(a, da) && constant_dimension(b, db) && da != db) return 0;
        far_near_counts = false;
        break;
      }
      case kTyFunction: {
        const auto* la = static_cast<const TreeNode*>(a->upper);
        const auto* lb = static_cast<const TreeNode*>(b->upper);
        if (la && lb) {
          const uint32_t bits = prototypes_compatible(run, la, lb);
          if (!bits) return 0;
          result |= bits;
        } else if (la || lb) {
          // Under paired prototypes a missing list is a list without
          // prototype, held against the other as two lists are.
          if (run.profile.prototypes_paired) {
            if (!is_ident_list(la ? la : lb)) {
              conv_msg::warning(run, m::kPrototypeMismatch);
              return 0;
            }
          } else if (!prototype_keeps_promotions(run, la ? la : lb)) {
            return 0;
          }
        }
        if (conv_sw::char_void_return(run) && char_void_returns(a->base, b->base)) return result & kCompatQualifiers;
        far_near_counts = false;
        break;
      }
      default: return result | far_near_bit;
    }
    a = a->base;
    b = b->base;
  }
}

bool compatible(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode) {
  const uint32_t bits = types_compatible(run, a, b, mode);
  // A mismatch arrives here as 0 and adds no warning. A result of 3 warns and still counts as
  // compatible.
  if ((bits & kCompatQualifiers) && conv_sw::incompatible_types_warning(run)) incompatible_types_warning(run, a, b);
  return bits != 0;
}

namespace {

// The diagnostics printer off for as long as the guard lives.
class QuietDiagnostics {
 public:
  // The old setting is saved, not assumed to be on, so a guard inside another one leaves reporting
  // off when it ends.
  explicit QuietDiagnostics(FrontRun& run) : state_(run.diag.state()), was_(state_.reporting) { state_.reporting = false; }
  ~QuietDiagnostics() { state_.reporting = was_; }
  QuietDiagnostics(const QuietDiagnostics&) = delete;
  QuietDiagnostics& operator=(const QuietDiagnostics&) = delete;

 private:
  // Must stay declared before `was_`, whose initializer reads through this reference.
  DiagState& state_;
  const bool was_;
};

}  // namespace

uint32_t compatibility_quiet(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode) {
  // Needed even for the plain check, since the int/long exception and the prototype comparison
  // warn by themselves.
  const QuietDiagnostics quiet(run);
  return types_compatible(run, a, b, mode);
}

bool compatible_quiet(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode) {
  const QuietDiagnostics quiet(run);
  return compatible(run, a, b, mode);
}

uint32_t prototypes_compatible(FrontRun& run, const TreeNode* a, const TreeNode* b) {
  if (is_ident_list(a) != is_ident_list(b)) {
    conv_msg::warning(run, m::kPrototypeMismatch);
    return 0;
  }
  // Two identifier lists match whatever their names or lengths.
  if (is_ident_list(a)) return kCompatible;
  auto warn = [&](uint16_t number, int n) {
    conv_msg::warning(run, number, {n});
    return 0u;
  };
  uint32_t bits = kCompatible;
  int n = 1;
  for (;; a = a->next, b = b->next, ++n) {
    // Tested before the ends of the lists, so a list cut short by an error isn't reported as
    // having too few parameters.
    if (a == run.trees.error || b == run.trees.error) return bits;
    if (!a && !b) return bits;
    if (!a || !b) {
      // The longer list's next node picks the message: `(int)' against `(int, ...)' is an ellipsis
      // mismatch, against `(int, int)' a wrong count, both with n = 2.
      const TreeNode* rest = a ? a : b;
      return warn(rest->node_kind == kNodeEllipsis ? m::kEllipsisMismatch : m::kParameterCount, n);
    }
    const bool ea = a->node_kind == kNodeEllipsis, eb = b->node_kind == kNodeEllipsis;
    if (ea && eb) return kCompatible;
    if (ea || eb) return warn(m::kEllipsisMismatch, n);
    // The parameter's own qualifiers don't count, so `const int' meets `int'; those of a pointee
    // do and reach the caller through `bits`.
    const uint32_t r =
        types_compatible(run, unqualified(run, a->type), unqualified(run, b->type), 5);
    if (!r) return warn(m::kParameterMismatch, n);
    bits |= r;
  }
}

bool prototype_keeps_promotions(FrontRun& run, const TreeNode* list) {
  if (is_ident_list(list)) return true;
  for (const TreeNode* p = list; p && p != run.trees.error; p = p->next) {
    if (p->node_kind == kNodeEllipsis) return false;
    if (!p->type || p->type->kind == kTyError) continue;
    // A `(void)' list takes no arguments, as the call without a prototype
    // may pass none.
    if (p->type->kind == kTyVoid && p == list && !p->next) return true;
    TypeRec* t = unqualified(run, p->type);
    // A `float' parameter fails because it promotes to `double'; an `int' stays as it is and
    // passes.
    if (kind_strip_signed(argument_promotion(run, t)->kind) != kind_strip_signed(t->kind)) return false;
  }
  return true;
}

bool void_pointer_compatible(FrontRun& run, const TypeRec* a, const TypeRec* b) {
  const bool va = a && a->kind == kTyVoid, vb = b && b->kind == kTyVoid;
  if (!va && !vb) return false;
  // Takes the pointees, not the pointers. With void on both sides this is void too, and nothing is
  // warned.
  const TypeRec* other = va ? b : a;
  if (other && other->kind == kTyFunction && conv_sw::void_function_pointer(run))
    conv_msg::warning(run, m::kVoidFunctionPointer);
  return true;
}

namespace {

// The composite of one level; `derived' says the walk goes on below it.
TypeRec* composite_level(FrontRun& run, TypeRec* a, TypeRec* b, bool& derived) {
  TypeState& ts = run.types;
  derived = false;
  const auto quals = static_cast<uint16_t>(a->quals | b->quals);
  if (a->kind == b->kind) {
    TypeRec* t = nullptr;
    switch (a->kind) {
      case kTyPointer:
      case kTyReference: t = type_copy(ts, b); break;
      case kTyArray: {
        t = type_copy(ts, a);
        int64_t da = 0, db = 0;
        const bool ka = constant_dimension(a, da), kb = constant_dimension(b, db);
        // `int[]' with `int[5]' becomes `int[5]', whichever side has the size.
        if (ka && kb)
          t->upper = da == db ? a->upper : nullptr;
        else
          t->upper = ka ? a->upper : kb ? b->upper : (a->upper ? a->upper : b->upper);
        break;
      }
      case kTyFunction:
        t = type_copy(ts, a);
        // One list is taken whole, the first type's if it has one; parameters aren't merged one by
        // one.
        t->upper = a->upper ? a->upper : b->upper;
        break;
      default:
        if (quals == a->quals) return a;
        if (quals == b->quals) return b;
        return type_requalify(ts, a, quals);
    }
    t->quals = quals;
    // Set only where `t` is a copy, because type_composite then overwrites its `base`.
    derived = true;
    return t;
  }
  if (a->kind == kTyEnum || b->kind == kTyEnum) return type_make(ts, kTySInt, quals, nullptr);
  // Void wins over another kind; if neither is void, the second type is taken.
  TypeRec* side = a->kind == kTyVoid ? a : b;
  // `derived` stays false here, so the copy keeps the base of `side` and the walk ends.
  if (side->base) {
    TypeRec* t = type_copy(ts, side);
    t->quals = quals;
    return t;
  }
  return side->quals == quals ? side : type_requalify(ts, side, quals);
}

}  // namespace

// Level by level, without recursion: declarators may nest deeply.
TypeRec* type_composite(FrontRun& run, TypeRec* a, TypeRec* b) {
  TypeRec* result = nullptr;
  // Points at the slot the next level goes into: first the result, then the `base` of the level
  // just made.
  TypeRec** link = &result;
  for (;;) {
    // When one chain ends first, the rest of the other is attached as it is, not copied.
    if (!a || !b) {
      *link = a ? a : b;
      return result;
    }
    if (is_error_type(a) || is_error_type(b)) {
      *link = run.types.t_error;
      return result;
    }
    bool derived = false;
    TypeRec* level = composite_level(run, a, b, derived);
    *link = level;
    if (!derived) return result;
    link = &level->base;
    a = a->base;
    b = b->base;
  }
}

// Shares its message number with the warning below; only the severity differs.
void incompatible_types_error(FrontRun& run, const TypeRec* a, const TypeRec* b) {
  conv_msg::error(run, m::kIncompatibleTypes, {type_text(run, a), type_text(run, b)});
}

void incompatible_types_warning(FrontRun& run, const TypeRec* a, const TypeRec* b) {
  conv_msg::warning(run, m::kIncompatibleTypes, {type_text(run, a), type_text(run, b)});
}

}  // namespace cc
