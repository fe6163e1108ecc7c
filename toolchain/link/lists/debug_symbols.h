// The symbol table of the list phases: the public symbols of every module
// from the resolution, the compiler's debug symbols read back from the
// load module with their basic types, structure and union types, members,
// array dimensions and pointer depths, and the two sorted symbol lists the
// symbol listings of the absolute assembly list walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/resolve/resolution_state.h"
#include "toolchain/link/lists/load_module.h"

namespace lnk {

// The kind byte of a symbol entry.
inline constexpr uint8_t kSymbolClassMask = 0x0F;
inline constexpr uint8_t kPointerDepthShift = 4;
inline constexpr uint8_t kPointerDepthMask = 0x30;
inline constexpr uint8_t kMaxPointerDepth = 3;
inline constexpr uint8_t kStaticStorageMark = 0x40;  // storage 4
inline constexpr uint8_t kStructuredTypeMark = 0x80;  // type above 15, or an array

// Debug symbol classes the listings tell apart.
inline constexpr uint8_t kClassFunction = 0;
inline constexpr uint8_t kClassVariable = 1;
inline constexpr uint8_t kClassMember = 5;
inline constexpr uint8_t kClassBasicArray = 13;  // an array of a basic type

// Type numbers up to this one are the basic types of the parameter records.
inline constexpr uint16_t kLastBasicType = 15;
// What an enumeration is listed as.
inline constexpr uint16_t kIntType = 5;
inline constexpr uint32_t kIntSize = 2;

// Member forms of a member record.
inline constexpr uint8_t kBitFieldMember = 2;

// The symbol table's and the sorted lists' limits.
inline constexpr size_t kSymbolsPerPage = 1024;
inline constexpr size_t kSymbolPages = 2048;
inline constexpr size_t kSortedListLimit = 0x100000;

enum class TypeKind : uint8_t { kStructure = 0, kUnion = 1, kEnumeration = 2 };

struct TypeEntry;
struct LocalEntry;

// One symbol: a public symbol of the link, a debug symbol (which
// takes over the public entry of its assembler-level name) or a member of
// a structure or union type.
struct SymbolEntry {
  uint8_t kind = 0;              // class, pointer depth and the marks above
  uint8_t public_kind = 0xFF;    // of the public list record; 0xFF for none
  uint16_t type_number = 0;
  std::optional<size_t> section;  // section table entry
  uint8_t memory = 0xFF;         // the section's write attribute W: 0, 1 or 3
  uint32_t size = 0;             // bytes; a bit-field's width in bits
  uint32_t address = 0;          // final; a member's offset in its type
  std::string_view name;         // debug symbols with their leading "_"
  uint32_t module = 0;           // module number of the load module
  TypeEntry* type = nullptr;
  // The value text of public kinds 3 to 5.
  bool sign = false;
  uint8_t width = 0;
  uint32_t value = 0;
  // Members: the form (2 a bit-field) and a bit-field's first bit.
  uint8_t member_form = 0;
  uint8_t bit_offset = 0;
  // An array, structure or union symbol or member: its local entry.
  LocalEntry* local = nullptr;
  bool in_public_list = false;

