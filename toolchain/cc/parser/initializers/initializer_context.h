// The working state of one initializer, from init_symbol to its end, and
// the steps the initializer files share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;

inline constexpr uint8_t kNodeInitialBrace = 76;

// Aggregates nested deeper than this are refused rather than walked: the
// walk recurses once per level of the object's type.
inline constexpr int kInitNestingMost = 2000;

struct Initializing {
  FrontRun& run;
  SymbolRec* sym;
  InitItem* head = nullptr;
  InitItem* tail = nullptr;
  bool failed = false;         // an error that stops the whole initializer
  bool braced = false;         // the initializer began with a brace
  bool uninitialized = false;  // some bytes take no initial value
  bool pack;                   // Fpack-member
  bool big;                    // Fbig-endian (never with pack)
  int depth = 0;
  // The bit-field accumulator: the value, the byte offset of its storage
  // unit, the offset inside the unit and the bytes still to be emitted.
  uint32_t acc = 0;
  bool active = false;
  long unit = 0;
  long inner = 0;
  long pending = 0;

  Initializing(FrontRun& r, SymbolRec* s);

  // The diagnostics of the initializer, %Z being "initialization".
  void error(uint16_t number, DiagArgs args = {});
  void warning(uint16_t number, DiagArgs args = {});
  std::string name() const;  // %D of the symbol
  std::string type_text(const TypeRec* type) const;

  void item_append(void* value, CntRec* count);
  void item_append(void* value, long count);
  // Nothing for a zero byte count.
  void zero_fill(long bytes);

  // The accumulator's flushes.
  void flush_rest();
  void flush_to(long limit);
  void flush_be(long limit);
  void accumulator_clear();
};

// An element chain position: an `initializer' node or a bare value.
TreeNode* init_object(Initializing& in, SymbolRec* prev, SymbolRec* member, TypeRec* type, TreeNode* elems);
TreeNode* init_array(Initializing& in, TypeRec* type, TreeNode* elems);
TreeNode* init_struct_union(Initializing& in, TypeRec* type, TreeNode* elems);
// The bit-field member's constant ORed into the accumulator.
void bitfield_store(Initializing& in, SymbolRec* prev, SymbolRec* member, TreeNode* value);
// The value as static data allows it, or nullptr after the message.
TreeNode* address_constant(Initializing& in, TreeNode* expr);
// The address of a string literal, offset 0.
TreeNode* string_address(Initializing& in, TreeNode* string);
// The folding of a static datum's value, with the near-to-far rule.
TreeNode* static_value_fold(Initializing& in, TreeNode* value);

// Sizes and shapes the files ask about.
long type_size(FrontRun& run, const TypeRec* type);
bool is_aggregate_type(const TypeRec* type);
bool is_char_kind(const TypeRec* type);
bool is_bitfield_member(const SymbolRec* member);
long member_offset(const SymbolRec* member);
// Whether the string literal may initialize an array of the element type.
bool string_matches(FrontRun& run, const TypeRec* element, const TreeNode* string);
// The `initializer' node's value, the position moved to it.
TreeNode* element_value(Initializing& in, TreeNode* elems);

// Where an aggregate's elements begin: inside a brace (the list is then
// braced and `after` is what follows the brace in the caller's chain), or
// the caller's own chain, which the walk then consumes (`inner`).
struct ElementChain {
  bool opened = false;  // elems is a brace or an initializer node
  TreeNode* chain = nullptr;
  TreeNode* after = nullptr;
  bool braced = false;
  bool inner = false;
};
ElementChain open_elements(Initializing& in, TreeNode* elems);

// The finished item list: constants and address records in place of the
// nodes (each item once).
void finish_items(FrontRun& run, SymbolRec* sym, InitItem* list);

}  // namespace cc
