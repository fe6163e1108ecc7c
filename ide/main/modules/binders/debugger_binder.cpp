#include "ide/main/modules/binders/debugger_binder.h"

#include <iterator>
#include <string_view>

namespace hq {
namespace {

// In binding order: the name, the forwarder's answer while the module lacks
// it, and before the binder exists.
inline constexpr BoundName kNames[] = {
    {"UxDebGetDebugKind", 0, 0},
    {"UxDebGetDebugStatus", 0, 0},
    {"UxDebGetSelection", 0, 0},
    {"UxDebGetSaveFlag", 0, 0},
    {"UxDebGetSysInfoCount", 0, 0},
    {"UxDebGetSysInfo", 0, 0},
    {"UxDebCheckDebug", 0, 0},
    {"UxDebCheckActiveMDI", 0, 0},
    {"UxDebCheckActiveMDISource", 0, 0},
    {"UxDebCheckPaste", 0, 0},
    {"UxDebCheckProperty", 0, 0},
    {"UxDebCheckPrjWinProperty", 0, 0},
    {"UxDebCheckAllSelect", 0, 0},
    {"UxDebProgramStopped", 0, 0},
    {"UxDebSetCommandHelpPath", 0, 0},
    {"UxDebPutTerminalAscii", -1, -1},
    {"UxDebPutTerminalBinary", -1, -1},
    {"UxDebIceServerNotify", 0, 0},
    {"UxDebEditBookMarkAllClearSrc", 0, 0},
    {"UxDebEditBookMarkAllClearMem", 0, 0},
    {"UxDebMonitoringFail", 0, 0},
    {"UxDebMonitoringNotify", 0, 0},
    {"UxDebMonitoringGetElapse", 1000, 1000},
    {"UxDebDDESetExecCommand", 0, 0},
    {"UxDebDDECheckExecCommand", 0, 0},
    {"UxDebDDEClearAbortCommand", 0, 0},
    {"UxDebOpenSourceWindow", 0, -1},
    {"UxDebLoadTargetFile", 0, -1},
    {"UxDebGetFirstSourceWindow", 0, 0},
    {"UxDebGetNextSourceWindow", 0, 0},
    {"UxDebGetActiveSourceWindow", 0, 0},
    {"UxDebSetBreakpoint", -1, -1},
    {"UxDebGetFirstBreakpoint", 0, 0},
    {"UxDebGetNextBreakpoint", 0, -1},
    {"UxDebGetExecuteLine", -1, -1},
    {"UxDebRunGo", 0, 0},
    {"UxDebRunStepInto", 0, 0},
    {"UxDebRunStepOver", 0, 0},
    {"UxDebRunStepOut", 0, 0},
    {"UxDebRunReset", 0, 0},
    {"UxDebRunStop", 0, 0},
    {"UxDebSetupFont", 0, -1},
    {"UxDebSetupColor", 0, -1},
    {"UxDebWindowRefresh", 0, -1},
    {"UxDebWindowRefreshAll", 0, -1},
    {"UxDebGetErrorMessage", 0, 0},
    {"UxDebExecCommand", 0, -1},
    {"UxDebExecCall", 0, 0},
    {"UxDebSetMemory", 0, 0},
    {"UxDebGetMemory", 0, 0},
    {"UxDebRefreshWindows", 0, 0},
    {"UxDebSymbolToAddress", 0, 0},
    {"UxDebAddressToSymbol", 0, 0},
    {"UxDebAddressToLineno", 0, 0},
    {"UxDebGetFirstPathList", 0, 0},
    {"UxDebGetNextPathList", 0, 0},
    {"UxDebGetFirstFuncList", 0, 0},
    {"UxDebGetNextFuncList", 0, 0},
    {"UxDebGetFirstSourceList", 0, 0},
    {"UxDebGetNextSourceList", 0, 0},
    {"UxDebGetSymbolSize", 0, 0},
    {"UxDebGetSymbolValue", 0, 0},
    {"UxDebIsExecuting", 0, 0},
    {"UxDebGetBreakInformation", -1, -1},
    {"UxDebHasDebugInfo", 0, 0},
    {"UxDebIsPrintErrorToDialog", 0, 0},
    {"UxDebSetPrintErrorToDialog", 0, 0},
    {"UxDebInitEvent", -1, -1},
    {"UxDebSetEvent", -1, -1},
    {"UxDebCancelEvent", -1, -1},
    {"UxDebEnableEvent", -1, -1},
    {"UxDebDisableEvent", -1, -1},
    {"UxDebInitSequence", -1, -1},
    {"UxDebSetSequenceEvent", -1, -1},
    {"UxDebCancelSequenceEvent", -1, -1},
    {"UxDebFillMemoryWithData", -1, -1},
    {"UxDebGetBreakMCUStatus", 0, 0},
    {"UxDebGetIOPortCount", 0, 0},
    {"UxDebSetIOPort", 0, 0},
    {"UxDebCancelIOPort", 0, 0},
    {"UxDebResetIOPort", 0, 0},
    {"UxDebGetIOMaxPort", 0, 0},
    {"UxDebPathGetDirectoryName", 0, 0},
    {"UxDebPathSetSourceBaseName", 0, 0},
    {"UxDebFileLoadSource", 0, -1},
    {"UxDebFileLoadObject", 0, -1},
    {"UxDebFileClose", 0, 0},
    {"UxDebRunLoadTarget", 0, -1},
    {"UxDebRunDbgStart", 0, -1},
    {"UxDebRunDbgEnd", 0, -1},
    {"UviDebIsExecuting", 0, 0},
    {"UxDebGetActivePfmWindow", 0, 0},
    {"UxDebPfmCopy", 0, 0},
};
static_assert(std::size(kNames) == kDebBoundCount);

template <size_t N>
consteval size_t at(const char (&name)[N]) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (std::string_view(kNames[i].name) == name) return i;
  throw "not a name of the binder";
}

CUxDebFuncWrap* g_binder = nullptr;

template <typename Sig, size_t At, typename... A>
auto forward(A... a) {
  return g_binder ? Forward<Sig>::call(g_binder, At, kNames[At], a...) : Forward<Sig>::absent(kNames[At]);
}

}  // namespace

