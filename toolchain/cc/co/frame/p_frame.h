// The stack frame: offsets from the frame register for the parameters,
// the automatic variables and the spill slots, and the frame size.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct VarRec;

// A slot's flag bits: placed in the frame, and asked for (only asked-for
// slots get an offset).
inline constexpr uint8_t kSlotPlaced = 0x04, kSlotRequested = 0x08;

// A frame slot the lowering or the allocators ask for.
struct SpillSlot {
  SpillSlot* next;  // the procedure's slots, in request order
  uint32_t size;
  uint8_t align;  // 1-4
  uint8_t flags;  // kSlotPlaced, kSlotRequested
  uint8_t slot_class;
  bool in_use;    // released slots of a class are taken again
  int32_t offset;
  VarRec* linked;  // takes the same offset
  SpillSlot* free_next;  // the released slots
  uint32_t number;       // 1, 2, ... in request order, for the dumps
};

// An entry of the sort and of the placed list: a variable (kind 1) or a
// spill slot (kind 3).
inline constexpr uint8_t kSortVariable = 1, kSortSpill = 3;
struct FrameEntry {
  FrameEntry* next;         // the allocation class list, then the joined sequence
  FrameEntry* placed_next;  // the placed objects, last placed first
  void* object;
  uint8_t align;
  uint8_t kind;
};
inline constexpr int kFrameEntryBlock = 50;
struct FrameEntryBlock {
  FrameEntryBlock* next;
  int used;
  FrameEntry entries[kFrameEntryBlock];
};

// Reset by the driver at each procedure.
struct FrameState {
  SpillSlot* slots = nullptr;  // the current procedure's, in request order
  SpillSlot* slots_tail = nullptr;
  SpillSlot* free_slots = nullptr;
  uint32_t slot_count = 0;
  FrameEntryBlock* blocks = nullptr;  // the entries of the current procedure
  FrameEntry* placed = nullptr;       // last placed first
};

// A slot of the class, size and alignment for the current procedure: a
// released one of the same class and size, or a new one.
SpillSlot* spill_slot_request(CcRun& run, int slot_class, uint32_t size, int align);
void spill_slot_release(CcRun& run, SpillSlot* slot);

// BE2b and BE2c.
void p_frame_main(CcRun& run);
void p_frame_spill(CcRun& run);

}  // namespace cc
