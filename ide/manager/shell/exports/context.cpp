/*
 * Finds the workspace, project, configuration and member that the module's exports act on. Each
 * lookup starts again from the workspace and gives null as soon as a link is missing, so nothing
 * here goes stale when a workspace closes. The current pair follows the workspace's current
 * configuration and the active pair its active project; file lookups use the current pair.
 */
#include "ide/manager/shell/exports/context.h"

#include <filesystem>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/util/host.h"

CManWorkspace* ManExportWorkspace() { return ManGetWorkspace(); }

CManConfig* ManExportCurrentConfig() {
  CManWorkspace* w = ManGetWorkspace();
  CManConfig* c = w ? w->GetCurrentConfig() : nullptr;
  // A configuration without a project counts as none, so a caller that gets one may use its
  // project without a further test.
  return c && c->GetProject() ? c : nullptr;
}

CManProject* ManExportCurrentProject() {
  CManConfig* c = ManExportCurrentConfig();
  return c ? c->GetProject() : nullptr;
}

CManProject* ManExportActiveProject() {
  CManWorkspace* w = ManGetWorkspace();
  return w ? w->GetActiveProject() : nullptr;
}

CManConfig* ManExportActiveConfig() {
  CManProject* p = ManExportActiveProject();
  return p ? p->GetCurrentConfig() : nullptr;
}

CManPrjMember* ManExportFindMember(const std::string& file, bool expand) {
  CManProject* p = ManExportCurrentProject();
  if (file.empty() || !p) return nullptr;
  return ManFindProjectMember(p, file, expand ? 1 : 0);
}

std::string ManExportBaseName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool ManExportBusy() {
  CManSettings* s = ManGetSettings();
  // Without settings there is no builder to ask, and the answer is false.
  return s && s->builder().GetRunningOperation() != kManOpNone;
}

void ManExportRefreshBars() {
  if (CManager* m = ManGetManager()) m->UpdateBuildBar();
}

CManFileMember* ManExportCompileTarget() {
  CManItem* selected = ManGetSelectedModelItem();
  return ManGetCompileTarget(selected, selected ? 1 : 0, ManGetHost().active_document_file());
}
