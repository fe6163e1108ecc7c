#include "toolchain/cc/mp/dataflow/dflow_ge.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/gen_operands.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kLow9 = 511, kCallpeLow = 96, kCallLow = 95, kVcallpe = 352, kVleng = 441;
constexpr uint16_t kRoutineNoVariables = 18;
constexpr uint32_t kFirstVector = 257, kLastVector = 511;

// The built-in routines that read the visible variables but write none.
bool reads_only(uint16_t n) {
  return (n >= 2031 && n <= 2042) || (n >= 2100 && n <= 2103) || n == 2500 || n == 2501;
}

PudRec* callee_procedure(const IrRecord* callee) {
  if (!callee) return nullptr;
  if (callee->kind == kKindPud) return const_cast<PudRec*>(reinterpret_cast<const PudRec*>(callee));
  if (callee->kind == kKindErd) return reinterpret_cast<const ErdRec*>(callee)->pud;
  return nullptr;
}

void or_into(CcRun& run, BvdRec* x, const BvdRec* v) {
  if (x && v) b_bvora(run, x, v);
}

// What a call of a procedure of the unit may touch: the callee's summary
// within what the caller can see, or all of that when the summary says
// nothing exact.
void unit_call(CcRun& run, const PudRec* callee, BvdRec* defs, BvdRec* ref) {
  const MpState& mp = run.mp;
  const MpCoord& c = mp.coord;
  BvScratchScope scratch(run);
  BvdRec* allowed = scratch.take();
  or_into(run, allowed, c.pv_visible);
  or_into(run, allowed, c.pv_extra);
  const PudRec* here = mp.cur_pud;
  if (here && callee->nest_level > here->nest_level) {
    or_into(run, allowed, c.pv_uplevel);
    or_into(run, allowed, reinterpret_cast<const BvdRec*>(here->uplevel));
  }
  const auto* root = reinterpret_cast<const ScrRec*>(callee->loop_root);
  const BvdRec* sref = root && root->h.kind == kKindScr ? reinterpret_cast<const BvdRec*>(root->ref) : nullptr;
  const BvdRec* sdef = root && root->h.kind == kKindScr ? reinterpret_cast<const BvdRec*>(root->def) : nullptr;
  if (!sref || !sdef || mp.sw.mp_popt_a || bv_test(sref, 0) || bv_test(sdef, 0)) {
    or_into(run, ref, allowed);
    or_into(run, defs, allowed);
    return;
  }
  BvdRec* part = scratch.take();
  if (ref) {
    bv_and3(part, sref, allowed);
    b_bvora(run, ref, part);
  }
  if (defs) {
    bv_reset(run, part);
    bv_and3(part, sdef, allowed);
    b_bvora(run, defs, part);
  }
}

void everything(CcRun& run, BvdRec* x) {
  if (!x) return;
  bv_set(x, 0);
  or_into(run, x, run.mp.coord.pv_visible);
  or_into(run, x, run.mp.coord.pv_extra);
}

void class_effects(CcRun& run, const GenRec* g, uint8_t cls, BvdRec* defs, BvdRec* ref) {
  const MpCoord& c = run.mp.coord;
  switch (cls) {
    case kDcUnknownCall:
    case kDcListCall:  // no target list is kept: as a call of an unknown procedure
    case kDcFullCall:
      everything(run, ref);
      everything(run, defs);
      break;
    case kDcUnitCall: unit_call(run, callee_procedure(gen_operand(g, 1)), defs, ref); break;
    case kDcPureCall: break;
    case kDcBuiltin: {
      or_into(run, ref, c.pv_visible);
      const IrRecord* callee = gen_operand(g, 1);
      const uint16_t n = callee && callee->kind == kKindLbd ? reinterpret_cast<const LbdRec*>(callee)->number : 0;
      if (!reads_only(n)) or_into(run, defs, c.pv_visible);
      break;
    }
    case kDcAsm:
      if (run.mp.sw.mp_asmnop) {
        or_into(run, ref, c.pv_asm);
        or_into(run, defs, c.pv_asm);
      } else {
        everything(run, ref);
        everything(run, defs);
      }
      break;
    default: break;
  }
}

bool temporary_result(const GenRec* g) {
  const IrRecord* r = gen_operand(g, 0);
  return r && (r->kind == kKindStd || r->kind == kKindVtd);
}

}  // namespace

