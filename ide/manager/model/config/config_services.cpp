/*
 * Free functions that carry requests from the settings pages, the project window and the module's
 * API to a CManConfig, with a null configuration mostly replaced by the active one through
 * or_active. Chip information and CPU run information each exist twice, as a stored and a working
 * version: the item and field setters change the working one, and a separate store or apply call
 * copies it over. Memory areas are worked out on demand from the text of working chip items. The
 * set-up file functions change the configuration's list and, where needed, the matching rows of
 * the project page. Folder and target setters check the path first, store it next, then rewrite
 * option files and notify as their flags ask. The only state held here is the list of manager
 * paths.
 */
#include "ide/manager/model/config/config_services.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/env_values.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

inline constexpr uint32_t kMsgFolderNotAccessible = 8046, kMsgMakeFolder = 8085;

// The result can still be null when there is no active configuration, so callers test it again
// before use.
CManConfig* or_active(CManConfig* config) { return config != nullptr ? config : ManGetActiveConfig(); }

std::string trim_right(std::string text) {
  // Carriage returns and line feeds go too, so the last field of a line read with its line end
  // compares clean. Leading blanks stay.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  return text;
}

// Field n of text split at sep; empty when missing.
std::string field(const std::string& text, int n, char sep) {
  // Blanks are cut from the end of the whole text only, so in "a :b " field 0 is "a " with its
  // blank and field 1 is "b".
  const std::string t = trim_right(text);
  size_t from = 0;
  for (int i = 0; i < n; ++i) {
    const size_t at = t.find(sep, from);
    // Fewer than n separators means the field is missing, which callers can't tell from a field
    // that is there but empty.
    if (at == std::string::npos) return {};
    from = at + 1;
  }
  // With "10:20:30" and n = 1, from is 3 and end is 5, giving "20". The last field has no
  // separator after it and runs to the end.
  const size_t end = t.find(sep, from);
  return t.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Reading stops at the first character that is not a hex digit, and text with no digits gives 0,
// so callers test for an empty field before they trust a 0. A leading "0x" is accepted.
uint32_t hex(const std::string& text) { return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16)); }

// Tells where one kind of area is found in the chip items: multi_item holds a count and then the
// areas, while single_item holds one area in the two given fields. Both tables share the code
// below and differ only in these numbers.
struct AreaTable {
  int multi_item, single_item, start_field, end_field;
};
inline constexpr AreaTable kFirstAreas{39, 2, 0, 1}, kSecondAreas{40, 5, 4, 5};

std::string item(CManConfig* config, int n) {
  std::string text;
  ManGetChipInfoItem(n, text, config);
  return text;
}

// The multi item wins whenever its first field has text, even if that text is "0"; the single item
// is read only when that field is empty.
int area_count(const AreaTable& t, CManConfig* config) {
  const std::string multi = field(item(config, t.multi_item), 0, ':');
  if (!multi.empty()) return std::atoi(multi.c_str());
  return field(item(config, t.single_item), t.start_field, ':').empty() ? 0 : 1;
}

// index is both input and output: start it at 0 and pass it back unchanged. On 0, neither index,
// start nor end has been touched.
int next_area(const AreaTable& t, int& index, uint32_t& start, uint32_t& end, CManConfig* config) {
  const std::string multi = item(config, t.multi_item);
  if (!field(multi, 0, ':').empty()) {
    if (index < 0 || index >= area_count(t, config)) return 0;
    // Areas lie three fields apart after the count, and the third field of each group is not read.
    // For "2:0:FFF:x:8000:8FFF" and index 1, fields 4 and 5 give 0x8000 to 0x8FFF.
    start = hex(field(multi, 3 * index + 1, ':'));
    end = hex(field(multi, 3 * index + 2, ':'));
  } else {
    const std::string single = item(config, t.single_item);
    // The single form has one area, so any index but 0 ends the walk.
    if (index != 0 || field(single, t.start_field, ':').empty()) return 0;
    start = hex(field(single, t.start_field, ':'));
    end = hex(field(single, t.end_field, ':'));
  }
  ++index;
  return 1;
}

