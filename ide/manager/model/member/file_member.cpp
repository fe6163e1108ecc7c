/*
 * Keeps a build member's data per configuration in a vector of owned records, where the slot
 * number is the configuration's index. The accessors go through GetConfigData, which gives null
 * for an index outside the slots or an empty slot, so getters then answer 0 or null and setters do
 * nothing. A record points into lists its configuration holds, and its destructor gives those
 * places back.
 */
#include "ide/manager/model/member/file_member.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr uint32_t kManMsgOutOfMemory = 8013;

}  // namespace

ManMemberConfigData::ManMemberConfigData(CManConfig* config) : CManItem(config) {}

CManConfig* ManMemberConfigData::GetConfig() const { return static_cast<CManConfig*>(GetOwner()); }

// The dependencies are released before the owner is tested, since that needs no configuration; the
// two positions can only be handed back to one that exists.
ManMemberConfigData::~ManMemberConfigData() {
  CManConfig* config = GetConfig();
  if (dependencies) {
    // GetNext moves p on before Release runs, so the walk does not read an entry it has given up.
    // The reset after it frees the list's nodes, not the entries.
    for (ManPos p = dependencies->GetHeadPosition(); p != nullptr;) dependencies->GetNext(p)->Release();
    dependencies.reset();
  }
  if (config == nullptr) return;
  if (option_entry != nullptr) config->RemoveToolOptionEntry(option_entry);
  if (list_pos != nullptr) config->RemoveMemberAt(list_pos);
}

CManFileMember::CManFileMember(CManItem* owner, std::string_view path, int kind, int configuration_count)
    : CManPrjMember(owner, path, kind),
      output_base_(ManSplitPathParts(GetName(), kManPartName)),
      slots_(static_cast<size_t>(configuration_count > 0 ? configuration_count : 0)) {}

CManFileMember::~CManFileMember() {
  // The slots are emptied while the vector keeps its size, because each record's destructor calls
  // into its configuration, which can ask this member for a slot by index.
  for (auto& slot : slots_) slot.reset();
}

ManMemberConfigData* CManFileMember::GetConfigData(int index) const {
  return index >= 0 && index < GetSlotCount() ? slots_[static_cast<size_t>(index)].get() : nullptr;
}

// The slot takes ownership of data and deletes the record it held; outside the slots data is not
// taken over.
void CManFileMember::SetConfigData(int index, ManMemberConfigData* data) {
  if (index >= 0 && index < GetSlotCount()) slots_[static_cast<size_t>(index)].reset(data);
}

std::string CManFileMember::GetBuildFileName(CManConfig* config, int type) {
  if (config == nullptr) return {};
  const int kind = GetKind();
  if (type == kManBuildObject) {
    if (ManIsCompileInput(kind)) return config->GetObjectFolder(1) + output_base_ + ".obj";
    // These kinds are already linker input, so the member's own file stands as its object and no
    // output name is made.
    if (kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindLibrary ||
        kind == kManKindKernelObject)
      return GetFullPath();
    return {};
  }
  if (type == kManBuildOption) {
    // Only a member with tool options of its own in this configuration has an option file. With
    // the base name main, a C source then gives main.opp and an assembler source main.ops.
    if (GetOptionEntry(config->GetConfigIndex()) == nullptr) return {};
    if (ManIsCSource(kind)) return config->GetOptionFolder(1) + output_base_ + ".opp";
    if (kind == kManKindAsm) return config->GetOptionFolder(1) + output_base_ + ".ops";
  }
  return {};
}

std::string CManFileMember::GetAnalysisFileName(CManConfig* config, int type) {
  if (config == nullptr || !ManIsCompileInput(GetKind())) return {};
  // For the base name main, type 2 gives main.tpi and type 4 main.oci, or main.oai for an
  // assembler source; another type leaves the name without extension.
  std::string name = config->GetOptionFolder(0) + output_base_;
  if (type == kManBuildObject) name += ".tpi";
  if (type == kManBuildOption) name += GetKind() == kManKindAsm ? ".oai" : ".oci";
  return name;
}

int CManFileMember::GetBuildFlag(int index) const {
  const ManMemberConfigData* d = GetConfigData(index);
  return d != nullptr ? d->build_flag : 0;
}

void CManFileMember::SetBuildFlag(int index, int value) {
  if (ManMemberConfigData* d = GetConfigData(index)) d->build_flag = value;
}

void CManFileMember::SetListPosition(int index, ManPos pos) {
  if (ManMemberConfigData* d = GetConfigData(index)) d->list_pos = pos;
}

