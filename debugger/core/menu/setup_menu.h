// The set-up commands: the I/O-port and interrupt settings, the debug
// environment and its pages, the set-up wizard and the reset of the
// environment, the fonts, colours and refresh of the windows, and the
// hidden diagnostic commands.
#pragma once

#include <cstdint>

#include "debugger/core/menu/cmd_request.h"

// The commands the environment sheet has a page for, in the order of its
// pages.
inline constexpr int32_t kEnvPages[] = {35711, 35713, 35710, 35714, 35715, 35709, 35716, 35708, 35723,
                                        35719, 35720, 35721, 35722, 35725, 35726, 35743, 35744, 35717};

int DebCmdPortSheet(const DebCmdRequest* request);
int DebCmdInputPorts(const DebCmdRequest* request);
int DebCmdOutputPorts(const DebCmdRequest* request);
int DebCmdInterruptDialog(const DebCmdRequest* request);
int DebCmdEnvSheet(const DebCmdRequest* request);
int DebCmdEnvGo(const DebCmdRequest* request);
int DebCmdEnvStep(const DebCmdRequest* request);
int DebCmdEnvBreak(const DebCmdRequest* request);
int DebCmdEnvWatch(const DebCmdRequest* request);
int DebCmdEnvRadix(const DebCmdRequest* request);
int DebCmdEnvMcu(const DebCmdRequest* request);
int DebCmdEnvMonitoring(const DebCmdRequest* request);
int DebCmdEnvDirectory(const DebCmdRequest* request);
int DebCmdEnvTabSize(const DebCmdRequest* request);
int DebCmdEnvErrorOutput(const DebCmdRequest* request);
int DebCmdEnvLoad(const DebCmdRequest* request);
int DebCmdEnvAccessProhibited(const DebCmdRequest* request);
int DebCmdEnvAccessWidth(const DebCmdRequest* request);
int DebCmdEnvDebugArea(const DebCmdRequest* request);
int DebCmdEnvEmulation(const DebCmdRequest* request);
int DebCmdEnvEvent(const DebCmdRequest* request);
int DebCmdEnvParallelPort(const DebCmdRequest* request);
int DebCmdEnvRealtimeArea(const DebCmdRequest* request);
int DebCmdEnvClock(const DebCmdRequest* request);
int DebCmdCustomize(const DebCmdRequest* request);
int DebCmdSetupWizard(const DebCmdRequest* request);
int DebCmdEnvInitialize(const DebCmdRequest* request);
int DebCmdWindowFont(const DebCmdRequest* request);
int DebCmdWindowColor(const DebCmdRequest* request);
int DebCmdWindowRefresh(const DebCmdRequest* request);
int DebCmdWindowRefreshAll(const DebCmdRequest* request);
int DebCmdCommLog(const DebCmdRequest* request);
int DebCmdDumpWindow(const DebCmdRequest* request);

// The page of the debug-environment sheet a command opens: its own id when
// the sheet has a page of that id, else 0 (the first page).
int32_t DebEnvSheetPage(int32_t command);
// The environment sheet at a command's page; the host's answer (OK 1, Cancel 2).
int DebEnvSheetAnswer(int32_t command);
// The font dialog's flags for a window kind, 0 for a kind without a font.
uint32_t DebWindowFontFlags(int32_t kind);
// The target's communication log switch, 0 at load.
int32_t DebCommLogSwitch();
