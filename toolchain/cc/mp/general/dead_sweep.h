// Dead operations of a procedure: the test whether a store's value is
// ever read before it is overwritten or leaves the block dead, and the
// sweep that deletes every store and operation found unobserved.
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct PudRec;

// Whether the store (store, bstore or cmove) s of block b may be deleted.
bool MP_reda(CcRun& run, GenRec* s, OudRec* b);

// Every loop of the procedure, innermost first and the whole procedure
// last, swept backwards block by block.
void MP_Sweep_DeadCode(CcRun& run, PudRec* pud);

}  // namespace cc
