// The tool follows the debugger without asking: break-point changes, runs,
// steps, stops, resets, downloads and the end of a session become notices,
// and the simulated program's port accesses and timer expiries reach the
// tool's prototype. The IDE broadcasts these to every module on its GUI
// thread.
#pragma once

#include <cstdint>

#include "ide/addins/zipc/model/link.h"

namespace zipc {

// Debugger events the notices follow.
inline constexpr int kEventBreak = 0, kEventStop = 1, kEventGo = 4, kEventStepOut = 5, kEventStepInto = 6,
                     kEventStepOver = 7, kEventReset = 8, kEventDownload = 9, kEventStopped = 10,
                     kEventSession = 11;

void UpdateDebuggerInfo(Link& link, int event, const void* data);
// direction 1: the target reads the port, and the prototype's value is
// stored through value before this returns.
void UpdateMcuPort(Link& link, uint32_t address, int direction, int size_code, uint32_t* value);
void UpdateTimeout(Link& link, int timer);

}  // namespace zipc
