// The 16-bit multiply recogniser of optimised procedures: a 32-bit
// unsigned product of two 16-bit values widened just before it becomes
// a call of __mulu, which the inline routines then expand.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

// Whether the statement was rewritten.
bool o_recognise_mulu(CcRun& run, OudRec* block, GenRec* g);

}  // namespace cc
