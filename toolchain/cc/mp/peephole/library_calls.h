// The calls of the first peephole stage: four library routines expanded
// in line (strcpy of a literal, memcpy, memset, strcmp of two literals),
// the intrinsic abs as the operation, and the square root of an
// exponential as the exponential of half the argument.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

// The operation at the call's place afterwards: the call itself when no
// rule applied, else the last operation made for it.
GenRec* RewriteRoutineCall(CcRun& run, OudRec* block, GenRec* call);

}  // namespace cc
