// The single-bit test recogniser of optimised procedures (bit-operation
// flag 0x08): t = x & 2^k (or x | ~2^k) tested by the branch right after
// it becomes a test of bit k of the variable x was read from.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

// Whether the statement was rewritten.
bool o_recognise_bit_test(CcRun& run, OudRec* block, GenRec* g);

}  // namespace cc
