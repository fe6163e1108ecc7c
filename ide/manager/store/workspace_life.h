// The open workspace's life: a new one, one opened from its file or from
// a project file, the save question and the close that saves what
// changed, and the check after a source-control operation that the files
// on disk are still those the manager read.
#pragma once

#include <string>

class CManProject;

// An empty workspace NAME.wsp in folder (made when missing), not written
// until it is saved: 1; 0 when the file is there already (I0217W).
int ManNewWorkspace(const std::string& folder, const std::string& name);
// The open workspace closed first (0 when that is refused), then the
// workspace file, or a project file in its workspace (I0218W asks) or in
// one made around it: 1, or 0 with no workspace open.
int ManOpenWorkspace(const std::string& path);
// Decides, records and returns whether the workspace is saved: 1 save,
// 2 not, 3 cancel; 0 without a workspace. Nothing changed is 2 without a
// question; the question (I0208W) only when the manager asks on close.
int ManAskSaveWorkspace();
// Saves as decided and closes: 1 when no workspace is left open, 0 when
// the user cancelled or a save failed and the user kept it open.
int ManCloseWorkspace();
// The project into path in its format: 2 the current one, 1 the older
// single-configuration form. 1 written, else 0.
int ManSaveProjectFile(CManProject* project, const std::string& path, int format);
// The workspace's and projects' files compared with the times read: when
// some changed on disk, I0231W offers to open the workspace again, which
// the host does after the running command. 1 when that was posted.
int ManCheckFilesChangedOnDisk();
// The re-open the host runs for the posted path; the check asks nothing
// while it runs.
int ManReopenWorkspace(const std::string& path);
// Records the files' times as the check compares them.
void ManRecordFileTimes();
// The same for one project's file and data file, after the manager itself
// wrote them: its own save is no change behind its back.
void ManRecordProjectFileTimes(CManProject& project);
// The project window's page of the open workspace, made and destroyed.
void ManCreateProjectPage();
void ManDestroyProjectPage();
