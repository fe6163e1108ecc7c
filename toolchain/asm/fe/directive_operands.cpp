#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
int expression_operand(AsmRun&, int, uint32_t, Expression**) { return -2; }
int FDIchkkwd(AsmRun&, std::span<const Keyword>, uint32_t&, int) { return -1; }
bool already_given(AsmRun&, DirId) { return false; }
}  // namespace qasm::fe
