// The later of two equal computations rewritten into a move of the
// earlier one's result. A result that may have changed on the way is
// first moved out of a temporary the earlier operation computes into; a
// value that crosses blocks lives in a generated temporary with its own
// coordinate, busy on exit from every block between.
#include <cstring>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/mp/general/cmcc.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// A variable whose value the data flow sees whole: no alias, not
// volatile, not reachable from other units.
bool tracked_variable(const IrRecord* r) {
  if (r->kind == kKindPrg) return reinterpret_cast<const PrgRec*>(r)->cid > 0;
  if (r->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  if (v->cid <= 0 || v->aliasbvd || (v->vflags & kVarVolatile) || v->volatile_mark) return false;
  if (v->flag_word & kVarWAddressTaken) return false;
  return v->var_kind != kVkExtrCom && v->var_kind != kVkExtrRef;
}

bool can_carry(const IrRecord* r, const BvdRec* kill) {
  if (!r) return false;
  if (r->kind == kKindStd) return true;
  if (!tracked_variable(r)) return false;
  return !(kill && bv_test(kill, operand_cid(r)));
}

void set_bit(IrRecord* v, int32_t c) {
  if (v && c >= 0) bv_set(bvd(v), c);
}

void clear_bit(IrRecord* v, int32_t c) {
  if (v && c >= 0) bv_clear(bvd(v), c);
}

// A move dst := src inserted after (or before) pos, its source counted.
GenRec* insert_move(CcRun& run, OudRec* o, GenRec* pos, bool before, IrRecord* dst, IrRecord* src) {
  GenRec* m = gen_insert(run, o, pos, before, kGoMove);
  m->h.data_kind = src->data_kind;
  op_slot(m, 0) = dst;
  op_slot(m, 1) = src;
  if (is_kind(dst, kKindStd)) reinterpret_cast<StdRec*>(dst)->def = &m->h;
  AdjustUseCounts(m, 1);
  return m;
}

StdRec* new_std(CcRun& run, unsigned type) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec)));
}

// A generated temporary with a coordinate, defined in eo and read in lo;
// busy on exit from every block between when they differ.
void cross_block_value(CcRun& run, PrgRec* p, OudRec* eo, OudRec* lo) {
  const int32_t c = p->cid;
  set_bit(eo->def, c);
  set_bit(eo->dbr, c);
  set_bit(lo->ref, c);
  if (lo != eo) {
    clear_bit(lo->dbr, c);
    set_bit(eo->box, c);
    for (OudRec* o = lo; o && o != eo; o = o->idom) oud_mark_box_to_dominator(run, o, c);
  }
  MpsRegion& r = run.mp.mps.region;
  if (r.scrdef) bv_set(r.scrdef, c);
  if (r.scrref) bv_set(r.scrref, c);
}

}  // namespace

// A temporary turned into a generated temporary where it stands, so
// every slot that names it names the new form; none when no coordinate
// was left.
static_assert(sizeof(StdRec) >= sizeof(PrgRec), "a temporary has room for its generated form");
PrgRec* promote_in_place(CcRun& run, StdRec* s) {
  const int32_t id = NextTempId(run);
  if (id <= 0) return nullptr;
  const IrRecord h = s->h;
  std::memset(static_cast<void*>(s), 0, sizeof(StdRec));
  auto* p = reinterpret_cast<PrgRec*>(s);
  p->h = h;
  p->h.kind = kKindPrg;
  p->cid = static_cast<int16_t>(id);
  p->reg = -1;
  PudRec* pud = run.mp.cur_pud;
  p->h.link = pud->prgs;
  pud->prgs = &p->h;
  return p;
}

namespace {

// E computes into a new temporary (generated, with a coordinate, when
// as_variable) and its old result takes it by a move after E; the
// temporary is returned, none when no coordinate was left.
IrRecord* gen_result_to_temp(CcRun& run, GenRec* e, OudRec* eo, bool as_variable) {
  IrRecord* r = op_at(e, 0);
  IrRecord* t = nullptr;
  if (as_variable) {
    PrgRec* p = NewGeneratedTemp(run, r->data_kind);
    if (p->cid <= 0) return nullptr;
    t = &p->h;
  } else {
    t = &new_std(run, r->data_kind)->h;
  }
  op_slot(e, 0) = t;
  if (is_kind(t, kKindStd)) reinterpret_cast<StdRec*>(t)->def = &e->h;
  GenRec* m = insert_move(run, eo, e, false, r, t);
  if (is_kind(t, kKindPrg)) {
    set_bit(eo->def, operand_cid(t));
    set_bit(eo->dbr, operand_cid(t));
    set_bit(eo->ref, operand_cid(t));
  }
  if (PropagateMove(run, m, eo).removable) {
    if (is_var_or_prg(r) && operand_cid(r) > 0) set_bit(eo->dbr, operand_cid(r));
    DeleteOperation(run, eo, m, true);
  }
  return t;
}

// L recoded as the move res := src, the counts following.
GenRec* recode_as_move(CcRun& run, GenRec* l, OudRec* lo, IrRecord* src) {
  IrRecord* res = op_at(l, 0);
  AdjustUseCounts(l, -1);
  const uint32_t keep = l->flags;
  GenRec* m = gen_recode(run, lo, l, kGoMove);
  m->flags = keep;
  m->h.data_kind = src->data_kind;
  op_slot(m, 0) = res;
  op_slot(m, 1) = src;
  if (is_kind(res, kKindStd)) reinterpret_cast<StdRec*>(res)->def = &m->h;
  AdjustUseCounts(m, 1);
  return m;
}

GenRec* finish_move(CcRun& run, GenRec* m, OudRec* lo) {
  if (PropagateMove(run, m, lo).removable) {
    GenRec* p = DeleteOperation(run, lo, m, true);
    return p ? p : nullptr;
  }
  return m;
}

// The value src (of eo) as seen from lo: a variable noted as read in lo
// and busy from eo on.
void note_variable_source(CcRun& run, IrRecord* src, OudRec* eo, OudRec* lo) {
  const int32_t c = operand_cid(src);
  if (!is_var_or_prg(src) || c < 0) return;
  set_bit(lo->ref, c);
  if (lo == eo) return;
  clear_bit(lo->dbr, c);
  set_bit(eo->box, c);
  for (OudRec* o = lo; o && o != eo; o = o->idom) oud_mark_box_to_dominator(run, o, c);
}

}  // namespace

