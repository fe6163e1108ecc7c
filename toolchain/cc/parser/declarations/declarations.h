// Declarations: storage classes, linkage, redeclaration checks and
// merging, object allocation checks, array bounds, enumerators, and the
// end-of-unit pass over tentative definitions and unused statics.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;
struct DeclSpecRec;
struct TreeNode;

struct DeclarationState {
  // The symbol the initializer being read belongs to, from the `=` of
  // its declarator to the initializer's end; nullptr when the
  // declaration failed.
  SymbolRec* initialized = nullptr;
};

// Answers of compare_redeclaration.
enum Redeclaration : int {
  kRedeclError = 1,     // reported: nothing is declared
  kRedeclHides = 2,     // the new declaration is entered and hides the old one
  kRedeclMerged = 3,    // the old symbol stands for both
  kRedeclOldError = 4,  // the old one's type is the error type: entered as new
};

// %Z codes of the size checks.
inline constexpr int kDeclContextDeclaration = 1, kDeclContextVariable = 5, kDeclContextParameter = 6;

// The scope code's callbacks and the state of a new unit.
void declarations_init(FrontRun& run);

// One init-declarator: the specifiers joined to the declarator, then
// declare_symbol. The symbol an initializer applies to, or nullptr.
SymbolRec* declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator, bool has_init);
SymbolRec* declare_symbol(FrontRun& run, SymbolRec* sym, bool has_init);
// File scope and blocks.
SymbolRec* declare_at(FrontRun& run, SymbolRec* sym, bool has_init);
// The symbol the declaration stands for once checked against the visible
// declaration of its name, or nullptr after an error.
SymbolRec* enter_decl(FrontRun& run, SymbolRec* sym);
void hide_warnings(FrontRun& run, const SymbolRec* old, SymbolRec* sym);
SymbolRec* declare_typedef(FrontRun& run, SymbolRec* sym);

// Redeclarations; `old` is the visible earlier declaration.
int compare_redeclaration(FrontRun& run, SymbolRec* old, SymbolRec* sym);
int merge_linkage(FrontRun& run, SymbolRec* old, SymbolRec* sym, bool same);
// The composite of the two types, or nullptr after the mismatch error.
TypeRec* merge_types(FrontRun& run, SymbolRec* old, SymbolRec* sym);
// `old` goes on standing for both.
void merge_symbols(FrontRun& run, SymbolRec* sym, SymbolRec* old);
int compare_functions(FrontRun& run, SymbolRec* old, SymbolRec* sym);
TypeRec* merge_function_types(FrontRun& run, SymbolRec* old, SymbolRec* sym);

// The size from the type; false after the void-type error.
bool compute_size(FrontRun& run, SymbolRec* sym, int context);
// The allocation check at the end of a declarator.
bool allocate_object(FrontRun& run, SymbolRec* sym, bool initialized);
// A dimension expression's bound, or nullptr after a message.
CntRec* array_bound(FrontRun& run, TreeNode* expression);

// type: the enumeration's. value: the enumerator's constant expression,
// its implicit value made by the caller, or the error node.
SymbolRec* declare_enumerator(FrontRun& run, IdentRec* ident, TreeNode* value, TypeRec* type);
TreeNode* undeclared(FrontRun& run, TreeNode* node);
SymbolRec* implicit_function(FrontRun& run, IdentRec* ident);

void end_of_unit(FrontRun& run);

}  // namespace cc
