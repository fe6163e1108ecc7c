/*
 * Runs the manager object's commands and keeps the build bar and the project and configuration
 * lists in step with the workspace. OnCmdMsg is the entry: it offers a command to the page router,
 * finds its row in the command table, and then either answers an update query or carries the
 * command out. The lists are derived from the workspace and refilled by ShowWorkspaceProjects and
 * FillConfigurationCombo, with UpdateBuildBar noticing when they have fallen behind. Entries show
 * bare file names, so a choice gets its .prj extension back before the project is looked up.
 */
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "ide/manager/build/engine.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/shell/manager/command_table.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/project_page.h"
#include "ide/shared/host_link.h"

namespace {

// Without a settings object there is no builder to ask, and no build counts as running.
bool build_running() {
  CManSettings* s = ManGetSettings();
  return s != nullptr && s->builder().GetRunningOperation() != kManOpNone;
}

// What Compile would work on now: the one selected member of the project
// window, else the active editor's file in the active project.
bool has_compile_target() { return ManGetCompileTarget() != nullptr; }

// The empty string stands for both no workspace and no active project; callers test for it before
// they use the path.
std::string active_project_path() {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
  return p != nullptr ? p->GetFullPath() : std::string();
}

// The name a project goes by in its list: the file name without its
// folder and extension.
std::string combo_name(const std::string& project_path) { return std::filesystem::path(project_path).stem().string(); }

bool idle_with_project() { return ManWorkspaceHasProjects() && !build_running(); }

}  // namespace

// The project list follows the workspace: projects added, removed or
// made active elsewhere (the project window, a workspace opened) show at
// the next update.
void CManager::sync_project_list() {
  std::vector<std::string> names;
  CManWorkspace* w = ManGetWorkspace();
  if (w != nullptr)
    for (ManPos pos = w->GetFirstProjectPos(); pos != nullptr;)
      if (CManProject* p = w->GetNextProject(pos)) names.push_back(combo_name(p->GetFullPath()));
  // Compared in order, so a changed sequence also refills the list. ShowWorkspaceProjects selects
  // the active project itself, which is why nothing more is done after it.
  if (names != project_bar_.projects().items()) {
    ShowWorkspaceProjects(nullptr);
    return;
  }
  const std::string active = active_project_path();
  // Selects only on a difference, because SelectProjectInCombo also refills the configuration
  // list, which would otherwise be rebuilt at every update.
  if (!active.empty() && combo_name(active) != project_bar_.projects().selected_text()) SelectProjectInCombo(active);
}

void CManager::UpdateBuildBar() {
  // Must come first: the enabling below asks whether the lists have entries, and this call may
  // refill them.
  sync_project_list();
  const bool running = build_running();
  if (!ManWorkspaceHasProjects() || running) {
    build_bar_.set_enabled(kManCmdBuild, false);
    build_bar_.set_enabled(kManCmdMake, false);
    build_bar_.set_enabled(kManCmdCompile, false);
    // Abort follows the build alone, so it is off when this branch was taken only for want of
    // projects.
    build_bar_.set_enabled(kManCmdAbort, running);
    project_bar_.projects().set_enabled(false);
    project_bar_.configs().set_enabled(false);
  } else {
    build_bar_.set_enabled(kManCmdBuild, true);
    build_bar_.set_enabled(kManCmdMake, true);
    build_bar_.set_enabled(kManCmdAbort, false);
    build_bar_.set_enabled(kManCmdCompile, has_compile_target());
    // A list without entries has nothing to choose.
    project_bar_.projects().set_enabled(!project_bar_.projects().items().empty());
    project_bar_.configs().set_enabled(!project_bar_.configs().items().empty());
  }
  refresh_view();
}

void CManager::ResetProjectCombos() {
  project_bar_.projects().clear();
  project_bar_.projects().set_enabled(false);
  project_bar_.configs().clear();
  project_bar_.configs().set_enabled(false);
  refresh_view();
}

// Choosing a project always brings its configurations along, so the two lists cannot show
// different projects after this call. The full path is needed for the second step, the bare name
// for the first.
void CManager::SelectProjectInCombo(const std::string& project_path) {
  ManComboModel& projects = project_bar_.projects();
  projects.select(projects.find(combo_name(project_path)));
  FillConfigurationCombo(project_path);
}

