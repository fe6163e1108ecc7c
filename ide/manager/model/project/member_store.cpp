// A project's members: one list grouped in runs by kind, a hash of their
// base names for look-up by path, and the base-name index that finds two
// sources which would make one object file.
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

constexpr uint32_t kManMsgOutOfMemory = 8013, kManMsgAlreadyMember = 8104, kManMsgNameRegistered = 8105;

bool refused_kind(int kind) { return !ManKindHasRun(kind); }

std::string base_name(std::string_view path) { return ManSplitPathParts(path, kManPartName); }

// The configuration-dependent macros, whose expansion differs between
// the project's configurations.
bool uses_config_values(const ManMacroUsage& u) {
  return u.loadmodulefile || u.objpath || u.lstpath || u.abspath || u.optpath || u.configpath || u.prjconfig ||
         u.kqnumber;
}

}  // namespace

// The name entry must exist before the body runs, since GetFolder reads the project's folder from
// it for the data file. It has no owner and is not a member of the project's list.
CManProjectBase::CManProjectBase(CManWorkspace* workspace, std::string_view path)
    : CManItem(workspace), name_entry_(std::make_unique<CManPrjMember>(nullptr, path, kManKindTarget, "")) {
  InitMemberHash();
  data_file_ = ManFileEntryPair({}, GetFolder(), 0, nullptr);
}

CManProjectBase::~CManProjectBase() {
  // Both indexes hold only references to members, so they go before the objects they refer to.
  buckets_.ClearAll();
  base_names_.reset();
  // Configurations first: their records hold positions in the members.
  if (configs_) {
    // Cleared first, so that nothing reached while the configurations are destroyed finds one that
    // is already gone.
    current_config_ = nullptr;
    // Last first: each takes its slot out of the members, and the slots of
    // the configurations before it keep their numbers.
    while (!configs_->IsEmpty()) delete configs_->RemoveAt(configs_->GetTailPosition());
    configs_.reset();
  }
  members_.DeleteAll();
}

CManWorkspace* CManProjectBase::GetWorkspace() const { return dynamic_cast<CManWorkspace*>(GetOwner()); }

void CManProjectBase::MarkModified() {
  modified_ = 1;
  // The change is passed up to the workspace as well; without an owner only the project's own flag
  // is set.
  if (CManWorkspaceProjects* w = GetOwner() != nullptr ? GetOwner()->AsWorkspaceProjects() : nullptr)
    w->SetProjectChanged(1);
}

// A number outside the range is stored as the absolute kind and answered with 0, so kind_ holds a
// valid kind either way.
int CManProjectBase::SetKind(int kind) {
  MarkModified();
  const bool valid = kind >= kManProjectAbsolute && kind <= kManProjectVantos;
  kind_ = valid ? kind : kManProjectAbsolute;
  return valid ? 1 : 0;
}

std::string CManProjectBase::GetName() const { return name_entry_ ? name_entry_->GetName() : std::string(); }

std::string CManProjectBase::GetFolder() const {
  return name_entry_ ? name_entry_->GetEntry().GetFullFolder() : std::string();
}

std::string CManProjectBase::GetFullPath() const { return name_entry_ ? name_entry_->GetFullPath() : std::string(); }

void CManProjectBase::SetFileName(std::string_view name) {
  if (!name_entry_) return;
  name_entry_->SetFileName(name);
  MarkModified();
}

void CManProjectBase::SetFolder(std::string_view folder) {
  if (!name_entry_) return;
  name_entry_->SetFolder(folder);
  // The data file's path is resolved against the project's folder, so its base has to move with
  // the project.
  data_file_.SetBaseFolder(GetFolder());
  MarkModified();
}

void CManProjectBase::SetDataFileName(std::string_view path) {
  data_file_ = ManFileEntryPair(path, GetFolder(), 0, nullptr);
  MarkModified();
}

ManTreeItem CManProjectBase::GetTreeItem() const { return name_entry_ ? name_entry_->GetTreeItem() : nullptr; }

void CManProjectBase::SetTreeItem(ManTreeItem item) {
  if (name_entry_) name_entry_->SetTreeItem(item);
}

ManTreeItem CManProjectBase::GetDependenciesFolderItem() const {
  return dependencies_folder_ != nullptr ? dependencies_folder_->GetTreeItem() : nullptr;
}

ManTreeItem CManProjectBase::GetConfigFolderItem() const {
  return config_folder_ != nullptr ? config_folder_->GetTreeItem() : nullptr;
}

