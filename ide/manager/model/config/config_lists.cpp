// A configuration's member list in build order, the include files its
// sources depend on, its links to sub-project configurations, and how it
// fills the project window when it becomes the one shown.
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

// Fixed number of buckets for the dependency index. An entry's bucket follows from its file name
// and extension, so headers of the same name in different folders share one bucket.
constexpr uint32_t kDependencyBuckets = 500;

// Gives the text an entry is compared by. The comparison is plain text equality, so name_mode has
// to match the form of the paths the caller passes in: full paths for kManNameFull, stored paths
// otherwise.
std::string name_of(ManDependencyEntry* e, int name_mode) {
  return name_mode == kManNameFull ? e->GetFullPath() : e->GetStoredPath();
}

// Takes every window item below folder away, the objects behind them
// forgetting theirs.
void clear_folder_items(ManTreeItem folder) {
  for (ManTreeItem item = ManPrjPageGetChildItem(folder); item != nullptr;) {
    // The next sibling is read before the item is deleted, because the deleted item can no longer
    // lead to it.
    const ManTreeItem next = ManPrjPageGetNextSiblingItem(item);
    if (auto* member = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(item))) member->SetTreeItem(nullptr);
    ManPrjPageDeleteItem(item);
    item = next;
  }
}

}  // namespace

// Tells whether this configuration is the one its project shows. Changes to the dependency lists
// ask this first, so that a configuration in the background leaves the window alone.
bool CManConfig::is_current() const {
  const CManProject* p = GetProject();
  return p != nullptr && p->GetCurrentConfig() == this;
}

ManPos CManConfig::AddMember(CManFileMember* member) {
  if (member == nullptr) return nullptr;
  if (!members_) members_ = std::make_unique<ManList<CManFileMember>>();
  // The member's record for this configuration has to exist before the list position can be stored
  // for the same index. When it cannot be made, the list is still untouched and null is returned.
  if (!member->CreateConfigData(GetConfigIndex(), this)) return nullptr;
  const ManPos pos = members_->AddTail(member);
  member->SetListPosition(GetConfigIndex(), pos);
  MarkModified();
  return pos;
}

// Places a member at the head or behind the position after, taking it from its old place first.
// With A, B, C in the list, moving A behind C leaves B, C and then gives B, C, A. Unlike
// AddMember, it makes no record for the member.
ManPos CManConfig::insert_member(ManPos after, CManFileMember* member, bool at_head) {
  if (member == nullptr || (!at_head && after == nullptr)) return nullptr;
  if (!members_) members_ = std::make_unique<ManList<CManFileMember>>();
  if (ManPos old = member->GetListPosition(GetConfigIndex())) {
    // A member asked to follow itself stays where it is. Going on would remove the very position
    // the insertion needs.
    if (old == after) return old;
    members_->RemoveAt(old);
  }
  const ManPos pos = at_head ? members_->AddHead(member) : members_->InsertAfter(after, member);
  member->SetListPosition(GetConfigIndex(), pos);
  MarkModified();
  return pos;
}

ManPos CManConfig::MoveMemberToHead(CManFileMember* member) { return insert_member(nullptr, member, true); }

ManPos CManConfig::MoveMemberAfter(ManPos pos, CManFileMember* member) { return insert_member(pos, member, false); }

// Takes the member out of the build order and clears its stored position, which would otherwise
// point at a removed node. Dependencies are swept just for compile inputs, the kinds
// UpdateMemberDependencies accepts.
void CManConfig::RemoveMemberAt(ManPos pos) {
  if (pos == nullptr || !members_) return;
  CManFileMember* member = members_->RemoveAt(pos);
  MarkModified();
  if (member != nullptr) member->SetListPosition(GetConfigIndex(), nullptr);
  if (member != nullptr && ManIsCompileInput(member->GetKind())) drop_unreferenced_dependencies();
}

// Searches from head to tail and compares the full path as exact text, case included. Null means
// there is no such member or no list yet.
CManFileMember* CManConfig::FindMember(std::string_view full_path) const {
  if (!members_) return nullptr;
  for (ManPos p = members_->GetHeadPosition(); p != nullptr;) {
    CManFileMember* m = members_->GetNext(p);
    if (m->GetFullPath() == full_path) return m;
  }
  return nullptr;
}

