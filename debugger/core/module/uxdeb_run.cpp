// The service calls that run command lines and the target: a line
// through the interpreter, the run commands, the stop report the host
// makes when a run ended, loading and the session's start and end.
#include <cstring>
#include <string>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/file_commands.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/text/numbers.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int32_t kInfoStopped = 10, kInfoSessionChanged = 11;
// The main window's notice and its code for a DDE command's output.
inline constexpr uint32_t kHostNotice = 0x500;
inline constexpr uintptr_t kNoticeDdeOutput = 11;
inline constexpr size_t kCallTextSize = 2048;
inline constexpr int kCallRadix = 16;

CDebCore* session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen() ? core : nullptr;
}

int run_line(const char* line) {
  CDebCore* core = DebGetCore();
  if (!core || !line) return kNoSession;
  return core->interpreter().Execute(line);
}

// The run commands are the menu's, so a host's go runs as the user's.
void run_command(int (*body)(const DebCmdRequest*)) {
  if (!session()) return;
  body(nullptr);
  DebShowPendingMessages();
}

int load(int options, bool close_progress) {
  CDebCore* core = session();
  if (!core) return kNoSession;
  if (core->IsTargetRunning()) return kRunning;
  SetupTarget& t = core->setup().target();
  const int32_t was = t.debinfo_only;
  if (options & kLoadDebugInfoOnly) t.debinfo_only = 1;
  const int result = DebCmdLoadTarget();
  t.debinfo_only = was;
  if (close_progress) core->EndProgress();
  DebShowPendingMessages();
  return result == 0 ? 0 : kFailed;
}

}  // namespace

int UxDebExecCommand(const char* line) {
  return DebEntry(kNoSession, [&] {
    const int result = run_line(line);
    DebShowPendingMessages();
    return result;
  });
}

int UxDebDDESetExecCommand(const char* line) {
  return DebEntry(kNoSession, [&] {
    // The output goes to the main window as it comes, which hands it to
    // the program that sent the line.
    DebSetCommandTap([](const std::string& text) {
      if (ide::MainWindowSink* w = ide::main_window()) {
        ide::HostNotice n;
        n.message = kHostNotice;
        n.wparam = kNoticeDdeOutput;
        n.text = text;
        w->send(std::move(n));
      }
    });
    const int result = run_line(line);
    DebSetCommandTap({});
    return result;
  });
}

int UxDebDDECheckExecCommand() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    return core && core->interpreter().IsBusy() ? 1 : 0;
  });
}

void UxDebDDEClearAbortCommand() {
  DebEntry([] {
    if (CDebCore* core = DebGetCore()) core->EndProgress();
  });
}

char* UxDebExecCall(const char* call) {
  static std::string result;
  return DebEntry(static_cast<char*>(nullptr), [&]() -> char* {
    CDebCore* core = DebGetCore();
    if (!core || !call) return nullptr;
    core->interpreter().Execute("Clear Call");
    const int radix = radix_get();
    radix_set(kCallRadix);
    char* out = nullptr;
    const std::string line = std::string("CALL ") + call;
    if (core->interpreter().Execute(line.c_str()) == 0)
      if (const char* text = call_func_result_text()) {
        result = text;
        out = result.data();
      }
    radix_set(radix);
    DebShowPendingMessages();
    return out;
  });
}

void UxDebRunGo() {
  DebEntry([] { run_command(DebCmdRunGo); });
}
void UxDebRunStepInto() {
  DebEntry([] { run_command(DebCmdRunStepIn); });
}
void UxDebRunStepOver() {
  DebEntry([] { run_command(DebCmdRunStepOver); });
}
void UxDebRunStepOut() {
  DebEntry([] { run_command(DebCmdRunStepOut); });
}
void UxDebRunStop() {
  DebEntry([] { run_command(DebCmdRunStop); });
}
// Outside a run only: a reset during one is the stop's business.
void UxDebRunReset() {
  DebEntry([] {
    CDebCore* core = session();
    if (!core || core->IsTargetRunning()) return;
    run_command(DebCmdRunReset);
    core->RefreshStatusPanes();
  });
}

int UxDebProgramStopped(int how) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    if (!core) return 0;
    // The windows show where the run ended before its report goes on.
    if (core->IsSessionOpen()) core->window_list().RefreshForSession();
    const int result = core->OnProgramStopped(how);
    // The modules read the cause as a break-point record, not as the
    // core's stop status: a stop at no break still gives the program
    // counter and its line, which an editor follows after a step.
    DebBreakpointRecord cause{};
    UxDebGetBreakInformation(&cause);
    CallUviCmnUpdateDebuggerInfo(kInfoStopped, &cause);
    return result;
  });
}

int UxDebRunLoadTarget() {
  return DebEntry(kNoSession, [] { return load(0, true); });
}
int UxDebRunLoadDebInfOnly() {
  return DebEntry(kNoSession, [] { return load(kLoadDebugInfoOnly, true); });
}
int UxDebLoadTargetFile() {
  return DebEntry(kNoSession, [] { return load(0, false); });
}

int UxDebRunDbgStart(int flag) {
  return DebEntry(kNoSession, [&] { return DebCmdDebugStart(flag != 0 ? 1 : 0); });
}

int UxDebRunDbgEnd() {
  return DebEntry(kNoSession, [] {
    CDebCore* core = DebGetCore();
    if (!core) return kNoSession;
    const int result = core->IsSessionOpen() || core->GetTargetDllHandle() ? core->EndSession() : 0;
    CallUviCmnUpdateDebuggerInfo(kInfoSessionChanged, nullptr);
    return result == 0 ? 0 : kNoSession;
  });
}

void UxDebMonitoringNotify() {
  DebEntry([] {
    if (CDebCore* core = session()) core->window_list().RefreshForSession();
  });
}

// A run has no event that waits on the host's monitoring.
void UxDebMonitoringFail() {}

void UxDebIceServerNotify(uintptr_t, intptr_t) {}

void UxDebRefreshWindows() {
  DebEntry([] {
    if (CDebCore* core = session()) core->window_list().RefreshForSession();
  });
}
