// The forward walk over the flow graph that carries a rewrite from the
// block of an operation into the blocks only it reaches: a block is
// visited once all of its predecessors carry the operation's mark, and
// the walk goes on from it while the operand is busy on exit.
#pragma once

#include <functional>

namespace cc {

struct CcRun;
struct GenRec;
struct IrRecord;
struct OudRec;

// The step runs the rewrite over a whole block and answers whether it
// reached the block's end with the operand still undecided (the block is
// then marked and the walk may go on from it).
using BlockStep = std::function<bool(OudRec*)>;

// The walk from block b, which holds m; t is the operand whose value m
// gave. Marks are the blocks' work words holding m.
void PropagateToSuccessors(CcRun& run, OudRec* b, GenRec* m, const IrRecord* t, const BlockStep& step);

}  // namespace cc
