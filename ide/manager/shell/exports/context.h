// The workspace, projects and configurations the exports work on: the
// current project is the one a build is inside (else the active one),
// and each export that needs one answers its failure value without it.
#pragma once

#include <string>

class CManConfig;
class CManFileMember;
class CManPrjMember;
class CManProject;
class CManWorkspace;

CManWorkspace* ManExportWorkspace();
// The current configuration and its project (both or neither).
CManConfig* ManExportCurrentConfig();
CManProject* ManExportCurrentProject();
// The active project and its current configuration.
CManProject* ManExportActiveProject();
CManConfig* ManExportActiveConfig();
// The member a file argument names in the current project: macros
// expanded, made full against the project's folder; none for an empty
// name or without a current project.
CManPrjMember* ManExportFindMember(const std::string& file, bool expand = true);
// The project's file name without folder and extension.
std::string ManExportBaseName(const std::string& path);
// 1 while the builder's slot holds an operation.
bool ManExportBusy();
// The bars' states after a change of the workspace or a run.
void ManExportRefreshBars();
// The source a Compile works on: the project window's selected member,
// else the active project's member of the active editor's file; none.
CManFileMember* ManExportCompileTarget();
