#include "toolchain/cc/co/lowering/o_mulu.h"

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kIrMult = 11, kIrConv = 43, kIrCallpe = 96, kIrCont = 181;
constexpr char kMulu[] = "__mulu";

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

bool volatile_var(const IrRecord* r) {
  if (!r || r->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return (v->vflags & kVarVolatile) || v->volatile_mark;
}

bool plain_source(const IrRecord* r) {
  return r && (r->kind == kKindVar || r->kind == kKindCnt || r->kind == kKindPrg || r->kind == kKindStd) &&
         !volatile_var(r);
}

// Only a value widened with zeros: a sign-extended one (i1, i2) has high
// bits the 16-bit product never sees, (unsigned long)(short)-3 * 2 is
// not 65533 * 2.
bool narrow(unsigned k) { return k == kDkU1 || k == kDkU2; }

// The widening before g in g's block that alone feeds the operand: a
// conv to u4 of an unsigned 16-bit or narrower plain value into a
// temporary read once.
GenRec* widening(GenRec* g, IrRecord* operand) {
  if (!operand || operand->kind != kKindStd || operand->data_kind != kDkU4) return nullptr;
  const auto* t = reinterpret_cast<const StdRec*>(operand);
  if (t->uses != 1 || !t->def || t->def->kind != kKindLgh) return nullptr;
  auto* c = reinterpret_cast<GenRec*>(t->def);
  if (c->h.code != kIrConv || opnd(c, 0) != operand) return nullptr;
  // Walk on from the widening rather than from the block's start: the
  // two usually stand side by side, and a block of many products would
  // otherwise be walked once for each of them.
  IrRecord* r = c->h.link;
  while (r && r != &g->h) r = r->link;
  if (!r) return nullptr;
  IrRecord* s = opnd(c, 1);
  return plain_source(s) && narrow(s->data_kind) ? c : nullptr;
}

// The argument the product takes from a widening: its source when that
// is already u2 (the widening then does nothing), else the widening's
// temporary, now a conversion to u2.
IrRecord* argument(CcRun& run, GenRec* c) {
  IrRecord* t = opnd(c, 0);
  IrRecord* s = opnd(c, 1);
  if (s->data_kind == kDkU2) {
    c->h.code = kIrCont;
    return s;
  }
  c->extra = &var_by_id(run.ir, kDkU2)->h;
  t->data_kind = kDkU2;
  return t;
}

IrRecord* mulu_routine(CcRun& run) {
  auto* e = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
  e->name = &char_const(run.ir, kMulu, sizeof kMulu - 1)->h;
  e->flags = kErdBuiltin;
  return &e->h;
}

AaeRec* entry(CcRun& run, IrRecord* value) {
  auto* e = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, value->data_kind, sizeof(AaeRec)));
  e->value = value;
  return e;
}

}  // namespace

bool o_recognise_mulu(CcRun& run, OudRec*, GenRec* g) {
  if (!(run.be.u2mult & 1u) || g->h.code != kIrMult || g->h.data_kind != kDkU4) return false;
  IrRecord* dest = opnd(g, 0);
  if (!dest || dest->data_kind != kDkU4 || volatile_var(dest)) return false;
  GenRec* c1 = widening(g, opnd(g, 1));
  GenRec* c2 = widening(g, opnd(g, 2));
  if (!c1 || !c2 || c1 == c2) return false;
  auto* list = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
  AaeRec* a1 = entry(run, argument(run, c1));
  AaeRec* a2 = entry(run, argument(run, c2));
  a1->h.link = &a2->h;
  list->entries = a1;
  list->count = 2;
  IrRecord* callee = mulu_routine(run);
  list->object = callee;
  // The product's record has the call's three operand slots.
  g->h.code = kIrCallpe;
  g->operands()[1] = callee;
  g->operands()[2] = &list->h;
  return true;
}

}  // namespace cc
