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

}  // namespace cc
