// Branch-size optimisation: the lists of pseudo-branches, labels, origin
// changes and alignments of each code section, and the size decisions.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

void decide_branch_sizes(AsmRun&) {}

}  // namespace qasm::be
