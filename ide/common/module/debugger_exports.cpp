// The UviDeb... exports: each calls its debugger slot with its arguments
// unchanged, or answers what an empty slot answers. The two memory calls
// answer the low 16 bits of the slot's result.
#include <cstdint>

#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"

using cmn::call_debugger_slot;
using cmn::call_debugger_slot_void;

CMN_EXPORT void UviDebGetVersion(int* major, int* minor) {
  const cmn::CDebEntry* t = cmn::debugger_entries();
  if (void* f = t ? t->slot(0) : nullptr) {
    reinterpret_cast<cmn::EntryVersionFn>(f)(major, minor);
    return;
  }
  if (major) *major = 0;
  if (minor) *minor = 0;
}
CMN_EXPORT int UviDebOpenSourceWindow(const char* path, int line) { return call_debugger_slot(1, -1, path, line); }
CMN_EXPORT int UviDebLoadTargetFile() { return call_debugger_slot(2, -2); }
CMN_EXPORT int UviDebGetFirstSourceWindow() { return call_debugger_slot(3, 0); }
CMN_EXPORT int UviDebGetNextSourceWindow(int* position) { return call_debugger_slot(4, 0, position); }
CMN_EXPORT int UviDebGetActiveSourceWindow() { return call_debugger_slot(5, 0); }
CMN_EXPORT int UviDebSetBreakpoint(void* record) { return call_debugger_slot(6, -2, record); }
CMN_EXPORT int UviDebGetFirstBreakpoint(int kind) { return call_debugger_slot(7, 0, kind); }
CMN_EXPORT int UviDebGetNextBreakpoint(int* position, void* record) { return call_debugger_slot(8, -2, position, record); }
CMN_EXPORT int UviDebGetExecuteLine(char* path, int* line) { return call_debugger_slot(9, -2, path, line); }
CMN_EXPORT void UviDebGo() { call_debugger_slot_void(10); }
CMN_EXPORT void UviDebStepInto() { call_debugger_slot_void(11); }
CMN_EXPORT void UviDebStepOver() { call_debugger_slot_void(12); }
CMN_EXPORT void UviDebStepOut() { call_debugger_slot_void(13); }
CMN_EXPORT void UviDebReset() { call_debugger_slot_void(14); }
CMN_EXPORT void UviDebStop() { call_debugger_slot_void(15); }
CMN_EXPORT void UviDebGetErrorMessage(char* buffer) { call_debugger_slot_void(16, buffer); }
CMN_EXPORT int UviDebExecCommand(const char* command) { return call_debugger_slot(17, -1, command); }
CMN_EXPORT char* UviDebExecCall(const char* text) { return call_debugger_slot(18, static_cast<char*>(nullptr), text); }
CMN_EXPORT uint16_t UviDebSetMemory(uint32_t address, intptr_t value, unsigned size) {
  return static_cast<uint16_t>(call_debugger_slot(19, 0, address, value, size));
}
CMN_EXPORT uint16_t UviDebGetMemory(uint32_t address, int* value, unsigned size) {
  return static_cast<uint16_t>(call_debugger_slot(20, 0, address, value, size));
}
CMN_EXPORT void UviDebRefreshWindows() { call_debugger_slot_void(21); }
CMN_EXPORT int UviDebSymbolToAddress(uint32_t* address, const void* symbol) {
  return call_debugger_slot(22, 0, address, symbol);
}
CMN_EXPORT int UviDebAddressToSymbol(uint32_t address, const void* symbol) {
  return call_debugger_slot(23, 0, address, symbol);
}
CMN_EXPORT int UviDebAddressToLineno(uint32_t address, void* line) { return call_debugger_slot(24, 0, address, line); }
CMN_EXPORT int UviDebGetFirstPathList() { return call_debugger_slot(25, 0); }
CMN_EXPORT int UviDebGetNextPathList(int* position, char* buffer) { return call_debugger_slot(26, 0, position, buffer); }
CMN_EXPORT int UviDebGetFirstFuncList() { return call_debugger_slot(27, 0); }
CMN_EXPORT int UviDebGetNextFuncList(int* position, char* buffer, void* names) {
  return call_debugger_slot(28, 0, position, buffer, names);
}
CMN_EXPORT int UviDebGetFirstSourceList() { return call_debugger_slot(29, 0); }
CMN_EXPORT int UviDebGetNextSourceList(int* position, char* buffer) {
  return call_debugger_slot(30, 0, position, buffer);
}
CMN_EXPORT int UviDebGetSymbolSize(int* size, int* kind, const void* symbol) {
  return call_debugger_slot(31, 0, size, kind, symbol);
}
CMN_EXPORT int UviDebGetSymbolValue(char* name, int* value, int* size, const void* symbol) {
  return call_debugger_slot(32, 0, name, value, size, symbol);
}
CMN_EXPORT int UviDebIsExecuting() { return call_debugger_slot(33, 0); }
CMN_EXPORT int UviDebGetBreakInformation(void* record) { return call_debugger_slot(34, 0, record); }
CMN_EXPORT int UviDebHasDebugInfo() { return call_debugger_slot(35, 0); }
CMN_EXPORT void UviDebIsPrintErrorToDialog(int* flag) { call_debugger_slot_void(36, flag); }
CMN_EXPORT void UviDebSetPrintErrorToDialog(int flag) { call_debugger_slot_void(37, flag); }
CMN_EXPORT int UviDebInitEvent() { return call_debugger_slot(38, -2); }
CMN_EXPORT int UviDebSetEvent(void* record) { return call_debugger_slot(39, -2, record); }
CMN_EXPORT int UviDebCancelEvent(int event, int* state) { return call_debugger_slot(40, -2, event, state); }
CMN_EXPORT int UviDebEnableEvent(int event, int* state) { return call_debugger_slot(41, -2, event, state); }
CMN_EXPORT int UviDebDisableEvent(int event, int* state) { return call_debugger_slot(42, -2, event, state); }
CMN_EXPORT int UviDebInitSequence() { return call_debugger_slot(43, -2); }
CMN_EXPORT int UviDebSetSequenceEvent(int a, int b, int c, int d, int e) {
  return call_debugger_slot(44, -2, a, b, c, d, e);
}
CMN_EXPORT int UviDebCancelSequenceEvent(int a, int b) { return call_debugger_slot(45, -2, a, b); }
CMN_EXPORT int UviDebFillMemoryWithData(const void* record) { return call_debugger_slot(46, -2, record); }
CMN_EXPORT void UviDebGetBreakMCUStatus(void* buffer) { call_debugger_slot_void(47, buffer); }
CMN_EXPORT int UviDebGetIOPortCount(int kind) { return call_debugger_slot(48, 0, kind); }
CMN_EXPORT int UviDebSetIOPort(int kind, uint32_t port, int value) {
  return call_debugger_slot(49, 0, kind, port, value);
}
CMN_EXPORT int UviDebCancelIOPort(int kind, uint32_t port) { return call_debugger_slot(50, 0, kind, port); }
CMN_EXPORT void UviDebResetIOPort(int kind) { call_debugger_slot_void(51, kind); }
CMN_EXPORT int UviDebGetIOMaxPort(int kind) { return call_debugger_slot(52, 0, kind); }
