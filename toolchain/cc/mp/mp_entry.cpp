#include "toolchain/cc/mp/mp_entry.h"

#include <cstring>

#include "toolchain/cc/run_state.h"

namespace cc {

void mp_option(CcRun& run, std::string_view text) { run.mp_texts.emplace_back(text); }

void mp_entry(CcRun& run) {
  MpState& mp = run.mp;
  mp.pending = nullptr;
  MpScratchNode scratch{nullptr, nullptr};
  mp.scratch = &scratch;
  mp.mps = static_cast<MpsBlock*>(perm_alloc_host(run.pools, kMpsSize));
  std::memset(static_cast<void*>(mp.mps), 0, kMpsGeneralPart);
  mp.mps->mode &= static_cast<uint16_t>(~1u);
  mp.mps->lists[0] = mp.mps->lists[1] = nullptr;
  std::memset(mp.counters, 0, sizeof mp.counters);
  mp.unit = run.unit;
  if (run.opt.level != 0) mp_main(run);
  mp.scratch = nullptr;
}

void mp_main(CcRun& run) {
  // Until the optimiser's passes exist every unit leaves as one over the
  // inline-assembler limit does: at level 0, which the code generator
  // then sees too.
  run.opt.level = 0;
}

}  // namespace cc