void CManager::FillConfigurationCombo(const std::string& project_path) {
  ManComboModel& configs = project_bar_.configs();
  configs.set_enabled(true);
  configs.clear();
  // A project that is not found leaves the list empty, and it is then disabled below.
  CManProject* project = ManFindProjectByName(project_path);
  if (project != nullptr)
    for (ManPos pos = project->GetFirstConfigPos(); pos != nullptr;) {
      const std::string name = project->GetNextConfig(pos)->GetName();
      if (!name.empty()) configs.add(name);
    }
  if (configs.items().empty()) {
    configs.set_enabled(false);
  } else {
    // With Debug and Release listed and Release current, the selection is entry 1. A current name
    // that is not in the list falls back to entry 0.
    const int current = project != nullptr ? configs.find(project->GetCurrentConfigName()) : -1;
    configs.select(current >= 0 ? current : 0);
  }
  refresh_view();
}

void CManager::AddProjectToCombo(const std::string& project_path) {
  ManComboModel& projects = project_bar_.projects();
  // An enabled list just gains the entry. A disabled one is started afresh, with the new project
  // selected. The configuration list is not touched here.
  if (projects.enabled()) {
    projects.add(combo_name(project_path));
  } else {
    projects.clear();
    projects.add(combo_name(project_path));
    projects.select(0);
    projects.set_enabled(true);
  }
  refresh_view();
}

void CManager::RemoveProjectFromCombo(const std::string& project_path) {
  project_bar_.projects().remove(combo_name(project_path));
  // Asked after the removal: if the workspace still has an active project its configurations are
  // shown, otherwise both lists are emptied and disabled.
  const std::string active = active_project_path();
  if (!active.empty())
    SelectProjectInCombo(active);
  else
    ResetProjectCombos();
}

void CManager::ShowWorkspaceProjects(CManProject* project) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || w->GetProjectCount() == 0) {
    ResetProjectCombos();
    return;
  }
  ManComboModel& projects = project_bar_.projects();
  projects.clear();
  for (ManPos pos = w->GetFirstProjectPos(); pos != nullptr;)
    if (CManProject* p = w->GetNextProject(pos)) projects.add(combo_name(p->GetFullPath()));
  projects.set_enabled(true);
  // Null asks for the active project. If there is none either, the names are shown without a new
  // selection and the view is refreshed here, since the refresh otherwise comes from
  // FillConfigurationCombo.
  if (project == nullptr) project = w->GetActiveProject();
  if (project != nullptr)
    SelectProjectInCombo(project->GetFullPath());
  else
    refresh_view();
}

namespace {

bool is_recent(const ide::MenuEntry& e) { return e.id >= kManCmdFirstRecent && e.id <= kManCmdLastRecent; }

// The pop-up whose items hold item, searched below menu.
ide::MenuEntry* popup_holding(ide::MenuEntry& menu, const ide::MenuEntry* item) {
  // Entries are compared by address, so the item must point into this very tree and not at a copy.
  // The search goes depth first and returns the menu that holds the item directly.
  for (ide::MenuEntry& e : menu.items) {
    if (&e == item) return &menu;
    if (e.is_popup())
      if (ide::MenuEntry* found = popup_holding(e, item)) return found;
  }
  return nullptr;
}

}  // namespace

void CManager::show_recent_in_menu(ide::MenuEntry* item, const std::vector<ManRecentMenuItem>& items) {
  // Keeps the item's original caption for the time when the list is empty. A caption starting with
  // "&1 " is already a recent entry and must not be taken for it.
  if (recent_menu_text_.empty() && item->caption.rfind("&1 ", 0) != 0) recent_menu_text_ = item->caption;
  ide::HostServicesLink* host = ide::host();
  ide::MenuEntry* bar = host != nullptr ? host->main_menu() : nullptr;
  ide::MenuEntry* popup = bar != nullptr ? popup_holding(*bar, item) : nullptr;
  if (popup == nullptr) {
    // A menu of its own: the item alone takes the first entry.
    if (!items.empty())
      item->caption = items.front().text;
    else if (!recent_menu_text_.empty())
      item->caption = recent_menu_text_;
    return;
  }
  std::vector<ide::MenuEntry> entries;
  if (items.empty()) {
    ide::MenuEntry e;
    e.id = kManCmdFirstRecent;
    e.caption = recent_menu_text_.empty() ? item->caption : recent_menu_text_;
    entries.push_back(std::move(e));
  }
  for (const ManRecentMenuItem& i : items) {
    ide::MenuEntry e;
    e.id = i.id;
    e.caption = i.text;
    entries.push_back(std::move(e));
  }
  std::vector<ide::MenuEntry>& list = popup->items;
  // The item's distance from the start of the vector is its index. With recent entries at 5, 6 and
  // 7 and the item at 5, first is 5 and last stops at 8.
  const auto first = list.begin() + (item - list.data());
  auto last = first;
  while (last != list.end() && is_recent(*last)) ++last;
  // Updates come often; an unchanged list must not cost a rebuilt menu bar each time.
  const bool same = std::equal(first, last, entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.id == b.id && a.caption == b.caption && !a.is_popup();
  });
  if (same) return;
  // The host remakes its menus from the tree once the pass is over.
  const auto at = list.erase(first, last);
  // The erase has made first, last and the item pointer unusable, so the insertion goes by the
  // iterator it returned.
  list.insert(at, std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  // The host is not null here, because the pop-up was found through its main menu.
  host->redraw_menu_bar();
}

