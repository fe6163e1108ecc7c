#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
int parse_register_list(AsmRun&, RegisterList&) { return -1; }
}  // namespace qasm::fe