// The size is checked because HashMemberName reduces by kManMemberBuckets and not by the table's
// real count; a table of another size would be indexed wrongly.
int CManProjectBase::InitMemberHash() { return buckets_.Init(kManMemberBuckets) && buckets_.GetCount() == kManMemberBuckets; }

uint32_t CManProjectBase::HashMemberName(std::string_view path) {
  return ManHashName(base_name(path), kManMemberBuckets);
}

int CManProjectBase::GetBucketList(int64_t bucket, ManList<CManPrjMember>*& list) const {
  return buckets_.GetBucketList(bucket, list) == 1 ? 0 : -1;
}

std::string CManProjectBase::member_name_text(ManFileEntryPair& entry, int relative_name) {
  if (!relative_name) return entry.GetStoredPath();
  std::string rel;
  ManMakeRelativePath(entry.GetFullFolder(), rel, GetFolder());
  return rel + entry.GetFileName();
}

CManPrjMember* CManProjectBase::CreateMemberObject(std::string_view name, int kind, int32_t extra) {
  // A buildable member starts with one empty slot for each configuration the project has now; the
  // records are not made here.
  if (ManIsBuildableKind(kind)) return new CManFileMember(this, name, kind, GetConfigCount());
  if (kind == kManKindFolder) return new ManFolderItem(this, name, extra);
  return new CManPrjMember(this, name, kind);
}

// Keeps members of one kind side by side: with two C sources followed by a library, a third C
// source goes in after the second, ahead of the library. The first member of a kind opens its run
// at the tail. The kind is used as an index without a test, so the caller must have refused kinds
// without a run.
ManPos CManProjectBase::link_member(CManPrjMember* member, uint32_t bucket) {
  Run& run = runs_[static_cast<size_t>(member->GetKind())];
  const ManPos pos = run.last != nullptr ? members_.InsertAfter(run.last, member) : members_.AddTail(member);
  if (run.first == nullptr) run.first = pos;
  run.last = pos;
  ++run.count;
  // The member remembers its place in both lists, so that removal and renaming need no search.
  member->SetMemberListPos(pos);
  member->SetBucketPos(buckets_.Add(bucket, member));
  return pos;
}

// Must run while the member is still in members_, because the run's new ends are read from the
// links of its node. When the first of three goes, the run begins at the second; when the last one
// left goes, both ends become null.
void CManProjectBase::unlink_from_run(CManPrjMember* member) {
  if (!ManIsKindNumber(member->GetKind())) return;
  Run& run = runs_[static_cast<size_t>(member->GetKind())];
  const ManPos pos = member->GetMemberListPos();
  if (run.count > 0) --run.count;
  if (run.count == 0) {
    run.first = run.last = nullptr;
    return;
  }
  if (run.first == pos) run.first = pos->next;
  if (run.last == pos) run.last = pos->prev;
}

ManPos CManProjectBase::InsertMember(ManFileEntryPair& entry, int kind, int32_t extra, int relative_name) {
  MarkModified();
  // link_member indexes the runs by kind, so a kind without a run has to stop here, before an
  // object is made.
  if (refused_kind(kind) || entry.GetFileName().empty()) return nullptr;
  const uint32_t bucket = HashMemberName(entry.GetFileName());
  const std::string full = entry.GetFullPath();
  if (buckets_.GetList(bucket) != nullptr) {
    CManPrjMember* conflict = nullptr;
    // Two refusals come out of one search: a returned member means this very path is present,
    // while a null result with conflict set means another file claims the name.
    if (FindMemberInList(full, nullptr, bucket, kManFindByPath, &conflict, kind, 1) != nullptr) {
      // A folder that is already there is refused without a message.
      if (kind != kManKindFolder) ManMessageBox(kManMsgAlreadyMember, {}, full);
      return nullptr;
    }
    if (conflict != nullptr) {
      ManMessageBox(kManMsgNameRegistered, {}, base_name(entry.GetFileName()) + "\r" + conflict->GetFullPath());
      return nullptr;
    }
  }
  // The object is made only after the tests, so a refusal has nothing to undo.
  CManPrjMember* member = CreateMemberObject(member_name_text(entry, relative_name), kind, extra);
  const ManPos pos = link_member(member, bucket);
  // Only build members carry data per configuration; each configuration takes the file in once it
  // stands in the project's lists.
  if (auto* file = dynamic_cast<CManFileMember*>(member))
    for (ManPos p = GetFirstConfigPos(); p != nullptr;) GetNextConfig(p)->AddMember(file);
  return pos;
}

