/*
 * Walks the unit's procedures and edits their records in place. References found in operands and
 * initialisers end up as one bit on the procedure, which RemoveDeadProcedures tests, so
 * MarkUnitReferences and MarkProcReferences have to run before it. The three re-analysis passes
 * set run.mp.cur_pud for the helpers that are given only the run state, and put the old value back
 * at the end. ResetDataFlowVectors works on the vectors of blocks and regions, RedoControlFlow
 * replaces the regions themselves, and RedoDataFlow marks variable uses afresh before it analyses
 * each procedure.
 */
#include "toolchain/cc/mp/unit/unit_passes.h"

#include <string>
#include <unordered_set>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/flow/dominators.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjsscr.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kAddr = 5, kAddrb = 7, kAdd = 9, kSub = 10, kMult = 11, kEfu = 177, kGoto = 152, kStop = 157;
// Label numbers that, as the callee of a call, make NormaliseOperationFlags treat the call as one
// that does not return.
constexpr uint16_t kEndOfProgram1 = 2201, kEndOfProgram2 = 2205;
constexpr uint32_t kGenBit30 = 1u << 30;
constexpr uint8_t kProcInternalFunction = 3, kProcInternalSubroutine = 4;
// Bit of PudRec::referenced. The passes here only ever set it, so marks from several passes add
// up.
constexpr uint8_t kReferenced = 0x01;

// Accepts the procedure record itself or an erd that leads to one; the result is null for anything
// else, and for an erd without a procedure.
PudRec* procedure_of(IrRecord* r) {
  if (!r) return nullptr;
  if (r->kind == kKindPud) return reinterpret_cast<PudRec*>(r);
  if (r->kind == kKindErd) return reinterpret_cast<ErdRec*>(r)->pud;
  return nullptr;
}

void mark_referenced(IrRecord* r) {
  if (PudRec* p = procedure_of(r)) p->referenced |= kReferenced;
}

// A procedure whose address stands only in an initialiser, as in a table of function pointers, has
// no operand naming it; this is where it gets its mark.
void mark_initialisers(IrRecord* inits) {
  for (IrRecord* e = inits; e; e = e->link)
    if (e->kind == kKindIcd)
      if (IrRecord* value = reinterpret_cast<IcdRec*>(e)->value; value && value->kind == kKindAdc)
        mark_referenced(reinterpret_cast<AdcRec*>(value)->target);
}

// Same walk as mark_initialisers, but for variables: the flag is added and never cleared here.
void address_taken_by_initialisers(IrRecord* inits) {
  for (IrRecord* e = inits; e; e = e->link)
    if (e->kind == kKindIcd)
      if (IrRecord* value = reinterpret_cast<IcdRec*>(e)->value; value && value->kind == kKindAdc)
        if (IrRecord* t = reinterpret_cast<AdcRec*>(value)->target; t && t->kind == kKindVar)
          reinterpret_cast<VarRec*>(t)->flag_word |= kVarWAddressTaken;
}

// Any record an operand names or holds: a procedure named anywhere (an
// argument, a descriptor, a table) is referred to.
void mark_operand(IrRecord* o) {
  if (!o) return;
  mark_referenced(o);
  switch (o->kind) {
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      // Only the direct parts are looked at, and mark_referenced ignores null ones and those that
      // are not procedures.
      for (IrRecord* r : {m->base, m->index, m->offset, m->extra}) mark_referenced(r);
      break;
    }
    case kKindAad: {
      auto* a = reinterpret_cast<AadRec*>(o);
      mark_referenced(a->object);
      mark_referenced(a->head2);
      for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        mark_referenced(e->value);
        mark_referenced(e->second);
      }
      break;
    }
    case kKindAdc: mark_referenced(reinterpret_cast<AdcRec*>(o)->target); break;
    default: break;
  }
}

// The unit's flag answers at once; otherwise one procedure with an asm statement is enough.
// RemoveDeadProcedures asks only when mp_inline_with_asm is set, and then removes nothing if this
// is true.
bool has_asm(const CcRun& run) {
  if (run.mp.unit->flags & kCudAsmRegisters) return true;
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p))
    if (p->asm_count) return true;
  return false;
}

// The procedures the code generator needs whatever refers to them: the
// procedure of top-level asm, interrupt handlers and those the vector
// table names.
bool kept(const CcRun& run, const PudRec* p, const std::unordered_set<std::string>& vector_names) {
  if (p->flags_c & kPudCKeep) return true;
  if (p->fe_flags & (kProcFileScope | kProcCompilerMade | kProcInterrupt | kProcSubinterrupt)) return true;
  if (p->co_flags2 & kPudCoInterrupt) return true;
  (void)run;
  // The vector requests hold names, not records, so the match is by the procedure's name.
  return vector_names.count(mp_proc_name(p)) != 0;
}