int in_area(const AreaTable& t, uint32_t low, uint32_t high, CManConfig* config) {
  int index = 0;
  uint32_t start = 0, end = 0;
  bool any = false;
  while (next_area(t, index, start, end, config)) {
    any = true;
    // Both ends of an area are inclusive, and the first area holding low decides. With areas
    // 1000-1FFF and 2000-2FFF, low 1800 and high 2000 gives 0, because a range may not run across
    // two areas even when they touch.
    if (low >= start && low <= end) return high >= start && high <= end ? 1 : 0;
  }
  // No area at all means the chip sets no limit, so everything passes; areas that all miss low
  // mean refusal.
  return any ? 0 : 1;
}

void set_bold(CManPrjMember* item, bool bold) {
  // Null is accepted so that callers can pass the current set-up file without testing whether
  // there is one.
  if (item != nullptr) ManPrjPageSetItemState(item->GetTreeItem(), bold ? kManItemStateBold : 0, kManItemStateBold);
}

void renew_all(CManConfig* config) {
  // The stamps are renewed before the files are written, so the files are written from entries
  // that already carry the new ones.
  config->UpdateOptionTimestamps(kManEntriesAll, kManToolAll, nullptr);
  config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
}

// The folder checked as the setters check it: 1 usable, 0 refused.
int usable_folder(const std::string& full, int flags) {
  // Each refusal has shown its message by the time this returns, except when the user declines to
  // make the folder or making it fails; callers just return 0.
  switch (ManCheckDirectoryPath(full)) {
    case 1: return 1;
    case 0:
      // Without kManFolderMake a missing folder is reported and refused, and the user is not
      // asked.
      if (!(flags & kManFolderMake)) {
        ManMessageBox(kMsgFolderNotAccessible, {}, full);
        return 0;
      }
      if (ManMessageBox(kMsgMakeFolder, {}, full, 0, kManBoxYesNo) != kManAnswerYes) return 0;
      // The outcome of making the folder is the answer, so a folder that could not be made is
      // refused as well.
      return ManCreateDirectoryPath(full);
    default: ManMessageBox(kManMsgBadFolderPath, {}, full); return 0;
  }
}

void after_set(CManConfig* config, int flags) {
  // The flags are independent bits: 6 does both. Option files are renewed before the notification,
  // so modules that react to it find them already rewritten.
  if (flags & kManFolderRenew) renew_all(config);
  if (flags & kManFolderNotify) ManNotifyManagerInfo(kManEventChanged, config->GetProject(), config);
}

}  // namespace

void ManSetProjectBasics(CManProject* project, const std::string& load_module, const std::string& chip, int kind,
                         int32_t abi, const std::string& cpu_info_file) {
  if (project == nullptr) return;
  // The kind belongs to the project and is set even when there is no current configuration to take
  // the rest.
  project->SetKind(kind);
  CManConfig* c = project->GetCurrentConfig();
  if (c == nullptr) return;
  c->SetAbi(abi);
  // This must come before the chip row is read below, because the row is looked up in the file
  // that GetCpuInfoFile then returns.
  c->SetCpuInfoFile(cpu_info_file);
  c->SetChipName(chip);
  // Only name and extension are kept; a folder given in load_module is dropped here.
  c->SetLoadModuleName(ManSplitPathParts(load_module, kManPartsNameExt));
  // The stored list is emptied before it is read again, so no items of the former chip remain. The
  // working list is not refilled here.
  if (ManChipList* list = c->GetChipInfoList()) {
    list->DeleteAll();
    CManConfigData::ReadChipRow(*list, c->GetCpuInfoFile(1), chip);
  }
}

