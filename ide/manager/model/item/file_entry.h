// How the model keeps a path: the text as the user or the project file
// gave it (relative or absolute, possibly holding macros, with the
// separators it was written with), the folder a relative text is resolved
// against, and the item whose configuration its macros are expanded with.
// The full and relative forms are worked out on demand, so that a changed
// configuration or variable is seen at once.
#pragma once

#include <string>
#include <string_view>

#include "ide/manager/profile/macros.h"

class CManItem;

// The configuration whose values the macros of an item's paths take: a
// configuration's own, a project's current one, or that of the item's
// owner; none for an item outside a project.
CManConfig* ManItemContextConfig(CManItem* item);

class ManFileEntry {
 public:
  // The cache states: not known, plain (the full folder may be kept),
  // macros used (worked out every time).
  static constexpr int kCacheUnknown = -1, kCachePlain = 0, kCacheMacros = 1;

  ManFileEntry() = default;
  ManFileEntry(std::string_view folder, std::string_view base, int expand, CManItem* owner);
  ManFileEntry(const ManFileEntry&) = default;
  ManFileEntry& operator=(const ManFileEntry&) = default;
  virtual ~ManFileEntry() = default;

  // The folder text with its macros expanded for owner's configuration;
  // learns whether it used any.
  virtual std::string ExpandFolderText(CManItem* owner);

  // Leading blanks go, a trailing separator is ensured; the cache is
  // forgotten.
  void SetFolder(std::string_view text);
  void SetBaseFolder(std::string_view text);
  const std::string& GetFolderText() const { return folder_; }
  const std::string& GetBaseFolder() const { return base_; }
  // The folder made full against the base (a text with macros expanded
  // first when the entry expands); an empty base leaves the text as it is.
  std::string GetFullFolder();
  // GetFullFolder() == folder, without a copy of a folder already known.
  bool FullFolderIs(std::string_view folder);
  // The folder relative to the base (expanded first when both this entry
  // and expand say so); a folder the base does not share stays absolute.
  std::string GetRelativeFolder(int expand);
  // 1 when the full folder can be entered as the current folder.
  int CanEnterFolder();

  int GetExpandFlag() const { return expand_; }
  void SetExpandFlag(int expand) {
    expand_ = expand;
    cache_.clear();
  }
  CManItem* GetOwner() const { return owner_; }
  void SetOwner(CManItem* owner) { owner_ = owner; }
  int GetCacheState() const { return cache_state_; }
  const ManMacroUsage& GetMacroUsage() const { return usage_; }
  ManMacroUsage* GetMacroUsageRef() { return &usage_; }

 private:
  std::string folder_;
  std::string base_;
  int expand_ = 0;
  CManItem* owner_ = nullptr;
  int cache_state_ = kCacheUnknown;
  std::string cache_;
  ManMacroUsage usage_;
};

class ManFileEntryPair : public ManFileEntry {
 public:
  ManFileEntryPair() = default;
  // The folder from the path's folder part, the name from its file part.
  ManFileEntryPair(std::string_view path, std::string_view base, int expand, CManItem* owner);

  void SetPath(std::string_view path);
  void SetFileName(std::string_view name) { name_ = std::string(name); }
  const std::string& GetFileName() const { return name_; }
  std::string GetStoredPath() const { return GetFolderText() + name_; }
  std::string GetRelativePath(int expand) { return GetRelativeFolder(expand) + name_; }
  std::string GetFullPath() { return GetFullFolder() + name_; }
  bool FullPathIs(std::string_view path) {
    return path.ends_with(name_) && FullFolderIs(path.substr(0, path.size() - name_.size()));
  }

 private:
  std::string name_;
};
