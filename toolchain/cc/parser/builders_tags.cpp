// The grammar's entries for struct, union and enum specifiers, members,
// bit-fields and enumerators.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Gives nullptr for each specifier and the shared error node for each member, bit-field or
// enumerator, entering no name in any scope. A nullptr specifier is a valid input further on:
// function_head replaces it with spec_default_int.
DeclSpecRec* tag_reference(CcRun&, intptr_t, IdentRec*, bool) { return nullptr; }
DeclSpecRec* struct_complete(CcRun&, DeclSpecRec*, TreeNode*) { return nullptr; }
DeclSpecRec* enum_complete(CcRun&, DeclSpecRec*, TreeNode*) { return nullptr; }
TreeNode* member_list_finish(CcRun& run, TreeNode*) { return run.trees.error; }
// The list operand is not consulted, so a list of three members is still the one error node.
TreeNode* member_list_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* member_declare(CcRun& run, DeclSpecRec*, TreeNode*) { return run.trees.error; }
TreeNode* member_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* bitfield_unnamed(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* bitfield_declarator(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* enumerator_declare(CcRun& run, IdentRec*, TreeNode*) { return run.trees.error; }
TreeNode* enumerator_chain(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }

}  // namespace cc
