/*
 * Opens, closes and watches the one open workspace. Opening closes the previous workspace, adopts
 * a new object, fills it from a workspace or project file, and drops it again if that fails.
 * Closing follows a save decision stored in the workspace, writes the workspace file before the
 * projects, then announces the close and drops the object. File times recorded after opening are
 * later compared with the disk; a difference can make the host post a re-open, which comes back
 * through ManReopenWorkspace.
 */
#include "ide/manager/store/workspace_life.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "ide/manager/model/item/file_time.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

inline constexpr uint32_t kMsgProjectNotSaved = 8066, kMsgWorkspaceNotSaved = 8080, kMsgProjectReadOnly = 8312,
                          kMsgAskSave = 8317, kMsgWorkspaceReadOnly = 8323, kMsgWorkspaceExists = 8326,
                          kMsgOpenWorkspaceInstead = 8327, kMsgFilesChanged = 8728;

// Set while ManReopenWorkspace runs. ManCheckFilesChangedOnDisk then still takes over new file
// times but neither asks nor posts another re-open.
bool g_reopening = false;

// Nanoseconds in one number, so 2 seconds and 5 nanoseconds give 2000000005. A missing file gives
// 0, which the check for data files relies on.
int64_t file_stamp(const std::string& path) {
  if (!ManCheckFileExists(path, 0)) return 0;
  const ManFileTime t = ManReadFileTime(path);
  return t.seconds * 1000000000 + t.nanoseconds;
}

// The editor states the common module reports against those the
// workspace keeps: the same texts, without case, each matched once.
bool same_states(const std::vector<std::string>& now, const std::vector<std::string>& stored) {
  if (now.size() != stored.size()) return false;
  // The flags make duplicates count: a, b against a stored a, a fails at the second a. Order plays
  // no part, which matters because the workspace keeps its list last first.
  std::vector<bool> used(now.size(), false);
  for (const std::string& s : stored) {
    bool found = false;
    for (size_t i = 0; i < now.size() && !found; ++i)
      if (!used[i] && ManEqualNoCase(now[i], s)) used[i] = found = true;
    if (!found) return false;
  }
  return true;
}

bool project_changed(CManWorkspace* w) {
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;)
    if (w->GetNextProject(p)->IsModified()) return true;
  // The workspace's own flag counts beside the projects' marks, so clearing every project is not
  // enough; closing and checking also reset this flag.
  return w->IsProjectChanged() != 0;
}

// Pointers to the workspace taken earlier must not be used after this; callers return straight
// away or have copied what they need.
void drop_workspace() {
  ManAdoptWorkspace(nullptr);
  ManDestroyProjectPage();
}

}  // namespace

void ManCreateProjectPage() { ManGetHost().create_project_page(); }

void ManDestroyProjectPage() { ManGetHost().destroy_project_page(); }

void ManRecordFileTimes() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  w->GetFileStatus().modified = file_stamp(w->GetFullPath());
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) ManRecordProjectFileTimes(*w->GetNextProject(p));
}

void ManRecordProjectFileTimes(CManProject& project) {
  project.GetFileStatus().modified = file_stamp(project.GetFullPath());
  project.GetDataFileStatus().modified = file_stamp(project.GetDataFileEntry().GetFullPath());
}

// Runs no save question for a workspace that is already open. The folder is made before the name
// is checked, so it can remain even when 0 is returned.
int ManNewWorkspace(const std::string& folder, const std::string& name) {
  std::string dir = folder;
  ManEnsureTrailingBackslash(dir);
  if (!ManCreateDirectoryPath(dir)) return 0;
  const std::string path = dir + name + ".wsp";
  if (ManCheckFileExists(path, 0)) {
    ManMessageBox(kMsgWorkspaceExists);
    return 0;
  }
  auto w = std::make_unique<CManWorkspace>();
  if (!w->SetupNameEntry(path)) return 0;
  ManAdoptWorkspace(std::move(w));
  ManCreateProjectPage();
  return 1;
}

