// A declaration of a name that already has a visible one: whether it
// hides it, is merged into it or is an error, and the merged linkage,
// storage class and type.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_function(const SymbolRec* sym) { return sym->sym_kind == kSymFunction; }

// False for kLinkExternalUnlessEarlier as well as for no linkage, so merge_linkage settles that
// value before it asks.
bool has_linkage(const SymbolRec* sym) { return sym->linkage == kLinkExternal || sym->linkage == kLinkInternal; }

int redeclaration_error(FrontRun& run, const SymbolRec* old, const SymbolRec* sym) {
  decl_error(run, m::kRedeclaration, {name_of(run, sym)});
  previous_note(run, old);
  return kRedeclError;
}

int redefinition_error(FrontRun& run, const SymbolRec* old, const SymbolRec* sym) {
  decl_error(run, m::kRedefinition, {decl_word(run, m::kWordIdentifier), name_of(run, sym)});
  previous_note(run, old);
  return kRedeclError;
}

// A pointer's far/near class; other types have the data class.
int far_near_class(const FrontRun& run, const TypeRec* t) {
  // Types that are not pointers, null included, share data_class, so two of them count as the same
  // class.
  return t && t->kind == kTyPointer ? type_is_far(run.types, t) : run.types.data_class;
}

// types_compatible mode 2, with far/near differences forgiven when both
// types have the same size class.
uint32_t compatible_far_near(FrontRun& run, const TypeRec* a, const TypeRec* b) {
  uint32_t r = types_compatible(run, a, b, 2);
  // With equal classes only the far/near bit is dropped and a qualifier difference survives. With
  // different classes the result becomes 0, which the callers take as incompatible.
  if (r & kCompatFarNear) r = far_near_class(run, a) == far_near_class(run, b) ? r & ~kCompatFarNear : 0;
  return r;
}

// The merge of two declarations of equal (or now equal) linkage.
int merge_linked(FrontRun& run, SymbolRec* old, SymbolRec* sym, bool same) {
  // A null result means merge_types has already reported the clash, so no message is added here.
  TypeRec* merged = merge_types(run, old, sym);
  if (!merged) return kRedeclError;
  // sym takes the merged type first because merge_symbols copies types between the two records: an
  // undefined old object receives it from sym.
  if (same || language_mode(run, 'S')) {
    sym->type = merged;
    merge_symbols(run, sym, old);
  } else {
    // An inner declaration outside mode S keeps its own type and storage class, and old stays
    // untouched.
    sym->back_sym = old->back_sym;
  }
  // Even after a merge under mode S an inner declaration hides the outer one, since it stands at
  // another level.
  return same ? kRedeclMerged : kRedeclHides;
}

// A parameter list that is a prototype (not an old-style identifier list).
const TreeNode* prototype_of(const TypeRec* function) {
  // The first entry decides for the whole list. An empty list and an identifier list both give
  // nullptr, so `f()` and `f(a, b)` are treated alike here.
  const auto* list = static_cast<const TreeNode*>(function ? function->upper : nullptr);
  return list && list->node_kind != kNodeIdent ? list : nullptr;
}

// True for exactly `(void)`: one parameter of void type with nothing after it, so `(void, ...)`
// does not match.
bool void_list(const TreeNode* list) {
  return list && list->node_kind == kNodeParameter && !list->next && list->type && list->type->kind == kTyVoid;
}

// Warns in one direction: the earlier declaration has a prototype and the new one has none, under
// mode S or T.
void old_style_check(FrontRun& run, const SymbolRec* old, const SymbolRec* sym) {
  if (prototype_of(old->type) && !prototype_of(sym->type) && (language_mode(run, 'S') || language_mode(run, 'T'))) {
    decl_warning(run, m::kOldStyleHidesPrototype, {name_of(run, sym)});
    previous_note(run, old);
  }
}

// A qualifier on either level disqualifies the type: `char *` passes for kTyChar, `const char *`
// does not.
bool plain_pointer_to(const TypeRec* t, unsigned kind) {
  return t && t->kind == kTyPointer && !t->quals && t->base && t->base->kind == kind && !t->base->quals;
}

}  // namespace