void oud_mark_box_to_dominator(CcRun&, OudRec* o, int32_t c) {
  OudRec* p = o->idom;
  if (!p) return;
  set_bit(p->box, c);
  if (o->predecessor_count <= 1) return;
  // Every block from which o is reached without passing p.
  std::unordered_set<OudRec*> seen{o, p};
  std::vector<OudRec*> work{o};
  while (!work.empty()) {
    OudRec* b = work.back();
    work.pop_back();
    for (IpdRec* q = b->predecessors; q; q = next_ipd(q)) {
      OudRec* y = q->block;
      if (!y || !seen.insert(y).second) continue;
      set_bit(y->box, c);
      work.push_back(y);
    }
  }
}

GenRec* cmcc_replace_by_result(CcRun& run, GenRec* l, OudRec* lo, const CmccMatch& m) {
  go_set_subphase(run, "CMTO");
  GenRec* e = m.earlier;
  OudRec* eo = m.earlier_oud;
  IrRecord* r = op_at(e, 0);
  if (!r || (!is_var_or_prg(r) && r->kind != kKindStd)) return l;
  IrRecord* src = r;
  if (r->kind == kKindStd) {
    // An expression temporary held over a stretch of operations (or
    // across blocks) is more than the code generator's temporaries can
    // carry: it becomes a generated temporary in place.
    PrgRec* p = promote_in_place(run, reinterpret_cast<StdRec*>(r));
    if (!p) return l;
    set_bit(eo->ref, p->cid);
    cross_block_value(run, p, eo, lo);
  } else if (!can_carry(r, m.kill)) {
    // The variable may change before L: E computes into a generated
    // temporary, which the variable takes by a move.
    src = gen_result_to_temp(run, e, eo, true);
    if (!src) return l;
    cross_block_value(run, reinterpret_cast<PrgRec*>(src), eo, lo);
  }
  if (l->flags & 0x02) e->flags |= 0x02;
  GenRec* mv = recode_as_move(run, l, lo, src);
  note_variable_source(run, src, eo, lo);
  return finish_move(run, mv, lo);
}

GenRec* cmcc_replace_load(CcRun& run, GenRec* l, OudRec* lo, const CmccMatch& m) {
  GenRec* e = m.earlier;
  if (e->h.code == kGoLoad) return cmcc_replace_by_result(run, l, lo, m);
  go_set_subphase(run, "CMTL");
  OudRec* eo = m.earlier_oud;
  IrRecord* v = op_at(e, 1);
  if (!v) return l;
  IrRecord* src = v;
  const bool var = is_var_or_prg(v);
  if (v->kind == kKindCnt) {
    src = v;
  } else if (var || v->kind == kKindStd) {
    if (v->kind == kKindStd) {
      PrgRec* p = promote_in_place(run, reinterpret_cast<StdRec*>(v));
      if (!p) return l;
      set_bit(eo->ref, p->cid);
      cross_block_value(run, p, eo, lo);
    } else if (var && !can_carry(v, m.kill)) {
      // The stored value kept in a generated temporary, stored from it.
      PrgRec* p = NewGeneratedTemp(run, v->data_kind);
      if (p->cid <= 0) return l;
      IrRecord* t = &p->h;
      insert_move(run, eo, e, true, t, v);
      SetOperandSlot(op_slot(e, 1), t);
      src = t;
      cross_block_value(run, p, eo, lo);
    }
  } else {
    return l;
  }
  if (src->data_kind != op_at(l, 0)->data_kind) return l;
  GenRec* mv = recode_as_move(run, l, lo, src);
  note_variable_source(run, src, eo, lo);
  return finish_move(run, mv, lo);
}

}  // namespace cc
