// The variables of a procedure: which are referenced, which have their
// address taken and which may live in a register (recomputed from the
// operations), and the promotion of the register candidates to compiler
// variables (PRG), which the code generator allocates to registers.
#pragma once

#include <cstdint>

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

// A promoted variable: a copy of its record as it was, and what it became.
struct SavedVariable {
  SavedVariable* next;
  VarRec* copy;
  IrRecord* prg;
};

}  // namespace cc
