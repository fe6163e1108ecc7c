#include "debugger/core/menu/log_menu.h"

#include <cstdlib>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/menu/session_inputs.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/trace/trace_raw_file.h"

namespace {

inline constexpr uint32_t kAskAppend = 8302, kSheetTitle = 8136;
inline constexpr char kCommandSheet[] = "CViewCmdSheet";
inline constexpr int32_t kSheetFirst = 0, kSheetAlias = 1, kSheetVariables = 2, kSheetMacros = 3;
inline constexpr int32_t kLogCommandsOnly = 1, kLogResultsOnly = 2, kLogEverything = 3;
inline constexpr char kRawTraceExtension[] = ".STB";
inline constexpr int32_t kDebugEmulator = 0;
// The emulators that keep trace files.
inline constexpr int32_t kTraceFileModels[] = {328, 320, 336};

int to_window(int32_t id, DebWindowRequest& request) {
  CDebCore* core = DebGetCore();
  if (core) core->window_list().RequestKind(id, request);
  return 0;
}

int to_command_window(int32_t kind, int32_t value = 0) {
  DebWindowRequest r;
  r.kind = kind;
  r.value = value;
  return to_window(kKindCommand, r);
}

int sheet(int32_t page) {
  ide::DialogRequest d;
  d.name = kCommandSheet;
  d.page = page;
  d.texts = {DebMessageText(kSheetTitle, "")};
  DebShowDialog(d);
  return 0;
}

// The append question of an existing file: 1 append, 0 overwrite, -1
// cancelled; a new file is written from its start.
int ask_append(const std::string& path) {
  if (!DebFileExists(path)) return 0;
  switch (DebMessageBox(kAskAppend, ide::kBoxYesNoCancel, path)) {
    case kAnswerYes:
      return 1;
    case kAnswerNo:
      return 0;
    default:
      return -1;
  }
}

int open_listing(int32_t window, const std::string& path, int32_t append) {
  if (DebRefuseSessionInput(path)) return -1;
  DebWindowRequest r;
  r.kind = kRequestListOpen;
  r.text = path;
  r.value = append;
  return to_window(window, r);
}

bool offers_trace_files() {
  CDebCore* core = DebGetCore();
  if (!core || core->setup().debug_type() != kDebugEmulator) return false;
  const int32_t model = CallWvdiEnvGetMonitorID();
  for (int32_t m : kTraceFileModels)
    if (m == model) return true;
  return false;
}

}  // namespace

int DebCmdViewCommand(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  CDebWindowList& list = core->window_list();
  if (list.HasWindowKind(kKindCommand))
    list.BringToFront(kKindCommand);
  else if (CDebWindowKind* kind = list.Kind(kKindCommand))
    kind->Open({}, nullptr);
  return 0;
}

int DebCmdEchoCommand(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  int32_t& echo = core->setup().environment().command_echo;
  echo = request_has(request, kRequestValue) ? request->value : (echo ? 0 : 1);
  return 0;
}

int DebCmdCommandSheet(const DebCmdRequest*) { return sheet(kSheetFirst); }
int DebCmdAliasSheet(const DebCmdRequest*) { return sheet(kSheetAlias); }
int DebCmdVariableSheet(const DebCmdRequest*) { return sheet(kSheetVariables); }
int DebCmdMacroSheet(const DebCmdRequest*) { return sheet(kSheetMacros); }

int DebCmdLogOpen(const DebCmdRequest* request) {
  std::string name;
  int32_t append = 0;
  if (request) {
    if (request->text) name = request->text;
    if (request->has(kRequestValue)) append = request->value;
  } else {
    if (DebChooseFileOfKind11(name) != 0 || name.empty()) return -1;
    append = ask_append(name);
    if (append < 0) return 0;
  }
  if (name.empty()) return -1;
  if (DebRefuseSessionInput(name)) return -1;
  DebWindowRequest r;
  r.kind = kRequestLogOpen;
  r.text = name;
  r.value = append;
  return to_window(kKindCommand, r);
}

int DebCmdLogStatus(const DebCmdRequest*) { return to_command_window(kRequestLogStatus); }
int DebCmdLogEnable(const DebCmdRequest*) { return to_command_window(kRequestLogOn); }
int DebCmdLogDisable(const DebCmdRequest*) { return to_command_window(kRequestLogOff); }
int DebCmdLogEnd(const DebCmdRequest*) { return to_command_window(kRequestLogEnd); }
int DebCmdLogAll(const DebCmdRequest*) { return to_command_window(kRequestLogContents, kLogEverything); }
int DebCmdLogCommands(const DebCmdRequest*) { return to_command_window(kRequestLogContents, kLogCommandsOnly); }
int DebCmdLogResults(const DebCmdRequest*) { return to_command_window(kRequestLogContents, kLogResultsOnly); }

int DebCmdTraceListOpen(const DebCmdRequest* request) {
  const std::string name = request && request->text ? request->text : "";
  if (name.empty()) return -1;
  const int32_t append = request_has(request, kRequestValue) ? request->value : 0;
  const int32_t start = request_has(request, kRequestValue2) ? request->value2 : 0;
  const int32_t end = request_has(request, kRequestValue3) ? request->value3 : 0;
  if (DebHasExtension(name, kRawTraceExtension)) return trc_save_raw(name.c_str(), start, end);
  return open_listing(kKindCommand, name, append);
}

int DebCmdTraceListClose(const DebCmdRequest*) { return to_command_window(kRequestListClose); }

int DebCmdTraceSave(const DebCmdRequest* request) {
  int32_t start = request_has(request, kRequestValue2) ? request->value2 : 0;
  int32_t end = request_has(request, kRequestValue3) ? request->value3 : 0;
  std::string name;
  // Without an emulator's trace files the trace is saved as a listing.
  if (offers_trace_files()) DebChooseTraceSaveFile(name, start, end);
  else DebChooseFileOfKind11(name);
  if (name.empty()) return -1;
  if (DebHasExtension(name, kRawTraceExtension)) return trc_save_raw(name.c_str(), start, end);
  const int append = ask_append(name);
  if (append < 0) return -1;
  if (open_listing(kKindTrace, name, append) != 0) return -1;
  DebWindowRequest range;
  range.kind = kRequestTraceRange;
  range.start = start;
  range.end = end;
  return to_window(kKindTrace, range);
}
