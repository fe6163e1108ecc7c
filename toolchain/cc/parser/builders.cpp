// The builders until the declaration, expression and statement code is
// written: each returns the shared error node (no record for specifier
// records), which its callers pass on without a message.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void unit_end(CcRun&) {}
void tag_list_clear(CcRun&) {}
void external_declaration_end(CcRun&, bool) {}
void external_bindings_reset(CcRun&) {}
void external_recover(CcRun&) {}
void declare_implicit_int(CcRun&, TreeNode*) {}
void file_asm(CcRun&, TreeNode*) {}
TreeNode* function_head(CcRun& run, DeclSpecRec*, TreeNode*, bool) { return run.trees.error; }
void function_body_start(CcRun&, TreeNode*) {}
void function_body_scope_open(CcRun&) {}
void function_end(CcRun&) {}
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
DeclSpecRec* spec_top(CcRun&) { return nullptr; }
void spec_stack_clear(CcRun&) {}
void decl_without_declarator(CcRun&, DeclSpecRec*) {}
void spec_report(CcRun&, DeclSpecRec*) {}
intptr_t qualifier_add(CcRun&, intptr_t list, intptr_t qual) { return list | qual; }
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
void declare_plain(CcRun&, TreeNode*) {}
void declare_with_initializer(CcRun&, TreeNode*) {}
void initializer_finish(CcRun&, TreeNode*, TreeNode*) {}
TreeNode* initializer_brace(CcRun& run, TreeNode*, bool) { return run.trees.error; }
TreeNode* initializer_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* cast_type_finish(CcRun& run, DeclSpecRec*, TreeNode*) { return run.trees.error; }
void statement_start(CcRun&) {}
void label_define(CcRun&, IdentRec*) {}
void case_label(CcRun&, TreeNode*) {}
void default_label(CcRun&) {}
void block_begin(CcRun&) {}
void block_end(CcRun&) {}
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
TreeNode* expr_assign(CcRun& run, intptr_t, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* fold_tree(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* expr_conditional(CcRun& run, TreeNode*, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_binary(CcRun& run, intptr_t, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_unary(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* expr_cast(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_prefix_step(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* expr_postfix_step(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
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