CUxDebFuncWrap::CUxDebFuncWrap(const Lookup& lookup) : ModuleBinder(kNames, lookup) {}

std::span<const BoundName> debugger_bound_names() { return kNames; }

void CreateDebFuncWrap(const ModuleBinder::Lookup& lookup) {
  delete g_binder;
  g_binder = new CUxDebFuncWrap(lookup);
}
void DeleteDebFuncWrap() {
  delete g_binder;
  g_binder = nullptr;
}
int IsDebFuncWrapComplete() { return g_binder && g_binder->complete() ? 1 : 0; }
CUxDebFuncWrap* DebFuncWrap() { return g_binder; }

void CallUxDebGetDebugKind(char* a1) { forward<void(char*), at("UxDebGetDebugKind")>(a1); }
void CallUxDebGetDebugStatus(char* a1) { forward<void(char*), at("UxDebGetDebugStatus")>(a1); }
int CallUxDebGetSelection(char* a1) { return forward<int(char*), at("UxDebGetSelection")>(a1); }
int CallUxDebGetSaveFlag() { return forward<int(), at("UxDebGetSaveFlag")>(); }
intptr_t CallUxDebGetSysInfoCount() { return forward<intptr_t(), at("UxDebGetSysInfoCount")>(); }
void CallUxDebGetSysInfo(intptr_t a1, intptr_t a2) { forward<void(intptr_t, intptr_t), at("UxDebGetSysInfo")>(a1, a2); }
int CallUxDebCheckDebug() { return forward<int(), at("UxDebCheckDebug")>(); }
int CallUxDebCheckActiveMDI() { return forward<int(), at("UxDebCheckActiveMDI")>(); }
int CallUxDebCheckActiveMDISource() { return forward<int(), at("UxDebCheckActiveMDISource")>(); }
int CallUxDebCheckPaste() { return forward<int(), at("UxDebCheckPaste")>(); }
int CallUxDebCheckProperty() { return forward<int(), at("UxDebCheckProperty")>(); }
int CallUxDebCheckPrjWinProperty() { return forward<int(), at("UxDebCheckPrjWinProperty")>(); }
int CallUxDebCheckAllSelect() { return forward<int(), at("UxDebCheckAllSelect")>(); }
int CallUxDebProgramStopped(int a1) { return forward<int(int), at("UxDebProgramStopped")>(a1); }
void CallUxDebSetCommandHelpPath(const char* a1) { forward<void(const char*), at("UxDebSetCommandHelpPath")>(a1); }
int CallUxDebPutTerminalAscii(int a1) { return forward<int(int), at("UxDebPutTerminalAscii")>(a1); }
int CallUxDebPutTerminalBinary(int a1, int a2) { return forward<int(int, int), at("UxDebPutTerminalBinary")>(a1, a2); }
void CallUxDebIceServerNotify(uintptr_t a1, intptr_t a2) { forward<void(uintptr_t, intptr_t), at("UxDebIceServerNotify")>(a1, a2); }
int CallUxDebEditBookMarkAllClearSrc(int a1) { return forward<int(int), at("UxDebEditBookMarkAllClearSrc")>(a1); }
int CallUxDebEditBookMarkAllClearMem(int a1) { return forward<int(int), at("UxDebEditBookMarkAllClearMem")>(a1); }
void CallUxDebMonitoringFail() { forward<void(), at("UxDebMonitoringFail")>(); }
void CallUxDebMonitoringNotify() { forward<void(), at("UxDebMonitoringNotify")>(); }
int CallUxDebMonitoringGetElapse() { return forward<int(), at("UxDebMonitoringGetElapse")>(); }
int CallUxDebDDESetExecCommand(const char* a1) { return forward<int(const char*), at("UxDebDDESetExecCommand")>(a1); }
int CallUxDebDDECheckExecCommand() { return forward<int(), at("UxDebDDECheckExecCommand")>(); }
void CallUxDebDDEClearAbortCommand() { forward<void(), at("UxDebDDEClearAbortCommand")>(); }
int CallUxDebOpenSourceWindow(const char* a1, int a2) { return forward<int(const char*, int), at("UxDebOpenSourceWindow")>(a1, a2); }
int CallUxDebLoadTargetFile() { return forward<int(), at("UxDebLoadTargetFile")>(); }
int CallUxDebGetFirstSourceWindow() { return forward<int(), at("UxDebGetFirstSourceWindow")>(); }
int CallUxDebGetNextSourceWindow(int* a1) { return forward<int(int*), at("UxDebGetNextSourceWindow")>(a1); }
int CallUxDebGetActiveSourceWindow() { return forward<int(), at("UxDebGetActiveSourceWindow")>(); }
int CallUxDebSetBreakpoint(void* a1) { return forward<int(void*), at("UxDebSetBreakpoint")>(a1); }
int CallUxDebGetFirstBreakpoint(int a1) { return forward<int(int), at("UxDebGetFirstBreakpoint")>(a1); }
int CallUxDebGetNextBreakpoint(int* a1, void* a2) { return forward<int(int*, void*), at("UxDebGetNextBreakpoint")>(a1, a2); }
int CallUxDebGetExecuteLine(char* a1, int* a2) { return forward<int(char*, int*), at("UxDebGetExecuteLine")>(a1, a2); }
void CallUxDebRunGo() { forward<void(), at("UxDebRunGo")>(); }
void CallUxDebRunStepInto() { forward<void(), at("UxDebRunStepInto")>(); }
void CallUxDebRunStepOver() { forward<void(), at("UxDebRunStepOver")>(); }
void CallUxDebRunStepOut() { forward<void(), at("UxDebRunStepOut")>(); }
void CallUxDebRunReset() { forward<void(), at("UxDebRunReset")>(); }
void CallUxDebRunStop() { forward<void(), at("UxDebRunStop")>(); }
int CallUxDebSetupFont() { return forward<int(), at("UxDebSetupFont")>(); }
int CallUxDebSetupColor() { return forward<int(), at("UxDebSetupColor")>(); }
int CallUxDebWindowRefresh() { return forward<int(), at("UxDebWindowRefresh")>(); }
int CallUxDebWindowRefreshAll() { return forward<int(), at("UxDebWindowRefreshAll")>(); }
void CallUxDebGetErrorMessage(char* a1) { forward<void(char*), at("UxDebGetErrorMessage")>(a1); }
int CallUxDebExecCommand(const char* a1) { return forward<int(const char*), at("UxDebExecCommand")>(a1); }
char* CallUxDebExecCall(const char* a1) { return forward<char*(const char*), at("UxDebExecCall")>(a1); }
uint16_t CallUxDebSetMemory(uint32_t a1, intptr_t a2, unsigned a3) { return forward<uint16_t(uint32_t, intptr_t, unsigned), at("UxDebSetMemory")>(a1, a2, a3); }
uint16_t CallUxDebGetMemory(uint32_t a1, int* a2, unsigned a3) { return forward<uint16_t(uint32_t, int*, unsigned), at("UxDebGetMemory")>(a1, a2, a3); }
void CallUxDebRefreshWindows() { forward<void(), at("UxDebRefreshWindows")>(); }
int CallUxDebSymbolToAddress(uint32_t* a1, const void* a2) { return forward<int(uint32_t*, const void*), at("UxDebSymbolToAddress")>(a1, a2); }
int CallUxDebAddressToSymbol(uint32_t a1, const void* a2) { return forward<int(uint32_t, const void*), at("UxDebAddressToSymbol")>(a1, a2); }
int CallUxDebAddressToLineno(uint32_t a1, void* a2) { return forward<int(uint32_t, void*), at("UxDebAddressToLineno")>(a1, a2); }
int CallUxDebGetFirstPathList() { return forward<int(), at("UxDebGetFirstPathList")>(); }
int CallUxDebGetNextPathList(int* a1, char* a2) { return forward<int(int*, char*), at("UxDebGetNextPathList")>(a1, a2); }
int CallUxDebGetFirstFuncList() { return forward<int(), at("UxDebGetFirstFuncList")>(); }
int CallUxDebGetNextFuncList(int* a1, char* a2, void* a3) { return forward<int(int*, char*, void*), at("UxDebGetNextFuncList")>(a1, a2, a3); }
int CallUxDebGetFirstSourceList() { return forward<int(), at("UxDebGetFirstSourceList")>(); }
int CallUxDebGetNextSourceList(int* a1, char* a2) { return forward<int(int*, char*), at("UxDebGetNextSourceList")>(a1, a2); }
int CallUxDebGetSymbolSize(int* a1, int* a2, const void* a3) { return forward<int(int*, int*, const void*), at("UxDebGetSymbolSize")>(a1, a2, a3); }
int CallUxDebGetSymbolValue(char* a1, int* a2, int* a3, const void* a4) { return forward<int(char*, int*, int*, const void*), at("UxDebGetSymbolValue")>(a1, a2, a3, a4); }
int CallUxDebIsExecuting() { return forward<int(), at("UxDebIsExecuting")>(); }
int CallUxDebGetBreakInformation(void* a1) { return forward<int(void*), at("UxDebGetBreakInformation")>(a1); }
int CallUxDebHasDebugInfo() { return forward<int(), at("UxDebHasDebugInfo")>(); }
void CallUxDebIsPrintErrorToDialog(int* a1) { forward<void(int*), at("UxDebIsPrintErrorToDialog")>(a1); }
void CallUxDebSetPrintErrorToDialog(int a1) { forward<void(int), at("UxDebSetPrintErrorToDialog")>(a1); }
int CallUxDebInitEvent() { return forward<int(), at("UxDebInitEvent")>(); }
int CallUxDebSetEvent(void* a1) { return forward<int(void*), at("UxDebSetEvent")>(a1); }
int CallUxDebCancelEvent(int a1, int* a2) { return forward<int(int, int*), at("UxDebCancelEvent")>(a1, a2); }
int CallUxDebEnableEvent(int a1, int* a2) { return forward<int(int, int*), at("UxDebEnableEvent")>(a1, a2); }
int CallUxDebDisableEvent(int a1, int* a2) { return forward<int(int, int*), at("UxDebDisableEvent")>(a1, a2); }
int CallUxDebInitSequence() { return forward<int(), at("UxDebInitSequence")>(); }
int CallUxDebSetSequenceEvent(int a1, int a2, int a3, int a4, int a5) { return forward<int(int, int, int, int, int), at("UxDebSetSequenceEvent")>(a1, a2, a3, a4, a5); }
int CallUxDebCancelSequenceEvent(int a1, int a2) { return forward<int(int, int), at("UxDebCancelSequenceEvent")>(a1, a2); }
int CallUxDebFillMemoryWithData(const void* a1) { return forward<int(const void*), at("UxDebFillMemoryWithData")>(a1); }
void CallUxDebGetBreakMCUStatus(void* a1) { forward<void(void*), at("UxDebGetBreakMCUStatus")>(a1); }
int CallUxDebGetIOPortCount(int a1) { return forward<int(int), at("UxDebGetIOPortCount")>(a1); }
int CallUxDebSetIOPort(int a1, uint32_t a2, int a3) { return forward<int(int, uint32_t, int), at("UxDebSetIOPort")>(a1, a2, a3); }
int CallUxDebCancelIOPort(int a1, uint32_t a2) { return forward<int(int, uint32_t), at("UxDebCancelIOPort")>(a1, a2); }
void CallUxDebResetIOPort(int a1) { forward<void(int), at("UxDebResetIOPort")>(a1); }
int CallUxDebGetIOMaxPort(int a1) { return forward<int(int), at("UxDebGetIOMaxPort")>(a1); }
int CallUxDebPathGetDirectoryName(const char* a1, char* a2) { return forward<int(const char*, char*), at("UxDebPathGetDirectoryName")>(a1, a2); }
void CallUxDebPathSetSourceBaseName(const char* a1, int a2) { forward<void(const char*, int), at("UxDebPathSetSourceBaseName")>(a1, a2); }
int CallUxDebFileLoadSource(const char* a1, int a2) { return forward<int(const char*, int), at("UxDebFileLoadSource")>(a1, a2); }
int CallUxDebFileLoadObject() { return forward<int(), at("UxDebFileLoadObject")>(); }
int CallUxDebFileClose() { return forward<int(), at("UxDebFileClose")>(); }
int CallUxDebRunLoadTarget() { return forward<int(), at("UxDebRunLoadTarget")>(); }
int CallUxDebRunDbgStart(int a1) { return forward<int(int), at("UxDebRunDbgStart")>(a1); }
int CallUxDebRunDbgEnd() { return forward<int(), at("UxDebRunDbgEnd")>(); }
int CallUviDebIsExecuting() { return forward<int(), at("UviDebIsExecuting")>(); }
int CallUxDebGetActivePfmWindow() { return forward<int(), at("UxDebGetActivePfmWindow")>(); }
void CallUxDebPfmCopy() { forward<void(), at("UxDebPfmCopy")>(); }

}  // namespace hq
