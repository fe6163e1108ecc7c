#include "ide/manager/model/item/file_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

ManFileEntry::ManFileEntry(std::string_view folder, std::string_view base, int expand, CManItem* owner)
    : base_(base), expand_(expand), owner_(owner) {
  SetFolder(folder);
}

std::string ManFileEntry::ExpandFolderText(CManItem* owner) {
  if (folder_.empty()) {
    cache_state_ = kCachePlain;
    return {};
  }
  std::string out;
  ManExpandMacros(folder_, out, {}, &usage_, ManItemContextConfig(owner), nullptr);
  cache_state_ = usage_.any() ? kCacheMacros : kCachePlain;
  return out;
}

void ManFileEntry::SetFolder(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  folder_ = std::string(text.substr(start));
  ManEnsureTrailingBackslash(folder_);
  cache_.clear();
  cache_state_ = kCacheUnknown;
}

void ManFileEntry::SetBaseFolder(std::string_view text) {
  base_ = std::string(text);
  cache_.clear();
}

std::string ManFileEntry::GetFullFolder() {
  // A text taken as written resolves to the same folder until the text or
  // the base changes, as one without macros does.
  const bool keeps = !expand_ || cache_state_ == kCachePlain;
  if (!cache_.empty() && keeps) return cache_;
  const std::string text = expand_ ? ExpandFolderText(owner_) : folder_;
  // The members of a folder follow one another: the folder last made full
  // is mostly the next one asked for.
  struct Last {
    std::string text, base, full;
    bool set = false;
  };
  static thread_local Last last;
  std::string full;
  if (last.set && last.text == text && last.base == base_) {
    full = last.full;
  } else {
    // Without a base (or with a relative one) there is nothing to resolve
    // against: the text is the folder.
    if (!ManMakeFullPath(text, full, base_)) full = text;
    last.text = text;
    last.base = base_;
    last.full = full;
    last.set = true;
  }
  if (!expand_ || cache_state_ == kCachePlain) cache_ = full;
  return full;
}

bool ManFileEntry::FullFolderIs(std::string_view folder) {
  const bool keeps = !expand_ || cache_state_ == kCachePlain;
  if (!cache_.empty() && keeps) return cache_ == folder;
  return GetFullFolder() == folder;
}

std::string ManFileEntry::GetRelativeFolder(int expand) {
  const std::string text = expand_ && expand ? ExpandFolderText(owner_) : folder_;
  std::string out;
  ManMakeRelativePath(text, out, base_);
  return out;
}

int ManFileEntry::CanEnterFolder() {
  const std::string full = GetFullFolder();
  if (full.empty()) return 0;
  // A folder that exists and may be searched is one the process can
  // enter; asking so leaves the current folder alone, which other code of
  // the process may rely on meanwhile.
  struct stat st;
  return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(full.c_str(), X_OK) == 0 ? 1 : 0;
}

ManFileEntryPair::ManFileEntryPair(std::string_view path, std::string_view base, int expand, CManItem* owner)
    : ManFileEntry(ManSplitPathParts(path, kManPartsDriveFolder), base, expand, owner),
      name_(ManSplitPathParts(path, kManPartsNameExt)) {}

void ManFileEntryPair::SetPath(std::string_view path) {
  SetFolder(ManSplitPathParts(path, kManPartsDriveFolder));
  name_ = ManSplitPathParts(path, kManPartsNameExt);
}
