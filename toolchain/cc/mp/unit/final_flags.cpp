/*
 * Finishes each procedure in a fixed order: access flags for its regions, then floating compiler
 * variables replaced by variables, then the loop entries, then the optional dump. The replacement
 * walks every operand slot and asks FloatTempToVar for the variable, which run.mp.float_vars
 * remembers for the procedure in hand. Records saved by PromoteOne supply the original contents. A
 * changed loop entry makes the flow graph, dominators and regions be built again before the dump
 * shows the blocks.
 */
#include "toolchain/cc/mp/unit/final_flags.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/mp/flow/dominators.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjsscr.h"
#include "toolchain/cc/mp/flow/jwdjprfu.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unit/access_flags.h"
#include "toolchain/cc/mp/unit/loop_entry_fold.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The temporaries the code generator gives no register: the floating
// ones and the 64-bit long long, which it keeps in memory.
bool floating(const IrRecord* r) {
  // A null slot gives false, so the caller can test slots without looking first.
  return r && r->kind == kKindPrg && (r->data_kind == kDkR4 || r->data_kind == kDkR8 || dk_is_long_long(r->data_kind));
}

}  // namespace

void UnlistTemp(PrgRec* prg, PudRec* pud) {
  for (IrRecord** link = &pud->prgs; *link; link = &(*link)->link)
    if (*link == &prg->h) {
      *link = prg->h.link;
      prg->h.link = nullptr;
      return;
    }
}

VarRec* FloatTempToVar(CcRun& run, PrgRec* prg, PudRec* pud, unsigned type) {
  auto& made = run.mp.float_vars;
  // One lookup both finds and reserves the entry, so all slots naming the same compiler variable
  // end up with the same variable.
  auto [at, fresh] = made.try_emplace(prg, nullptr);
  if (!fresh) return at->second;
  VarRec* v = NewTempVar(run, type, pud);
  // PromoteOne sets this flag only for variables without kVarWGenerated; the others keep the fresh
  // record as NewTempVar made it.
  if (prg->flags & kPrgFromVar)
    for (const SavedVariable* s = run.mp.saved_vars; s; s = s->next)
      if (s->prg == &prg->h) {
        // The saved bytes include the link the variable had before its promotion, which would lead
        // into the old list, so the new record's link is kept across the copy.
        IrRecord* link = v->h.link;
        std::memcpy(static_cast<void*>(v), s->copy, sizeof(VarRec));
        v->h.link = link;
        // The ids were given again after the promotion: the saved one may
        // now be another variable's.
        v->cid = prg->cid;
        break;
      }
  // Set after the copy, which would otherwise overwrite it with the saved flags.
  v->flags1 |= kVar1Referenced;
  UnlistTemp(prg, pud);
  at->second = v;
  return v;
}

int AccessId(const MemRefRec* access) {
  if (access->cid != 0) return access->cid;
  const IrRecord* first = access->index;
  // An index that is a compiler variable has no id here and gives 0, as a missing index does.
  return first && first->kind == kKindVar ? reinterpret_cast<const VarRec*>(first)->cid : 0;
}

void DumpBlocks(const OudRec* first) {
  for (const OudRec* b = first; b; b = next_block(b)) {
    std::fprintf(stderr, "\nOUD( %8x )\n", b->h.serial);
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      std::fprintf(stderr, "%8x:%2x ", g->h.serial, g->h.code);
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) {
        const IrRecord* o = g->operands()[i];
        if (!o) {
          std::fprintf(stderr, "%d:(        ) ", i + 1);
          continue;
        }
        std::fprintf(stderr, " %d:(%8x)", i + 1, o->serial);
        if (o->kind == kKindBxd || o->kind == kKindAxd || o->kind == kKindExd) {
          const auto* access = reinterpret_cast<const MemRefRec*>(o);
          // The cast shows the byte as signed: 0xFC prints as -4, not 252.
          std::fprintf(stderr, "LGS(id:%d,fg:%d) ", AccessId(access), static_cast<int8_t>(access->fg));
        }
      }
      std::fputc('\n', stderr);
    }
  }
}

void SetFlagsForUnit(CcRun& run) {
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p)) {
    run.mp.cur_pud = p;
    if (p->loop_root && p->loop_root->kind == kKindScr) {
      auto* root = reinterpret_cast<ScrRec*>(p->loop_root);
      // The root ends the walk after its own turn.
      for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) SetRegionFlags(run, s);
    }
    run.mp.float_vars.clear();
    const bool markers = run.opt.debug == 1;
    for (OudRec* b = first_block(p); b; b = next_block(b))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        each_operand_slot(g, markers, [&](IrRecord*& slot) {
          // The slot is a reference, so the operation itself is changed.
          if (floating(slot))
            slot = &FloatTempToVar(run, reinterpret_cast<PrgRec*>(slot), p, slot->data_kind)->h;
        });
    run.mp.float_vars.clear();
    // The entry block now leads to the loop's top: the code generator
    // reads the dominators and the regions, whose headers that moves.
    if (run.opt.loop && p->iods && FoldLoopEntryTest(run, reinterpret_cast<IodRec*>(p->iods)->child) > 0) {
      // The old regions are dropped first, then each structure is rebuilt in the same order as in
      // RedoControlFlow.
      p->loop_root = nullptr;
      BuildFlowGraph(run);
      ComputeDominators(run);
      BuildRegionTree(run);
    }
    if (run.mp.sw.mp_subdump & kSubdumpBlocks) DumpBlocks(first_block(p));
  }
}

}  // namespace cc
