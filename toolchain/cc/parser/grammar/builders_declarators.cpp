// The grammar's entries for declarators, type names and declarations
// without a declarator. A declarator is built inside out as the grammar
// reduces it (decl_specs.h tells its form); declarator_finish joins it
// to the specifiers.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {


bool is_error(const FrontRun& run, const TreeNode* n) { return n == run.trees.error; }

// A level for a new abstract declarator, or the given one.
TreeNode* declarator_or_new(FrontRun& run, TreeNode* declarator) {
  return declarator ? declarator : declarator_node(run, nullptr);
}

// The dimension as the array type keeps it: a constant node, the error
// node after a bad bound, nothing for [].
TreeNode* dimension_node(FrontRun& run, TreeNode* dimension) {
  if (!dimension) return nullptr;
  if (is_error(run, dimension)) return run.trees.error;
  CntRec* bound = array_bound(run, dimension);
  if (!bound) return run.trees.error;
  // The type outlives the declaration, and so does its dimension.
  TreeNode* n = node_alloc_perm(run.trees, kNodeIntConst);
  n->node_kind = kNodeIntConst;
  n->type = run.types.t_int;
  n->first = bound;
  return n;
}

}  // namespace

TreeNode* declarator_ident(FrontRun& run, IdentRec* name) {
  SymbolRec* sym = sym_new(run.scopes);
  sym->ident = name;
  sym->decl_file = stable_file_name(run);
  sym->decl_line = run.diag.state().line;
  return declarator_node(run, sym);
}

TreeNode* pointer_make(FrontRun& run, intptr_t quals, TreeNode* inner) {
  if (inner && is_error(run, inner)) return inner;
  // The first `*` written is the innermost level: `* const *` is a
  // pointer to a const pointer.
  TypeRec* level = type_make(run.types, kTyPointer, static_cast<uint16_t>(quals), nullptr);
  TreeNode* n = declarator_or_new(run, inner);
  declarator_wrap(n, level, level);
  return n;
}

TreeNode* declarator_pointer(FrontRun& run, TreeNode* pointer, TreeNode* direct) {
  if (is_error(run, pointer) || is_error(run, direct)) return run.trees.error;
  if (pointer->type) declarator_wrap(direct, pointer->type, declarator_hole(pointer));
  return direct;
}

TreeNode* declarator_array(FrontRun& run, TreeNode* declarator, intptr_t quals, TreeNode* dimension) {
  if (declarator && is_error(run, declarator)) return declarator;
  TypeRec* level = type_make(run.types, kTyArray, static_cast<uint16_t>(quals), dimension_node(run, dimension));
  TreeNode* n = declarator_or_new(run, declarator);
  declarator_wrap(n, level, level);
  return n;
}

TreeNode* declarator_function(FrontRun& run, TreeNode* declarator, TreeNode* parameters) {
  if ((declarator && is_error(run, declarator)) || (parameters && is_error(run, parameters))) return run.trees.error;
  // A parameter part is already an abstract declarator of one function level.
  if (!declarator && parameters) return parameters;
  TypeRec* level = parameters ? parameters->type : type_make(run.types, kTyFunction, 0, nullptr);
  TreeNode* n = declarator_or_new(run, declarator);
  declarator_wrap(n, level, level);
  return n;
}

TreeNode* declarator_old_style(FrontRun& run, TreeNode* declarator, TreeNode* identifiers) {
  if (is_error(run, declarator) || is_error(run, identifiers)) return run.trees.error;
  TypeRec* level = type_make(run.types, kTyFunction, 0, identifiers ? identifiers->first : nullptr);
  declarator_wrap(declarator, level, level);
  return declarator;
}

TreeNode* cast_type_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* abstract) {
  if (spec_is_error(run, spec) || (abstract && is_error(run, abstract))) return run.trees.error;
  if (spec->in_cast && run.sw.warning_group(4)) diag_warn(run, m::kTypeInCast);
  FinishContext how;
  how.cast = true;
  TypeRec* type = finish_type(run, spec, abstract, how);
  if (!type) return run.trees.error;
  TreeNode* n = declarator_node(run, nullptr);
  n->type = type;
  return n;
}

void decl_without_declarator(FrontRun& run, DeclSpecRec* spec) {
  if (spec_is_error(run, spec)) return;
  block_tag_declaration(run, spec);
  const TypeRec* type = spec->stype;
  const bool tagged = !spec->typedef_type && ((spec->spec_bits & kTagSpecBits) ||
                                               (type && (type->kind == kTyStruct || type->kind == kTyUnion ||
                                                         type->kind == kTyEnum)));
  if (tagged && type && (type->kind == kTyStruct || type->kind == kTyUnion)) {
    const auto* tag = static_cast<const SymbolRec*>(type->upper);
    const bool unnamed = !tag || tag->rec_tag != kTagSymbol || !tag->ident;
    if (unnamed && (run.scopes.level == 0 || spec->sclass || spec->squals)) diag_warn(run, m::kTagNameLacking);
  }
  if (tagged && type && type->kind == kTyEnum && spec->tag_ref)
    diag_warn(run, m::kUselessDeclaration, {type_text(run, type)});
  const bool named_warning = run.profile.empty_declaration_named ? !tagged || spec->sclass || spec->squals
                                                                 : !tagged && !spec->sclass && !spec->squals;
  if (named_warning) diag_warn(run, m::kNoNameInDeclaration);
  if (spec->sclass) diag_warn(run, m::kUselessStorageClass, {int64_t{spec->sclass}});
  if (spec->squals) diag_warn(run, m::kUselessQualifier);
}

}  // namespace cc
