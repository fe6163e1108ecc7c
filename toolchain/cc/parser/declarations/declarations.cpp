/*
 * Takes a declarator from its specifiers to a symbol entered in the current scope. `declare`
 * builds the symbol, declare_symbol picks the path by scope level, and declare_at settles the
 * storage class before typedefs, functions and objects part ways. enter_decl then merges with,
 * hides or rejects an earlier declaration, so callers must go on with the symbol it returns. Sizes
 * and storage are handled apart by allocate_object, and array_bound supplies checked dimensions.
 */
#include "toolchain/cc/parser/declarations/declarations.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_aggregate(const TypeRec* t) {
  return t && (t->kind == kTyArray || t->kind == kTyStruct || t->kind == kTyUnion);
}

// A missing type counts as an error type, so callers need no null test of their own.
bool is_error_type(const TypeRec* t) { return !t || t->kind == kTyError; }

// The qualifiers of an object: an array's are its elements'.
uint16_t object_quals(const TypeRec* t) {
  while (t && t->kind == kTyArray) t = t->base;
  return t ? t->quals : 0;
}

// The context is the run that declarations_init stored in the hooks. A mismatch found this way is
// a warning.
void hook_redeclared_types(void* context, const SymbolRec* old, const SymbolRec* sym) {
  FrontRun& run = *static_cast<FrontRun*>(context);
  if (types_compatible(run, old->type, sym->type, 2) != kCompatible) type_mismatch(run, old, sym, false);
}

std::string hook_type_text(void* context, const TypeRec* type) {
  return type_text(*static_cast<const FrontRun*>(context), type);
}

}  // namespace

// Resets the declaration state and connects the scope code to this one. The hooks keep the run's
// address, so the run must stay where it is while they are in use.
void declarations_init(FrontRun& run) {
  run.decls = DeclarationState{};
  run.scopes.hooks.context = &run;
  run.scopes.hooks.redeclared_types = hook_redeclared_types;
  run.scopes.hooks.type_text = hook_type_text;
}

// Returns the entered symbol, which can be an earlier declaration's record, or nullptr if the
// declarator failed or the declaration was rejected.
SymbolRec* declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, bool has_init) {
  if (!declarator || declarator == run.trees.error) return nullptr;
  SymbolRec* sym = declarator_finish(run, spec, declarator);
  if (!sym) return nullptr;
  // A position already recorded is kept; otherwise the current line is taken. Later messages are
  // placed by it.
  if (!sym->decl_file) {
    sym->decl_file = stable_file_name(run);
    sym->decl_line = run.diag.state().line;
  }
  if (has_init) extern_initializer_check(run, sym);
  return declare_symbol(run, sym, has_init);
}

SymbolRec* declare_symbol(FrontRun& run, SymbolRec* sym, bool has_init) {
  const int32_t level = run.scopes.level;
  // The level has to be set before the symbol is compared with others: hide_warnings and
  // declare_typedef both decide by it.
  sym->decl_level = level;
  if (is_aggregate(sym->type)) sym->sflags |= kSymSet;
  // Level 1 is a parameter list: a prototype's parameters are declared
  // by the parameter code, an old-style definition's by the function
  // definition's.
  if (level == 1) return run.defs.pending ? declare_param(run, sym, has_init) : sym;
  return declare_at(run, sym, has_init);
}

