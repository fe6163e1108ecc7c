// The symbol table: every name the assembler proper knows, the user's
// labels, constants, section, group and register-list names, and the
// reserved words (registers and operator words) that the scanner must find
// in any spelling. Beside it, the reference chains of the cross-reference
// list and the end-of-front-end numbering of externals.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ascii.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct Token;
struct SectionRecord;
struct SymbolEntry;

enum SymbolKind : uint32_t {
  kSymUndefined = 0,   // known only by references
  kSymAbsolute = 1,    // .EQU, or a label in a dummy section
  kSymAbsLabel = 2,    // label in an absolute section
  kSymRelLabel = 3,    // label in a relocatable section
  kSymImported = 4,
  kSymSection = 5,
  kSymRegList = 6,     // .REG
  kSymGroup = 7,       // section group
  kSymRegister = 8,
  kSymSizeof = 9,
  kSymBitadr = 10,
  kSymBitpos = 11,
  kSymPage = 12,
  kSymBnksec = 13,
  kSymBnksym = 14,
};
// Kinds above this one are reserved words.
constexpr uint32_t kSymLastUserKind = kSymGroup;

enum SymbolFlag : uint8_t {
  kSymFlagImported = 0x01,
  kSymFlagExported = 0x02,
  kSymFlagGlobal = 0x04,
  kSymFlagReferenced = 0x08,
  kSymFlagDebug = 0x10,      // defined while debug information was on
  kSymFlagBit = 0x20,        // bit label
  kSymFlagDummy = 0x40,      // belongs to a dummy section
  kSymFlagDirective = 0x80,  // defined by .EQU, .REG, a section or a group
};

enum SymbolMoreFlag : uint8_t {
  kSymInStructure = 0x01,
  kSymInGroup = 0x02,
};

// A member of a section group's list.
struct GroupMember {
  GroupMember* next = nullptr;
  SymbolEntry* symbol = nullptr;
};

struct SymbolEntry {
  SymbolEntry* next = nullptr;   // chain of the hash bucket
  uint32_t hash = 0;
  uint32_t kind = kSymUndefined;
  uint8_t flags = 0;
  uint8_t more = 0;
  uint8_t group = 0;
  uint32_t bit_value = 0;
  uint16_t file = 0;
  uint32_t position = 0;
  uint32_t last_reference = 0;   // 0: none
  // Where branch sizing keeps this label's entry, so that its lookup is an
  // index and not a hash; the sizer checks the entry still names this
  // symbol. It sits in what was padding, keeping the entry's size.
  mutable uint32_t osy_label = 0;
  SectionRecord* section = nullptr;
  uint32_t value = 0;
  // The number postfix items know this entry by (SymbolRef), 0 until one
  // names it; in what was padding. A copy is another entry and gets a
  // number of its own.
  struct ItemNumber {
    uint32_t n = 0;
    ItemNumber() = default;
    ItemNumber(const ItemNumber&) {}
    ItemNumber& operator=(const ItemNumber&) { return *this; }
  };
  mutable ItemNumber item_number;
  GroupMember* members = nullptr;  // a section group's list (kind 7)
  std::string name;                // exactly as written
  uint16_t line = 0;
};

static_assert(sizeof(SymbolEntry) == 104, "the item number sits in what was padding");

struct Reference {
  uint32_t previous = 0;   // the symbol's reference before this one
  uint32_t position = 0;   // statement position of the referencing statement
};

// The lookup index of the symbol table: open addressing over a hash that
// spreads names well (the table's own name hash is a sum of bytes, so
// names like L1/L2 crowd together). A lookup reads one slot and the entry
// it points at; a node-based map would chase three pointers, each a cache
// miss in a large program. Entries are never removed.
class SymbolIndex {
 public:
  SymbolEntry* find(std::string_view name) const;
  // With the name's `spread` already known (a caller that walks the name's
  // bytes anyway folds them in with `spread_step`).
  SymbolEntry* find(std::string_view name, uint32_t hash) const;
  // The name must not be in the index yet.
  void insert(std::string_view name, SymbolEntry* entry);
  size_t size() const { return count_; }

  // FNV-1a.
  static constexpr uint32_t kSpreadSeed = 2166136261u;
  static constexpr uint32_t spread_step(uint32_t h, unsigned char c) { return (h ^ c) * 16777619u; }
  static constexpr uint32_t spread(std::string_view name) {
    uint32_t h = kSpreadSeed;
    for (const char c : name) h = spread_step(h, static_cast<unsigned char>(c));
    return h;
  }

 private:
  struct Slot {
    uint32_t hash = 0;
    SymbolEntry* entry = nullptr;
  };
  void place(uint32_t hash, SymbolEntry* entry);
  std::vector<Slot> slots_;   // a power of two, at most half full
  size_t count_ = 0;
};