// Two functions go to compare_functions; other pairs pass the same-level checks and then
// merge_linkage. The result tells the caller whether sym hides old, was merged into it or is in
// error. An old symbol without a usable type ends the comparison without a message.
int compare_redeclaration(FrontRun& run, SymbolRec* old, SymbolRec* sym) {
  if (!old->type || old->type->kind == kTyError) return kRedeclOldError;
  if (is_function(old) && is_function(sym)) return compare_functions(run, old, sym);
  const bool same = old->decl_level == sym->decl_level;
  if (same) {
    // Levels from 2 up are blocks inside a body. There `extern int x; static int x;` is warned
    // about and the new name hides the old. `extern int x; int x;` has no storage class to match,
    // leaves hides at 0 and goes on to the checks below.
    if (sym->decl_level >= 2 && !is_function(old) && old->sclass == kScExtern) {
      const uint16_t hides = sym->sclass == kScAuto || sym->sclass == kScRegister ? m::kAutoHidesExternal
                             : sym->sclass == kScStatic                          ? m::kStaticHidesExternal
                             : sym->sclass == kScTypedef                         ? m::kTypedefHidesExternal
                                                                                 : 0;
      if (hides) {
        decl_warning(run, hides, {name_of(run, sym)});
        old->linkage = sym->linkage = kLinkExternal;
        return kRedeclHides;
      }
    }
    // This has to come before the kind check, which would turn the reuse of a builtin's name for
    // another kind of symbol into an error.
    if ((old->sflags & kSymBuiltin) && old->sym_kind != sym->sym_kind) return kRedeclHides;
    if (old->sym_kind != sym->sym_kind) {
      decl_error(run, m::kRedeclaration, {name_of(run, sym)});
      if (run.profile.kind_clash_after_redeclaration_warned)
        decl_warning(run, m::kDifferentSymbolTypes,
                     {sym_kind_name(run.diag, old->sym_kind), sym_kind_name(run.diag, sym->sym_kind)});
      previous_note(run, old);
      return kRedeclError;
    }
  }
  // Declarations at different levels arrive without a kind check. merge_types compares the kinds
  // if both turn out to have linkage.
  return merge_linkage(run, old, sym, same);
}

// Decides by linkage in this order: an old symbol without linkage, two linked symbols that agree,
// two that disagree, and at last pairs in which one side is not linked.
int merge_linkage(FrontRun& run, SymbolRec* old, SymbolRec* sym, bool same) {
  // An undecided linkage follows the earlier declaration: after `static int a;`, `extern int a;`
  // is internal. If the earlier name has no linkage, the new one becomes external, which hides it
  // from an inner level and is an error at the same level.
  if (sym->linkage == kLinkExternalUnlessEarlier) {
    if (old->linkage == kLinkNone) {
      sym->linkage = kLinkExternal;
      return same ? redeclaration_error(run, old, sym) : kRedeclHides;
    }
    sym->linkage = old->linkage;
  }
  const bool both_defined = defined_or_initialized(old) && defined_or_initialized(sym);
  if (old->linkage == kLinkNone) {
    if (!same) return kRedeclHides;
    // Two names without linkage cannot share a scope; the choice here is just between the
    // redefinition and the redeclaration message.
    return sym->linkage == kLinkNone && both_defined ? redefinition_error(run, old, sym)
                                                     : redeclaration_error(run, old, sym);
  }
  const bool linked = has_linkage(old) && has_linkage(sym);
  if (linked && old->linkage == sym->linkage) {
    // One definition or initializer between the two is accepted, as in `extern int a; int a = 3;`.
    // A second one is an error even from an inner level.
    if (both_defined) return redefinition_error(run, old, sym);
    return merge_linked(run, old, sym, same);
  }
  if (linked) {
    // This looks at kSymDefined alone, not at initializers as both_defined does. The next test
    // covers an old object with an initializer that a new internal declaration would contradict.
    if ((old->sflags & kSymDefined) && (sym->sflags & kSymDefined)) return redefinition_error(run, old, sym);
    if (defined_or_initialized(old) && sym->linkage == kLinkInternal) {
      decl_error(run, m::kLinkageConflict, {name_of(run, sym)});
      previous_note(run, old);
      return kRedeclError;
    }
    // The warning is given when either side has no storage class written. With or without it the
    // pair goes on to the merge, where merge_symbols lets internal linkage win.
    if (old->sclass == kScNone || sym->sclass == kScNone) {
      decl_warning(run, m::kLinkageInternalExternal, {name_of(run, sym)});
      previous_note(run, old);
    }
    return merge_linked(run, old, sym, same);
  }
  // A local object under a linked outer name, such as `int a;` in a block below a file-scope `a`,
  // simply hides it. At the same level the missing linkage is an error.
  if (sym->linkage != kLinkNone || !same) return kRedeclHides;
  return redeclaration_error(run, old, sym);
}