  uint8_t symbol_class() const { return kind & kSymbolClassMask; }
  uint8_t pointer_depth() const { return (kind & kPointerDepthMask) >> kPointerDepthShift; }
  bool structured() const { return (kind & kStructuredTypeMark) != 0; }
};

// An array, structure or union variable or member.
struct LocalEntry {
  uint32_t module = 0;
  uint32_t element_size = 0;
  // The dimensions in order, each its last index; the first runs slowest.
  std::vector<uint32_t> bounds;
  // The array record's type operand.
  uint16_t element_operand = 0;
  SymbolEntry* symbol = nullptr;
  TypeEntry* type = nullptr;  // kept for an enumeration, which the symbol drops
  bool in_local_list = false;
};

// A structure, union or enumeration of a module, from its basic type
// record block.
struct TypeEntry {
  uint32_t module = 0;
  uint16_t type_number = 0;
  uint16_t size = 0;
  TypeKind kind = TypeKind::kStructure;
  bool used = false;
  std::vector<SymbolEntry*> members;  // in declaration order
};

// A parameter record: the size of a basic type of a module.
struct ParameterEntry {
  uint32_t module = 0;
  uint8_t index = 0;
  uint8_t value = 0;
};

// An entry of the public-symbol list.
struct PublicSymbolRef {
  uint32_t module = 0;
  SymbolEntry* symbol = nullptr;
};

// What the symbol table and its listings read of the list information
// tables, beyond the load-module reader's own needs.
struct SymbolSection {
  uint32_t address = 0;             // run address (load address of a copy)
  std::optional<size_t> copy;       // the entry of its read-only copy
  std::string_view name;
  uint8_t memory = 0xFF;            // write attribute W
};
struct SymbolUnit {
  size_t first_section = 0;  // section table entry of its first piece
  size_t section_count = 0;  // pieces and copies
  std::string_view module_name;
  std::optional<long> body_position;  // of its first block header
};
class SymbolTables : public ListUnits {
 public:
  virtual const SymbolUnit* symbol_unit(uint32_t module_number) = 0;
  virtual const SymbolSection* symbol_section(size_t entry) = 0;
};

// Detail numbers of message 999 of the symbol table.
enum SymbolDetail : uint16_t {
  kPublicWidth = 407,
  kTypeListEmpty = 501,
  kTypeMissing = 502,
  kDebugRecordShort = 503,
  kModuleNumberBack = 504,
  kNoParameters = 505,
  kNoCurrentSymbol = 506,
  kSymbolUnitMissing = 507,
  kParameterMissing = 508,
  kSymbolSectionMissing = 509,
  kBlockInBlock = 511,
  kCloseOutsideBlock = 512,
  kBlockCode = 513,
  kStartInBlock = 514,
  kModuleInBlock = 515,
  kParameterInBlock = 516,
  kTypedNotClosed = 517,
  kLinesInBlock = 518,
  kEndInBlock = 519,
  kNameTwice = 601,
};

// The symbol table with its types, parameters and sorted lists; every
// name is a copy in the run's string pool.
class DebugSymbols {
 public:
  // Step 5 of the table building: the public symbols of the module with
  // its own sections, under `module_number`. 0, or 3 after the message.
  int enter_module_publics(LinkContext& run, const ResolutionState& resolution, SymbolTables& tables,
                           const Module& module, uint32_t module_number);

  // The debug reading: the records from the load module's first debug
  // record to its end record, module by module; then both lists sorted
  // (by address under -an, else by name without case) and the types
  // linked. 0, or 3 after the message.
  int read_debug_information(LinkContext& run, LoadModuleReader& reader, SymbolTables& tables);

  // The entry of the name in the module, or null.
  SymbolEntry* find(uint32_t module, std::string_view name) const;

  const std::vector<PublicSymbolRef>& public_list() const { return public_list_; }
  const std::vector<LocalEntry*>& local_list() const { return local_list_; }
  size_t size() const { return symbols_.size(); }
  void clear();

  // The pieces the reading is made of, for the tests' hand-made tables.
  SymbolEntry* add_symbol(LinkContext& run, uint32_t module, std::string_view name);
  SymbolEntry& add_member();
  LocalEntry& add_local(SymbolEntry& symbol);
  TypeEntry& add_type(uint32_t module, uint16_t type_number);
  void add_parameter(const ParameterEntry& entry);
  // The size a parameter record gives the basic type of the module; none
  // (and whether the module has parameter records at all).
  std::optional<uint32_t> basic_size(uint32_t module, uint16_t type, bool* module_has_any = nullptr) const;
  int add_to_public_list(LinkContext& run, SymbolEntry& symbol);
  int add_to_local_list(LinkContext& run, LocalEntry& local);
  // The sort and the type linking that end the reading.
  int finish_reading(LinkContext& run);

 private:
  struct Key {
    uint32_t module;
    std::string_view name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept;
  };
  struct TypeKey {
    uint32_t module;
    uint16_t type_number;
    bool operator==(const TypeKey&) const = default;
  };
  struct TypeKeyHash {
    size_t operator()(const TypeKey& k) const noexcept { return size_t{k.module} << 16 | k.type_number; }
  };
  int link_type(LinkContext& run, SymbolEntry& symbol);
  uint32_t element_size(const LocalEntry& local) const;

  std::deque<SymbolEntry> symbols_;
  std::deque<SymbolEntry> members_;
  std::deque<LocalEntry> locals_;
  std::deque<TypeEntry> types_;
  std::vector<ParameterEntry> parameters_;
  std::unordered_set<uint32_t> modules_with_parameters_;
  std::unordered_map<Key, SymbolEntry*, KeyHash> by_name_;
  std::vector<PublicSymbolRef> public_list_;
  std::vector<LocalEntry*> local_list_;
  std::unordered_map<TypeKey, TypeEntry*, TypeKeyHash> types_by_number_;
  std::unordered_set<uint32_t> modules_with_types_;
  std::unordered_map<TypeKey, uint8_t, TypeKeyHash> basic_sizes_;
  // The resolution's public symbols by defining module, grouped once.
  std::unordered_map<const Module*, std::vector<const Symbol*>> publics_by_module_;
  bool publics_grouped_ = false;
};

}  // namespace lnk
