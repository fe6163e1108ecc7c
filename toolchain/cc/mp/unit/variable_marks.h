// The variables of a procedure: which are referenced, which have their
// address taken and which may live in a register (recomputed from the
// operations), and the promotion of the register candidates to compiler
// variables (PRG), which the code generator allocates to registers.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/ir/mp_lists.h"

namespace cc {

struct CcRun;
struct PudRec;
struct OudRec;
struct GenRec;
struct IrRecord;
struct VarRec;

// What an operand's use is: a value, an address, or the kind of the
// enclosing record of a nested use.
inline constexpr int kUseAddress = 0, kUseValue = 1;

void MarkVariableUses(CcRun& run, PudRec* pud);
void ResetVariableMarks(CcRun& run, PudRec* pud);
void MarkOperationUses(CcRun& run, OudRec* block, PudRec* pud);
void MarkUse(CcRun& run, GenRec* g, IrRecord* operand, int use, PudRec* pud);
void PromoteRegisterCandidates(CcRun& run, PudRec* pud);
void PromoteOne(CcRun& run, PudRec* pud, VarRec* v, IrRecord** link);
// The driver's alternative under x800: every candidate mark cleared.
void mp_clear_var_marks(CcRun& run, PudRec* pud);

// Every operand slot of an operation, and the slots of the records inside
// it: an access descriptor's base, index, offset and extra operand, an
// argument list's object and its entries' values, and, with `markers`, a
// declaration marker's variable.
template <typename Visit>
void each_operand_slot(GenRec* g, bool markers, Visit visit) {
  for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) {
    IrRecord*& o = g->operands()[i];
    visit(o);
    if (!o) continue;
    if (o->kind == kKindBxd || o->kind == kKindAxd || o->kind == kKindExd) {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      visit(m->base);
      visit(m->index);
      visit(m->offset);
      visit(m->extra);
    } else if (o->kind == kKindAad) {
      auto* a = reinterpret_cast<AadRec*>(o);
      visit(a->object);
      visit(a->head2);
      for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        visit(e->value);
        visit(e->second);
      }
    } else if (o->kind == kKindSib && markers) {
      visit(reinterpret_cast<SibRec*>(o)->symbol);
    }
  }
}

// A promoted variable: a copy of its record as it was, and what it became.
struct SavedVariable {
  SavedVariable* next;
  VarRec* copy;
  IrRecord* prg;
  VarRec* original;  // the record the operands named, for the loop records
};

}  // namespace cc