int CManager::OnCmdMsg(unsigned id, int code, void* extra, void* handler_info) {
  (void)handler_info;
  // The router gets every message first, update queries included; a non-zero answer ends the
  // handling. After that, 1 means handled and 0 leaves the message to others.
  if (page_router_ && page_router_(id, code, extra) != 0) return 1;
  const ManCommandRow* row = nullptr;
  for (const ManCommandRow& r : kManCommandTable)
    if (id >= r.first && id <= r.last) row = &r;
  if (row == nullptr) return 0;

  if (code == ide::kCommandUpdate) {
    auto* u = static_cast<ide::CommandUpdate*>(extra);
    if (u == nullptr) return 1;
    switch (row->update) {
      case ManCmdUpdate::kNone: break;
      case ManCmdUpdate::kIdleWithProject: u->enabled = idle_with_project(); break;
      case ManCmdUpdate::kIdleWithCompileTarget: u->enabled = idle_with_project() && has_compile_target(); break;
      case ManCmdUpdate::kWhileBuilding: u->enabled = build_running(); break;
      case ManCmdUpdate::kOffWhileBuilding:
        if (build_running()) u->enabled = false;
        break;
      case ManCmdUpdate::kRecentList: {
        const std::vector<ManRecentMenuItem> items = recent_ ? recent_->MenuItems() : std::vector<ManRecentMenuItem>{};
        u->enabled = !items.empty();
        // One call replaces the whole run of recent entries, so only the first id triggers it. The
        // menu item may have been removed by then and is not used again here.
        if (u->menu_item != nullptr && id == kManCmdFirstRecent) show_recent_in_menu(u->menu_item, items);
        break;
      }
      case ManCmdUpdate::kCombo: {
        // This row covers only the two lists, so an id other than the project list's means the
        // configurations. An active project, debug mode 0, no build and at least one entry are all
        // needed.
        const ManComboModel& combo = id == kManCmdProjectCombo ? project_bar_.projects() : project_bar_.configs();
        u->enabled = !active_project_path().empty() && ManFrmGetDebugMode() == 0 && !build_running() &&
                     !combo.items().empty();
        break;
      }
    }
    return 1;
  }

  if (!row->runs) {
    // Only the end of a selection acts; other notices from the lists are reported as not handled.
    if (code != kManCodeSelEndOk) return 0;
    const std::string project = project_bar_.projects().selected_text();
    if (project.empty()) return 1;
    if (id == kManCmdProjectCombo) {
      if (CManProject* p = ManFindProjectByName(project + ".prj")) {
        ManSetActiveProject(p);
        // Whatever the host does with the news, the list shows the
        // configurations of the project chosen.
        SelectProjectInCombo(p->GetFullPath());
      }
    } else {
      const std::string config = project_bar_.configs().selected_text();
      if (!config.empty()) ManSetProjectConfigByName(project + ".prj", config);
    }
    // Brings buttons and lists back in line with the workspace, even if the chosen name led to no
    // project.
    UpdateBuildBar();
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  switch (row->action) {
    case ManCmdAction::kBuild: ManCmnBuild(); break;
    case ManCmdAction::kCompile: ManCmnCompile(); break;
    case ManCmdAction::kMake: ManCmnMake(); break;
    case ManCmdAction::kAbort: ManCmnAbort(); break;
    case ManCmdAction::kTaken:
      // A recent entry opens its workspace; a build holds on to the open one.
      if (id >= kManCmdFirstRecent && id <= kManCmdLastRecent && !build_running()) {
        // The id's distance from the first recent id is the entry's index: the first id plus 2
        // opens entry 2, the third in the list. An empty path opens nothing, yet the command still
        // counts as handled.
        const std::string path = GetRecentProject(static_cast<int>(id - kManCmdFirstRecent));
        if (!path.empty()) ManOpenWorkspace(path);
      }
      break;
  }
  return 1;
}
