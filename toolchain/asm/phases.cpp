// The work of each phase. The phases after the preprocessor grow here as
// the front end, the back end and the writers land; until then they do
// nothing, and the driver still runs them in order.
#include "toolchain/asm/phases.h"

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/core_check.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/lst/listing.h"
#include "toolchain/asm/obj/obj_writer.h"
#include "toolchain/asm/pp/pp.h"

namespace qasm {

void phase_pp(RunState& run) {
  pp::preprocess(run);
  // A run that only preprocesses ends after this phase; its exit code
  // must show the preprocessor's errors and warnings.
  if (run.is_set(kOpt_P) || run.is_set(kOpt_Pf)) {
    run.diag.add(msg::kError, run.pp_counts.errors);
    run.diag.add(msg::kWarning, run.pp_counts.warnings);
  }
}
void phase_fe(RunState& run) { fe::run_front_end(run); }
void phase_fecpu(RunState& run) { be::check_core(run); }
// The optimiser phase has no work of its own.
void phase_mp(RunState&) {}
void phase_be(RunState& run) { be::run_back_end(run); }
void phase_osy(RunState& run) { be::run_branch_sizing(run); }
void phase_obj(RunState& run) { obj::write_object(run); }
void phase_lst(RunState& run) { lst::write_listing(run); }
void phase_dmy(RunState&) {}

}  // namespace qasm