int ManOpenWorkspace(const std::string& path) {
  // The old workspace is gone before the new path is even looked at, so a missing file or a
  // cancelled question below leaves none open.
  if (ManGetWorkspace() != nullptr && !ManCloseWorkspace()) return 0;
  if (!ManCheckFileExists(path, 0)) {
    ManMessageBox(kManMsgFileNotFound, {}, path);
    return 0;
  }
  ManWaitCursor wait;
  auto made = std::make_unique<CManWorkspace>();
  CManWorkspace* w = made.get();
  std::string wsp = path;
  bool from_file = ManIsWorkspaceFile(path) != 0;
  if (!from_file) {
    // For app.prj this looks for app.wsp beside it. Cancelling the question gives up the opening
    // altogether; it does not lead to a workspace made around the project.
    wsp = ManPathWithNewName(path, ".wsp");
    if (ManCheckFileExists(wsp, 0)) {
      if (ManMessageBox(kMsgOpenWorkspaceInstead, {}, wsp, 0, kManBoxOkCancel) != kManAnswerOk) return 0;
      from_file = true;
    }
  }
  if (!w->SetupNameEntry(wsp)) return 0;
  // Adoption comes before filling, because ManAddExistingProject below is given no workspace. From
  // here on a failure has to go through drop_workspace.
  ManAdoptWorkspace(std::move(made));
  ManCreateProjectPage();
  if (from_file) {
    if (!ManReadWorkspaceFile(*w, wsp)) {
      drop_workspace();
      return 0;
    }
  } else {
    w->SetMadeFromProject(1);
    const bool added = ManAddExistingProject(path, 0, 1) != 0;
    w->SetMadeFromProject(0);
    if (!added) {
      drop_workspace();
      return 0;
    }
    // Adding the project is no change by the user, so a workspace just made around it does not
    // raise the save question by itself.
    w->ClearModified();
  }
  if (from_file && !ManCheckFileWritable(wsp)) ManMessageBox(kMsgWorkspaceReadOnly, {}, wsp);
  // Taken after loading, these times are the base for ManCheckFilesChangedOnDisk.
  ManRecordFileTimes();
  ManNotifyManagerInfo(kManEventWorkspaceOpened, nullptr, nullptr);
  // The project the file made active is announced as a chosen one would
  // be: until then the modules would hear of none of its changes.
  if (CManProject* active = w->GetActiveProject(); active != nullptr && from_file)
    ManNotifyManagerInfo(kManEventActivated, active, active->GetCurrentConfig());
  return 1;
}

int ManAskSaveWorkspace() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return 0;
  // Editor windows opened or closed since the last read or write count as a change to the
  // workspace, as its file stores them.
  if (!w->IsModified() && !same_states(ManGetHost().edit_states(), w->GetEditorStates())) w->MarkModified();
  int decision;
  if (!w->IsModified() && !project_changed(w))
    decision = kManSaveNo;
  else if (ManGetAskSaveOnClose()) {
    switch (ManMessageBox(kMsgAskSave, {}, w->GetFullPath(), 0, kManBoxYesNoCancel)) {
      case kManAnswerYes: decision = kManSaveYes; break;
      case kManAnswerNo: decision = kManSaveNo; break;
      // Anything but yes or no counts as cancel.
      default: decision = kManSaveCancelled; break;
    }
  } else {
    decision = kManSaveYes;
  }
  w->SetSaveDecision(decision);
  return decision;
}