// Gives the composite of both types, or nullptr once a clash has been reported that must stop the
// merge.
TypeRec* merge_types(FrontRun& run, SymbolRec* old, SymbolRec* sym) {
  if (old->sym_kind != sym->sym_kind) {
    decl_error(run, m::kDifferentObjectTypes, {name_of(run, sym)});
    previous_note(run, old);
    return nullptr;
  }
  const uint32_t r = compatible_far_near(run, old->type, sym->type);
  // Between different kinds of scope any difference is reported but does not stop the merge: the
  // new declaration's type stands in place of a composite.
  if (old->scope_kind != sym->scope_kind && r != kCompatible) {
    type_mismatch(run, old, sym, false);
    return sym->type;
  }
  if (r == 0) {
    type_mismatch(run, old, sym, true);
    return nullptr;
  }
  // A difference in qualifiers is reported, yet the types still combine.
  if (r & kCompatQualifiers) type_mismatch(run, old, sym, false);
  return type_composite(run, old->type, sym->type);
}

// Makes the two records agree, writing to both. The arguments run new before old, the reverse of
// merge_types. Both symbols must have linkage, because whatever is not internal comes out
// external.
void merge_symbols(FrontRun&, SymbolRec* sym, SymbolRec* old) {
  const uint8_t linkage = old->linkage == kLinkInternal || sym->linkage == kLinkInternal ? kLinkInternal : kLinkExternal;
  old->linkage = sym->linkage = linkage;
  // At the same level `extern int a; int a;` ends with no class, and `static` after none or
  // `extern` ends static. Otherwise the old class stays, so `static int a; extern int a;` remains
  // static.
  if (old->decl_level == sym->decl_level) {
    uint8_t sclass = old->sclass;
    if (sym->sclass == kScStatic && (old->sclass == kScNone || old->sclass == kScExtern))
      sclass = kScStatic;
    else if (old->sclass == kScExtern && sym->sclass == kScNone)
      sclass = kScNone;
    old->sclass = sym->sclass = sclass;
  }
  // The defined or initialized object's type wins, and if neither is defined old takes sym's.
  // Functions are left out because their callers set old->type beforehand.
  if (old->sym_kind == kSymObject) {
    if (!defined_or_initialized(old))
      old->type = sym->type;
    else if (!defined_or_initialized(sym))
      sym->type = old->type;
  }
  // This overwrites whatever sym->init held, so an initializer for the new declaration has to be
  // attached after the merge.
  sym->init = old->init;
  if (old->back_sym) sym->back_sym = old->back_sym;
  const uint32_t defined = (old->sflags | sym->sflags) & kSymDefined;
  old->sflags |= defined;
  sym->sflags |= defined;
  // The position moves to the newest declaration, so a later note points there.
  old->decl_file = sym->decl_file;
  old->decl_line = sym->decl_line;
  // An explicit declaration ends the implicit state, and the scope-ended mark follows sym alone.
  old->sflags = (old->sflags & ~(kSymScopeEnded | kSymImplicit)) | (sym->sflags & kSymScopeEnded);
}

