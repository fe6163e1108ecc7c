// What the specifier, declarator and parameter code shares among its own
// files: the reporters it uses and the specifier records' helpers.
#pragma once

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"

namespace cc {

// The type-specifier bits of the tagged kinds: struct, union, class, enum.
inline constexpr uint32_t kTagSpecBits = kSpecStruct | kSpecUnion | 0x400 | 0x800;

// A struct or union whose tag was declared inside a block.
bool of_block_scope(const TypeRec* type);

void diag_warn(FrontRun& run, uint16_t number, const DiagArgs& args = {});
void diag_error(FrontRun& run, uint16_t number, const DiagArgs& args = {});

// The shared record of an erroneous specifier list; a missing record
// counts as one.
DeclSpecRec* spec_error_record(FrontRun& run);
bool spec_is_error(FrontRun& run, const DeclSpecRec* rec);
// The error bits' messages, once a record, naming the declarator
// ("(noname)" for nullptr).
void spec_report_named(FrontRun& run, DeclSpecRec* spec, const char* name);

// Arrays are passed as pointers to their element, functions as pointers
// to them.
TypeRec* adjusted_parameter_type(FrontRun& run, TypeRec* type);

// The node of a declarator with no derived type yet.
TreeNode* declarator_node(FrontRun& run, SymbolRec* sym);
// The innermost derived level of a declarator, whose base is still empty.
TypeRec* declarator_hole(const TreeNode* declarator);
// Puts `level` (a derived type whose innermost level is `inner`) inside
// the declarator's innermost level.
void declarator_wrap(TreeNode* declarator, TypeRec* level, TypeRec* inner);

// The finished type of a declarator (nullptr: the specifiers' type
// alone) over the specifiers' type, or nullptr after an error message.
struct FinishContext {
  bool definition = false;  // an old-style list stays on the outer function type
  bool cast = false;        // a type name: no local-variable placement, no W1272
  bool member = false;      // a struct or union member: no local-variable placement
};
TypeRec* finish_type(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, const FinishContext& how);

}  // namespace cc
