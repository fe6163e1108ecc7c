// The command-window commands: the window, the echo of command lines,
// the command-substitution sheet, the logging file and the trace-listing
// files of the command and trace windows.
#pragma once

#include "debugger/core/menu/cmd_request.h"

int DebCmdViewCommand(const DebCmdRequest* request);
int DebCmdEchoCommand(const DebCmdRequest* request);
int DebCmdCommandSheet(const DebCmdRequest* request);
int DebCmdAliasSheet(const DebCmdRequest* request);
int DebCmdVariableSheet(const DebCmdRequest* request);
int DebCmdMacroSheet(const DebCmdRequest* request);
int DebCmdLogOpen(const DebCmdRequest* request);
int DebCmdLogStatus(const DebCmdRequest* request);
int DebCmdLogEnable(const DebCmdRequest* request);
int DebCmdLogDisable(const DebCmdRequest* request);
int DebCmdLogEnd(const DebCmdRequest* request);
int DebCmdLogAll(const DebCmdRequest* request);
int DebCmdLogCommands(const DebCmdRequest* request);
int DebCmdLogResults(const DebCmdRequest* request);
int DebCmdTraceListOpen(const DebCmdRequest* request);
int DebCmdTraceListClose(const DebCmdRequest* request);
int DebCmdTraceSave(const DebCmdRequest* request);
