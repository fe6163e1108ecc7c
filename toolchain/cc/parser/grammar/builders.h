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

struct FrontRun;
struct IdentRec;
struct TreeNode;
struct DeclSpecRec;

// --- Translation unit and external declarations ---
void unit_end(FrontRun& run);
// The tag list kept from the last parameter scope.
void tag_list_clear(FrontRun& run);
// After each external declaration: back to file scope (all bindings reset
// when the declaration ended in an error), the temporary pool rewound.
void external_declaration_end(FrontRun& run, bool after_error);
// Recovery at file level: all bindings reset.
void external_bindings_reset(FrontRun& run);
// Recovery at `;` or `}` at file level: back to file scope, the innermost
// scope closed.
void external_recover(FrontRun& run);
// A declarator list without specifiers, declared as int.
void declare_implicit_int(FrontRun& run, TreeNode* declarators);
void file_asm(FrontRun& run, TreeNode* text);

// --- Function definitions ---
// nullptr when the declarator cannot start a function definition.
TreeNode* function_head(FrontRun& run, DeclSpecRec* specifiers, TreeNode* declarator, bool old_style);
void function_body_start(FrontRun& run, TreeNode* head);
void function_body_scope_open(FrontRun& run);
void function_end(FrontRun& run);

// --- Declaration specifiers ---
DeclSpecRec* spec_new_sclass(FrontRun& run, intptr_t sclass);
DeclSpecRec* spec_new_type(FrontRun& run, intptr_t bits);
DeclSpecRec* spec_new_qual(FrontRun& run, intptr_t qual);
DeclSpecRec* spec_typedef_name(FrontRun& run, IdentRec* name);
DeclSpecRec* spec_add_sclass(FrontRun& run, intptr_t sclass, DeclSpecRec* rest);
DeclSpecRec* spec_merge(FrontRun& run, DeclSpecRec* first, DeclSpecRec* rest);
DeclSpecRec* spec_add_qual(FrontRun& run, intptr_t qual, DeclSpecRec* rest);
DeclSpecRec* spec_finish(FrontRun& run, DeclSpecRec* spec);
void spec_push(FrontRun& run, DeclSpecRec* spec);
DeclSpecRec* spec_pop(FrontRun& run);
DeclSpecRec* spec_top(FrontRun& run);
void spec_stack_clear(FrontRun& run);
// A specifier-qualifier list (of a member or a type name) begins; at its
// end it is finished as spec_finish does, marked when a tag was declared
// in it, which a type name reports.
void specifier_qualifier_list_start(FrontRun& run);
DeclSpecRec* specifier_qualifier_list_finish(FrontRun& run, DeclSpecRec* spec);
void decl_without_declarator(FrontRun& run, DeclSpecRec* spec);
void spec_report(FrontRun& run, DeclSpecRec* spec);
// The qualifier bits of a list with one more: the multiple-qualifier and
// conflict warnings.
intptr_t qualifier_add(FrontRun& run, intptr_t list, intptr_t qual);
// Typedef names modified by type specifiers are accepted.
bool obsolete_typedef_setting(const FrontRun& run);

// --- Tags, members and enumerators ---
// kind: 0x100 struct, 0x200 union, 0 enum; tag nullptr for none.
DeclSpecRec* tag_reference(FrontRun& run, intptr_t kind, IdentRec* tag, bool body);
DeclSpecRec* struct_complete(FrontRun& run, DeclSpecRec* tag, TreeNode* members);
DeclSpecRec* enum_complete(FrontRun& run, DeclSpecRec* tag, TreeNode* enumerators);
TreeNode* member_list_finish(FrontRun& run, TreeNode* members);
TreeNode* member_list_append(FrontRun& run, TreeNode* list, TreeNode* members);
TreeNode* member_declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator);
TreeNode* member_append(FrontRun& run, TreeNode* list, TreeNode* member);
TreeNode* bitfield_unnamed(FrontRun& run, TreeNode* width);
TreeNode* bitfield_declarator(FrontRun& run, TreeNode* declarator, TreeNode* width);
TreeNode* enumerator_declare(FrontRun& run, IdentRec* name, TreeNode* value);
TreeNode* enumerator_chain(FrontRun& run, TreeNode* list, TreeNode* enumerator);

