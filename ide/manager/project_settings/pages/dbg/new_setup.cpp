/*
 * Adds a set-up member to the project's current configuration, then runs the wizard that writes
 * its file, and takes the member back when the wizard does not finish. The dialog calls add on OK,
 * which leaves the result in new_member for ManRunNewSetup to pick up once the dialog has closed.
 * The member thus exists before its file does.
 */
#include "ide/manager/project_settings/pages/dbg/new_setup.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/pages/dbg/dbg_page.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {
constexpr uint32_t kMsgTwice = 8094;
}  // namespace

bool CManGuiNewSetup::add(const std::string& typed) {
  CManConfig* config = project_.GetCurrentConfig();
  const std::string file = typed + ".sup";
  // Evaluated left to right: the file is added only when there is a configuration and it has no
  // set-up of that name. All three failures give the same message.
  if (config == nullptr || config->FindSetupFile(file) != nullptr || ManAddSetupFile(file, config) != 1) {
    ManMessageBox(kMsgTwice);
    return false;
  }
  new_member = config->FindSetupFile(file);
  // The wizard that follows would write over a file already there (another
  // configuration's set-up, one taken off a list) without a word.
  if (new_member != nullptr && ManCheckFileExists(new_member->GetFullPath(), 0) == 1) {
    config->RemoveSetupFile(new_member);
    new_member = nullptr;
    ManMessageBox(kMsgTwice);
    return false;
  }
  project_.MarkModified();
  return true;
}

int ManRunNewSetup(CManProject& project, ManDbgPageServices& services) {
  CManGuiNewSetup dialog(project);
  if (ManRunDialog("CManGuiNewSetup", man_new_setup_ids::kDialog, dialog) != kManAnswerOk ||
      dialog.new_member == nullptr)
    return 0;
  CManPrjMember* member = dialog.new_member;
  const std::string path = member->GetFullPath();
  if (!services.prepare_wizard(nullptr) || services.run_wizard(path) != 1) {
    // No set-up was written: the member goes again.
    ManPrjPageDeleteItem(member->GetTreeItem());
    // The tree item had to go first, since it is looked up through the member that this call
    // removes.
    if (CManConfig* config = project.GetCurrentConfig()) config->RemoveSetupFile(member);
    ManPrjPageRefreshItem(project.GetConfigFolderItem());
    return 0;
  }
  if (services.debugger_dll_type().empty()) ManSetupMarkMcuChanged(path.c_str());
  return 1;
}
