#include "ide/manager/profile/builder.h"

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

// A stored count past the entries names sections that are not there; they
// are passed over, so a damaged count adds no empty tools. One that is
// plainly damaged stops there.
constexpr int32_t kMaxListEntries = 1024;

std::unique_ptr<ManToolList> copy_of(const ManToolList& list) {
  auto copy = std::make_unique<ManToolList>();
  for (const auto& e : list) {
    auto c = std::make_unique<ManToolEntry>();
    e->CopyTo(*c);
    copy->push_back(std::move(c));
  }
  return copy;
}

bool same(const ManToolList& a, const ManToolList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i]->SameFields(*b[i])) return false;
  return true;
}

std::unique_ptr<ManToolList> read_list(const std::string& section) {
  auto list = std::make_unique<ManToolList>();
  int32_t count = ManAppProfileGetCount(section);
  if (count > kMaxListEntries) count = kMaxListEntries;
  for (int i = 0; i < count; ++i) {
    const std::string entry_section = ManToolEntrySection(section, i);
    if (!ManToolEntryStored(entry_section)) continue;
    auto entry = std::make_unique<ManToolEntry>();
    ManToolReadEntry(entry_section, *entry);
    list->push_back(std::move(entry));
  }
  return list;
}

void write_list(const std::string& section, const ManToolList& list) {
  ManProfileBatch batch;
  ManAppProfileDeleteSection(section);
  int i = 0;
  for (const auto& e : list) ManToolWriteEntry(ManToolEntrySection(section, i++), *e);
  ManAppProfileWriteCount(section, i);
}

}  // namespace

int CManBuilder::BeginOperation(int32_t code) {
  if (operation_ != kManOpNone) return 0;
  operation_ = code;
  abort_ = 0;
  return 1;
}

void CManBuilder::EndOperation() {
  operation_ = kManOpNone;
  abort_ = 0;
}

void CManBuilder::LoadToolLists() {
  for (int index : kManToolListOrder) {
    StoredList& l = list(index);
    l.entries = read_list(ManToolListSection(index));
    l.loaded = copy_of(*l.entries);
  }
}

void CManBuilder::SaveToolLists() {
  ManProfileBatch batch;
  for (int index : kManToolListOrder) {
    StoredList& l = list(index);
    // A list the user left as it was read stays in the store as it is,
    // damaged counts and all.
    if (l.entries && !(l.loaded && same(*l.entries, *l.loaded))) write_list(ManToolListSection(index), *l.entries);
    l.entries.reset();
    l.loaded.reset();
  }
}

size_t CManBuilder::GetFirstToolPos() const {
  return user_tools_.entries && !user_tools_.entries->empty() ? 1 : 0;
}

ManToolEntry* CManBuilder::GetNextTool(size_t& pos) const {
  const ManToolList* tools = user_tools_.entries.get();
  if (tools == nullptr || pos == 0 || pos > tools->size()) {
    pos = 0;
    return nullptr;
  }
  ManToolEntry* e = (*tools)[pos - 1].get();
  pos = pos < tools->size() ? pos + 1 : 0;
  return e;
}

// A list the caller replaces as a whole is written back whole, so a stored
// count past its entries is put right even when the entries are the same.
void CManBuilder::ClearTools() {
  user_tools_.loaded.reset();
  if (user_tools_.entries) user_tools_.entries->clear();
}

int CManBuilder::AddTool(const ManToolRecord& record) {
  if (!user_tools_.entries) user_tools_.entries = std::make_unique<ManToolList>();
  auto entry = std::make_unique<ManToolEntry>();
  entry->SetFrom(record);
  user_tools_.entries->push_back(std::move(entry));
  return 1;
}

ManToolList* CManBuilder::GetCommandList(int index) const {
  if (index < 0 || index >= kManCommandListCount) return nullptr;
  return commands_[static_cast<size_t>(index)].entries.get();
}

void CManBuilder::ClearCommands(int index) {
  if (ManToolList* l = GetCommandList(index)) {
    l->clear();
    list(index).loaded.reset();
  }
}

int CManBuilder::CopyCommandsTo(int index, ManToolList* target, const ManToolEntryMaker& make) const {
  const ManToolList* source = GetCommandList(index);
  if (source == nullptr || target == nullptr) return 0;
  for (const auto& e : *source) {
    std::unique_ptr<ManToolEntry> copy = make ? make() : std::make_unique<ManToolEntry>();
    if (!copy) return 0;
    e->CopyTo(*copy);
    target->push_back(std::move(copy));
  }
  return 1;
}

int CManBuilder::CopyCommandsFrom(int index, const ManToolList* source) {
  ManToolList* target = GetCommandList(index);
  if (target == nullptr || source == nullptr) return 0;
  // A list copied into itself gets each entry once more, not for ever.
  const size_t n = source->size();
  for (size_t i = 0; i < n; ++i) {
    auto copy = std::make_unique<ManToolEntry>();
    (*source)[i]->CopyTo(*copy);
    target->push_back(std::move(copy));
  }
  return 1;
}

int ManRequestAbort(bool workspace_has_projects) {
  CManSettings* s = ManGetSettings();
  if (s == nullptr || !workspace_has_projects || s->builder().GetAbortFlag()) return 0;
  s->builder().SetAbortFlag();
  // Said before the tool is stopped: a tool that ends at once lets the
  // build write its end, which must not come before this line.
  ManOutputMessage(kManStrAborting);
  ManGetHost().stop_command();
  return 1;
}

int ManCheckIdle() {
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return 1;
  switch (s->builder().GetRunningOperation()) {
    case kManOpNone: return 1;
    case kManOpMake: ManMessageBox(kManMsgMakeRunning); break;
    case kManOpBuild: ManMessageBox(kManMsgBuildRunning); break;
    case kManOpUpdateDependencies: ManMessageBox(kManMsgUpdateRunning); break;
    case kManOpTool: ManMessageBox(kManMsgToolRunning); break;
    default: ManMessageBox(kManMsgCompileRunning); break;
  }
  return 0;
}