SymbolRec* declare_at(FrontRun& run, SymbolRec* sym, bool has_init) {
  const unsigned scope = current_scope_code(run.scopes);
  // This comes first because everything below reads the storage class it settles. A typedef then
  // leaves early and skips the object and function checks.
  if (!resolve_storage(run, run.scopes.level, scope, sym, kDeclContextDeclaration, has_init)) return nullptr;
  if (sym->sclass == kScTypedef) return declare_typedef(run, sym);
  // Messages from here to the end of the function are placed at the declaration and not where the
  // parser has got to.
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  const bool function = sym->sym_kind == kSymFunction;
  if (scope == kScopeBlock) {
    if (sym->sclass == kScRegister && is_aggregate(sym->type) && warning_level(run, 4))
      decl_warning(run, m::kRegisterAggregate, {name_of(run, sym)});
    if (function) {
      if (sym->sclass == kScExtern) {
        if (language_mode(run, 'C') || warning_level(run, 3))
          decl_warning(run, m::kExternFunctionInBlock, {name_of(run, sym)});
      } else if (sym->sclass != kScNone && language_mode(run, 'C')) {
        decl_warning(run, m::kFunctionInBlockStorageClass, {static_cast<int>(sym->sclass), name_of(run, sym)});
      }
    }
  }
  // The recorder is optional. It is told before enter_decl, so it sees the declaration as written
  // even if that is then merged or rejected.
  if (run.recorder) run.recorder->declaration(run, sym);
  if (function) {
    SymbolRec* entered = enter_decl(run, sym);
    if (entered) {
      // Uses the entered symbol, since after a merge `sym` is no longer the record in the scope.
      proc_for_definition(run, entered, false);
      if (run.recorder) run.recorder->function_declared(run, entered);
    }
    return entered;
  }
  if (!has_init) check_expr(run, {.site = ExprSite::kObjectWithoutInitializer, .written = scope, .symbol = sym});
  // An initializer makes the object a definition. Without one a const object is warned of at level
  // 4, unless it is a parameter or extern, whose value comes from elsewhere.
  if (has_init) {
    sym->sflags |= kSymDefined;
  } else if ((object_quals(sym->type) & kQualConst) && scope != kScopeParam && sym->sclass != kScExtern &&
             warning_level(run, 4)) {
    decl_warning(run, m::kConstWithoutInitializer, {name_of(run, sym)});
  }
  return enter_decl(run, sym);
}

namespace {

// A block-scope extern names the file-scope entity of its name.
void share_file_scope_entity(FrontRun& run, SymbolRec* sym) {
  // With no file-scope symbol of that name there is nothing to share, and the declaration stands
  // alone.
  SymbolRec* g = sym->ident ? sym->ident->global_sym : nullptr;
  if (!g) return;
  if (types_compatible(run, g->type, sym->type, 5) != kCompatible)
    decl_warning(run, m::kBlockExternRedeclaresGlobal, {name_of(run, sym)});
  // Sharing happens even after the type warning. A static file-scope entity keeps the block's
  // declaration static; with any other class it becomes extern.
  sym->back_sym = g->back_sym;
  sym->sclass = g->sclass == kScStatic ? kScStatic : kScExtern;
  sym->sflags |= kSymNamesFileEntity;
}

}  // namespace

// Returns the earlier symbol after a merge, `sym` when it is newly entered, and nullptr when the
// comparison rejects it.
SymbolRec* enter_decl(FrontRun& run, SymbolRec* sym) {
  ScopeState& s = run.scopes;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  SymbolRec* old = sym->ident ? ident_visible(sym->ident) : nullptr;
  // A built-in is considered only when no visible declaration has the name.
  if (!old) old = builtin_declared_by(run, sym);
  if (old) {
    switch (compare_redeclaration(run, old, sym)) {
      case kRedeclMerged: return old;
      case kRedeclHides: hide_warnings(run, old, sym); break;
      case kRedeclOldError: break;
      default: return nullptr;
    }
  } else if (s.level == 0 && run.sw[Named::kStrictScope] && sym->ident && sym->ident->last_global) {
    // A file-scope declaration no longer visible still names the entity.
    SymbolRec* hidden = sym->ident->last_global;
    // The hidden symbol is checked like a visible one, then takes the new type, and the new symbol
    // shares its back_sym so both lead to one entity.
    redeclaration_check(s, hidden, sym);
    hidden->type = sym->type;
    sym->back_sym = hidden->back_sym;
  }
  // No earlier declaration was merged with, so the open case is settled as external.
  if (sym->linkage == kLinkExternalUnlessEarlier) sym->linkage = kLinkExternal;
  if (sym->scope_kind == kScopeBlock && (sym->sclass == kScExtern || sym->sym_kind == kSymFunction))
    share_file_scope_entity(run, sym);
  sym_declare_here(s, sym);
  return sym;
}

