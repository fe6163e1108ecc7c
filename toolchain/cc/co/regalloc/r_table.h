// The register-node table of one block: where each word register and
// each pseudo register the block's instructions name is defined and used;
// the register classes of the data types; the allocator's numbered
// internal errors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace cc {

struct CcRun;
struct Mdt;
struct Mdtc;
struct OudRec;
struct IrRecord;
struct SpillSlot;

struct Occurrence {
  Occurrence* next;  // newest first
  Mdtc* statement;
  Mdt* operand;  // none for an added-register entry
};

struct RegNodeEntry {
  int32_t first_index = 0;
  int32_t last_index = 0;
  Occurrence* definitions = nullptr;
  Occurrence* references = nullptr;
  int32_t use_count = 0;
  SpillSlot* spill_slot = nullptr;
  bool spilled = false;
  int32_t assigned = -1;
  uint8_t type = 0;
  IrRecord* object = nullptr;
  uint32_t flags = 0;  // kLiveAcrossCall
};
inline constexpr uint32_t kLiveAcrossCall = 0x1;
// Written after a call that follows its first occurrence: the generators
// mark the operand of an instruction that reads and writes it (INCW,
// ADDW, ...) and of a push as a destination, so that the value may be
// read there too and must not sit in a register the call overwrites.
inline constexpr uint32_t kWrittenAfterCall = 0x2;

// What a word register is given to in a block; the dumps print the names.
enum AssignKind : int8_t {
  kAssignNone, kAssignSimple, kAssignLocal, kAssignGlobal, kAssignComplex, kAssignReserve, kAssignAsm,
  kAssignFp, kAssignSp, kAssignReturn, kAssignResult, kAssignArg, kAssignProhibit,
};
// "ASSIGN_NONE" ... "ASSIGN_PROHIBIT"; "?" outside.
const char* assign_kind_name(int kind);

inline constexpr int kWordRegisters = 8;  // RW0-RW7, the allocator's registers
inline constexpr int kLastAllocatable = 7;

// The register state and owner of each word register in one block (the
// block's co_alloc record).
struct BlockAllocation {
  std::array<int8_t, kWordRegisters> state{};
  std::array<int32_t, kWordRegisters> owner{-1, -1, -1, -1, -1, -1, -1, -1};
  BlockAllocation* free_next = nullptr;
};

// Memory for the entries and occurrence records of one table: rewound
// when the table is freed, its chunks kept for the next block.
class AllocArena {
 public:
  void* take(size_t size);
  void rewind() {
    chunk_ = 0;
    used_ = 0;
  }

 private:
  static constexpr size_t kChunk = 32 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  size_t chunk_ = 0;
  size_t used_ = 0;
};

// The table of the block being worked on; built and freed per pass.
struct AllocState {
  // By register number, 0 .. the temporary limit; only the elements in
  // `touched` are set, so that freeing costs what the block used.
  std::vector<RegNodeEntry*> table;
  std::vector<int32_t> touched;
  int32_t limit = 0;  // the temporary limit the table was built for
  OudRec* block = nullptr;
  std::vector<int32_t> live_across_call;
  int32_t call_index = 0;
  std::array<int8_t, kWordRegisters> saved_state{};
  // The statement indexes of the calls, and of the definitions and
  // references of each word register, in statement order: the clash test
  // searches them.
  std::vector<int32_t> call_indexes;
  std::array<std::vector<int32_t>, kWordRegisters> defined_at;
  std::array<std::vector<int32_t>, kWordRegisters> referenced_at;
  AllocArena arena;
  std::vector<std::pair<Mdt*, bool>> walk;  // the tree walks' stack
  std::vector<Mdt*> scan;                   // the stack of the searches inside a walk

  // The procedure's, for BE4b.
  std::array<uint8_t, kWordRegisters> used{};  // the used-register array
  std::array<uint8_t, kWordRegisters> byte_used{};  // used through a byte half (R0-R7)
  bool wide = false;                            // the wide-register flag
  // Set by BE4a for the procedure: optimised (the global allocation ran),
  // and handling 32-bit values.
  bool global_allocation = false;
  bool uses_32bit = false;
  BlockAllocation* free_records = nullptr;
};

// The block's allocation record, made (all registers free, no owner) on
// first asking.
BlockAllocation& r_block_allocation(CcRun& run, OudRec* block);
// The blocks' records back to the free list.
void r_release_block_allocations(CcRun& run);
void r_build_table(CcRun& run, OudRec* block);
void r_free_table(CcRun& run);
// The entry of a register number, none when it has none or lies outside
// the table.
RegNodeEntry* r_entry(CcRun& run, int32_t reg);
void create_rn_inf(CcRun& run, Mdtc* statement, Mdt* operand, int32_t reg, int type, IrRecord* object);

// The word register a machine-register operand stands on (from there it
// covers as many as its type needs): the byte halves R0-R7 and the pairs
// RL0-RL3 on theirs; -1 for the registers the allocator does not track
// (A, SP and the special registers) and for pseudo registers.
int32_t r_word_register(int32_t reg);

// The string and fill instructions, which count in RW0 without naming it.
bool counts_in_rw0(int op);

// A statement that calls: the call and library nodes and the call
// instructions.
bool r_is_call(const Mdt* node);

// The type classes.
int r_get_xregister(CcRun& run, int type);
int r_get_xboundary(CcRun& run, int type);
bool r_register_type(int type);
bool r_result_class(int type);
bool r_second_class(int type);
// Range operations on a per-register array: whether every register the
// type occupies from `first` holds the value, and setting them all.
// Registers past the array are left out.
template <typename Array, typename Value>
bool r_range_test(CcRun& run, const Array& a, int first, int type, Value value) {
  const int n = r_get_xregister(run, type);
  for (int r = first; r < first + n; ++r)
    if (r < 0 || r >= static_cast<int>(a.size()) || a[static_cast<size_t>(r)] != value) return false;
  return true;
}
template <typename Array, typename Value>
void r_range_set(CcRun& run, Array& a, int first, int type, Value value) {
  const int n = r_get_xregister(run, type);
  for (int r = first; r < first + n; ++r)
    if (r >= 0 && r < static_cast<int>(a.size())) a[static_cast<size_t>(r)] = value;
}

// The allocator's numbered internal errors (phase BE4, the number's text
// as the note).
[[noreturn]] void r_error(CcRun& run, int number, const char* module, const char* function, long line);
const char* r_error_text(int number);

}  // namespace cc