int ManDropMemberOptions(CManConfig* config, CManFileMember* member) {
  if (config == nullptr || member == nullptr) return 0;
  // The search fills pos, and the removal at the end uses it, so the loop has to stop at the first
  // tool kind that has an entry of the member's own.
  ManPos pos = nullptr;
  bool found = false;
  for (int kind = 0; kind < kManToolAll && !found; ++kind)
    found = config->FindToolOptionEntryExact(member, kind, &pos) != nullptr;
  if (!found) return 0;
  // Both output files go with the entry, since they were made with the options being dropped.
  for (int type : {kManBuildOption, kManBuildObject}) {
    const std::string file = member->GetBuildFileName(config, type);
    if (!file.empty()) ManDeleteFiles(file, 1);
  }
  return config->RemoveToolOptionEntry(pos);
}

int ManResetToolOptionDefaults(CManConfig* config) {
  if (config == nullptr) return -1;
  return config->ResetToolOptionDefaults() ? 0 : -1;
}

std::string ManGetSimDataFilePath(CManProject* project) {
  return project != nullptr ? project->GetDataFileEntry().GetFullPath() : std::string();
}

// Items count from 0. An item that exists but is empty returns 0, just like one past the end, and
// out is cleared in every failing case.
int ManGetChipInfoItem(int n, std::string& out, CManConfig* config) {
  out.clear();
  config = or_active(config);
  ManChipList* list = config != nullptr ? config->GetWorkingChipInfoList() : nullptr;
  if (list == nullptr || n < 0) return 0;
  int i = 0;
  for (ManPos p = list->GetHeadPosition(); p != nullptr; ++i) {
    // GetNext moves p on to the following item, which is why the loop header advances only i.
    const CManChipValue* v = list->GetNext(p);
    if (i == n) {
      out = v->text;
      return out.empty() ? 0 : 1;
    }
  }
  return 0;
}

int ManGetColonField(const std::string& text, int n, std::string& out) {
  out = field(text, n, ':');
  return out.empty() ? 0 : 1;
}

// Changes the working list only; the stored list keeps its value until ManStoreChipInfoList is
// called.
int ManSetChipInfoItem(int n, const std::string& text, CManConfig* config) {
  config = or_active(config);
  return config != nullptr ? config->SetWorkingChipValue(text, n) : 0;
}

void ManRebuildChipInfoList(const std::string& chip, CManConfig* config) {
  if ((config = or_active(config)) != nullptr) config->LoadWorkingChipInfo(chip);
}

void ManSetChipInfoList(const std::string& cpu_info_file, const std::string& chip, CManConfig* config) {
  if ((config = or_active(config)) != nullptr) config->LoadWorkingChipInfoFrom(cpu_info_file, chip);
}

// Makes the working list the stored one. A reload of the working list before this call discards
// the changes made to it.
void ManStoreChipInfoList(CManConfig* config) {
  if ((config = or_active(config)) != nullptr) config->CommitWorkingChipInfo();
}

int ManGetFirstAreaCount(CManConfig* config) { return area_count(kFirstAreas, or_active(config)); }
int ManGetNextFirstArea(int& index, uint32_t& start, uint32_t& end, CManConfig* config) {
  return next_area(kFirstAreas, index, start, end, or_active(config));
}
int ManInFirstArea(uint32_t low, uint32_t high, CManConfig* config) {
  return in_area(kFirstAreas, low, high, or_active(config));
}
int ManGetSecondAreaCount(CManConfig* config) { return area_count(kSecondAreas, or_active(config)); }
int ManGetNextSecondArea(int& index, uint32_t& start, uint32_t& end, CManConfig* config) {
  return next_area(kSecondAreas, index, start, end, or_active(config));
}
int ManInSecondArea(uint32_t low, uint32_t high, CManConfig* config) {
  return in_area(kSecondAreas, low, high, or_active(config));
}

int ManCheckCpuInfoFile(const std::string& path, int report) {
  uint32_t problem = 0;
  // Any result other than usable, too old or without header is reported as 8051, so a new result
  // code added later is refused by default.
  switch (ManGetCpuInfoAccess().CheckCpuInfoFileVersion(path)) {
    case kManCpuInfoUsable: return 1;
    case kManCpuInfoTooOld: problem = 8023; break;
    case kManCpuInfoNoHeader: problem = 8024; break;
    default: problem = 8051; break;
  }
  if (report) ManMessageBox(problem, {}, path);
  return 0;
}

