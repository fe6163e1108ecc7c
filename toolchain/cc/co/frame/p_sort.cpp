// The sort of a procedure's frame objects into the allocation class lists.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/frame/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void append(FrameLists& lists, FrameEntry* e, int sort_class) {
  FrameEntry*& tail = lists.tail[e->align][sort_class];
  if (tail)
    tail->next = e;
  else
    lists.head[e->align][sort_class] = e;
  tail = e;
}

// Character arrays of the complex kinds, structures and unions keep
// together after the scalars.
int sort_class_of(const VarRec* v) {
  if (v->flag_word & kVarWFrameKind2) return 2;
  switch (v->h.data_kind) {
    case kDkC8: case kDkC16: case kDkC32: case kDkStruct: case kDkUnion: return 1;
    default: return 0;
  }
}

}  // namespace

FrameEntry* p_new_entry(CcRun& run, void* object, int align, int kind) {
  FrameState& f = run.co.frame;
  if (!f.blocks || f.blocks->used == kFrameEntryBlock) {
    auto* b = static_cast<FrameEntryBlock*>(perm_zalloc_host(run.pools, sizeof(FrameEntryBlock)));
    b->next = f.blocks;
    f.blocks = b;
  }
  FrameEntry* e = &f.blocks->entries[f.blocks->used++];
  e->object = object;
  e->align = static_cast<uint8_t>(align);
  e->kind = static_cast<uint8_t>(kind);
  return e;
}

void p_VARsort(CcRun& run, const PudRec* proc, FrameLists& lists) {
  const int minimum = run.opt.alignment ? run.opt.alignment : 1;
  for (IrRecord* r = proc->vars; r; r = r->link) {
    if (r->kind != kKindVar) continue;
    auto* v = reinterpret_cast<VarRec*>(r);
    int align = n_GetAlign(run, r);
    // The frame is only word-aligned at run time: the 8 of a 64-bit long
    // long (or of a structure holding one) is sorted with the fours.
    if (align == 8) align = 4;
    if (align > 4) co_internal_error(run, kBe2b, "p_sort", "p_VARsort", 360);
    if (align < minimum && !(v->flag_word & kVarWLiteral) && n_GetDataSize(run, r) > static_cast<uint32_t>(align))
      align = minimum;
    append(lists, p_new_entry(run, v, align, kSortVariable), sort_class_of(v));
  }
}

void p_SPILLsort(CcRun& run, FrameLists& lists) {
  for (SpillSlot* s = run.co.frame.slots; s; s = s->next) {
    if (s->align > 4) co_internal_error(run, kBe2b, "p_sort", "p_SPILLsort", 507);
    append(lists, p_new_entry(run, s, s->align ? s->align : 1, kSortSpill), 0);
  }
}

FrameEntry* p_join(FrameLists& lists) {
  FrameEntry* first = nullptr;
  FrameEntry* last = nullptr;
  for (int sort_class = 0; sort_class < 3; ++sort_class)
    for (int align = 4; align >= 1; --align) {
      FrameEntry* head = lists.head[align][sort_class];
      if (!head) continue;
      if (last)
        last->next = head;
      else
        first = head;
      last = lists.tail[align][sort_class];
    }
  if (last) last->next = nullptr;
  return first;
}

}  // namespace cc
