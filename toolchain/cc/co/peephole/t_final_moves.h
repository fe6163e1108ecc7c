// The final stage's rules on moves into registers nothing reads.
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;

// MOVW RWn,A or MOVL RLn,A whose register is not read afterwards.
void t_opt_DelMoveforNoUseReg(CcRun& run, Mdtc* s);
// A load of A that A already holds (only under bit 102).
void t_opt_DelMovetoAcc(CcRun& run, Mdtc* s);
// The same whatever the control bits say: for the stage that asks with a
// bit of its own (t_main's pass 3, bit 62).
void t_delete_move_to_acc(CcRun& run, Mdtc* s);

}  // namespace cc
