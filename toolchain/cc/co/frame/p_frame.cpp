#include "toolchain/cc/co/frame/p_frame.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/frame/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kDumpBe2b = 0, kDumpBe2c = 1, kDumpDetail = 2;

bool placed(const VarRec* v) { return (v->flags2 & kVar2InFrame) != 0; }

void place_at(VarRec* v, int64_t offset) {
  v->frame_offset = static_cast<int32_t>(offset);
  v->flags2 |= kVar2InFrame;
}

// The parameter entries of the procedure, in declaration order.
const AdeRec* first_parameter(const PudRec* proc) {
  return proc->params ? reinterpret_cast<const AdeRec*>(proc->params->link) : nullptr;
}
const AdeRec* next_parameter(const AdeRec* e) { return reinterpret_cast<const AdeRec*>(e->h.link); }

// The old convention from the running offset: every parameter not yet
// placed at the next even offset.
void stack_parameters(CcRun& run, const AdeRec* e, int64_t offset) {
  for (; e; e = next_parameter(e)) {
    VarRec* v = e->var;
    if (!v || placed(v)) continue;
    offset = (offset + 1) & ~int64_t{1};
    place_at(v, offset);
    offset += n_GetDataSize(run, &v->h);
  }
}

bool word_or_byte(unsigned type) { return type == kDkI1 || type == kDkI2 || type == kDkU1 || type == kDkU2; }
// The register-passed mark, or the allocator's stored-to-frame mark on the
// incoming argument register: the parameter's home is where the prologue
// saves its register.
bool register_passed(const VarRec* v) {
  return (v->flags2 & kVar2RegisterPassed) || (v->arg_reg != kVarArgNone && (v->arg_reg & kVarArgToFrame));
}

void p_param_offsets(CcRun& run, const PudRec* proc) {
  const AdeRec* e = first_parameter(proc);
  if (!e) return;
  const bool far = proc->call_kind == 2;
  if (!(run.be.target_flags & kTargetNewabi) || proc->variadic) {
    stack_parameters(run, e, far ? 6 : 4);
    return;
  }
  // newabi: the first one or two parameters come in RW0 and RW1; those
  // marked register-passed get their homes where the prologue saves the
  // registers, above the saved frame register.
  int64_t offset = 2;
  VarRec* v = e->var;
  const unsigned type = v ? v->h.data_kind : 0;
  if (type == kDkI4 || type == kDkU4 || type == kDkR4) {
    if (register_passed(v) && !placed(v)) {
      place_at(v, 2);
      offset = 6;
    }
    e = next_parameter(e);
  } else if (word_or_byte(type)) {
    if (register_passed(v) && !placed(v)) {
      place_at(v, 2);
      offset = 4;
    }
    e = next_parameter(e);
    if (e && e->var && word_or_byte(e->var->h.data_kind)) {
      VarRec* second = e->var;
      if (register_passed(second) && !placed(second)) {
        place_at(second, offset);
        offset += 2;
      }
      e = next_parameter(e);
    }
  }
  // The return address.
  offset += far ? 4 : 2;
  stack_parameters(run, e, offset);
}

int64_t frame_size_of(const PudRec* proc, int64_t location) {
  return (int64_t{proc->frame_extra} - location + 1) & ~int64_t{1};
}

}  // namespace

SpillSlot* spill_slot_request(CcRun& run, int slot_class, uint32_t size, int align) {
  FrameState& f = run.co.frame;
  for (SpillSlot** link = &f.free_slots; *link; link = &(*link)->free_next) {
    SpillSlot* s = *link;
    if (s->slot_class != slot_class || s->size != size) continue;
    *link = s->free_next;
    s->free_next = nullptr;
    s->in_use = true;
    return s;
  }
  auto* s = static_cast<SpillSlot*>(perm_zalloc_host(run.pools, sizeof(SpillSlot)));
  s->size = size;
  // The frame is only word-aligned at run time: a 64-bit long long's 8
  // counts as 4.
  s->align = static_cast<uint8_t>(align == 8 ? 4 : align > 0 ? align : 1);
  s->flags = kSlotRequested;
  s->slot_class = static_cast<uint8_t>(slot_class);
  s->in_use = true;
  s->number = ++f.slot_count;
  if (f.slots_tail)
    f.slots_tail->next = s;
  else
    f.slots = s;
  f.slots_tail = s;
  return s;
}

void spill_slot_release(CcRun& run, SpillSlot* slot) {
  if (!slot || !slot->in_use) return;
  slot->in_use = false;
  slot->free_next = run.co.frame.free_slots;
  run.co.frame.free_slots = slot;
}

void p_frame_main(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  const bool dump = run.be.control_bit(2, kDumpBe2b);
  const bool detail = run.be.control_bit(2, kDumpDetail);
  if (dump) {
    p_debug_head(run, proc, kBe2b, detail);
    p_debug_before(run, proc, detail, kBe2b);
  }
  p_param_offsets(run, proc);
  FrameLists lists{};
  p_VARsort(run, proc, lists);
  p_SPILLsort(run, lists);
  const int64_t location = p_alloc_main(run, p_join(lists), 0, kBe2b);
  proc->frame_size = static_cast<uint32_t>(frame_size_of(proc, location));
  if (dump) p_debug_after(run, proc, detail, kBe2b);
}

void p_frame_spill(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  const bool dump = run.be.control_bit(2, kDumpBe2c);
  const bool detail = run.be.control_bit(2, kDumpDetail);
  if (dump) {
    p_debug_head(run, proc, kBe2c, detail);
    p_debug_before(run, proc, detail, kBe2c);
  }
  int64_t location = -(int64_t{proc->frame_size} + proc->frame_extra);
  for (SpillSlot* s = run.co.frame.slots; s; s = s->next)
    if ((s->flags & kSlotRequested) && s->offset >= 0 && !(s->flags & kSlotPlaced))
      location = p_alloc_slot(run, s, location);
  proc->frame_size = static_cast<uint32_t>(frame_size_of(proc, location));
  if (dump) p_debug_after(run, proc, detail, kBe2c);
}

}  // namespace cc