ManPos CManFileMember::GetListPosition(int index) const {
  const ManMemberConfigData* d = GetConfigData(index);
  return d != nullptr ? d->list_pos : nullptr;
}

ManPos CManFileMember::GetOptionEntry(int index) const {
  const ManMemberConfigData* d = GetConfigData(index);
  return d != nullptr ? d->option_entry : nullptr;
}

void CManFileMember::SetOptionEntry(int index, ManPos pos) {
  if (ManMemberConfigData* d = GetConfigData(index)) d->option_entry = pos;
}

int CManFileMember::GetDependencyCount(int index) const {
  const ManMemberConfigData* d = GetConfigData(index);
  return d != nullptr && d->dependencies ? static_cast<int>(d->dependencies->GetCount()) : 0;
}

ManPos CManFileMember::GetFirstDependencyPos(int index) const {
  const ManMemberConfigData* d = GetConfigData(index);
  return d != nullptr && d->dependencies ? d->dependencies->GetHeadPosition() : nullptr;
}

ManDependencyEntry* CManFileMember::GetNextDependency(int index, ManPos& pos) const {
  const ManMemberConfigData* d = GetConfigData(index);
  if (d == nullptr || !d->dependencies || pos == nullptr) {
    // Clearing pos ends a caller's loop that runs until the position is null.
    pos = nullptr;
    return nullptr;
  }
  return d->dependencies->GetNext(pos);
}

int CManFileMember::CreateConfigData(int index, CManConfig* config) {
  // A configuration added after the member (the first one of a project
  // read from its file, or one made without a template) gets its slot.
  if (index < 0 || index > GetSlotCount()) return 0;
  if (index == GetSlotCount()) slots_.emplace_back();
  // A record already in the slot is destroyed and replaced. With two slots, index 2 appends a
  // third and index 3 is refused.
  slots_[static_cast<size_t>(index)] = std::make_unique<ManMemberConfigData>(config);
  return 1;
}

int CManFileMember::CopyConfigData(int source, CManConfig* config) {
  const ManMemberConfigData* from = GetConfigData(source);
  if (from == nullptr || config == nullptr) return -1;
  // list_pos and option_entry stay null in the copy, because the source's values are positions in
  // the lists of another configuration.
  auto copy = std::make_unique<ManMemberConfigData>(config);
  copy->build_flag = from->build_flag;
  if (from->dependencies) {
    copy->dependencies = std::make_unique<ManList<ManDependencyEntry>>();
    // The new configuration copied its entries with their counts: the
    // copy only points at them.
    for (ManPos p = from->dependencies->GetHeadPosition(); p != nullptr;) {
      // The source's entries belong to its own configuration, so each is looked up by full path in
      // the new one; an entry not found there is left out.
      ManDependencyEntry* found = config->FindDependency(from->dependencies->GetNext(p)->GetFullPath(), kManNameFull);
      if (found != nullptr) copy->dependencies->AddTail(found);
    }
  }
  slots_.push_back(std::move(copy));
  return GetSlotCount() - 1;
}

int CManFileMember::RemoveConfigData(int index) {
  if (index < 0 || index >= GetSlotCount()) return 0;
  // The record leaves the configuration's lists as it goes, and reaches
  // this member by its index meanwhile: the slot stays (empty) until it
  // is gone, so that the record of the next configuration is not taken
  // for it.
  slots_[static_cast<size_t>(index)].reset();
  // Later records move down one place: after slot 1 of three goes, the former slot 2 answers to
  // index 1. The configurations' own indexes have to shift in step.
  slots_.erase(slots_.begin() + index);
  slots_.shrink_to_fit();
  return 1;
}

ManList<ManDependencyEntry>* CManFileMember::GetDependencyList(int index) {
  ManMemberConfigData* d = GetConfigData(index);
  if (d == nullptr) return nullptr;
  if (!d->dependencies) d->dependencies = std::make_unique<ManList<ManDependencyEntry>>();
  return d->dependencies.get();
}

void CManFileMember::SetDependencies(int index, const ManList<ManDependencyEntry>& list) {
  ManList<ManDependencyEntry>* own = GetDependencyList(index);
  if (own == nullptr) {
    ManMessageBox(kManMsgOutOfMemory);
    return;
  }
  // Only references change hands: the old entries are not released and the new ones not counted
  // here, yet the record's destructor later releases each entry on the list. The list passed in
  // must not be the slot's own, which this call empties before the copy.
  own->RemoveAll();
  for (ManPos p = list.GetHeadPosition(); p != nullptr;) own->AddTail(list.GetNext(p));
}
