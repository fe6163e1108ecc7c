// The manager's commands as the host routes them: Build, Compile, Make
// and Abort with their enabling rules.
#pragma once

#include <cstdint>

inline constexpr unsigned kManCmdBuild = 36608, kManCmdCompile = 36609, kManCmdMake = 36610, kManCmdAbort = 36611;

// A run (code 0) or an update request (code -1, extra the host's command
// record): non-zero when the command is the manager's.
int ManRouteCommand(unsigned id, int code, void* extra);
// The bars' enabled states after a change of the workspace or a run.
void ManRefreshBars();
