// The exports of the workspace and its projects: open, close and save,
// the names and folders of the current project, the project walks.
#include <climits>
#include <string>
#include <unistd.h>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// Identifiers handed to ManMessageBox; each goes with the path of the file concerned as the text
// to fill in.
constexpr uint32_t kMsgNotWritable = 8052, kMsgCannotSaveProject = 8066, kMsgDataNotSaved = 8324,
                   kMsgCannotSaveWorkspace = 8080, kMsgWorkspaceReadOnly = 8323, kMsgProjectReadOnly = 8312;
// The real-time-OS project kind.
constexpr int kKindVantos = 4;

// The base is the process's working directory with a slash added: /work becomes /work/. If getcwd
// fails the base is empty, and if ManMakeFullPath reports failure the caller's path comes back
// unchanged, so the result is not certain to be absolute.
std::string absolute(const std::string& path) {
  char cwd[PATH_MAX];
  std::string full;
  const std::string base = ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" : std::string();
  return ManMakeFullPath(path, full, base) ? full : path;
}

// The member pointer lets one function read whichever switch the caller names. A missing settings
// object counts as switched off, and a set switch is reported as exactly 1.
int switch_of(int32_t CManSettings::Switches::*field) {
  CManSettings* s = ManGetSettings();
  return s && (s->switches().*field) ? 1 : 0;
}

// The project's data file written, or the message and the project's
// tool options as they were; 1 written.
int write_data_file(CManProject& p) {
  // A project without a data file path has nothing to write and counts as written, so a save can
  // go on to clear its modified mark.
  const std::string data = p.GetDataFileEntry().GetFullPath();
  if (data.empty()) return 1;
  if (ManWriteSimDataFile(p, data, p.GetFileFormat() != kManFormatOld)) return 1;
  ManMessageBox(kMsgDataNotSaved, {}, data);
  return 0;
}

// The workspace's project at the caller's index, the index moved on; none
// past the last. The walk is kept in the index alone: a workspace closed
// and opened between two calls leaves nothing stale behind.
CManProject* next_project(int* index) {
  // A missing workspace, a null index or a negative one ends the walk with the index untouched.
  // With three projects and an index of 1, the loop passes the first, returns the second and
  // leaves 2; at 3 it runs out and returns null, the index still 3.
  CManWorkspace* w = ManGetWorkspace();
  if (!w || !index || *index < 0) return nullptr;
  int n = 0;
  // GetNextProject moves pos on by itself, so the loop header only counts. Each call walks again
  // from the first project.
  for (ManPos pos = w->GetFirstProjectPos(); pos; ++n) {
    CManProject* p = w->GetNextProject(pos);
    if (n == *index && p) {
      ++*index;
      return p;
    }
  }
  return nullptr;
}

// The file format picks the writer: the old format goes through ManWriteSingleConfigForm, the
// others through ManWriteProjectFile. A failure is shown to the user here, so callers need no
// message of their own. The modified mark is left to the callers, because the data file must be
// written too before it may be cleared.
int write_project(CManProject& p) {
  const std::string path = p.GetFullPath();
  const int ok = p.GetFileFormat() != kManFormatOld ? ManWriteProjectFile(p, path) : ManWriteSingleConfigForm(p, path);
  if (!ok) ManMessageBox(kMsgCannotSaveProject, {}, path);
  return ok;
}

}  // namespace

MAN_EXPORT int UviManDLLStartupOpenProject() {
  ManExportScope scope;
  // The first recent entry is the last workspace opened.
  CManager* manager = ManGetManager();
  const std::string first = manager ? manager->GetRecentProject(0) : std::string();
  if (!switch_of(&CManSettings::Switches::auto_prj_open) || first.empty()) return 0;
  return ManOpenWorkspace(first);
}

// Tells of the switch alone. UviManDLLStartupOpenProject also needs a recent entry, so a 1 here
// does not promise that a workspace will open.
MAN_EXPORT int UviManDLLCheckStartupOpenProject() {
  ManExportScope scope;
  return switch_of(&CManSettings::Switches::auto_prj_open);
}

MAN_EXPORT int UviManDLLOpenProject(const char* file) {
  ManExportScope scope;
  // The raw pointer is turned into a string only after ManArg(file) has proved non-empty. The
  // length limit leaves room for the terminating zero: with a PATH_MAX of 4096, a path of 4095
  // characters passes and one of 4096 is refused.
  if (ManExportBusy() || ManArg(file).empty() || ManArg(file).size() >= PATH_MAX) return 0;
  return ManOpenWorkspace(absolute(file));
}

