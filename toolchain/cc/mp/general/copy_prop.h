// Copy propagation of a move: the later uses of its target take its
// source as far as that is safe, and whether the move may go.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

struct Propagated {
  bool removable = false;
  bool source_is_temp = false;
  bool replaced = false;
};
Propagated PropagateMove(CcRun& run, GenRec* m, OudRec* block);

// A conversion into a single-use temporary that a store then writes: a
// move when the conversion keeps the bits the store writes (the
// temporary takes the source's type). Whether it changed.
bool NarrowConvTemp(CcRun& run, OudRec* block, GenRec* c);
// A widening of a byte just loaded into a single-use temporary: the load
// writes the conversion's target and the conversion goes. Whether it
// went.
bool FoldConvIntoLoad(CcRun& run, OudRec* block, GenRec* c);

}  // namespace cc
