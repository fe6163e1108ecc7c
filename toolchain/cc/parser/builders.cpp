// The builders until the expression and statement code is
// written: each returns the shared error node (no record for specifier
// records), which its callers pass on without a message.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void file_asm(CcRun&, TreeNode*) {}
bool obsolete_typedef_setting(const CcRun&) { return false; }
DeclSpecRec* tag_reference(CcRun&, intptr_t, IdentRec*, bool) { return nullptr; }
DeclSpecRec* struct_complete(CcRun&, DeclSpecRec*, TreeNode*) { return nullptr; }
DeclSpecRec* enum_complete(CcRun&, DeclSpecRec*, TreeNode*) { return nullptr; }
TreeNode* member_list_finish(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* member_list_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* member_declare(CcRun& run, DeclSpecRec*, TreeNode*) { return run.trees.error; }
TreeNode* member_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* bitfield_unnamed(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* bitfield_declarator(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* enumerator_declare(CcRun& run, IdentRec*, TreeNode*) { return run.trees.error; }
TreeNode* enumerator_chain(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* initializer_brace(CcRun& run, TreeNode*, bool) { return run.trees.error; }
TreeNode* initializer_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
void statement_start(CcRun&) {}
void label_define(CcRun&, IdentRec*) {}
void case_label(CcRun&, TreeNode*) {}
void default_label(CcRun&) {}
void if_begin(CcRun&, TreeNode*) {}
void else_begin(CcRun&) {}
void if_end(CcRun&, bool) {}
void switch_begin(CcRun&, TreeNode*) {}
void switch_end(CcRun&) {}
void for_init(CcRun&, TreeNode*) {}
void for_begin(CcRun&, TreeNode*, TreeNode*) {}
void while_begin(CcRun&, TreeNode*) {}
void loop_end(CcRun&) {}
void do_begin(CcRun&) {}
void do_end(CcRun&, TreeNode*) {}
void goto_statement(CcRun&, IdentRec*) {}
void continue_statement(CcRun&) {}
void break_statement(CcRun&) {}
void return_statement(CcRun&, TreeNode*) {}
void expression_statement(CcRun&, TreeNode*) {}
void asm_statement(CcRun&, TreeNode*) {}
TreeNode* expr_finish(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* expr_comma(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
// Until the expression builders fold, only a literal is a constant
// expression.
TreeNode* fold_tree(CcRun& run, TreeNode* e) {
  return e && e != run.trees.error && e->node_kind == kNodeIntConst ? e : run.trees.error;
}
TreeNode* expr_conditional(CcRun& run, TreeNode*, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_binary(CcRun& run, intptr_t, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_unary(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* expr_cast(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_vararg_address(CcRun& run) { return run.trees.error; }
TreeNode* expr_sizeof(CcRun& run, TreeNode*, bool) { return run.trees.error; }
TreeNode* expr_alignof(CcRun& run, TreeNode*, bool) { return run.trees.error; }
TreeNode* expr_subscript(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_call(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_member(CcRun& run, TreeNode*, IdentRec*, bool) { return run.trees.error; }
TreeNode* argument_first(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* argument_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_ident(CcRun& run, IdentRec*) { return run.trees.error; }
TreeNode* string_concat(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }

}  // namespace cc
