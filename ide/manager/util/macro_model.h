// What the macro language reads of the open workspace: the workspace, a
// configuration and its project, a project-window item. The workspace
// model answers it; until one is installed every value is empty.
#pragma once

#include <string>
#include <vector>

class CManConfig;  // a configuration of the workspace model
// A project-window tree item, as opaque to the manager's services as the
// tree's own handle.
using ManTreeItem = const void*;

// The texts a macro may need. Folders end with a separator where the model
// records them so (the project's and the workspace's folders); the
// configuration's folders are full paths.
enum class ManModelText {
  kWorkspaceFile,    // full path of the workspace file
  kWorkspaceFolder,  // its folder
  kProjectFile,      // the project file path as the project records it
  kProjectFolder,    // the project's folder as it records it
  kTargetFile,       // full path of the configuration's load module
  kTargetFolder,     // the configuration's target (absolute-module) folder
  kDataFile,         // full path of the project's data file
  kObjectFolder,
  kListFolder,
  kOptionFolder,
  kConfigFolder,
  kConfigName,
  kChipName,
};

class ManMacroModel {
 public:
  virtual ~ManMacroModel() = default;
  // The current configuration of the active project, or null.
  virtual CManConfig* active_config() = 0;
  // The workspace's current configuration: the one being built, else the
  // active project's current one; null without either.
  virtual CManConfig* current_config() { return active_config(); }
  // A text of the workspace or of the configuration (and its project);
  // empty when config is null (except the workspace's texts) or the object
  // is missing.
  virtual std::string text(CManConfig* config, ManModelText which) = 0;
  // The format of the configuration's project file (1 the older form).
  virtual int project_format(CManConfig* config) = 0;
  // The names of the project-window folders holding item, outermost first.
  virtual std::vector<std::string> folder_names(ManTreeItem item) = 0;
};

// The model the macros read; null: no workspace. Returns the previous one.
ManMacroModel* ManSetMacroModel(ManMacroModel* model);
ManMacroModel* ManGetMacroModel();