struct SymbolTable {
  static constexpr uint32_t kBuckets = 701;
  std::array<SymbolEntry*, kBuckets> heads{};
  std::array<SymbolEntry*, kBuckets> tails{};
  std::deque<SymbolEntry> entries;        // stable addresses, never freed
  std::deque<GroupMember> group_members;
  SymbolEntry* cache = nullptr;           // the entry found or made last
  // The buckets keep the table's order, which the numbering of externals
  // and the symbol lists follow; lookups go through this index, since a
  // large source puts a hundred names on every one of the 701 chains.
  SymbolIndex index;
  // The registers and operator words alone: the scanner asks for every
  // name it reads whether it is one, and this small index stays in the
  // cache where the whole table's would not.
  SymbolIndex words;
  // References numbered from 1; entry 0 is unused. The table grows as
  // needed, so a large but valid source never runs out of references.
  std::vector<Reference> references;
  uint32_t reference_counter = 0;
  uint32_t export_count = 0;
  uint32_t external_count = 0;
  uint32_t symbol_count = 0;
  bool symundef = true;                   // option msymundef
  size_t longest_reserved = 0;            // no longer name can be a reserved word
  // By first byte, the lengths of the names in `words` (bit n for n bytes,
  // bit 63 for 63 or more): most names the scanner reads are mnemonics and
  // labels, and this answers them without a hash.
  std::array<uint64_t, 256> word_lengths{};
  // The words of `words` of one to eight bytes once more, open-addressed
  // by the word's bytes packed into a number (first byte lowest) beside its
  // length: the scanner's look-up of a short name then compares numbers,
  // not strings in entries spread over memory. A power of two, at most
  // half full.
  struct ShortWord {
    uint64_t key = 0;
    size_t length = 0;
    SymbolEntry* entry = nullptr;
  };
  std::vector<ShortWord> short_words;
  size_t short_word_count = 0;
};

// Clears the buckets and the references and reads option msymundef.
void symbols_init(FeRun& run);

SymbolEntry* look_up(FeRun& run, std::string_view name);
SymbolEntry* look_up_upper(FeRun& run, std::string_view name);
// A register or operator word of that name in any spelling, or nullptr
// (also for a user's symbol that the upper-case text happens to name).
SymbolEntry* look_up_reserved(FeRun& run, std::string_view name);
// A register or operator word of that name in any spelling, or nullptr.
SymbolEntry* look_up_word(FeRun& run, std::string_view name);

// The bit of `word_lengths` for a name of `length` bytes.
constexpr uint64_t word_length_bit(size_t length) { return uint64_t{1} << (length < 63 ? length : 63); }

// False where look_up_word must answer nullptr by the name's length, and
// its first byte and length, alone: it starts with these tests, and a
// scanner that asks for every name it reads is spared the call for most.
inline bool may_be_word(const SymbolTable& t, std::string_view name) {
  if (name.size() > t.longest_reserved) return false;
  return name.empty() || (t.word_lengths[plat::ascii_upper(static_cast<unsigned char>(name[0]))] & word_length_bit(name.size()));
}

struct MadeSymbol {
  SymbolEntry* entry = nullptr;
  bool existed = false;   // the name was known: entry is the old one
};
MadeSymbol make_symbol(FeRun& run, std::string_view name);

// The result of refer: a reserved word's kind (above 7), 0 for a new or
// undefined symbol, -1 for a defined one.
struct Referred {
  SymbolEntry* entry = nullptr;
  int result = 0;
};
Referred refer(FeRun& run, std::string_view name);

SymbolEntry* enter_reserved_word(FeRun& run, std::string_view name, uint32_t kind);
// 0, or the existing kind when the name was already defined.
int enter_register(FeRun& run, std::string_view name, uint32_t index, uint8_t group);

// The define operations give 0, or the existing kind (or -1 where noted)
// when the name cannot be defined; `out` receives the entry either way.
int define_label(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int define_constant(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int define_register_list(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int define_section_name(FeRun& run, const Token& token, SectionRecord* section,
                        SymbolEntry** out = nullptr);
int define_section_group(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int declare_export(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int declare_global(FeRun& run, const Token& token, SymbolEntry** out = nullptr);
int declare_import(FeRun& run, const Token& token, SymbolEntry** out = nullptr);

void withdraw_export(FeRun& run, SymbolEntry& entry);
// Only for an absolute symbol (kind 1); else -1.
int make_section_relative(SymbolEntry& entry, uint32_t kind, SectionRecord* section, uint32_t value);
uint32_t relative_value(const SymbolEntry& entry);

// The user's symbols (no section names, no reserved words) that `keep`
// accepts, in the table's order: bucket by bucket, each chain in the order
// its names were made, which is the order of the object's lists.
using SymbolFilter = bool (*)(const SymbolEntry&);
std::vector<SymbolEntry*> symbols_in_table_order(FeRun& run, SymbolFilter keep);

SectionRecord* section_of(const SymbolEntry& entry);

// End of the front end: globals, exports and imports are settled and the
// externals numbered from 0 in table order.
void number_externals(FeRun& run);

// Numbers a reference for the cross-reference list (under lcros with a
// listing only).
void note_reference(FeRun& run, SymbolEntry& entry);

// The branch-sizing phase check at a label: a location that differs from
// the label's value ends the run (fatal 902).
void phase_check(FeRun& run, const SymbolEntry& entry);

}  // namespace qasm::fe
