// Joining a declarator's derived types to the specifiers' type: the
// checks of arrays and functions, where the family's qualifiers may
// stand, and the size of each pointer level.
#include <vector>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint16_t kFunctionAttributes = kQualInterrupt | kQualSubinterrupt | kQualNosavereg;
constexpr uint16_t kConstVolatile = kQualConst | kQualVolatile;
constexpr uint64_t kLargestUnsignedInt = 0xffff;

bool is_tagged_aggregate(const TypeRec* t) { return t->kind == kTyStruct || t->kind == kTyUnion; }

// The function type's list holds the names of an old-style list.
bool old_style_list(const TypeRec* function) {
  const auto* first = static_cast<const TreeNode*>(function->upper);
  return first && first->node_kind == kNodeIdent;
}

// The same type without `bits`. A level the declarator made is its own
// and changes in place; a shared one (the specifiers' type and what is
// under it) is made anew, keeping a typedef's name.
TypeRec* strip(FrontRun& run, TypeRec* t, uint16_t bits, bool owned) {
  if (!(t->quals & bits)) return t;
  const auto quals = static_cast<uint16_t>(t->quals & ~bits);
  if (owned) {
    t->quals = quals;
    return t;
  }
  const bool unique = !t->typedef_sym && t->kind != kTyPointer && t->kind != kTyReference &&
                      t->kind != kTyArray && t->kind != kTyFunction;
  if (unique) return type_make(run.types, t->tflags & kTflagVoid2 ? unsigned{kTyVoid2} : t->kind, quals, t->upper);
  TypeRec* copy = type_copy(run.types, t);
  copy->quals = quals;
  copy->next_variant = nullptr;
  return copy;
}

// The dimension of an array level, when it is a known constant.
bool constant_dimension(const FrontRun& run, const TypeRec* array, uint64_t& count) {
  const auto* dim = static_cast<const TreeNode*>(array->upper);
  if (!dim || dim == run.trees.error || dim->node_kind != kNodeIntConst || !dim->first) return false;
  count = static_cast<uint64_t>(const_int_value(static_cast<const CntRec*>(dim->first)));
  return true;
}

// Scalars and arrays of them have a size without a complete tag.
bool sized_without_tag(const TypeRec* t) {
  while (t->kind == kTyArray && t->base) t = t->base;
  return t->tclass >= 1 && t->tclass <= 3;
}

// Each array level's size, from the innermost out: a dimension times its
// element's size above the largest unsigned int is refused. The size of
// what the declarator was joined to is asked for once, so that a deep
// declarator costs one step a level.
bool arrays_fit(FrontRun& run, const std::vector<TypeRec*>& owned, const TypeRec* base) {
  bool known = false;
  uint64_t bytes = 0;
  if (sized_without_tag(base)) {
    if (const CntRec* size = size_of(run, base, nullptr, 0, 0)) {
      bytes = static_cast<uint64_t>(const_int_value(size));
      known = true;
    }
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    const TypeRec* level = *it;
    uint64_t count = 0;
    if (level->kind == kTyPointer) {
      bytes = level->bits / 8u;
      known = true;
    } else if (level->kind == kTyArray && known && constant_dimension(run, level, count)) {
      if (bytes && count > kLargestUnsignedInt / bytes && !run.profile.array_sizes_unchecked) {
        diag_error(run, m::kArrayTooLarge);
        return false;
      }
      bytes *= count;
    } else {
      known = false;
    }
  }
  return true;
}

// A struct or union type the declaration's own specifiers define.
bool defined_here(const DeclSpecRec* spec, const TypeRec* t) {
  return t == spec->stype && is_tagged_aggregate(t) && !spec->tag_ref && !spec->typedef_type;
}

struct Walk {
  FrontRun& run;
  DeclSpecRec* spec;
  const SymbolRec* sym;
  const FinishContext& how;
  bool lrestrict;
};

std::string name_of(const Walk& w) { return sym_name(w.run.diag, w.sym); }

