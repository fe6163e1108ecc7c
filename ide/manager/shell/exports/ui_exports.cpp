// The exports of the manager's windows and of the commands that open its
// dialogs: the bars, the project page's focus, selection and property
// command, and the new-project and open commands. A module without its
// window layer has no page and shows no dialog: those answer as without
// a page, and the commands that need a dialog do nothing.
#include <climits>
#include <string>
#include <vector>

#include "ide/manager/model/builder.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/model/project/workspace_life.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/save_as.h"

namespace {

constexpr uint32_t kMsgNoProject = 8301;
constexpr char kWorkspaceFilter[] = "Workspace (*.wsp)|*.wsp|Project (*.prj)|*.prj|All (*.*)|*.*||";

}  // namespace

MAN_EXPORT void* UviManGetManToolBar() {
  ManExportScope scope;
  CManager* m = ManGetManager();
  return m ? m->GetBarWindow(kManBuildBarId) : nullptr;
}

MAN_EXPORT void* UviManGetProjectToolBar() {
  ManExportScope scope;
  CManager* m = ManGetManager();
  return m ? m->GetBarWindow(kManProjectBarId) : nullptr;
}

MAN_EXPORT int UviManPrjPageIsFocus() {
  ManExportScope scope;
  return PrjPageIsFocus();
}

MAN_EXPORT int UviManDLLGetPrjSelectItem(char* buffer, int size) {
  ManExportScope scope;
  return PrjGetSelectItem(buffer, size);
}

MAN_EXPORT void UviManProperty() {
  ManExportScope scope;
  PrjShowProperties();
}

MAN_EXPORT int UviManHideFunction(int mode, int) {
  ManExportScope scope;
  return PrjHideFunction(mode);
}

MAN_EXPORT int UviManOpenProject() {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  ManFileDialogRequest request = ManCustomFileDialog(true, "wsp", {}, false, kWorkspaceFilter);
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty() ||
      paths.front().size() >= PATH_MAX)
    return 0;
  return ManOpenWorkspace(paths.front());
}

MAN_EXPORT int UviManCreateNewProject() {
  ManExportScope scope;
  ManCheckIdle();
  return 0;
}
MAN_EXPORT int UviManNewProject(const char*, const char*, const char*, void*, int) { return 0; }
MAN_EXPORT int UviManCreateAbsProject(const char*) { return 0; }
MAN_EXPORT int UviManAddNewProject() { return 0; }
MAN_EXPORT int UviManAddNewProject2(const char*, const char*, const char*, const char*, int) { return 0; }
MAN_EXPORT int UviManAddExistProject() { return 0; }
MAN_EXPORT int UviManNewWorkspace(const char*, const char*) { return 0; }
MAN_EXPORT void UviManSetSubProject() {}
MAN_EXPORT void UviManAddConstruct() {}
MAN_EXPORT void UviManSetBuildConstruct() {}
MAN_EXPORT void UviManSetProjectMemberDir() {}

MAN_EXPORT void UviManSetProjectMember() {
  ManExportScope scope;
  if (!ManWorkspaceHasProjects()) ManMessageBox(kMsgNoProject);
}