MAN_EXPORT int UviManCloseProject() {
  ManExportScope scope;
  // The result says only whether the manager was idle: 1 also comes back when ManCloseWorkspace
  // returns 0, and the bars are then not refreshed.
  if (!ManCheckIdle()) return 0;
  // The bars heard of the close while the workspace was still there: they
  // show its end now, not at the next update.
  if (ManCloseWorkspace()) ManExportRefreshBars();
  return 1;
}

MAN_EXPORT int UviManDLLAddExistPrjToWsp(const char* file, int activate) {
  ManExportScope scope;
  if (!ManGetWorkspace() || ManArg(file).empty()) return 0;
  // A relative name is completed from the working directory, not from the workspace's folder.
  return ManAddExistingProject(absolute(file), 1, activate);
}

MAN_EXPORT int UviManDLLSetActiveProject(const char* file) {
  ManExportScope scope;
  if (ManArg(file).empty()) return 0;
  CManWorkspace* w = ManGetWorkspace();
  if (!w) return 0;
  std::string name(file);
  // Projects are looked up by file name, so a bare name gets the extension first: demo is searched
  // as demo.prj.
  if (ManSplitPathParts(name, kManPartExt).empty()) name += ".prj";
  CManProject* p = w->FindProject(name);
  if (!p) return 0;
  ManSetActiveProject(p);
  return 1;
}

// Saves the current project in a fixed order: both files are checked, then the project file is
// written, then the data file, and last the modified mark is cleared. Because both checks come
// first, a read-only data file stops the save before the project file has been changed.
MAN_EXPORT int UviManSaveProject() {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  if (!p) return 0;
  const std::string path = p->GetFullPath();
  if (!ManCheckFileWritable(path)) {
    ManMessageBox(kMsgNotWritable, {}, path);
    return 0;
  }
  const std::string data = p->GetDataFileEntry().GetFullPath();
  if (!data.empty() && !ManCheckFileWritable(data)) {
    ManMessageBox(kMsgNotWritable, {}, data);
    return 0;
  }
  if (!write_project(*p)) return 0;
  // The tool options live in the data file: a project whose data file
  // was not written stays modified, so that the close asks again.
  if (!write_data_file(*p)) return 0;
  p->ClearModified();
  return 1;
}

// Unlike UviManSaveProject, this carries on after a failure, so that one read-only file does not
// keep the rest from being saved. The result is 1 whenever a workspace is open; failures show only
// in the message boxes and in the change marks that stay set.
MAN_EXPORT int UviManSaveWorkspace() {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  if (!w) return 0;
  bool failed = false;
  const std::string wsp = w->GetFullPath();
  if (ManCheckFileWritable(wsp)) {
    if (!ManWriteWorkspaceFile(*w, wsp)) {
      ManMessageBox(kMsgCannotSaveWorkspace, {}, wsp);
      failed = true;
    }
  } else {
    ManMessageBox(kMsgWorkspaceReadOnly, {}, wsp);
    failed = true;
  }
  for (ManPos pos = w->GetFirstProjectPos(); pos;) {
    CManProject* p = w->GetNextProject(pos);
    if (!p) continue;
    // A project whose own file is read-only is passed over whole: its data file is not written
    // either, and it stays modified.
    if (!ManCheckFileWritable(p->GetFullPath())) {
      ManMessageBox(kMsgProjectReadOnly, {}, p->GetFullPath());
      failed = true;
      continue;
    }
    if (!write_project(*p)) {
      failed = true;
      continue;
    }
    // The data file is checked only after the project file has been written, so a project can end
    // up with a new project file and an old data file. It then keeps its modified mark.
    const std::string data = p->GetDataFileEntry().GetFullPath();
    if (!data.empty() && !ManCheckFileWritable(data)) {
      ManMessageBox(kMsgNotWritable, {}, data);
      failed = true;
    } else if (!write_data_file(*p)) {
      failed = true;
    } else {
      p->ClearModified();
    }
  }
  // One failure anywhere keeps the workspace's own mark, even though the projects that were
  // written have already cleared theirs.
  if (!failed) w->SetProjectChanged(0);
  return 1;
}

MAN_EXPORT int UviManDLLGetWorkspaceFilename(char* buffer, int size) {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  return w ? ManCopyPlusOne(w->GetFullPath(), buffer, size, true) : ManCopyPlusOne({}, buffer, size);
}

MAN_EXPORT int UviManDLLGetWorkspace(char* buffer, int size) {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  return w ? ManCopyPlusOne(ManExportBaseName(w->GetFullPath()), buffer, size, true)
           : ManCopyPlusOne({}, buffer, size);
}

