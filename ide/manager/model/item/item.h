// The objects of the manager's model: the base every one derives from
// (its owner), the member record of every file and tree item of a
// project, and the two items derived from it that are not file members:
// the include files a configuration records and the folders of the
// project window.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ide/manager/model/item/file_entry.h"
#include "ide/manager/model/item/file_time.h"
#include "ide/manager/model/item/positions.h"
#include "ide/manager/util/macro_model.h"

class CManConfig;
class CManPrjMember;
class CManProject;
class CManWorkspaceProjects;
class ManDependencyEntry;

class CManItem {
 public:
  CManItem() = default;
  explicit CManItem(CManItem* owner) : owner_(owner) {}
  CManItem(const CManItem&) = default;
  CManItem& operator=(const CManItem&) = default;
  virtual ~CManItem() = default;

  CManItem* GetOwner() const { return owner_; }
  void SetOwner(CManItem* owner) { owner_ = owner; }

  // The file entry naming a workspace or a project; none for any other
  // item.
  virtual CManPrjMember* NameEntry() const { return nullptr; }
  // The configuration whose values the macros of the item's paths take:
  // a configuration's own, a project's current one, else its owner's.
  virtual CManConfig* ContextConfig() const { return owner_ != nullptr ? owner_->ContextConfig() : nullptr; }
  // The item as a project, or as a workspace's list of projects: what a
  // cast down gives, asked of every member's owner without one.
  virtual CManProject* AsProject() { return nullptr; }
  virtual CManWorkspaceProjects* AsWorkspaceProjects() { return nullptr; }

 private:
  CManItem* owner_ = nullptr;
};

// The name entry of a workspace or a project (its file), or null for
// any other item.
CManPrjMember* ManItemGetNameEntry(CManItem* item);
// From the item's name entry: the file name, the folder text as entered
// (ending in a separator), or the two joined; empty without one.
std::string ManItemGetName(CManItem* item);
std::string ManItemGetFolder(CManItem* item);
std::string ManItemGetStoredPath(CManItem* item);

class CManPrjMember : public CManItem {
 public:
  CManPrjMember() = default;
  // The copy a configuration makes of its load module: owner, path and
  // kind, but no place in any list and no window item.
  CManPrjMember(const CManPrjMember& other);
  CManPrjMember& operator=(const CManPrjMember&) = delete;
  // The folder and the file name from path. The entry of a target, a
  // set-up file or a workspace is taken as written; any other resolves
  // against owner's folder and expands owner's macros.
  CManPrjMember(CManItem* owner, std::string_view path, int kind);
  // The same against the given base folder.
  CManPrjMember(CManItem* owner, std::string_view path, int kind, std::string_view base);
  ~CManPrjMember() override = default;

  // The folder text as entered followed by the file name.
  virtual std::string GetStoredPath();
  // The full folder (resolved, macros expanded) followed by the file name.
  virtual std::string GetFullPath();
  // GetFullPath() == path, without making the path where it is known.
  virtual bool HasFullPath(std::string_view path) { return entry_.FullPathIs(path); }
  // The folder text as entered; it ends with a separator.
  virtual std::string GetFolder();

  // What a file member answers; every other member has no files of its
  // own, builds in no configuration and depends on nothing.
  virtual std::string GetOutputBaseName() const { return {}; }
  virtual std::string GetBuildFileName(CManConfig* config, int type);
  virtual std::string GetAnalysisFileName(CManConfig* config, int type);
  virtual int GetBuildFlag(int index) const;
  virtual void SetBuildFlag(int index, int value);
  virtual void SetListPosition(int index, ManPos pos);
  virtual ManPos GetOptionEntry(int index) const;
  virtual void SetOptionEntry(int index, ManPos pos);
  virtual int GetDependencyCount(int index) const;
  virtual ManPos GetFirstDependencyPos(int index) const;
  virtual ManDependencyEntry* GetNextDependency(int index, ManPos& pos) const;

  const std::string& GetName() const { return entry_.GetFileName(); }
  void SetFolder(std::string_view text) { entry_.SetFolder(text); }
  void SetFileName(std::string_view name) { entry_.SetFileName(name); }
  // The folder relative to the base, then the file name.
  std::string GetRelativePath(int expand) { return entry_.GetRelativePath(expand); }

  int GetKind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  // Where the member stands in the project's member list and in its
  // bucket of the file-name hash (a dependency entry: in the dependency
  // list and the dependency index).
  ManPos GetMemberListPos() const { return list_pos_; }
  void SetMemberListPos(ManPos pos) { list_pos_ = pos; }
  ManPos GetBucketPos() const { return bucket_pos_; }
  void SetBucketPos(ManPos pos) { bucket_pos_ = pos; }
  ManTreeItem GetTreeItem() const { return tree_item_; }
  void SetTreeItem(ManTreeItem item) { tree_item_ = item; }
  ManTreeItem* GetTreeItemRef() { return &tree_item_; }

  // The source-control status: one for the member, or one per expanded
  // path when its folder takes the configuration's values, so that each
  // configuration's file keeps its own.
  int GetStatus(const std::string* path = nullptr);
  void SetStatus(int status, const std::string* path = nullptr);

  ManFileEntryPair& GetEntry() { return entry_; }
  const ManFileEntryPair& GetEntry() const { return entry_; }

 private:
  bool folder_takes_config_values();

  ManFileEntryPair entry_;
  int kind_ = 0;
  ManPos bucket_pos_ = nullptr;
  ManPos list_pos_ = nullptr;
  ManTreeItem tree_item_ = nullptr;
  int status_ = -1;
  std::map<std::string, int> status_by_path_;
};

// An include file of a configuration, shared by every source of the
// configuration that includes it.
class ManDependencyEntry : public CManPrjMember {
 public:
  // For the configuration (its owner); resolved against its project's
  // folder, never expanded.
  ManDependencyEntry(CManItem* config, std::string_view path);
  // The count and the recorded time go with the copy.
  ManDependencyEntry(const ManDependencyEntry& other) = default;
  ~ManDependencyEntry() override = default;

  int GetCount() const { return count_; }
  void AddReference() { ++count_; }
  void Release() {
    if (count_ > 0) --count_;
  }
  const ManFileTime& GetTime() const { return time_; }
  void SetTime(const ManFileTime& time) { time_ = time; }

 private:
  int count_ = 1;
  ManFileTime time_;
};

// A folder of the project window. With a window item its folder is the
// path of the folders above it in the tree.
class ManFolderItem : public CManPrjMember {
 public:
  ManFolderItem(CManItem* owner, std::string_view path, int32_t extra);
  std::string GetStoredPath() override;
  std::string GetFullPath() override;
  bool HasFullPath(std::string_view path) override { return GetFullPath() == path; }
  std::string GetFolder() override;
  // 0 for the folders the project makes for itself, which the user
  // cannot make again.
  int32_t GetExtraValue() const { return extra_; }

 private:
  int32_t extra_;
};

// Empties target and appends a copy of every entry of source in order. 1.
int ManCopyDependencyList(ManList<ManDependencyEntry>& target, const ManList<ManDependencyEntry>& source);
