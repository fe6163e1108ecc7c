// Parameter declarations and the lists of a function declarator: the
// adjustment of array and function parameters, the parameter checks, and
// the order of `void` and `...` in a list.
//
// While a list is read its value is a holder node (kind none): first and
// second are the list's first and last entries, aux its flags; the
// parameter part takes the entries and drops the holder.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint32_t kListHasVoid = 1;    // holder: a `void` parameter is in the list
constexpr uint32_t kNameRepeated = 1;   // parameter node: its name was declared before in the list
constexpr uint16_t kConstVolatile = kQualConst | kQualVolatile;

bool is_error(const FrontRun& run, const TreeNode* n) { return !n || n == run.trees.error; }
bool is_void(const TypeRec* t) { return t && t->kind == kTyVoid; }

TreeNode* holder(FrontRun& run, TreeNode* entry) {
  TreeNode* h = node_alloc(run.trees, kNodeNone);
  h->first = entry;
  h->second = entry;
  return h;
}

void holder_append(TreeNode* h, TreeNode* entry) {
  entry->next = nullptr;
  static_cast<TreeNode*>(h->second)->next = entry;
  h->second = entry;
}

bool is_holder(const TreeNode* n) { return n->node_kind == kNodeNone; }

// Only `register` or no storage class stands on a parameter.
uint8_t parameter_class(FrontRun& run, const DeclSpecRec* spec, SymbolRec* sym) {
  return check_param_class(run, sym, spec->sclass, kScopeParam) ? spec->sclass : uint8_t{kScNone};
}

}  // namespace

TypeRec* adjusted_parameter_type(FrontRun& run, TypeRec* type) {
  if (type->kind == kTyArray && type->base) {
    const uint16_t kept = run.sw[Named::kRestrict] ? type->quals & kQualRestrict : 0;
    return type_pointer_to(run.types, type->base, kept);
  }
  if (type->kind == kTyFunction) return type_pointer_to(run.types, type, 0);
  return type;
}

void parameter_scope_open(FrontRun& run) {
  scope_open(run.scopes);
  scope_mark_param(run.scopes);
  run.specs.list_depths.push_back(run.specs.stack.size());
}

TreeNode* parameter_part(FrontRun& run, TreeNode* parameters) {
  scope_close(run.scopes);
  std::vector<size_t>& depths = run.specs.list_depths;
  if (!depths.empty()) {
    if (run.specs.stack.size() > depths.back()) run.specs.stack.resize(depths.back());
    depths.pop_back();
  }
  TreeNode* first = nullptr;
  if (!is_error(run, parameters)) first = is_holder(parameters) ? static_cast<TreeNode*>(parameters->first) : parameters;
  TreeNode* n = declarator_node(run, nullptr);
  TypeRec* level = type_make(run.types, kTyFunction, 0, first);
  declarator_wrap(n, level, level);
  return n;
}

TreeNode* parameter_ellipsis(FrontRun& run) {
  TreeNode* n = node_alloc(run.trees, kNodeEllipsis);
  n->node_kind = kNodeEllipsis;
  return n;
}

// The parameter named (or not) by a declaration of a prototype list: its
// node, or the error node.
TreeNode* parameter_declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, bool) {
  if (spec_is_error(run, spec) || (declarator && declarator == run.trees.error)) return run.trees.error;
  TypeRec* type = finish_type(run, spec, declarator, FinishContext{});
  if (!type) return run.trees.error;
  // The parameter hangs on the function type, which outlives the
  // declaration: its symbol is made to last as long.
  SymbolRec* sym = static_cast<SymbolRec*>(perm_zalloc_host(run.pools, sizeof(SymbolRec)));
  if (const SymbolRec* written = declarator_symbol(run, declarator)) {
    *sym = *written;
  } else {
    sym->rec_tag = kTagSymbol;
    sym->decl_level = run.scopes.level;
    sym->decl_file = stable_file_name(run);
    sym->decl_line = run.diag.state().line;
  }
  const bool named = sym->ident != nullptr;
  AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  sym->sclass = parameter_class(run, spec, sym);
  type = adjusted_parameter_type(run, type);
  if (is_void(type)) {
    if (named) {
      diag_warn(run, m::kVoidParameterNameIgnored, {sym_name(run.diag, sym)});
      if (type->quals & kConstVolatile) diag_warn(run, m::kVoidParameterQualifiers);
    } else if (type->quals & kConstVolatile) {
      diag_warn(run, m::kUselessParameterQualifier, {type_text(run, type)});
    }
  }
  if (of_block_scope(type) && run.profile.block_type_parameters_reported)
    diag_warn(run, m::kParameterBlockScopeType, {sym_name(run.diag, sym), type_text(run, type)});
  sym->type = type;
  sym->sym_kind = kSymObject;
  sym->scope_kind = kScopeParam;
  sym->sflags |= kSymSet;
  TreeNode* n = node_alloc(run.trees, kNodeParameter);
  n->node_kind = kNodeParameter;
  n->first = sym;
  n->type = type;
  if (named && !is_void(type)) {
    const SymbolRec* earlier = sym->ident->local_syms;
    if (earlier && earlier->decl_level == run.scopes.level && earlier->scope_kind == kScopeParam)
      n->aux |= kNameRepeated;
    else
      sym_declare_here(run.scopes, sym);
  }
  return n;
}

TreeNode* parameter_node(FrontRun& run, TreeNode* parameter) {
  if (is_error(run, parameter)) return run.trees.error;
  TreeNode* h = holder(run, parameter);
  if (is_void(parameter->type)) h->aux |= kListHasVoid;
  return h;
}

TreeNode* param_list_append(FrontRun& run, TreeNode* list, TreeNode* parameter) {
  if (is_error(run, list)) return run.trees.error;
  if (is_error(run, parameter)) return list;
  TreeNode* entry = is_holder(parameter) ? static_cast<TreeNode*>(parameter->first) : parameter;
  const bool has_void = list->aux & kListHasVoid;
  if (entry->node_kind == kNodeEllipsis) {
    if (has_void) diag_error(run, m::kVoidBeforeEllipsis);
  } else {
    const auto* sym = static_cast<const SymbolRec*>(entry->first);
    AtPosition at(run.diag.state(), sym ? sym->decl_file : nullptr, sym ? sym->decl_line : 0);
    if (has_void)
      diag_error(run, m::kParameterAfterVoid);
    else if (is_void(entry->type))
      diag_error(run, m::kVoidAmongParameters);
    if (entry->aux & kNameRepeated) diag_error(run, m::kParameterRedeclared, {sym_name(run.diag, sym)});
    if (is_void(entry->type)) list->aux |= kListHasVoid;
  }
  holder_append(list, entry);
  return list;
}

TreeNode* identifier_list_append(FrontRun& run, TreeNode* list, IdentRec* name) {
  std::unordered_set<const IdentRec*>& names = run.specs.list_names;
  if (!list) names.clear();
  if (list && is_error(run, list)) return list;
  if (name && !names.insert(name).second) diag_error(run, m::kParameterRedeclared, {ident_text(run.diag, name)});
  TreeNode* entry = node_alloc(run.trees, kNodeIdent);
  entry->node_kind = kNodeIdent;
  entry->first = name;
  if (!list) return holder(run, entry);
  holder_append(list, entry);
  return list;
}

}  // namespace cc
