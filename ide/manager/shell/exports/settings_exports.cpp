// The exports of the manager's settings: its environment for the tools,
// the external editor, the recent projects, the editor windows a
// workspace keeps, the macro language, and the commands of the settings
// dialogs.
#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/projectwindow/environment_dialog/general/cmn_env.h"
#include "ide/manager/projectwindow/environment_dialog/general/editor_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

constexpr uint32_t kMsgEditorFailed = 8114;

}  // namespace

MAN_EXPORT int UviManDLLGetEnv(const char* name, char* buffer, int size) {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  // Missing settings and an empty name are both answered with an empty text, so the caller cannot
  // tell them apart from an empty value.
  return ManCopyPlusOne(s && !ManArg(name).empty() ? s->GetEnvVarValue(name) : std::string(), buffer, size);
}

MAN_EXPORT void UviManDLLSetEnv(const char* name, const char* value) {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  if (!s || ManArg(name).empty()) return;
  // Values are kept whole and compared with case: on this system another
  // case names another folder.
  const bool stored = ManSetEnvVarValue(name, std::string(ManArg(value))) != 0;
  CManWorkspace* w = ManGetWorkspace();
  // The stamps are reset only after a value was really stored and a workspace is open.
  if (stored && w) ManResetToolOptionStamps(*w);
  // The notice goes out even when nothing was stored, and carries null for project and
  // configuration when none is active.
  CManProject* active = ManExportActiveProject();
  ManNotifyManagerInfo(kManEventChanged, active, active ? active->GetCurrentConfig() : nullptr);
}

MAN_EXPORT int UviManDLLIsExternalEditor() {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  return s && s->editors().ExternalEditorInUse() ? 1 : 0;
}

MAN_EXPORT void UviManDLLOpenExternalEditor(const char* file, int line) {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  if (!s || !s->editors().ExternalEditorInUse()) return;
  // A copy of the name in use, which the loop looks for in the list without regard to case.
  const std::string current = s->editors().GetCurrent();
  // Position 0 ends the walk; GetNext moves it on.
  for (size_t pos = s->editors().GetFirstPos(); pos;) {
    const ManEditorList::Entry* e = s->editors().GetNext(pos);
    if (!e || !ManEqualNoCase((*e)[0], current)) continue;
    std::string arguments, folder;
    // In an entry, text 0 is the name, 1 the program, 2 the arguments and 3 the folder. File and
    // line go into the arguments only.
    ManExpandToolCommand((*e)[2], arguments, ManArg(file), line, ManExportActiveConfig(), nullptr);
    ManExpandToolCommand((*e)[3], folder, {}, 0, ManExportActiveConfig(), nullptr);
    // The quotes keep a program path with spaces in one piece. The arguments get none, so an entry
    // needs its own around a file name that may hold spaces.
    const std::string command = "\"" + (*e)[1] + "\" " + arguments;
    const int result = ManGetHost().exec_command(command, 0);
    // A negative result is a failure. For -1 the message ends in (-1), a carriage return, then the
    // program and its arguments.
    if (result < 0) {
      std::string tail = "(";
      tail.append(std::to_string(result)).append(")\r").append((*e)[1]).append(" ").append(arguments);
      ManMessageBox(kMsgEditorFailed, {}, tail);
    }
    // Only the first entry with the name is tried, even when its start failed.
    return;
  }
}

MAN_EXPORT const char* UviManGetRecentPrjFile(int index) {
  static ManModuleText text;
  ManExportScope scope;
  CManager* m = ManGetManager();
  const std::string entry = m ? m->GetRecentProject(index) : std::string();
  // An empty entry is answered with null, so a caller never gets an empty name.
  return entry.empty() ? nullptr : text.set(entry);
}

MAN_EXPORT void UviManSetRecentPrjFileCount(int count) {
  ManExportScope scope;
  // A negative count is taken as 0.
  if (CManager* m = ManGetManager()) m->CreateRecentProjectList(count < 0 ? 0 : count);
}

MAN_EXPORT int UviManGetFirstEditState() {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  // The count is also the start value for UviManGetNextEditState, which walks down from it. With
  // three states the calls give entries 2, 1 and 0, and then null.
  return w ? static_cast<int>(w->GetEditorStates().size()) : 0;
}

MAN_EXPORT const char* UviManGetNextEditState(int* index) {
  static ManModuleText text;
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  if (!w || !index || *index <= 0) return nullptr;
  const auto& states = w->GetEditorStates();
  // The list may have become shorter between two calls: an index of 5 with two states left is set
  // to 2, and the call gives entry 1.
  if (static_cast<size_t>(*index) > states.size()) *index = static_cast<int>(states.size());
  // Tested again because the line above gives 0 when the list is empty.
  if (*index <= 0) return nullptr;
  // The caller's index counts the states still to come, so it is lowered before it is used as a
  // place in the list.
  --*index;
  return text.set(states[static_cast<size_t>(*index)]);
}

MAN_EXPORT int UviManDLLExpandMacro(const char* text, char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  if (buffer && size > 0) buffer[0] = '\0';
  // An empty expansion answers 0 as well, so 0 alone does not show that a configuration was
  // missing.
  if (!c) return 0;
  std::string out;
  ManExpandMacros(ManArg(text), out, {}, nullptr, c, nullptr);
  ManCopyPlusOne(out, buffer, size);
  // The length of the whole expanded text without terminator, whatever size was given: an answer
  // of 10 needs a buffer of 11 bytes.
  return static_cast<int>(out.size());
}

// The settings dialogs belong to the window layer; a module without it
// shows none.
MAN_EXPORT void UviManSetEnvironment() {
  ManExportScope scope;
  ManRunEnvironmentSheet();
}
MAN_EXPORT void UviManSetTool() {
  ManExportScope scope;
  ManRunToolDialog();
}
MAN_EXPORT void UviManSetEditor() {
  ManExportScope scope;
  ManRunEditorDialog();
}
MAN_EXPORT void UviManSetErrorJump() {
  ManExportScope scope;
  ManRunErrorJumpDialog();
}