DfCodeEntry df_entry(const GenRec* g) {
  const unsigned code = g->h.code;
  DfCodeEntry e = code < kOperationCodes ? kDfCodes[code] : DfCodeEntry{kDfInvalid, kDcPlain};
  const unsigned low = code & kLow9;
  const IrRecord* callee = gen_operand(g, 1);
  if ((low == kCallpeLow || low == kCallLow) && e.mode != kDfInvalid && callee) {
    const bool listed = g->flags & kGenCallThroughList;
    switch (callee->kind) {
      case kKindPud: e.cls = kDcUnitCall; break;
      case kKindErd: e.cls = reinterpret_cast<const ErdRec*>(callee)->pud ? kDcUnitCall : kDcUnknownCall; break;
      case kKindInd: e.cls = listed ? kDcListCall : kDcPureCall; break;
      case kKindLbd:
        e.cls = listed                                                                ? kDcListCall
                : reinterpret_cast<const LbdRec*>(callee)->number == kRoutineNoVariables ? kDcPlain
                                                                                       : kDcBuiltin;
        break;
      default: break;
    }
  } else if (low == kVcallpe && e.mode != kDfInvalid && callee) {
    if (callee->kind == kKindPud) e.cls = kDcUnitCall;
    else if (callee->kind == kKindInd) e.cls = kDcPureCall;
    else if (callee->kind == kKindLbd) e.cls = kDcBuiltin;
  }
  return e;
}

int dflow_ge(CcRun& run, const GenRec* g, BvdRec* def, BvdRec* ref, BvdRec* dbr) {
  const DfCodeEntry e = df_entry(g);
  if (e.mode == kDfNone) return 0;
  if (e.mode == kDfInvalid) {
    mp_consistency_stop(run, "dflow_ge", 1222, "invalid gen code(%#x)\n", static_cast<unsigned>(g->h.code));
  }
  MpState& mp = run.mp;
  BvdRec* defs = nullptr;  // where the definitions go
  BvdRec* exact = nullptr;
  bool gathered = false;   // the definitions are gathered in dfw_1 first
  if (e.mode == kDfRefOnly || !def) {
    if (!ref) return 0;
  } else if (!dbr) {
    if (e.cls != kDcPlain) {
      defs = mp.dfw[0];
      bv_reset(run, defs);
      gathered = true;
    } else {
      if (!ref && temporary_result(g)) return 1;
      defs = def;
    }
  } else if (e.cls == kDcPlain && temporary_result(g)) {
    // A temporary's definition is of no interest across operations.
  } else {
    defs = mp.dfw[0];
    exact = mp.dfw[1];
    bv_reset(run, defs);
    bv_reset(run, exact);
    gathered = true;
  }

  GenDesc d;
  GenOperandDescriptor(run, g, d);
  bool defined = false, completely = false;
  uint8_t exact_parts = 0;
  const bool narrowed = extra_exactness(g, &exact_parts);
  for (unsigned i = 0; i < d.count; ++i) {
    OperandDesc o = d.op[i];
    if (!(o.flags & kOdActive)) continue;
    if (!defs) o.flags &= static_cast<uint8_t>(~kOdDefined);
    if (!ref) o.flags &= static_cast<uint8_t>(~kOdReferenced);
    if (!exact || !(o.flags & kOdDefined)) o.flags &= static_cast<uint8_t>(~kOdExact);
    if (i == 0 && narrowed) {
      const uint8_t need = o.kind == kKindCtd ? (kGenExactResult | kGenExactSecond) : kGenExactResult;
      if (!(exact_parts & need)) o.flags &= static_cast<uint8_t>(~kOdExact);
    }
    if (!(o.flags & (kOdDefined | kOdReferenced))) continue;
    defined |= (o.flags & kOdDefined) != 0;
    completely |= (o.flags & kOdExact) != 0;
    AddOperandBits(run, g, o, defs, ref, exact);
  }
  if (e.cls != kDcPlain) {
    class_effects(run, g, e.cls, defs, ref);
    defined = defs != nullptr;
  }
  const unsigned code = g->h.code;
  if (ref && code >= kFirstVector && code <= kLastVector && code != kVleng && mp.unit && mp.unit->vector_vars &&
      mp.unit->vector_vars->kind == kKindVar)
    MarkVar(reinterpret_cast<VarRec*>(mp.unit->vector_vars), ref);
  if (defined && gathered && def) b_bvora(run, def, defs);
  if (completely && dbr && ref) {
    bv_dbr_merge(dbr, exact, defs, ref);
    bv_clear(dbr, 0);
  }
  return 1;
}

}  // namespace cc