int ManCloseWorkspace() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return 1;
  // A decision already recorded by an earlier ManAskSaveWorkspace is used as it stands, so the
  // user is not asked twice.
  if (w->GetSaveDecision() == kManSaveUndecided) ManAskSaveWorkspace();
  if (w->GetSaveDecision() == kManSaveCancelled) {
    // Back to undecided, or the next close would be refused without a question.
    w->SetSaveDecision(kManSaveUndecided);
    return 0;
  }
  ManWaitCursor wait;
  if (w->GetSaveDecision() == kManSaveYes) {
    if (w->IsModified()) {
      const std::string path = w->GetFullPath();
      // For a file that cannot be written, as for a failed write, OK closes without saving it and
      // any other answer keeps the workspace open.
      if (ManCheckFileWritable(path)) {
        if (!ManWriteWorkspaceFile(*w, path) &&
            ManMessageBox(kMsgWorkspaceNotSaved, {}, path, 0, kManBoxOkCancel) != kManAnswerOk)
          return 0;
      } else if (ManMessageBox(kMsgWorkspaceReadOnly, {}, path, 0, kManBoxOkCancel) != kManAnswerOk) {
        return 0;
      }
    }
    if (project_changed(w)) {
      bool all_saved = true;
      for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
        CManProject* project = w->GetNextProject(p);
        if (!project->IsModified()) continue;
        const std::string path = project->GetFullPath();
        // A missing file is not treated as read-only and goes on to be saved. For a read-only one,
        // OK gives up the project's changes, hence the cleared mark.
        if (ManCheckFileExists(path, 0) && ManIsReadOnly(path)) {
          if (ManMessageBox(kMsgProjectReadOnly, {}, path, 0, kManBoxOkCancel) != kManAnswerOk) return 0;
          project->ClearModified();
          continue;
        }
        // This is the global overload taking a project and a number, not the three-argument
        // function below.
        if (!::ManSaveProjectFile(*project, 0)) {
          if (ManMessageBox(kMsgProjectNotSaved, {}, path, 0, kManBoxOkCancel) != kManAnswerOk) return 0;
          // The project keeps its mark, and the workspace's flag is not reset either, though the
          // close goes on.
          all_saved = false;
          continue;
        }
        project->ClearModified();
      }
      if (all_saved) w->SetProjectChanged(0);
    }
  }
  // A workspace whose changes were thrown away is not added to the recent files. Decision "no"
  // because nothing had changed still lets it in.
  const bool unchanged = w->GetSaveDecision() != kManSaveNo || (!w->IsModified() && !project_changed(w));
  const std::string path = w->GetFullPath();
  if (unchanged && path.size() < static_cast<size_t>(PATH_MAX)) ManGetHost().add_recent_file(path);
  // Announced while the workspace still exists, as the next call removes it.
  ManNotifyManagerInfo(kManEventWorkspaceClosed, nullptr, nullptr);
  drop_workspace();
  return 1;
}

int ManSaveProjectFile(CManProject* project, const std::string& path, int format) {
  if (project == nullptr || path.empty()) return 0;
  if (format == kManFormatCurrent) return ManWriteProjectFile(*project, path);
  if (format == kManFormatOld) return ManWriteSingleConfigForm(*project, path);
  return 0;
}

int ManCheckFilesChangedOnDisk() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return 0;
  std::string list;
  std::string wsp = w->GetFullPath();
  if (ManCheckFileExists(wsp, 0)) {
    const int64_t now = file_stamp(wsp);
    if (now != w->GetFileStatus().modified) {
      // The new time is taken over at once, so the same change is not listed again at the next
      // check.
      w->GetFileStatus().modified = now;
      list.append(wsp).append("\r");
      w->ClearModified();
    }
  } else {
    // Without its own file the workspace cannot be opened again. The empty path suppresses the
    // question below, but the projects are still compared.
    wsp.clear();
  }
  bool changed = false;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    const std::string file = project->GetFullPath();
    if (ManCheckFileExists(file, 0)) {
      bool listed = false;
      const int64_t now = file_stamp(file);
      if (now != project->GetFileStatus().modified) {
        project->GetFileStatus().modified = now;
        list.append(file).append("\r");
        project->ClearModified();
        listed = true;
      }
      const std::string data = project->GetDataFileEntry().GetFullPath();
      const int64_t data_now = file_stamp(data);
      // A data file that is missing, with time 0, is no change.
      if (data_now != 0 && data_now != project->GetDataFileStatus().modified) {
        project->GetDataFileStatus().modified = data_now;
        // A project already listed is not followed by its data file, so each project adds at most
        // one line.
        if (!listed) list.append(data).append("\r");
        project->ClearModified();
      }
    }
    if (project->IsModified()) changed = true;
  }
  if (!changed) w->SetProjectChanged(0);
  if (list.empty() || wsp.empty() || g_reopening) return 0;
  if (ManMessageBox(kMsgFilesChanged, {}, list, 0, kManBoxOkCancel) != kManAnswerOk) return 0;
  if (!ManCheckIdle()) return 0;
  ManGetHost().post_reopen_workspace(wsp);
  return 1;
}

int ManReopenWorkspace(const std::string& path) {
  g_reopening = true;
  const int r = ManOpenWorkspace(path);
  g_reopening = false;
  return r;
}
