#include "toolchain/cc/mp/flow/jwdjsfrp.h"

#include <unordered_set>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kSid = 176, kCont = 181, kReturn = 138, kGoto = 152, kGoadr = 153, kGotbl = 154, kGoext = 155,
                   kGoalt = 156, kStop = 157, kBnpr = 122;
constexpr uint8_t kLineKept217 = 217, kLineKept218 = 218;
constexpr uint16_t kNoThreading = 0x1, kNoRemoval = 0x2, kNoLayout = 0x4;

bool protected_block(const OudRec* b) { return b->flags_a & kBlockProtected; }

void retarget(IrRecord*& slot, OudRec* from, OudRec* to, bool& changed) {
  if (slot == &from->h) {
    slot = &to->h;
    changed = true;
  }
}

void release(IrRecord* o) {
  if (o && o->kind == kKindStd) {
    auto* t = reinterpret_cast<StdRec*>(o);
    if (t->uses) --t->uses;
  }
}

bool kept_line(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (g->h.code != kSid) continue;
    IrRecord* s = gen_operand(g, 0);
    if (!s || s->kind != kKindSib) continue;
    const uint8_t k = reinterpret_cast<const SibRec*>(s)->line_kind;
    if (k == kLineKept217 || k == kLineKept218) return true;
  }
  return false;
}

void unlink_chain(PudRec* p, OudRec* b) {
  OudRec* prev = b->prev;
  OudRec* next = next_block(b);
  if (prev) prev->h.link = next ? &next->h : nullptr;
  else p->first_block = next ? &next->h : nullptr;
  if (next) next->prev = prev;
  else p->last_block = prev ? &prev->h : nullptr;
}

void remove_edge(CcRun& run, OudRec* a, OudRec* b) {
  IpdRec* q = nullptr;
  for (IpdRec* e = b->predecessors; e; e = next_ipd(e))
    if (e->block == a) q = e;
  IsdRec* s = oud_unlink(a, b);
  oud_release(run, s, q);
}

}  // namespace

void MoveLink(CcRun& run, OudRec* from, OudRec* old_to, OudRec* new_to) {
  remove_edge(run, from, old_to);
  oud_link(run, from, new_to);
}

void ThreadJumpBlock(CcRun& run, OudRec* j) {
  if (j->successor_count != 1 || !j->successors) return;
  OudRec* t = j->successors->block;
  if (t == j || (t->flags_a & kBlockLoopTop)) return;
  std::vector<OudRec*> preds;
  for (IpdRec* q = j->predecessors; q; q = next_ipd(q)) preds.push_back(q->block);
  for (OudRec* p : preds) {
    // The procedure's start falls into its first block whatever the
    // graph says: that edge is not threaded.
    if ((p->flags_a & kBlockBackTarget) || (p->flags_b & kBlockPseudo)) continue;
    bool threadable = true, unconditional = false, changed = false;
    GenRec* last = last_op(p);
    for (GenRec* g = last ? prev_op(last) : nullptr; g; g = prev_op(g)) {
      IrRecord** o = g->operands();
      switch (control_class(g->h.code)) {
        case kCcGoto:
          retarget(o[0], j, t, changed);
          unconditional = true;
          break;
        case kCcGoext:
        case kCcLeave: unconditional = true; break;
        case kCcGoadr:
          unconditional = true;
          threadable = false;
          break;
        case kCcTable:
          if (IrRecord* r = o[0]; r && r->kind == kKindBtl) {
            auto* table = reinterpret_cast<BtlRec*>(r);
            for (unsigned i = 0; i <= table->count; ++i)
              if (table->targets()[i] == j) {
                table->targets()[i] = t;
                changed = true;
              }
          }
          unconditional = true;
          break;
        case kCcBranch: retarget(o[0], j, t, changed); break;
        case kCcBct:
        case kCcBnpr: retarget(o[2], j, t, changed); break;
        case kCcCallpe:
          if (o[0] && o[0]->kind == kKindBtl && o[1] && o[1]->kind == kKindLbd) threadable = false;
          break;
        default: break;
      }
    }
    if (threadable && (unconditional || next_block(p) != j)) MoveLink(run, p, j, t);
    else if (changed) oud_link(run, p, t);
  }
}

OudRec* RemoveUnreachable(CcRun& run, OudRec* block) {
  PudRec* p = run.mp.cur_pud;
  OudRec* first = first_block(p);
  std::vector<OudRec*> work{block};
  std::unordered_set<OudRec*> removed;
  while (!work.empty()) {
    OudRec* b = work.back();
    work.pop_back();
    while (IsdRec* s = b->successors) {
      OudRec* succ = s->block;
      remove_edge(run, b, succ);
      if (succ->predecessor_count || protected_block(succ) || removed.count(succ) || (succ->flags_b & kBlockPseudo))
        continue;
      if (succ->flags_a & kBlockAddressTaken) oud_link(run, first, succ);
      else work.push_back(succ);
    }
    if (removed.insert(b).second) unlink_chain(p, b);
  }
  OudRec* live = block->prev;
  while (live && removed.count(live)) live = live->prev;
  return live;
}

