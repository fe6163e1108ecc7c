/*
 * Reads the option texts handed over into the switches, resets the general state and runs the
 * phase driver for a unit whose level is not 0.
 */
#include "toolchain/cc/mp/driver/mp_entry.h"

#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/driver/mp_main.h"
#include "toolchain/cc/mp/driver/mp_option.h"
#include "toolchain/cc/run_state.h"

namespace cc {

MpTestHook mp_after_hook = nullptr;

void mp_hand_over(CcRun& run, std::string_view text) { run.mp_texts.emplace_back(text); }

void mp_entry(CcRun& run) {
  MpState& mp = run.mp;
  for (const std::string& t : run.mp_texts) mp_option(mp.sw, t);
  mp.mps.general = MpsGeneral{};
  mp.mps.general.dfflags &= static_cast<uint16_t>(~1u);
  // The root lives in this call's frame, so both scratch pointers are nulled before returning.
  MpScratchNode root{nullptr, nullptr};
  mp.scratch = mp.scratch_top = &root;
  mp.unit = run.unit;
  if (run.opt.level != 0) mp_main(run);
  if (mp_after_hook) mp_after_hook(run);
  mp.scratch = mp.scratch_top = nullptr;
  bv_collect_release(run);
}

}  // namespace cc
