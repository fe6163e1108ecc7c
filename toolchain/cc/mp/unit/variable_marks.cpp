#include "toolchain/cc/mp/unit/variable_marks.h"

#include <cstring>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kAddr = 5, kAsub = 6, kAddrb = 7, kNoopt = 180, kAsmst = 184;
constexpr uint8_t kKindEsd = 129, kKindNln = 136, kKindVid = 138;
constexpr uint8_t kProcBlockData = 2, kProcModule = 7;
constexpr uint8_t kAsmAddress = 5;
constexpr uint8_t kAaeByValue = 0x01;

// The storage classes whose variables may live in a register.
bool candidate_class(const VarRec* v) { return v->var_kind == kVkAutomatic; }

// The types a register never holds. Floating compiler variables go back
// to variables at the end of the optimiser.
bool never_promoted(unsigned t) {
  return t == kDkNone || t == kDkChar || t == kDkStruct || t == kDkNchar || t == kDkBin || t == kDkOctal ||
         t == kDkHexa || t == kDkUnion;
}

// Not a plain value: the register would lose what memory keeps.
bool not_plain(const VarRec* v) { return (v->flags1 & kVar1NotPlain) || (v->vflags & kVarVolatile); }

void mark_initialiser_targets(IrRecord* inits) {
  for (IrRecord* e = inits; e; e = e->link) {
    if (e->kind != kKindIcd) continue;
    IrRecord* value = reinterpret_cast<IcdRec*>(e)->value;
    if (!value || value->kind != kKindAdc) continue;
    IrRecord* target = reinterpret_cast<AdcRec*>(value)->target;
    if (target && target->kind == kKindVar) reinterpret_cast<VarRec*>(target)->flag_word |= kVarWAddressTaken;
  }
}

void lose_register(VarRec* v) { v->flag_word &= ~kVarWRegister; }

// A descriptor's base: its storage when a variable lies behind a bxd;
// the front end's axd holds an address, a value read like its index.
void mark_descriptor(CcRun& run, GenRec* g, MemRefRec* m, int use, PudRec* pud) {
  IrRecord* base = m->base;
  if (m->h.kind == kKindBxd) {
    if (base && base->kind == kKindVar) {
      auto* v = reinterpret_cast<VarRec*>(base);
      lose_register(v);
      v->flags1 |= kVar1Referenced;
      if (use == kUseAddress) v->flag_word |= kVarWAddressTaken;
    }
  } else {
    MarkUse(run, g, base, kUseValue, pud);
  }
  MarkUse(run, g, m->index, kUseValue, pud);
  MarkUse(run, g, m->offset, kUseValue, pud);
  if (m->flags & kRefHasExtra) MarkUse(run, g, m->extra, kUseValue, pud);
}

// Every operand slot of the operation and of the records inside it that
// names `from` names `to`; a declaration marker too, so the debug
// directives describe the variable where it now lives.
void replace_everywhere(GenRec* g, IrRecord* from, IrRecord* to) {
  each_operand_slot(g, true, [&](IrRecord*& slot) {
    if (slot == from) slot = to;
  });
}

}  // namespace

void ResetVariableMarks(CcRun&, PudRec* pud) {
  each_variable(pud, [](VarRec* v) {
    v->flag_word &= ~kVarWAddressTaken;
    if (candidate_class(v)) {
      v->flags1 &= static_cast<uint8_t>(~kVar1Referenced);
      if (!v->storage && !(v->flag_word & kVarWParameter)) v->flag_word |= kVarWRegister;
    }
  });
  each_variable(pud, [](VarRec* v) { mark_initialiser_targets(v->inits); });
}

