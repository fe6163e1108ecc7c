// The workspace file (.wsp): its projects, their sub-project links, the
// debugger's start modes and the editor windows left open.
#pragma once

#include <string>

class CManWorkspace;

// 0 for a project file (or none readable as a store), else 1.
int ManIsWorkspaceFile(const std::string& path);
// The workspace from its file, its projects from theirs: 1, or 0.
int ManReadWorkspaceFile(CManWorkspace& workspace, const std::string& path);
// 1, or 0 with the file as it was.
int ManWriteWorkspaceFile(CManWorkspace& workspace, const std::string& path);
