// The exports a build from a terminal through the module (prjrun's
// --module) makes the choices of its command line with, as prjrun's own
// road makes them on the manager's library: the run's switches before the
// workspace opens, its project and configuration after, and the
// workspace set back for its close.
#include <string>

#include "ide/manager/build/run_choice.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/module/module_state.h"

namespace {

// One run at a time: what it chose, until its workspace closes.
ManRunChoice g_choice;

}  // namespace

MAN_EXPORT void UviManDLLSetRunSwitches(int echo, int error_level) {
  ManExportScope scope;
  ManRunSwitches s;
  s.echo = echo != 0;
  s.error_level = error_level >= 1 && error_level <= 3 ? error_level : 0;
  ManSetRunSwitches(s);
}

MAN_EXPORT int UviManDLLChooseRunProject(const char* name) {
  ManExportScope scope;
  return ManExportWorkspace() != nullptr && g_choice.ChooseProject(std::string(ManArg(name))) ? 1 : 0;
}

MAN_EXPORT int UviManDLLChooseRunConfig(const char* name) {
  ManExportScope scope;
  return ManExportWorkspace() != nullptr && g_choice.ChooseConfig(ManArg(name)) ? 1 : 0;
}

MAN_EXPORT void UviManDLLEndRun(int ask_save) {
  ManExportScope scope;
  g_choice.BeforeClose(ask_save != 0);
}
