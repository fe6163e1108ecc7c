// The debug-information model of a loaded absolute module: a header that
// owns the module records, and per module its source files, sections,
// symbols, type records, scopes and line table, with the indexes the
// lookups search. At most one model exists, reached through the engine's
// state; none loaded means every query answers "not found".
//
// Symbols, types, derivations and scopes come from the block pool and live
// until the whole model is unloaded; the tables over them are vectors that
// a module-level unload may drop. Names point into the record readers'
// name pools, which the loader keeps for as long as the model.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/omf/module_reader.h"

struct dbg_type;
struct dbg_symbol;

// The type word of a symbol: a basic type carries bit 31 and its code.
inline constexpr uint32_t kBasicTypeBit = 0x80000000u;
inline constexpr uint32_t kBasicCodeCount = 18;  // codes 0-17
constexpr bool is_basic_type(int32_t type) { return (static_cast<uint32_t>(type) & kBasicTypeBit) != 0; }
constexpr uint32_t basic_code(int32_t type) { return static_cast<uint32_t>(type) & ~kBasicTypeBit; }

// Symbol kinds (bits 0-6 of `kind`); bit 7 ends a type body.
enum SymbolKind : uint8_t {
  kSymFunction = 0,
  kSymVariable = 1,
  kSymLabel = 2,        // a variable of the second record form
  kSymConstant = 3,
  kSymTypeName = 4,
  kSymMember = 5,
  kSymEnumerator = 6,
  kSymAlias = 7,        // register or absolute alias, a parameter
  kSymOther = 8,
  kSymBit = 9,
};
inline constexpr uint8_t kKindMask = 0x7F;
inline constexpr uint8_t kLastOfBody = 0x80;

// Storage classes.
enum Storage : uint8_t {
  kStorageRegister = 1,
  kStorageGlobal = 2,
  kStorageExternal = 3,
  kStorageStatic = 4,
  kStorageStatic5 = 5,
  kStorageFrame = 6,
  kStorageNone = 255,
};

// Symbol flags.
inline constexpr uint8_t kFlagInBody = 0x01;       // declared inside a function body
inline constexpr uint8_t kFlagParamDepth = 0x06;   // parameter-list nesting depth
inline constexpr uint8_t kFlagHidden = 0x08;
inline constexpr uint8_t kFlagOverloaded = 0x20;   // a later namesake has another type
inline constexpr uint8_t kFlagScanned = 0x40;
// Qualifier bits (also a derivation step's low bits).
inline constexpr uint8_t kQualNear = 0x04;
inline constexpr uint8_t kQualFar = 0x08;
inline constexpr uint8_t kQualInterrupt = 0x20;    // on a function

// Derivation step kinds, bits 6-7 of a step's bits.
inline constexpr uint8_t kStepKindMask = 0xC0;
inline constexpr uint8_t kStepArray = 0x00;
inline constexpr uint8_t kStepFunction = 0x40;
inline constexpr uint8_t kStepPointer = 0x80;
inline constexpr uint8_t kStepMemberPointer = 0xC0;

struct dbg_deriv_step {
  uint8_t bits;
  int32_t element_size;
  int32_t dim_count;
  int32_t* dims;  // each dimension's element count
  dbg_deriv_step* next;
};

struct dbg_derivation {
  uint8_t step_count;
  dbg_symbol* owner_function;  // the enclosing function of a static local
  dbg_deriv_step* steps;
  dbg_deriv_step* last;
};

struct dbg_base {
  int32_t type_number;
  uint8_t is_virtual;
  uint8_t base_flag;
  uint8_t offset;
  dbg_type* base_type;
  dbg_base* next;
};

struct dbg_type {
  uint32_t number;
  int32_t base_count;
  dbg_base* bases;
  uint32_t size;
  uint8_t type_kind;  // 1 struct, 2 union, 3 enumeration, 4 class, 5 namespace
  dbg_symbol* tag;
  dbg_symbol* first_member;
  dbg_type* next;
};

struct dbg_symbol {
  uint32_t module;
  uint8_t kind;
  int32_t type;
  dbg_type* type_record;
  uint8_t storage;
  int32_t value;
  uint32_t size;
  int32_t width;
  uint8_t flags;
  uint8_t qualifiers;
  dbg_derivation* derivation;
  dbg_symbol* next;
  const char* name;
  uint8_t access;
  int32_t is_reference;
  const char* display_name;
  int32_t member_class;
  uint32_t static_extra;
  uint32_t member_extra;
  uint8_t param_byte;
  dbg_type* owner_type;
  uint8_t in_class;
  // The byte of a function's block record, read by the frame walk.
  uint8_t block_byte;
};

constexpr uint8_t sym_kind(const dbg_symbol* s) { return s->kind & kKindMask; }

struct dbg_scope {
  uint32_t start;
  uint32_t end;  // inclusive
  uint32_t module;
  dbg_symbol* function;
  dbg_scope* prev;
  dbg_scope* next;
  uint32_t boundary_count;
  uint32_t* boundaries;
  uint32_t frame_register;
  uint32_t stack_register;
  uint32_t frame_value;
};

struct dbg_line {
  int32_t source;
  uint32_t line;
  uint32_t address;
  uint8_t is_statement;
  uint8_t line_kind;
  uint8_t extra1;
  uint8_t extra2;
};

struct dbg_source {
  const char* recorded_path;
  const char* file_name;  // the file-name part of the recorded path
  std::unique_ptr<char[]> replacement;
  uint32_t replacement_state;  // 0 none, 1 a replacement path, else as set
  std::unique_ptr<char[]> file_name_copy;
};

