// Declaration-specifier records, the grammar's stack of them, and the
// join of a declarator's derived types to the specifiers' type.
//
// A declarator, as the grammar's actions build it, is one node of kind
// `delcaration` (63):
//   first      the symbol made for its identifier (nullptr when abstract)
//   type       the outermost derived type (nullptr for a plain name)
//   third()    the innermost derived type, whose `base` is still empty:
//              declarator_finish puts the specifiers' type there
// Each derived level is a fresh pointer, array or function record, never
// shared, so joining and placing qualifiers may change it in place. An
// array's `upper` is its dimension as an integer-constant node (the error
// node after a bad bound, nullptr for []); a function's `upper` is its
// parameter list (ident, parameter and ellipsis nodes through `next`).
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;
struct TreeNode;

struct DeclSpecRec {
  uint8_t rec_tag;  // 180
  uint32_t spec_bits;
  uint16_t squals;
  uint8_t sclass;  // StorageAsWritten
  TypeRec* stype;
  uint16_t serr;
  TypeRec* typedef_type;
  uint32_t has_decl;
  int32_t decl_level;
  uint8_t tag_ref;
  uint8_t in_cast;  // a tag was declared in this specifier-qualifier list
  bool reported;  // the error bits have had their message
};

// Error bits of serr.
inline constexpr uint16_t kSerrDataTypes = 0x01, kSerrCharShortLong = 0x08, kSerrShortLong = 0x10,
                          kSerrSigned = 0x20, kSerrStorageClasses = 0x40, kSerrLong = 0x80,
                          kSerrFundamentalElaborate = 0x100, kSerrElaborates = 0x200,
                          kSerrDuplicateStorage = 0x800, kSerrSameType = 0x1000;

// The specifier stack and the shared error record.
struct DeclSpecState {
  std::vector<DeclSpecRec*> stack;  // grown by 128 entries at a time
  // The stack's depth where each open parameter list began: a list that
  // ended in a syntax error leaves its parameters' records behind.
  std::vector<size_t> list_depths;
  DeclSpecRec* error = nullptr;     // the one record of an erroneous list
  // The names of the identifier list being read (an old-style list holds
  // names only, so one list is read at a time).
  std::unordered_set<const IdentRec*> list_names;
};

// A record holding `int` and nothing else: declarations written without
// specifiers.
DeclSpecRec* spec_default_int(FrontRun& run);

// The declarator's symbol with its full type and the specifiers' storage
// class, or nullptr after a message.
SymbolRec* declarator_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator);
// The same for the declarator of a function definition: an old-style
// identifier list stays on the function type.
SymbolRec* definition_declarator_finish(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator);

// After an accepted initializer (the initializer code calls it): a
// block-scope `extern` declaration with one is worth a warning.
void extern_initializer_check(FrontRun& run, const SymbolRec* sym);

// The declarator's symbol (nullptr for an abstract one or the error node).
SymbolRec* declarator_symbol(const FrontRun& run, const TreeNode* declarator);

}  // namespace cc
