// The phases of an assembly run, in the order they run.
#pragma once

#include "toolchain/asm/run_state.h"

namespace qasm {

struct PhaseDef {
  const char* name;
  Phase code;
  // A phase returns no status: what it leaves for later phases, such as the counts phase_pp adds
  // to run.diag, goes through run.
  void (*work)(RunState& run);
};

void phase_pp(RunState& run);
void phase_fe(RunState& run);
void phase_fecpu(RunState& run);
void phase_mp(RunState& run);
void phase_be(RunState& run);
void phase_osy(RunState& run);
void phase_obj(RunState& run);
void phase_lst(RunState& run);
void phase_dmy(RunState& run);

inline constexpr PhaseDef kPhases[] = {
    {"PP", Phase::PP, phase_pp},       {"FE", Phase::FE, phase_fe},
    {"FECPU", Phase::FECPU, phase_fecpu}, {"MP", Phase::MP, phase_mp},
    {"BE", Phase::BE, phase_be},       {"OSY", Phase::OSY, phase_osy},
    {"OBJ", Phase::OBJ, phase_obj},    {"LST", Phase::LST, phase_lst},
    {"DMY", Phase::DMY, phase_dmy},
};
// Adding or removing a row stops the build here until the count is changed to match.
static_assert(std::size(kPhases) == 9);

}  // namespace qasm
