/*
 * Tells how control leaves a block and brings its successor edges in step with its operations.
 * RebuildSuccessors drops the edges and links them anew from the branches, tables, returns and
 * calls, then asks falls_through whether the next block follows too. The searches for real
 * operations look past markers, and LeaveRegion takes a block off its region's list.
 */
#include "toolchain/cc/mp/branches/branch_flow.h"

#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kLbdNoReturn = 19;

OudRec* as_block(IrRecord* r) { return r && r->kind == kKindOud ? reinterpret_cast<OudRec*>(r) : nullptr; }

void link_table(CcRun& run, OudRec* from, IrRecord* r) {
  if (!r || r->kind != kKindBtl) return;
  auto* t = reinterpret_cast<BtlRec*>(r);
  // The slots run from 0 to count inclusive, so a count of 3 visits four; empty ones are skipped.
  for (unsigned i = 0; i <= t->count; ++i)
    if (t->targets()[i]) oud_link(run, from, t->targets()[i]);
}

}  // namespace

bool is_real(const GenRec* g) { return !(kOperations[g->h.code].flags & kOpBitMarker); }

unsigned real_count(const OudRec* b) {
  unsigned n = 0;
  for (GenRec* g = first_op(b); g; g = next_op(g)) n += is_real(g);
  return n;
}

GenRec* first_real(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g))
    if (is_real(g)) return g;
  return nullptr;
}

GenRec* last_real(const OudRec* b) {
  for (GenRec* g = last_op(b); g; g = prev_op(g))
    if (is_real(g)) return g;
  return nullptr;
}

// Follows the layout of the blocks, not their edges. A null g starts at b's first operation; *in
// receives the block of the operation found, or null at the end of the chain.
GenRec* next_real(OudRec* b, GenRec* g, OudRec** in) {
  for (GenRec* n = g ? next_op(g) : first_op(b); n; n = next_op(n))
    if (is_real(n)) {
      *in = b;
      return n;
    }
  for (OudRec* x = next_block(b); x; x = next_block(x))
    if (GenRec* n = first_real(x)) {
      *in = x;
      return n;
    }
  *in = nullptr;
  return nullptr;
}

OudRec* real_block(OudRec* b) {
  OudRec* last = b;
  for (OudRec* x = b; x; x = next_block(x)) {
    if (first_real(x)) return x;
    last = x;
  }
  // Only empty blocks follow, so the last of them stands in; the result is null only for a null b.
  return last;
}

// The last operation that is neither a kGoSid-like entry nor a marker decides. A conditional
// branch falls through, and so does a block without any deciding operation.
bool falls_through(const OudRec* b) {
  for (GenRec* g = last_op(b); g; g = prev_op(g)) {
    const ControlClass c = control_class(g->h.code);
    if (c == kCcSid || c >= kCcMarker) continue;
    switch (c) {
      case kCcGoto:
      case kCcGoadr:
      case kCcTable:
      case kCcGoext:
      case kCcLeave: return false;
      case kCcCallpe: {
        const IrRecord* callee = op_at(g, 1);
        return !(is_kind(callee, kKindLbd) && reinterpret_cast<const LbdRec*>(callee)->number == kLbdNoReturn);
      }
      default: return true;
    }
  }
  return true;
}

bool holds_scope_marker(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (g->h.code != kGoSid) continue;
    const IrRecord* s = op_at(g, 0);
    if (!is_kind(s, kKindSib)) continue;
    const uint8_t k = reinterpret_cast<const SibRec*>(s)->line_kind;
    if (k == kSibKindBlockOpen || k == kSibKindBlockClose) return true;
  }
  return false;
}

void RebuildSuccessors(CcRun& run, PudRec* pud, OudRec* b) {
  // Only the exit block keeps its edges: a join block rewritten with its
  // old edges would let a later rewrite miss one of its new ones.
  if (&b->h == pud->end_block) return;
  while (IsdRec* s = b->successors) {
    if (IsdRec* gone = oud_unlink(b, s->block)) oud_release(run, gone, nullptr);
    else {
      // An edge that oud_unlink did not give back is taken off the list by hand; otherwise the
      // loop would meet it forever.
      b->successors = next_isd(s);
      --b->successor_count;
    }
  }
  // Returns lead where the flow graph leads them: its pseudo block.
  OudRec* leave = run.mp.mps.general.pseudo ? run.mp.mps.general.pseudo : as_block(pud->end_block);
  // Every operation is looked at, not just the last, since a block may hold several that lead
  // elsewhere.
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    switch (control_class(g->h.code)) {
      case kCcGoto:
      case kCcBranch:
        if (OudRec* t = as_block(op_at(g, 0))) oud_link(run, b, t);
        break;
      case kCcGoadr: link_table(run, b, op_at(g, 1)); break;
      case kCcTable: link_table(run, b, op_at(g, 0)); break;
      case kCcLeave:
        if (leave) oud_link(run, b, leave);
        break;
      case kCcBct:
      case kCcBnpr:
        if (OudRec* t = as_block(op_at(g, 2))) oud_link(run, b, t);
        break;
      case kCcCallpe: {
        IrRecord* callee = op_at(g, 1);
        if (!is_kind(callee, kKindLbd)) break;
        IrRecord* result = op_at(g, 0);
        if (is_kind(result, kKindBtl)) link_table(run, b, result);
        else if (!result && reinterpret_cast<LbdRec*>(callee)->number == kLbdNoReturn && leave)
          oud_link(run, b, leave);
        break;
      }
      default: break;
    }
  }
  if (falls_through(b)) {
    OudRec* n = next_block(b);
    // Falling off the last block of the chain counts as leaving the procedure.
    if (!n) n = leave;
    if (n) oud_link(run, b, n);
  }
}

void LeaveRegion(OudRec* b, OudRec* before) {
  ScrRec* r = b->region;
  if (!r) return;
  // The region list is singly linked, so the block ahead of b is needed. The caller's before saves
  // the search when it is that block; otherwise the list is walked.
  OudRec* prev = before && before->region_next == b ? before : nullptr;
  if (!prev && r->first != b)
    for (OudRec* x = r->first; x; x = x->region_next)
      if (x->region_next == b) {
        prev = x;
        break;
      }
  if (prev) prev->region_next = b->region_next;
  else if (r->first == b) r->first = b->region_next;
  else return;
  // With b the only member, prev is null and the region is left with neither first nor last. A
  // block not found on the list has returned above with its fields untouched.
  if (r->last == b) r->last = prev;
  b->region_next = nullptr;
  b->region = nullptr;
}

}  // namespace cc