void hide_warnings(FrontRun& run, const SymbolRec* old, SymbolRec* sym) {
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  // Level 1 holds the parameters and level 2 the outermost block of the body. These warnings do
  // not depend on the warning level, while other hiding is reported from level 4 and with a note.
  if (old->decl_level == 1 && sym->decl_level == 2) {
    decl_warning(run, m::kHidesParameter, {name_of(run, sym)});
    if (language_mode(run, 'C')) decl_warning(run, m::kParameterRedeclaredInBody, {name_of(run, sym)});
  } else if (warning_level(run, 4)) {
    decl_warning(run, m::kHidesPrevious, {name_of(run, sym)});
    previous_note(run, old);
  }
}

// Returns the new type name, or nullptr when the same scope already had a declaration of that
// name, merged or not.
SymbolRec* declare_typedef(FrontRun& run, SymbolRec* sym) {
  ScopeState& s = run.scopes;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  sym->sym_kind = kSymTypeName;
  if (language_mode(run, 'C')) {
    sym->linkage = kLinkNone;
    sym->sflags |= kSymDefined;
  } else {
    sym->linkage = kLinkInternal;
  }
  if (SymbolRec* old = sym->ident ? ident_visible(sym->ident) : nullptr) {
    // An outer declaration, or a built-in that is no type name, is merely hidden, and the typedef
    // is entered below.
    if (old->decl_level != sym->decl_level || ((old->sflags & kSymBuiltin) && old->sym_kind != kSymTypeName)) {
      hide_warnings(run, old, sym);
    } else {
      // The comparison may merge into `old`: the message names it as it was.
      const SymbolRec before = *old;
      if (compare_redeclaration(run, old, sym) == kRedeclMerged)
        decl_warning(run, m::kRedefinition, {decl_word(run, m::kWordTypedef), name_of(run, &before)});
      else
        hide_warnings(run, &before, sym);
      return nullptr;
    }
  }
  SymbolRec* entered = sym_copy(s, sym);
  if (!is_error_type(sym->type)) {
    // The type is copied before it is given the name. Otherwise `typedef int T` would label the
    // record of int itself, and each use of int would appear as T.
    entered->type = type_copy(run.types, sym->type);
    entered->type->typedef_sym = entered;
  }
  sym_declare_here(s, entered);
  type_name_node(run, entered);
  if (run.recorder) run.recorder->typedef_declared(run, entered);
  return entered;
}

// Sets the symbol's size and tells whether there is one. The context number goes into the void
// message and on to size_of, to say what kind of declaration is meant.
bool compute_size(FrontRun& run, SymbolRec* sym, int context) {
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  if (sym->type && sym->type->kind == kTyVoid) {
    decl_error(run, m::kVoidTypeSpecified, {context, name_of(run, sym)});
    return false;
  }
  sym->size = size_of(run, sym->type, sym, context, 0);
  return sym->size != nullptr;
}

namespace {

// The element chain of an array: an inner array needs its dimension.
bool array_check(FrontRun& run, SymbolRec* sym) {
  // Looks at the elements and not at the outermost array, whose dimension may be missing: `int
  // a[][3]` passes and `int a[3][]` is an error. An incomplete struct or union element is warned
  // of and the walk goes on.
  for (const TypeRec* t = sym->type; t && t->kind == kTyArray; t = t->base) {
    const TypeRec* element = t->base;
    if (!element) break;
    if ((element->kind == kTyStruct || element->kind == kTyUnion) && !tag_complete(element) &&
        warning_level(run, 3))
      decl_warning(run, m::kIncompleteArrayElement, {type_text(run, element)});
    if (element->kind == kTyArray && !element->upper) {
      decl_error(run, m::kNullArraySubscript, {name_of(run, sym)});
      return false;
    }
  }
  return true;
}

}  // namespace

