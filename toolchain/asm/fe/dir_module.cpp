#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/run_state.h"
namespace qasm::fe {
void dir_end(AsmRun&, uint32_t, uint32_t) {}
void dir_program(AsmRun&, uint32_t, uint32_t) {}
void dir_library(AsmRun&, uint32_t, uint32_t) {}
void dir_debug(AsmRun&, uint32_t, uint32_t) {}
void dir_reg_pass(AsmRun&, uint32_t, uint32_t) {}
}  // namespace qasm::fe
namespace qasm::fe {
bool sanitize_module_name(AsmRun&, std::string&) { return false; }
}  // namespace qasm::fe
