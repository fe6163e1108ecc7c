// The data-flow analysis of a procedure ("dataflow ana": every block's
// definitions, references, definitions before reference and busy-on-exit
// set, and the summaries of its regions) and the whole unit's
// preparation ("dataflow collect": use weights, storage groups,
// coordinate ids, alias and procedure vectors).
#pragma once

namespace cc {

struct CcRun;
struct OudRec;
struct ScrRec;

// The anchor block: the root region's first block (the pseudo block),
// standing for the procedure's entry and exit.
OudRec* df_anchor(const CcRun& run);
void df_local_sets(CcRun& run);
void df_block_order(CcRun& run, OudRec* anchor);
void df_busy_on_exit(CcRun& run);
void df_region_summary(CcRun& run, ScrRec* r);
void df_analyse(CcRun& run);
void df_collect(CcRun& run);

}  // namespace cc