// Searches one bucket, worked out from path when the number given is negative. pos follows the
// element last looked at, so after a fruitless search it can still name one: the returned member
// decides, not pos. kind matters only when conflict is asked for.
CManPrjMember* CManProjectBase::FindMemberInList(std::string_view path, ManPos* pos, int64_t bucket, int mode,
                                                 CManPrjMember** conflict, int kind, int expand) {
  if (pos != nullptr) *pos = nullptr;
  if (conflict != nullptr) *conflict = nullptr;
  if (bucket < 0) bucket = HashMemberName(path);
  ManList<CManPrjMember>* list = nullptr;
  if (buckets_.GetBucketList(bucket, list) != 1) return nullptr;
  // The name is wanted to find by name, to expand, or to tell conflicts
  // of the old form; a plain look-up by path compares paths alone.
  const bool needs_name = mode != kManFindByPath || expand || (conflict != nullptr && format_ == kManFormatOld);
  const std::string name = needs_name ? ManSplitPathParts(path, kManPartsNameExt) : std::string();
  for (ManPos p = list->GetHeadPosition(); p != nullptr;) {
    if (pos != nullptr) *pos = p;
    CManPrjMember* m = list->GetNext(p);
    // Paths are told apart by case, as the system names files. A full
    // path ends in the member's name: the members of a bucket mostly
    // differ there, and are passed without their paths being made.
    if (mode == kManFindByPath) {
      if (path.ends_with(m->GetName()) && m->HasFullPath(path)) return m;
      if (expand && m->GetName() == name) {
        ManFileEntryPair& e = m->GetEntry();
        e.GetFullFolder();
        if (uses_config_values(e.GetMacroUsage())) {
          // A path built from such macros names a different file in each configuration, so it is
          // expanded for each of them and one match is enough.
          for (ManPos c = GetFirstConfigPos(); c != nullptr;) {
            CManConfig* config = GetNextConfig(c);
            std::string expanded;
            ManExpandMacros(m->GetStoredPath(), expanded, {}, nullptr, config, nullptr);
            std::string full;
            // A path that cannot be completed is compared in its expanded form.
            if (!ManMakeFullPath(expanded, full, GetFolder())) full = expanded;
            if (full == path) return m;
          }
        }
      }
    } else if (m->GetName() == name) {
      return m;
    }
    if (conflict == nullptr) continue;
    if (format_ == kManFormatOld && m->GetName() == name) {
      *conflict = m;
      return nullptr;
    }
    // Two sources that differ only in extension conflict too, since outputs are named from the
    // base name: util.c and util.asm would both make util.obj.
    if (format_ == kManFormatOld && ManIsSourceKind(kind) && ManIsSourceKind(m->GetKind()) &&
        base_name(m->GetName()) == base_name(name)) {
      *conflict = m;
      return nullptr;
    }
  }
  return nullptr;
}

CManPrjMember* CManProjectBase::FindMember(std::string_view path, int expand) {
  const uint32_t bucket = HashMemberName(path);
  if (buckets_.GetList(bucket) == nullptr) return nullptr;
  return FindMemberInList(path, nullptr, bucket, kManFindByPath, nullptr, 0, expand);
}

// Answers 1 when the member moved to another folder, -1 when its place stays the same and 0 when
// the move is refused.
int CManProjectBase::MoveMemberFolder(CManPrjMember* member, ManFileEntry* folder, int check_file) {
  if (member == nullptr || folder == nullptr) return 0;
  if (folder->GetFolderText() == member->GetFolder()) return -1;
  if (member->GetOwner() != this) return 0;
  const std::string target = folder->GetFullFolder();
  const std::string path = target + member->GetName();
  // Another spelling of the same folder changes only the stored text. It is settled here because
  // the search for the target path below would find the member itself and report it as a
  // duplicate.
  if (member->GetEntry().GetFullFolder() == target) {
    if (check_file && !ManCheckFileExists(path, 0)) return 0;
    member->SetFolder(folder->GetFolderText());
    MarkModified();
    return -1;
  }
  if (check_file && !ManCheckFileExists(path, 0)) return 0;
  // An include file that is a member stands in the window for the
  // configuration's entry of its path: the old path's entry shows again,
  // the new path's gives its item up.
  CManConfig* shown = member->GetKind() == kManKindHeader && member->GetTreeItem() != nullptr ? current_config_ : nullptr;
  // Looked up now because the member still answers with its old path; after SetFolder that path
  // could no longer be asked of it.
  ManDependencyEntry* before = shown != nullptr ? shown->FindDependency(member->GetFullPath(), kManNameFull) : nullptr;
  if (FindMemberInList(path, nullptr, HashMemberName(path), kManFindByPath, nullptr, 0, 0) != nullptr) {
    ManMessageBox(kManMsgAlreadyMember, {}, path);
    return 0;
  }
  if (before != nullptr && before->GetTreeItem() == nullptr && GetDependenciesFolderItem() != nullptr) {
    before->SetTreeItem(ManPrjPageInsertItem(GetDependenciesFolderItem(), before, before->GetName()));
    ManPrjPageRefreshItem(GetDependenciesFolderItem());
  }
  // The bucket is kept, as the hash does not depend on the folder.
  member->SetFolder(folder->GetFolderText());
  if (shown != nullptr) {
    ManDependencyEntry* after = shown->FindDependency(path, kManNameFull);
    // The member's item is highlighted when the current configuration has an entry for the new
    // path, and that entry's own item goes, so the file is shown once.
    ManPrjPageSetItemImage(member->GetTreeItem(), after != nullptr ? kManImageHighlighted : kManImageNormal);
    if (after != nullptr && after->GetTreeItem() != nullptr) {
      ManPrjPageDeleteItem(after->GetTreeItem());
      after->SetTreeItem(nullptr);
    }
  }
  MarkModified();
  return 1;
}

