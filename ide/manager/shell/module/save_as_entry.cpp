/*
 * Asks for a file name, checks it and saves the active project there, giving up with 0 at the
 * first step that fails or is cancelled.
 */
#include "ide/manager/shell/module/save_as_entry.h"

#include <string>
#include <vector>

#include "ide/manager/model/project/workspace.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/util/host.h"

int ManSaveProjectAsCallback() {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  CManProject* project = w ? w->GetActiveProject() : nullptr;
  if (!project) return 0;
  ManSaveAsDialog dialog = ManPrjSaveAsDialog(*project);
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(dialog.file, paths) || paths.empty() || paths.front().empty()) return 0;
  const std::string& path = paths.front();
  int converted = 0;
  if (ManPrjSaveAsCheck(project, path, dialog.filter, converted) != 0) return 0;
  if (!ManSaveProjectAs(*project, path, ManSaveAsFormatOfFilter(dialog.filter))) return 0;
  // The workspace's changed mark is cleared only when no project is still modified: with two
  // projects, saving one leaves the mark alone while the other has changes.
  bool any_modified = false;
  for (ManPos pos = w->GetFirstProjectPos(); pos;)
    if (CManProject* p = w->GetNextProject(pos); p && p->IsModified()) any_modified = true;
  if (!any_modified) w->SetProjectChanged(0);
  return 1;
}
