// The commands of the test host that run the target, each one result
// line:
//
//   go [LIMIT]                a run: the target's own run loop, at most
//                             LIMIT steps (decimal; 100000 when not given)
//   step                      one step (WvdiExecStepMCU)
//   over [LIMIT]              a step over (WvdiExecStepOverMCU)
//   status                    WvdiExecReadStatusMCU: state, PC, cause
//   cycles                    WvdiEnvReadTimer: the cycle and instruction
//                             counters
//   irq N PERIOD [once]       a request N of the port simulation, due
//                             every PERIOD cycles (once: a single time)
//   irq clear                 no requests
//
// A run reports how many steps it took, the run state it ended in, the
// cause and the program address. Each kind of target drives execution its
// own way; the loop is chosen by the module's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

// The module the host loaded, by name or path, for the choice of run loop.
void set_run_target(const std::string& name_or_path);

std::optional<std::string> run_control_command(const TargetModule& module, const std::vector<std::string>& words,
                                               bool& ok);

}  // namespace simrun
