// The encoder dispatch.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

int CPUdispatch(AsmRun&, fe::MachineRecord&) { return 0; }

}  // namespace qasm::be
