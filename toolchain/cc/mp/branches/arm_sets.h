// A block's own definition, reference and defined-before-referenced sets
// rebuilt from its operations, and the same sets of a stretch of them.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct BvdRec;

// The operations from first up to (not including) end added to the
// vectors, in order, so that dbr holds what they define before reading.
void GenRangeSets(CcRun& run, GenRec* first, GenRec* end, BvdRec* def, BvdRec* ref, BvdRec* dbr);
void RecomputeLocalSets(CcRun& run, OudRec* b);

// The first operation of the block's closing sequence (its branch, the
// markers before it and its end), none when the block has no operations.
GenRec* ClosingStart(OudRec* b);
// Whether every temporary the operations from first up to end read is
// defined among them: a stretch that moves must take its producers along.
bool TempsDefinedWithin(GenRec* first, GenRec* end);
// Whether an operand of the operation is volatile (its accesses may not
// be moved, merged or dropped).
bool TouchesVolatile(const GenRec* g);
// What is live on entry to any successor made live on exit from b.
void AddSuccessorsBusy(CcRun& run, OudRec* b);
// v live on exit from every block from low's immediate dominator up to
// high, and from the blocks that reach a walked block from the side.
void AddBusyUpTo(CcRun& run, OudRec* low, OudRec* high, const BvdRec* v);

}  // namespace cc
