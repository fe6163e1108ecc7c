// The address rules of the first peephole stage: a pointer computed by an
// addition folded into the descriptor that reads through it, and the
// address of an object carried into the accesses through that address.
// Each answers the operation at the given one's place afterwards.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;

GenRec* FoldAddressArithmetic(CcRun& run, OudRec* block, GenRec* op);
GenRec* PropagateAddress(CcRun& run, OudRec* block, GenRec* addr);

}  // namespace cc
