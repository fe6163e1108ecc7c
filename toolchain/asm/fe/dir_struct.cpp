// The structure directives and structure instances.
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/structures.h"
#include "toolchain/asm/run_state.h"

namespace qasm::fe {

void dir_struct(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_ends(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void structure_instance(AsmRun& run, uint32_t) { dir_pending(run, 0, 0); }
StructTemplate* template_of_current_section(AsmRun&) { return nullptr; }
void template_append(AsmRun&, StructTemplate&, DirectiveRecord&) {}

}  // namespace qasm::fe
