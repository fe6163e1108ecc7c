// The open workspace: its file, its projects in the order they were
// added, the active project, the configuration the build is running and
// the stack of those it builds through, the debugger's three start modes
// and the change flags. Built in three layers: the project list, the
// file's status and the save decision.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/project/project.h"

class CManWorkspaceProjects : public CManItem {
 public:
  CManWorkspaceProjects();
  ~CManWorkspaceProjects() override;
  CManWorkspaceProjects* AsWorkspaceProjects() override { return this; }
  CManWorkspaceProjects(const CManWorkspaceProjects&) = delete;
  CManWorkspaceProjects& operator=(const CManWorkspaceProjects&) = delete;

  // The name entry for path, every other field as made; the process's
  // current folder becomes the workspace's. 1.
  int SetupNameEntry(std::string_view path);
  CManPrjMember* NameEntry() const override { return name_entry_.get(); }
  CManPrjMember* GetNameEntry() const { return name_entry_.get(); }
  void SetFileName(std::string_view name);
  std::string GetFileName() const;
  void SetFolder(std::string_view folder);
  // Ending in a separator.
  std::string GetFolder() const;
  std::string GetFullPath() const;

  ManPos AddProject(CManProject* project);
  CManProject* FindProject(std::string_view path, ManPos* pos = nullptr) const;
  int RemoveProject(CManProject* project);
  int SetActiveProject(CManProject* project);
  CManProject* GetActiveProject() const { return active_; }
  void SetActiveProjectRef(CManProject* project);
  ManPos GetFirstProjectPos() const { return projects_ ? projects_->GetHeadPosition() : nullptr; }
  CManProject* GetNextProject(ManPos& pos) const { return projects_ ? projects_->GetNext(pos) : nullptr; }
  int GetProjectCount() const { return projects_ ? static_cast<int>(projects_->GetCount()) : 0; }

  void SetBuildingConfig(CManConfig* config) { building_ = config; }
  CManConfig* GetBuildingConfig() const { return building_; }
  void PushConfig(CManConfig* config) { stack_.push_back(config); }
  void PopConfig() {
    if (!stack_.empty()) stack_.pop_back();
  }
  CManConfig* GetTopConfig() const { return stack_.empty() ? nullptr : stack_.back(); }
  // The top of the stack, else the active project's current configuration.
  CManConfig* GetCurrentConfig() const;

  // The new project described, added to the workspace; none (with 8067
  // for a name already there, 8102 for a second VANTOS project).
  CManProject* CreateProject(const ManNewProject& p);
  // The project file read into a new project of the workspace; none.
  CManProject* AddExistingProject(std::string_view path, int check_abi);

  int32_t GetDebugStartMode() const { return debug_start_mode_; }
  void SetDebugStartMode(int32_t v);
  int32_t GetSaveSetupMode() const { return save_setup_mode_; }
  void SetSaveSetupMode(int32_t v);
  int32_t GetTargetLoadMode() const { return target_load_mode_; }
  void SetTargetLoadMode(int32_t v);
  int32_t GetVantosCount() const { return vantos_count_; }

  void MarkModified() { modified_ = 1; }
  int IsModified() const { return modified_; }
  void SetProjectChanged(int v) { project_changed_ = v; }
  int IsProjectChanged() const { return project_changed_; }
  void ClearModified() { modified_ = 0; project_changed_ = 0; }
  std::vector<std::string>& GetEditorStates() { return editor_states_; }
  int32_t GetMadeFromProject() const { return made_from_project_; }
  void SetMadeFromProject(int32_t v) { made_from_project_ = v; }
  void* GetSourceControlContext() const { return scc_context_; }
  void SetSourceControlContext(void* context) { scc_context_ = context; }

 private:
  void reset_fields();
  void unlink_parents(CManProject* project);
  bool other_abi_than(int32_t abi) const;

  std::unique_ptr<CManPrjMember> name_entry_;
  std::unique_ptr<ManList<CManProject>> projects_;
  CManProject* active_ = nullptr;
  CManConfig* building_ = nullptr;
  std::vector<CManConfig*> stack_;
  int32_t debug_start_mode_ = 0;
  int32_t save_setup_mode_ = 1;
  int32_t target_load_mode_ = 1;
  int project_changed_ = 0;
  int modified_ = 0;
  int32_t vantos_count_ = 0;
  void* scc_context_ = nullptr;
  std::vector<std::string> editor_states_;
  int32_t made_from_project_ = 0;
};

class CManWorkspaceFile : public CManWorkspaceProjects {
 public:
  ~CManWorkspaceFile() override = default;
  ManFileStatus& GetFileStatus() { return file_status_; }

 private:
  ManFileStatus file_status_;
};

// The answers of the last close question.
inline constexpr int32_t kManSaveUndecided = 0, kManSaveYes = 1, kManSaveNo = 2, kManSaveCancelled = 3;

class CManWorkspace : public CManWorkspaceFile {
 public:
  ~CManWorkspace() override = default;
  void SetSaveDecision(int32_t v) { save_decision_ = v; }
  int32_t GetSaveDecision() const { return save_decision_; }

  // Set by the workspace file's reader whenever it dropped or replaced
  // what the file held.
  int GetChangedWhileLoading() const { return changed_while_loading_; }
  void SetChangedWhileLoading(int v) { changed_while_loading_ = v; }

 private:
  int32_t save_decision_ = kManSaveUndecided;
  int changed_while_loading_ = 0;
};

// The reader of project files a new project is filled from: 1 when read.
// The project files' own reader installs itself; until then none is
// installed and every read fails.
using ManProjectFileReader = std::function<int(CManProject& project, const std::string& path)>;
ManProjectFileReader ManSetProjectFileReader(ManProjectFileReader reader);

// The module's open workspace: made by a new or an opened workspace,
// deleted when it closes. Installing one makes its values those the
// macros of the manager read.
CManWorkspace* ManGetWorkspace();
void ManAdoptWorkspace(std::unique_ptr<CManWorkspace> workspace);
std::unique_ptr<CManWorkspace> ManReleaseWorkspace();
int ManIsWorkspaceOpen();
int ManWorkspaceHasProjects();
// first 0 starts at the first project; 1 and the next project's name,
// 0 at the end or without a workspace.
int ManWorkspaceGetNextProjectName(int first, std::string& name);