int CManConfig::GetMemberCount() const { return members_ ? static_cast<int>(members_->GetCount()) : 0; }

ManPos CManConfig::GetFirstMemberPos() const { return members_ ? members_->GetHeadPosition() : nullptr; }

// Returns the member at pos and moves pos on to the following one. A loop therefore ends when pos
// is null, and may remove the member it just got.
CManFileMember* CManConfig::GetNextMember(ManPos& pos) const {
  return members_ && pos != nullptr ? members_->GetNext(pos) : nullptr;
}

// Takes an entry out of the list, the index and the window, then deletes it. It does not look into
// the members' own lists, so callers make sure the count has run out first. The entry's name picks
// the bucket and must still be the one it was added under.
void CManConfig::forget_dependency(ManDependencyEntry* entry) {
  if (dependencies_ && entry->GetMemberListPos() != nullptr) dependencies_->RemoveAt(entry->GetMemberListPos());
  dependency_index_.RemoveAt(dependency_index_.Bucket(entry->GetName()), entry->GetBucketPos());
  // The destructor sets dying_, which keeps the project lookup and the window calls out of the
  // teardown.
  if (is_current() && !dying_) {
    CManProject* p = GetProject();
    CManPrjMember* header = p != nullptr ? p->FindMember(entry->GetFullPath(), 0) : nullptr;
    if (header != nullptr && header->GetKind() == kManKindHeader) {
      ManPrjPageSetItemImage(header->GetTreeItem(), kManImageNormal);
    } else if (entry->GetTreeItem() != nullptr) {
      ManPrjPageDeleteItem(entry->GetTreeItem());
      entry->SetTreeItem(nullptr);
    }
  }
  delete entry;
}

void CManConfig::drop_unreferenced_dependencies() {
  if (!dependencies_) return;
  for (ManPos p = dependencies_->GetHeadPosition(); p != nullptr;) {
    // GetNext has moved p on before the entry may be deleted, so the walk does not depend on the
    // removed node.
    ManDependencyEntry* e = dependencies_->GetNext(p);
    if (e->GetCount() < 1) forget_dependency(e);
  }
}

void CManConfig::show_dependency(ManDependencyEntry* entry, bool& added) {
  CManProject* p = GetProject();
  if (p == nullptr) return;
  CManPrjMember* header = p->FindMember(entry->GetFullPath(), 0);
  if (header != nullptr && header->GetKind() == kManKindHeader) {
    // The header is a member already: its own item is marked instead of
    // listing it twice.
    ManPrjPageSetItemImage(header->GetTreeItem(), kManImageHighlighted);
    return;
  }
  const ManTreeItem folder = p->GetDependenciesFolderItem();
  if (folder == nullptr) return;
  entry->SetTreeItem(ManPrjPageInsertItem(folder, entry, entry->GetName()));
  // The flag is only ever raised here, so one caller can pass it through a whole loop and refresh
  // the folder once at the end.
  added = added || entry->GetTreeItem() != nullptr;
}

int CManConfig::UpdateMemberDependencies(CManFileMember* member, std::vector<std::string> includes, int name_mode) {
  if (member == nullptr || !ManIsCompileInput(member->GetKind())) return 0;
  if (!dependencies_) dependencies_ = std::make_unique<ManList<ManDependencyEntry>>();
  ManList<ManDependencyEntry>* own = member->GetDependencyList(GetConfigIndex());
  if (own == nullptr) return 0;

  for (ManPos p = own->GetHeadPosition(); p != nullptr;) {
    const ManPos at = p;
    ManDependencyEntry* e = own->GetNext(p);
    const std::string name = name_of(e, name_mode);
    bool kept = false;
    for (auto it = includes.begin(); it != includes.end(); ++it) {
      if (*it != name) continue;
      // One entry uses up one occurrence of its path. A path listed twice thus leaves one behind,
      // which the second loop adds as a further reference.
      includes.erase(it);
      kept = true;
      break;
    }
    if (kept) continue;
    MarkModified();
    own->RemoveAt(at);
    e->Release();
    // Other members may still use the entry, so it goes only when the last reference is gone.
    if (e->GetCount() == 0) forget_dependency(e);
  }

  bool added = false;
  for (const std::string& path : includes) {
    if (path.empty()) continue;
    ManDependencyEntry* e = FindDependency(path, name_mode);
    if (e != nullptr) {
      e->AddReference();
    } else {
      e = new ManDependencyEntry(this, path);
      // Both positions are stored in the entry so that forget_dependency can unlink it without
      // searching the list or the bucket.
      e->SetMemberListPos(dependencies_->AddTail(e));
      e->SetBucketPos(dependency_index_.Add(dependency_index_.Bucket(e->GetName()), e));
      if (is_current()) show_dependency(e, added);
    }
    MarkModified();
    own->AddTail(e);
  }
  if (added) ManPrjPageRefreshItem(GetProject()->GetDependenciesFolderItem());
  return 1;
}