MAN_EXPORT int UviManDLLGetProjectDir(char* buffer, int size) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  return ManCopyPlusOne(p ? p->GetFolder() : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLGetProjectFilename(char* buffer, int size) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  return ManCopyPlusOne(p ? p->GetFullPath() : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLGetProject(char* buffer, int size) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  return p ? ManCopyPlusOne(ManExportBaseName(p->GetName()), buffer, size, true) : ManCopyPlusOne({}, buffer, size);
}

MAN_EXPORT int UviManDLLGetProjectType() {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  return p ? p->GetKind() : 0;
}

MAN_EXPORT int UviManDLLIsDebugProject() {
  // Asks for the active project, where the neighbouring exports ask for the current one. Kinds 1
  // and 4 answer 1; another kind or no project answers 0.
  ManExportScope scope;
  CManProject* p = ManExportActiveProject();
  return p && (p->GetKind() == 1 || p->GetKind() == kKindVantos) ? 1 : 0;
}

MAN_EXPORT int UviManDLLGetTargetFilename(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  return ManCopyPlusOne(c ? ManGetTargetFilePath(c, 1) : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLGetDir(int kind, char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // Folder kinds run from 1 to 5. Any other kind, or no configuration, yields the empty string
  // through the same copy call.
  if (!c || kind < 1 || kind > 5) return ManCopyPlusOne({}, buffer, size);
  return ManCopyPlusOne(ManGetConfigFolder(c, kind, 1), buffer, size);
}

MAN_EXPORT int UviManDLLGetActiveConstructDir(char* buffer, int size) { return UviManDLLGetDir(5, buffer, size); }

MAN_EXPORT int UviManDLLSetDir(int kind, const char* folder) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  if (!c || ManArg(folder).empty() || kind < 1 || kind > 5) return 0;
  // Kind 1 is set by way of the target file: the new folder and the present load module name are
  // joined, so the module moves but keeps its name. With the folder out and the module app.axf,
  // the target becomes app.axf within out.
  if (kind == 1) {
    std::string target = folder;
    ManEnsureTrailingBackslash(target);
    return ManSetTargetFile(c, target + c->GetLoadModuleName(), kManFolderRenew | kManFolderNotify) != 0 ? 1 : 0;
  }
  return ManSetConfigFolder(c, kind, folder, kManFolderRenew | kManFolderNotify) != 0 ? 1 : 0;
}

MAN_EXPORT const char* UviManDLLGetProjectNameList(int* index) {
  // Static, so that the pointer handed out does not die with the call. The next call sets the same
  // object again, so a caller that keeps a name should copy it.
  static ManModuleText text;
  ManExportScope scope;
  CManProject* p = next_project(index);
  return p ? text.set(ManExportBaseName(p->GetName())) : nullptr;
}

MAN_EXPORT const char* UviManDLLGetProjectFilenameList(int* index) {
  static ManModuleText text;
  ManExportScope scope;
  CManProject* p = next_project(index);
  if (!p) return nullptr;
  std::string relative;
  // The workspace needs no null check here: next_project returns a project only when one is open.
  ManMakeRelativePath(p->GetFullPath(), relative, ManGetWorkspace()->GetFolder());
  return text.set(relative);
}

MAN_EXPORT int UviManDLLGetAbiType(const char* file, const char* sub_project) {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  if (!w) return 0;
  CManProject* p = ManExportCurrentProject();
  // A file name replaces the current project as the one asked about. If the workspace does not
  // hold it the answer is 0, with no fall back to the current project.
  if (!ManArg(file).empty()) {
    std::string name(file);
    if (ManSplitPathParts(name, kManPartExt).empty()) name += ".prj";
    p = w->FindProject(name);
  }
  if (!p) return 0;
  CManConfig* c = p->GetCurrentConfig();
  // The sub-project narrows the question only if it is found and the configuration has one linked
  // for it; otherwise the project's own configuration answers.
  if (!ManArg(sub_project).empty() && c)
    if (CManProject* sub = p->FindSubProjectByName(sub_project, nullptr))
      if (CManConfig* linked = c->GetSubProjectConfig(sub)) c = linked;
  return c ? c->GetAbiType() : 0;
}

MAN_EXPORT void* UviManDLLGetVantosPrjObject() {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  if (!w) return nullptr;
  // The first project of the real-time-OS kind in workspace order wins; later ones are not
  // reached.
  for (ManPos pos = w->GetFirstProjectPos(); pos;)
    if (CManProject* p = w->GetNextProject(pos); p && p->GetKind() == kKindVantos) return p;
  return nullptr;
}
