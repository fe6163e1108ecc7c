// The pass-2 step of the directives.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

void pass2_directive(AsmRun&, fe::StatementRecord&) {}
void move_directive(AsmRun&, fe::StatementRecord&) {}

}  // namespace qasm::be
