// The nodes an initializer is read into: one value, or a braced list.
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Wraps the values of an initializer in nodes that carry their source position, folding plain
// expressions on the way in, and begins a braced list by putting a brace node over its first
// element.
constexpr uint8_t kNodeInitialBrace = 76;

void set_position(FrontRun& run, TreeNode* n) {
  const DiagState& d = run.diag.state();
  stmt_set_position(n, stable_file_name(run), d.line);
}

}  // namespace

TreeNode* initializer_node(FrontRun& run, TreeNode* expression) {
  // An element already wrapped comes back unchanged, so it keeps its own position and is not
  // folded a second time.
  if (expression && expression->node_kind == kNodeInitializer) return expression;
  TreeNode* value = expression;
  if (value && value != run.trees.error && value->node_kind != kNodeInitialBrace)
    value = fold_tree(run, as_value(run, value));
  TreeNode* n = node_make1(run.trees, kNodeInitializer, value ? value->type : nullptr, value);
  set_position(run, n);
  return n;
}

TreeNode* brace_initializer(FrontRun& run, TreeNode* expression) {
  return node_make1(run.trees, kNodeInitialBrace, nullptr, initializer_node(run, expression));
}

}  // namespace cc
