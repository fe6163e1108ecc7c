/*
 * Hands out coordinate ids and answers questions from bit sets indexed by them. The invariance
 * classes rest on the current region's definition set in the run state, so that state must match
 * the region being asked about. InvariantClass judges whole operands and uses LeafInvariantClass
 * for the parts of a memory reference. The single-definition test works instead from the block and
 * region passed in.
 */
#include "toolchain/cc/mp/general/temp_ids.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kAreaDynamic = 5;

void overflow_report(CcRun& run) {
  const MpCoord& c = run.mp.coord;
  std::fprintf(stderr, "! OPT MESSAGE. Coordinate id over-flow \n");
  std::fprintf(stderr, "Overflow ocuurred pud is %s\n", mp_proc_name(run.mp.cur_pud).c_str());
  const struct {
    const char* label;
    int32_t value;
  } rows[] = {
      {"!real situation:bvals_num    ", c.bvals_num},     {"!real situation:bvale_num    ", c.bvale_num},
      {"!real situation:bvgrs_num    ", c.bvgrs_num},     {"!real situation:bvgre_num    ", c.bvgre_num},
      {"!real situation:bvgns_num    ", c.bvgns_num},     {"!real situation:bvgne_num    ", c.bvgne_num},
      {"!reserve think :bvmxn_num    ", c.bvmxn_num},     {"!real situation:algbit_length", c.algbit_length},
      {"!reserve think :glgbit_length", c.glgbit_length},
  };
  // Values print as eight hex digits, so a count of 10 shows as 0000000a.
  for (const auto& r : rows) std::fprintf(stderr, "%s:%8.8x\n", r.label, static_cast<unsigned>(r.value));
}

const BvdRec* scr_def(const ScrRec* s) { return reinterpret_cast<const BvdRec*>(s->def); }

bool in_region_defs(const CcRun& run, int32_t id) {
  const BvdRec* d = run.mp.mps.region.scrdef;
  // Without a definition set no id counts as set in the region, which leans the classes towards
  // kInvInvariant.
  return d && bv_test(d, id);
}

}  // namespace

int32_t NextTempId(CcRun& run) {
  MpCoord& c = run.mp.coord;
  // With bvgne_num 9 and bvmxn_num 10 this call returns 10; the next finds the limit reached, sets
  // overflow and returns 0.
  if (c.bvgne_num < c.bvmxn_num) return ++c.bvgne_num;
  if (run.mp.sw.mp_info_level) overflow_report(run);
  c.overflow = 1;
  return 0;
}

PrgRec* NewGeneratedTemp(CcRun& run, unsigned data_kind) {
  auto* p = reinterpret_cast<PrgRec*>(ir_new_record(run.ir, kKindPrg, static_cast<uint8_t>(data_kind), sizeof(PrgRec)));
  p->cid = static_cast<int16_t>(NextTempId(run));
  p->reg = -1;
  PudRec* pud = run.mp.cur_pud;
  // Linked in at the head, so the newest temporary comes first in the list.
  p->h.link = pud->prgs;
  pud->prgs = &p->h;
  return p;
}

int LeafInvariantClass(CcRun& run, const IrRecord* o) {
  // An absent part cannot vary, so a reference without a base or index still passes.
  // InvariantClass answers kInvUnknown for null instead.
  if (!o) return kInvInvariant;
  switch (o->kind) {
    case kKindVar: {
      const auto* v = reinterpret_cast<const VarRec*>(o);
      if (v->flags1 & kVar1NotPlain) return kInvUnknown;
      if (v->cid < 0) return kInvNoId;
      if (in_region_defs(run, v->cid)) return kInvVarying;
      // Being absent from the definition set settles the matter only for automatic variables; the
      // others stay unknown.
      return v->var_kind == kVkAutomatic ? kInvInvariant : kInvUnknown;
    }
    case kKindCnt:
    case kKindTed: return kInvInvariant;
    case kKindPrg:
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      const int32_t id = operand_cid(o);
      if (id < 0) return kInvNoId;
      return in_region_defs(run, id) ? kInvVarying : kInvInvariant;
    }
    case kKindStd: return (reinterpret_cast<const StdRec*>(o)->flags & kStdShared) ? kInvInvariant : kInvVarying;
    default: return kInvUnknown;
  }
}

