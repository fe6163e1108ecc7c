// The view commands of the windows that open with no argument: the
// kind's window opened, or brought to the front when it is open.
#pragma once

#include <cstdint>

#include "debugger/core/menu/cmd_request.h"

int DebCmdViewWindow(int32_t kind);
int DebCmdViewSymbol(const DebCmdRequest* request);
int DebCmdViewLocal(const DebCmdRequest* request);
