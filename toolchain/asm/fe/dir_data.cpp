// The data and storage directives.
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/run_state.h"

namespace qasm::fe {

void dir_data(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_datab(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_fdata(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_fdatab(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_sdata(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_sdatab(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_bit(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }
void dir_res(AsmRun& run, uint32_t c, uint32_t s) { dir_pending(run, c, s); }

}  // namespace qasm::fe
