// The view commands of the windows that open with no argument: the
// kind's window opened, or brought to the front when it is open.
#pragma once

#include "debugger/core/menu/cmd_request.h"

// The request's value is the window kind.
int DebCmdViewWindow(const DebCmdRequest* request);
