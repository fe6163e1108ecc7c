// The exports of the manager's windows and of the commands that open its
// dialogs: the bars, the project page's focus, selection and property
// command, and the new-project and open commands. A module without its
// window layer has no page and shows no dialog: those answer as without
// a page, and the commands that need a dialog do nothing.
#include <climits>
#include <string>
#include <vector>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/projectwindow/configs/construct_dialogs.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/projectwindow/dialogs/member_chooser.h"
#include "ide/manager/projectwindow/dialogs/new_sheet.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// Runs the window commands behind one pattern: enter the export scope, refuse while the manager is
// not idle, check the workspace where one is needed, show the dialog and act when it is answered
// with OK. The new-project commands share a sheet whose pages are preset from the caller's
// arguments and then handed to the function that creates things. The bar, focus, selection and
// property calls skip the idle check and pass straight on. At load time some of these exports are
// also registered as the project page's dialog runners, so a change to one changes the page's menu
// too.
constexpr uint32_t kMsgNoProject = 8301;
// Callers may pass null for a name they do not have. It becomes the empty text here, since a
// std::string must not be built from a null pointer.
std::string text_of(const char* s) { return s ? std::string(s) : std::string(); }

// The project page preset as a caller of the module names the project.
void preset_project(CManGuiPrjNew& p, const char* directory, const char* name, const char* target, const char* chip,
                    int rtos) {
  p.preset_directory = text_of(directory);
  p.preset_name = text_of(name);
  p.preset_target = text_of(target);
  p.preset_chip_kind = text_of(chip);
  // A non-zero rtos is a wish: without that project type available the page falls back to the
  // absolute type. The exports still hand the caller's own rtos to the creating step.
  p.project_type = rtos && ManRcfProjectTypeAvailable() ? kManNewTypeVantos : kManNewTypeAbsolute;
}

// The dialog folder the open dialog starts in.
constexpr size_t kWorkspaceFolderSlot = 2;

// The folder a dialog last used: the manager's list while it runs, which
// it writes out when it ends, else the stored one.
std::string dialog_folder(size_t slot) {
  // While a manager runs, its list may be newer than the stored one, so the stored one must not be
  // read then.
  if (CManager* m = ManGetManager()) return m->common_dlg_dirs()[slot];
  ManCommonDlgDirs dirs;
  ManReadCommonDlgDirs(dirs);
  return dirs[slot];
}

void set_dialog_folder(size_t slot, const std::string& folder) {
  if (CManager* m = ManGetManager()) {
    // Changed in memory alone. Writing the file here as well would gain nothing, because the
    // manager's list replaces it at the end.
    m->common_dlg_dirs()[slot] = folder;
    return;
  }
  ManCommonDlgDirs dirs;
  // The store is written as a whole, so the other slots are read first; without this they would be
  // lost.
  ManReadCommonDlgDirs(dirs);
  dirs[slot] = folder;
  ManWriteCommonDlgDirs(dirs);
}

}  // namespace

MAN_EXPORT void* UviManGetManToolBar() {
  ManExportScope scope;
  CManager* m = ManGetManager();
  // Without a manager there is no bar, and the caller gets null.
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

// The second argument is accepted for the callers' sake and ignored.
MAN_EXPORT int UviManHideFunction(int mode, int) {
  ManExportScope scope;
  return PrjHideFunction(mode);
}

MAN_EXPORT int UviManOpenProject() {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  // The request is built anew at each call, so title and filter follow the language in force now
  // and the start folder follows the last choice.
  ManFileDialogRequest request = ManCustomFileDialog(true, "wsp", {}, false, ManDialogText(kManStrWorkspaceFilter));
  request.request.title = ManDialogText(kManStrOpenWorkspace);
  request.request.initial = dialog_folder(kWorkspaceFolderSlot);
  std::vector<std::string> paths;
  // The order matters: front() may be used after the empty check and not before. A path of
  // PATH_MAX characters is refused because that limit counts the terminator; with 4096 the longest
  // accepted path has 4095.
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty() ||
      paths.front().size() >= PATH_MAX)
    return 0;
  // Kept before the workspace is opened, so the next dialog starts here even if opening this file
  // fails.
  set_dialog_folder(kWorkspaceFolderSlot, ManSplitPathParts(paths.front(), kManPartsDriveFolder));
  return ManOpenWorkspace(paths.front());
}

MAN_EXPORT int UviManCreateNewProject() {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  sheet.AddPages(3);
  // Any answer but OK ends here, and the local sheet takes what was typed with it; nothing has
  // been created yet.
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  return ManCreateFromNewSheet(sheet, 0);
}