// Takes builtins first, then an old declaration at block scope, then the rest by linkage. Only the
// last part reaches merge_symbols.
int compare_functions(FrontRun& run, SymbolRec* old, SymbolRec* sym) {
  const bool same = old->decl_level == sym->decl_level;
  if (old->sflags & kSymBuiltin) {
    const bool with_list = old->type && old->type->upper;
    if (!builtin_type_unwritten(run, old)) {
      // A builtin row with a parameter list is compared as a whole function type; without one just
      // the return types are compared.
      const TypeRec* a = with_list ? old->type : old->type->base;
      const TypeRec* b = with_list ? sym->type : sym->type->base;
      // Anything short of full compatibility is refused here, a mere qualifier difference
      // included.
      if (compatible_far_near(run, a, b) != kCompatible) {
        type_mismatch(run, old, sym, false);
        return kRedeclError;
      }
    }
    if (sym->sclass == kScStatic) decl_warning(run, m::kBuiltinAsStatic, {name_of(run, sym)});
    // A row without a parameter list knows less than the declaration,
    // whose prototype then stands for the calls, as the composite type
    // would have it: fseek's long would otherwise be passed as an int.
    if (!with_list) old->type = sym->type;
    return kRedeclMerged;
  }
  // An earlier block-scope declaration does not bind the new one: clashes in type or linkage give
  // warnings and the result is still that sym hides it.
  if (old->scope_kind == kScopeBlock) {
    if (!merge_function_types(run, old, sym)) {
      decl_warning(run, m::kRedeclaration, {name_of(run, sym)});
      previous_note(run, old);
    }
    // Tested before an undecided linkage is turned into external below, so the warning is kept for
    // a linkage that was already external.
    if (old->linkage == kLinkInternal && sym->linkage == kLinkExternal) {
      decl_warning(run, m::kRedeclarationLinkage, {name_of(run, sym)});
      previous_note(run, old);
    }
    if (sym->linkage == kLinkExternalUnlessEarlier) sym->linkage = kLinkExternal;
    sym->back_sym = old->back_sym;
    return kRedeclHides;
  }
  // After `static int f(void);` a plain `int f(void) {...}` becomes internal here, so the linkages
  // agree below and no conflict is reported.
  if (sym->linkage == kLinkExternalUnlessEarlier) sym->linkage = old->linkage;
  const uint8_t a = old->linkage, d = sym->linkage;
  const bool old_defined = old->sflags & kSymDefined, new_defined = sym->sflags & kSymDefined;
  TypeRec* merged = merge_function_types(run, old, sym);
  if (!merged) return kRedeclError;
  if (a == d) {
    if (same) {
      old->type = merged;
      merge_symbols(run, sym, old);
      return kRedeclMerged;
    }
    old_style_check(run, old, sym);
    sym->back_sym = old->back_sym;
    return kRedeclHides;
  }
  if (!same) {
    decl_warning(run, m::kRedeclaration, {name_of(run, sym)});
    previous_note(run, old);
    old_style_check(run, old, sym);
    return kRedeclHides;
  }
  // A definition keeps its own type, not the composite, and with it its own parameter list.
  old->type = new_defined ? sym->type : merged;
  const std::string conflict = decl_word(run, m::kWordLinkageConflict);
  // Read now because merge_symbols clears kSymImplicit. It silences the conflict warnings when one
  // side is defined and old came from a mere use of the name.
  const bool implicit = old->sflags & kSymImplicit;
  const DiagArgs args{conflict, name_of(run, sym)};
  if (new_defined) {
    if ((language_mode(run, 'S') || language_mode(run, 'C') || warning_level(run, 4)) && !implicit) {
      decl_warning(run, m::kLinkageDefinition, args);
      previous_note(run, old);
    }
    // The definition's linkage must be in both records before merge_symbols, which would otherwise
    // let an internal one win: `static int f(); extern int f() {...}` ends external.
    old->linkage = d;
  } else if (old_defined) {
    if (!implicit) {
      decl_warning(run, m::kLinkageDeclarationOld, args);
      previous_note(run, old);
    }
    sym->linkage = a;
  } else {
    decl_warning(run, m::kLinkageDeclaration, args);
    previous_note(run, old);
    if (d == kLinkInternal) sym->back_sym = old->back_sym;
    // With no definition to decide, internal linkage wins, and old's class is made static so that
    // merge_symbols carries it to sym.
    old->sclass = kScStatic;
    old->linkage = sym->linkage = kLinkInternal;
  }
  merge_symbols(run, sym, old);
  return kRedeclMerged;
}

