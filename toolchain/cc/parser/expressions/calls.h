// Identifiers in expressions, function calls with their argument checks,
// string literals and the small node makers the grammar and the
// declarations share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;
struct IdentRec;

struct CallState {
  // Equal literals share one node under Fmergestring: 127 chains keyed
  // by the literal's constant object, linked through the nodes' `next`.
  static constexpr unsigned kMergeBuckets = 127;
  TreeNode* merged[kMergeBuckets] = {};
  // The last concatenation's result and the room its data has.
  struct Growing {
    TreeNode* node = nullptr;
    size_t capacity = 0;
  } growing;
  BuiltinState builtins;
};

TreeNode* identifier_expression(FrontRun& run, IdentRec* name);
// arguments nullptr for none.
TreeNode* call_expression(FrontRun& run, TreeNode* function, TreeNode* arguments);
bool check_arguments(FrontRun& run, const TreeNode* parameters, TreeNode* arguments, const SymbolRec* callee);
// An `arg` entry over the argument's value; an error argument still
// makes one (of type int), so that the list keeps its count.
TreeNode* argument_node(FrontRun& run, TreeNode* expression);
// While the list is built its head's `next` names the last entry, so
// that appending does not walk the chain; the call clears it.
TreeNode* append_argument(FrontRun& run, TreeNode* list, TreeNode* argument);
// The entries of an argument list, from 1.
size_t argument_count(const TreeNode* arguments);
TreeNode* string_literal(FrontRun& run, const char* bytes, size_t length, size_t count, TypeRec* element);
TreeNode* concatenate_strings(FrontRun& run, TreeNode* first, TreeNode* second);
TreeNode* ident_node(FrontRun& run, IdentRec* name);
TreeNode* initializer_node(FrontRun& run, TreeNode* expression);
TreeNode* brace_initializer(FrontRun& run, TreeNode* expression);

}  // namespace cc
