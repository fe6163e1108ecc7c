// The value rules of the first peephole stage: copy forwarding, the
// round trips of widening conversions, the multiplication by 204, the
// compare of a difference with zero and the sinking of an increment.
// Each answers the operation at the given one's place afterwards, none
// when it was deleted.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

GenRec* ForwardCopy(CcRun& run, OudRec* block, GenRec* move);
GenRec* ReuseConversion(CcRun& run, OudRec* block, GenRec* conv);
GenRec* ExpandMultiplyBy204(CcRun& run, OudRec* block, GenRec* mult);
GenRec* CompareDifference(CcRun& run, OudRec* block, GenRec* branch);
GenRec* SinkIncrement(CcRun& run, OudRec* block, GenRec* move);

}  // namespace cc
