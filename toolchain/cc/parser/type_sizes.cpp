#include "toolchain/cc/parser/type_sizes.h"

#include <string_view>
#include <vector>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// %Z codes of the sizes computed here.
constexpr int kVariableContext = 5, kParameterContext = 6, kMemberContext = 7;

// The spelling %O prints for an operator's node kind: the kind's name
// without the word that tells its arity or position apart.
std::string operator_spelling(int op) {
  std::string_view name = op > 0 && static_cast<size_t>(op) < kTreeKindCount ? kTreeKinds[op].name : "";
  for (std::string_view prefix : {"binary", "unary", "prefixed", "postfixed"})
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) {
      name.remove_prefix(prefix.size());
      break;
    }
  return std::string(name);
}

class Sizer {
 public:
  Sizer(FrontRun& run, const SymbolRec* object, int context, int op)
      : run_(run), object_(object), context_(context), op_(op), size_kind_(run.types.t_uint->ir_kind) {}

  CntRec* size(const TypeRec* t) {
    if (!t) return nullptr;
    switch (t->kind) {
      case kTyStruct:
      case kTyUnion:
      case kTyClass: {
        const SymbolRec* tag = tag_of(t);
        if (tag && tag->size) return tag->size;
        return fail(m::kSizeIncomplete, t);
      }
      case kTyEnum: {
        const SymbolRec* tag = tag_of(t);
        if (tag && (tag->sflags & kSymTagBody)) return bytes(t->bits / 8u);
        return fail(m::kSizeIncomplete, t);
      }
      case kTyArray: return array(t);
      case kTyFunction: report(m::kSizeFunction, t); return bytes(1);
      case kTyVoid: report(m::kSizeUnknown, t); return bytes(1);
      // Sized already when its construct was reported.
      case kTyError: return nullptr;
      case kTyBoolean: return bytes(kDataKinds[t->ir_kind].size);
      default: break;
    }
    if (t->tclass == 1 || t->tclass == 2 || t->tclass == 3) return bytes(t->bits / 8u);
    ir_internal_error(run_.ir, 1144124);
  }

 private:
  static const SymbolRec* tag_of(const TypeRec* t) {
    const auto* tag = static_cast<const SymbolRec*>(t->upper);
    return tag && tag->rec_tag == kTagSymbol ? tag : nullptr;
  }

  CntRec* bytes(uint32_t n) { return int_const(run_.ir, size_kind_, 0, n); }

  // The bounded levels of a declarator are walked down and their
  // dimensions multiplied back up, so that a chain of thousands of
  // levels does not take a stack frame each.
  CntRec* array(const TypeRec* t) {
    std::vector<const CntRec*> dimensions;  // from the outermost level in
    while (t && t->kind == kTyArray) {
      if (t->upper == run_.trees.error) return nullptr;
      if (!t->upper) break;
      const CntRec* dim = array_dimension(t);
      if (!dim) return fail(m::kSizeVariableSubscript, t);
      dimensions.push_back(dim);
      t = t->base;
    }
    CntRec* r = t && t->kind == kTyArray ? unbounded(t) : size(t);
    for (auto it = dimensions.rbegin(); r && it != dimensions.rend(); ++it) r = multiply(r, *it);
    return r;
  }

  CntRec* unbounded(const TypeRec* t) {
    // Whether the element has a size is asked without its messages.
    DiagState& d = run_.diag.state();
    const bool reporting = d.reporting;
    d.reporting = false;
    const CntRec* element = size(t->base);
    d.reporting = reporting;
    if (!element) return fail(m::kSizeArrayElement, t);
    report(m::kSizeNullSubscript, t);
    return bytes(0);
  }

  // The element size and the dimension meet in the type the usual
  // arithmetic conversions give them; a product beyond it is reported
  // rather than left to wrap into a size no object has.
  CntRec* multiply(const CntRec* a, const CntRec* b) {
    const unsigned ka = a->h.data_kind, kb = b->h.data_kind;
    const unsigned sa = kDataKinds[ka].size, sb = kDataKinds[kb].size;
    unsigned k = sa > sb ? ka : kb;
    if (sa == sb && dk_is_unsigned_int(ka)) k = ka;
    if (kDataKinds[k].size < 2) k = kDkI2;
    IrState& ir = run_.ir;
    const CntRec* x = widen(k, a);
    const CntRec* y = widen(k, b);
    uint64_t product = 0;
    const bool wraps = __builtin_mul_overflow(unsigned_value(x), unsigned_value(y), &product) || product > largest(k);
    CntRec* r = fold_const(ir, kFoldMul, x, y);
    if (wraps && run_.profile.array_size_overflow_warned) {
      const AtPosition at(run_.diag.state(), object_ ? object_->decl_file : nullptr, object_ ? object_->decl_line : 0);
      run_.diag.warning_of(m::kSizeOverflow, {"*"});
    }
    return r;
  }