// The unnamed pointer is ignored. No chip can be given here, so that preset stays empty;
// UviManAddNewProject2 is the variant that takes one.
MAN_EXPORT int UviManNewProject(const char* directory, const char* name, const char* target, void*, int rtos) {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  preset_project(sheet.project_page, directory, name, target, nullptr, rtos);
  sheet.AddPages(3);
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  return ManCreateFromNewSheet(sheet, rtos);
}

MAN_EXPORT int UviManCreateAbsProject(const char* path) {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  CManGuiPrjNew& p = sheet.project_page;
  // One path serves twice: its name part becomes the project's name and the whole path its target.
  // The directory is not preset.
  p.preset_name = ManSplitPathParts(text_of(path), kManPartName);
  p.preset_target = text_of(path);
  p.mode = 1;
  sheet.AddPages(3);
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  return ManCreateFromNewSheet(sheet, 0);
}

MAN_EXPORT int UviManAddNewProject() {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  sheet.AddPages(1);
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  // Uses the adding step, where UviManCreateNewProject uses the creating one; the sheet and its
  // handling are otherwise the same.
  return ManAddProjectFromSheet(sheet, 0);
}

MAN_EXPORT int UviManAddNewProject2(const char* directory, const char* name, const char* target, const char* chip,
                                    int rtos) {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  preset_project(sheet.project_page, directory, name, target, chip, rtos);
  sheet.AddPages(1);
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  return ManAddProjectFromSheet(sheet, rtos);
}

MAN_EXPORT int UviManAddExistProject() {
  ManExportScope scope;
  // The idle check comes first, so during an operation the workspace is not looked at.
  if (!ManCheckIdle() || !ManIsWorkspaceOpen()) return 0;
  return ManRunAddExistingProjectDialog();
}
MAN_EXPORT int UviManNewWorkspace(const char* directory, const char* name) {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  CManGuiWspNewSheet sheet;
  // The presets go into the workspace page, and they have to be there before the sheet is run.
  sheet.workspace_page.preset_directory = text_of(directory);
  sheet.workspace_page.preset_name = text_of(name);
  sheet.AddPages(2);
  if (ManRunNewSheet(sheet) != kManAnswerOk) return 0;
  return ManCreateWorkspaceFromSheet(sheet);
}
MAN_EXPORT void UviManSetSubProject() {
  ManExportScope scope;
  if (!ManCheckIdle() || !ManIsWorkspaceOpen()) return;
  CManGuiPrjDepend dialog;
  // Called by hand, so the dialog object is filled before it is shown. OnOK is called by hand too,
  // and after OK alone, so a cancel applies nothing.
  dialog.OnInitDialog();
  if (ManRunDialog("CManGuiPrjDepend", man_depend_ids::kDialog, dialog) == kManAnswerOk) dialog.OnOK();
}
MAN_EXPORT void UviManAddConstruct() {
  ManExportScope scope;
  if (ManCheckIdle() && ManIsWorkspaceOpen()) ManRunConstructEdit();
}
MAN_EXPORT void UviManSetBuildConstruct() {
  ManExportScope scope;
  if (ManCheckIdle() && ManIsWorkspaceOpen()) ManRunConstructBuild();
}
MAN_EXPORT void UviManSetProjectMemberDir() {
  ManExportScope scope;
  if (!ManCheckIdle() || !ManWorkspaceHasProjects()) return;
  CManGuiPrjMbrDir dialog;
  dialog.OnInitDialog();
  // The answer is not used: unlike UviManSetSubProject, no OnOK follows here.
  ManRunDialog("CManGuiPrjMbrDir", man_member_dir_ids::kDialog, dialog);
}

MAN_EXPORT void UviManSetProjectMember() {
  ManExportScope scope;
  // Checked before the idle state, the reverse of the other commands: with no project the user
  // gets the message even while an operation runs.
  if (!ManWorkspaceHasProjects()) {
    ManMessageBox(kMsgNoProject);
    return;
  }
  if (ManCheckIdle()) ManRunAddMemberDialog(nullptr);
}


namespace {

// The project page's menu commands open the dialogs these exports open,
// so the page and the other modules' calls make projects and members
// the same way.
const bool kPageDialogsInstalled = [] {
  // Runs while the module is loaded, before any export is called; the constant exists so that this
  // happens. The runners ignore the item they are given. The first two pass on the export's
  // answer, while the two member runners wrap void exports and answer 1 even if the dialog was
  // refused or cancelled.
  PrjSetDialogRunner("CManGuiWspNewSheet", [](CManItem*) { return UviManAddNewProject(); });
  PrjSetDialogRunner("CManGuiPrjExist", [](CManItem*) { return UviManAddExistProject(); });
  PrjSetDialogRunner("CManGuiPrjMbr", [](CManItem*) {
    UviManSetProjectMember();
    return 1;
  });
  PrjSetDialogRunner("CManGuiPrjMbrFolder", [](CManItem*) {
    UviManSetProjectMemberDir();
    return 1;
  });
  return true;
}();

}  // namespace