// The checks of one level `t` under its parent `p` (nullptr at the top);
// false after an error that leaves the declaration without a type. The
// level may be replaced through `slot`.
bool check_level(Walk& w, TypeRec* p, TypeRec*& slot, bool owned, bool top) {
  FrontRun& run = w.run;
  TypeRec* t = slot;
  if (p && p->kind == kTyArray) {
    if (t->kind == kTyFunction) {
      diag_error(run, m::kArrayOfFunctions);
      return false;
    }
    if (t->kind == kTyVoid) {
      diag_error(run, m::kArrayOfVoids);
      return false;
    }
  }
  if (p && p->kind == kTyFunction) {
    if (t->kind == kTyArray) {
      diag_error(run, m::kReturnsArray);
      return false;
    }
    if (t->kind == kTyFunction) {
      diag_error(run, m::kReturnsFunction);
      return false;
    }
    if (defined_here(w.spec, t) && run.sw.warning_group(1))
      diag_warn(run, m::kTypeDefinedAsReturnType, {type_text(run, t), name_of(w)});
    if ((t->quals & kConstVolatile) && t->kind == kTyVoid)
      diag_warn(run, m::kUselessReturnQualifiers, {type_text(run, t)});
    if (of_block_scope(t)) diag_warn(run, m::kReturnBlockScopeType, {type_text(run, t)});
    if (t->quals & kQualIo) diag_warn(run, m::kIoOnFunction);
    if (t->quals & kQualDirect) diag_warn(run, m::kDirectOnFunction);
    t = strip(run, t, kQualIo | kQualDirect, owned);
    if (run.sw.warning_group(5) && !p->upper && argument_promotion(run, t) != t)
      diag_warn(run, m::kReturnNotPromoted, {type_text(run, t)});
  } else {
    if (t->quals & (kQualInterrupt | kQualSubinterrupt)) diag_warn(run, m::kInterruptNotOnFunction);
    if (t->quals & kQualNosavereg) diag_warn(run, m::kNosaveregNotOnFunction);
    t = strip(run, t, kFunctionAttributes, owned);
  }
  if (t->kind == kTyFunction && owned) {
    if (t->quals & kConstVolatile) diag_warn(run, m::kUselessFunctionQualifiers);
    if (old_style_list(t) && !(w.how.definition && top)) {
      diag_warn(run, m::kIdentifierWithoutSpecifier);
      t->upper = nullptr;
    }
  }
  if (w.lrestrict && (t->quals & kQualRestrict) && t->kind != kTyPointer && t->kind != kTyArray) {
    diag_error(run, m::kInvalidRestrict);
    t = strip(run, t, kQualRestrict, owned);
  }
  slot = t;
  return true;
}

// __far and __near on a local variable itself: dropped. An array's
// qualifiers are its element's.
void local_placement(Walk& w, TypeRec*& top, size_t owned_levels) {
  FrontRun& run = w.run;
  if (w.how.cast || w.how.member || run.scopes.level == 0) return;
  const uint8_t sclass = w.spec->sclass;
  if (sclass == kScExtern || sclass == kScStatic || sclass == kScTypedef) return;
  TypeRec** slot = &top;
  size_t depth = 0;
  while ((*slot)->kind == kTyArray && (*slot)->base) {
    slot = &(*slot)->base;
    ++depth;
  }
  if ((*slot)->kind == kTyFunction || !((*slot)->quals & (kQualFar | kQualNear))) return;
  diag_warn(run, m::kFarNearOnLocal);
  *slot = strip(run, *slot, kQualFar | kQualNear, depth < owned_levels);
}

}  // namespace

bool of_block_scope(const TypeRec* t) {
  if (!is_tagged_aggregate(t)) return false;
  const auto* tag = static_cast<const SymbolRec*>(t->upper);
  return tag && tag->rec_tag == kTagSymbol && tag->scope_kind == kScopeBlock;
}

void diag_warn(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.warning_of(number, args);
}

void diag_error(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.error_of(number, args);
}

TreeNode* declarator_node(FrontRun& run, SymbolRec* sym) {
  TreeNode* n = node_alloc(run.trees, kNodeDeclaration);
  n->node_kind = kNodeDeclaration;
  n->first = sym;
  return n;
}

TypeRec* declarator_hole(const TreeNode* declarator) { return static_cast<TypeRec*>(declarator->third()); }

