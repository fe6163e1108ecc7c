// Identifiers in expressions, function calls with their argument checks,
// string literals and the small node makers the grammar and the
// declarations share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/parser/trees.h"

namespace cc {

struct CcRun;
struct IdentRec;

struct CallState {
  // Equal literals share one node under Fmergestring: 127 chains keyed
  // by the literal's constant object.
  static constexpr unsigned kMergeBuckets = 127;
  TreeNode* merged[kMergeBuckets] = {};
};

TreeNode* identifier_expression(CcRun& run, IdentRec* name);
// arguments nullptr for none.
TreeNode* call_expression(CcRun& run, TreeNode* function, TreeNode* arguments);
bool check_arguments(CcRun& run, const TreeNode* parameters, TreeNode* arguments, const SymbolRec* callee);
TreeNode* argument_node(CcRun& run, TreeNode* expression);
TreeNode* append_argument(CcRun& run, TreeNode* list, TreeNode* argument);
TreeNode* string_literal(CcRun& run, const char* bytes, size_t length, size_t count, TypeRec* element);
TreeNode* concatenate_strings(CcRun& run, TreeNode* first, TreeNode* second);
TreeNode* ident_node(CcRun& run, IdentRec* name);
TreeNode* initializer_node(CcRun& run, TreeNode* expression);
TreeNode* brace_initializer(CcRun& run, TreeNode* expression);

}  // namespace cc
