// The trace commands of the menus: the trace window, its display kinds,
// the clear, the search sheet, the back trace and the source of a trace
// line in the code windows, and the task-trace commands this family has
// nothing for. Each answers 0 (the messages shown when it failed).
#pragma once

#include "debugger/core/menu/cmd_request.h"

// The trace window's requests and questions these bodies send.
inline constexpr int32_t kTraceRequestKind = 25, kTraceQueryCurrent = 5, kTraceQueryLineCurrent = 19,
                         kTraceQueryLinePrevious = 20, kTraceQueryLineNext = 21;
// The request that shows an address in the source and disassembly windows.
inline constexpr int32_t kRequestShowAddressToo = 14;

int DebCmdOpenTraceWindow(const DebCmdRequest* request);
int DebCmdTraceInstructions(const DebCmdRequest* request);
int DebCmdTraceCycles(const DebCmdRequest* request);
int DebCmdTraceSource(const DebCmdRequest* request);
int DebCmdTraceSearch(const DebCmdRequest* request);
int DebCmdTraceClear(const DebCmdRequest* request);
int DebCmdBackTrace(const DebCmdRequest* request);
int DebCmdTraceSourceCurrent(const DebCmdRequest* request);
int DebCmdTraceSourcePrevious(const DebCmdRequest* request);
int DebCmdTraceSourceNext(const DebCmdRequest* request);
int DebCmdTaskTrace(const DebCmdRequest* request);
int DebCmdMultiTraceWindow(const DebCmdRequest* request);
