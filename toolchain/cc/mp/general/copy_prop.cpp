#include "toolchain/cc/mp/general/copy_prop.h"

#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

struct BlockWalk {
  bool removable = false;
  bool replaced = false;
  bool ended = true;  // nothing to carry past the block
};

// A temporary target: its uses after m in the block take the source
// until the source may change. Any operation that may define the source
// other than as its own result ends the walk.
BlockWalk temp_target(CcRun& run, GenRec* m, IrRecord* t, IrRecord* s) {
  BlockWalk w;
  int32_t sid = -1;
  if (is_var_or_prg(s)) {
    sid = operand_cid(s);
    if (sid < 0) return w;
  } else if (!is_kind(s, kKindCnt) && !is_temp(s)) {
    return w;
  }
  auto* temp = reinterpret_cast<StdRec*>(t);
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  for (GenRec* p = next_op(m); p; p = next_op(p)) {
    if (p->h.code == kGoEfu) break;
    if (sid >= 0 && op_at(p, 0) != s) {
      bv_reset(run, d);
      if (gen_sets(run, p, d, nullptr) || bv_test(d, sid) || bv_test(d, 0)) {
        w.removable = temp->uses == 0;
        return w;
      }
    }
    const ReplaceCounts n = ReplaceOperand(run, t, s, p, p, false);
    if (n.found && n.found == n.replaced) w.replaced = true;
    if (temp->uses == 0) {
      w.removable = true;
      return w;
    }
    if (sid >= 0 && op_at(p, 0) == s) return w;
  }
  w.ended = false;
  return w;
}

}  // namespace

Propagated PropagateMove(CcRun& run, GenRec* m, OudRec* block) {
  Propagated r;
  IrRecord* t = op_at(m, 0);
  IrRecord* s = op_at(m, 1);
  r.source_is_temp = is_temp(s);
  if (run.mp.sw.mp_uflags & 0x1000) return r;
  if (!t || !s) return r;
  if (t == s) {
    r.removable = true;
    return r;
  }
  if (m->h.code != kGoMove) return r;
  // A temporary of a pair, a descriptor or a variable target is left to
  // the later stretch of this service.
  if (t->kind != kKindStd || s->data_kind != t->data_kind) return r;
  const BlockWalk w = temp_target(run, m, t, s);
  r.removable = w.removable;
  r.replaced = w.replaced;
  (void)block;
  return r;
}

}  // namespace cc
