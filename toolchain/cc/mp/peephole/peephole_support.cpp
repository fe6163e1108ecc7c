/*
 * Tells the peephole rules whether an operation may change or read an operand, and takes calls and
 * temporaries' definitions apart for them. Constants are never touched; temporaries are judged by
 * the operation's own operands, variables by the bit vectors gen_sets fills, which meets looks up
 * by coordinate id. Variables without a positive id, and operands of other kinds, count as touched
 * by ordinary operations.
 */
#include "toolchain/cc/mp/peephole/peephole_support.h"

#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// A variable only this procedure's own operations can reach: its bits in
// an operation's sets say all, also where the sets are not exact (a call
// may change what others can reach, never such a variable).
bool private_variable(const IrRecord* r) {
  // The one caller, meets, gets only variables and kKindPrg records, so whatever is left here can
  // be read as a VarRec.
  if (r->kind == kKindPrg) return true;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return (v->var_kind == kVkAutomatic || v->var_kind == kVkDummy) && !(v->flag_word & kVarWAddressTaken) &&
         !v->aliasbvd && !(v->vflags & kVarVolatile) && !v->volatile_mark;
}

bool shared_storage(const IrRecord* r) {
  if (!is_kind(r, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef || (v->flag_word & kVarWAddressTaken) || v->aliasbvd;
}

// Looks through the address parts of a memory reference and the entries of a list, so a temporary
// serving as a base or index is found as well as one standing alone.
bool names(const IrRecord* r, const IrRecord* t, int depth = 0) {
  if (!r || depth > 8) return false;
  if (r == t) return true;
  if (is_memref(r)) {
    const auto* m = reinterpret_cast<const MemRefRec*>(r);
    return names(m->base, t, depth + 1) || names(m->index, t, depth + 1) || names(m->offset, t, depth + 1) ||
           names(m->extra, t, depth + 1) || names(m->length, t, depth + 1);
  }
  if (r->kind == kKindAad) {
    for (const AaeRec* e = reinterpret_cast<const AadRec*>(r)->entries; e;
         e = reinterpret_cast<const AaeRec*>(e->h.link))
      if (names(e->value, t, depth + 1) || names(e->second, t, depth + 1) || names(e->nested, t, depth + 1))
        return true;
  }
  return false;
}

// The definitions (which) or references of g hold the tracked operand.
bool meets(CcRun& run, const GenRec* g, const IrRecord* operand, bool definitions) {
  if (is_marker(g) || g->h.code == kGoEfu) return false;
  const int32_t id = operand_cid(operand);
  // Bit 0 is tested separately below for shared storage, so an id of 0 or less has no bit of its
  // own and the operand counts as met.
  if (id <= 0) return true;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  BvdRec* u = scratch.take();
  // Inexact sets prove nothing about an operand that others can reach; for a private one the bits
  // still decide.
  if (gen_sets(run, g, d, u) && !private_variable(operand)) return true;
  const BvdRec* v = definitions ? d : u;
  return bv_test(v, id) || (shared_storage(operand) && bv_test(v, 0));
}

}  // namespace

int routine_number(const GenRec* call, uint8_t kind) {
  if (!is_call(call)) return -1;
  const IrRecord* callee = op_at(call, 1);
  if (!is_kind(callee, kind)) return -1;
  return reinterpret_cast<const RoutineRec*>(callee)->number;
}

std::vector<IrRecord*> call_arguments(const GenRec* call) {
  std::vector<IrRecord*> list;
  const IrRecord* a = op_at(call, 2);
  if (!is_kind(a, kKindAad)) return list;
  for (const AaeRec* e = reinterpret_cast<const AadRec*>(a)->entries; e;
       e = reinterpret_cast<const AaeRec*>(e->h.link))
    list.push_back(e->value);
  return list;
}

GenRec* std_definer(IrRecord* r) {
  StdRec* s = as_std(r);
  if (!s || !s->def || s->def->kind != kKindLgh) return nullptr;
  return reinterpret_cast<GenRec*>(s->def);
}

// Relies on the use count of a temporary being current; a result going to any other operand counts
// as used.
bool result_used(const GenRec* call) {
  IrRecord* r = op_at(call, 0);
  if (!r) return false;
  if (is_temp(r)) return reinterpret_cast<const StdRec*>(r)->uses > 0;
  return true;
}

bool changes(CcRun& run, const GenRec* g, const IrRecord* operand) {
  if (!operand || is_kind(operand, kKindCnt)) return false;
  // A temporary inside a memory reference in operand 0 is not changed: only operand 0 itself is
  // compared.
  if (is_temp(operand)) return op_at(g, 0) == operand && !is_marker(g) && g->h.code != kGoEfu &&
                               (kOperations[g->h.code].flags & (kOpBitResult | kOpBitCall));
  if (!is_var_or_prg(operand)) return !is_marker(g) && g->h.code != kGoEfu;
  return meets(run, g, operand, true);
}

bool reads(CcRun& run, const GenRec* g, const IrRecord* operand) {
  if (!operand || is_kind(operand, kKindCnt)) return false;
  if (is_temp(operand)) {
    for (unsigned i = 0; i < op_count(g); ++i) {
      const IrRecord* o = op_at(g, i);
      // In the defining operation operand 0 is the write, not a read; in any other operation a
      // temporary there counts as read.
      if (o == operand && i == 0 && reinterpret_cast<const StdRec*>(operand)->def == &g->h) continue;
      if (names(o, operand)) return true;
    }
    return false;
  }
  if (!is_var_or_prg(operand)) return !is_marker(g) && g->h.code != kGoEfu;
  return meets(run, g, operand, false);
}

bool changed_between(CcRun& run, const GenRec* from, const GenRec* to, const IrRecord* operand) {
  if (!operand || is_kind(operand, kKindCnt)) return false;
  // Both ends are excluded; when to does not come after from, the walk runs on until next_op gives
  // none.
  for (const GenRec* p = next_op(from); p && p != to; p = next_op(p))
    if (changes(run, p, operand)) return true;
  return false;
}

}  // namespace cc
