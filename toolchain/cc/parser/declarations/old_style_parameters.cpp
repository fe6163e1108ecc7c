// Old-style parameter declarations (between a definition's declarator
// and its body), the storage class of a parameter, and the promotion
// check of prototype parameters.
//
// An old-style definition's identifier list hangs on its symbol's `init`:
// `ident` entries for names not yet declared, each declaration turning
// its entry into a `parameter` entry.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool has_prototype(const SymbolRec* def) {
  const auto* list = static_cast<const TreeNode*>(def->type && def->type->kind == kTyFunction ? def->type->upper : nullptr);
  return list && list->node_kind != kNodeIdent;
}

void make_parameter_entry(TreeNode* entry, SymbolRec* sym) {
  entry->node_kind = kNodeParameter;
  entry->first = sym;
  entry->type = sym->type;
  entry->extra()[0] = reinterpret_cast<uintptr_t>(sym);
}

}  // namespace

bool check_param_class(FrontRun& run, SymbolRec* sym, unsigned sclass, unsigned scope) {
  if (sclass == kScNone || scope == kScopeNone || storage_row(false, sclass, scope).valid) return true;
  decl_error(run, m::kInvalidParameterClass, {int64_t{sclass}, name_of(run, sym), int64_t{scope}});
  return false;
}

bool match_param(FrontRun& run, SymbolRec* def, SymbolRec* sym) {
  const SymbolRec* visible = sym->ident ? sym->ident->local_syms : nullptr;
  if (visible && visible->decl_level == 1) {
    decl_error(run, m::kParameterRedeclaration, {name_of(run, sym)});
    return false;
  }
  FunctionDefinitionState& d = run.defs;
  if (def != d.indexed) {
    d.unmatched.clear();
    d.list_tail = nullptr;
    for (auto* p = static_cast<TreeNode*>(def->init); p; p = p->next) {
      if (p->node_kind == kNodeIdent) d.unmatched[static_cast<const IdentRec*>(p->first)].entries.push_back(p);
      d.list_tail = p;
    }
    d.indexed = def;
  }
  // The first entry naming the identifier that no declaration took yet.
  if (const auto it = d.unmatched.find(sym->ident);
      it != d.unmatched.end() && it->second.taken < it->second.entries.size()) {
    make_parameter_entry(it->second.entries[it->second.taken++], sym);
    bind_parameter(run, sym);
    return true;
  }
  decl_error(run, m::kParameterNotInList, {name_of(run, sym)});
  TreeNode* entry = node_alloc(run.trees, kNodeParameter);
  make_parameter_entry(entry, sym);
  if (d.list_tail)
    d.list_tail->next = entry;
  else
    def->init = entry;
  d.list_tail = entry;
  bind_parameter(run, sym);
  return true;
}

// The symbol is kept in the definition's list; nullptr tells the caller
// there is nothing to allocate or initialize now (the parameters get
// their sizes and storage when the body starts).
SymbolRec* declare_param(FrontRun& run, SymbolRec* sym, bool has_init) {
  SymbolRec* def = run.defs.pending;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  // A `typedef` here is a storage class like any other a parameter cannot
  // take, and a function is passed as a pointer to it.
  if (!check_param_class(run, sym, sym->sclass, kScopeParam)) sym->sclass = kScNone;
  sym->type = adjusted_parameter_type(run, sym->type);
  sym->sym_kind = kSymObject;
  sym->scope_kind = kScopeParam;
  sym->linkage = kLinkNone;
  sym->decl_level = 1;
  sym->sflags |= kSymSet;  // the caller's argument sets it
  // A parameter's row in the storage-class table takes no initializer.
  if (has_init) decl_error(run, m::kInitializerNotAllowed, {name_of(run, sym)});
  if (!def) return nullptr;
  if (has_prototype(def)) {
    decl_error(run, m::kBothParameterForms);
    sym_declare_here(run.scopes, sym);
    return nullptr;
  }
  match_param(run, def, sym);
  return nullptr;
}

bool promotion_check(FrontRun& run, const TreeNode* list, int mode) {
  bool failed = false;
  for (const TreeNode* p = list; p && !failed; p = p->next) {
    if (p->node_kind == kNodeEllipsis) {
      if (mode != kPromotionEmptyDeclaration) return true;
      failed = true;
      mode = kPromotionEllipsisMode;
    } else if (p->node_kind == kNodeParameter) {
      if (p->type && p->type->kind != kTyVoid && argument_promotion(run, p->type) != p->type) failed = true;
    } else {
      // The list of a prototype holds nothing else.
      ir_internal_error(run.ir, 0x112u << 16 | 4150);
    }
  }
  if (!failed) return true;
  if (!warning_level(run, 4)) return false;
  decl_warning(run, m::kParameterNotPromoted);
  const uint16_t line = mode == kPromotionEllipsisMode      ? m::kPromotionEllipsis
                        : mode == kPromotionDefinitionMode ? m::kPromotionDefinition
                                                           : m::kPromotionDeclaration;
  run.diag.info(line, run.diag.lookup(line, catalogue_text(line)));
  return false;
}

}  // namespace cc
