// The commands of the test host, each answering one result line:
//
//   info                   the two information records read at binding
//   session open           WvdiInitialize, WvdiInitOpen, WvdiInitInfoMCU
//   session close          WvdiInitClose, WvdiExit
//   call NAME ARGS...      one export, its records made by its signature
//   map, read, reg, load ...   the machine commands (machine_commands.h)
//   go, step, irq, cycles ...  the run commands (run_commands.h)
//
// Arguments of call, one per parameter in order (missing ones take the
// default): an integer (0x for hexadecimal, _ for 0) for a number; for an
// address passed by value a number or {address,flag,offset}; for a text
// "..." or null; for a record _ (zeroed, the default), ~ (every byte
// 0xFF), null, {e0,e1,...} (its first elements, the rest zeroed) or "..."
// (bytes).
// After the call the line shows every record the export may write (@N
// for parameter N, up to its last element that differs from the fill),
// the error stack, and the calls the target made of the logged slots.
#pragma once

#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

// The result line of a command; ok is false when the command could not
// run (unknown command or export, bad arguments).
std::string run_command(const TargetModule& module, const Binding& binding, const std::string& line, bool& ok);

// The lines of a -c text (commands separated by ';') or of a script
// (one command a line; blank lines and lines starting with '#' skipped).
std::vector<std::string> split_commands(const std::string& text, bool script);

}  // namespace simrun
