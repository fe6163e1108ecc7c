// The working copies built when the dialog opens and the page records
// loaded from them for a selection.
#include "ide/manager/project_settings/working_copies/prjset_work.h"

#include <algorithm>
#include <new>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// Copies the open workspace's settings into entries the dialog can edit, and passes a selection on
// to the page records. Build walks the projects; for each it first makes the configuration entries
// and then the member copies, because a member without options of its own borrows the option
// object of its project's entry. The maps own the copies, and the order lists beside them keep the
// model's sequence, which an unordered map loses. Message boxes and the wait cursor go through the
// host, so that a caller can replace them.
inline constexpr uint32_t kMsgOutOfMemory = 8013, kMsgBadStoredCpuInfo = 8068;

// The member kinds that get a copy, in the order they are copied.
constexpr int kCopiedKinds[] = {kManMemberC, kManMemberCpp, kManMemberAsm, 3, 4, 5};

bool is_source_kind(int kind) { return kind == kManMemberC || kind == kManMemberCpp || kind == kManMemberAsm; }

// Any kind but the assembler's gives the compiler, so ask is_source_kind first.
int tool_of_source(int kind) { return kind == kManMemberAsm ? kManToolAssembler : kManToolCompiler; }

// The stored chip items of a configuration are its CPU-information row:
// the MCU's name first. A list that is empty, or names another chip,
// cannot be what the project was saved with.
bool stored_chip_info_damaged(const CManConfig& config) {
  const ManChipList* list = config.GetChipInfoList();
  // Without a list or a chip name there is nothing to compare, and the configuration counts as
  // undamaged.
  if (list == nullptr || config.GetChipName().empty()) return false;
  if (list->GetCount() == 0) return true;
  ManPos p = list->GetHeadPosition();
  const CManChipValue* first = list->GetNext(p);
  return first == nullptr || !ManEqualNoCase(first->text, config.GetChipName());
}

}  // namespace

bool ManPrjSetHasOwnOptions(CManConfig& config, CManPrjMember& member, int tool, ManPos* pos) {
  const ManPos at = member.GetOptionEntry(config.GetConfigIndex());
  const CManToolOptionEntry* e = at != nullptr ? config.GetToolOptionEntryAt(at) : nullptr;
  // The link is trusted only if the entry points back to this member and is for this tool;
  // otherwise the answer is no and pos stays untouched.
  if (e == nullptr || e->GetMember() != &member || e->GetKind() != tool) return false;
  if (pos != nullptr) *pos = at;
  return true;
}

std::string ManPrjSetConfigKey(std::string_view name) { return name.empty() ? "(null)" : std::string(name); }

// Each known kind gives a single bit, so the classes of several leaves can be joined in one mask;
// the 0 of an unknown kind adds nothing to it.
uint32_t ManPrjSetClassOfKind(int kind) {
  switch (kind) {
    case 10: return kPrjSetClassProject;
    case 17: return kPrjSetClassFolder;
    case 1: return kPrjSetClassC;
    case 14: return kPrjSetClassCpp;
    case 2: return kPrjSetClassAsm;
    case 3: return kPrjSetClassObject;
    case 5: return kPrjSetClassLibrary;
    case 4: return kPrjSetClassRelocatable;
    case 8: return kPrjSetClassConfigSource;
    default: return 0;
  }
}

// The match is exact, case included, so pass a key made by ManPrjSetConfigKey. The map keeps
// ownership of the entry returned.
ManPrjSetConfigEntry* ManPrjSetProjectCopy::Find(std::string_view key) const {
  auto it = entries.find(std::string(key));
  return it == entries.end() ? nullptr : it->second.get();
}

// Null also for a configuration that add_member_copy passed over because the project had no entry
// for it.
ManPrjSetMemberEntry* ManPrjSetMemberCopy::Find(std::string_view key) const {
  auto it = entries.find(std::string(key));
  return it == entries.end() ? nullptr : it->second.get();
}

int ManPrjSetHost::Message(uint32_t id, std::string_view tail, int style) {
  return ManMessageBox(id, {}, tail, 0, style);
}
int ManPrjSetHost::PathMessage(uint32_t id, std::string_view path, int style) {
  // Some texts end with their line already.
  const std::string text = ManLoadString(id);
  // The text is loaded only to look at its last character. If it ends in a line break the tail is
  // the path alone, else a line break and the path, so the path starts a new line without a blank
  // one before it.
  std::string tail = !text.empty() && text.back() == '\n' ? std::string() : std::string("\n");
  return ManMessageBox(id, {}, tail.append(path), 0, style);
}
std::string ManPrjSetHost::DebuggerDllType() {
  char buffer[260] = {};
  const char* type = ManDebGetDebuggerDLLType(buffer);
  // Copied into a string before returning, since the pointer may lead into the local buffer. Null
  // becomes the empty string that stands for no debugger.
  return type != nullptr ? std::string(type) : std::string();
}
bool ManPrjSetHost::IsDebugging() { return ManDebCheckDebug() != 0; }