  // The constant conversion stops at 32 bits; the 64-bit kinds take the
  // extended value word by word.
  const CntRec* widen(unsigned k, const CntRec* c) {
    if (c->h.data_kind == k) return c;
    if (k != kDkI8 && k != kDkU8) return convert_const(run_.ir, k, c);
    const uint64_t v = unsigned_value(c);
    return int_const(run_.ir, k, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v));
  }

  static uint64_t unsigned_value(const CntRec* c) {
    if (c->h.data_kind == kDkI8 || c->h.data_kind == kDkU8) return uint64_t{c->w[0]} << 32 | c->w[1];
    return static_cast<uint64_t>(const_int_value(c));
  }

  static uint64_t largest(unsigned k) {
    const unsigned bits = kDataKinds[k].size * 8u;
    const uint64_t all = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
    return dk_is_unsigned_int(k) ? all : all >> 1;
  }

  CntRec* fail(uint16_t key, const TypeRec* t) {
    report(key, t);
    return nullptr;
  }

  // Every size message goes out through a carrier that names the context
  // and the type; the number and the severity stay the specific key's.
  void report(uint16_t key, const TypeRec* t) {
    Diagnostics& d = run_.diag;
    const uint16_t carrier = op_ ? m::kSizeCarrierOperator : m::kSizeCarrier;
    const std::string format = d.text(carrier);
    DiagArgs args{context_, d.text(key), type_text(run_, t)};
    if (op_) args.emplace_back(operator_spelling(op_));
    const AtPosition at(d.state(), object_ ? object_->decl_file : nullptr, object_ ? object_->decl_line : 0);
    if (key == m::kSizeIncomplete || key == m::kSizeArrayElement || key == m::kSizeVariableSubscript)
      d.error(key, format.c_str(), args);
    else
      d.warning(key, format.c_str(), args);
  }

  FrontRun& run_;
  const SymbolRec* object_;
  int context_;
  int op_;
  unsigned size_kind_;
};

}  // namespace

const CntRec* array_dimension(const TypeRec* array) {
  const void* upper = array ? array->upper : nullptr;
  if (!upper) return nullptr;
  const auto* node = static_cast<const TreeNode*>(upper);
  if (node->rec_tag == kTagTree)
    return node->node_kind == kNodeIntConst ? static_cast<const CntRec*>(node->first) : nullptr;
  const auto* c = static_cast<const CntRec*>(upper);
  return c->h.kind == kKindCnt ? c : nullptr;
}

CntRec* size_of(FrontRun& run, const TypeRec* type, const SymbolRec* object, int context, int op) {
  return Sizer(run, object, context, op).size(type);
}

CntRec* variable_size(FrontRun& run, SymbolRec* sym) {
  if (!sym) return nullptr;
  if (sym->size) return sym->size;
  const int context = sym->scope_kind == kScopeParam   ? kParameterContext
                      : sym->scope_kind == kScopeMember ? kMemberContext
                                                        : kVariableContext;
  sym->size = size_of(run, sym->type, sym, context, 0);
  return sym->size;
}

long alignment_of(FrontRun&, const TypeRec* type) {
  for (const TypeRec* t = type; t; t = t->base) {
    switch (t->kind) {
      case kTyArray: continue;
      case kTyFunction:
      case kTyVoid:
      case kTyError:
      case kTyNone: return -1;
      case kTyStruct:
      case kTyUnion:
      case kTyClass: {
        const auto* tag = static_cast<const SymbolRec*>(t->upper);
        if (!tag || tag->rec_tag != kTagSymbol || !tag->size || !tag->type) return -1;
        return tag->type->align;
      }
      case kTyBoolean: return kDataKinds[t->ir_kind].align;
      default: return t->align;
    }
  }
  return -1;
}

}  // namespace cc
