// The copies the front end writes around a sum folded into it, so that
// an update of a variable is one operation the later stages recognise.
#include "toolchain/cc/mp/general/adjacent_moves.h"

#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

StdRec* as_std(IrRecord* r) { return is_kind(r, kKindStd) ? reinterpret_cast<StdRec*>(r) : nullptr; }

}  // namespace

void FoldAdjacentMoves(CcRun& run, OudRec* o, GenRec* g) {
  StdRec* t = as_std(op_at(g, 0));
  if (!t) return;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  GenRec* n = next_op(g);
  if (n && n->h.code == kGoMove && op_at(n, 1) == &t->h && n->h.data_kind == g->h.data_kind) {
    IrRecord* x = op_at(n, 0);
    if (is_var_or_prg(x) && (x == a || x == b) && x->data_kind == g->h.data_kind) {
      op_slot(g, 0) = x;
      if (t->uses <= 1) {
        DeleteOperation(run, o, n, true);
      } else {
        // t keeps its other readers: the copy now gives t x's value.
        SetOperandSlot(op_slot(n, 1), x);
        op_slot(n, 0) = &t->h;
        t->def = &n->h;
      }
      return;
    }
  }
  GenRec* p = prev_op(g);
  if (!p || p->h.code != kGoMove) return;
  IrRecord* x = op_at(g, 0);
  StdRec* u = as_std(op_at(p, 0));
  if (!u || op_at(p, 1) != x || !is_var_or_prg(x)) return;
  const bool left = a == &u->h && is_kind(b, kKindCnt);
  const bool right = b == &u->h && is_kind(a, kKindCnt) && g->h.code == kGoAdd;
  if (!left && !right) return;
  SetOperandSlot(op_slot(g, left ? 1 : 2), x);
  if (u->uses == 0) DeleteOperation(run, o, p, true);
}


}  // namespace cc
