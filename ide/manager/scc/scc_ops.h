// The manager's source-control operations over the provider of the
// selected entry: the provider started once, the workspace and each
// project bound to a provider project, which commands the selection
// allows, the files of a selection gathered into a map (a list of paths
// per binding), each operation with its dialog and follow-up, the cached
// status of every file, and the texts of the provider's error codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/model/item/name_set.h"
#include "ide/manager/util/macro_model.h"

class CManProject;
class CManWorkspace;

// The operations, numbered as the commands and the dialog know them.
inline constexpr int kManSccGet = 0, kManSccCheckout = 1, kManSccCheckin = 2, kManSccUncheckout = 3,
                     kManSccAdd = 4, kManSccRemove = 5, kManSccCompare = 6, kManSccHistory = 7,
                     kManSccProperties = 9, kManSccShowChanged = 4096;

// The operation dialog a host shows (its template id), and what it gets
// and hands back: the files by binding, the choice of a single file where
// the operation takes one, the comment, the keep-checked-out choice.
inline constexpr int kManSccOperationDialog = 5313;
struct ManSccOperationRequest {
  int operation = 0;
  ManPtrMapPair* files = nullptr;  // the dialog may narrow it to the files kept
  // 0: every offered file taken without showing the dialog.
  int use_dialog = 1;
  int keep_preset = 0;
  bool result_mode = false;  // Show changed files: the files that differ
  // Answers.
  std::string comment;
  void* options = nullptr;
  int keep_checked_out = 0;
};

// Where the operation dialog is built it runs every request; without it
// the host answers the request.
using ManSccOperationRunner = int (*)(ManSccOperationRequest& request);
void ManSccSetOperationRunner(ManSccOperationRunner runner);

// Selects a provider (-1: none) by index or by its exact name: 1 when
// the selection changed, the project window then showing the state
// pictures of that provider.
int ManSccSelectProvider(int index);
int ManSccSelectProviderByName(const std::string& name);

// Starts the selected provider: 1 started, 0 not (none selected, or it
// failed now or before, after 8208).
int ManSccInitProvider();
// Binds a file's folder to a provider project: the provider's answer (0
// bound, context then set); -1 without a usable provider.
int ManSccOpenProject(intptr_t window, const std::string& path, void*& context, const std::string& aux_path,
                      const std::string& project_name, int create);
void ManSccCloseProject(void* context);
// The provider's choice of its project for a project file: name comes
// back as the provider names it, aux as the provider's own path of it.
// The provider's answer; -1 without a usable provider, -14 when it has no
// such choice, -24 without a path.
int ManSccGetProjPath(intptr_t window, const std::string& path, std::string& name, std::string& aux);
// The provider's own options of a command: without options (null) 1 when
// it has any; else its block for the command. -15 without a usable
// provider, -14 when it keeps none.
int ManSccGetCommandOptions(intptr_t window, int command, void** options);
// Files fetched from source control into project under item (none: the
// project's own): 0 added, the provider's answer when it fetched nothing,
// -14 when it cannot, 0 for a project not under source control.
int ManSccAddFromScc(intptr_t window, CManProject& project, ManTreeItem item);

// Whether an operation applies to a file of that status.
int ManSccIsEnabledForStatus(int operation, int32_t status);
// Whether some file of the map allows it (statuses not known yet asked).
int ManSccMapHasCandidate(int operation, const ManPtrMapPair& map);
// Whether a command applies to the current selection (the project
// window's, else the active document's file).
int ManSccCommandEnabled(int operation, int deep);
void ManSccCollectSelection(ManPtrMapPair& map, int data_file, int deep);
// A project's files under its binding: its file, with deep its data file,
// its members (once per configuration where the folder takes the
// configuration's values) and the dependency files of its configurations.
void ManSccCollectProjectFiles(CManProject& project, ManPtrMapPair& map, int deep);
void ManSccCollectWorkspaceFile(CManWorkspace& workspace, ManPtrMapPair& map);

// The cached status of a file of a binding (-1 unknown).
int32_t ManSccCachedStatus(const void* context, const std::string& path);
// The same, asked of the provider and kept when none was cached.
int32_t ManSccFileStatus(const void* context, const std::string& path);
// The project bound to context; null for the workspace's or none.
CManProject* ManSccProjectOfContext(const void* context);
// The map's statuses asked again (or, invalidating, forgotten): the last
// answer, -14 when the provider cannot tell.
int ManSccRefreshStatus(const ManPtrMapPair& map, int refresh_tree, int invalidate);
int ManSccRefreshAll();

// The file operations: the dialog, then the provider on each binding's
// files. The last answer, 2 cancelled, -14 not offered.
int ManSccGet(intptr_t window, ManPtrMapPair& map, int argument);
int ManSccDoCheckout(intptr_t window, ManPtrMapPair& map, int argument);
int ManSccDoCheckin(intptr_t window, ManPtrMapPair& map, int argument, int keep_preset);
int ManSccUncheckout(intptr_t window, ManPtrMapPair& map, int argument);
int ManSccAdd(intptr_t window, ManPtrMapPair& map, int argument, int keep_preset);
int ManSccRemove(intptr_t window, ManPtrMapPair& map, int argument);
int ManSccRunProvider(intptr_t window, ManPtrMapPair& map);
int ManSccShowChangedFiles(intptr_t window, ManPtrMapPair& map);
int ManSccDiff(intptr_t window, ManPtrMapPair& map);
int ManSccHistory(intptr_t window, ManPtrMapPair& map);
int ManSccProperties(intptr_t window, ManPtrMapPair& map);

// The box of a negative result (8209 and the code's text); nothing for 0
// and positive ones.
void ManSccErrorMessage(int code);
// The text of a negative code: strings 8729 to 8759, else "Unknown".
std::string ManSccErrorText(int code);

// A provider that put an added file elsewhere: the member of the old path
// moved to the new folder when the file name stayed.
int ManSccRenameMember(const void* context, const std::string& old_path, const std::string& new_path);
