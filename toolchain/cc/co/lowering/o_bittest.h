// The single-bit recognisers of optimised procedures: tests and stores
// of one bit of a directly addressable variable become operations on a
// one-bit field of the byte the bit lies in.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

// Whether the statement was rewritten.
bool o_recognise_bit_test(CcRun& run, OudRec* block, GenRec* g);
// The set-and-clear recogniser (flag 0x02): v = v | 2^k and
// v = v & ~2^k, directly or through a temporary stored back into v,
// become a store of 1 or 0 into bit k.
bool o_recognise_bit_set(CcRun& run, OudRec* block, GenRec* g);
// The compare-test recogniser (flag 0x04): x & 2^k compared with 0 or
// 2^k into a temporary that the next branch tests becomes a bit test.
bool o_recognise_bit_compare(CcRun& run, OudRec* block, GenRec* g);
// The load recogniser (flag 0x01): the compare of x & 2^k that is 1 on a
// set bit becomes a load of the bit into the compare's result.
bool o_recognise_bit_load(CcRun& run, OudRec* block, GenRec* g);

}  // namespace cc
