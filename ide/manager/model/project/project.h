// A project of the workspace: its file, its kind and format, its members
// in the member store (grouped in runs by kind, found by path through a
// file-name hash), its configurations, its twelve customize-build command
// lists and its links to the projects it uses as sub-projects and to those
// that use it. It is built in four layers: the project base, the older
// format's layer, the project file's layer and the project the workspace
// holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/item/name_index.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/profile/tool_entry.h"

class CManWorkspace;
class CManFileMember;

// The bucket count of the member hash and of the base-name index.
inline constexpr uint32_t kManMemberBuckets = 1009;

// A file's status as last read or written (zero when not recorded).
struct ManFileStatus {
  int64_t created = 0, modified = 0, accessed = 0;
  int64_t size = 0;
  uint32_t attributes = 0;
};

// How FindMemberInList compares: by full path, or by file name.
inline constexpr int kManFindByPath = 1, kManFindByName = 0;

class CManProjectBase : public CManItem {
 public:
  // A project of workspace for the project file path.
  CManProjectBase(CManWorkspace* workspace, std::string_view path);
  ~CManProjectBase() override;
  CManProjectBase(const CManProjectBase&) = delete;
  CManProjectBase& operator=(const CManProjectBase&) = delete;

  CManPrjMember* NameEntry() const override { return name_entry_.get(); }
  CManConfig* ContextConfig() const override { return current_config_; }

  CManWorkspace* GetWorkspace() const;
  void MarkModified();
  int IsModified() const { return modified_; }
  void ClearModified() { modified_ = 0; }

  int GetKind() const { return kind_; }
  // 1; a kind outside 1 to 4 stores 1 and gives 0.
  int SetKind(int kind);
  int GetFileFormat() const { return format_; }
  void SetFileFormat(int format) { format_ = format; }
  // A project of the older format has a fixed layout: no folders of the
  // user's (its files stand where their kind puts them), no per-file
  // exclusion from the build and no configuration names.
  bool HasFixedLayout() const { return format_ == kManFormatOld; }

  CManPrjMember* GetNameEntry() const { return name_entry_.get(); }
  // The project file's name with its extension, its folder (ending in a
  // separator, full) and its full path.
  std::string GetName() const;
  std::string GetFolder() const;
  std::string GetFullPath() const;
  void SetFileName(std::string_view name);
  void SetFolder(std::string_view folder);
  void SetDataFileName(std::string_view path);
  std::string GetDataFileName() const { return data_file_.GetStoredPath(); }
  ManFileEntryPair& GetDataFileEntry() { return data_file_; }
  ManTreeItem GetTreeItem() const;
  void SetTreeItem(ManTreeItem item);
  ManFolderItem* GetDependenciesFolder() const { return dependencies_folder_; }
  ManFolderItem* GetConfigFolder() const { return config_folder_; }
  ManTreeItem GetDependenciesFolderItem() const;
  // The two folders the project makes for itself, as a reader made them.
  void SetFixedFolders(ManFolderItem* dependencies, ManFolderItem* configs) {
    dependencies_folder_ = dependencies;
    config_folder_ = configs;
  }
  ManTreeItem GetConfigFolderItem() const;
  void SetWorkspacePosition(ManPos pos) { workspace_pos_ = pos; }
  ManPos GetWorkspacePosition() const { return workspace_pos_; }
  void* GetSourceControlContext() const { return scc_context_; }
  void SetSourceControlContext(void* context) { scc_context_ = context; }

