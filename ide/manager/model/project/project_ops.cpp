#include "ide/manager/model/project/project_ops.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/setup/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

inline constexpr uint32_t kMsgNotSubProject = 8120;
inline constexpr size_t kScanLimit = 999;

}  // namespace

void ManNotifyManagerInfo(int event, CManProject* project, CManConfig* config) {
  if (event < 0 || event > 8) return;
  if (config != nullptr && project == nullptr) project = config->GetProject();
  ManGetHost().update_manager_info(event, project, config);
}

CManProject* ManGetOwningProject(CManItem* item) {
  for (CManItem* i = item; i != nullptr; i = i->GetOwner())
    if (auto* p = dynamic_cast<CManProject*>(i)) return p;
  return nullptr;
}

void ManRenewLinkOptions(CManProject& project) {
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* config = project.GetNextConfig(p);
    for (int kind : {kManToolLinker, kManToolLibrarian}) {
      config->UpdateOptionTimestamps(kManEntriesConfig, kind, nullptr);
      config->WriteOptionFiles(kManEntriesConfig, kind, nullptr);
    }
  }
}

CManPrjMember* ManAddMember(CManProject& project, const std::string& path, int kind, ManTreeItem parent) {
  if (path.empty()) return nullptr;
  std::string full;
  if (!ManMakeFullPath(path, full, project.GetFolder())) full = path;
  ManFileEntryPair entry(full, project.GetFolder(), 1, &project);
  if (kind == 0) kind = ManGetMemberKindOfFile(full, project.GetFileFormat());
  const ManPos pos = project.InsertMember(entry, kind, 1, 1);
  if (pos == nullptr) return nullptr;
  CManPrjMember* member = ManList<CManPrjMember>::GetAt(pos);
  member->SetTreeItem(
      ManPrjPageInsertItem(parent != nullptr ? parent : project.GetTreeItem(), member, member->GetName()));
  return member;
}

ManTreeItem ManFindFolderItem(CManProject& project, const std::string& name) {
  for (ManTreeItem c = ManPrjPageGetChildItem(project.GetTreeItem()); c != nullptr;
       c = ManPrjPageGetNextSiblingItem(c)) {
    auto* folder = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c));
    if (folder != nullptr && folder->GetName() == name) return c;
  }
  return nullptr;
}

int ManAddMembers(CManProject& project, const std::vector<std::string>& paths, ManTreeItem parent) {
  int added = 0;
  bool inputs = false;
  for (const std::string& path : paths) {
    CManPrjMember* m = ManAddMember(project, path, 0, parent);
    if (m == nullptr) continue;
    ++added;
    if (ManIsBuildInputKind(m->GetKind())) inputs = true;
  }
  // The linker's and librarian's lists name the inputs: they are written
  // again, and dated, so that the next make links.
  if (inputs) ManRenewLinkOptions(project);
  return added;
}

int ManRemoveMember(CManProject& project, const std::string& path) {
  std::string full;
  if (!ManMakeFullPath(path, full, project.GetFolder())) full = path;
  CManPrjMember* member = project.FindMember(full, 1);
  if (member == nullptr) return 0;
  // A folder that still holds members stays.
  if (member->GetTreeItem() != nullptr && ManPrjPageGetChildItem(member->GetTreeItem()) != nullptr) return 0;
  const bool input = ManIsBuildInputKind(member->GetKind());
  // The member's own option files go with it, in every configuration.
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* config = project.GetNextConfig(p);
    const std::string own = member->GetBuildFileName(config, kManBuildOption);
    if (!own.empty()) ManDeleteFiles(own, 0);
  }
  const ManTreeItem item = member->GetTreeItem();
  if (!project.RemoveMember(member)) return 0;
  ManPrjPageDeleteItem(item);
  if (input) ManRenewLinkOptions(project);
  return 1;
}

int ManIsAncestorProject(CManProject* a, CManProject* b) {
  if (a == nullptr || b == nullptr) return 0;
  if (a == b) return 1;
  // Depth first down a's sub-projects, each once.
  std::vector<CManProject*> seen{a}, todo{a};
  while (!todo.empty()) {
    CManProject* p = todo.back();
    todo.pop_back();
    for (ManPos pos = p->GetFirstChildProjectPos(); pos != nullptr;) {
      CManProject* c = p->GetNextChildProject(pos);
      if (c == b) return 1;
      if (c != nullptr && std::find(seen.begin(), seen.end(), c) == seen.end()) {
        seen.push_back(c);
        todo.push_back(c);
      }
    }
  }
  return 0;
}

int ManLinkSubProject(CManProject* parent, CManProject* sub) {
  if (parent == nullptr || sub == nullptr || parent == sub || ManIsAncestorProject(sub, parent) ||
      parent->FindSubProjectByName(sub->GetName(), nullptr) != nullptr) {
    ManMessageBox(kMsgNotSubProject);
    return 0;
  }
  parent->AddSubProject(sub);
  sub->AddParentProject(parent);
  if (CManConfig* cfg = parent->GetCurrentConfig(); cfg != nullptr && sub->GetCurrentConfig() != nullptr)
    ManLinkConfigToSubProjectConfig(cfg, sub->GetCurrentConfig(), 0);
  parent->MarkModified();
  if (CManWorkspace* w = ManGetWorkspace()) w->MarkModified();
  return 1;
}

int ManUnlinkSubProject(CManProject* parent, CManProject* sub) {
  if (parent == nullptr || sub == nullptr) return 0;
  ManPos pos = nullptr;
  if (parent->FindSubProjectByName(sub->GetName(), &pos) == nullptr) return 0;
  parent->RemoveSubProjectPosition(pos);
  ManPos up = nullptr;
  if (sub->FindParentProject(parent->GetName(), &up, 0) != nullptr) sub->RemoveParentPosition(up);
  for (ManPos p = parent->GetFirstConfigPos(); p != nullptr;) parent->GetNextConfig(p)->RemoveSubProjectLink(sub);
  parent->MarkModified();
  if (CManWorkspace* w = ManGetWorkspace()) w->MarkModified();
  return 1;
}

namespace {

// Depth first: a folder's files in name order, each sub-folder's files at
// its place among them.
void scan(const std::string& folder, bool recurse, const std::string& pattern, std::vector<std::string>& out,
          bool& complete) {
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    const std::string path = folder + n;
    if (path.size() >= static_cast<size_t>(PATH_MAX)) continue;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (recurse) scan(path + "/", recurse, pattern, out, complete);
    } else if (S_ISREG(st.st_mode) && (pattern.empty() || ::fnmatch(pattern.c_str(), n.c_str(), 0) == 0)) {
      if (out.size() >= kScanLimit) {
        complete = false;
        return;
      }
      out.push_back(path);
    }
    if (!complete) return;
  }
}

}  // namespace

std::vector<std::string> ManScanFolder(const std::string& folder, bool recurse, const std::string& pattern,
                                       bool& complete) {
  complete = true;
  std::vector<std::string> out;
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  scan(base, recurse, pattern, out, complete);
  return out;
}
