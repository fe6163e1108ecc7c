// The debug-information records of the compiler's debug directives,
// written to the debug work files in the final pass.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

void BEXwrite_debug(AsmRun&, fe::StatementRecord&) {}

}  // namespace qasm::be
