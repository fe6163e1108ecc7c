// What the induction-variable steps share: the records they make, the
// lookup of a variable's induction record, and the loop's INV records.
#pragma once

#include <cstdint>

#include "toolchain/cc/mp/loops/induction.h"

namespace cc {

struct CcRun;

// The induction record of the coordinate id; none when the id has none.
IvRecord* FindBasicIv(CcRun& run, int32_t cid);
// A new init record and INV record (not yet on the region's list); they
// stay with the region, so both come from the permanent pool.
IvInitRecord* NewIvInit(CcRun& run);
InvRec* NewInvRecord(CcRun& run, IrRecord* variable, IvInitRecord* init, uint8_t cls);
void PushInv(ScrRec* scr, InvRec* inv);
// The kInitNoAddressFlag rule: set unless the variable's flags word has
// bit 0x2000 (only a VAR has the word).
uint8_t InitFlagsFor(const IrRecord* variable);
// Whether the optimiser may record candidates for strength reduction.
bool StrengthCandidatesAllowed(const CcRun& run);
// -1, 0 or 1 for an integer constant.
int cnt_sign(const CntRec* c);

}  // namespace cc

namespace cc {

struct GenRec;
struct OudRec;

// The value a op b (codes add, sub, mult) in the integer type. Two
// constants fold; with exact set, a result outside the type gives none
// (a loop bound must not wrap), otherwise it wraps as the machine does.
// Anything else is computed once into a new temporary at the end of the
// back-target block, whose sets and the region's busy extra set learn
// of it; none when no temporary id is left.
IrRecord* IvBoundValue(CcRun& run, unsigned code, IrRecord* a, IrRecord* b, unsigned type, bool exact);
// An integer constant of the type, or none when v lies outside it.
IrRecord* IvConstant(CcRun& run, unsigned type, int64_t v, bool exact);
// Whether a new generated temporary still gets a coordinate id.
bool TempIdAvailable(const CcRun& run);
// g's definitions and references into the block's sets and (when
// given) the region's; the references are no longer defined before
// referenced there.
void IvNoteInserted(CcRun& run, const GenRec* g, OudRec* block, ScrRec* scr);

}  // namespace cc