  // The member store.
  int InitMemberHash();
  static uint32_t HashMemberName(std::string_view path);
  int GetBucketList(int64_t bucket, ManList<CManPrjMember>*& list) const;
  // A new member of kind for entry's path: its position in the member
  // list, or none (refused kinds, a path already there, a name that would
  // give another source's object).
  ManPos InsertMember(ManFileEntryPair& entry, int kind, int32_t extra, int relative_name);
  CManPrjMember* CreateMemberObject(std::string_view name, int kind, int32_t extra);
  int MoveMemberFolder(CManPrjMember* member, ManFileEntry* folder, int check_file);
  int RenameMember(CManPrjMember* member, std::string_view name, int check_file);
  int RemoveMember(CManPrjMember* member);
  CManPrjMember* FindMemberInList(std::string_view path, ManPos* pos, int64_t bucket, int mode,
                                  CManPrjMember** conflict, int kind, int expand);
  CManPrjMember* FindMember(std::string_view path, int expand);
  ManPos GetFirstMemberOfKind(int kind) const;
  CManPrjMember* GetNextMemberOfKind(ManPos& pos, int kind) const;
  std::string GetNextMemberPathOfKind(ManPos& pos, int kind) const;
  ManPos GetMemberListHead() const { return members_.GetHeadPosition(); }
  CManPrjMember* GetNextNamedMember(ManPos& pos) const;
  int GetMemberCount(int kind) const;
  int CreateBaseNameIndex();
  int AddToBaseNameIndex(CManPrjMember* member);
  int CheckBaseNameConflict(CManPrjMember* member, ManList<CManPrjMember>* list);

  // The customize-build command lists, 0 to 11.
  ManToolList* GetCommandList(int index);
  int CopyCommandListOut(int index, ManToolList* target) const;
  int SetCommandList(int index, const ManToolList* source);
  void ClearCommandList(int index);

  // The configurations.
  ManPos AddConfig(std::string_view name, CManConfig* source);
  CManConfig* FindConfig(std::string_view name, ManPos* pos = nullptr) const;
  int DeleteConfig(CManConfig* config);
  CManConfig* GetCurrentConfig() const { return current_config_; }
  void SetCurrentConfig(CManConfig* config);
  int SelectConfig(CManConfig* config);
  int GetConfigCount() const { return configs_ ? static_cast<int>(configs_->GetCount()) : 0; }
  ManPos GetFirstConfigPos() const { return configs_ ? configs_->GetHeadPosition() : nullptr; }
  CManConfig* GetNextConfig(ManPos& pos) const;
  std::string GetCurrentConfigName() const;

 protected:
  std::string member_name_text(ManFileEntryPair& entry, int relative_name);
  ManPos link_member(CManPrjMember* member, uint32_t bucket);
  void unlink_from_run(CManPrjMember* member);

  int kind_ = kManProjectAbsolute;
  int format_ = kManFormatCurrent;
  std::unique_ptr<CManPrjMember> name_entry_;
  ManFileEntryPair data_file_;
  ManFolderItem* dependencies_folder_ = nullptr;
  ManFolderItem* config_folder_ = nullptr;
  int modified_ = 0;
  CManNameIndex<CManPrjMember> buckets_;
  ManList<CManPrjMember> members_;
  struct Run {
    ManPos first = nullptr;
    ManPos last = nullptr;
    int count = 0;
  };
  std::array<Run, kManKindCount> runs_{};
  std::unique_ptr<CManNameIndex<CManPrjMember>> base_names_;
  std::array<ManToolList, kManCommandListCount> commands_;
  std::unique_ptr<ManList<CManConfig>> configs_;
  CManConfig* current_config_ = nullptr;
  ManPos workspace_pos_ = nullptr;
  void* scc_context_ = nullptr;
};

// The older project format's layer: the simulator data file's status.
class CManOldFormatLayer : public CManProjectBase {
 public:
  using CManProjectBase::CManProjectBase;
  ~CManOldFormatLayer() override = default;
  ManFileStatus& GetDataFileStatus() { return data_file_status_; }

 private:
  ManFileStatus data_file_status_;
};

// The project file's layer: the file's status, what the reader and writer
// of the project file (in the store) keep of it, and the manager's
// default command lists for a new project.
class CManPrjFileLayer : public CManOldFormatLayer {
 public:
  using CManOldFormatLayer::CManOldFormatLayer;
  ~CManPrjFileLayer() override = default;
  ManFileStatus& GetFileStatus() { return file_status_; }
  // Copies of the manager's default customize-build lists: 1, or 0 when
  // one could not be copied.
  int SetDefaultCustomizeBuild();