// Section attributes.
inline constexpr uint16_t kSectionSized = 0x400;
constexpr uint8_t section_kind(uint16_t attributes) { return (attributes >> 4) & 0xF; }
constexpr uint8_t section_subkind(uint16_t attributes) { return attributes & 0xF; }
inline constexpr uint8_t kSectionCode = 0;
inline constexpr uint8_t kSectionStack = 2;

struct dbg_section {
  uint32_t start;
  uint32_t end;  // inclusive
  uint32_t extra;
  uint16_t attributes;
  uint16_t access;
};

struct dbg_code_range {
  const dbg_section* section;
  uint32_t module;
};

// A name-directory entry of on-demand mode.
enum NameEntryKind : uint8_t { kNameGlobal = 1, kNameStatic = 2, kNameType = 3 };
struct dbg_name_entry {
  int32_t module;
  uint8_t kind;
  const char* name;
  const char* display_name;
  dbg_symbol* found;
  dbg_name_entry* next;
};

enum dbg_load_state : uint8_t { kNotLoaded = 0, kLoaded = 1, kLoadFailed = 2 };
inline constexpr uint8_t kLanguageAsm = 0, kLanguageC = 1, kLanguageCpp = 2, kLanguageOther = 255;

struct dbg_module {
  int32_t number = 0;
  const char* name = "";
  uint8_t reserved = 0;
  uint8_t language = kLanguageOther;
  uint8_t model_flags = 0;
  std::vector<dbg_source> sources;
  std::vector<dbg_section> sections;  // at least one slot
  uint32_t section_count = 0;
  uint8_t has_debug = 0;
  uint8_t load_state = kNotLoaded;
  int32_t static_count = 0;
  // The name directory (on-demand mode) and the module's slices of the
  // header's arrays.
  uint32_t dir_count = 0, dir_display_count = 0;
  dbg_name_entry* dir_list = nullptr;
  dbg_name_entry** dir_by_name = nullptr;
  dbg_name_entry** dir_by_display = nullptr;
  uint32_t type_count = 0;
  omf::OmfRecordPtr start_record;
  dbg_symbol* symbols = nullptr;
  dbg_symbol* symbols_tail = nullptr;
  std::vector<dbg_symbol*> vars_by_name;
  std::vector<dbg_symbol*> syms_by_address;
  std::vector<dbg_symbol*> vars_by_display;
  dbg_scope* scopes_head = nullptr;
  dbg_scope* scopes_tail = nullptr;
  // The scopes in list order, and the greatest end among each one and
  // those before it: the first scope holding an address is found by a
  // binary search.
  std::vector<dbg_scope*> scope_index;
  std::vector<uint32_t> scope_max_end;
  dbg_type* types_head = nullptr;
  dbg_type* types_tail = nullptr;
  // The types by number, the first of a number kept.
  std::unordered_map<uint32_t, dbg_type*> types;
  uint32_t highest_type = 0;
  uint32_t line_count = 0;
  std::vector<int32_t> lines_per_source;
  std::vector<dbg_line> lines;            // per file by line, then the sentinel
  std::vector<dbg_line*> lines_by_address;
  std::vector<dbg_line*> lines_of_source;
  std::vector<dbg_symbol*> type_names;    // on-demand mode
  // Counts of the readers, for the indexes' sizes.
  uint32_t count_named = 0, count_addressed = 0, count_display = 0, local_names = 0;
  // The basic types' sizes from the module's size records.
  uint8_t basic_sizes[kBasicCodeCount] = {};
};

struct dbg_info {
  uint8_t kind = 0;
  uint16_t version = 0;
  uint32_t module_count = 0;
  uint32_t code_range_count = 0;
  uint8_t entry_known = 0;
  uint32_t entry_module = 0, entry_section = 0;
  int32_t entry_address = 0;
  std::vector<dbg_module> modules;
  std::vector<dbg_module*> modules_by_name;
  std::vector<dbg_code_range> code_ranges;
  int32_t current_module = -1;
  const char* current_module_name = nullptr;
  std::unique_ptr<char[]> current_function_name;
  int32_t current_function_global = 0;
  const char* cpu_name = "";
  uint8_t cpu_abi_flag = 0;
  uint8_t address_size = 0;
  uint8_t language_byte = 3;
  std::vector<int32_t> module_offsets;
  int32_t global_count = 0;
  uint32_t c_module_count = 0;
  uint8_t flags = 0;  // bit 0 on-demand mode
  uint32_t file_size = 0, file_time = 0;
  std::unique_ptr<char[]> file_name;
  uint32_t names_count = 0, names_with_display_count = 0;
  // Full mode: the global type names in order; on-demand mode: the
  // directory's type-name entries.
  std::vector<dbg_symbol*> names;
  std::vector<dbg_name_entry*> name_entries;
  std::vector<dbg_symbol*> names_by_name, names_by_display;
  std::vector<dbg_name_entry*> name_entries_by_name, name_entries_by_display;
  uint32_t local_names_count = 0;
  int32_t local_names_with_display_count = 0;
  std::vector<dbg_name_entry*> local_names_by_name, local_names_by_display;
  // Full mode: every module's name index in one, by name and then module.
  std::vector<dbg_symbol*> named_by_name;
};

inline constexpr uint8_t kOnDemand = 0x01;
// Version 3.1 and above.
inline constexpr uint16_t kVersion31 = 0x0301;
constexpr bool version_is_31(uint16_t version) { return version > 0x0300; }

// The loaded model, or null.
dbg_info* dbg_model();
void dbg_model_set(dbg_info* info);
// The address-size byte of the loaded debug header (0 before a load).
uint32_t dbg_info_flags();

// The module of a number, or null.
dbg_module* dbg_module_at(uint32_t n);
