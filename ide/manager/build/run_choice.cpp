/*
 * Puts a terminal run's choices into the shared settings and the open workspace, and takes the
 * choice of project back before the close. ChooseConfig acts on whatever project is active, so a
 * project has to be chosen before its configuration. BeforeClose needs the workspace still open,
 * since it works on the one ManGetWorkspace gives.
 */
#include "ide/manager/build/run_choice.h"

#include <string>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/messages.h"

void ManSetRunSwitches(const ManRunSwitches& switches) {
  CManSettings* settings = ManGetSettings();
  if (settings == nullptr) return;
  if (switches.echo) settings->switches().display_option = 1;
  if (switches.error_level > 0) settings->SetErrorLevel(switches.error_level);
  // What the user's settings hold stays theirs.
  settings->KeepAsRead();
}

int ManRunChoice::ChooseProject(const std::string& name) {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = ManFindProjectByName(name);
  if (w == nullptr || p == nullptr) {
    ManMessageBox(kManMsgFileNotFound, {}, name);
    return 0;
  }
  // Only the first choice records the state: after choosing one project and then another, the one
  // active before both is still what BeforeClose puts back.
  if (!chosen_) {
    active_before_ = w->GetActiveProject();
    was_modified_ = w->IsModified() != 0;
    chosen_ = true;
  }
  w->SetActiveProjectRef(p);
  return 1;
}

int ManRunChoice::ChooseConfig(std::string_view name) {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* active = w != nullptr ? w->GetActiveProject() : nullptr;
  if (active == nullptr) return 1;
  if (active->FindConfig(name) == nullptr) return 0;
  ManSetProjectConfigByName(active->GetName(), name);
  return 1;
}

void ManRunChoice::BeforeClose(int ask_save) {
  if (CManSettings* settings = ManGetSettings()) {
    ManSetAskSaveOnClose(ask_save);
    settings->KeepAsRead();
  }
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  if (chosen_) {
    w->SetActiveProjectRef(active_before_);
    // Changes that were already waiting at the first choice stay marked, so the close still deals
    // with them.
    if (!was_modified_) w->ClearModified();
    chosen_ = false;
  }
  if (w->GetChangedWhileLoading()) w->ClearModified();
}
