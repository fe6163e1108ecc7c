// The run commands: go and the steps (starting a run, or waiting for its
// end), run to the cursor, stop and reset, the start and end of debugging,
// the project's target file, the breaks at the cursor and all breaks, and
// the break-point request of the exported API.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/core/menu/cmd_request.h"

int DebCmdRunGo(const DebCmdRequest* request);
int DebCmdRunGoWait(const DebCmdRequest* request);
int DebCmdRunStepIn(const DebCmdRequest* request);
int DebCmdRunStepInWait(const DebCmdRequest* request);
int DebCmdRunStepOver(const DebCmdRequest* request);
int DebCmdRunStepOverWait(const DebCmdRequest* request);
int DebCmdRunStepOut(const DebCmdRequest* request);
int DebCmdRunStepOutWait(const DebCmdRequest* request);
int DebCmdRunToCursor(const DebCmdRequest* request);
int DebCmdRunToCursorWait(const DebCmdRequest* request);
int DebCmdBreakSheet(const DebCmdRequest* request);
int DebCmdSetBreakpoint(const DebCmdRequest* request);
int DebCmdSetDataBreakpoint(const DebCmdRequest* request);
// The break-point sheet on the real-time kernel's task-dispatch page and
// on its system-call page.
int DebCmdTaskBreakSheet(const DebCmdRequest* request);
int DebCmdSysCallBreakSheet(const DebCmdRequest* request);
int DebCmdToggleBreakpoint(const DebCmdRequest* request);
int DebCmdToggleBreakEnable(const DebCmdRequest* request);
int DebCmdDeleteAllBreaks(const DebCmdRequest* request);
int DebCmdRefreshBreaks(const DebCmdRequest* request);
int DebCmdRunStop(const DebCmdRequest* request);
int DebCmdRunReset(const DebCmdRequest* request);
int DebCmdRunBootRom(const DebCmdRequest* request);
int DebCmdDebugStartEnd(const DebCmdRequest* request);
int DebCmdDebugStart(const DebCmdRequest* request);
int DebCmdDebugEnd(const DebCmdRequest* request);
int DebCmdLoadTarget(const DebCmdRequest* request);
int DebCmdLoadDebugInfoOnly(const DebCmdRequest* request);
int DebCmdFunctionCall(const DebCmdRequest* request);
int DebCmdFunctionCallClear(const DebCmdRequest* request);
int DebCmdVectorEdit(const DebCmdRequest* request);
// The emulator's event list (model 336 its numbered events): 0 after OK,
// -3 when it did not end with OK.
int DebCmdEmuDialogByKind(const DebCmdRequest* request);

// The break-point request record of the exported API (324 bytes, as the
// caller lays it out).
struct DebBreakpointRecord {
  int32_t operation;  // 0 set, 1 cancel, 2 enable, 3 disable
  uint32_t flags;
  char text[260];
  int32_t line;
  uint32_t address;
  uint32_t access;
  uint32_t compare;
  uint32_t mask;
  uint32_t size;
  int32_t pass_count;
  int32_t number;
  int32_t type;
  int32_t execute_access;  // events: the execution access kind
  int32_t mode;            // code breaks: kept in the engine's mode 1
  int32_t first_task;      // the real-time kernel's task-pair break
  int32_t second_task;
  uint32_t pc;  // break information: the program counter at the stop
};
static_assert(sizeof(DebBreakpointRecord) == 324);
static_assert(offsetof(DebBreakpointRecord, line) == 268 && offsetof(DebBreakpointRecord, pass_count) == 292 &&
              offsetof(DebBreakpointRecord, type) == 300 && offsetof(DebBreakpointRecord, pc) == 320);

inline constexpr uint32_t kBreakByExpression = 0x001, kBreakBySource = 0x002, kBreakByAddress = 0x004,
                          kBreakAccessGiven = 0x008, kBreakCompareGiven = 0x010, kBreakSizeGiven = 0x020,
                          kBreakPassGiven = 0x040, kBreakNumberGiven = 0x080, kBreakRecordValid = 0x100,
                          kBreakMaskGiven = 0x400, kBreakModeGiven = 0x800, kBreakTasksGiven = 0x1000;
inline constexpr int32_t kBreakTypePosition = 1, kBreakTypeExpression = 2, kBreakTypeData = 4, kBreakTypeEvent = 8,
                         kBreakTypeKernel = 16;

// The three kinds of the request: 0 with the record filled in, -2 when it
// cannot be carried out (the record as it was).
int DebBreakRequestPosition(DebBreakpointRecord& record);
int DebBreakRequestExpression(DebBreakpointRecord& record);
int DebBreakRequestData(DebBreakpointRecord& record);
