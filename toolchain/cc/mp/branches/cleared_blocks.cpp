// Blocks no region holds any more removed.
#include "toolchain/cc/mp/branches/cleared_blocks.h"

#include <vector>

#include "toolchain/cc/mp/branches/bitfield_forward.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Flag word B bit 8 is this pass's own mark: no region holds a block
// without it.
constexpr uint16_t kRegionMark = kBlockGenerate;

bool marked(const OudRec* b) { return (b->flags_b & kRegionMark) != 0; }

// A block-scope marker the debugger needs even when its code is gone.
bool protected_sid(const GenRec* g) {
  if (g->h.code != kGoSid) return false;
  const IrRecord* s = op_at(g, 0);
  if (!is_kind(s, kKindSib)) return false;
  const uint8_t k = reinterpret_cast<const SibRec*>(s)->line_kind;
  return k == kSibKindBlockOpen || k == kSibKindBlockClose;
}

bool holds_protected_sid(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g))
    if (protected_sid(g)) return true;
  return false;
}

// The block that keeps a removed block's scope markers in the final run:
// copies of them and an end, in the region of the nearest block before
// it that has one, after the nearest marked block before it.
OudRec* scope_marker_block(CcRun& run, OudRec* b) {
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  n->label = ++run.ir.block_number;
  n->def = b->def;
  n->ref = b->ref;
  n->dbr = b->dbr;
  n->box = b->box;
  OudRec* with_region = b;
  while (with_region && !with_region->region) with_region = with_region->prev;
  n->region = with_region ? with_region->region : nullptr;
  n->nest = with_region ? with_region->nest : nullptr;
  auto* efu = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec)));
  efu->h.code = kGoEfu;
  n->first_op = n->last_op = &efu->h;
  for (GenRec* g = first_op(b); g; g = next_op(g))
    if (protected_sid(g)) {
      GenRec* c = gen_copy(run, g, n, efu, true, false);
      op_slot(c, 0) = &sib_copy(run.ir, &g->h)->h;
    }
  OudRec* before = b->prev;
  while (before && !marked(before)) before = before->prev;
  if (before && n->region) {
    n->region_next = before->region_next;
    before->region_next = n;
    if (before->region && before->region->last == before) before->region->last = n;
  }
  return n;
}

}  // namespace

void UnlinkBlockFromChain(PudRec* pud, OudRec* b) {
  OudRec* p = b->prev;
  OudRec* n = next_block(b);
  if (p) p->h.link = n ? &n->h : nullptr;
  else pud->first_block = n ? &n->h : nullptr;
  if (n) n->prev = p;
  else pud->last_block = p ? &p->h : nullptr;
  b->prev = nullptr;
  b->h.link = nullptr;
}

void LinkBlockAfter(PudRec* pud, OudRec* at, OudRec* b) {
  OudRec* n = at ? next_block(at) : first_block(pud);
  b->prev = at;
  b->h.link = n ? &n->h : nullptr;
  if (at) at->h.link = &b->h;
  else pud->first_block = &b->h;
  if (n) n->prev = b;
  else pud->last_block = &b->h;
}

void MarkRegionBlocks(ScrRec* region) {
  for (OudRec* b = region->first; b; b = b->region_next) b->flags_b |= kRegionMark;
}

void RemoveBlockLinks(CcRun& run, OudRec* block) {
  while (IsdRec* s = block->successors) {
    OudRec* t = s->block;
    if (!t) {
      block->successors = next_isd(s);
      --block->successor_count;
      continue;
    }
    IsdRec* gone = oud_unlink(block, t);
    if (!gone) {
      // An entry the lists disagree on goes all the same.
      block->successors = next_isd(s);
      --block->successor_count;
      continue;
    }
    oud_release(run, gone, nullptr);
    // The first block and a label whose address is taken are entered
    // from elsewhere than their predecessors.
    const bool entered_elsewhere = !t->prev || (t->flags_a & kBlockAddressTaken);
    if (t->predecessor_count == 0 && !entered_elsewhere) t->flags_b &= static_cast<uint16_t>(~kRegionMark);
  }
  block->successor_count = 0;
}

void EmptyBlock(OudRec* block) {
  GenRec* first = first_op(block);
  GenRec* last = last_op(block);
  if (!first || first == last) return;
  first->h.link = &last->h;
  last->prev = &first->h;
}

void DeleteClearedBlocks(CcRun& run, PudRec* pud, uint8_t final) {
  if (!pud || !pud->first_block) return;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  // Without a region tree nothing says which blocks are cleared.
  if (!root || root->h.kind != kKindScr) return;
  for (ScrRec* r = scr_next(1, root); r; r = r == root ? nullptr : scr_next(1, r))
    if (r != root || r->level == 0) MarkRegionBlocks(r);
  auto* exit = reinterpret_cast<OudRec*>(pud->end_block);
  bool removed = false;
  for (OudRec* b = first_block(pud); b && b != exit;) {
    OudRec* next = next_block(b);
    if (marked(b)) {
      b = next;
      continue;
    }
    if (run.mp.sw.mp_debug_mode && holds_protected_sid(b)) {
      if (final) {
        OudRec* keep = scope_marker_block(run, b);
        OudRec* at = b->prev;
        RemoveBlockLinks(run, b);
        UnlinkBlockFromChain(pud, b);
        LinkBlockAfter(pud, at, keep);
        removed = true;
      }
      b = next;
      continue;
    }
    if (b->flags_a & kBlockAddressTaken) {
      // A label whose address is taken stays as an empty block.
      b->region = nullptr;
      RemoveBlockLinks(run, b);
      EmptyBlock(b);
    } else {
      RemoveBlockLinks(run, b);
      UnlinkBlockFromChain(pud, b);
    }
    removed = true;
    b = next;
  }
  for (OudRec* b = first_block(pud); b; b = next_block(b)) b->flags_b &= static_cast<uint16_t>(~kRegionMark);
  // The counts are the optimiser's own inside it, the code output's at
  // the end.
  if (removed) RecountTempUses(pud, final == 0);
}

void DeleteClearedBlocksGo(CcRun& run) { DeleteClearedBlocks(run, run.mp.cur_pud, 0); }

void RunBitFieldPass(CcRun& run, PudRec* pud) {
  if (!run.mp.sw.mp_bitfield || !pud) return;
  int rewritten = 0;
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    rewritten += ForwardBitFieldLoads(run, b, run.mp.sw.mp_bitfield_msg != 0);
  // After the general optimiser the counts are the code output's.
  if (rewritten) RecountTempUses(pud, false);
}

}  // namespace cc
