#include "toolchain/cc/mp/mp_entry.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void mp_option(CcRun& run, std::string_view text) { run.mp_texts.emplace_back(text); }

void mp_entry(CcRun& run) {
  // Nothing to optimise yet: the front end builds no procedures.
  if (run.opt.level == 0) return;
}

}  // namespace cc
