// The commands of the test host that run the target, each one result
// line (counts, limits, periods and pass counts decimal; addresses, values
// and masks hexadecimal):
//
//   go [LIMIT]                a run: the target's own run loop, at most
//                             LIMIT steps or instructions (100000 when not
//                             given)
//   step [N]                  N steps (WvdiExecStepMCU), 1 when not given
//   over [LIMIT]              a step over (WvdiExecStepOverMCU); LIMIT
//                             bounds the steps of the interpretive
//                             simulator's step over
//   until LABEL               a code break of pass count 1 at the label, a
//                             go, the break removed again
//   status                    WvdiExecReadStatusMCU: words 0, 3, 9, 6, 11
//                             (state, PC, cause, stop address, detail)
//   cycles, timer             WvdiEnvReadTimer: the cycle and instruction
//                             counters, in total and of the last run
//   budget N                  the go budget (WvdiEnvSendCommand 0)
//   break ADDR [PASS]         WvdiBrkSetSoft, pass count 1 when not given
//   unbreak ADDR              WvdiBrkCancelSoft
//   dbreak ADDR SIZE KIND [VALUE MASK] [PASS]
//                             WvdiBrkSetData: SIZE 0 byte, 1 word, 2 long,
//                             3 every size; KIND 1 read, 2 write, 3 both;
//                             without VALUE and MASK a break without a data
//                             condition (mask 0, for size 3 FFFFFFFF)
//   undbreak ADDR             WvdiBrkCancelData
//   hits ADDR                 the hit counts of the code break and the data
//                             break at ADDR (pass count and count each)
//   irq INDEX once|periodic PERIOD
//                             an external interrupt request through
//                             WvdiEnvSetExternalInterrupt
//   irq N PERIOD [once]       a request N of the port simulation, due
//                             every PERIOD cycles (once: a single time)
//   irq clear                 no requests of the port simulation
//
// ADDR (and LABEL) is a public symbol of the module last loaded, or a
// hexadecimal address.
//
// A run reports how many steps or calls it took, the run state it ended
// in, the cause and the program address. Each kind of target drives
// execution its own way; the loop is chosen by the module's name: the
// interpretive simulator steps once per WvdiExecOneMCU, the fast
// simulator runs up to its go budget in each go, which the host repeats
// while the status says the budget ran out (cause 11).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

// The module the host loaded, by name or path, for the choice of run loop.
void set_run_target(const std::string& name_or_path);
// Whether the target set is an emulator or the ROM monitor.
bool device_run_target();
bool monitor_run_target();

std::optional<std::string> run_control_command(const TargetModule& module, const std::vector<std::string>& words,
                                               bool& ok);

}  // namespace simrun
