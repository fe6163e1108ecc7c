#include "toolchain/cc/mp/unit/final_flags.h"

#include <cstring>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/mp/flow/jwdjprfu.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool floating(const IrRecord* r) { return r && r->kind == kKindPrg && (r->data_kind == kDkR4 || r->data_kind == kDkR8); }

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
  auto [at, fresh] = made.try_emplace(prg, nullptr);
  if (!fresh) return at->second;
  VarRec* v = NewTempVar(run, type, pud);
  if (prg->flags & kPrgFromVar)
    for (const SavedVariable* s = run.mp.saved_vars; s; s = s->next)
      if (s->prg == &prg->h) {
        IrRecord* link = v->h.link;
        std::memcpy(static_cast<void*>(v), s->copy, sizeof(VarRec));
        v->h.link = link;
        // The ids were given again after the promotion: the saved one may
        // now be another variable's.
        v->cid = prg->cid;
        break;
      }
  v->flags1 |= kVar1Referenced;
  UnlistTemp(prg, pud);
  at->second = v;
  return v;
}

void SetFlagsForUnit(CcRun& run) {
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p)) {
    run.mp.cur_pud = p;
    // The fg bytes of the regions' array accesses and the loop-entry
    // test belong to the loop optimisations: only the conversion is here.
    run.mp.float_vars.clear();
    const bool markers = run.opt.debug == 1;
    for (OudRec* b = first_block(p); b; b = next_block(b))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        each_operand_slot(g, markers, [&](IrRecord*& slot) {
          if (floating(slot))
            slot = &FloatTempToVar(run, reinterpret_cast<PrgRec*>(slot), p, slot->data_kind)->h;
        });
    run.mp.float_vars.clear();
  }
}

}  // namespace cc
