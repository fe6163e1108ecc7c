// The IR of one run: where its records come from, their serials, the
// constant tables and caches, the type descriptors and the name table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_kinds.h"

namespace cc {

struct Pools;
struct PhaseState;

// Constant record, kind 17. Small integer kinds hold their value in w[0]
// (w[1] is 0); i8 and u8 the high word in w[0], the low word in w[1]; r4
// its bits in w[0]; r8 and r16 the double in both words; a character
// constant its length in w[0] and the characters right after the record.
struct CntRec {
  IrRecord h;
  uint8_t align;
  uint8_t type2;  // 17: a char constant placed in memory
  uint8_t flags;  // bit 3: made by the optimiser's folding, or placed in memory
  uint32_t w[2];
  const unsigned char* chars() const { return reinterpret_cast<const unsigned char*>(this + 1); }
  unsigned char* chars() { return reinterpret_cast<unsigned char*>(this + 1); }
  // The characters of a character constant (a name record, say).
  std::string_view text() const { return {reinterpret_cast<const char*>(chars()), w[0]}; }
};

inline constexpr unsigned kConstBuckets = 113;

// A hash table whose buckets are windows of one list: the records of a
// bucket are adjacent, from first[b] to last[b].
struct ConstTable {
  CntRec* first[kConstBuckets];
  CntRec* last[kConstBuckets];
  CntRec* head;
  CntRec* tail;
};

enum ConstTableId : uint8_t { kCt1, kCt2, kCt4, kCt8, kCtR4, kCtR8, kCtR16, kCtChar, kConstTables };

// A numeric constant by its table, data kind and value words.
struct ConstKey {
  uint32_t w0, w1;
  uint8_t table, data_kind;
  bool operator==(const ConstKey&) const = default;
};
struct ConstKeyHash {
  size_t operator()(const ConstKey& k) const {
    // The finaliser of splitmix64: every bit of the value reaches the low
    // bits the buckets are taken from.
    uint64_t x = (uint64_t{k.w0} << 32 | k.w1) ^ (uint64_t{k.table} << 8 | k.data_kind) * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(x ^ (x >> 31));
  }
};

// Type descriptor, kind 30.
struct TedRec {
  IrRecord h;
  CntRec* size;
  uint8_t align;
};
inline constexpr unsigned kTedBuckets = 67;
inline constexpr unsigned kBasicTeds = 20;  // data kinds 0 to 19

// Name record, kind 69: the characters and a zero byte follow the record.
struct IfnRec {
  IrRecord h;
  uint16_t length;
  const char* text() const { return reinterpret_cast<const char*>(this + 1); }
  char* text() { return reinterpret_cast<char*>(this + 1); }
};
inline constexpr unsigned kNameBuckets = 113;

// What the dump shows, and where it goes (standard output at start-up).
struct DumpSettings {
  std::FILE* stream = nullptr;
  bool addresses = true;
  bool blocks = true;
  bool procedures = true;
  bool pages = false;
  bool vectors = false;
};

struct IrState {
  DumpSettings dump;
  Pools* pools = nullptr;
  const PhaseState* phase = nullptr;
  std::string program = "ccores";
  uint32_t serial = 0;
  uint32_t block_number = 0;  // every new block takes the next
  uint32_t var_number = 0;    // every new variable takes the next

  ConstTable consts[kConstTables] = {};
  CntRec* small_i4[17] = {};
  CntRec* small_u4[17] = {};
  CntRec* i2_one = {};
  CntRec* i4_cached[7] = {};  // 0, 1, 2, 4, 8, 16, 32
  CntRec* real_zero[3] = {};  // r4, r8, r16
  CntRec* real_one[3] = {};
  uint64_t const_lookups = {};  // table searches, for the caches' sake
  // Every interned record by its value beside the bucket windows, which
  // keep the lists' order but grow with the unit: a unit of a hundred
  // thousand constants or names would walk them for every new one.
  std::unordered_map<ConstKey, CntRec*, ConstKeyHash> const_index;
  std::unordered_map<std::string_view, CntRec*> char_const_index;

  TedRec* basic_ted[kBasicTeds] = {};
  TedRec* ted_hash[kTedBuckets] = {};
  TedRec* policy_cache[6][kBasicTeds] = {};  // policies 1 to 6 for basic kinds
  uint8_t default_align = {};
  bool align_switch_1 = {}, align_switch_2 = {};  // the two switches of policy 4

  IfnRec* name_first[kNameBuckets] = {};
  IfnRec* name_last[kNameBuckets] = {};
  IfnRec* names = {};  // the unit's name list
  IfnRec* names_tail = {};
  std::unordered_map<std::string, IfnRec*> name_index;  // the name up to a zero byte, then its length
};

// Binds the state to the run's pools and phase.
void ir_state_bind(IrState& ir, Pools& pools, const PhaseState& phase, const std::string& program);
// A zeroed record from the perm pool with its header set.
IrRecord* ir_new_record(IrState& ir, uint8_t kind, uint8_t data_kind, size_t size);
// The phase name on standard output, then the internal error.
[[noreturn]] void ir_internal_error(const IrState& ir, uint32_t code);

}  // namespace cc
