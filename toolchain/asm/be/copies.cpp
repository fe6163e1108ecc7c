// Deep copies of expressions and operand element lists.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

fe::Expression* BMGcpy_EX(AsmRun&, const fe::Expression&) { return nullptr; }
std::vector<fe::Expression*> BMGcpy_EXLIST(AsmRun&, const std::vector<fe::Expression*>&) { return {}; }
fe::OperandElement* BMGcpy_ITEM(AsmRun&, const fe::OperandElement*) { return nullptr; }
size_t BEXcpy_EXPS(AsmRun&, const std::vector<fe::PostfixItem>&, std::vector<fe::PostfixItem>&) { return 0; }

}  // namespace qasm::be
