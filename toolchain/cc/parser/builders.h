// What the grammar's actions call: the declaration, type, expression and
// statement builders. Each builder that has reported an error (and, until
// the builders are written, each builder) returns the one shared error
// node, so that its callers stay silent and one fault gives one message.
// Builders of specifier records return no record (nullptr) instead.
//
// The grammar passes values as it finds them on its value stack: nodes
// for expressions, statements, declarators and lists, specifier records
// for declaration specifiers, identifier entries for names, and the token
// values (operator kinds, qualifier bits, keyword values) as numbers.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct IdentRec;
struct TreeNode;
struct DeclSpecRec;

// --- Translation unit and external declarations ---
void unit_end(CcRun& run);
// The tag list kept from the last parameter scope.
void tag_list_clear(CcRun& run);
// After each external declaration: back to file scope (all bindings reset
// when the declaration ended in an error), the temporary pool rewound.
void external_declaration_end(CcRun& run, bool after_error);
// Recovery at file level: all bindings reset.
void external_bindings_reset(CcRun& run);
// Recovery at `;` or `}` at file level: back to file scope, the innermost
// scope closed.
void external_recover(CcRun& run);
// A declarator list without specifiers, declared as int.
void declare_implicit_int(CcRun& run, TreeNode* declarators);
void file_asm(CcRun& run, TreeNode* text);

// --- Function definitions ---
// nullptr when the declarator cannot start a function definition.
TreeNode* function_head(CcRun& run, DeclSpecRec* specifiers, TreeNode* declarator, bool old_style);
void function_body_start(CcRun& run, TreeNode* head);
void function_body_scope_open(CcRun& run);
void function_end(CcRun& run);

// --- Declaration specifiers ---
DeclSpecRec* spec_new_sclass(CcRun& run, intptr_t sclass);
DeclSpecRec* spec_new_type(CcRun& run, intptr_t bits);
DeclSpecRec* spec_new_qual(CcRun& run, intptr_t qual);
DeclSpecRec* spec_typedef_name(CcRun& run, IdentRec* name);
DeclSpecRec* spec_add_sclass(CcRun& run, intptr_t sclass, DeclSpecRec* rest);
DeclSpecRec* spec_merge(CcRun& run, DeclSpecRec* first, DeclSpecRec* rest);
DeclSpecRec* spec_add_qual(CcRun& run, intptr_t qual, DeclSpecRec* rest);
DeclSpecRec* spec_finish(CcRun& run, DeclSpecRec* spec);
void spec_push(CcRun& run, DeclSpecRec* spec);
DeclSpecRec* spec_pop(CcRun& run);
DeclSpecRec* spec_top(CcRun& run);
void spec_stack_clear(CcRun& run);
void decl_without_declarator(CcRun& run, DeclSpecRec* spec);
void spec_report(CcRun& run, DeclSpecRec* spec);
// The qualifier bits of a list with one more: the multiple-qualifier and
// conflict warnings.
intptr_t qualifier_add(CcRun& run, intptr_t list, intptr_t qual);
// Typedef names modified by type specifiers are accepted.
bool obsolete_typedef_setting(const CcRun& run);

// --- Tags, members and enumerators ---
// kind: 0x100 struct, 0x200 union, 0 enum; tag nullptr for none.
DeclSpecRec* tag_reference(CcRun& run, intptr_t kind, IdentRec* tag, bool body);
DeclSpecRec* struct_complete(CcRun& run, DeclSpecRec* tag, TreeNode* members);
DeclSpecRec* enum_complete(CcRun& run, DeclSpecRec* tag, TreeNode* enumerators);
TreeNode* member_list_finish(CcRun& run, TreeNode* members);
TreeNode* member_list_append(CcRun& run, TreeNode* list, TreeNode* members);
TreeNode* member_declare(CcRun& run, DeclSpecRec* spec, TreeNode* declarator);
TreeNode* member_append(CcRun& run, TreeNode* list, TreeNode* member);
TreeNode* bitfield_unnamed(CcRun& run, TreeNode* width);
TreeNode* bitfield_declarator(CcRun& run, TreeNode* declarator, TreeNode* width);
TreeNode* enumerator_declare(CcRun& run, IdentRec* name, TreeNode* value);
TreeNode* enumerator_chain(CcRun& run, TreeNode* list, TreeNode* enumerator);

