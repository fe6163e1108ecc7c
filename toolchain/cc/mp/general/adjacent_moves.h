// The moves next to an add or sub folded into it.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

// t := a ± b; x := t with x one of a, b: the sum goes into x. x := t
// before x := t ± c: the sum reads x.
void FoldAdjacentMoves(CcRun& run, OudRec* o, GenRec* g);

}  // namespace cc
