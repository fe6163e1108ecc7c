// Diagnostics of the back end.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

std::string in_operand(int operand) { return "in operand " + std::to_string(operand + 1); }
void be_report(AsmRun&, int, int, int, const std::optional<std::string>&) {}
void be_warning(AsmRun&, int, int, int, const std::optional<std::string>&) {}

}  // namespace qasm::be
