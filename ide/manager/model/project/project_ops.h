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
class CManProject;

// The events (0 to 8) the other modules hear of through the host, among
// them 0 a configuration selected, 1 one about to be deleted, 2 the
// dependencies updated, 4 a build started, 5 it ended, 6 a project saved.
void ManNotifyManagerInfo(int event, CManProject* project, CManConfig* config);

// The project item belongs to; none for an item outside every project.
CManProject* ManGetOwningProject(CManItem* item);

// The file added to project with its item in the project window under
// parent (none: the project's own item); kind 0 takes the kind of the
// extension. None for a path already there or a kind no project takes
// (the store says so).
CManPrjMember* ManAddMember(CManProject& project, const std::string& path, int kind, ManTreeItem parent);
// The files added in the given order: the number added. When build
// inputs were among them, the linker's and librarian's option files of
// every configuration are written again and dated.
int ManAddMembers(CManProject& project, const std::vector<std::string>& paths, ManTreeItem parent = nullptr);
// The project window's folder item of the name at the top of project.
ManTreeItem ManFindFolderItem(CManProject& project, const std::string& name);
// The member of path removed from project, with its own option files in
// every configuration: 1, or 0 when the project has none of that path or
// it is a folder that still holds members.
int ManRemoveMember(CManProject& project, const std::string& path);
// The linker's and librarian's option files of every configuration
// written again and dated now.
void ManRenewLinkOptions(CManProject& project);

// 1 when a is b or uses b, directly or below a sub-project.
int ManIsAncestorProject(CManProject* a, CManProject* b);
// sub becomes a sub-project of parent: 1; 0 (8120) when sub is parent, is
// already linked, or uses parent, so that no build walks a cycle.
int ManLinkSubProject(CManProject* parent, CManProject* sub);
// 1 when the link was there and is gone.
int ManUnlinkSubProject(CManProject* parent, CManProject* sub);

// The files of folder whose names match pattern ("*.c", none: every
// file), depth first when recursing, at most 999 of them: the full paths
// in the order found. More files than that: the first 999 and 0 in
// complete.
std::vector<std::string> ManScanFolder(const std::string& folder, bool recurse, const std::string& pattern,
                                       bool& complete);
