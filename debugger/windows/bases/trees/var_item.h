// The record each variable-tree item carries, and its flag word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debugger/windows/bases/trees/tree_store.h"

// Flag word of an item.
inline constexpr uint32_t kItemNodeKindMask = 0x00000FFF;
// The fields do not overlap and can be read separately: 0x80340000 holds class 4 (pointer), radix
// index 3 (decimal in kRadixTable) and the writable bit.
inline constexpr uint32_t kItemClassMask = 0x000F0000, kItemClassShift = 16;
inline constexpr uint32_t kItemRadixMask = 0x00F00000, kItemRadixShift = 20;
inline constexpr uint32_t kItemTypeMask = 0x0F000000, kItemTypeShift = 24;
inline constexpr uint32_t kItemKindMask = 0x30000000, kItemKindShift = 28;
inline constexpr uint32_t kItemWritable = 0x80000000;

// These values are stored in the four class bits, so a new one must not exceed 15.
enum ItemClass : uint32_t {
  kClassArray = 1,
  kClassStruct = 2,
  kClassScalar = 3,
  kClassPointer = 4,
  kClassFifth = 5,
  kClassOtherTyped = 6,
  kClassExpression = 7,
  kClassNotEvaluated = 8,
  kClassLabel = 9,
};

inline uint32_t ItemClassOf(uint32_t flags) { return (flags & kItemClassMask) >> kItemClassShift; }
// The old class is cleared first, but cls is not masked: 16 would spill over and set the lowest
// radix bit.
inline uint32_t WithClass(uint32_t flags, uint32_t cls) { return (flags & ~kItemClassMask) | (cls << kItemClassShift); }
// The field can hold up to 15 while kRadixTable has five entries, so check the index before using
// it there.
inline uint32_t ItemRadixIndex(uint32_t flags) { return (flags & kItemRadixMask) >> kItemRadixShift; }
inline uint32_t ItemTypeIndex(uint32_t flags) { return (flags & kItemTypeMask) >> kItemTypeShift; }
inline uint32_t ItemKind(uint32_t flags) { return (flags & kItemKindMask) >> kItemKindShift; }

// Display radixes by index: 0 leaves the table's default.
inline constexpr int kRadixTable[5] = {0, 2, 8, 10, 16};

// A symbol-window item's symbol; the symbol window derives its own.
struct VarSymbol {
  // Virtual so that a DebVarItem can delete a derived symbol through its base pointer.
  virtual ~VarSymbol() = default;
  std::string name;
};

// Item state bits.
inline constexpr int kStateExpandRequested = 1, kStateRangeSet = 2;

struct DebVarItem : TreeItemData {
  DebVarItem(uint32_t flags_in, const std::string& name_in, int owner_in) : owner(owner_in), flags(flags_in), name(name_in) {}
  int owner = 0;
  uint32_t flags = 0;
  std::string display_name;
  std::string name;
  std::unique_ptr<VarSymbol> symbol;
  int state = 0;
  int monitor = 1;
  std::string scope;
  int element_count = 0;
  int first = -1;
  int last = -1;
  int value_words[2] = {0, 0};
};

// The cast is unchecked: an item's data must be a DebVarItem or null. Null comes back for a null
// item and for one without data.
inline DebVarItem* ItemRecord(const TreeItem* item) {
  return item != nullptr ? static_cast<DebVarItem*>(item->data.get()) : nullptr;
}
