// The work of each phase. The phases after initialisation grow here as
// the preprocessor, the front end, the back end and the writers land;
// until then they do nothing, and the driver still runs them in order.
#include "toolchain/asm/phases.h"

namespace qasm {

void phase_pp(AsmRun&) {}
void phase_fe(AsmRun&) {}
void phase_fecpu(AsmRun&) {}
// The optimiser phase has no work of its own.
void phase_mp(AsmRun&) {}
void phase_be(AsmRun&) {}
void phase_osy(AsmRun&) {}
void phase_obj(AsmRun&) {}
void phase_lst(AsmRun&) {}
void phase_dmy(AsmRun&) {}

}  // namespace qasm
