// The head of a function definition and the start of its body.
//
// The head declares the function only when no earlier declaration of the
// name is visible: an earlier one is compared with the definition once
// the body starts, when an old-style definition's parameter types are
// known, and then stands for both.
#include "toolchain/cc/parser/declarations/function_definitions.h"

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statements.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The %Z of an incomplete return type.
constexpr unsigned kContextFunctionReturn = 8;
// Internal errors: a parameter list entry of no known kind, and a
// redefinition whose comparison answered nothing it can give.
constexpr uint32_t kBadParameterList = 0x112u << 16 | 4150;
constexpr uint32_t kBadRedefinition = 0x112u << 16 | 4148;

bool is_error_type(const TypeRec* t) { return !t || t->kind == kTyError; }

// A list hanging on a function type that is a prototype.
TreeNode* prototype_list(const TypeRec* function) {
  auto* list = static_cast<TreeNode*>(function && function->kind == kTyFunction ? function->upper : nullptr);
  return list && list->node_kind != kNodeIdent ? list : nullptr;
}

// A function type written through a typedef, with no parameter list of
// the declarator's own.
bool typedef_function_without_list(const DeclSpecRec* spec, const TreeNode* declarator) {
  if (!spec || declarator->type) return false;
  const TypeRec* t = spec->typedef_type ? spec->typedef_type : spec->stype;
  return t && t->kind == kTyFunction && t->typedef_sym;
}

TreeNode* statement_here(FrontRun& run, unsigned kind, void* first) {
  TreeNode* n = node_make1(run.trees, kind, nullptr, first);
  stmt_set_position(n, stable_file_name(run), run.diag.state().line);
  return n;
}

// Steps 6 and 7 of the head: the visible declaration of the name. False
// after an error (the definition fails).
bool check_earlier(FrontRun& run, SymbolRec* sym, SymbolRec* old) {
  if (old->sflags & kSymBuiltin) decl_warning(run, m::kDefinedButBuiltin, {name_of(run, sym)});
  if (old->sym_kind != kSymFunction) {
    decl_error(run, m::kDifferentDataType, {name_of(run, sym)});
    sym->type = run.types.t_error;
    return false;
  }
  if (old->sflags & kSymBuiltin) {
    decl_warning(run, m::kBuiltinRedefined, {name_of(run, sym)});
  } else if (old->sflags & kSymDefined) {
    decl_error(run, m::kRedefinition, {sym_kind_name(run.diag, kSymFunction), name_of(run, sym)});
    previous_note(run, old);
    sym->type = run.types.t_error;
    return false;
  }
  return true;
}

// Step 10: the prototype's parameters, bound in the parameter scope. A
// name given twice in the list had its message there and stays unbound.
// False when an entry failed.
bool bind_prototype_parameters(FrontRun& run, TreeNode* list) {
  bool ok = true;
  for (TreeNode* p = list; p; p = p->next) {
    if (p->node_kind != kNodeParameter) continue;
    auto* param = static_cast<SymbolRec*>(p->first);
    if (!param) continue;
    const AtPosition at(run.diag.state(), param->decl_file, param->decl_line);
    if (p->type && p->type->kind == kTyVoid) {
      if (param->ident) decl_warning(run, m::kVoidParameterNameDropped, {name_of(run, param)});
      continue;
    }
    if (!param->ident) {
      decl_error(run, m::kParameterNameMissing);
      ok = false;
      continue;
    }
    const SymbolRec* earlier = param->ident->local_syms;
    if (earlier && earlier->decl_level == run.scopes.level) continue;
    param->decl_level = run.scopes.level;
    param->scope_kind = kScopeParam;
    param->linkage = kLinkNone;
    p->extra()[0] = reinterpret_cast<uintptr_t>(param);
    bind_parameter(run, param);
  }
  return ok;
}

}  // namespace

void bind_parameter(FrontRun& run, SymbolRec* sym) {
  TreeState* const trees = run.scopes.trees;
  run.scopes.trees = nullptr;
  sym_declare_here(run.scopes, sym);
  run.scopes.trees = trees;
}

const TypeRec* definition_type(const FrontRun& run, const SymbolRec* sym) {
  const auto it = run.defs.definition_types.find(sym);
  return it == run.defs.definition_types.end() ? nullptr : it->second;
}

