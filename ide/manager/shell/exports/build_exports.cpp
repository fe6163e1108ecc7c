// The exports that run the builder: Compile, Make, Build and Abort as the
// host's commands end in them, the dependency update, the user tools and
// the error scan of a tool's output line.
#include <string>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/err_scan.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/shared/error_scan.h"

namespace {

constexpr uint32_t kMsgNoProject = 8301;

// What a run answers, with the bars set back afterwards.
template <typename Run>
int run(Run operation) {
  // The operation has to finish before the refresh, so that the bars show the state the run left
  // behind.
  const int result = operation();
  ManExportRefreshBars();
  return result;
}

// The caller's record of a user tool, in the order the tool dialogs read it.
struct ToolRecord {
  // The pointers are borrowed: UviManDLLGetNextTool points them at its own static strings, so the
  // record's reader must not free them.
  const char* title;
  const char* program;
  const char* option;
  const char* folder;
  const char* file_data;
  int use_output;
  int add_option_dialog;
  int count;
};

}  // namespace

MAN_EXPORT int UviManCompile() {
  ManExportScope scope;
  if (!ManGetWorkspace()) return -1;
  // The Compile command's own target: several members selected compile
  // none of them.
  CManFileMember* member = ManGetCompileTarget();
  // A missing target gives the same -1 as a missing workspace, and the bars are then not refreshed
  // because no run took place.
  return member ? run([&] { return ManCompileMember(member); }) : -1;
}

MAN_EXPORT int UviManMake() {
  ManExportScope scope;
  return run(ManMake);
}

MAN_EXPORT int UviManBuild() {
  ManExportScope scope;
  return run(ManBuild);
}

MAN_EXPORT void UviManAbort() {
  ManExportScope scope;
  ManAbort();
}

MAN_EXPORT int UviManDLLCheckExecute() {
  ManExportScope scope;
  return ManExportBusy() ? 1 : 0;
}

MAN_EXPORT void UviManDLLAnalyzeIncludeAll() {
  ManExportScope scope;
  ManUpdateAllDependencies();
  ManExportRefreshBars();
}

MAN_EXPORT void UviManAnalyzeInclude() {
  ManExportScope scope;
  if (!ManWorkspaceHasProjects()) {
    ManMessageBox(kMsgNoProject);
    return;
  }
  // This calls another export, so a second ManExportScope opens while the first is still held; the
  // scope has to allow nesting.
  UviManDLLAnalyzeIncludeAll();
}

MAN_EXPORT void UviManBatchBuild() {}

// Lists the tool titles one per call. The caller starts with *index at 0 and repeats until null
// comes back; with three tools, 0, 1 and 2 give titles, and 3 gives null and stays 3. The returned
// text is overwritten by the next successful call.
MAN_EXPORT const char* UviManGetToolMenu(int* index) {
  static ManModuleText text;
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  if (!s || !index || *index < 0) return nullptr;
  size_t pos = s->builder().GetFirstToolPos();
  for (int n = 0; pos; ++n) {
    ManToolEntry* t = s->builder().GetNextTool(pos);
    if (n == *index && t) {
      ++*index;
      return text.set(t->GetTitle());
    }
  }
  return nullptr;
}

// The index is the tool's position from 0, the value *index had before UviManGetToolMenu returned
// that title.
MAN_EXPORT void UviManExecTool(int index) {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  if (!s || index < 0) return;
  size_t pos = s->builder().GetFirstToolPos();
  ManToolEntry* tool = nullptr;
  for (int n = 0; pos && n <= index; ++n) {
    // The entry is fetched on every pass, even when it is not the wanted one, because GetNextTool
    // is what moves pos on.
    ManToolEntry* t = s->builder().GetNextTool(pos);
    if (n == index) tool = t;
  }
  // An index past the end of the list leaves tool null, and nothing is run.
  if (tool) tool->Run(ManGetHost().active_document_file(), 0, ManExportActiveConfig(), nullptr);
}

MAN_EXPORT size_t UviManDLLGetFirstTool() {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  // The position is meant for UviManDLLGetNextTool, and 0 means there is nothing to step through.
  return s ? s->builder().GetFirstToolPos() : 0;
}

MAN_EXPORT int UviManDLLGetNextTool(size_t* position, ToolRecord* record) {
  // The record carries only pointers, so the texts have to outlive the call. There is one set of
  // them: the next successful call overwrites the texts of the record before, and a caller that
  // gathers several tools must copy them.
  static std::string texts[5];
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  // A position of 0 is the end of the list, so a caller can loop until the answer is 0.
  if (!s || !position || !*position || !record) return 0;
  ManToolEntry* t = s->builder().GetNextTool(*position);
  if (!t) return 0;
  texts[0] = t->GetTitle();
  texts[1] = t->GetExeName();
  texts[2] = t->GetOption();
  texts[3] = t->GetDirectory();
  texts[4] = t->GetFileData();
  *record = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
             t->GetUseOutput(), t->GetAddOptDialog(), t->GetDisable()};
  return 1;
}

MAN_EXPORT int UviManDLLErrScan(const char* line, ide::ErrorScanRecord* record) {
  ManExportScope scope;
  return ManErrScanToRecord(line, record);
}
