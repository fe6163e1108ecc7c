// BE4b: the simple register allocation of the pseudo registers left in
// the instructions, with spills, the used registers, the leaf
// optimisation and the registers the prologue saves.
#pragma once

#include <array>
#include <cstdint>

namespace cc {

struct CcRun;
struct Mdt;
struct Mdtc;
struct OudRec;
struct SpillSlot;

void r_be4b(CcRun& run);

// Control set 4.
inline constexpr int kAllocNoRenaming = 2, kAllocNoLeaf = 13, kAllocAlwaysSplit = 14, kAllocDumpBefore = 18,
                     kAllocDumpAfter = 19, kAllocPrintUsage = 22, kAllocPrintResult = 23, kAllocPrintStates = 24,
                     kAllocSpillTrace = 25, kAllocPrintLiveAcrossCall = 26, kAllocLiveAcrossCall = 29,
                     kAllocNoIndirectWide = 30, kAllocStoreBeforeUse = 37;

// The machine registers in the order the allocator tries them.
inline constexpr std::array<int32_t, 8> kAllocationOrder = {0, 1, 4, 5, 7, 2, 6, 3};

// One block (r_simple): the table built, every pseudo register given a
// word register, spilled and reloaded where none is free.
void r_simple_block(CcRun& run, OudRec* block);
void reserve_allocation(CcRun& run, OudRec* block, Mdtc* statement);
void set_register(CcRun& run, OudRec* block, Mdtc* statement, Mdt* operand);
int32_t get_tmp_register(CcRun& run, OudRec* block, Mdtc* statement, int32_t pseudo, int type);

// The word registers the tree touches into `used`; 2- and 4-register
// values, operands with the I/O prefix and, unless `indirect_wide` is
// off, indirect operands through RW0-RW2 that a renamed register could
// not take set `wide`.
void gather_used_register_mdt(CcRun& run, Mdt* tree, std::array<uint8_t, 8>& used, bool& wide);

// Spill slots of the pseudo registers (n_spill): class 5, a byte type
// taking a word.
SpillSlot* n_GetSpill(CcRun& run, int32_t pseudo, int type);
void n_FreeSpill(CcRun& run, int32_t pseudo);
inline constexpr int kSpillClass = 5;
int r_spill_type(int type);

}  // namespace cc