std::vector<std::string> ManListUsableCpuInfoFiles(const std::vector<std::string>& further) {
  // The series' default comes first whatever its name, and the caller's own files keep their order
  // at the end. Duplicates are not removed, so a path given by two sources is listed twice.
  std::vector<std::string> candidates = {ManGetDefaultCpuInfoFile()};
  std::vector<std::string> found;
  ManListFilePaths(ManGetToolInstallDir() + "cpu_info/*.csv", found);
  // Sorting makes the order independent of the order in which the folder is listed.
  std::sort(found.begin(), found.end());
  candidates.insert(candidates.end(), found.begin(), found.end());
  candidates.insert(candidates.end(), further.begin(), further.end());
  std::vector<std::string> usable;
  for (const std::string& c : candidates)
    if (ManCheckCpuInfoFile(c, 0)) usable.push_back(c);
  return usable;
}

// Resets the stored values only. A page showing the working text needs ManResetCpuRunWorkingText
// afterwards to see the default mode.
void ManResetCpuRunInfo(CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return;
  if (ManChipList* list = config->GetChipInfoList()) {
    list->DeleteAll();
    CManConfigData::ReadChipRow(*list, config->GetCpuInfoFile(1), config->GetChipName());
  }
  config->SetCpuRunMode(ManGetCpuSeries().GetDefaultChipSetup());
  config->SetBusMode(0);
  config->SetModePin(0);
  config->SetBusWidth(0);
}

void ManApplyCpuRunWorkingText(CManConfig* config) {
  // Working text to stored mode; ManResetCpuRunWorkingText below copies the other way and so
  // discards edits.
  if ((config = or_active(config)) != nullptr) config->SetCpuRunMode(config->GetCpuRunWorkingText());
}

void ManResetCpuRunWorkingText(CManConfig* config) {
  if ((config = or_active(config)) != nullptr) config->SetCpuRunWorkingText(config->GetCpuRunMode());
}

std::string ManGetCpuRunText(CManConfig* config, int working) {
  if ((config = or_active(config)) == nullptr) return {};
  return working ? config->GetCpuRunWorkingText() : config->GetCpuRunMode();
}

int ManSetCpuRunWorkingText(CManConfig* config, const std::string& text) {
  if ((config = or_active(config)) == nullptr) return 0;
  config->SetCpuRunWorkingText(text);
  return 1;
}

int ManGetCpuRunField(int n, std::string& out, int working, CManConfig* config) {
  out = field(ManGetCpuRunText(config, working), n, ',');
  return out.empty() ? 0 : 1;
}

// Rebuilds the text in three parts: the fields before n, the new field, and the rest. With
// "a,b,c", n = 1 and "X" the result is "a,X,c"; with "a" and n = 2 it is "a,,X,".
void ManSetCpuRunField(int n, const std::string& text, CManConfig* config) {
  if ((config = or_active(config)) == nullptr || n < 0) return;
  const std::string old = trim_right(config->GetCpuRunWorkingText());
  std::string out;
  size_t from = 0;
  // Turns false once the old text has run out; from then on the fields before n are written empty.
  bool more = true;
  for (int i = 0; i < n; ++i) {
    const size_t at = more ? old.find(',', from) : std::string::npos;
    out.append(more ? old.substr(from, at == std::string::npos ? std::string::npos : at - from) : std::string())
        .append(",");
    if (at == std::string::npos)
      more = false;
    else
      from = at + 1;
  }
  // The new field gets its comma even when it is the last, so "a,b" with n = 1 becomes "a,X,". The
  // text put in should hold no comma of its own, or the later fields shift.
  out.append(text).append(",");
  if (more) {
    const size_t at = old.find(',', from);
    // Skips the old field n and its comma and copies what follows unchanged.
    if (at != std::string::npos) out.append(old.substr(at + 1));
  }
  config->SetCpuRunWorkingText(out);
}

