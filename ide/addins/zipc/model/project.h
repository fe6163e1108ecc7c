// The tool keeps the IDE's projects in step with what it generates: it
// asks (the registered message "ZIPC-Meridax Project") for new projects
// and workspaces, opens them, adds its sources (remembered in a ".zgf"
// group file beside the project, so the next update first takes the
// previous set out) and hands real-time-OS configuration files to and
// from the configurator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/addins/zipc/model/binder.h"

namespace zipc {

inline constexpr int kReqNewProject = 1, kReqProjectUpdate = 2, kReqNewWorkspace = 3, kReqWorkspaceUpdate = 4,
                     kReqMakeInfo = 10, kReqConfigFromTool = 20, kReqConfigToTool = 30;
inline constexpr const char* kGroupSection = "AddMember";
inline constexpr const char* kFileKey = "SrcFile";
inline constexpr const char* kFolderKey = "Folder";
inline constexpr const char* kNoOsManager = "VANTOS  was not installed.";
// The manager's folder kind and the real-time-OS project type.
inline constexpr int32_t kFolderKind = 17, kOsProjectType = 4;
// Longer entry words than a path can be are refused whole.
inline constexpr size_t kPathLimit = 4095;

struct ProjectContext {
  CInterface& api;
  bool workspace_mode;
  // Whether the configurator bridge can be used (asked once per process).
  std::function<bool()> os_manager_available;
  // The message box of the real-time-OS check.
  std::function<void(const std::string&)> box;
};

intptr_t OnProjectNotify(ProjectContext& c, uintptr_t request);
// The folder's position in the project tree, made with its parents.
intptr_t CreateProjectFolder(CInterface& api, const std::string& path);
void DeleteProjectFolder(CInterface& api, std::string path);

// The tool's path split into its directory (no final separator) and the
// file name without extension.
struct PathParts {
  std::string directory;
  std::string name;
};
PathParts split_project_path(const std::string& path);
// The group file of a project: the directory and the name with ".zgf".
std::string group_file(const std::string& directory, const std::string& name);
// The make information's entries: up to the first empty one, or to the
// block's end.
std::vector<std::string> make_entries(const char* block, size_t size);

}  // namespace zipc
