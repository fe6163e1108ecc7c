#include "ide/manager/model/item/item.h"

#include "ide/manager/model/item/kinds.h"
#include "ide/manager/util/project_page.h"

namespace {

// The entries taken as written: a project's or a configuration's target,
// a debugger set-up file, the workspace file.
bool taken_as_written(int kind) {
  return kind == kManKindTarget || kind == kManKindSetupFile || kind == kManKindWorkspace;
}

std::string folder_of_owner(CManItem* owner) {
  CManPrjMember* name = ManItemGetNameEntry(owner);
  return name != nullptr ? name->GetEntry().GetFullFolder() : std::string();
}

}  // namespace

CManPrjMember* ManItemGetNameEntry(CManItem* item) { return item != nullptr ? item->NameEntry() : nullptr; }

std::string ManItemGetName(CManItem* item) {
  CManPrjMember* e = ManItemGetNameEntry(item);
  return e != nullptr ? e->GetName() : std::string();
}

std::string ManItemGetFolder(CManItem* item) {
  CManPrjMember* e = ManItemGetNameEntry(item);
  return e != nullptr ? e->GetFolder() : std::string();
}

std::string ManItemGetStoredPath(CManItem* item) {
  CManPrjMember* e = ManItemGetNameEntry(item);
  return e != nullptr ? e->GetStoredPath() : std::string();
}

CManConfig* ManItemContextConfig(CManItem* item) { return item != nullptr ? item->ContextConfig() : nullptr; }

CManPrjMember::CManPrjMember(const CManPrjMember& other)
    : CManItem(other), entry_(other.entry_), kind_(other.kind_) {}

CManPrjMember::CManPrjMember(CManItem* owner, std::string_view path, int kind)
    : CManPrjMember(owner, path, kind, taken_as_written(kind) ? std::string() : folder_of_owner(owner)) {}

CManPrjMember::CManPrjMember(CManItem* owner, std::string_view path, int kind, std::string_view base)
    : CManItem(owner), kind_(kind) {
  const bool expand = !taken_as_written(kind);
  entry_ = ManFileEntryPair(path, base, expand ? 1 : 0, expand ? owner : nullptr);
}

std::string CManPrjMember::GetStoredPath() { return entry_.GetStoredPath(); }

std::string CManPrjMember::GetFullPath() { return entry_.GetFullPath(); }

std::string CManPrjMember::GetFolder() { return entry_.GetFolderText(); }

std::string CManPrjMember::GetBuildFileName(CManConfig*, int) { return {}; }

std::string CManPrjMember::GetAnalysisFileName(CManConfig*, int) { return {}; }

int CManPrjMember::GetBuildFlag(int) const { return 0; }

void CManPrjMember::SetBuildFlag(int, int) {}

void CManPrjMember::SetListPosition(int, ManPos) {}

ManPos CManPrjMember::GetOptionEntry(int) const { return nullptr; }

void CManPrjMember::SetOptionEntry(int, ManPos) {}

int CManPrjMember::GetDependencyCount(int) const { return 0; }

ManPos CManPrjMember::GetFirstDependencyPos(int) const { return nullptr; }

ManDependencyEntry* CManPrjMember::GetNextDependency(int, ManPos& pos) const {
  pos = nullptr;
  return nullptr;
}

bool CManPrjMember::folder_takes_config_values() {
  if (entry_.GetCacheState() == ManFileEntry::kCacheUnknown) entry_.ExpandFolderText(entry_.GetOwner());
  const ManMacroUsage& u = entry_.GetMacroUsage();
  return u.loadmodulefile || u.objpath || u.lstpath || u.abspath || u.optpath || u.configpath || u.prjconfig ||
         u.kqnumber;
}

int CManPrjMember::GetStatus(const std::string* path) {
  if (!folder_takes_config_values() || path == nullptr) return status_;
  const auto it = status_by_path_.find(*path);
  return it != status_by_path_.end() ? it->second : -1;
}

void CManPrjMember::SetStatus(int status, const std::string* path) {
  if (!folder_takes_config_values()) {
    status_ = status;
  } else if (path != nullptr) {
    status_by_path_[*path] = status;
  } else {
    status_ = status;
    status_by_path_[GetFullPath()] = status;
  }
}

ManDependencyEntry::ManDependencyEntry(CManItem* config, std::string_view path)
    : CManPrjMember(config, path, kManKindDependency,
                    folder_of_owner(config != nullptr ? config->GetOwner() : nullptr)) {
  GetEntry().SetExpandFlag(0);
  GetEntry().SetOwner(nullptr);
}

ManFolderItem::ManFolderItem(CManItem* owner, std::string_view path, int32_t extra)
    : CManPrjMember(owner, path, kManKindFolder, folder_of_owner(owner)), extra_(extra) {
  GetEntry().SetExpandFlag(0);
  GetEntry().SetOwner(nullptr);
}

std::string ManFolderItem::GetFolder() {
  return GetTreeItem() != nullptr ? ManPrjPageGetFolderPath(GetTreeItem(), false) : CManPrjMember::GetFolder();
}

std::string ManFolderItem::GetStoredPath() { return GetFolder() + GetName(); }

std::string ManFolderItem::GetFullPath() {
  // A folder of the window stands below the project's folder, as a file
  // member of the same path would.
  if (GetTreeItem() == nullptr) return GetEntry().GetFullPath();
  return GetEntry().GetBaseFolder() + GetFolder() + GetName();
}

int ManCopyDependencyList(ManList<ManDependencyEntry>& target, const ManList<ManDependencyEntry>& source) {
  target.DeleteAll();
  for (ManPos p = source.GetHeadPosition(); p != nullptr;) target.AddTail(new ManDependencyEntry(*source.GetNext(p)));
  return 1;
}
