// The emulator's analysis and option commands: the coverage files, the
// coverage, performance and sequencer dialogs, the system call, the
// time measurement, power-on debugging, the debug function, the flag bar
// and the commands that have nothing to do on this family. Each answers
// 0 when done or with nothing to do, -1 when it failed (the messages are
// pending or shown).
#pragma once

#include <cstdint>

#include "debugger/core/menu/cmd_request.h"

// The dialogs these commands ask the module's runner for.
inline constexpr char kCovRatioDialog[] = "CCovRatioDlg", kCovSetDialog[] = "CCovSetDlg",
                      kPfmControlDialog[] = "CPfmControlDlg", kPfmDisplayDialog[] = "CPfmDisplayDlg",
                      kSeqLevelDialog[] = "CSeqLevelDlg", kSeqControlDialog[] = "CSeqControlDlg",
                      kSeqDelayDialog[] = "CSeqDelayDlg", kSeqLatchDialog[] = "CSeqLatchDlg",
                      kSeqLatchViewDialog[] = "CSeqLatchViewDlg", kIssueSysCallDialog[] = "CIssueSysCallDlg",
                      kRMemDispDialog[] = "CRMemDispDlg", kPowerVoltageDialog[] = "CPowerVoltageDlg",
                      kDebugFunctionDialog[] = "CDebugFunctionDlg";

// The coverage files. The request's text is the file name, its record a
// comment text for the report; without a request the chooser asks.
int DebCoverageLoad(const DebCmdRequest* request);
int DebCoverageSave(const DebCmdRequest* request);
int DebCoverageSaveCsv(const DebCmdRequest* request);
// The file last loaded or saved, saved again; 0 when there is none.
int DebCoverageSaveLast();
int DebCoverageLoadFile(const char* name);
int DebCoverageSaveFile(const char* name);
int DebCoverageSaveCsvFile(const char* name, const char* text);
// The menu's save: to the file last used, else to one the chooser asks.
int DebCmdCoverageSave(const DebCmdRequest* request);
int DebCmdCoverageLoad(const DebCmdRequest* request);
int DebCmdCoverageSaveAs(const DebCmdRequest* request);

int DebCmdCoverageRatio(const DebCmdRequest* request);
int DebCmdCoverageSettings(const DebCmdRequest* request);
int DebCmdPerformanceSettings(const DebCmdRequest* request);
int DebCmdPerformanceRange(const DebCmdRequest* request);

// The kernel's system call: the request's value the call to choose first.
int DebCmdIssueSystemCall(const DebCmdRequest* request);
// The real-time memory window's display settings.
int DebCmdRealtimeMemoryDisplay(const DebCmdRequest* request);

// The sequence level dialog on the request's level (value) and event
// (value2; 0 the timer), level 1 and event 1 without them.
int DebCmdSequenceLevel(const DebCmdRequest* request);
int DebCmdSequenceControl(const DebCmdRequest* request);
int DebCmdSequenceDelay(const DebCmdRequest* request);
int DebCmdSequenceLatch(const DebCmdRequest* request);
int DebCmdSequenceLatchView(const DebCmdRequest* request);
int DebCmdTimeMeasurement(const DebCmdRequest* request);

int DebCmdPowerOnDebug(const DebCmdRequest* request);
int DebCmdDebugFunction(const DebCmdRequest* request);

// The flag bar's buttons: each turns one flag of the condition codes over.
int DebCmdFlagT(const DebCmdRequest* request);
int DebCmdFlagS(const DebCmdRequest* request);
int DebCmdFlagI(const DebCmdRequest* request);
int DebCmdFlagN(const DebCmdRequest* request);
int DebCmdFlagZ(const DebCmdRequest* request);
int DebCmdFlagV(const DebCmdRequest* request);
int DebCmdFlagC(const DebCmdRequest* request);
inline constexpr uint16_t kFlagRegisterT = 0x2505, kFlagRegisterS = 0x2605, kFlagRegisterI = 0x2705,
                          kFlagRegisterN = 0x2405, kFlagRegisterZ = 0x2305, kFlagRegisterV = 0x2205,
                          kFlagRegisterC = 0x2105;

// The commands with nothing to do on this family, and the protected flash
// erase the target's notice runs once the user agreed.
int DebCmdEmulatorNothing(const DebCmdRequest* request);
int DebFlashErase();

// The volts the power-voltage dialog shows and takes: the lower limit of
// the user system's supply the emulator watches.
double DebPowerLowerVoltage();
void DebSetPowerLowerVoltage(double volts);