int CManProjectBase::RenameMember(CManPrjMember* member, std::string_view name, int check_file) {
  if (member == nullptr || name.empty()) return 0;
  // The same name is nothing to do; another case is another file.
  if (member->GetName() == name) return 1;
  if (member->GetOwner() != this) return 0;
  const std::string path = member->GetEntry().GetFullFolder() + std::string(name);
  if (check_file && !ManCheckFileExists(path, 0)) return 0;
  const uint32_t bucket = HashMemberName(path);
  if (buckets_.GetList(bucket) != nullptr &&
      FindMemberInList(path, nullptr, bucket, kManFindByPath, nullptr, 0, 0) != nullptr) {
    ManMessageBox(kManMsgAlreadyMember, {}, path);
    return 0;
  }
  // Has to come before SetFileName: the old bucket is worked out from the old name, and the saved
  // position is valid only in that bucket. The place in members_ and in the run stays, since the
  // kind does not change.
  buckets_.RemoveAt(HashMemberName(member->GetName()), member->GetBucketPos());
  member->SetFileName(name);
  member->SetBucketPos(buckets_.Add(bucket, member));
  MarkModified();
  return 1;
}

int CManProjectBase::RemoveMember(CManPrjMember* member) {
  MarkModified();
  if (member == nullptr || member->GetOwner() != this) return 0;
  const uint32_t bucket = HashMemberName(member->GetName());
  if (buckets_.GetList(bucket) == nullptr) return 0;
  // The order matters: the run reads the member's node, which the next line deletes, and the
  // object itself goes last because its name, kind and positions are needed until then.
  unlink_from_run(member);
  members_.RemoveAt(member->GetMemberListPos());
  if (members_.IsEmpty()) runs_ = {};
  buckets_.RemoveAt(bucket, member->GetBucketPos());
  // The project keeps direct pointers to these two folder members, and the tree look-ups would
  // otherwise follow them to a deleted object.
  if (member == dependencies_folder_) dependencies_folder_ = nullptr;
  if (member == config_folder_) config_folder_ = nullptr;
  delete member;
  return 1;
}

ManPos CManProjectBase::GetFirstMemberOfKind(int kind) const {
  if (members_.IsEmpty()) return nullptr;
  // Group kinds such as the sources have no run of their own, so their walk starts at the head of
  // the whole list and GetNextMemberOfKind picks out the matches.
  if (!ManKindHasRun(kind)) return members_.GetHeadPosition();
  return runs_[static_cast<size_t>(kind)].first;
}

// pos should come from GetFirstMemberOfKind with the same kind. A single kind ends at the first
// member that does not match, while a group kind passes over such members, because its runs may
// lie apart in the list.
CManPrjMember* CManProjectBase::GetNextMemberOfKind(ManPos& pos, int kind) const {
  while (pos != nullptr) {
    CManPrjMember* m = members_.GetNext(pos);
    if (ManKindInWalk(m->GetKind(), kind)) return m;
    if (kind != kManKindSources && kind != kManKindAll && kind != kManKindBuildable) {
      // The walk began at the run's first member: the run has ended.
      pos = nullptr;
      return nullptr;
    }
  }
  return nullptr;
}

// An empty string marks the end of the walk.
std::string CManProjectBase::GetNextMemberPathOfKind(ManPos& pos, int kind) const {
  CManPrjMember* m = GetNextMemberOfKind(pos, kind);
  return m != nullptr ? m->GetFullPath() : std::string();
}

