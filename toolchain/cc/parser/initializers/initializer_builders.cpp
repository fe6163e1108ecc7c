// The grammar's initializer lists: an `initial-brace' node over the chain
// of `initializer' nodes. While the list is read the brace's `second'
// holds the chain's last element, so that appending costs the same for
// the 200 000th element as for the second.
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

TreeNode* initializer_append(FrontRun& run, TreeNode* list, TreeNode* item) {
  if (!list) {
    if (!item || item == run.trees.error) return run.trees.error;
    TreeNode* brace = brace_initializer(run, item);
    brace->second = static_cast<TreeNode*>(brace->first);
    return brace;
  }
  if (list == run.trees.error || !item || item == run.trees.error) return run.trees.error;
  TreeNode* element = initializer_node(run, item);
  list->second->second = element;
  list->second = element;
  return list;
}

TreeNode* initializer_brace(FrontRun& run, TreeNode* list, bool) {
  if (!list || list == run.trees.error || list->node_kind != kNodeInitialBrace) return run.trees.error;
  list->second = nullptr;
  return list;
}

}  // namespace cc
