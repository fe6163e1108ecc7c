// Declaration-specifier records, the grammar's stack of them, and the
// join of a declarator's derived types to the specifiers' type.
#pragma once

#include <cstdint>

#include "toolchain/cc/parser/scopes.h"
#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun;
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
  uint8_t in_cast;
};

// The specifier stack and the shared error record.
struct DeclSpecState {};

// The declarator's symbol with its full type and the specifiers' storage
// class, or nullptr after a message.
SymbolRec* declarator_finish(CcRun& run, DeclSpecRec* spec, TreeNode* declarator);

}  // namespace cc
