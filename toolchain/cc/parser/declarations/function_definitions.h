// Function definitions: the head checked against an earlier declaration,
// the function context set up for the body, the parameters of prototype
// and old-style definitions (with the promoted copies of old-style ones),
// and the prototype lines of Fdecl1/Fdecl2.
//
// A definition moves through: head -> old-style parameter declarations
// (zero or more) -> body start -> body -> end. The current function
// (the scope state's `function`) is set from the head to the end of the
// body.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;
struct DeclSpecRec;
struct TreeNode;

// A function type built over a definition's own parameters.
inline constexpr uint8_t kTflagDefinition = 0x20;

struct FunctionDefinitionState {
  // The definition whose head was accepted, until its body starts:
  // declarations read in between are its old-style parameters.
  SymbolRec* pending = nullptr;
  // The pending definition's identifier list: the entries no declaration
  // has taken yet by name, and the last entry, so that a long list is
  // matched in linear time.
  const SymbolRec* indexed = nullptr;  // whose list the two below index
  struct Unmatched {
    std::vector<TreeNode*> entries;  // in list order
    size_t taken = 0;
  };
  std::unordered_map<const IdentRec*, Unmatched> unmatched;
  TreeNode* list_tail = nullptr;
  // Each defined function's type with its own parameter list (an
  // old-style definition's type has none).
  std::unordered_map<const SymbolRec*, TypeRec*> definition_types;
  // The defined function whose parameters end in `...`.
  bool variable_arguments = false;
};

// Modes of promotion_check: which declaration the prototype is held
// against, as the information line after the warning tells.
enum PromotionMode : int {
  kPromotionEllipsisMode = 0,   // an ellipsis met against an empty list
  kPromotionEmptyDeclaration = 1,  // an empty declaration against a prototype
  kPromotionDefinitionMode = 2,    // a definition's parameters against a prototype
};

// The checked head of a definition, or nullptr after a message: then no
// function is current and the grammar skips the body.
SymbolRec* function_definition_head(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator);
// At the body's opening brace (after the old-style declarations).
void function_definition_body(FrontRun& run, SymbolRec* sym);

// An old-style parameter declaration. The symbol goes into the
// definition's list: the answer is always nullptr, since the parameters
// are sized and allocated when the body starts, and take no initializer.
SymbolRec* declare_param(FrontRun& run, SymbolRec* sym, bool has_init);
// The old-style list's entry naming the symbol takes it; false after
// the redeclaration error.
bool match_param(FrontRun& run, SymbolRec* def, SymbolRec* sym);
// A parameter's written storage class; false after E4183C (the caller
// drops the class).
bool check_param_class(FrontRun& run, SymbolRec* sym, unsigned sclass, unsigned scope);
// Every prototype parameter keeps its type under the default argument
// promotions; the warning and its information line at warning level 4.
bool promotion_check(FrontRun& run, const TreeNode* list, int mode);

// "extern int  f(char a);" on standard output.
void print_prototype(FrontRun& run, SymbolRec* sym, TreeNode* list);

// A parameter bound in the parameter scope. Its declaration statement
// (kept under -g) waits for the body's start, so that the statements
// follow the list's order with each promoted copy's assignment first.
void bind_parameter(FrontRun& run, SymbolRec* sym);

// The definition type of a defined function (nullptr when none).
const TypeRec* definition_type(const FrontRun& run, const SymbolRec* sym);

}  // namespace cc