int32_t ManGetDebBusMode(CManConfig* config) {
  config = or_active(config);
  return config != nullptr ? config->GetBusMode() : 0;
}

int32_t ManGetDebModePin(CManConfig* config) {
  config = or_active(config);
  return config != nullptr ? config->GetModePin() : 0;
}

void ManSetCurrentSetupFile(CManPrjMember* item, CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return;
  // The old item loses its bold first, because after SetCurrentSetupFile it can no longer be asked
  // for. A null item simply leaves no file current.
  set_bold(config->GetCurrentSetupFile(), false);
  config->SetCurrentSetupFile(item);
  set_bold(item, true);
}

void ManSelectSetupFileByName(const std::string& name, CManConfig* config) {
  if ((config = or_active(config)) == nullptr || name.empty()) return;
  // A name that is not in the list leaves the present choice as it is.
  if (CManPrjMember* item = config->FindSetupFile(name)) ManSetCurrentSetupFile(item, config);
}

std::string ManGetCurrentSetupFileName(CManConfig* config) {
  config = or_active(config);
  CManPrjMember* item = config != nullptr ? config->GetCurrentSetupFile() : nullptr;
  return item != nullptr ? item->GetFullPath() : std::string();
}

int ManAddSetupFile(const std::string& name, CManConfig* config) {
  if ((config = or_active(config)) == nullptr || config->FindSetupFile(name) != nullptr) return 0;
  ManPos pos = config->AddSetupFile(name);
  if (pos == nullptr) return 0;
  CManProject* project = config->GetProject();
  // The page is touched only when config is its project's current configuration; for another one
  // the file joins the list without a row.
  if (project != nullptr && project->GetCurrentConfig() == config) {
    CManPrjMember* item = config->FindSetupFile(name);
    if (item != nullptr) item->SetTreeItem(ManPrjPageInsertItem(project->GetConfigFolderItem(), item, item->GetName()));
    ManPrjPageRefreshItem(project->GetConfigFolderItem());
  }
  return 1;
}

void ManRemoveAllSetupFiles(CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return;
  // Rows are deleted while the list still exists, since the tree items are reached through its
  // entries.
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr;)
    ManPrjPageDeleteItem(config->GetNextSetupFile(p)->GetTreeItem());
  config->ClearSetupFileList();
  // Cleared along with the list, so that no file that has left the list stays current.
  config->SetCurrentSetupFile(nullptr);
}

void ManSetSetupFileNames(const std::vector<std::string>& names, CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return;
  // Kept as a path, not as an item pointer, because the removal below empties the list and clears
  // the current file.
  const std::string old_current = ManGetCurrentSetupFileName(config);
  ManRemoveAllSetupFiles(config);
  // The project file keeps them relative to the project's folder, so that
  // a project moved or copied with its set-up files finds its own.
  CManProject* project = config->GetProject();
  const std::string folder = project != nullptr ? project->GetFolder() : std::string();
  for (const std::string& n : names) {
    if (n.empty()) continue;
    std::string stored = n;
    // Only names starting with a slash or backslash are made relative; others are taken as
    // relative already and stored as given.
    if (!folder.empty() && (n.front() == '/' || n.front() == '\\')) ManMakeRelativePath(n, stored, folder);
    config->AddSetupFile(stored);
  }
  CManPrjMember* current = nullptr;
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr && current == nullptr;) {
    CManPrjMember* item = config->GetNextSetupFile(p);
    // Full paths are compared, so a file is found again even if it was formerly stored in absolute
    // form and now in relative form.
    if (ManEqualNoCase(item->GetFullPath(), old_current)) current = item;
  }
  if (current == nullptr) {
    ManPos p = config->GetFirstSetupFilePos();
    current = p != nullptr ? config->GetNextSetupFile(p) : nullptr;
  }
  if (current != nullptr) ManSetCurrentSetupFile(current, config);
}

