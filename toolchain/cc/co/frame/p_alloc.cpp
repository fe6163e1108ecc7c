// The placement of the sorted frame objects below the frame register.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/frame/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The object's offset: below the location, rounded down to its alignment.
int64_t below(int64_t location, uint64_t size, int align) {
  location -= static_cast<int64_t>(size);
  const int64_t a = align > 0 ? align : 1;
  return -(((-location + a - 1) / a) * a);
}

void note_placed(CcRun& run, FrameEntry* e) {
  e->placed_next = run.co.frame.placed;
  run.co.frame.placed = e;
}

bool floating(unsigned type) { return type == kDkR4 || type == kDkR8 || type == kDkR16; }

// A requested slot, and the variable linked to it at the same offset.
int64_t place_slot(CcRun& run, SpillSlot* s, int64_t location, FrameEntry* e) {
  location = below(location, s->size, e->align);
  s->offset = static_cast<int32_t>(location);
  s->flags |= kSlotPlaced;
  if (VarRec* v = s->linked) {
    v->frame_offset = s->offset;
    v->flags2 |= kVar2InFrame;
  }
  note_placed(run, e);
  return location;
}

}  // namespace

int64_t p_alloc_slot(CcRun& run, SpillSlot* s, int64_t location) {
  return place_slot(run, s, location, p_new_entry(run, s, s->align, kSortSpill));
}

int64_t p_alloc_main(CcRun& run, FrameEntry* e, int64_t location, const char* phase) {
  FrameEntry* next = nullptr;
  for (; e; e = next) {
    next = e->next;
    switch (e->kind) {
      case kSortVariable: {
        auto* v = static_cast<VarRec*>(e->object);
        if (v->var_kind != kVkAutomatic || (v->flags2 & kVar2InFrame)) break;
        // A variable in a register needs no slot, unless it is floating:
        // the floating code works on memory.
        if (v->reg != -1 && !floating(v->h.data_kind)) {
          v->flags2 |= kVar2InFrame;
          break;
        }
        location = below(location, n_GetDataSize(run, &v->h), e->align);
        v->frame_offset = static_cast<int32_t>(location);
        v->flags2 |= kVar2InFrame;
        note_placed(run, e);
        break;
      }
      case kSortSpill: {
        auto* s = static_cast<SpillSlot*>(e->object);
        if ((s->flags & kSlotRequested) && !(s->flags & kSlotPlaced)) location = place_slot(run, s, location, e);
        break;
      }
      default: co_internal_error(run, phase, "p_alloc", "p_alloc_main", 277);
    }
  }
  return location;
}

}  // namespace cc
