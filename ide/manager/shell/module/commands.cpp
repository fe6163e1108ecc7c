/*
 * Routes Build, Compile, Make and Abort: an update message sets the item's enabled flag, a run
 * message starts the work, and any other id or code answers 0 as not taken.
 */
#include "ide/manager/shell/module/commands.h"

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/util/host.h"
#include "ide/shared/host_link.h"

namespace {

CManFileMember* compile_target() {
  return ManGetCompileTarget(ManGetSelectedModelItem(), 1, ManGetHost().active_document_file());
}

}  // namespace

int ManRouteCommand(unsigned id, int code, void* extra) {
  if (id != kManCmdBuild && id != kManCmdCompile && id != kManCmdMake && id != kManCmdAbort) return 0;
  const bool open = ManWorkspaceHasProjects() != 0, busy = ManExportBusy();
  if (code == ide::kCommandUpdate) {
    bool enabled = open && !busy;
    if (id == kManCmdCompile) enabled = enabled && compile_target() != nullptr;
    // Abort needs a running build, where the other three need none.
    if (id == kManCmdAbort) enabled = open && busy;
    if (auto* u = static_cast<ide::CommandUpdate*>(extra)) u->enabled = enabled;
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  switch (id) {
    case kManCmdBuild: ManBuild(); break;
    case kManCmdMake: ManMake(); break;
    case kManCmdCompile:
      // The target is looked up anew, as it may have changed since the last update. Without one,
      // nothing is compiled but the command still counts as taken.
      if (CManFileMember* m = compile_target()) ManCompileMember(m);
      break;
    default: ManAbort(); break;
  }
  ManRefreshBars();
  return 1;
}

void ManRefreshBars() {}
