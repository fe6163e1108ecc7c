// The event sheet of the current emulator kind (the events that start and
// stop the analysis functions). Its pages come with the emulator dialogs;
// until then the host is asked for the sheet and its answer changes
// nothing, as a Cancel would.
#pragma once

#include "debugger/core/menu/cmd_request.h"

inline constexpr char kEventSheetName[] = "CEventSheet";

// The sheet for the request (null from a menu); 0. Messages it leaves stay
// pending for the caller to print.
int DebCmdOpenEventSheet(const DebCmdRequest* request);
