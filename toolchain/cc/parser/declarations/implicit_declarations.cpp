// Declarations that no declarator wrote: enumerators, identifiers used
// undeclared, and functions called before any declaration.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The symbol carries only its name and the current position; the caller still has to give it a
// kind, type and linkage.
SymbolRec* symbol_here(FrontRun& run, IdentRec* ident) {
  SymbolRec* sym = sym_new(run.scopes);
  sym->ident = ident;
  sym->decl_file = stable_file_name(run);
  sym->decl_line = run.diag.state().line;
  return sym;
}

}  // namespace

// Gives nullptr only for a clash with a declaration of the same level that is not a builtin. A
// value that is not a constant draws its message, but the enumerator is still entered, so that
// later uses of the name resolve.
SymbolRec* declare_enumerator(FrontRun& run, IdentRec* ident, TreeNode* value, TypeRec* type) {
  ScopeState& s = run.scopes;
  const std::string name = ident_text(run.diag, ident);
  // Zero stays the value when no value node was passed, when it is the error node, or when it is
  // rejected as not constant.
  CntRec* constant = zero_const(run.ir, run.types.t_int->ir_kind);
  if (value && value != run.trees.error) {
    if (value->node_kind != kNodeIntConst || !value->first || !value->type || value->type->tclass != 1) {
      decl_error(run, m::kEnumeratorNotConstant, {name});
    } else {
      const auto* c = static_cast<const CntRec*>(value->first);
      const int64_t n = const_int_value(c);
      // The range is tested before the conversion to int, and for signed constants only. Where the
      // profile asks for it, 32767 passes quietly while 32768 is warned about; the warning does
      // not stop the value from being converted and kept.
      if (run.profile.enumerator_range_tested && !(value->type->tflags & kTflagUnsigned) && (n < -32768 || n > 32767))
        decl_warning(run, m::kEnumeratorOutOfRange, {name});
      constant = convert_const(run.ir, run.types.t_int->ir_kind, c);
    }
  }
  SymbolRec* sym = symbol_here(run, ident);
  sym->sym_kind = kSymEnumerator;
  sym->type = type;
  sym->linkage = kLinkNone;
  sym->decl_level = s.level;
  if (SymbolRec* old = ident ? ident_visible(ident) : nullptr) {
    // The level decides between hiding and clashing. With A declared at level 0, an enumerator A
    // at level 2 only goes through the hiding warnings; a second A at level 0 is an error. A
    // builtin of the same level falls through without a message and the enumerator is entered.
    if (old->decl_level != sym->decl_level) {
      hide_warnings(run, old, sym);
    } else if (!(old->sflags & kSymBuiltin)) {
      if (old->sym_kind == kSymEnumerator) {
        decl_error(run, m::kRedefinition, {sym_kind_name(run.diag, kSymEnumerator), name});
      } else {
        decl_error(run, m::kRedeclaration, {name});
        if (run.profile.kind_clash_after_redeclaration_warned)
          decl_warning(run, m::kDifferentSymbolTypes,
                       {sym_kind_name(run.diag, old->sym_kind), sym_kind_name(run.diag, kSymEnumerator)});
      }
      previous_note(run, old);
      return nullptr;
    }
  }
  // The copy is what gets bound and returned, so the scope kind, flags and value are set on it and
  // not on the symbol built above.
  SymbolRec* entered = sym_copy(s, sym);
  entered->scope_kind = s.level > 0 ? kScopeBlock : kScopeFile;
  entered->sflags = (entered->sflags & ~kSymDefined) | kSymUsed | kSymSet;
  entered->init = constant;
  sym_declare_here(s, entered);
  return entered;
}

// Null and nodes of another kind come back unchanged. For an undeclared name the answer is the
// error node at any level, even where the name is declared below.
TreeNode* undeclared(FrontRun& run, TreeNode* node) {
  if (!node || node->node_kind != 4) return node;
  auto* ident = static_cast<IdentRec*>(node->first);
  decl_error(run, m::kUndeclaredIdentifier, {ident_text(run.diag, ident)});
  // Nothing is bound at file scope, so each further use of the name there is reported again.
  if (run.scopes.level == 0) return run.trees.error;
  // Declared as an int where it was met, so that it is reported once.
  SymbolRec* sym = symbol_here(run, ident);
  sym->sym_kind = kSymObject;
  sym->type = run.types.t_int;
  sym->sclass = kScAuto;
  sym->linkage = kLinkNone;
  // A program that reports such a name at its block's end finds it by
  // the implicit mark; a later use marks it used as any.
  sym->sflags |= run.profile.undeclared_marked_implicit ? kSymImplicit : kSymUsed;
  sym_declare_here(run.scopes, sym);
  // The node itself is rewritten too: code that still holds it finds a typed symbol in place of a
  // bare identifier, while the caller goes on with the error node.
  node->node_kind = kNodeSymbol;
  node->type = run.types.t_int;
  node->first = sym;
  return run.trees.error;
}

SymbolRec* implicit_function(FrontRun& run, IdentRec* ident) {
  ScopeState& s = run.scopes;
  // Bound at file scope, where it outlives the block it was called in.
  SymbolRec made{};
  // This record lives on the stack and is only a pattern. The copy made from it outlives the call,
  // so the copy is the one to bind and return.
  made.rec_tag = kTagSymbol;
  made.ident = ident;
  made.decl_file = stable_file_name(run);
  made.decl_line = run.diag.state().line;
  SymbolRec* sym = sym_copy(s, &made);
  sym->sym_kind = kSymFunction;
  sym->sflags |= kSymImplicit;
  sym->sclass = kScExtern;
  // One type record serves each function declared this way; changing it through one symbol would
  // change the others.
  sym->type = run.types.t_int_function;
  sym->decl_level = 0;
  sym->scope_kind = kScopeFile;
  sym->linkage = kLinkExternal;
  sym_declare_global(s, sym);
  // False because only a call has been met. If a definition follows and finds this symbol,
  // function_definition_head makes the same call on it with true.
  proc_for_definition(run, sym, false);
  return sym;
}

}  // namespace cc
