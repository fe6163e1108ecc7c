// The main program's binder of the debugger module (slot 6): the 93 names it
// calls there, bound once in table order, and one forwarder per name that
// answers a fixed value while the module lacks the name, or another
// before the binder exists (the common module holds the debugger entry
// table from the start, and modules loaded meanwhile may call it).
#pragma once

#include <cstdint>
#include <span>

#include "ide/main/modules/binders/module_binder.h"

namespace hq {

class CUxDebFuncWrap : public ModuleBinder {
 public:
  explicit CUxDebFuncWrap(const Lookup& lookup);
};

inline constexpr size_t kDebBoundCount = 93;
std::span<const BoundName> debugger_bound_names();

void CreateDebFuncWrap(const ModuleBinder::Lookup& lookup);
void DeleteDebFuncWrap();
int IsDebFuncWrapComplete();
// The binder, null before it is made and after it is deleted.
CUxDebFuncWrap* DebFuncWrap();

void CallUxDebGetDebugKind(char* a1);
void CallUxDebGetDebugStatus(char* a1);
int CallUxDebGetSelection(char* a1);
int CallUxDebGetSaveFlag();
intptr_t CallUxDebGetSysInfoCount();
void CallUxDebGetSysInfo(intptr_t a1, intptr_t a2);
int CallUxDebCheckDebug();
int CallUxDebCheckActiveMDI();
int CallUxDebCheckActiveMDISource();
int CallUxDebCheckPaste();
int CallUxDebCheckProperty();
int CallUxDebCheckPrjWinProperty();
int CallUxDebCheckAllSelect();
int CallUxDebProgramStopped(int a1);
void CallUxDebSetCommandHelpPath(const char* a1);
int CallUxDebPutTerminalAscii(int a1);
int CallUxDebPutTerminalBinary(int a1, int a2);
void CallUxDebIceServerNotify(uintptr_t a1, intptr_t a2);
int CallUxDebEditBookMarkAllClearSrc(int a1);
int CallUxDebEditBookMarkAllClearMem(int a1);
void CallUxDebMonitoringFail();
void CallUxDebMonitoringNotify();
int CallUxDebMonitoringGetElapse();
int CallUxDebDDESetExecCommand(const char* a1);
int CallUxDebDDECheckExecCommand();
void CallUxDebDDEClearAbortCommand();
int CallUxDebOpenSourceWindow(const char* a1, int a2);
int CallUxDebLoadTargetFile();
int CallUxDebGetFirstSourceWindow();
int CallUxDebGetNextSourceWindow(int* a1);
int CallUxDebGetActiveSourceWindow();
int CallUxDebSetBreakpoint(void* a1);
int CallUxDebGetFirstBreakpoint(int a1);
int CallUxDebGetNextBreakpoint(int* a1, void* a2);
int CallUxDebGetExecuteLine(char* a1, int* a2);
void CallUxDebRunGo();
void CallUxDebRunStepInto();
void CallUxDebRunStepOver();
void CallUxDebRunStepOut();
void CallUxDebRunReset();
void CallUxDebRunStop();
int CallUxDebSetupFont();
int CallUxDebSetupColor();
int CallUxDebWindowRefresh();
int CallUxDebWindowRefreshAll();
void CallUxDebGetErrorMessage(char* a1);
int CallUxDebExecCommand(const char* a1);
char* CallUxDebExecCall(const char* a1);
uint16_t CallUxDebSetMemory(uint32_t a1, intptr_t a2, unsigned a3);
uint16_t CallUxDebGetMemory(uint32_t a1, int* a2, unsigned a3);
void CallUxDebRefreshWindows();
int CallUxDebSymbolToAddress(uint32_t* a1, const void* a2);
int CallUxDebAddressToSymbol(uint32_t a1, const void* a2);
int CallUxDebAddressToLineno(uint32_t a1, void* a2);
int CallUxDebGetFirstPathList();
int CallUxDebGetNextPathList(int* a1, char* a2);
int CallUxDebGetFirstFuncList();
int CallUxDebGetNextFuncList(int* a1, char* a2, void* a3);
int CallUxDebGetFirstSourceList();
int CallUxDebGetNextSourceList(int* a1, char* a2);
int CallUxDebGetSymbolSize(int* a1, int* a2, const void* a3);
int CallUxDebGetSymbolValue(char* a1, int* a2, int* a3, const void* a4);
int CallUxDebIsExecuting();
int CallUxDebGetBreakInformation(void* a1);
int CallUxDebHasDebugInfo();
void CallUxDebIsPrintErrorToDialog(int* a1);
void CallUxDebSetPrintErrorToDialog(int a1);
int CallUxDebInitEvent();
int CallUxDebSetEvent(void* a1);
int CallUxDebCancelEvent(int a1, int* a2);
int CallUxDebEnableEvent(int a1, int* a2);
int CallUxDebDisableEvent(int a1, int* a2);
int CallUxDebInitSequence();
int CallUxDebSetSequenceEvent(int a1, int a2, int a3, int a4, int a5);
int CallUxDebCancelSequenceEvent(int a1, int a2);
int CallUxDebFillMemoryWithData(const void* a1);
void CallUxDebGetBreakMCUStatus(void* a1);
int CallUxDebGetIOPortCount(int a1);
int CallUxDebSetIOPort(int a1, uint32_t a2, int a3);
int CallUxDebCancelIOPort(int a1, uint32_t a2);
void CallUxDebResetIOPort(int a1);
int CallUxDebGetIOMaxPort(int a1);
int CallUxDebPathGetDirectoryName(const char* a1, char* a2);
void CallUxDebPathSetSourceBaseName(const char* a1, int a2);
int CallUxDebFileLoadSource(const char* a1, int a2);
int CallUxDebFileLoadObject();
int CallUxDebFileClose();
int CallUxDebRunLoadTarget();
int CallUxDebRunDbgStart(int a1);
int CallUxDebRunDbgEnd();
int CallUviDebIsExecuting();
int CallUxDebGetActivePfmWindow();
void CallUxDebPfmCopy();

}  // namespace hq
