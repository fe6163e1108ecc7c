// The project operations the build and prjrun use: the project a member
// belongs to, members added and removed, sub-project links made and
// broken, the active project, the manager-info events.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/util/macro_model.h"

class CManConfig;
class CManFileMember;
class CManItem;
class CManPrjMember;
class ManFileEntry;
class CManProject;
struct ManNewProject;

// The events the other modules hear of through the host.
inline constexpr int kManEventActivated = 0, kManEventDeactivating = 1, kManEventChanged = 2,
                     kManEventOptionsChanged = 3, kManEventBuildStarted = 4, kManEventBuildEnded = 5,
                     kManEventProjectSaved = 6, kManEventWorkspaceOpened = 7, kManEventWorkspaceClosed = 8;
// Sends event for config of project (either may be none) as the rules
// of the announced project say: an activation deactivates the one
// announced before and tells of a change; changes (2, 3) are passed on
// only for the active project's current configuration while it is
// announced, a save (6) only while one is.
void ManNotifyManagerInfo(int event, CManProject* project, CManConfig* config);

// The project item belongs to; none for an item outside every project.
CManProject* ManGetOwningProject(CManItem* item);

// The result bits of adding members, and the options of a folder scan.
inline constexpr int kManAddStopped = 1, kManAddedBuildable = 2, kManAddLastFailed = 4;
inline constexpr int kManAddRenewLinkOptions = 2, kManAddNotify = 4, kManAddQuiet = 8;

// The file added to project with its item in the project window under
// parent (none: the project's own item); kind 0 takes the kind of the
// extension. None for a path already there or a kind no project takes
// (the store says so).
CManPrjMember* ManAddMember(CManProject& project, const std::string& path, int kind, ManTreeItem parent);
// The files added in the given order. A file not added that is not the
// last asks E4239W whether to go on (No stops: bit 1); the last one not
// added sets bit 4; a build input added sets bit 2. With flag 2 and a
// build input the linker's and librarian's option files of every
// configuration are written again and dated; with flag 4 event 2 goes out.
// The result bits.
int ManAddMembers(CManProject& project, const std::vector<std::string>& paths, ManTreeItem parent = nullptr,
                  int flags = 2);
// The project window's folder item of the name at the top of project.
ManTreeItem ManFindFolderItem(CManProject& project, const std::string& name);
// The item removed from its project (a set-up file from its
// configuration) with its place in the project window; a source takes
// its own option files of every configuration with it. With flag 2 a
// build input removed renews the linker's and librarian's option files,
// with flag 4 event 2 goes out. 1; 0 for a folder that still holds
// members or a kind that cannot be removed.
int ManRemoveItem(CManPrjMember* item, int flags);
// The member of path removed likewise (flag 2): 1, or 0 when the project
// has none of that path.
int ManRemoveMember(CManProject& project, const std::string& path);
// The member moved to the folder: 1 (also when it was there), 0 when the
// project refuses it. A source's objects made from the old place are
// deleted.
int ManMoveMemberToFolder(CManPrjMember* member, ManFileEntry* folder, int flags);
// The project's member for path (its macros expanded for the project's
// current configuration, then made full against its folder).
CManPrjMember* ManFindProjectMember(CManProject* project, const std::string& path, int expand);
// The first member for path: the active project's, then its
// sub-projects', then the other projects'.
CManPrjMember* ManFindWorkspaceMember(const std::string& path);
// The linker's and librarian's option files of every configuration
// written again and dated now.
void ManRenewLinkOptions(CManProject& project);

// The kernel headers the real-time-OS configurator names, moved from the
// project's folder into folder (full, ending in '/'): 1, or 0 after a
// copy that failed (E4137W naming both files); a header that cannot be
// deleted after its copy is named (E4135W) and the move goes on. Nothing
// to move without a configurator.
int ManMoveKernelHeaders(CManProject& project, const std::string& folder);
// A real-time-OS project of the older format made one of configurations:
// its kernel objects into the object folder, its kernel headers and
// configuration file into the configuration's folder "Debug/", the
// compiler's and assembler's include folder of the project made the
// configuration's. 1, or 0 when a step failed.
int ManConvertKernelToConfigFolder(CManProject& project);

// The project of the open workspace whose base name is that of name.
CManProject* ManFindProjectByName(const std::string& name);
// 1 when project b is a parent of project a, or a parent of one of a's
// parents.
int ManIsAncestorProject(const std::string& a, const std::string& b);
// 1 when a is b or uses b, directly or below a sub-project.
int ManUsesProject(CManProject* a, CManProject* b);

// A new project of the open workspace; its file name is the request's
// with ".prj" appended (an existing file asks I0202W first). 1, or 0.
int ManCreateNewProject(const ManNewProject& request, int activate);
// The project file read into the open workspace: 1, or 0.
int ManAddExistingProject(const std::string& path, int check, int activate);
// The project removed from the workspace; the next one becomes active.
int ManRemoveProject(CManProject* project);
// project made active: the debugger's source base and event 0 when it was
// not; the selector shows it either way.
void ManSetActiveProject(CManProject* project);

// sub becomes a sub-project of parent, every configuration of parent
// linked to sub's configuration of the same name (else its current one):
// 1; 0 when either is missing, sub is already linked, or (8120) sub is an
// OS project, is parent or uses parent, so that no build walks a cycle.
int ManLinkSubProjectByName(const std::string& parent, const std::string& sub);
// 1 when the link was there and is gone; parent's linker options are then
// written again.
int ManUnlinkSubProjectByName(const std::string& parent, const std::string& sub);
// first 0 starts the walk over project's sub-projects: 1 and the next
// one's name, 0 at the end.
int ManGetNextSubProjectName(int first, const std::string& project, std::string& name);

// With a buildable file among bits: the linker's and librarian's option
// files renewed (option 2), event 2 (option 4); either clears the bit.
void ManFinishMemberAdd(CManProject& project, int& bits, int options);
// The files of folder matching the ";" separated patterns added under
// item (none: the project's own), each sub-folder first as a folder
// member with its files when recursing; a folder with 1000 matching
// files or more stops the scan (E4243W) and adds none of them. The
// result bits.
int ManAddFolderMembers(CManProject& project, const std::string& folder, ManTreeItem item,
                        const std::string& patterns, bool recurse, int kind, int options);

// Forgets which project was announced (a new module run).
void ManResetManagerInfo();