ManPrjSetWork::ManPrjSetWork(ManPrjSetHost* host) : host_(host) {}
ManPrjSetWork::~ManPrjSetWork() { Release(); }
// Use this instead of host_, which is null when the constructor was given no host.
ManPrjSetHost* ManPrjSetWork::host() { return host_ != nullptr ? host_ : &default_host_; }

ManPrjSetProjectCopy* ManPrjSetWork::FindProject(const CManProject* project) const {
  auto it = project_map_.find(project);
  return it == project_map_.end() ? nullptr : it->second.get();
}
ManPrjSetMemberCopy* ManPrjSetWork::FindMember(const CManPrjMember* member) const {
  auto it = member_map_.find(member);
  return it == member_map_.end() ? nullptr : it->second.get();
}

// Fills one entry from the model. It also touches the configuration itself: its working chip items
// and execution text are set afresh. damaged is only ever set, never cleared, so one flag can
// gather the result over all configurations.
std::unique_ptr<ManPrjSetConfigEntry> ManPrjSetWork::make_entry(CManConfig& config, bool& damaged) {
  // The entry stays at one heap address for life; moving the unique_ptr into the map does not move
  // it. The option copies below are given the address of its call_interface and rely on this.
  auto e = std::make_unique<ManPrjSetConfigEntry>();
  e->config = &config;
  e->target_name = config.GetLoadModuleName();
  // Without a load module the target folder stays empty.
  if (CManPrjMember* target = config.GetLoadModule()) e->target_folder = target->GetFolder();
  e->object_folder = config.GetObjectFolder(0);
  e->list_folder = config.GetListFolder(0);
  e->config_folder = config.GetConfigFolder(0);
  e->converter_output = config.GetConvertAfterLink();
  e->call_interface = config.GetAbi();
  // The pages edit the working chip items and execution text; they start
  // as stored. Stored items that cannot be the chip's are replaced, for
  // the pages only, by the chip's row of its CPU-information file.
  if (stored_chip_info_damaged(config)) {
    damaged = true;
    config.LoadWorkingChipInfo(config.GetChipName());
  } else {
    config.LoadWorkingChipInfo({});
  }
  ManResetCpuRunWorkingText(&config);
  e->target_mcu = config.GetChipName();
  e->bus_mode = config.GetBusMode();
  e->bus_width = config.GetBusWidth();
  e->mode_pin = config.GetModePin();
  e->cpu_info_file = config.GetCpuInfoFile(1);
  e->asm_options = config.GetToolOption(kManToolAssembler, nullptr, 1);
  e->cpl_options = config.GetToolOption(kManToolCompiler, nullptr, 1);
  e->cnv_options = config.GetToolOption(kManToolConverter, nullptr, 1);
  e->dbg_options = config.GetToolOption(kManToolDebugger, nullptr, 1);
  e->lib_options = config.GetToolOption(kManToolLibrarian, nullptr, 1);
  e->lnk_options = config.GetToolOption(kManToolLinker, nullptr, 1);
  // The option texts these render name the call interface being edited.
  for (CToolOption* o : {e->asm_options.get(), e->cpl_options.get(), e->lib_options.get(), e->lnk_options.get()})
    if (o != nullptr) o->SetAbiTypeRef(&e->call_interface);
  e->alias_file = config.GetAliasFile();
  // Set-up files are kept as full paths, not as member pointers, so the lists can be edited
  // without touching the project's members.
  if (CManPrjMember* current = config.GetCurrentSetupFile()) e->current_setup = current->GetFullPath();
  for (ManPos p = config.GetFirstSetupFilePos(); p != nullptr;)
    if (CManPrjMember* s = config.GetNextSetupFile(p)) e->setup_files.push_back(s->GetFullPath());
  config.GetBootRomFolders(e->boot_rom_paths);
  e->boot_rom_mode = config.GetBootRomMode();
  return e;
}