// Picks the bucket by name and extension, as is done when an entry is added. "inc/a.h" and
// "lib/a.h" lead to the same bucket, and the callers tell them apart or not as they need.
ManList<ManDependencyEntry>* CManConfig::dependency_bucket(std::string_view path) const {
  if (!dependencies_) return nullptr;
  return dependency_index_.GetList(dependency_index_.Bucket(ManSplitPathParts(path, kManPartsNameExt)));
}

ManDependencyEntry* CManConfig::FindDependency(std::string_view path, int name_mode) const {
  ManList<ManDependencyEntry>* bucket = dependency_bucket(path);
  for (ManPos p = bucket != nullptr ? bucket->GetHeadPosition() : nullptr; p != nullptr;) {
    ManDependencyEntry* e = bucket->GetNext(p);
    if (name_of(e, name_mode) == path) return e;
  }
  return nullptr;
}

// Ignores the folder: asked for "inc/a.h", it returns the first entry named a.h, whichever folder
// that one is in. FindDependency is the one that compares the path.
ManDependencyEntry* CManConfig::FindDependencyByName(std::string_view path) const {
  ManList<ManDependencyEntry>* bucket = dependency_bucket(path);
  const std::string name = ManSplitPathParts(path, kManPartsNameExt);
  for (ManPos p = bucket != nullptr ? bucket->GetHeadPosition() : nullptr; p != nullptr;) {
    ManDependencyEntry* e = bucket->GetNext(p);
    if (e->GetName() == name) return e;
  }
  return nullptr;
}

void CManConfig::RefreshDependencyTimes() {
  if (!dependencies_) return;
  for (ManPos p = dependencies_->GetHeadPosition(); p != nullptr;) {
    ManDependencyEntry* e = dependencies_->GetNext(p);
    e->SetTime(ManReadFileTime(e->GetFullPath()));
  }
}

int CManConfig::GetDependencyEntryCount() const {
  return dependencies_ ? static_cast<int>(dependencies_->GetCount()) : 0;
}

ManPos CManConfig::GetFirstDependencyPos() const { return dependencies_ ? dependencies_->GetHeadPosition() : nullptr; }

ManDependencyEntry* CManConfig::GetNextDependency(ManPos& pos) const {
  return dependencies_ && pos != nullptr ? dependencies_->GetNext(pos) : nullptr;
}

// Links to a configuration of a sub-project through that configuration's own link object, which is
// shared and counted. One project has one link here: with P1's Debug and P2's Debug linked, adding
// P1's Release gives P1's Release, then P2's Debug. Adding the same configuration again changes
// nothing and takes no further reference.
int CManConfig::AddSubProjectLink(CManConfig* config) {
  if (config == nullptr || config->own_link_ == nullptr) return 0;
  if (!links_) links_ = std::make_unique<ManList<ManConfigLink>>();
  ManPos pos = nullptr;
  if (ManConfigLink* old = FindSubProjectLink(config->GetProject(), &pos)) {
    if (old == config->own_link_) return 1;
    // The new link takes the old one's place, so the build order of the
    // sub-projects stays.
    const ManPos before = pos->prev;
    links_->RemoveAt(pos);
    ManConfigLink::Release(old);
    config->own_link_->AddReference();
    // A null predecessor means the old link stood at the head, so the new one goes there.
    if (before != nullptr)
      links_->InsertAfter(before, config->own_link_);
    else
      links_->AddHead(config->own_link_);
    return 1;
  }
  links_->AddTail(config->own_link_);
  config->own_link_->AddReference();
  return 1;
}

