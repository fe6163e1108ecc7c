// The sub-phases of the general optimiser, each for the current
// procedure or the current region.
#pragma once

namespace cc {

struct CcRun;
struct ScrRec;

void pcon_propagate(CcRun& run);
void bind_back_target(CcRun& run);
struct OudRec;
// b, which follows a and has one successor, merged into a; false when a
// ends in a branch.
bool oud_absorb(CcRun& run, OudRec* a, OudRec* b);
void dint_sink_constants(CcRun& run);
int scon_substitute(CcRun& run);
void subx_rewrite_subscripts(CcRun& run, int scon_result);

void RefreshLoopBusy(CcRun& run);
void ResetScrBusy(CcRun& run);
void ScrBusyOnExit(CcRun& run, ScrRec* s);
void DeleteNullScr(CcRun& run);

// The sub-phases of the next stretch: called where the driver runs them,
// they change nothing yet.
void opcc_reorder(CcRun& run);
void cmcc_eliminate(CcRun& run);
void change_bct(CcRun& run);
void kicc_reorder(CcRun& run);
void mvcc_move_invariants(CcRun& run);
void CollectInductionVars(CcRun& run);
void srcc_reduce(CcRun& run);
void InductionVarElim(CcRun& run);
void ArrayToScalar(CcRun& run);
void ConstFoldIf(CcRun& run);
void DeleteClearedBlocksGo(CcRun& run);
void Ifopt1(CcRun& run);
void Ifopt2(CcRun& run);
void CodeHoisting(CcRun& run);

}  // namespace cc
