// The event command of the emulators: the sheet of the emulator family.
// Emulators outside the three families get the event sheet; model 336,
// and model 328 in its performance event mode, the performance sheet;
// model 328 in its single or multi trace event mode refuses (1051, 1052);
// model 320 has none. The sheets are shown by the runner registered
// under their names (the host is asked without one).
#pragma once

#include "debugger/core/menu/cmd_request.h"

inline constexpr char kEventSheetName[] = "CAnlEvtSheet";
inline constexpr char kPerformanceSheetName[] = "CAnlPfmSheet";
inline constexpr char kSequencerSheetName[] = "CAnlSeqSheet";

// 0 after the sheet closed (or when there is none), -1 with 1051 or 1052
// pending. Messages it leaves stay pending for the caller to print.
int DebCmdOpenEventSheet(const DebCmdRequest* request);
// The sequence command (35601): on model 336 a sequence the transition
// dialogs made is asked about (9401) and, on Yes, deleted first; in the
// performance event mode it refuses (1050); model 328 gets the sequencer
// sheet. 0, or -1 after No or 1050.
int DebCmdSequence(const DebCmdRequest* request);
// The sequencer sheet (command 35609): the probe emulators' levels page,
// or the adapter emulators' page on model 336; 0.
int DebCmdOpenSeqSheet(const DebCmdRequest* request);

// The event hit window (command 35539): the focus when it is open, else a
// new window. 0.
int DebCmdEventHitInfo(const DebCmdRequest* request);
// The window's rebuild (its rows again, after a refresh of the windows)
// and its marks (while the target runs, on the execution thread), given
// by the library that has its model. Both do nothing while it is closed.
void DebSetEventHitHooks(void (*rebuild)(), void (*update)());
int DebEventHitRefresh();
int DebEventHitUpdate();
