// Editing services of the general optimiser's sub-phases: temporaries'
// use counts kept exact through every operand change, an operand
// replaced over a range of operations, an operation deleted with its
// bookkeeping or together with the producers that only fed it, and the
// test whether an operation's result is used at all.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct PudRec;
struct IrRecord;
struct BvdRec;

// Every temporary an operation's operands name, other than the result
// it defines, counts delta uses more (a pair and both its parts; the
// parts of address descriptors and the entries of argument lists too).
void AdjustUseCounts(GenRec* g, int delta);
// The operand into the slot, the counts of the old and new temporaries
// adjusted.
void SetOperandSlot(IrRecord*& slot, IrRecord* operand);
// The use counts of the procedure's temporaries counted afresh. With
// compound, every slot that names one counts, parts of descriptors and
// argument entries too (the counts the optimiser keeps exact); without,
// only the operation's own operand slots, as the front end and the code
// output count them.
void RecountTempUses(PudRec* pud, bool compound);

struct ReplaceCounts {
  int found = 0;
  int replaced = 0;
};
// In every operation from `from` to `to` (both included) other than the
// markers: the occurrences of old counted, and those that may be replaced
// replaced by nw with the counts adjusted. Operand 1 only with targets.
ReplaceCounts ReplaceOperand(CcRun& run, IrRecord* old, IrRecord* nw, GenRec* from, GenRec* to, bool targets);

// The operation out of its block; the previous operation is returned.
// With adjust its temporaries lose a use.
GenRec* DeleteOperation(CcRun& run, OudRec* block, GenRec* g, bool adjust);
// Whether the operation's result is used at all (true: removable).
bool MP_reds(CcRun& run, GenRec* g, OudRec* block);
// g deleted with the producers of its operands that are left unused,
// repeatedly; the operation before g's old place is returned.
GenRec* DeleteGenCascade(CcRun& run, GenRec* g, OudRec* block, bool operand1);

// The operation's definitions and references (a vector may be absent);
// true when either is not exact.
bool gen_sets(CcRun& run, const GenRec* g, BvdRec* def, BvdRec* ref);

}  // namespace cc
