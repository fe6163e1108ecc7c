// The two break kinds the core serves itself for the exported break
// request: a break on an emulator event tied to the sequencer's first
// level, and the real-time kernel's task-pair break.
#pragma once

#include "debugger/core/menu/run_menu.h"

// 0, or -2 with the record as it was.
int SetEventBreak(DebBreakpointRecord& record);
// 0, -2, or the engine's cancel result.
int SetOsBreak(DebBreakpointRecord& record);