// --- Declarators ---
TreeNode* declarator_ident(FrontRun& run, IdentRec* name);
TreeNode* declarator_pointer(FrontRun& run, TreeNode* pointer, TreeNode* direct);
// declarator nullptr for the abstract forms; dimension nullptr for [].
TreeNode* declarator_array(FrontRun& run, TreeNode* declarator, intptr_t quals, TreeNode* dimension);
// parameters nullptr for ().
TreeNode* declarator_function(FrontRun& run, TreeNode* declarator, TreeNode* parameters);
TreeNode* declarator_old_style(FrontRun& run, TreeNode* declarator, TreeNode* identifiers);
// inner nullptr for the last `*`.
TreeNode* pointer_make(FrontRun& run, intptr_t quals, TreeNode* inner);
void parameter_scope_open(FrontRun& run);
// A function type with the parameter list; the parameter scope closed.
TreeNode* parameter_part(FrontRun& run, TreeNode* parameters);
TreeNode* parameter_ellipsis(FrontRun& run);
TreeNode* parameter_declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, bool abstract);
TreeNode* parameter_node(FrontRun& run, TreeNode* parameter);
TreeNode* param_list_append(FrontRun& run, TreeNode* list, TreeNode* parameter);
// list nullptr for the first identifier.
TreeNode* identifier_list_append(FrontRun& run, TreeNode* list, IdentRec* name);

// --- Object declarations and initializers ---
void declare_plain(FrontRun& run, TreeNode* declarator);
void declare_with_initializer(FrontRun& run, TreeNode* declarator);
void initializer_finish(FrontRun& run, TreeNode* declarator, TreeNode* initializer);
TreeNode* initializer_brace(FrontRun& run, TreeNode* list, bool trailing_comma);
// list nullptr for the first initializer.
TreeNode* initializer_append(FrontRun& run, TreeNode* list, TreeNode* item);
// abstract nullptr without an abstract declarator.
TreeNode* cast_type_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* abstract);

// --- Statements ---
void statement_start(FrontRun& run);
void label_define(FrontRun& run, IdentRec* name);
void case_label(FrontRun& run, TreeNode* value);
void default_label(FrontRun& run);
void block_begin(FrontRun& run);
void block_end(FrontRun& run);
void if_begin(FrontRun& run, TreeNode* condition);
void else_begin(FrontRun& run);
void if_end(FrontRun& run, bool with_else);
void switch_begin(FrontRun& run, TreeNode* value);
void switch_end(FrontRun& run);
void for_init(FrontRun& run, TreeNode* init);
void for_begin(FrontRun& run, TreeNode* condition, TreeNode* step);
void while_begin(FrontRun& run, TreeNode* condition);
void loop_end(FrontRun& run);
void do_begin(FrontRun& run);
void do_end(FrontRun& run, TreeNode* condition);
void goto_statement(FrontRun& run, IdentRec* label);
void continue_statement(FrontRun& run);
void break_statement(FrontRun& run);
void return_statement(FrontRun& run, TreeNode* value);
void expression_statement(FrontRun& run, TreeNode* expression);
void asm_statement(FrontRun& run, TreeNode* text);

// --- Expressions ---
TreeNode* expr_finish(FrontRun& run, TreeNode* expression);
TreeNode* expr_comma(FrontRun& run, TreeNode* left, TreeNode* right);
// kind 9 `=`, 10-19 the compound assignments.
TreeNode* expr_assign(FrontRun& run, intptr_t kind, TreeNode* left, TreeNode* right);
TreeNode* fold_tree(FrontRun& run, TreeNode* expression);
TreeNode* expr_conditional(FrontRun& run, TreeNode* condition, TreeNode* then_value, TreeNode* else_value);
// kind: the syntax-tree node kind of the operator.
TreeNode* expr_binary(FrontRun& run, intptr_t kind, TreeNode* left, TreeNode* right);
TreeNode* expr_unary(FrontRun& run, intptr_t kind, TreeNode* operand);
TreeNode* expr_cast(FrontRun& run, TreeNode* type, TreeNode* operand);
// value 315 ++, 319 --.
TreeNode* expr_prefix_step(FrontRun& run, intptr_t value, TreeNode* operand);
TreeNode* expr_postfix_step(FrontRun& run, intptr_t value, TreeNode* operand);
TreeNode* expr_vararg_address(FrontRun& run);
TreeNode* expr_sizeof(FrontRun& run, TreeNode* operand, bool of_type);
TreeNode* expr_alignof(FrontRun& run, TreeNode* operand, bool of_type);
TreeNode* expr_subscript(FrontRun& run, TreeNode* array, TreeNode* index);
// arguments nullptr for ().
TreeNode* expr_call(FrontRun& run, TreeNode* function, TreeNode* arguments);
TreeNode* expr_member(FrontRun& run, TreeNode* object, IdentRec* member, bool arrow);
TreeNode* argument_first(FrontRun& run, TreeNode* argument);
TreeNode* argument_append(FrontRun& run, TreeNode* list, TreeNode* argument);
TreeNode* expr_ident(FrontRun& run, IdentRec* name);
TreeNode* string_concat(FrontRun& run, TreeNode* left, TreeNode* right);

}  // namespace cc
