#include "toolchain/cc/mp/peephole/dead_assignments.h"

#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/peephole_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kVarWKeptByPopt = 0x800;

bool volatile_access(const IrRecord* r) {
  if (const auto* m = is_memref(r) ? reinterpret_cast<const MemRefRec*>(r) : nullptr)
    return (m->marks & kRefV) || (m->access & kAccessIo);
  if (is_kind(r, kKindVar)) {
    const auto* v = reinterpret_cast<const VarRec*>(r);
    return (v->vflags & kVarVolatile) || v->volatile_mark || (v->object_flags & kVarObjIo);
  }
  return false;
}

// A variable whose last value only this procedure's code reads: a local
// whose address nothing holds, or a compiler variable.
bool private_variable(const IrRecord* r) {
  if (r->kind == kKindPrg) return true;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return v->var_kind == kVkAutomatic && !(v->flag_word & kVarWAddressTaken) && !v->aliasbvd && !volatile_access(r);
}

// An address formed reads no memory, whatever its sets say of the object.
bool forms_address(const GenRec* g) { return g->h.code == kGoAddr || g->h.code == kGoAddrb; }

// Memory the sets cannot name: sets that are not exact, or a read through
// a pointer. (The memory item's bit alone is no sign: a parameter's read
// sets it too.)
bool reads_unknown_memory(const GenRec* g, bool inexact) {
  if (inexact) return true;
  for (unsigned i = 1; i < op_count(g); ++i)
    if (is_kind(op_at(g, i), kKindAxd) || is_kind(op_at(g, i), kKindExd)) return true;
  return false;
}

bool candidate_code(const GenRec* g) {
  if (g->h.code == kGoEfu || op_count(g) == 0) return false;
  const uint8_t f = kOperations[g->h.code].flags;
  return (f & kOpBitResult) && !(f & (kOpBitControl | kOpBitCall | kOpBitMarker | kOpBitBarrier));
}

}  // namespace

void DeleteDeadAssignments(CcRun& run, OudRec* b) {
  BvScratchScope scratch(run);
  BvdRec* later = scratch.take();  // what the operations after the current one read
  BvdRec* d = scratch.take();
  BvdRec* u = scratch.take();
  bool later_unknown = false;
  const BvdRec* box = b->box ? bvd(b->box) : nullptr;
  const bool keep_memory_vars = run.mp.sw.mp_popt_a != 0;
  for (GenRec* g = last_op(b); g;) {
    GenRec* before = prev_op(g);
    if (is_marker(g) || g->h.code == kGoEfu) {
      g = before;
      continue;
    }
    bv_reset(run, d);
    bv_reset(run, u);
    const bool inexact = gen_sets(run, g, d, u);
    bool dead = false;
    if (candidate_code(g)) {
      IrRecord* t = op_at(g, 0);
      bool side_effect = false;
      for (unsigned i = 1; i < op_count(g); ++i) side_effect = side_effect || volatile_access(op_at(g, i));
      if (side_effect || !t) {
      } else if (is_kind(t, kKindStd)) {
        // A value nobody reads: what it was computed from does not matter.
        dead = reinterpret_cast<StdRec*>(t)->uses == 0 && reinterpret_cast<StdRec*>(t)->def == &g->h;
      } else if (is_var_or_prg(t) && operand_cid(t) > 0 && private_variable(t) &&
                 (forms_address(g) || !reads_unknown_memory(g, inexact))) {
        const int32_t id = operand_cid(t);
        const bool kept = keep_memory_vars && t->kind == kKindVar &&
                          (reinterpret_cast<const VarRec*>(t)->flag_word & kVarWKeptByPopt);
        dead = !kept && box && !bv_test(box, id) && !later_unknown && !bv_test(later, id);
      }
    }
    if (dead) {
      DeleteOperation(run, b, g, true);
    } else {
      // A whole new value of a variable: what comes after reads that one.
      IrRecord* t = op_at(g, 0);
      if (!inexact && is_var_or_prg(t) && operand_cid(t) > 0 && bv_test(d, operand_cid(t)) && candidate_code(g))
        bv_clear(later, operand_cid(t));
      if (inexact) later_unknown = true;
      b_bvora(run, later, u);
    }
    g = before;
  }
}

}  // namespace cc