SymbolRec* function_definition_head(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator) {
  run.scopes.function = nullptr;
  run.defs.pending = nullptr;
  if (!declarator || declarator == run.trees.error) return nullptr;
  SymbolRec* named = declarator_symbol(run, declarator);
  const char* file = named && named->decl_file ? named->decl_file : stable_file_name(run);
  const int32_t line = named && named->decl_file ? named->decl_line : run.diag.state().line;
  {
    const AtPosition at(run.diag.state(), file, line);
    if (spec) {
      if (typedef_function_without_list(spec, declarator)) {
        decl_error(run, m::kTypedefFunctionDefinition);
        return nullptr;
      }
    } else {
      spec = spec_default_int(run);
      if (warning_level(run, 4)) decl_warning(run, m::kFunctionReturnsInt, {name_of(run, named)});
    }
    if (spec->sclass == kScAuto || spec->sclass == kScTypedef) {
      decl_error(run, m::kDefinitionStorageClass, {int64_t{spec->sclass}, name_of(run, named)});
      DeclSpecRec* plain = spec_default_int(run);
      *plain = *spec;
      plain->sclass = kScNone;
      spec = plain;
    }
  }
  SymbolRec* sym = definition_declarator_finish(run, spec, declarator);
  if (!sym) return nullptr;
  if (!sym->decl_file) {
    sym->decl_file = file;
    sym->decl_line = line;
  }
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  if (is_error_type(sym->type) || sym->type->kind != kTyFunction) {
    // The grammar took the brace for a body: to the user it is a syntax
    // error, and the driver recovers from it without a message of its own.
    run.diag.syntax_error("syntax error", token_text(run));
    decl_error(run, m::kFunctionTypeRequired, {name_of(run, sym)});
    return nullptr;
  }
  run.defs.unmatched.clear();
  run.defs.list_tail = nullptr;
  run.defs.indexed = sym;
  if (auto* list = static_cast<TreeNode*>(sym->type->upper); list && list->node_kind == kNodeIdent) {
    sym->init = list;
    sym->type->upper = nullptr;
    for (TreeNode* p = list; p; p = p->next) {
      run.defs.unmatched[static_cast<const IdentRec*>(p->first)].entries.push_back(p);
      run.defs.list_tail = p;
    }
  }
  if (!resolve_storage(run, 0, kScopeFile, sym, kDeclContextDeclaration, false)) return nullptr;
  sym->sflags |= kSymDefined;
  TypeRec* returned = sym->type->base;
  if (returned && returned->kind != kTyVoid && !require_complete(run, kContextFunctionReturn, returned))
    return nullptr;
  SymbolRec* old = sym->ident ? ident_visible(sym->ident) : nullptr;
  // An earlier declaration that failed had its message: this one is new.
  if (old && is_error_type(old->type)) old = nullptr;
  if (old && !check_earlier(run, sym, old)) return nullptr;
  if (!old) {
    SymbolRec* entered = enter_decl(run, sym);
    if (!entered) return nullptr;
    // A library function the compiler knows, merged with this definition:
    // the definition's own type, with its parameters, is the function's
    // now (the known one may have been written without a parameter list).
    if (entered != sym && (entered->sflags & kSymBuiltin)) entered->type = sym->type;
    sym = entered;
  }
  SymbolRec* entity = old ? old : sym;
  proc_for_definition(run, entity, true);
  sym->back_sym = entity->back_sym;
  run.scopes.function = sym;
  run.defs.pending = sym;
  run.defs.variable_arguments = false;

  run.fn.switches.clear();
  run.fn.line_markers = run.opt.line != 0 || run.profile.line_records;
  stmt_function_begin(run.trees);
  statements_function_begin(run);
  append_statement(run, statement_here(run, kNodeFuncdef, sym));
  if (run.opt.debug) append_statement(run, statement_here(run, kNodeFunctionBegin, nullptr));

  scope_open(run.scopes);
  scope_mark_param(run.scopes);
  if (TreeNode* list = prototype_list(sym->type); list && !bind_prototype_parameters(run, list))
    sym->type->upper = nullptr;
  return sym;
}

