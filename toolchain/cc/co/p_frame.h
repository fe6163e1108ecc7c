// The stack frame: offsets from the frame register for the parameters,
// the automatic variables and the spill slots, and the frame size.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct VarRec;

inline constexpr uint8_t kSlotRequested = 0x08;

// A frame slot the lowering or the allocators ask for.
struct SpillSlot {
  SpillSlot* next;
  uint32_t size;
  uint8_t align;  // 1-4
  uint8_t flags;  // kSlotRequested
  uint8_t slot_class;
  bool in_use;    // released slots of a class are taken again
  int32_t offset;
  VarRec* linked;  // takes the same offset
};

struct FrameState {
  SpillSlot* slots = nullptr;  // the current procedure's, in request order
  SpillSlot* slots_tail = nullptr;
};

// A slot of the class, size and alignment for the current procedure: a
// released one that fits, or a new one.
SpillSlot* spill_slot_request(CcRun& run, int slot_class, uint32_t size, int align);
void spill_slot_release(CcRun& run, SpillSlot* slot);

// BE2b and BE2c.
void p_frame_main(CcRun& run);
void p_frame_spill(CcRun& run);

}  // namespace cc
