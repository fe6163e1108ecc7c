// The debugger entry table: the debugger module's services as the other
// modules reach them through the common module's UviDeb... exports, each
// passed on unchanged through the debugger binder.
#include <cstdint>
#include <iterator>
#include <string>

#include "ide/main/app/ide_app.h"
#include "ide/main/entries/entry_tables.h"
#include "ide/main/modules/binders/debugger_binder.h"

namespace hq {
namespace {

// Either pointer may be null. The minor number is also the result, so a caller can ask for it
// alone and gets 8.
int get_version(int* major, int* minor) {
  if (major) *major = kDebuggerTableMajor;
  if (minor) *minor = kDebuggerTableMinor;
  return kDebuggerTableMinor;
}

int open_source_window(const char* path, int line) {
  // The result tells the failures apart: -1 when the debugger check gives 0, -2 when there is no
  // application object or the source did not load, and 0 on success. A null path is passed on as
  // an empty one.
  if (CallUxDebCheckDebug() == 0) return -1;
  CIdeApp* a = app();
  if (!a) return -2;
  return a->bodies().LoadSource({kArgText | kArgLine, path ? path : "", 0, 0, line}) != 0 ? -2 : 0;
}

// The unit size travels as a 16-bit value, whatever the caller's upper
// bits hold.
int set_io_port(int input, uint32_t port, int size) {
  // Only the low 16 bits survive the cast: 0x10002 arrives as 2.
  return CallUxDebSetIOPort(input, port, static_cast<uint16_t>(size));
}

// The run commands show the pending numbered message afterwards.
template <void (*run)()>
void run_and_report() {
  // The command is a template argument, so each use is a separate plain function without
  // parameters, whose address fits the table. The message must come after the command, which may
  // have left one pending. Without an application object the command still runs, but nothing is
  // shown.
  run();
  if (CIdeApp* a = app()) a->messages().ShowPendingMessage();
}

// The cast drops the signature, so a caller must convert the address back to the exact function
// type before calling. It relies on a platform where a void pointer can hold a function's address.
template <typename F>
void* entry(F f) {
  return reinterpret_cast<void*>(f);
}

}  // namespace

// The position is the contract with the callers: an entry moved here would be called under another
// service's name and signature. For example, 10 must stay the Go command and 33 the executing
// test, as DebuggerEntry says. The caller's array needs room for all 53 addresses, and each of
// them is overwritten.
void FillDebuggerEntryTable(void* table[kDebuggerEntryCount]) {
  void* const entries[] = {
      entry(get_version),
      entry(open_source_window),
      entry(CallUxDebRunLoadTarget),
      entry(CallUxDebGetFirstSourceWindow),
      entry(CallUxDebGetNextSourceWindow),
      entry(CallUxDebGetActiveSourceWindow),
      entry(CallUxDebSetBreakpoint),
      entry(CallUxDebGetFirstBreakpoint),
      entry(CallUxDebGetNextBreakpoint),
      entry(CallUxDebGetExecuteLine),
      entry(run_and_report<CallUxDebRunGo>),
      entry(run_and_report<CallUxDebRunStepInto>),
      entry(run_and_report<CallUxDebRunStepOver>),
      entry(run_and_report<CallUxDebRunStepOut>),
      entry(run_and_report<CallUxDebRunReset>),
      entry(run_and_report<CallUxDebRunStop>),
      entry(CallUxDebGetErrorMessage),
      entry(CallUxDebExecCommand),
      entry(CallUxDebExecCall),
      entry(CallUxDebSetMemory),
      entry(CallUxDebGetMemory),
      entry(CallUxDebRefreshWindows),
      entry(CallUxDebSymbolToAddress),
      entry(CallUxDebAddressToSymbol),
      entry(CallUxDebAddressToLineno),
      entry(CallUxDebGetFirstPathList),
      entry(CallUxDebGetNextPathList),
      entry(CallUxDebGetFirstFuncList),
      entry(CallUxDebGetNextFuncList),
      entry(CallUxDebGetFirstSourceList),
      entry(CallUxDebGetNextSourceList),
      entry(CallUxDebGetSymbolSize),
      entry(CallUxDebGetSymbolValue),
      entry(CallUxDebIsExecuting),
      entry(CallUxDebGetBreakInformation),
      entry(CallUxDebHasDebugInfo),
      entry(CallUxDebIsPrintErrorToDialog),
      entry(CallUxDebSetPrintErrorToDialog),
      entry(CallUxDebInitEvent),
      entry(CallUxDebSetEvent),
      entry(CallUxDebCancelEvent),
      entry(CallUxDebEnableEvent),
      entry(CallUxDebDisableEvent),
      entry(CallUxDebInitSequence),
      entry(CallUxDebSetSequenceEvent),
      entry(CallUxDebCancelSequenceEvent),
      entry(CallUxDebFillMemoryWithData),
      entry(CallUxDebGetBreakMCUStatus),
      entry(CallUxDebGetIOPortCount),
      entry(set_io_port),
      entry(CallUxDebCancelIOPort),
      entry(CallUxDebResetIOPort),
      entry(CallUxDebGetIOMaxPort),
  };
  // This catches an entry added or dropped without changing the count, but not two entries that
  // changed places.
  static_assert(std::size(entries) == kDebuggerEntryCount);
  for (int i = 0; i < kDebuggerEntryCount; ++i) table[i] = entries[i];
}

}  // namespace hq
