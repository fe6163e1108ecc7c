// The project operations the build and prjrun use: the project a member
// belongs to, members added and removed, sub-project links made and
// broken, the active project, the manager-info events.
#pragma once

#include <string>
#include <vector>

class CManConfig;
class CManFileMember;
class CManItem;
class CManProject;

// The events the other modules hear of: 0 workspace opened, 1 closed, 2
// the project tree changed, 3 the active project changed, 4 a build
// started, 5 it ended, 6 a project added, 7 one removed, 8 options
// changed.
void ManNotifyManagerInfo(int event, CManProject* project, CManConfig* config);

// The project item belongs to; none for an item outside every project.
CManProject* ManGetOwningProject(CManItem* item);

// The files added to project (relative paths against its folder), in the
// given order; a path already there, or one of a kind no project takes,
// is left out with its message. The number added.
int ManAddMembers(CManProject& project, const std::vector<std::string>& paths);
// The member of path removed from project, with its own option files in
// every configuration: 1, or 0 when the project has none of that path.
int ManRemoveMember(CManProject& project, const std::string& path);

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