// Checks the return types, then the parameter lists. A null result means an incompatibility was
// reported; lesser differences are reported and the merge goes on.
TypeRec* merge_function_types(FrontRun& run, SymbolRec* old, SymbolRec* sym) {
  if ((old->decl_level == 0) != (sym->decl_level == 0) &&
      compatible_far_near(run, old->type, sym->type) != kCompatible) {
    type_mismatch(run, old, sym, false);
    return sym->type;
  }
  const TypeRec* old_return = old->type->base;
  const TypeRec* new_return = sym->type->base;
  // Where this preset test holds, `char *` against `void *` as return type, as in old and new
  // declarations of malloc, is reported but not fatal.
  if (preset_other_than(run, 'C') && ((plain_pointer_to(old_return, kTyChar) && plain_pointer_to(new_return, kTyVoid)) ||
                                   (plain_pointer_to(old_return, kTyVoid) && plain_pointer_to(new_return, kTyChar)))) {
    type_mismatch(run, old, sym, false);
  } else {
    const uint32_t r = compatible_far_near(run, old_return, new_return);
    if (r == 0) {
      // The assumed type of an implicit declaration gives way to the real one, without a look at
      // the parameters.
      if (old->sflags & kSymImplicit) {
        type_mismatch(run, old, sym, false);
        return sym->type;
      }
      type_mismatch(run, old, sym, true);
      return nullptr;
    }
    if (r & kCompatQualifiers) type_mismatch(run, old, sym, false);
  }
  const TreeNode* p = prototype_of(old->type);
  const TreeNode* q = prototype_of(sym->type);
  if (p && q) {
    const uint32_t r = prototypes_compatible(run, p, q);
    if (r == 0) {
      type_mismatch(run, old, sym, true);
      return nullptr;
    }
    if (r & kCompatQualifiers) type_mismatch(run, old, sym, false);
  } else if ((p || q) && run.profile.prototypes_paired) {
    // A prototype held against a list without one: the lists disagree.
    conv_msg::warning(run, m::kPrototypeMismatch);
    type_mismatch(run, old, sym, true);
    return nullptr;
  } else if (p || q) {
    const bool old_defined = old->sflags & kSymDefined, new_defined = sym->sflags & kSymDefined;
    // The side without a list is an empty declaration, or an old-style
    // definition whose own parameters the prototype is held against.
    const SymbolRec* without = p ? sym : old;
    // `int f(a) char a; {...}` has entries in init and is checked as a definition. `int f() {...}`
    // has none and counts as an empty declaration, for which an ellipsis in the prototype fails
    // the promotion check.
    const int mode = (without->sflags & kSymDefined) && without->init ? kPromotionDefinitionMode
                                                                      : kPromotionEmptyDeclaration;
    // `int f(); int f(char);` fails because char is promoted to int in a call without a prototype,
    // while `int f(int)` passes.
    const bool promoted = void_list(p ? p : q) || promotion_check(run, p ? p : q, mode);
    // A failed check stays unreported here when the new declaration is the definition and old is
    // not one; the last test below then gives a milder warning.
    const bool reported = !promoted && (old_defined || !new_defined);
    if (reported) {
      decl_warning(run, m::kParameterTypeMismatch, {name_of(run, sym)});
      type_mismatch(run, old, sym, false);
    }
    if (q && old_defined && old->init) decl_warning(run, m::kPrototypeAfterTraditional, {name_of(run, sym)});
    // An old-style definition's own parameters stand in for its missing
    // list.
    const TypeRec* old_type = p ? old->type : definition_type(run, old);
    const TypeRec* new_type = q ? sym->type : definition_type(run, sym);
    const auto* own_p = static_cast<const TreeNode*>(old_type ? old_type->upper : nullptr);
    const auto* own_q = static_cast<const TreeNode*>(new_type ? new_type->upper : nullptr);
    bool differ = false;
    if (own_p && own_q) {
      if (void_list(own_p) != void_list(own_q)) decl_warning(run, m::kVoidParameterMismatch, {name_of(run, sym)});
      if (prototypes_compatible(run, own_p, own_q) != kCompatible) {
        type_mismatch_of(run, old, sym, old_type, new_type, false);
        differ = true;
      }
    }
    if (!promoted && !reported && !differ) {
      decl_warning(run, m::kPromotedParameterMismatch, {name_of(run, sym)});
      previous_note(run, old);
    }
  }
  return type_composite(run, old->type, sym->type);
}

}  // namespace cc