namespace {

// A parameter made for a name the definition never declared, or for the
// hidden variable-argument marker.
SymbolRec* new_parameter(FrontRun& run, TreeNode* entry, IdentRec* ident, bool hidden) {
  SymbolRec* param = sym_new(run.scopes);
  param->ident = ident;
  param->type = run.types.t_int;
  param->sym_kind = kSymObject;
  param->scope_kind = kScopeParam;
  param->linkage = kLinkNone;
  param->decl_level = run.scopes.level;
  param->decl_file = stable_file_name(run);
  param->decl_line = run.diag.state().line;
  param->sflags |= kSymSet;  // the caller's argument sets it
  // The marker is touched by the variable-argument code alone.
  if (hidden) {
    param->sflags |= kSymUsed;
  } else {
    entry->node_kind = kNodeParameter;
    entry->type = param->type;
  }
  entry->first = param;
  entry->extra()[0] = reinterpret_cast<uintptr_t>(param);
  bind_parameter(run, param);
  return param;
}

// The name of the variable-argument marker: the second reserved name when
// a declared parameter has taken the first.
IdentRec* marker_name(FrontRun& run, const TreeNode* list) {
  static constexpr char kFirst[] = "__builtin_va_alist";
  static constexpr char kSecond[] = "*ellipsis*";
  IdentRec* first = ident_enter(run.scopes, run.scopes.ordinary, kFirst, sizeof kFirst - 1);
  for (const TreeNode* p = list; p; p = p->next) {
    const auto* sym = p->node_kind == kNodeParameter ? static_cast<const SymbolRec*>(p->first) : nullptr;
    if (sym && sym->ident == first) return ident_enter(run.scopes, run.scopes.ordinary, kSecond, sizeof kSecond - 1);
  }
  return first;
}

// An old-style parameter whose type the default argument promotions
// change arrives as the promoted type: the body's variable of the
// declared type is set from that copy first thing.
void promote_incoming(FrontRun& run, TreeNode* entry, SymbolRec* declared, TypeRec* promoted) {
  SymbolRec* copy = sym_copy(run.scopes, declared);
  copy->type = promoted;
  copy->scope_kind = kScopeParam;
  copy->decl_level = 1;
  copy->sclass = kScAuto;
  copy->sflags |= kSymSet | kSymUsed;
  if (compute_size(run, copy, kDeclContextParameter)) allocate_object(run, copy, false);
  // The body's variable of the declared type needs storage of its own.
  declared->scope_kind = kScopeBlock;
  declared->sclass = kScAuto;
  declared->sflags |= kSymSet;
  if (compute_size(run, declared, kDeclContextParameter)) allocate_object(run, declared, false);
  // The entry keeps the declared type: the definition's own prototype
  // is written with it.
  entry->first = copy;
  TypeRec* type = declared->type;
  TreeNode* target = node_make1(run.trees, kNodeSymbol, type, declared);
  TreeNode* value = node_make1(run.trees, kNodeTypeconv, type, node_make1(run.trees, kNodeSymbol, promoted, copy));
  TreeNode* statement = expr_stmt_make(run.trees, node_make(run.trees, kNodeAssign, type, target, value));
  stmt_set_position(statement, declared->decl_file, declared->decl_line);
  append_statement(run, statement);
}

void declaration_statement(FrontRun& run, SymbolRec* sym) {
  if (!sym || !run.scopes.debug_info || !run.trees.stmts.in_function || (sym->sflags & kSymDeclNode)) return;
  TreeNode* n = node_make1(run.trees, kNodeDeclaration, nullptr, sym);
  stmt_set_position(n, sym->decl_file, sym->decl_line);
  append_statement(run, n);
  sym->sflags |= kSymDeclNode;
}

// Step 2 of the body start: sizes and storage of the parameters.
void allocate_parameters(FrontRun& run, TreeNode* list, bool prototype) {
  for (TreeNode* p = list; p; p = p->next) {
    if (p->node_kind != kNodeParameter && p->node_kind != kNodeEllipsis) continue;
    auto* param = static_cast<SymbolRec*>(p->first);
    if (!param || (prototype && p->type && p->type->kind == kTyVoid) || param->back_sym) continue;
    if (!compute_size(run, param, kDeclContextParameter)) {
      param->type = run.types.t_error;
      continue;
    }
    if (param->type->kind == kTyStruct || param->type->kind == kTyUnion) {
      // The aggregate arrives in a local copy of its own.
      SymbolRec* local = sym_copy(run.scopes, param);
      local->ident = nullptr;
      local->type = type_copy(run.types, param->type);
      local->scope_kind = kScopeBlock;
      allocate_object(run, local, false);
      // The parameter still has its place in the procedure's list.
      allocate_object(run, param, false);
      check_expr(run, {.site = ExprSite::kParameterAggregate, .symbol = param});
      continue;
    }
    allocate_object(run, param, false);
  }
}

// Step 3: an earlier declaration of the defined function takes the
// definition's place.
SymbolRec* take_earlier_place(FrontRun& run, SymbolRec* sym) {
  SymbolRec* old = sym->ident ? sym->ident->global_sym : nullptr;
  if (!old || old == sym) return sym;
  const int answer = compare_functions(run, old, sym);
  if (answer < kRedeclError || answer > kRedeclOldError) ir_internal_error(run.ir, kBadRedefinition);
  old->decl_file = sym->decl_file;
  old->decl_line = sym->decl_line;
  old->decl_level = sym->decl_level;
  old->sclass = sym->sclass;
  old->linkage = sym->linkage == kLinkExternalUnlessEarlier ? old->linkage : sym->linkage;
  old->scope_kind = sym->scope_kind;
  old->sflags |= kSymDefined;
  old->init = sym->init;
  sym_release(run.scopes, sym);
  run.scopes.function = old;
  return old;
}

}  // namespace

