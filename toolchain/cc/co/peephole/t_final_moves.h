// The final stage's rules on moves into registers nothing reads.
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;

// MOVW RWn,A or MOVL RLn,A whose register is not read afterwards.
void t_opt_DelMoveforNoUseReg(CcRun& run, Mdtc* s);
// A load of A that A already holds (only under bit 102).
void t_opt_DelMovetoAcc(CcRun& run, Mdtc* s);

}  // namespace cc
