// The grammar's entries for declaration specifiers, declarators and
// parameters.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Answers the grammar without building anything: specifier entries return nullptr, and declarator
// and parameter entries return the shared run.trees.error node. No argument is read except in
// qualifier_add, and no state in run changes, so spec_push followed by spec_pop still gives
// nullptr. Callers therefore have to take both results as ordinary answers.
DeclSpecRec* spec_new_sclass(CcRun&, intptr_t) { return nullptr; }
DeclSpecRec* spec_new_type(CcRun&, intptr_t) { return nullptr; }
DeclSpecRec* spec_new_qual(CcRun&, intptr_t) { return nullptr; }
DeclSpecRec* spec_typedef_name(CcRun&, IdentRec*) { return nullptr; }
DeclSpecRec* spec_add_sclass(CcRun&, intptr_t, DeclSpecRec*) { return nullptr; }
DeclSpecRec* spec_merge(CcRun&, DeclSpecRec*, DeclSpecRec*) { return nullptr; }
DeclSpecRec* spec_add_qual(CcRun&, intptr_t, DeclSpecRec*) { return nullptr; }
DeclSpecRec* spec_finish(CcRun&, DeclSpecRec*) { return nullptr; }
void spec_push(CcRun&, DeclSpecRec*) {}
DeclSpecRec* spec_pop(CcRun&) { return nullptr; }
// current_specifiers takes nullptr for an empty stack and turns to spec_default_int, so declare
// still receives a specifier record.
DeclSpecRec* spec_top(CcRun&) { return nullptr; }
void spec_stack_clear(CcRun&) {}
void decl_without_declarator(CcRun&, DeclSpecRec*) {}
void spec_report(CcRun&, DeclSpecRec*) {}
// Qualifiers gather as bits, so order and repetition don't matter: 1 | 2 gives 3, and adding 2
// again leaves 3.
intptr_t qualifier_add(CcRun&, intptr_t list, intptr_t qual) { return list | qual; }
// function_head compares its declarator with this node and returns nullptr before it opens any
// scope.
TreeNode* declarator_ident(CcRun& run, IdentRec*) { return run.trees.error; }
TreeNode* declarator_pointer(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* declarator_array(CcRun& run, TreeNode*, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* declarator_function(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* declarator_old_style(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* pointer_make(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
void parameter_scope_open(CcRun&) {}
TreeNode* parameter_part(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* parameter_ellipsis(CcRun& run) { return run.trees.error; }
TreeNode* parameter_declare(CcRun& run, DeclSpecRec*, TreeNode*, bool) { return run.trees.error; }
TreeNode* parameter_node(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* param_list_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* identifier_list_append(CcRun& run, TreeNode*, IdentRec*) { return run.trees.error; }
TreeNode* cast_type_finish(CcRun& run, DeclSpecRec*, TreeNode*) { return run.trees.error; }

}  // namespace cc
