// The final stage's rules on the procedure's exit: branches to an empty
// exit block and calls that end the procedure.
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;
struct OudRec;
struct PudRec;

// The procedure's return needs the epilogue the output writes (saved
// registers, a memory result, the frame).
bool t_needs_epilogue(const CcRun& run, const PudRec* proc);
// How often block p passes control to t: its fall-through, its branches
// and its jump table entries.
int t_block_references(const OudRec* p, const OudRec* t);

void t_opt_BRAtoRET(CcRun& run, Mdtc* branch);
void t_opt_CALLtoJMP(CcRun& run, Mdtc* call);

}  // namespace cc