OudRec* FindChainEnd(OudRec* q) {
  for (OudRec* x = q; x;) {
    // The last control operation, sid and cont passed over.
    GenRec* g = last_op(x);
    if (g) g = prev_op(g);
    while (g && (g->h.code == kSid || g->h.code == kCont)) g = prev_op(g);
    if (g) {
      const unsigned c = g->h.code;
      if (c == kReturn || c == kGoto || c == kGoadr || c == kGotbl || c == kGoext || c == kGoalt || c == kStop)
        return x;
    }
    OudRec* n = next_block(x);
    if (x->successor_count != 1 || !n || n->predecessor_count != 1 || (n->flags_b & kBlockPseudo) ||
        protected_block(n))
      return nullptr;
    x = n;
  }
  return nullptr;
}

void ReleaseOperandTemps(IrRecord* d) {
  if (!d || (d->kind != kKindBxd && d->kind != kKindAxd && d->kind != kKindExd)) return;
  auto* m = reinterpret_cast<MemRefRec*>(d);
  release(m->base);
  release(m->index);
  release(m->offset);
}

void DropTrailingBranches(CcRun&, OudRec* p) {
  GenRec* last = last_op(p);
  GenRec* g = last ? prev_op(last) : nullptr;
  while (g) {
    GenRec* before = prev_op(g);
    const unsigned c = g->h.code;
    if (c == kSid || c == kCont) {
      g = before;
      continue;
    }
    IrRecord** o = g->operands();
    const ControlClass cls = control_class(c);
    if (c >= 168 && c <= 173) {
      ReleaseOperandTemps(o[1]);
      ReleaseOperandTemps(o[2]);
    } else if (cls == kCcBranch) {
      release(o[1]);
      release(o[2]);
    } else if (c == kGotbl || c == kGoalt) {
      release(o[1]);
    } else if (c != kBnpr && c != kGoto && c != kGoadr) {
      break;
    }
    gen_unlink(p, g);
    g = before;
  }
}

void LayoutBlocks(CcRun& run, OudRec* first) {
  PudRec* p = run.mp.cur_pud;
  for (OudRec* b = first; b; b = next_block(b)) {
    if (b->successor_count != 1 || !b->successors) continue;
    OudRec* q = b->successors->block;
    if (q == next_block(b)) {
      DropTrailingBranches(run, b);
      continue;
    }
    if (q->predecessor_count != 1 || (q->flags_b & kBlockPseudo) || protected_block(q)) continue;
    OudRec* r = FindChainEnd(q);
    if (!r || r == b) continue;
    // q .. r out of their place and in after b.
    OudRec* before = q->prev;
    OudRec* after = next_block(r);
    if (before) before->h.link = after ? &after->h : nullptr;
    else p->first_block = after ? &after->h : nullptr;
    if (after) after->prev = before;
    else p->last_block = before ? &before->h : nullptr;
    OudRec* next = next_block(b);
    b->h.link = &q->h;
    q->prev = b;
    r->h.link = next ? &next->h : nullptr;
    if (next) next->prev = r;
    else p->last_block = &r->h;
    DropTrailingBranches(run, b);
  }
}

void ChainBranches(CcRun& run) {
  MpState& mp = run.mp;
  PudRec* p = mp.cur_pud;
  uint16_t& flags = mp.mps.general.cf_flags;
  flags = 0;
  if (mp.unit && (mp.unit->flags & (kCudNoInline | kCudAsmRegisters))) flags = 0xf;
  // In debug mode the blocks up to the last one holding a kept line stay.
  OudRec* kept_until = nullptr;
  if (mp.sw.mp_debug_mode)
    for (OudRec* b = first_block(p); b; b = next_block(b))
      if (kept_line(b)) kept_until = b;
  bool kept = kept_until != nullptr;
  for (OudRec* b = first_block(p); b;) {
    if (kept) {
      if (b == kept_until) kept = false;
      b = next_block(b);
      continue;
    }
    if (!(flags & kNoThreading) && (b->flags_b & kBlockJumpOnly) && !protected_block(b) &&
        !(b->flags_a & kBlockKeptAlive))
      ThreadJumpBlock(run, b);
    if (!(flags & kNoRemoval) && b->predecessor_count == 0 && !protected_block(b)) {
      if (b->flags_a & kBlockKeptAlive) {
        oud_link(run, first_block(p), b);
      } else {
        OudRec* live = RemoveUnreachable(run, b);
        b = live ? next_block(live) : first_block(p);
        continue;
      }
    }
    b = next_block(b);
  }
  if (!(flags & kNoLayout)) LayoutBlocks(run, first_block(p));
}

}  // namespace cc