// Finds the link by the project that owns it. The optional pos is cleared first, so after a failed
// search it is null and not left over from an earlier call.
ManConfigLink* CManConfig::FindSubProjectLink(CManProject* project, ManPos* pos) const {
  if (pos != nullptr) *pos = nullptr;
  if (!links_ || project == nullptr) return nullptr;
  for (ManPos p = links_->GetHeadPosition(); p != nullptr;) {
    const ManPos at = p;
    ManConfigLink* link = links_->GetNext(p);
    if (link->GetOwner() == project) {
      if (pos != nullptr) *pos = at;
      return link;
    }
  }
  return nullptr;
}

CManConfig* CManConfig::GetSubProjectConfig(CManProject* project) const {
  const ManConfigLink* link = FindSubProjectLink(project);
  return link != nullptr ? link->GetConfig() : nullptr;
}

int CManConfig::RemoveSubProjectLink(CManProject* project) {
  ManPos pos = nullptr;
  ManConfigLink* link = FindSubProjectLink(project, &pos);
  if (link == nullptr) return 0;
  links_->RemoveAt(pos);
  ManConfigLink::Release(link);
  return 1;
}

ManPos CManConfig::GetFirstSubProjectLinkPos() const { return links_ ? links_->GetHeadPosition() : nullptr; }

ManConfigLink* CManConfig::GetNextSubProjectLink(ManPos& pos) const {
  return links_ && pos != nullptr ? links_->GetNext(pos) : nullptr;
}

int CManConfig::ShowInProjectWindow() {
  CManProject* p = GetProject();
  if (p == nullptr) return 0;
  // Header images go back to normal before the dependencies are shown, since show_dependency
  // highlights those this configuration depends on. In the other order the marks would be wiped
  // out again.
  for (ManPos pos = p->GetFirstMemberOfKind(kManKindHeader); pos != nullptr;)
    if (CManPrjMember* m = p->GetNextMemberOfKind(pos, kManKindHeader)) ManPrjPageSetItemImage(m->GetTreeItem(), kManImageNormal);

  const ManTreeItem deps = p->GetDependenciesFolderItem();
  clear_folder_items(deps);
  bool added = false;
  for (ManPos pos = GetFirstDependencyPos(); pos != nullptr;) show_dependency(GetNextDependency(pos), added);
  ManPrjPageRefreshItem(deps);

  const ManTreeItem configs = p->GetConfigFolderItem();
  clear_folder_items(configs);
  for (ManPos pos = GetFirstSetupFilePos(); pos != nullptr;) {
    CManPrjMember* s = GetNextSetupFile(pos);
    if (configs != nullptr) s->SetTreeItem(ManPrjPageInsertItem(configs, s, s->GetName()));
    ManPrjPageUpdateItem(s->GetTreeItem(), s == GetCurrentSetupFile() ? 1 : 0);
  }
  ManPrjPageRefreshItem(configs);

  for (int kind : {kManKindAsm, kManKindC, kManKindCpp, kManKindObject, kManKindRelocatable, kManKindLibrary})
    for (ManPos pos = p->GetFirstMemberOfKind(kind); pos != nullptr;)
      if (CManPrjMember* m = p->GetNextMemberOfKind(pos, kind)) ManPrjPageSetItemImage(m->GetTreeItem(), kManImageRefresh);

  // The project's line reads, for a load module demo.abs, project Demo and configuration Debug:
  // demo.abs - "Demo" [Debug]. GetName(1) is empty for a project in the old file format, and the
  // bracketed part is then left out.
  std::string text = GetLoadModuleName() + " - \"" + p->GetName() + "\"";
  const std::string shown = GetName(1);
  if (!shown.empty()) text += " [" + shown + "]";
  ManPrjPageSetItemText(p->GetTreeItem(), text);
  return 1;
}

// Has to run before the first entry is added. InitNew and InitFromTemplate both call it while the
// configuration is being set up.
int CManConfig::init_dependency_index() { return dependency_index_.Init(kDependencyBuckets); }