void declarator_wrap(TreeNode* declarator, TypeRec* level, TypeRec* inner) {
  if (TypeRec* hole = declarator_hole(declarator))
    hole->base = level;
  else
    declarator->type = level;
  declarator->set_third(inner);
}

SymbolRec* declarator_symbol(const FrontRun& run, const TreeNode* declarator) {
  if (!declarator || declarator == run.trees.error || declarator->node_kind != kNodeDeclaration) return nullptr;
  return static_cast<SymbolRec*>(declarator->first);
}

TypeRec* finish_type(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, const FinishContext& how) {
  if (declarator == run.trees.error) return nullptr;
  if (!spec) spec = spec_default_int(run);
  if (spec_is_error(run, spec) || !spec->stype) return nullptr;
  const SymbolRec* sym = declarator_symbol(run, declarator);
  AtPosition at(run.diag.state(), sym ? sym->decl_file : nullptr, sym ? sym->decl_line : 0);
  spec_report_named(run, spec, sym && sym->ident ? sym->ident->name->text() : nullptr);

  TypeRec* const base = spec->stype;
  TypeRec* top = base;
  if (declarator && declarator->type) {
    declarator_hole(declarator)->base = base;
    top = declarator->type;
  }
  Walk w{run, spec, sym, how, run.sw[Named::kRestrict] != 0};
  // Outside in: each level is checked under its parent. The levels are
  // kept for the second pass, which sizes the pointers once every
  // qualifier below them is in place.
  std::vector<TypeRec*> owned;
  TypeRec* parent = nullptr;
  TypeRec** slot = &top;
  for (;;) {
    const bool is_owned = *slot != base;
    if (!check_level(w, parent, *slot, is_owned, parent == nullptr)) return nullptr;
    if (!is_owned) break;
    owned.push_back(*slot);
    parent = *slot;
    slot = &parent->base;
  }
  local_placement(w, top, owned.size());
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    TypeRec* level = *it;
    if (level->kind != kTyPointer) continue;
    const bool far = type_is_far(run.types, level) == 2;
    level->bits = far ? 32 : 16;
    level->ir_kind = far ? kDkU4 : kDkU2;
    level->align = 2;
  }
  if (!arrays_fit(run, owned, base)) return nullptr;
  if (!how.cast && sym &&
      check_expr(run, {.site = ExprSite::kTypeUse, .op = how.member, .written = spec->sclass, .type = top, .symbol = sym}))
    return top;
  if (!how.cast && sym && (top->kind == kTyInt || top->kind == kTyUInt) &&
      (run.sw.warning_group(6) || run.sw[Named::kInt]))
    diag_warn(run, m::kIntUsedForDeclaration, {type_text(run, top), sym_name(run.diag, sym)});
  return top;
}

namespace {

SymbolRec* finish_symbol(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, const FinishContext& how) {
  SymbolRec* sym = declarator_symbol(run, declarator);
  if (!sym) return nullptr;
  TypeRec* type = finish_type(run, spec, declarator, how);
  if (!type) return nullptr;
  sym->type = type;
  sym->sclass = spec ? spec->sclass : uint8_t{kScNone};
  sym->sym_kind = static_cast<uint8_t>(sym->sclass == kScTypedef     ? kSymTypeName
                                      : type->kind == kTyFunction ? kSymFunction
                                                                  : kSymObject);
  return sym;
}

}  // namespace

SymbolRec* declarator_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator) {
  return finish_symbol(run, spec, declarator, FinishContext{});
}

SymbolRec* definition_declarator_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator) {
  FinishContext how;
  how.definition = true;
  return finish_symbol(run, spec, declarator, how);
}

// Runs before the storage class is resolved: a block's `extern` row
// refuses every initializer, so afterwards there is no symbol to warn on.
void extern_initializer_check(FrontRun& run, const SymbolRec* sym) {
  if (!sym || sym->sclass != kScExtern || !run.sw.warning_group(4)) return;
  if (run.scopes.level < 2 && !run.profile.extern_initializer_any_scope) return;
  diag_warn(run, m::kExternWithInitializer,
            {sym_name(run.diag, sym), scope_name(run.diag, current_scope_code(run.scopes))});
}

}  // namespace cc
