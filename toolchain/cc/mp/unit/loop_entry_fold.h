// A counted loop whose test was placed after its body is entered by a
// jump to that test; when the start value is known to pass the test the
// jump only costs time, and the loop is entered at its top instead.
#pragma once

namespace cc {

struct CcRun;
struct IodRec;

// The loop and each of its following siblings, and the first child of
// each, depth first; the number of loops whose entry changed.
int FoldLoopEntryTest(CcRun& run, IodRec* loop);

}  // namespace cc