// Returns false once an error has turned the object's type into the error type. Symbols that are
// no objects, or already have that type, return true with nothing done.
bool allocate_object(FrontRun& run, SymbolRec* sym, bool initialized) {
  if (sym->sym_kind != kSymObject || is_error_type(sym->type)) return true;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  if (!initialized) {
    // The declaration stays entered: its type no longer says anything.
    if (!array_check(run, sym)) {
      sym->type = run.types.t_error;
      return false;
    }
    // A file-scope object without a storage class is treated like an extern here, because a later
    // declaration may still complete its type.
    const bool file_extern = sym->scope_kind == kScopeFile && (sym->sclass == kScNone || sym->sclass == kScExtern);
    if (file_extern || sym->sclass == kScExtern) {
      if (sym->type->kind == kTyVoid) {
        // Called for its message: void makes it fail, and the result needs no test.
        compute_size(run, sym, kDeclContextVariable);
        sym->type = run.types.t_error;
        return false;
      }
      // An incomplete type is accepted without a size, as in `extern int a[];`.
      if (is_complete(sym->type)) compute_size(run, sym, kDeclContextVariable);
      var_for_declaration(run, sym);
      if (run.recorder) run.recorder->object_allocated(run, sym);
      return true;
    }
  }
  // Here the object needs its size now, so an unknown one is an error and not put off.
  if (!compute_size(run, sym, kDeclContextVariable)) {
    sym->type = run.types.t_error;
    return false;
  }
  // The message does not stop the allocation: the object still gets its variable and the function
  // returns true.
  if ((sym->sclass == kScAuto || sym->sclass == kScRegister) && const_int_value(sym->size) <= 0)
    decl_error(run, m::kAutomaticSizeInvalid);
  var_for_declaration(run, sym);
  if (run.recorder) run.recorder->object_allocated(run, sym);
  return true;
}

CntRec* array_bound(FrontRun& run, TreeNode* expression) {
  if (!expression || expression == run.trees.error) {
    decl_error(run, m::kSubscriptConstantInvalid);
    return nullptr;
  }
  // The dimension is a value like any operand: an enum constant or a
  // condition becomes an integer, and what folds is folded.
  expression = fold_tree(run, as_value(run, prepare_operand(run, expression)));
  // The error node stops the checks here without a further message.
  if (expression == run.trees.error) return nullptr;
  const TypeRec* type = expression->type;
  if (!type || type->tclass != 1) {
    decl_error(run, m::kSubscriptTypeInvalid);
    return nullptr;
  }
  if (expression->node_kind != kNodeIntConst || !expression->first) {
    decl_error(run, m::kSubscriptNotConstant);
    return nullptr;
  }
  // The value is narrowed first, so the range tests below see the narrowed count.
  const auto* value = narrow_count(run, static_cast<CntRec*>(expression->first));
  const int64_t n = const_int_value(value);
  // A zero dimension is worth a warning and still yields a bound of zero.
  if (n == 0) decl_warning(run, m::kSubscriptZero);
  if (n < 0 && !(type->tflags & kTflagUnsigned)) {
    decl_error(run, m::kSubscriptNegative);
    // A zero constant is returned in place of nullptr, so the array keeps a dimension after the
    // error and is not taken for one written without.
    return zero_const(run.ir, run.types.t_int->ir_kind);
  }
  // A bound that fits an int stays one; a larger one takes the 32 bits.
  const unsigned kind = n < 0x8000 ? run.types.t_int->ir_kind : run.types.integer[kTyLong]->ir_kind;
  // 0x7fff keeps the int kind and 0x8000 is the first value to take the long kind.
  return convert_const(run.ir, kind, value);
}

}  // namespace cc