CManPrjMember* CManProjectBase::GetNextNamedMember(ManPos& pos) const {
  while (pos != nullptr) {
    CManPrjMember* m = members_.GetNext(pos);
    if (!m->GetName().empty()) return m;
  }
  return nullptr;
}

// Adds up the counts of the runs and does not walk the members: runs of 3 and 2 in the sources
// group give 5. A kind that has no run and is neither of the two groups gives the whole list's
// count.
int CManProjectBase::GetMemberCount(int kind) const {
  if (kind == kManKindSources || kind == kManKindBuildable) {
    int n = 0;
    for (int k = 0; k < kManKindCount; ++k)
      if (ManKindHasRun(k) && ManKindInWalk(k, kind)) n += runs_[static_cast<size_t>(k)].count;
    return n;
  }
  if (!ManKindHasRun(kind)) return static_cast<int>(members_.GetCount());
  return runs_[static_cast<size_t>(kind)].count;
}

int CManProjectBase::CreateBaseNameIndex() {
  // A new index replaces the one before, and starts empty: members enter it only through
  // AddToBaseNameIndex.
  base_names_ = std::make_unique<CManNameIndex<CManPrjMember>>();
  return base_names_->Init(kManMemberBuckets);
}

int CManProjectBase::AddToBaseNameIndex(CManPrjMember* member) {
  if (!base_names_ || member == nullptr) return 0;
  const uint32_t bucket = base_names_->Bucket(base_name(member->GetName()));
  // The first member of a base name keeps its place, and a later one that clashes is not added.
  if (ManList<CManPrjMember>* list = base_names_->GetList(bucket))
    if (CheckBaseNameConflict(member, list) != 0) return 0;
  base_names_->Add(bucket, member);
  return 1;
}

// Gives 1 for the same path, -1 for another file with the same name or a source with the same base
// name, and 0 when nothing clashes. Without a list it searches the index's bucket for member, so a
// member already in the index meets itself and gives 1.
int CManProjectBase::CheckBaseNameConflict(CManPrjMember* member, ManList<CManPrjMember>* list) {
  if (member == nullptr) return 0;
  if (list == nullptr) {
    if (!base_names_) return 0;
    list = base_names_->GetList(base_names_->Bucket(base_name(member->GetName())));
    if (list == nullptr) return 0;
  }
  const std::string full = member->GetFullPath();
  for (ManPos p = list->GetHeadPosition(); p != nullptr;) {
    CManPrjMember* m = list->GetNext(p);
    if (m->GetFullPath() == full) return 1;
    if (m->GetName() == member->GetName()) return -1;
    if (ManIsSourceKind(m->GetKind()) && ManIsSourceKind(member->GetKind()) &&
        base_name(m->GetName()) == base_name(member->GetName()))
      return -1;
  }
  return 0;
}

ManToolList* CManProjectBase::GetCommandList(int index) {
  return index >= 0 && index < kManCommandListCount ? &commands_[static_cast<size_t>(index)] : nullptr;
}

// Appends independent copies to target and keeps what it held. The copies are plain entries,
// without the tie to this project that SetCommandList gives.
int CManProjectBase::CopyCommandListOut(int index, ManToolList* target) const {
  if (index < 0 || index >= kManCommandListCount || target == nullptr) return 0;
  for (const auto& e : commands_[static_cast<size_t>(index)]) {
    auto copy = std::make_unique<ManToolEntry>();
    e->CopyTo(*copy);
    target->push_back(std::move(copy));
  }
  return 1;
}

// The copies go in behind the entries already there, so ClearCommandList has to come first when
// the list is to be replaced. source must not be the project's own list of this index, because
// growing it would invalidate the loop.
int CManProjectBase::SetCommandList(int index, const ManToolList* source) {
  if (index < 0 || index >= kManCommandListCount || source == nullptr) return 0;
  for (const auto& e : *source) {
    // Each entry gets a callback that marks this project modified. It captures this, so an entry
    // must not outlive the project; the cast requires that the object was built as a CManProject.
    auto copy = std::make_unique<ManPrjToolEntry>(static_cast<CManProject*>(this), [this] { MarkModified(); });
    e->CopyTo(*copy);
    commands_[static_cast<size_t>(index)].push_back(std::move(copy));
  }
  MarkModified();
  return 1;
}

void CManProjectBase::ClearCommandList(int index) {
  if (index < 0 || index >= kManCommandListCount) return;
  commands_[static_cast<size_t>(index)].clear();
  MarkModified();
}