void MarkUse(CcRun& run, GenRec* g, IrRecord* o, int use, PudRec* pud) {
  if (!o) return;
  switch (o->kind) {
    case kKindVar: {
      auto* v = reinterpret_cast<VarRec*>(o);
      if (v->owner != pud->owner) lose_register(v);
      if (use != kUseValue || v->cid < 0 || not_plain(v)) {
        lose_register(v);
        if (use == kUseAddress) v->flag_word |= kVarWAddressTaken;
      }
      v->flags1 |= kVar1Referenced;
      break;
    }
    case kKindAad: {
      const bool asm_list = g->h.code % kSecondCodeSet == kAsmst;
      for (AaeRec* e = reinterpret_cast<AadRec*>(o)->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        // An asm statement's address operand ({&x}) takes the address.
        const int u = asm_list && e->mode == kAsmAddress ? kUseAddress : (e->flags & kAaeByValue) ? kUseValue : kKindAad;
        MarkUse(run, g, e->value, u, pud);
      }
      break;
    }
    case kKindBxd:
    case kKindAxd:
    case kKindExd: mark_descriptor(run, g, reinterpret_cast<MemRefRec*>(o), use, pud); break;
    case kKindEsd:
    case kKindNln:
    case kKindVid:
    default: break;
  }
}

void MarkOperationUses(CcRun& run, OudRec* b, PudRec* pud) {
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    const unsigned code = g->h.code;
    for (unsigned i = 0; i < gen_operand_count(code); ++i) {
      // addrb of a member (`u.w` as a pointer) takes its variable's
      // address as addr of the whole does: a call given it may write there.
      const bool address = code == kNoopt || (i == 1 && (code == kAddr || code == kAsub || code == kAddrb));
      MarkUse(run, g, g->operands()[i], address ? kUseAddress : kUseValue, pud);
    }
  }
}

void MarkVariableUses(CcRun& run, PudRec* pud) {
  ResetVariableMarks(run, pud);
  for (OudRec* b = first_block(pud); b; b = next_block(b)) MarkOperationUses(run, b, pud);
}

void PromoteOne(CcRun& run, PudRec* pud, VarRec* v, IrRecord** link) {
  // The record as it was, kept for the final flags.
  auto* copy = static_cast<VarRec*>(perm_alloc_host(run.pools, sizeof(VarRec)));
  std::memcpy(static_cast<void*>(copy), v, sizeof(VarRec));
  auto* saved = static_cast<SavedVariable*>(perm_zalloc_host(run.pools, sizeof(SavedVariable)));
  saved->copy = copy;
  saved->original = v;
  auto* p = reinterpret_cast<PrgRec*>(ir_new_record(run.ir, kKindPrg, v->h.data_kind, sizeof(PrgRec)));
  p->cid = v->cid;
  p->reg = -1;
  if (!(v->flag_word & kVarWGenerated)) p->flags |= kPrgFromVar;
  p->from = copy;
  saved->prg = &p->h;
  saved->next = run.mp.saved_vars;
  run.mp.saved_vars = saved;
  // Off the variable list and onto the compiler variables; every operand
  // that named the variable names the compiler variable.
  *link = v->h.link;
  p->h.link = pud->prgs;
  pud->prgs = &p->h;
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    for (GenRec* g = first_op(b); g; g = next_op(g)) replace_everywhere(g, &v->h, &p->h);
}

void PromoteRegisterCandidates(CcRun& run, PudRec* pud) {
  if (pud->proc_kind == kProcBlockData || pud->proc_kind == kProcModule) return;
  const MpState& mp = run.mp;
  const auto* root = pud->loop_root && pud->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(pud->loop_root) : nullptr;
  const auto* busy = root ? reinterpret_cast<const BvdRec*>(root->box) : nullptr;
  IrRecord** link = &pud->vars;
  while (IrRecord* r = *link) {
    if (r->kind != kKindVar) {
      link = &r->link;
      continue;
    }
    auto* v = reinterpret_cast<VarRec*>(r);
    const bool candidate = v->flag_word & kVarWRegister;
    const bool promotable =
        candidate && !v->storage && v->cid > 0 && !never_promoted(v->h.data_kind);
    const bool busy_at_exit = (mp.sw.mp_xflags & kXBusyKeepsVariable) && busy && bv_test(busy, v->cid);
    if (promotable && !busy_at_exit && mp.promote_candidates) {
      PromoteOne(run, pud, v, link);
      continue;
    }
    if (candidate) {
      v->flag_word &= ~kVarWRegister;
      v->flags1 |= kVar1Referenced;
    }
    link = &r->link;
  }
}

void mp_clear_var_marks(CcRun&, PudRec* pud) {
  for (IrRecord* r = pud->vars; r; r = r->link)
    if (r->kind == kKindVar) reinterpret_cast<VarRec*>(r)->flag_word &= ~kVarWRegister;
}

}  // namespace cc
