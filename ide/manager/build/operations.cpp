// The operations the IDE's Build menu and prjrun start: each claims the
// one slot of a long operation, tells the other modules that a build
// starts and ends, writes its start line and its summary.
#include "ide/manager/build/build_lock.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

// Null when the manager has no settings. The operations below test for it before anything else is
// used and then refuse to start.
CManBuilder* builder() {
  CManSettings* s = ManGetSettings();
  return s != nullptr ? &s->builder() : nullptr;
}

// Null when no workspace is open, when it has no active project or when that project has no
// current configuration. Make, Build and the dependency update take that null as a refusal, so it
// needs no message here.
CManConfig* active_config() {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
  return p != nullptr ? p->GetCurrentConfig() : nullptr;
}

inline constexpr uint32_t kMsgLoadUpdated = 8330, kMsgOnDemandLoading = 8331;

// Every operation that has sent the started event ends through here, so that the modules told of
// the start also hear of the end. The slot is given up before the event goes out. Paths that fail
// before the started event call EndOperation alone.
void end_operation(CManBuilder& b, CManConfig* config) {
  b.EndOperation();
  ManNotifyManagerInfo(kManEventBuildEnded, config != nullptr ? config->GetProject() : nullptr, config);
}

// While the debugger loads on demand, a build that writes the target asks
// first: 1 go on.
int on_demand_allows() {
  // Without on-demand loading nothing is asked and the build goes on; any answer but OK counts as
  // a refusal.
  if (!ManGetHost().debugger_loading_on_demand()) return 1;
  return ManMessageBox(kMsgOnDemandLoading, {}, {}, 0, kManBoxOkCancel) == kManAnswerOk ? 1 : 0;
}

// The open documents saved before a compile, make or build: 1 go on.
int save_documents() { return ManGetHost().save_all_files(ManGetAskSaveOnCompile()); }

// The new load module offered to a running debug session.
void offer_load(CManProject* project, int result, bool linked_test, int linked) {
  // Runs after the operation has ended, and changes nothing about its result. Load mode 0 turns
  // the offer off, 2 asks first, and other values load without a question.
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || project == nullptr || !ManGetHost().debug_session_running() || w->GetTargetLoadMode() == 0)
    return;
  // Only results 0 and 1 are offered. Make and Build pass linked_test, so a run that did not link
  // offers nothing: the module in the debugger is then still the current one. A link on its own
  // passes false, and its linked argument is ignored.
  if ((linked_test && linked != 1) || result < 0 || result > 1) return;
  if (project->GetKind() != kManProjectAbsolute && project->GetKind() != kManProjectVantos) return;
  if (w->GetTargetLoadMode() == 2 && ManMessageBox(kMsgLoadUpdated, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk)
    return;
  // Results other than 0, -2 and -3 leave no line in the output.
  switch (ManGetHost().load_target_file()) {
    case 0: ManOutputMessage(kManStrTargetLoaded); break;
    case -2: ManOutputMessage(kManStrTargetLoadFailed); break;
    case -3: ManOutputMessage(kManStrDebuggerBusy); break;
    default: break;
  }
}

// Make (make 1) and Build (0) of a configuration.
int make_or_build(int make, CManConfig* config) {
  // The checks run from the cheapest to those that ask the user, and -1 means that nothing was
  // built. A null configuration, as active_config gives without an active project, ends here too.
  CManBuilder* b = builder();
  if (b == nullptr || !ManIsWorkspaceOpen()) return -1;
  if (config == nullptr) return -1;
  if (!b->BeginOperation(make ? kManOpMake : kManOpBuild)) return -1;
  ManOperationHold hold;
  // The order matters: the project's lock is taken first, so that the user is not asked about the
  // debugger or about saving for a build that could not start. The hold lives until the function
  // returns, which keeps the lock through the run and the load offer. On refusal the slot claimed
  // above must be given back by hand.
  if (!hold.lock.take(config->GetProject()) || !on_demand_allows() || !save_documents()) {
    b->EndOperation();
    return -1;
  }
  ManNotifyManagerInfo(kManEventBuildStarted, config->GetProject(), config);
  b->PrepareBuildTree(config);
  ManOutputMessage(make ? kManStrMakeStarts : kManStrBuildStarts);
  int linked = 0;
  const int result = b->MakeProject(config, make, linked);
  // Only a Make that linked nothing and returned 0 gets the up-to-date lines. A Make with result
  // 1, or one that linked with result 0, gets the usual report, and so does every Build.
  if (!make || linked == 1 || result != 0) {
    b->ReportResult(result);
  } else {
    ManOutputLine(0, ManMakeBanner(config));
    ManOutputLine(0);
    ManOutputLine(kManStrRule);
    ManOutputLine(kManStrUpToDate);
    ManOutputLine(kManStrRule);
    ManOutputLine(0);
  }
  end_operation(*b, config);
  offer_load(config->GetProject(), result, true, linked);
  return result;
}

}  // namespace

CManFileMember* ManGetCompileTarget(CManItem* selected, int selected_count, const std::string& active_file) {
  CManFileMember* member = nullptr;
  // A selection decides alone: when the one selected item is not a file member the cast gives null
  // and the result is null, with no fallback to the active editor's file. That file counts only
  // when nothing is selected.
  if (selected != nullptr || selected_count > 0) {
    if (selected_count > 1) return nullptr;
    member = dynamic_cast<CManFileMember*>(selected);
  } else if (!active_file.empty()) {
    CManWorkspace* w = ManGetWorkspace();
    CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
    if (p != nullptr) member = dynamic_cast<CManFileMember*>(p->FindMember(active_file, 1));
  }
  if (member == nullptr || !ManIsCompileInput(member->GetKind())) return nullptr;
  return member;
}

