// The back end's passes: BE, and OSY's post-decision and final passes.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

void BEmain(AsmRun&) {}
void OSYmain(AsmRun&) {}
void decide_branch_sizes(AsmRun&) {}
void BEXwrite_debug(AsmRun&, fe::StatementRecord&) {}

}  // namespace qasm::be
