// The trace menu's set-up commands: each opens the trace set-up sheet,
// shown by the runner registered under its name, on its own first page
// (the request's first value, a page number of the sheet). -1 when the
// sheet does not hold that page.
#pragma once

#include "debugger/core/menu/cmd_request.h"

inline constexpr char kTraceSheetName[] = "CAnlTrcSetSheet";
// The sheet's page numbers the commands ask for.
inline constexpr int kTracePageTrace = 1, kTracePageMultiTrace = 2, kTracePageFamilyMultiTrace = 3,
                     kTracePageFilter = 5, kTracePageAdapterFilter = 6, kTracePageTrigger = 7,
                     kTracePageMultiTrigger = 8, kTracePageAdapterTrigger = 11;

int DebCmdTrace35444(const DebCmdRequest* request);
int DebCmdTraceFilter(const DebCmdRequest* request);
int DebCmdTraceTrigger(const DebCmdRequest* request);
int DebCmdMultiTraceSettings(const DebCmdRequest* request);
// The page a command (35444, 35456, 35457, 35465) opens the sheet on.
int DebTraceStartPage(int command);