int ManPrjSetWork::Build(CManWorkspace* workspace) {
  // No workspace is not a failure: nothing is copied and the answer is still 1.
  if (workspace == nullptr) return 1;
  host()->WaitCursor(true);
  bool damaged = false;
  int result = 1;
  try {
    std::vector<ManPrjSetComboEntry> names;
    for (ManPos wp = workspace->GetFirstProjectPos(); wp != nullptr;) {
      CManProject* project = workspace->GetNextProject(wp);
      if (project == nullptr) continue;
      projects_.push_back(project);
      auto copy = std::make_unique<ManPrjSetProjectCopy>();
      copy->project = project;
      copy->project_type = project->GetKind();
      // Room for a fifth more than the count, plus one: 10 configurations reserve 13.
      copy->entries.reserve(static_cast<size_t>(project->GetConfigCount()) * 6 / 5 + 1);
      for (ManPos cp = project->GetFirstConfigPos(); cp != nullptr;) {
        CManConfig* config = project->GetNextConfig(cp);
        if (config == nullptr) continue;
        const std::string key = ManPrjSetConfigKey(config->GetName(1));
        // Names differing only in case share one combo entry, which keeps the spelling met first.
        auto named = std::find_if(names.begin(), names.end(),
                                  [&](const ManPrjSetComboEntry& c) { return ManEqualNoCase(c.text, key); });
        if (named == names.end())
          names.push_back({key, kPrjSetComboConfig, {project}});
        else if (named->projects.empty() || named->projects.back() != project)
          named->projects.push_back(project);
        // Must come before the assignment below, which creates the key. A name met twice in a
        // project is listed once in order, and the later configuration's entry replaces the
        // earlier.
        if (copy->entries.count(key) == 0) copy->order.push_back(key);
        copy->entries[key] = make_entry(*config, damaged);
      }
      // Taken before the move empties copy; the object itself stays where it is.
      ManPrjSetProjectCopy* raw = copy.get();
      project_map_[project] = std::move(copy);
      // Runs only after all configurations of the project have their entries, as add_member_copy
      // looks them up.
      for (int kind : kCopiedKinds) {
        for (ManPos mp = project->GetFirstMemberOfKind(kind); mp != nullptr;) {
          CManPrjMember* member = project->GetNextMemberOfKind(mp, kind);
          if (member == nullptr) continue;
          add_member_copy(*raw, *member);
        }
      }
    }
    // The combo lists its names sorted, as the user looks for one; the
    // entries for all and for several come last.
    std::stable_sort(names.begin(), names.end(), [](const ManPrjSetComboEntry& a, const ManPrjSetComboEntry& b) {
      return ManPrjSetLessNoCase(a.text, b.text);
    });
    combo_ = std::move(names);
    // "All" is offered from two names on; the choice of several only from
    // three, since with two "all" already is every choice there is.
    const size_t name_count = combo_.size();
    if (name_count >= 2) combo_.push_back({ManPrjSetAllConfigsText(), kPrjSetComboAll, projects_});
    if (name_count >= 3) combo_.push_back({ManPrjSetSeveralConfigsText(), kPrjSetComboSeveral, {}});
  } catch (const std::bad_alloc&) {
    host()->Message(kMsgOutOfMemory, {});
    result = 0;
  }
  // Shown once however many configurations were damaged, and also after running out of memory.
  if (damaged) host()->Message(kMsgBadStoredCpuInfo, {});
  host()->WaitCursor(false);
  return result;
}

// Makes one entry a configuration for the member. Members that are not sources get only the
// inclusion flag, and their options stay null.
void ManPrjSetWork::add_member_copy(ManPrjSetProjectCopy& project_copy, CManPrjMember& member) {
  CManProject& project = *project_copy.project;
  auto copy = std::make_unique<ManPrjSetMemberCopy>();
  copy->member = &member;
  copy->project = &project;
  const int kind = member.GetKind();
  for (ManPos cp = project.GetFirstConfigPos(); cp != nullptr;) {
    CManConfig* config = project.GetNextConfig(cp);
    if (config == nullptr) continue;
    const std::string key = ManPrjSetConfigKey(config->GetName(1));
    auto e = std::make_unique<ManPrjSetMemberEntry>();
    e->config = config;
    e->included = member.GetBuildFlag(config->GetConfigIndex()) ? 1 : 0;
    if (is_source_kind(kind)) {
      const int tool = tool_of_source(kind);
      if (ManPrjSetHasOwnOptions(*config, member, tool)) {
        e->own_copy = config->GetToolOption(tool, &member, 1);
      }
      // Tests the copy, not the answer of ManPrjSetHasOwnOptions, so a null from GetToolOption
      // also falls back to the project's options.
      if (e->own_copy) {
        e->own_options = 1;
        e->options = e->own_copy.get();
      } else {
        ManPrjSetConfigEntry* pe = project_copy.Find(key);
        // With no project entry to borrow from, the configuration is left out of both entries and
        // order.
        if (pe == nullptr) continue;
        // Borrowed, not owned: members without own options share this one object, so a change to
        // it shows in all of them, and it must not outlive the project's entry.
        e->options = tool == kManToolAssembler ? pe->asm_options.get() : pe->cpl_options.get();
      }
    }
    if (copy->entries.count(key) == 0) copy->order.push_back(key);
    copy->entries[key] = std::move(e);
  }
  // The raw pointer is noted before the move below. This list keeps the copying order: by project,
  // then by kind.
  member_order_.push_back(copy.get());
  member_map_[&member] = std::move(copy);
}

void ManPrjSetWork::Select(std::vector<ManPrjSetLeaf> leaves, uint32_t mask, std::vector<std::string> configs) {
  leaves_ = std::move(leaves);
  mask_ = mask;
  configs_ = std::move(configs);
  // Comes last, since the pages are loaded from the leaves and configurations stored just above.
  LoadPages(mask_);
}
