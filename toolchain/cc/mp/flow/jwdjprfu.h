// Call block splitting: a call after which control may arrive from
// elsewhere (or that is to be expanded in place) ends its block; the
// temporaries that live across it become named temporaries (variables).
// Also the constructor of those temporaries.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct OudRec;
struct GenRec;
struct IrRecord;
struct VarRec;
struct PudRec;

// Splits the current block (the state block's cur_block) after the
// current operation (cur_op). The call becomes a cont marker unless
// keep_code; the new block, or none when the call already ends its block.
OudRec* SplitCallBlock(CcRun& run, bool keep_code = false);
// The slot to rename for the first temporary in the operand marked
// defined here; none.
IrRecord** FindCrossingTemp(CcRun& run, IrRecord* operand);
void RenameTempUses(CcRun& run, GenRec* last, IrRecord** slot);
void ReplaceInOperand(IrRecord** slot, IrRecord* old_object, IrRecord* new_object);
VarRec* NewTempVar(CcRun& run, unsigned type, PudRec* pud);

}  // namespace cc