CManFileMember* ManGetCompileTarget() {
  if (!ManIsWorkspaceOpen()) return nullptr;
  CManItem* selected = nullptr;
  int count = 0;
  if (ManProjectPage* page = ManGetProjectPage()) {
    // The count is passed on even when the item has no object, so that one selected entry without
    // an object still keeps the active editor's file from being taken.
    const std::vector<ManTreeItem> items = page->selected_items();
    count = static_cast<int>(items.size());
    if (count == 1) selected = page->item_object(items.front());
  }
  return ManGetCompileTarget(selected, count, ManGetHost().active_document_file());
}

// Unlike Make, this saves the documents and looks for the source before it claims the slot, so a
// refusal up to there has nothing to undo. The configuration is the current one of the member's
// own project, which need not be the active project.
int ManCompileMember(CManFileMember* member) {
  CManBuilder* b = builder();
  if (b == nullptr || member == nullptr || !ManIsWorkspaceOpen() || !ManIsCompileInput(member->GetKind())) return -1;
  CManProject* project = ManGetOwningProject(member);
  CManConfig* config = project != nullptr ? project->GetCurrentConfig() : nullptr;
  if (config == nullptr || !save_documents()) return -1;
  if (!ManCheckFileExists(member->GetFullPath(), 1)) return -1;
  const bool c = ManIsCSource(member->GetKind());
  if (!b->BeginOperation(c ? kManOpCompile : kManOpAssemble)) return -1;
  ManOperationHold hold;
  if (!hold.lock.take(project)) {
    b->EndOperation();
    return -1;
  }
  ManNotifyManagerInfo(kManEventBuildStarted, project, config);
  ManOutputMessage(kManStrCompileStarts);
  ManOutputLine(0, ManMakeBanner(config));
  // Stays -1 when the tool is not found. The operation has been announced by then, so this case
  // still passes through the report and end_operation.
  int result = -1;
  if (ManCheckToolInPath(c ? kManToolCompiler : kManToolAssembler)) {
    CManWorkspace* w = ManGetWorkspace();
    // The workspace names the building configuration only while the tool's step runs. A return
    // added between the two calls would leave it set after the compile.
    w->SetBuildingConfig(config);
    result = c ? b->CompileMember(config, member, 0) : b->AssembleMember(config, member, 0);
    w->SetBuildingConfig(nullptr);
  }
  b->ReportResult(result);
  end_operation(*b, config);
  return result;
}

int ManMake() { return make_or_build(1, active_config()); }

int ManBuild() { return make_or_build(0, active_config()); }

int ManMakeProject(CManProject* project, int make) {
  return project != nullptr ? make_or_build(make, project->GetCurrentConfig()) : -1;
}

// Goes straight to the link step, with no compile and so no saving of documents. The on-demand
// question is still asked, because the target is written.
int ManLinkProject(CManProject* project) {
  CManBuilder* b = builder();
  if (b == nullptr || project == nullptr || !ManIsWorkspaceOpen()) return -1;
  CManConfig* config = project->GetCurrentConfig();
  if (config == nullptr) return -1;
  if (!b->BeginOperation(kManOpBuild)) return -1;
  ManOperationHold hold;
  if (!hold.lock.take(project) || !on_demand_allows()) {
    b->EndOperation();
    return -1;
  }
  ManNotifyManagerInfo(kManEventBuildStarted, project, config);
  const int result = b->LinkProject(config);
  b->ReportResult(result);
  end_operation(*b, config);
  // From the project window only the active project's module is offered.
  if (ManGetWorkspace()->GetActiveProject() == project) offer_load(project, result, false, 0);
  return result;
}

void ManUpdateAllDependencies() {
  CManBuilder* b = builder();
  CManConfig* config = active_config();
  if (b == nullptr || !ManIsWorkspaceOpen() || config == nullptr) return;
  if (!b->BeginOperation(kManOpUpdateDependencies)) return;
  ManOperationHold hold;
  // Saves with 0 where the compile and build operations pass the user's ask-before-saving setting.
  if (!hold.lock.take(config->GetProject()) || !ManGetHost().save_all_files(0)) {
    b->EndOperation();
    return;
  }
  ManNotifyManagerInfo(kManEventBuildStarted, config->GetProject(), config);
  ManOutputMessage(kManStrUpdatingDependencies);
  b->PrepareBuildTree(config);
  const int r = b->UpdateProjectDependencies(config);
  // Results 0 to 2 count as updated and get the closing lines; a negative result or one from 3 up
  // goes to the usual report.
  if (r < 0 || r > 2) {
    b->ReportResult(r);
  } else {
    ManOutputLine(kManStrRule);
    ManOutputLine(kManStrDependenciesUpdated);
    ManOutputLine(kManStrRule);
  }
  end_operation(*b, config);
  // Sent after the end event, when the operation is over, to tell the other modules that the
  // project's content changed.
  ManNotifyManagerInfo(kManEventChanged, config->GetProject(), config);
}

// Claims no slot and takes no lock, so it can be called while another operation holds both.
void ManAbort() { ManRequestAbort(ManWorkspaceHasProjects() != 0); }
