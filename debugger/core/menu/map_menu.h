// The Setup menu's memory-map command: the map sheet of the bound target.
#pragma once

#include "debugger/core/menu/cmd_request.h"

int DebCmdMapSheet(const DebCmdRequest* request);
