// The register-node table of one block: where each word register and
// each pseudo register the block's instructions name is defined and used;
// the register classes of the data types; the allocator's numbered
// internal errors.
#pragma once

#include <array>
#include <cstdint>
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

// The register state and owner of each word register in one block (the
// block's co_alloc record).
struct BlockAllocation {
  std::array<int8_t, 8> state{};
  std::array<int32_t, 8> owner{-1, -1, -1, -1, -1, -1, -1, -1};
};

// The table of the block being worked on; built and freed per pass.
struct AllocState {
  std::vector<RegNodeEntry*> table;  // by register number, 0 .. the temporary limit
  int32_t limit = 0;                 // the temporary limit the table was built for
  std::vector<int32_t> live_across_call;
  int32_t call_index = 0;
  std::array<int8_t, 8> saved_state{};
  std::array<uint8_t, 8> used{};  // the procedure's used-register array
  bool wide = false;              // the wide-register flag
};

// The block's allocation record, made (all registers free, no owner) on
// first asking.
BlockAllocation& r_block_allocation(CcRun& run, OudRec* block);
void r_build_table(CcRun& run, OudRec* block);
void r_free_table(CcRun& run);
int r_get_xregister(CcRun& run, int type);
int r_get_xboundary(CcRun& run, int type);
bool r_register_type(int type);
// The allocator's numbered internal errors (phase BE4, the number's text
// as the note).
[[noreturn]] void r_error(CcRun& run, int number, const char* module, const char* function, long line);

}  // namespace cc