// --- Declarators ---
TreeNode* declarator_ident(CcRun& run, IdentRec* name);
TreeNode* declarator_pointer(CcRun& run, TreeNode* pointer, TreeNode* direct);
// declarator nullptr for the abstract forms; dimension nullptr for [].
TreeNode* declarator_array(CcRun& run, TreeNode* declarator, intptr_t quals, TreeNode* dimension);
// parameters nullptr for ().
TreeNode* declarator_function(CcRun& run, TreeNode* declarator, TreeNode* parameters);
TreeNode* declarator_old_style(CcRun& run, TreeNode* declarator, TreeNode* identifiers);
// inner nullptr for the last `*`.
TreeNode* pointer_make(CcRun& run, intptr_t quals, TreeNode* inner);
void parameter_scope_open(CcRun& run);
// A function type with the parameter list; the parameter scope closed.
TreeNode* parameter_part(CcRun& run, TreeNode* parameters);
TreeNode* parameter_ellipsis(CcRun& run);
TreeNode* parameter_declare(CcRun& run, DeclSpecRec* spec, TreeNode* declarator, bool abstract);
TreeNode* parameter_node(CcRun& run, TreeNode* parameter);
TreeNode* param_list_append(CcRun& run, TreeNode* list, TreeNode* parameter);
// list nullptr for the first identifier.
TreeNode* identifier_list_append(CcRun& run, TreeNode* list, IdentRec* name);

// --- Object declarations and initializers ---
void declare_plain(CcRun& run, TreeNode* declarator);
void declare_with_initializer(CcRun& run, TreeNode* declarator);
void initializer_finish(CcRun& run, TreeNode* declarator, TreeNode* initializer);
TreeNode* initializer_brace(CcRun& run, TreeNode* list, bool trailing_comma);
// list nullptr for the first initializer.
TreeNode* initializer_append(CcRun& run, TreeNode* list, TreeNode* item);
// abstract nullptr without an abstract declarator.
TreeNode* cast_type_finish(CcRun& run, DeclSpecRec* spec, TreeNode* abstract);

// --- Statements ---
void statement_start(CcRun& run);
void label_define(CcRun& run, IdentRec* name);
void case_label(CcRun& run, TreeNode* value);
void default_label(CcRun& run);
void block_begin(CcRun& run);
void block_end(CcRun& run);
void if_begin(CcRun& run, TreeNode* condition);
void else_begin(CcRun& run);
void if_end(CcRun& run, bool with_else);
void switch_begin(CcRun& run, TreeNode* value);
void switch_end(CcRun& run);
void for_init(CcRun& run, TreeNode* init);
void for_begin(CcRun& run, TreeNode* condition, TreeNode* step);
void while_begin(CcRun& run, TreeNode* condition);
void loop_end(CcRun& run);
void do_begin(CcRun& run);
void do_end(CcRun& run, TreeNode* condition);
void goto_statement(CcRun& run, IdentRec* label);
void continue_statement(CcRun& run);
void break_statement(CcRun& run);
void return_statement(CcRun& run, TreeNode* value);
void expression_statement(CcRun& run, TreeNode* expression);
void asm_statement(CcRun& run, TreeNode* text);

// --- Expressions ---
TreeNode* expr_finish(CcRun& run, TreeNode* expression);
TreeNode* expr_comma(CcRun& run, TreeNode* left, TreeNode* right);
// kind 9 `=`, 10-19 the compound assignments.
TreeNode* expr_assign(CcRun& run, intptr_t kind, TreeNode* left, TreeNode* right);
TreeNode* fold_tree(CcRun& run, TreeNode* expression);
TreeNode* expr_conditional(CcRun& run, TreeNode* condition, TreeNode* then_value, TreeNode* else_value);
// kind: the syntax-tree node kind of the operator.
TreeNode* expr_binary(CcRun& run, intptr_t kind, TreeNode* left, TreeNode* right);
TreeNode* expr_unary(CcRun& run, intptr_t kind, TreeNode* operand);
TreeNode* expr_cast(CcRun& run, TreeNode* type, TreeNode* operand);
// value 315 ++, 319 --.
TreeNode* expr_prefix_step(CcRun& run, intptr_t value, TreeNode* operand);
TreeNode* expr_postfix_step(CcRun& run, intptr_t value, TreeNode* operand);
TreeNode* expr_vararg_address(CcRun& run);
TreeNode* expr_sizeof(CcRun& run, TreeNode* operand, bool of_type);
TreeNode* expr_alignof(CcRun& run, TreeNode* operand, bool of_type);
TreeNode* expr_subscript(CcRun& run, TreeNode* array, TreeNode* index);
// arguments nullptr for ().
TreeNode* expr_call(CcRun& run, TreeNode* function, TreeNode* arguments);
TreeNode* expr_member(CcRun& run, TreeNode* object, IdentRec* member, bool arrow);
TreeNode* argument_first(CcRun& run, TreeNode* argument);
TreeNode* argument_append(CcRun& run, TreeNode* list, TreeNode* argument);
TreeNode* expr_ident(CcRun& run, IdentRec* name);
TreeNode* string_concat(CcRun& run, TreeNode* left, TreeNode* right);

}  // namespace cc