std::vector<std::string> ManCollectSetupFileNames(CManConfig* config) {
  std::vector<std::string> names;
  if ((config = or_active(config)) == nullptr) return names;
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr;) names.push_back(config->GetNextSetupFile(p)->GetName());
  return names;
}

// Appends without clearing, so one vector can gather the files of several configurations.
void ManCollectSetupFiles(std::vector<CManPrjMember*>& items, CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return;
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr;) items.push_back(config->GetNextSetupFile(p));
}

CManPrjMember* ManGetFirstSetupFile(CManConfig* config) {
  if ((config = or_active(config)) == nullptr) return nullptr;
  ManPos p = config->GetFirstSetupFilePos();
  return p != nullptr ? config->GetNextSetupFile(p) : nullptr;
}

// Refills the working chip list from the stored one, so changes in it that were not stored are
// lost even when the check fails.
int ManCheckSetupFile(CManConfig* config, const std::string& name) {
  if ((config = or_active(config)) == nullptr) return 0;
  // The check reads the chip as stored, not as a settings page left it.
  config->LoadWorkingChipInfo({});
  if (ManGetHost().check_debugger_setup(config, name) != 1) return 0;
  // A name outside the list can pass the check too; then there is no row to update.
  if (CManPrjMember* item = config->FindSetupFile(name))
    set_bold(item, item == config->GetCurrentSetupFile());
  return 1;
}

std::string ManGetAliasFile(CManConfig* config) {
  config = or_active(config);
  return config != nullptr ? config->GetAliasFile() : std::string();
}

std::string ManGetConfigFolder(CManConfig* config, int folder, int full) {
  if ((config = or_active(config)) == nullptr) return {};
  switch (folder) {
    case 1: return full ? config->GetLoadModulePath(1) : ManSplitPathParts(config->GetLoadModuleName(), kManPartsDriveFolder);
    case 2: return config->GetObjectFolder(full);
    case 3: return config->GetListFolder(full);
    case 4: return config->GetOptionFolder(full);
    case 5: return config->GetConfigFolder(full);
    default: return {};
  }
}

std::string ManGetTargetFilePath(CManConfig* config, int full) {
  if ((config = or_active(config)) == nullptr) return {};
  return full ? config->GetLoadModulePath(0) : config->GetLoadModuleName();
}

// Checks the full path but stores text as given, so a folder typed relative to the project stays
// relative.
int ManSetConfigFolder(CManConfig* config, int folder, const std::string& text, int flags) {
  if ((config = or_active(config)) == nullptr || (folder != 2 && folder != 3) || config->GetProject() == nullptr)
    return 0;
  std::string full;
  if (!ManMakeFullPath(text, full, config->GetProject()->GetFolder())) full = text;
  ManEnsureTrailingBackslash(full);
  // This comes before the comparison, so a missing folder may be asked for and made even when the
  // result is then -1.
  if (!usable_folder(full, flags)) return 0;
  // Upper and lower case count as equal, so a change of case alone stores nothing and skips the
  // flags' work.
  if (ManEqualNoCase(full, ManGetConfigFolder(config, folder, 1))) return -1;
  if (folder == 2)
    config->SetObjectFolder(text);
  else
    config->SetListFolder(text);
  after_set(config, flags);
  return 1;
}

int ManSetTargetFile(CManConfig* config, const std::string& path, int flags) {
  if ((config = or_active(config)) == nullptr || config->GetProject() == nullptr) return 0;
  std::string full;
  if (!ManMakeFullPath(path, full, config->GetProject()->GetFolder())) full = path;
  // Only the folder part has to exist; the target file itself need not be there yet.
  if (!usable_folder(ManSplitPathParts(full, kManPartsDriveFolder), flags)) return 0;
  if (ManEqualNoCase(full, config->GetLoadModulePath(0))) return -1;
  // For "out/app.abs" the folder part and "app.abs" are stored separately, both taken from path as
  // given and not from the full form.
  config->SetLoadModuleFolder(ManSplitPathParts(path, kManPartsDriveFolder));
  config->SetLoadModuleName(ManSplitPathParts(path, kManPartsNameExt));
  after_set(config, flags);
  return 1;
}

