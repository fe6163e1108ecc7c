// Statement labels: function scope, found by their identifier entry and
// never bound to it, so that they neither hide ordinary names nor are
// hidden by them. A `goto` may name a label before its definition; the
// labels are checked once the body is complete.
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using namespace stmt;

SymbolRec* find_or_make(FrontRun& run, IdentRec* name) {
  FunctionContext& fn = run.fn;
  const auto it = fn.label_index.find(name);
  if (it != fn.label_index.end()) return it->second;
  SymbolRec* label = sym_new(run.scopes);
  label->ident = name;
  label->sym_kind = kSymLabel;
  label->scope_kind = kScopeFunction;
  label->decl_file = stable_file_name(run);
  label->decl_line = run.diag.state().line;
  fn.labels.push_back(label);
  fn.label_index.emplace(name, label);
  return label;
}

}  // namespace

void label_statement(FrontRun& run, IdentRec* name) {
  if (!name) return;
  SymbolRec* label = find_or_make(run, name);
  if (label->back_sym) {
    error(run, m::kLabelRedefined, {name_of(run, label)});
    return;
  }
  TreeNode* node = statement_node(run, kNodeLabel, nullptr, label);
  // The later phases' label; the node stands for it until they exist.
  label->back_sym = node;
  append_statement(run, node);
}

void label_goto(FrontRun& run, IdentRec* name) {
  if (!name) {
    error(run, m::kInvalidLabel);
    return;
  }
  SymbolRec* label = find_or_make(run, name);
  label->sflags |= kSymUsed;
  append_statement(run, statement_node(run, kNodeGoto, nullptr, label));
}

void labels_check(FrontRun& run) {
  FunctionContext& fn = run.fn;
  // Newest first, as the list is kept.
  for (auto it = fn.labels.rbegin(); it != fn.labels.rend(); ++it) {
    const SymbolRec* label = *it;
    if (!label->back_sym) {
      error(run, m::kUndefinedLabel, {name_of(run, label)});
    } else if (!(label->sflags & kSymUsed) && unreferenced_label_check(run) &&
               !check_expr(run, {.site = ExprSite::kLabelUnreferred, .symbol = label})) {
      std::string format = run.diag.text(m::kLabelNotReferred);
      DiagArgs args{name_of(run, label)};
      if (run.scopes.function) {
        format += " in function `%D'";
        args.emplace_back(name_of(run, run.scopes.function));
      }
      const AtPosition at(run.diag.state(), label->decl_file, label->decl_line);
      run.diag.warning(m::kLabelNotReferred, format.c_str(), args);
    }
  }
  fn.labels.clear();
  fn.label_index.clear();
}

}  // namespace cc