  int GetCurrentForm() const { return current_form_; }
  void SetCurrentForm(int v) { current_form_ = v; }
  int GetCustomizeBuildKnown() const { return customize_known_; }
  void SetCustomizeBuildKnown(int v) { customize_known_ = v; }
  int GetRomRamKnown() const { return romram_known_; }
  void SetRomRamKnown(int v) { romram_known_ = v; }
  void SetChangedWhileReading() { changed_while_reading_ = 1; }
  int GetChangedWhileReading() const { return changed_while_reading_; }
  void SetCpuInfoReset(int v) { cpu_info_reset_ = v; }
  int GetCpuInfoReset() const { return cpu_info_reset_; }
  // Set whenever reading had to give a tool-option entry a new stamp or
  // its defaults.
  void SetOptionEntriesChanged(int v) { option_entries_changed_ = v; }
  int GetOptionEntriesChanged() const { return option_entries_changed_; }

 private:
  ManFileStatus file_status_;
  int customize_known_ = 0;
  int current_form_ = 1;
  int romram_known_ = 0;
  int changed_while_reading_ = 0;
  int cpu_info_reset_ = 0;
  int option_entries_changed_ = 0;
};

// What a new project is made from.
struct ManNewProject {
  int reset_configurator = 0;
  std::string folder;       // ends with a separator
  std::string file_name;    // "sample.prj"
  std::string load_module;  // "sample.abs", or a path with its own folder
  std::string chip;
  int kind = kManProjectAbsolute;
  std::string cpu_info_file;
  int32_t abi = 0;
};

class CManProject : public CManPrjFileLayer {
 public:
  CManProject(CManWorkspace* workspace, std::string_view path);
  ~CManProject() override;
  CManProject* AsProject() override { return this; }

  // The project's first configuration, its folders and its window items.
  int InitNewProject(const ManNewProject& p);
  int ConvertToMultiConfig();
  // Re-selects, in every sub-project, the configuration the current one
  // links to: the number of sub-projects, 1 without a list, 0 without a
  // current configuration.
  int SyncSubProjectConfigs();

  // The projects that use this one, and those it uses.
  ManPos AddParentProject(CManProject* project);
  CManProject* FindParentProject(std::string_view name, ManPos* pos, int recursive) const;
  int RemoveParentPosition(ManPos pos);
  ManPos GetFirstParentPos() const { return parents_ ? parents_->GetHeadPosition() : nullptr; }
  CManProject* GetNextParentProject(ManPos& pos) const { return parents_->GetNext(pos); }
  int GetParentProjectCount() const { return parents_ ? static_cast<int>(parents_->GetCount()) : 0; }
  ManPos AddSubProject(CManProject* project);
  CManProject* FindSubProjectByName(std::string_view name, ManPos* pos) const;
  int RemoveSubProjectPosition(ManPos pos);
  ManPos GetFirstChildProjectPos() const { return children_ ? children_->GetHeadPosition() : nullptr; }
  CManProject* GetNextChildProject(ManPos& pos) const { return children_->GetNext(pos); }
  int GetChildProjectCount() const { return children_ ? static_cast<int>(children_->GetCount()) : 0; }

 private:
  bool insert_folder(std::string_view name, int32_t extra, ManFolderItem** stored);
  int configure_vantos(const ManNewProject& p);
  int move_into_config_folder(CManConfig* config);

  std::unique_ptr<ManList<CManProject>> parents_;
  std::unique_ptr<ManList<CManProject>> children_;
};

// The base name of a project file (no folder, no extension).
std::string ManProjectBaseName(std::string_view path);
// The project whose project base name is that of name, without case.
bool ManSameProjectName(std::string_view a, std::string_view b);

// The children of a model item: for a project its configurations in their
// order, for any other item none. The first gives the position of the
// first child (null without one); the next gives the child at pos and
// moves pos on, null at the end.
ManPos ManItemGetFirstChildPos(CManItem* item);
CManItem* ManItemGetNextChild(CManItem* item, ManPos& pos);