void clear_vector(CcRun& run, IrRecord*& slot) {
  if (!slot) return;
  auto* v = reinterpret_cast<BvdRec*>(slot);
  // A vector too short for the present id range cannot be reused: with glgbit_length 80 one of
  // length 64 is dropped, while one of length 128 is kept and reset. A pending vector_release
  // drops them whatever their length.
  if (run.mp.vector_release || v->length < run.mp.coord.glgbit_length) {
    slot = nullptr;
    return;
  }
  bv_reset(run, v);
}

}  // namespace

// Acts only when the operation right after the call is kEfu; a call that ends its block is left as
// it is. With mp_opt_q a stop is inserted, otherwise a jump to the procedure's end block, and
// nothing if there is no such block.
void MarkNoReturnCall(CcRun& run, OudRec* b, GenRec* call, PudRec* pud) {
  const MpSwitches& sw = run.mp.sw;
  GenRec* after = next_op(call);
  if ((sw.mp_xflags & kXNoEndMarking) || !after || after->h.code != kEfu) return;
  if (sw.mp_opt_q) {
    gen_insert(run, b, call, false, kStop);
  } else if (pud->end_block) {
    GenRec* g = gen_insert(run, b, call, false, kGoto);
    // Operand 0 of a goto is its target block.
    g->operands()[0] = pud->end_block;
  }
}

void NormaliseOperationFlags(CcRun& run) {
  CudRec* unit = run.mp.unit;
  for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    for (OudRec* b = first_block(p); b; b = next_block(b))
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        const unsigned code = g->h.code;
        // The code indexes kOperations below, so one past the table is skipped, along with the
        // other fixes for that operation.
        if (code >= kOperationCodes) continue;
        IrRecord* callee = gen_operand(g, 1);
        if ((kOperations[code].flags & kOpBitCall) && callee && callee->kind == kKindLbd) {
          const uint16_t n = reinterpret_cast<LbdRec*>(callee)->number;
          if (n == kEndOfProgram1 || n == kEndOfProgram2) MarkNoReturnCall(run, b, g, p);
        }
        // A temporary defined in two places (the arms of ?:) keeps its
        // first definer: the code generator counts its uses by it.
        if (IrRecord* r = gen_operand(g, 0); r && r->kind == kKindStd && !reinterpret_cast<StdRec*>(r)->def)
          reinterpret_cast<StdRec*>(r)->def = &g->h;
        // Cleared whatever an earlier stage left there; other operations keep the bit.
        if (code == kAddr || code == kAddrb || code == kAdd || code == kSub || code == kMult) g->flags &= ~kGenBit30;
      }
    each_variable(p, [](VarRec* v) { address_taken_by_initialisers(v->inits); });
  }
  // Variables of the unit belong to no procedure, so the loop above has not reached their
  // initialisers.
  for (IrRecord* r = unit->vars; r; r = r->link)
    if (r->kind == kKindVar) address_taken_by_initialisers(reinterpret_cast<VarRec*>(r)->inits);
}

void MarkUnitReferences(CcRun& run) {
  CudRec* unit = run.mp.unit;
  for (IrRecord* list : {unit->vars, unit->objects, unit->vector_vars})
    for (IrRecord* r = list; r; r = r->link)
      if (r->kind == kKindVar) mark_initialisers(reinterpret_cast<VarRec*>(r)->inits);
}

// Marks from every operand, whoever owns the code: an internal procedure whose own body names it
// counts as referred to, even if nothing else does.
void MarkProcReferences(CcRun&, PudRec* pud) {
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) mark_operand(g->operands()[i]);
  each_variable(pud, [](VarRec* v) { mark_initialisers(v->inits); });
}

