// The view, memory and register commands: they open the debug windows,
// move them to the program counter or to a definition, switch the display
// options, and show the dialogs that stay open beside the windows.
#pragma once

#include <cstdint>

#include "debugger/core/menu/cmd_request.h"

// Memory display units of the memory view and their sizes in bytes.
inline constexpr int32_t kUnitBit = 0, kUnitByte = 1, kUnitHalfWord = 2, kUnitWord = 3;
inline constexpr uint32_t kUnitSizes[] = {1, 1, 2, 4, 8, 16};
// A view's top address aligned to the unit from its base address.
uint32_t DebAlignMemoryTop(uint32_t top, uint32_t base, int32_t unit);

int DebCmdLineAssemble(const DebCmdRequest* request);
int DebCmdMemoryEdit(const DebCmdRequest* request);
int DebCmdMemoryCompare(const DebCmdRequest* request);
int DebCmdMemorySearch(const DebCmdRequest* request);
int DebCmdCallStack(const DebCmdRequest* request);
int DebCmdViewDisassembly(const DebCmdRequest* request);
int DebCmdViewMemory(const DebCmdRequest* request);
int DebCmdGoToPCSource(const DebCmdRequest* request);
int DebCmdGoToPC(const DebCmdRequest* request);
int DebCmdGoToDefinition(const DebCmdRequest* request);
int DebCmdMixedDisplay(const DebCmdRequest* request);
// Shows or hides coverage (word 2 when given, else the opposite of now):
// in the load-module page when a page has the focus, else in the active
// source or disassembly windows.
int DebCmdCoverageDisplay(const DebCmdRequest* request);
int DebCmdOptEmptySource(const DebCmdRequest* request);
int DebCmdOptMultiSource(const DebCmdRequest* request);
int DebCmdOptSourceSearch(const DebCmdRequest* request);
int DebCmdOptActivateOnStop(const DebCmdRequest* request);
// The modal dialogs of the memory commands, by their names; the
// memory-operation sheet opens on its first, fill or copy page (-1 without
// showing when that page is not offered now). The register commands run
// the register dialogs (register_dialogs.h).
inline constexpr char kMemoryDisplayDialog[] = "CViewMemSettingDlg", kMemoryOperationSheet[] = "CViewMemSheet";
inline constexpr int kMemoryOperationFirst = 0, kMemoryOperationFill = 1, kMemoryOperationCopy = 2;
int DebCmdRegisterSelect(const DebCmdRequest* request);
int DebCmdRegisterEdit(const DebCmdRequest* request);
int DebCmdMemoryDisplaySettings(const DebCmdRequest* request);
int DebCmdMemoryOperation(const DebCmdRequest* request);
int DebCmdMemoryFill(const DebCmdRequest* request);
int DebCmdMemoryCopy(const DebCmdRequest* request);
int DebCmdViewRegisters(const DebCmdRequest* request);
int DebCmdViewLocals(const DebCmdRequest* request);
int DebCmdViewRamCheck(const DebCmdRequest* request);
int DebCmdViewSequence(const DebCmdRequest* request);
// The real-time memory window: a pane for each monitored area that is set,
// the areas' set-up first when neither is.
int DebCmdOpenRealtimeMemoryWindow(const DebCmdRequest* request);
// The argument the real-time memory window opens with: the areas set
// (bit 0 area 1, bit 1 area 2).
inline constexpr int32_t kOpenRealtimeAreas = 37;
// The load-module page to the front of the project bar.
int DebCmdViewAbsPage(const DebCmdRequest* request);
int DebCmdMemoryUnitBit(const DebCmdRequest* request);
int DebCmdMemoryUnitByte(const DebCmdRequest* request);
int DebCmdMemoryUnitHalfWord(const DebCmdRequest* request);
int DebCmdMemoryUnitWord(const DebCmdRequest* request);