int InvariantClass(CcRun& run, const IrRecord* o) {
  if (!o) return kInvUnknown;
  switch (o->kind) {
    case kKindVar:
    case kKindPrg: {
      const int32_t id = operand_cid(o);
      if (id < 0) return kInvNoId;
      if (in_region_defs(run, id)) return kInvVarying;
      if (o->kind == kKindVar && reinterpret_cast<const VarRec*>(o)->area == kAreaDynamic) return kInvVarying;
      const ScrRec* cur = run.mp.mps.region.cur_scr;
      // An id missing from the region's own set must also be missing from the first child's set.
      if (cur && cur->first_child) return bv_test(scr_def(cur->first_child), id) ? kInvVarying : kInvInvariant;
      return kInvInvariant;
    }
    case kKindCnt:
    case kKindTed: return kInvInvariant;
    case kKindStd:
    case kKindCtd: return (reinterpret_cast<const StdRec*>(o)->flags & kStdShared) ? kInvInvariant : kInvVarying;
    case kKindBxd:
    case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(o);
      // The extra part is read only under its flag. A part of any class but kInvInvariant, even
      // kInvVarying, makes the whole kInvUnknown, so this case gives just two answers.
      if ((m->flags & kRefHasExtra) && LeafInvariantClass(run, m->extra) != kInvInvariant) return kInvUnknown;
      if (LeafInvariantClass(run, m->base) != kInvInvariant || LeafInvariantClass(run, m->index) != kInvInvariant)
        return kInvUnknown;
      return LeafInvariantClass(run, o) == kInvInvariant ? kInvInvariant : kInvUnknown;
    }
    case kKindAxd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(o);
      // Zero means no extra part and lies outside the enum. After the early returns e is 0, 1 or 3
      // and b is 1 or 3.
      int e = 0;
      if (m->flags & kRefHasExtra) {
        e = LeafInvariantClass(run, m->extra);
        if (e == kInvVarying || e == kInvUnknown) return e;
      }
      int b = kInvInvariant;
      if (m->base) {
        b = LeafInvariantClass(run, m->base);
        if (b == kInvVarying || b == kInvUnknown) return b;
      }
      switch (LeafInvariantClass(run, o)) {
        // With an invariant own id and a base of class 3, an extra part of class 1 gives
        // kInvVarying, while no extra part gives kInvInvariant.
        case kInvInvariant: return e == 0 || (e == 1 && b == 1) ? kInvInvariant : kInvVarying;
        case kInvVarying: return b == 1 ? kInvNoId : kInvVarying;
        case kInvNoId: return e == 0 || (e == 3 && b == 3) ? kInvNoId : kInvVarying;
        default: return kInvUnknown;
      }
    }
    default: return kInvUnknown;
  }
}

bool OnlyDefinitionInRegion(CcRun& run, const GenRec* op, const OudRec* block, const ScrRec* region) {
  const IrRecord* r = op_at(op, 0);
  if (!r || !(is_var_or_prg(r) || is_memref(r))) return false;
  const int32_t t = operand_cid(r);
  // Id 0 is shared by the memory item and the temporaries made after an overflow, so it cannot
  // single out one definition; a negative id has no bit to test.
  if (t <= 0) return false;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  // The block's own set may hold op's definition too, so its operations are tested one by one.
  // Other blocks and child regions are judged by their stored def sets, which must be up to date.
  for (const GenRec* g = first_op(block); g; g = next_op(g)) {
    if (g == op || is_marker(g)) continue;
    bv_reset(run, d);
    gen_sets(run, g, d, nullptr);
    if (bv_test(d, t)) return false;
  }
  for (const OudRec* b = region->first; b; b = b->region_next)
    if (b != block && b->def && bv_test(bvd(b->def), t)) return false;
  for (const ScrRec* c = region->first_child; c; c = next_sibling(c))
    if (c->def && bv_test(scr_def(c), t)) return false;
  return true;
}

}  // namespace cc