// Takes the procedure out of its parent's list, or the unit's when it has no parent, and moves its
// children up one level. With A, B, C in the list and x, y inside B, removing B leaves A, x, y, C.
void UnlinkProcedure(CcRun& run, PudRec* pud) {
  CudRec* unit = run.mp.unit;
  PudRec* parent = pud->parent;
  IrRecord** at = parent ? reinterpret_cast<IrRecord**>(&parent->first_child)
                         : reinterpret_cast<IrRecord**>(&unit->first_procedure);
  while (*at && *at != &pud->h) at = &(*at)->link;
  // Not in the list it should be in: nothing has been changed yet, so the tree stays whole.
  if (!*at) return;
  // Its children take its place, in order.
  IrRecord* after = pud->h.link;
  IrRecord* last = nullptr;
  if (PudRec* c = pud->first_child) {
    *at = &c->h;
    for (PudRec* k = c; k; k = next_sibling(k)) {
      // The children now belong to the removed procedure's parent, null at the top level; a later
      // removal of a child looks in that list.
      k->parent = parent;
      last = &k->h;
    }
    // Joins the last child to what followed the removed procedure, without which the rest of the
    // list would be lost.
    last->link = after;
  } else {
    *at = after;
    if (at != reinterpret_cast<IrRecord**>(&unit->first_procedure) && !after && !parent) last = nullptr;
  }
  if (!parent && unit->last_procedure == pud) {
    // The new tail may be a child that moved up, so it is found by walking the list; an empty list
    // gives null.
    PudRec* tail = unit->first_procedure;
    while (tail && tail->h.link) tail = next_sibling(tail);
    unit->last_procedure = tail;
  }
  // The removed record no longer leads into the live tree, whose nodes its old links still named.
  pud->h.link = nullptr;
  pud->first_child = nullptr;
}

void RemoveDeadProcedures(CcRun& run) {
  const MpSwitches& sw = run.mp.sw;
  if ((sw.mp_xflags & kXNoDeadProcedures) || (sw.mp_inline_with_asm && has_asm(run))) return;
  std::unordered_set<std::string> vector_names;
  for (const VectorRequest& v : run.pragmas.vectors) vector_names.insert(v.function);
  // Collected first and unlinked afterwards, because UnlinkProcedure clears the links of the
  // procedure the walk stands on. The marks are read once, so a procedure named only by a removed
  // one stays.
  std::vector<PudRec*> dead;
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p))
    if ((p->proc_kind == kProcInternalFunction || p->proc_kind == kProcInternalSubroutine) &&
        !(p->referenced & kReferenced) && !kept(run, p, vector_names))
      dead.push_back(p);
  for (PudRec* p : dead) UnlinkProcedure(run, p);
}

void ResetDataFlowVectors(CcRun& run) {
  MpState& mp = run.mp;
  for (BvdRec*& w : mp.dfw) w = nullptr;
  CudRec* unit = mp.unit;
  PudRec* saved = mp.cur_pud;
  for (PudRec* p = next_procedure(unit, 1, nullptr); p; p = next_procedure(unit, 1, p)) {
    mp.cur_pud = p;
    cid_open(run, &p->h);
    for (OudRec* b = first_block(p); b; b = next_block(b))
      for (IrRecord** v : {&b->def, &b->ref, &b->dbr, &b->box}) clear_vector(run, *v);
    if (auto* root = p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr) {
      for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
        // The root's vectors are dropped rather than reset, and so are those of its first block,
        // even where the loop over the blocks has just cleared them for reuse.
        if (s == root) {
          s->def = s->ref = s->box = nullptr;
          if (OudRec* anchor = s->first) anchor->def = anchor->ref = anchor->dbr = anchor->box = nullptr;
          continue;
        }
        for (IrRecord** v : {&s->def, &s->ref, &s->box}) clear_vector(run, *v);
      }
    }
    cid_close(run, &p->h);
  }
  mp.cur_pud = saved;
  MpCoord& c = mp.coord;
  // Only now, since clear_vector compares against glgbit_length: at 0 no vector would count as too
  // short. The release request is likewise dropped once all procedures have seen it.
  c.glgbit_length = c.algbit_length = 0;
  c.bvmxn_num = c.bvgns_num = c.bvgne_num = 0;
  mp.vector_release = false;
}

void RedoControlFlow(CcRun& run) {
  MpState& mp = run.mp;
  mp.mps.general = MpsGeneral{};
  PudRec* saved = mp.cur_pud;
  for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
    mp.cur_pud = p;
    // Dropped before the test for blocks, so a procedure without any does not keep old regions.
    p->loop_root = nullptr;
    if (!p->first_block) continue;
    BuildFlowGraph(run);
    ComputeDominators(run);
    BuildRegionTree(run);
  }
  mp.cur_pud = saved;
}

void RedoDataFlow(CcRun& run) {
  MpState& mp = run.mp;
  // Runs once for the whole unit, ahead of the analysis of any procedure.
  df_collect(run);
  mp.mps.general = MpsGeneral{};
  PudRec* saved = mp.cur_pud;
  for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
    if (!p->first_block) continue;
    mp.cur_pud = p;
    // Clears the procedure's address-taken and register marks and finds them again from the
    // operands as they now stand.
    MarkVariableUses(run, p);
    cid_open(run, &p->h);
    df_analyse(run);
    cid_close(run, &p->h);
  }
  mp.cur_pud = saved;
}

}  // namespace cc
