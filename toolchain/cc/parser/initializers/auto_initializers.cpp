// An automatic object's initializer as the assignment statement that
// stores it when the declaration is reached.
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statements.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint8_t kNodeAggregateAssign = 108, kNodeAggregateData = 109;

bool is_value_node(const void* value) {
  return value && static_cast<const TreeNode*>(value)->rec_tag == kTagTree;
}

}  // namespace

TreeNode* auto_initializer(FrontRun& run, SymbolRec* sym) {
  auto* list = static_cast<InitItem*>(sym->init);
  sym->init = nullptr;
  if (!list || list->rec_tag != kTagInitItem || !sym->type) return run.trees.nop;
  TypeRec* type = sym->type;
  TreeNode* target = node_make1(run.trees, kNodeSymbol, type, sym);
  const bool single = !list->next && is_value_node(list->value);
  TreeNode* statement = nullptr;
  const bool scalar = type->tclass == kTcIntegral || type->tclass == kTcFloating || type->tclass == kTcPointer;
  const bool whole_struct = (type->kind == kTyStruct || type->kind == kTyUnion) && single &&
                            static_cast<TreeNode*>(list->value)->type &&
                            static_cast<TreeNode*>(list->value)->type->upper == type->upper;
  if ((scalar && single) || whole_struct) {
    // A const object's constant would be remembered here for folding its
    // uses; the folder has no place for it yet.
    statement = node_make(run.trees, kNodeAssign, type, target, static_cast<TreeNode*>(list->value));
    // A program that reports what a block never read must see what the
    // value reads (the object itself is only stored).
    if (run.profile.initializer_reads_marked) check_use_before_set(run, static_cast<TreeNode*>(list->value));
  } else {
    finish_items(run, sym, list);
    TreeNode* data = node_make1(run.trees, kNodeAggregateData, type, list);
    statement = node_make(run.trees, kNodeAggregateAssign, type, target, data);
    statement->set_third(variable_size(run, sym));
  }
  append_statement(run, statement_node(run, kNodeLine, nullptr, nullptr));
  TreeNode* stmt = expr_stmt_make(run.trees, statement);
  stmt_set_position(stmt, stable_file_name(run), run.diag.state().line);
  append_statement(run, stmt);
  return statement;
}

}  // namespace cc