void function_definition_body(FrontRun& run, SymbolRec* sym) {
  run.defs.pending = nullptr;
  run.defs.unmatched.clear();
  run.defs.list_tail = nullptr;
  run.defs.indexed = nullptr;
  if (!sym) return;
  TreeNode* prototype = prototype_list(sym->type);
  auto* list = prototype ? prototype : static_cast<TreeNode*>(sym->init);
  for (TreeNode* p = list; p; p = p->next) {
    switch (p->node_kind) {
      case kNodeIdent: {
        // A name the list repeats had its message there: it stands for
        // the parameter declared first.
        auto* ident = static_cast<IdentRec*>(p->first);
        SymbolRec* earlier = ident ? ident->local_syms : nullptr;
        if (earlier && earlier->decl_level == run.scopes.level) {
          p->node_kind = kNodeParameter;
          p->first = earlier;
          p->type = earlier->type;
          break;
        }
        if (warning_level(run, 4)) decl_warning(run, m::kParameterImplicitInt, {ident_text(run.diag, ident)});
        declaration_statement(run, new_parameter(run, p, ident, false));
        break;
      }
      case kNodeParameter: {
        auto* param = static_cast<SymbolRec*>(p->first);
        if (!param || (p->type && p->type->kind == kTyVoid)) break;
        if (!prototype && !is_error_type(param->type)) {
          TypeRec* promoted = argument_promotion(run, param->type);
          if (promoted != param->type) {
            check_expr(run, {.site = ExprSite::kParameterPromoted, .symbol = param});
            promote_incoming(run, p, param, promoted);
          }
        }
        declaration_statement(run, param);
        break;
      }
      case kNodeEllipsis:
        declaration_statement(run, new_parameter(run, p, marker_name(run, list), true));
        run.defs.variable_arguments = true;
        break;
      default: ir_internal_error(run.ir, kBadParameterList);
    }
  }
  allocate_parameters(run, list, prototype != nullptr);
  // The comparison with an earlier declaration reads the definition's own
  // parameters through this type.
  TypeRec* own = type_make(run.types, kTyFunction, 0, list);
  own->base = sym->type ? sym->type->base : nullptr;
  own->tflags |= kTflagDefinition;
  run.defs.definition_types[sym] = own;
  SymbolRec* defined = take_earlier_place(run, sym);
  if (defined != sym) {
    run.defs.definition_types.erase(sym);
    run.defs.definition_types[defined] = own;
    sym = defined;
  }
  sym->init = list;
  if (run.recorder) run.recorder->function_begin(run, sym);
  if (run.sw[Named::kDecl1] || run.sw[Named::kDecl2]) print_prototype(run, sym, list);
}

}  // namespace cc
