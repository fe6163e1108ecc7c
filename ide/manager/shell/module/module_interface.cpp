// The module interface the IDE host drives the manager through: start-up
// and shut-down in the host's order, the command routing, the close
// protocol, the refresh broadcasts, the Save As entry, the version and
// the customisation hooks, which offer nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ide/manager/forward/dll_func_wrap.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/forward/module_host.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/shell/module/module_texts.h"
#include "ide/manager/shell/module/save_as_entry.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/shared/file_list_box.h"
#include "ide/shared/host_link.h"
#include "platform/version_block.h"

// The set-up record asks the debugger module and the active project.
void ManInstallSetupHooks();

namespace {

// The project tree's commands sent by the host (a script, a key, another
// program) reach the open page as its menus' items do: the page's rule
// enables them, its handler runs them on the tree's selection.
int route_to_page(unsigned id, int code, void* extra) {
  PrjCommands* commands = PrjGetOpenCommands();
  if (commands == nullptr || !PrjIsPageCommand(id)) return 0;
  if (code == ide::kCommandUpdate) {
    if (auto* u = static_cast<ide::CommandUpdate*>(extra)) u->enabled = commands->IsEnabled(id);
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  commands->Run(id);
  return 1;
}

}  // namespace

MAN_EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  ManModuleState& m = ManModule();
  m.common = common;
  m.series = series && *series ? series : "513";
  // The texts are built in, in both languages: nothing is loaded for
  // another language, the id alone chooses.
  m.language = ManIsJapaneseLanguage(language) ? kManLanguageJapanese : kManLanguageEnglish;
  m.host = std::make_unique<ManModuleHost>();
  ManExportScope scope;
  ManInstallProjectFileReader();
  ManInstallSetupHooks();
  CManager* manager = ManCreateManager(m.series, ManCreateCpuSeriesInfo());
  manager->set_language(m.language);
  manager->SetPageRouter(route_to_page);
  manager->ReadSeriesDefaults();
  CManSettings* s = ManCreateSettings();
  // The tools are found along the manager's PATH: a user who never set
  // one gets the process's for this run, written into no settings.
  if (s && s->GetEnvVarValue("PATH").empty())
    if (const char* path = std::getenv("PATH")) {
      // With the kind and help of the stored one, so that the
      // environment sheet checks and explains it alike.
      const ManEnvDefaultRow& row = kManDefaultEnvironment[0];
      s->SetEnvVar({row.name, path, row.kind, row.description});
      s->KeepAsRead();
    }
  m.started = true;
}

MAN_EXPORT int InitInstance() {
  ManExportScope scope;
  // Without a frame for them the bars' models stand alone; the module
  // starts either way.
  if (CManager* manager = ManGetManager()) manager->CreateBars();
  return 1;
}

MAN_EXPORT void ReadyForInitInstance() {
  ManModuleState& m = ManModule();
  if (!m.started) return;
  ManExportScope scope;
  ManCreateDLLFuncWrap(m.common);
  CManager* manager = ManGetManager();
  manager->TakeOverPreviousSettings();
  if (CManSettings* s = ManGetSettings()) {
    s->builder().LoadToolLists();
    // A first start has just written the built-in error-jump patterns.
    s->errjmps().Unload(false);
    s->errjmps().Load();
  }
  ManReadCsvFileList(manager->cpu_info_files());
  m.ready = true;
}

MAN_EXPORT int ExitInstance() {
  ManExportScope scope;
  if (CManager* manager = ManGetManager()) manager->SaveRecentProjectList();
  return 1;
}

MAN_EXPORT void ExitDLL() {
  ManModuleState& m = ManModule();
  {
    ManExportScope scope;
    if (ManGetWorkspace()) ManReleaseWorkspace();
    if (CManSettings* s = ManGetSettings()) s->builder().SaveToolLists();
    ManDeleteSettings();
    ManDeleteManager();
    ManDeleteDLLFuncWrap();
    ManAppProfileClose();
  }
  ManSetHost(nullptr);
  m.host.reset();
  m.about.clear();
  m.started = m.ready = false;
  m.common = m.status_bar = nullptr;
}

MAN_EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void* info) {
  CManager* manager = ManGetManager();
  if (!manager) return 0;
  ManExportScope scope;
  return manager->OnCmdMsg(id, code, extra, info);
}

MAN_EXPORT int CanCloseModule() {
  ManExportScope scope;
  if (!ManCheckIdle()) return 0;
  if (ManAskSaveWorkspace() == kManSaveCancelled) {
    if (CManWorkspace* w = ManGetWorkspace()) w->SetSaveDecision(kManSaveUndecided);
    return 0;
  }
  return 1;
}

MAN_EXPORT void OnClose() {
  ManExportScope scope;
  ManCloseWorkspace();
}

MAN_EXPORT void UpdateManagerInfo(int) {
  ManExportScope scope;
  ManExportRefreshBars();
}

MAN_EXPORT void UpdateActiveUxoEdWindow(void*) {
  ManExportScope scope;
  ManExportRefreshBars();
}

MAN_EXPORT void SetStatusbar(void* bar, int, int, int, int, int, int) {
  ManExportScope scope;
  ManModule().status_bar = bar;
}

MAN_EXPORT void AddMenuItem(int kind, void* list_box) {
  ManExportScope scope;
  auto* box = static_cast<ide::FileListBox*>(list_box);
  if (kind != 3 || !box || !ManWorkspaceHasProjects()) return;
  const std::string head = ManModuleString(kManTextProjectFile);
  CManProject* active = ManGetWorkspace()->GetActiveProject();
  if (head.empty() || !active) return;
  box->add(head + " : " + active->GetName(), ManSaveProjectAsCallback);
}

MAN_EXPORT int EditFindText(const char* text, void*, int forward, int match_case) {
  // The project tree takes a search only while it has the focus; else the
  // next module is asked.
  return PrjEditFindText(text != nullptr ? text : "", forward != 0, match_case != 0);
}

MAN_EXPORT void GetDLLVersion(int* a, int* b, int* c, int* d) {
  const plat::ModuleVersion own =
      plat::own_module_version(reinterpret_cast<const void*>(&GetDLLVersion), plat::kFileVersionKey);
  int* out[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = own.numbers[i];
}

MAN_EXPORT void SetCustomizeMenu() {}
MAN_EXPORT int SetCustomizeFuncViewBar(int, int, int*) { return 0; }
MAN_EXPORT int SetCustomizeFuncProject(int, int, int*) { return 0; }
MAN_EXPORT int GetCustomizeFuncViewItem(int, void*, void*, void*, void*) { return 0; }
MAN_EXPORT int GetCustomizeFuncProjectItem(int, void*, void*, void*, void*) { return 0; }
