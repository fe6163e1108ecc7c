/*
 * Keeps three list selections and the application's shared settings in step, in both directions.
 * The OnSelchange handlers write a user's choice into the application or its project, and OnUpdate
 * reads those settings back, so a change made elsewhere shows at the next update pass. OnCreate
 * comes first, because the enabling of the language list is worked out there and not again in
 * OnUpdate.
 */
#include "analyzer/cinspect/app/combo_toolbar.h"

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/main_frame.h"

namespace cinspect {

namespace {
constexpr ViewListEntry kViewEntries[] = {{3671, ids::kCallGraphView}, {3672, ids::kCallTreeView}};
}  // namespace

std::span<const ViewListEntry> ViewListEntries() { return kViewEntries; }

// The range test keeps a stored value outside the table from indexing it: 1 gives 3672, while -1
// or 2 falls back to 3671. The table must hold at least one entry for that fallback.
int DefaultViewCommand(int default_view) {
  const std::span<const ViewListEntry> e = ViewListEntries();
  return default_view >= 0 && static_cast<size_t>(default_view) < e.size() ? e[static_cast<size_t>(default_view)].command
                                                                          : e.front().command;
}

void CComboToolBar::OnCreate() {
  view = app_.project_open ? app_.project.default_view : 0;
  language = app_.english_messages ? 1 : 0;
  language_enabled = !(app_.english_messages && !app_.japanese_system);
  rp = app_.project.rp;
  OnUpdate();
}

void CComboToolBar::OnSelchangeView(int selection) {
  if (!app_.project_open || selection < 0) return;
  view = selection;
  app_.project.default_view = selection;
  app_.project.modified = true;
}

void CComboToolBar::OnSelchangeLanguage(int selection) {
  if (selection < 0) return;
  language = selection;
  app_.english_messages = selection == 1;
  set_message_language(app_.tool_envs, app_.english_messages);
}

void CComboToolBar::OnSelchangeRp(int selection) {
  if (selection < 0 || !rp_enabled) return;
  rp = selection;
  app_.project.rp = selection;
  // The stack tree shows the list of the register-passing flag.
  if (frame_.refresh_project_tree) frame_.refresh_project_tree();
}

void CComboToolBar::OnUpdate() {
  view_enabled = app_.project_open;
  if (!app_.project_open) view = 0;
  else if (app_.project.default_view != view) view = app_.project.default_view;
  const int english = app_.english_messages ? 1 : 0;
  if (english != language) language = english;
  const bool accepted513 = app_.version_accepted == 1 && app_.project.family == FAMILY_513;
  rp_enabled = app_.project_open && app_.compile_running == 0 && app_.stop_request == 0 && !frame_.frame_state().busy &&
               accepted513;
  if (rp_enabled) {
    if (app_.project.rp != rp) rp = app_.project.rp;
    return;
  }
  // A run in progress only greys the list and leaves the setting alone. Another family or a
  // version not accepted also clears the project's flag, so a later compile plan neither adds -rp
  // nor uses the rp folder.
  if (!accepted513) {
    app_.project.rp = 0;
    rp = 0;
  }
}

}  // namespace cinspect