namespace {
// Shared by the whole process and kept in memory only; an empty element means none was set.
std::vector<std::string> g_manager_paths;
}  // namespace

void ManSetManagerPath(int n, const std::string& text) {
  if (n < 0) return;
  // Grows to hold n, with any gap filled by empty strings: setting element 3 of an empty list
  // makes four elements, the first three unset.
  if (g_manager_paths.size() <= static_cast<size_t>(n)) g_manager_paths.resize(static_cast<size_t>(n) + 1);
  g_manager_paths[static_cast<size_t>(n)] = text;
}

std::string ManGetManagerPath(int n) {
  if (n >= 0 && static_cast<size_t>(n) < g_manager_paths.size()) {
    const std::string& text = g_manager_paths[static_cast<size_t>(n)];
    // Checked at each call, since the file or folder may have gone since it was stored. The
    // element itself is kept and is used again if the path returns.
    if (!text.empty() && (ManCheckFileExists(text, 0) || ManCheckDirectoryPath(text) == 1)) return text;
  }
  if (ManWorkspaceHasProjects()) return ManGetWorkspace()->GetFolder();
  // Without a workspace, the folder the program was started in, as a user
  // of a terminal expects (the programs' own folder is never where one's
  // projects are).
  char buf[PATH_MAX];
  // getcwd returns null when the folder can't be read or doesn't fit the buffer; then the module's
  // folder stands in.
  std::string dir = ::getcwd(buf, sizeof buf) != nullptr ? std::string(buf) : ManGetHost().module_dir();
  ManEnsureTrailingBackslash(dir);
  return dir;
}

int ManResetErrorJumpPatterns() { return ManWriteSystemErrJmpEntries(); }

int ManEnvVarIsPlain(const std::string& name) {
  CManSettings* s = ManGetSettings();
  ManEnvEntry* e = s != nullptr ? s->FindEnvVar(name) : nullptr;
  // Missing settings or an unknown variable count as plain.
  return e == nullptr || e->kind.find("%(KEYWORD)") == std::string::npos ? 1 : 0;
}

int ManCheckEnvVarValue(const std::string& name, const std::string& value) {
  CManSettings* s = ManGetSettings();
  ManEnvEntry* e = s != nullptr ? s->FindEnvVar(name) : nullptr;
  // A variable with no entry has no kind to check against, so any value passes.
  return e != nullptr ? ManCheckEnvEntryValue(*e, value) : 1;
}

std::string ManGetEnvVarDescription(const std::string& name) {
  CManSettings* s = ManGetSettings();
  ManEnvEntry* e = s != nullptr ? s->FindEnvVar(name) : nullptr;
  return e != nullptr ? ManGetEnvEntryDescription(*e) : std::string();
}

int ManSetEnvVarValue(const std::string& name, const std::string& value) {
  CManSettings* s = ManGetSettings();
  if (s == nullptr || name.empty()) return 0;
  ManEnvEntry* e = s->FindEnvVar(name);
  // With case: a value that differs only in case names other folders.
  if (e != nullptr && e->value == value) return 0;
  std::vector<std::string> texts = {name, value};
  // SetEnvVar gets the whole entry, so kind and description are passed along with the value, and
  // the name keeps its stored spelling.
  if (e != nullptr) texts = {e->name, value, e->kind, e->description};
  return s->SetEnvVar(texts);
}

void ManResetToolOptionStamps(CManWorkspace& workspace) {
  for (ManPos pos = workspace.GetFirstProjectPos(); pos;) {
    CManProject* p = workspace.GetNextProject(pos);
    // A null project gives a null start position, so the inner loop is skipped and p is not used.
    for (ManPos c = p != nullptr ? p->GetFirstConfigPos() : nullptr; c;)
      if (CManConfig* config = p->GetNextConfig(c)) config->RefreshToolOptionEntries(6, 0, -1);
  }
}
