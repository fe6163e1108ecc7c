// The local rules common-expression elimination applies to each block
// and operation before its search: the compare normalisation of a block,
// and the rules that merge an operation with one before it.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

void cmp_normalise_block(CcRun& run, OudRec* o);
// At most one rule applied to g; true when g was replaced or deleted,
// next then being the operation after which the walk goes on (none:
// from the block's first).
bool simp_pair(CcRun& run, GenRec* g, OudRec* o, GenRec*& next);
// An earlier operation of the block whose result g alone reads folded
// into g (constant chains, shift chains, double negations and
// complements, an added negation, a repeated and or or, a value and its
// complement); true when it was.
bool reassoc_dispatch(CcRun& run, GenRec* g, OudRec* o);

}  // namespace cc
