/*
 * Runs the debug page of the project settings: general options, the list of set-up files and the
 * Boot ROM folders. Each part shows the shared CDbgOptionWork record, writes a user's change into
 * it and marks it, then has the page's owner apply it, so Apply comes after the record is
 * complete. The set-up part keeps its list, combo and paths in one order, so that one index serves
 * all three. It creates and copies files at once, while a removal is only noted in the record.
 * Refresh fills the state the handlers index and has to run before them.
 */
#include "ide/manager/project_settings/pages/dbg/dbg_page.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <span>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_texts.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/store/save_as.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace {

namespace ids = man_dbg_page_ids;
constexpr uint32_t kMsgBadName = 8077, kMsgTwice = 8094, kMsgNoSelection = 8095, kMsgNoTitle = 8098,
                   kMsgCannotCopy = 8056, kMsgNotFound = 8057, kMsgCreate = 8059;
constexpr int kAliasPathSlot = 7, kSetupPathSlot = 4;
constexpr size_t kParamsLimit = 259, kNameLimit = 255;
constexpr std::string_view kNameForbidden = "\\/:;*?\"<>|";

// Only the low 16 bits of the language id are compared.
bool japanese() { return (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese; }

// The limit grows with the text: 300 stored characters against a limit of 259 give 300, while 20
// characters leave it at 259.
void show(ManEditState& e, const std::string& text, size_t limit) {
  e.text = text;
  e.limit = std::max(limit, text.size());
}

// Whether two paths name one file that exists.
bool same_file(const std::string& a, const std::string& b) {
  // Device and inode together identify a file, so two spellings of a path or two hard links count
  // as one. stat follows symbolic links, and a missing file on either side gives false.
  struct stat sa{}, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// lstat looks at the name itself, so a symbolic link whose target is gone still counts as taken.
bool exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The file copied whole to a destination no file stands at: it appears
// there only when complete, so a failed copy leaves nothing behind.
bool copy_new_file(const std::string& from, const std::string& to) {
  plat::InputFile in;
  if (in.read(from) != plat::InputFault::kNone) return false;
  const std::span<const uint8_t> bytes = in.bytes();
  plat::OutputFile::Options options;
  // The callers' exists test and this copy are separate steps, and a file may appear in between,
  // so the refusal to replace is asked for here as well.
  options.no_replace = true;
  options.sync = true;
  plat::OutputFile out;
  if (!out.open(to, "wb", options)) return false;
  // An empty source has nothing to write and counts as written. Otherwise a short count from
  // fwrite, as on a full disk, reaches finish as a failure.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  return out.finish(written);
}

std::string name_of(const std::string& path) { return ManSplitPathParts(path, kManPartName); }

// The shared list's rules but for a folder of blanks, which is no folder.
ManPathListRules boot_rom_rules() {
  ManPathListRules rules;
  rules.empty_message = kManMsgBadFolderPath;
  return rules;
}

}  // namespace

// ---- services

bool ManDbgPageServices::choose_file(const std::string& filter, const std::string& folder, std::string& path) {
  const ManFileDialogRequest request = ManCustomFileDialog(true, {}, folder, false, filter);
  std::vector<std::string> paths;
  // path is changed only after a first, non-empty choice, so a cancelled dialog leaves the
  // caller's text alone.
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty()) return false;
  path = paths.front();
  return true;
}

bool ManDbgPageServices::choose_folder(std::string& folder) { return ManBrowseForFolder(folder) != 0; }

bool ManDbgPageServices::prepare_wizard(ManChipList* cpu_info) {
  const std::string definitions = ManGetIceDefinitionFile();
  // The chip is the working copy's, of the configuration the dialog edits
  // (not applied yet, and not the active one's, maybe); without one, that
  // of the active configuration.
  const std::string name = cpu_info != nullptr ? ManGetSetupDbgName(*cpu_info) : ManGetSetupDbgName();
  if (ManReadDebuggerListIni(name.c_str(), definitions.c_str()) == -1) return false;
  int32_t speed = 0;
  // A speed is looked up only while none is set. If the lookup fails the rate stays 0 and the
  // wizard may still run; only an unreadable debugger list stops it.
  if (ManSetupGetBaudRate() == 0 &&
      (cpu_info != nullptr ? ManGetSetupInt(speed, *cpu_info) : ManGetChipMainFreq(speed)) == 1)
    ManSetupSetBaudRate(speed);
  return true;
}

int ManDbgPageServices::run_wizard(const std::string& path) { return ManRunSetupWizard(path); }

std::string ManDbgPageServices::debugger_dll_type() { return ManSetupDebuggerDllType(); }

bool ManDbgPageServices::is_boot_rom_chip(const ManChipList* cpu_info) {
  // Item 1 of the record is the chip's family.
  if (cpu_info == nullptr) return false;
  // The first GetNext merely steps over item 0. In a record with a single item p is then null, and
  // the test of p before the second GetNext ends in false.
  ManPos p = cpu_info->GetHeadPosition();
  if (p != nullptr) cpu_info->GetNext(p);
  return p != nullptr && !ManGetCpuSeries().IsNotFxFamily(cpu_info->GetNext(p)->text);
}

std::string ManDbgPageServices::tool_install_dir() { return ManGetToolInstallDir(); }

ManDbgPageServices& ManDefaultDbgPageServices() {
  // Built at the first call and kept to the end of the program, so a page may hold the reference
  // for as long as it lives.
  static ManDbgPageServices services;
  return services;
}

// ---- page

CManGuiTolOptDbg::CManGuiTolOptDbg(ManDbgPageServices& services)
    : CManGuiToolPageOf(ManDbgPageTemplate(), kManPageDebug), services_(services) {
  ManRegisterDbgPageTexts();
}

bool CManGuiTolOptDbg::OnInitDialog() {
  CManGuiToolCategoryPage::OnInitDialog();
  Refresh(member_mode() ? kManLevelMembers : kManLevelOneProject);
  return true;
}

// The handlers change the record first and call this last. Without an owner nothing is applied and
// the change just stays in the record.
void CManGuiTolOptDbg::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageDebug);
}

void CManGuiTolOptDbg::EnableApply() {
  if (CManToolPageOwner* o = owner()) o->EnableApply(true);
}

bool CManGuiTolOptDbg::Debugging() const {
  const CManToolPageOwner* o = owner();
  return o != nullptr && o->IsDebugging();
}

// The base part is built before the three sub-dialogs, so the page they take by reference already
// has its services.
CManGuiTolOptDbgSeries::CManGuiTolOptDbgSeries(ManDbgPageServices& services)
    : CManGuiTolOptDbg(services), general(*this), setup(*this), boot_rom(*this) {
  // The title of the General page, in the words of this module's tables.
  AddCategory(std::string(ui::translated(ManDbgGeneralTemplate(), "General")), general, ids::kGeneral);
  AddCategory(std::string(ui::translated("Set-up")), setup, ids::kSetup);
  AddCategory("Boot ROM", boot_rom, ids::kBootRom);
  AddPendingEntry(boot_rom);
}

// ---- general

CManGuiTolOptDbgGeneral::CManGuiTolOptDbgGeneral(CManGuiTolOptDbg& page) : CManGuiToolSubDialog(page), dbg_(page) {
  // PATH_MAX counts the closing zero byte, so the longest path is one character shorter.
  alias.limit = PATH_MAX - 1;
  params.limit = kParamsLimit;
}

void CManGuiTolOptDbgGeneral::Refresh() {
  if (IsSheetFailed()) return;
  const CDbgOptionWork* w = dbg_.work();
  // The alias file is a path: it takes what the system takes. A longer
  // stored text than typing may reach is shown and kept whole.
  show(params, w != nullptr ? w->parameters : std::string(), kParamsLimit);
  show(alias, w != nullptr ? w->alias_file : std::string(), PATH_MAX - 1);
}

void CManGuiTolOptDbgGeneral::OnEditChanged(int id, const std::string& text) {
  ManEditState* e = id == ids::kAlias ? &alias : id == ids::kParams ? &params : nullptr;
  if (e == nullptr) return;
  // The field's text is kept in every case, but the record is left alone while the page is
  // initialising, so filling the fields does not count as an edit by the user.
  e->text = text;
  if (dbg_.initialising() || IsSheetFailed()) return;
  CDbgOptionWork* w = dbg_.work();
  if (w == nullptr) return;
  // The alias path loses its outer blanks in the record while the field still shows them; the
  // parameters are stored exactly as typed.
  if (id == ids::kAlias)
    w->SetAliasFile(ManTrim(text));
  else
    w->SetOtherParameters(text);
  // Typing only enables the Apply button. The change is applied by OnEditKillFocus when the field
  // is left, not at each key.
  dbg_.EnableApply();
  dbg_.MarkPageModified();
}

void CManGuiTolOptDbgGeneral::OnEditKillFocus(int id, bool towards_dialog) {
  const CDbgOptionWork* w = dbg_.work();
  if (towards_dialog || w == nullptr || IsSheetFailed()) return;
  const uint32_t item = id == ids::kAlias ? kDbgItemAliasFile : id == ids::kParams ? kDbgItemParameters : 0;
  // A field left without an edit has no change noted, so moving through the page applies nothing.
  if (item != 0 && w->changes.Has(kDbgGroupParameters, item)) dbg_.Apply();
}

void CManGuiTolOptDbgGeneral::OnBrowse() {
  if (IsSheetFailed()) return;
  const char* filter = japanese() ? "ｴｲﾘｱｽﾌｧｲﾙ(*.lst)|*.lst|すべて(*.*)|*.*||" : "Alias files (*.lst)|*.lst|All (*.*)|*.*||";
  std::string path;
  if (!dbg_.services().choose_file(filter, ManGetManagerPath(kAliasPathSlot), path) || path.empty()) return;
  // The same slot gives the dialog its starting folder above, so the next browse opens where this
  // one ended.
  ManSetManagerPath(kAliasPathSlot, ManSplitPathParts(path, kManPartsDriveFolder));
  show(alias, "\"" + path + "\"", PATH_MAX - 1);
  dbg_.FocusControl(ids::kAlias);
  if (CDbgOptionWork* w = dbg_.work()) {
    // A chosen file keeps its quotes: a path with blanks stays one word.
    w->SetAliasFile(alias.text);
    dbg_.Apply();
  }
  dbg_.MarkPageModified();
}

bool CManGuiTolOptDbgGeneral::OnEnter(int focused_id) {
  if (focused_id != ids::kAliasBrowse || IsSheetFailed()) return false;
  OnBrowse();
  return true;
}

// ---- set-up list

CManGuiTolOptDbgSetup::CManGuiTolOptDbgSetup(CManGuiTolOptDbg& page) : CManGuiToolSubDialog(page), dbg_(page) {
  name.limit = kNameLimit;
}

CDbgOptionWork* CManGuiTolOptDbgSetup::work() const { return dbg_.work(); }

// Only the folder of base_path is used: with /p/app.cfg as base and run as name, the result is
// /p/run.sup.
std::string CManGuiTolOptDbgSetup::PathOfName(const std::string& typed) const {
  return ManSplitPathParts(base_path, kManPartsDriveFolder) + typed + ".sup";
}

// The entry goes before the first one it sorts ahead of, or to the end: b put into a, c gets index
// 1. Callers insert the path at the returned index, which keeps paths parallel to the list.
int CManGuiTolOptDbgSetup::insert_sorted(ManListState& l, const std::string& entry) {
  const auto at = std::find_if(l.items.begin(), l.items.end(), [&](const std::string& s) { return ManListSortsBefore(entry, s); });
  const int index = static_cast<int>(at - l.items.begin());
  l.items.insert(at, entry);
  return index;
}

void CManGuiTolOptDbgSetup::Refresh() {
  // Everything is emptied before the tests below, so a page without a record, or with a failed
  // sheet, shows nothing left over from an earlier configuration.
  list = {};
  combo = {};
  paths.clear();
  name.text.clear();
  base_path.clear();
  active.clear();
  CDbgOptionWork* w = work();
  if (IsSheetFailed() || w == nullptr) return;
  base_path = w->setup_base_path;
  const bool usable = !base_path.empty() && !dbg_.Debugging();
  for (int id : {ids::kListLabel, ids::kNameLabel, ids::kActiveLabel, ids::kNew, ids::kCopy, ids::kRename,
                 ids::kWizard, ids::kRemove})
    control(id).enabled = usable;
  list.enabled = combo.enabled = name.enabled = usable;
  if (!usable) return;
  for (const std::string& path : w->setup_names) {
    // The record's names may come in any order; the index of the sorted insertion puts each path
    // beside its name.
    const int index = insert_sorted(list, name_of(path));
    insert_sorted(combo, name_of(path));
    paths.insert(paths.begin() + index, path);
  }
  active = w->valid_setup_name;
  show_active();
  UpdateButtons();
}

void CManGuiTolOptDbgSetup::UpdateButtons() {
  // A disabled sub-dialog (no folder, a session running) stays so.
  const bool named = name.enabled && !name.text.empty(), selected = name.enabled && list.sel >= 0;
  control(ids::kNew).enabled = control(ids::kCopy).enabled = named;
  control(ids::kWizard).enabled = control(ids::kRemove).enabled = selected;
  control(ids::kRename).enabled = named && selected;
}

// Reports the problem itself and, for a bad name, moves the focus to the name field, so the
// handlers simply return on false. When renaming with an empty list it refuses without a message.
bool CManGuiTolOptDbgSetup::CheckNewName(bool renaming) {
  // Without the configuration's folder a name has no place to go.
  if (base_path.empty()) return false;
  if (renaming && list.sel < 0) {
    if (!list.items.empty()) ManMessageBox(kMsgNoSelection);
    return false;
  }
  const std::string typed = ManTrim(name.text);
  uint32_t message = 0;
  if (typed.empty()) {
    message = kMsgNoTitle;
  } else if (ManFindAnyOf(typed, kNameForbidden) != std::string::npos) {
    // The name becomes a file of the project's folder: a separator in it
    // would place the file elsewhere.
    message = kMsgBadName;
  } else {
    // When renaming, the selected entry is not compared with itself, so Run may become run. Any
    // other entry equal but for letter case is a duplicate.
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
      if ((!renaming || i != list.sel) && ManEqualNoCase(list.items[static_cast<size_t>(i)], typed)) message = kMsgTwice;
  }
  if (message == 0) return true;
  ManMessageBox(message);
  dbg_.FocusControl(ids::kName);
  return false;
}

// Needs a record: work() is not tested here, nor in note_affected and note_made, so the handlers
// test it before they call any of the three.
bool CManGuiTolOptDbgSetup::prepare() { return dbg_.services().prepare_wizard(work()->cpu_info); }

void CManGuiTolOptDbgSetup::note_affected(const std::string& path) { work()->affected_setups.push_back(path); }

void CManGuiTolOptDbgSetup::note_made(const std::string& path) { work()->made_setups.push_back(path); }

// Enters a file into the list, paths, the record and the combo, selects it and applies the record.
// Callers put the file on disk first and must have a record.
void CManGuiTolOptDbgSetup::add_entry(const std::string& path) {
  CDbgOptionWork* w = work();
  const int index = insert_sorted(list, name_of(path));
  list.sel = index;
  paths.insert(paths.begin() + index, path);
  auto& files = w->setup_names;
  // The record's list need not be sorted like the page's, so the index is only a wish and is
  // capped: index 3 in a list of 2 inserts at the end, at 2.
  files.insert(files.begin() + std::min<size_t>(static_cast<size_t>(index), files.size()), path);
  w->MarkSetupListChanged();
  insert_sorted(combo, name_of(path));
  // With no active set-up the added one takes that role; an existing choice is not disturbed.
  if (active.empty()) {
    active = path;
    w->SetActiveSetup(active);
  }
  show_active();
  note_affected(path);
  dbg_.Apply();
}

void CManGuiTolOptDbgSetup::show_active() {
  // The place in paths is also the place in the combo, so this must run after both have been
  // updated. An active path that is not listed leaves the combo without a selection.
  const auto it = std::find(paths.begin(), paths.end(), active);
  combo.sel = it != paths.end() ? static_cast<int>(it - paths.begin()) : -1;
}

bool CManGuiTolOptDbgSetup::copy_in(const std::string& from, const std::string& to) {
  // An occupied destination is refused before the source is read. Both failures are reported here,
  // so callers need only return.
  if (exists(to)) {
    ManMessageBox(kMsgTwice);
    dbg_.FocusControl(ids::kName);
    return false;
  }
  if (!copy_new_file(from, to)) {
    ManMessageBox(kMsgCannotCopy, {}, to);
    return false;
  }
  return true;
}

// Common end of the list handlers: the name field takes the selected entry's name or is emptied,
// and the buttons follow. It comes last because it reads the final selection.
void CManGuiTolOptDbgSetup::settle() {
  name.text = list.sel >= 0 ? list.items[static_cast<size_t>(list.sel)] : std::string();
  dbg_.FocusControl(ids::kName);
  UpdateButtons();
}

// Erases the first match, searching from the given place round the whole list: from 2 in a list of
// 3 tries 2, 0, 1. Paths that differ only in letter case both match, so the starting place decides
// which one goes. In an empty list the loop never runs, and the remainder by n is never taken.
void CManGuiTolOptDbgSetup::remove_from_record(const std::string& path, int from) {
  auto& files = work()->setup_names;
  const size_t n = files.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = (std::min<size_t>(static_cast<size_t>(std::max(from, 0)), n) + k) % n;
    if (ManEqualNoCase(files[i], path)) {
      files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void CManGuiTolOptDbgSetup::OnNew() {
  if (IsSheetFailed() || !CheckNewName(false)) return;
  const std::string path = PathOfName(name.text);
  // The wizard would write over a file already there (another
  // configuration's set-up, one taken off the list) without a word.
  if (exists(path)) {
    ManMessageBox(kMsgTwice);
    dbg_.FocusControl(ids::kName);
    return;
  }
  if (work() != nullptr) {
    if (!prepare()) return;
    ManDbgPageServices& s = dbg_.services();
    // Any result but 1 leaves the list and the record as they were, and the typed name stays for
    // another try.
    if (s.run_wizard(path) != 1) return;
    // Noted before add_entry, because that call ends by applying the record.
    note_made(path);
    if (s.debugger_dll_type().empty()) ManSetupMarkMcuChanged(path.c_str());
    add_entry(path);
  }
  settle();
}

void CManGuiTolOptDbgSetup::OnCopy() {
  if (IsSheetFailed() || !CheckNewName(false)) return;
  const char* filter =
      japanese() ? "ｾｯﾄｱｯﾌﾟﾌｧｲﾙ(*.sup)|*.sup|すべて(*.*)|*.*||" : "Set-up files (*.sup)|*.sup|All (*.*)|*.*||";
  std::string chosen;
  if (!dbg_.services().choose_file(filter, ManGetManagerPath(kSetupPathSlot), chosen) || chosen.empty()) return;
  // Remembered as soon as a file is chosen, even if the copy below is refused.
  ManSetManagerPath(kSetupPathSlot, ManSplitPathParts(chosen, kManPartsDriveFolder));
  const std::string dest = PathOfName(name.text);
  // The file already at the destination is only listed. Any other file
  // there (another configuration's set-up, one taken off the list) is
  // never replaced.
  if (dest != chosen && !same_file(dest, chosen)) {
    if (ManCheckFileExists(chosen, 0) != 1) {
      ManMessageBox(kMsgNotFound, {}, chosen);
      return;
    }
    if (!copy_in(chosen, dest)) return;
    // Only a fresh copy is noted as made; a file that already stood at the destination is not.
    if (work() != nullptr) note_made(dest);
  }
  if (work() != nullptr) add_entry(dest);
  settle();
}

void CManGuiTolOptDbgSetup::OnWizard() {
  if (IsSheetFailed() || list.items.empty()) return;
  if (list.sel < 0) {
    ManMessageBox(kMsgNoSelection);
    return;
  }
  if (CDbgOptionWork* w = work(); w != nullptr && prepare() &&
                                  dbg_.services().run_wizard(paths[static_cast<size_t>(list.sel)]) == 1) {
    // No path changes here, but the wizard has worked on the file behind the entry, so the list is
    // marked before it is applied.
    w->MarkSetupListChanged();
    dbg_.Apply();
  }
  settle();
}

void CManGuiTolOptDbgSetup::OnRename() {
  if (IsSheetFailed() || !CheckNewName(true)) return;
  CDbgOptionWork* w = work();
  if (w == nullptr) return settle();
  const int old_index = list.sel;
  // A copy, not a reference: the element is erased from paths below, while the old path is needed
  // to the end.
  const std::string old_path = paths[static_cast<size_t>(old_index)];
  const std::string new_path = PathOfName(name.text);
  // Paths compare exactly: a name differing only in letter case is
  // another file here, and the list must name the file that exists.
  if (old_path != new_path) {
    // A listed file may be gone from the disk. With the user's consent the wizard makes it anew
    // under the old name, and the copy below then gives it the new one.
    if (!exists(old_path)) {
      if (ManMessageBox(kMsgCreate, {}, "\n" + new_path, 0, kManBoxYesNo) != kManAnswerYes) return;
      if (!prepare()) return;
      if (dbg_.services().run_wizard(old_path) != 1) {
        // Exactly the file the wizard may have begun, never a pattern.
        if (exists(old_path) && ::unlink(old_path.c_str()) != 0) ManMessageBox(kManMsgCannotDelete, {}, old_path);
        return;
      }
      note_made(old_path);
    }
    // Where the file system ignores letter case, Run.sup and run.sup are one file; a copy would be
    // refused as a duplicate, so only the lists change.
    if (!same_file(old_path, new_path)) {
      // The rename is done by copying, and nothing in this method deletes the old file after a
      // successful copy.
      if (!copy_in(old_path, new_path)) return;
      note_made(new_path);
    }
  }
  // The old entry goes first, so that the new place is found among the others: renaming a to z in
  // a, m gives index 1, where a list still holding a would give 2.
  list.items.erase(list.items.begin() + old_index);
  paths.erase(paths.begin() + old_index);
  const int index = insert_sorted(list, name_of(new_path));
  list.sel = index;
  paths.insert(paths.begin() + index, new_path);
  remove_from_record(old_path, old_index);
  auto& files = w->setup_names;
  files.insert(files.begin() + std::min<size_t>(static_cast<size_t>(index), files.size()), new_path);
  w->MarkSetupListChanged();
  // The combo has not been touched yet and still has the old order, so old_index is right for it.
  combo.items.erase(combo.items.begin() + old_index);
  insert_sorted(combo, name_of(new_path));
  // The active set-up is known by its path and has to follow the rename, or show_active would no
  // longer find it.
  if (old_path == active) {
    active = new_path;
    w->SetActiveSetup(active);
  }
  show_active();
  note_affected(old_path);
  note_affected(new_path);
  dbg_.Apply();
  settle();
}

void CManGuiTolOptDbgSetup::OnRemove() {
  if (IsSheetFailed() || list.items.empty()) return;
  if (list.sel < 0) {
    ManMessageBox(kMsgNoSelection);
    return;
  }
  CDbgOptionWork* w = work();
  if (w == nullptr) return settle();
  const int index = list.sel;
  // Copied because the element is erased from paths while its text is still needed for the record
  // and the active test.
  const std::string path = paths[static_cast<size_t>(index)];
  note_affected(path);
  // The commit deletes it from the disk unless a list still holds it.
  w->delete_list.push_back(path);
  list.items.erase(list.items.begin() + index);
  // No neighbour is selected in its place: settle then empties the name field and disables Remove,
  // so a repeated press does not take the next entry.
  list.sel = -1;
  paths.erase(paths.begin() + index);
  remove_from_record(path, index);
  w->MarkSetupListChanged();
  combo.items.erase(combo.items.begin() + index);
  // Tested after the erasure, so that the path just removed cannot be picked again as the active
  // one.
  if (path == active) {
    // The first remaining one in name order takes over, or none.
    active = paths.empty() ? std::string() : paths.front();
    w->SetActiveSetup(active);
  }
  show_active();
  dbg_.Apply();
  settle();
}

void CManGuiTolOptDbgSetup::OnActiveChosen(int index) {
  if (IsSheetFailed() || index < 0 || index >= static_cast<int>(paths.size())) return;
  combo.sel = index;
  active = paths[static_cast<size_t>(index)];
  if (CDbgOptionWork* w = work()) {
    w->SetActiveSetup(active);
    dbg_.Apply();
  }
}

void CManGuiTolOptDbgSetup::OnListSelected(int index) {
  if (IsSheetFailed()) return;
  // An index outside the list clears the selection but leaves the typed name, so New and Copy
  // remain possible with it.
  list.sel = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
  if (list.sel >= 0) name.text = list.items[static_cast<size_t>(list.sel)];
  UpdateButtons();
}

void CManGuiTolOptDbgSetup::OnNameChanged(const std::string& text) {
  name.text = text;
  UpdateButtons();
}

void CManGuiTolOptDbgSetup::OnNameFocus(bool gained) { default_button = gained ? ids::kNew : ids::kOk; }

bool CManGuiTolOptDbgSetup::OnEnter(int focused_id) {
  if (IsSheetFailed()) return false;
  // Enter in the name field stands for New, in line with the default button that OnNameFocus sets.
  const int button = focused_id == ids::kName ? ids::kNew : focused_id;
  // Enter must not start what a disabled button would refuse, such as any change to the list
  // during a debug session.
  if (!control(button).enabled || !name.enabled) return false;
  switch (button) {
    case ids::kNew: OnNew(); return true;
    case ids::kCopy: OnCopy(); return true;
    case ids::kRename: OnRename(); return true;
    case ids::kWizard: OnWizard(); return true;
    case ids::kRemove: OnRemove(); return true;
    default: return false;
  }
}

// ---- Boot ROM

CManGuiTolOptDbgBootRom::CManGuiTolOptDbgBootRom(CManGuiTolOptDbg& page)
    : CManGuiToolListEditor(page),
      paths({ids::kPath, ids::kPathBrowse, ids::kPathAdd, ids::kPathDelete, ids::kPathUp, ids::kPathDown,
             ids::kPathList},
            boot_rom_rules()),
      dbg_(page) {
  // Checked as the build will read it, stored as typed.
  paths.expand = [this](const std::string& text) {
    CManToolPageOwner* o = dbg_.owner();
    return o != nullptr ? o->ExpandOptionText(text) : text;
  };
  paths.on_list_changed = [this] {
    // Refresh binds paths to the record's own list, so the change is only marked and applied here,
    // not copied.
    if (CDbgOptionWork* w = dbg_.work()) {
      w->MarkBootRomPathsChanged();
      dbg_.Apply();
    }
  };
  paths.on_focus = [this](int control) { dbg_.FocusControl(control); };
}

// The two texts are joined without a separator, so the install folder has to end in one: /t/ gives
// /t/BootROM.
std::string CManGuiTolOptDbgBootRom::DefaultPath() const { return dbg_.services().tool_install_dir() + "BootROM"; }

// The order of the tests matters: items() is indexed last, after paths.DeleteEnabled() has agreed,
// since a selection of -1 would turn into a huge index. The default folder cannot be deleted,
// whatever its letter case.
bool CManGuiTolOptDbgBootRom::DeleteEnabled() const {
  const int sel = paths.selection();
  return usable && paths.DeleteEnabled() &&
         !ManEqualNoCase(paths.items()[static_cast<size_t>(sel)], DefaultPath());
}

void CManGuiTolOptDbgBootRom::Refresh() {
  CDbgOptionWork* w = dbg_.work();
  if (IsSheetFailed() || w == nullptr) return;
  usable = w->cpu_info != nullptr && dbg_.services().is_boot_rom_chip(w->cpu_info);
  run_mode.items = {std::string(ui::translated("Always run")), std::string(ui::translated("Ask")),
                    std::string(ui::translated("Never run"))};
  run_mode.enabled = usable;
  if (!usable) {
    // Nothing of the record is shown or touched for such a chip.
    paths.Bind(&none_);
    paths.Refresh(false);
    run_mode.sel = -1;
    return;
  }
  const int mode = w->boot_rom_execution;
  // A stored mode outside 0 to 2 is shown as 1, Ask. The record itself is not corrected: a stored
  // 5 stays 5 until the user picks a mode.
  run_mode.sel = mode >= 0 && mode <= 2 ? mode : 1;
  paths.Bind(&w->boot_rom_paths);
  paths.Refresh(true);
  entry_edited = 0;
}

void CManGuiTolOptDbgBootRom::after_change() {
  dbg_.MarkPageModified();
  entry_edited = 0;
}

// Gives nonzero when the list took the entry, and 0 when it was refused or the part is not in use.
int CManGuiTolOptDbgBootRom::CommitBootRomEntry() {
  if (IsSheetFailed() || !usable) return 0;
  // A folder the system cannot name is refused before the list's checks;
  // one that does not exist yet is taken, for the user to make.
  if (CManToolPageOwner* o = dbg_.owner(); o != nullptr) {
    const std::string typed = ManTrim(paths.entry());
    // Both lengths are tested, because a short text can grow past the limit when it is expanded.
    // The limit counts the closing zero byte, so a text of exactly PATH_MAX characters is already
    // too long.
    if (typed.size() >= PATH_MAX || o->ExpandOptionText(typed).size() >= PATH_MAX) {
      ManMessageBox(kManMsgBadFolderPath, {}, typed.substr(0, 80) + "...");
      dbg_.FocusControl(ids::kPath);
      return 0;
    }
  }
  const int taken = paths.OnAdd();
  // After a refusal entry_edited keeps its value, so the typed text still counts as waiting to be
  // added.
  if (taken) after_change();
  return taken;
}

void CManGuiTolOptDbgBootRom::OnAdd() { CommitBootRomEntry(); }

void CManGuiTolOptDbgBootRom::OnEntryChanged(const std::string& text) {
  if (IsSheetFailed() || !usable) return;
  paths.OnEntryChanged(text);
  entry_edited = 1;
}

void CManGuiTolOptDbgBootRom::OnSelect(int index) {
  if (IsSheetFailed() || !usable) return;
  paths.OnSelect(index);
  // The user picked an existing entry, so nothing typed is waiting to be added any more.
  entry_edited = 0;
}

void CManGuiTolOptDbgBootRom::OnDelete() {
  if (IsSheetFailed() || !usable) return;
  // The default folder stays wherever the user moved it.
  if (paths.selection() >= 0 && !DeleteEnabled()) return;
  paths.OnDelete();
  after_change();
}

void CManGuiTolOptDbgBootRom::OnUp(int focused) {
  if (IsSheetFailed() || !usable) return;
  paths.OnUp(focused);
  // Moving an entry does not settle a half-typed one, so entry_edited is left alone, unlike in
  // after_change.
  dbg_.MarkPageModified();
}

void CManGuiTolOptDbgBootRom::OnDown(int focused) {
  if (IsSheetFailed() || !usable) return;
  paths.OnDown(focused);
  dbg_.MarkPageModified();
}

void CManGuiTolOptDbgBootRom::OnBrowse() {
  if (IsSheetFailed() || !usable) return;
  // The dialog is given the folder in the entry field, and the chosen one only replaces that text;
  // it joins the list when it is added.
  std::string folder = paths.entry();
  if (dbg_.services().choose_folder(folder)) paths.OnEntryChanged(folder);
}

void CManGuiTolOptDbgBootRom::OnRunModeChosen(int index) {
  if (IsSheetFailed() || !usable || index < 0 || index > 2) return;
  run_mode.sel = index;
  if (CDbgOptionWork* w = dbg_.work()) {
    // The index is stored as the mode: 0 Always run, 1 Ask, 2 Never run. Reordering the items in
    // Refresh would change the meaning of stored values.
    w->SetBootRomMode(index);
    dbg_.Apply();
  }
  dbg_.MarkPageModified();
}

bool CManGuiTolOptDbgBootRom::OnEnter(int focused_id) {
  if (IsSheetFailed() || !usable) return false;
  if (focused_id == ids::kPathBrowse) {
    OnBrowse();
    return true;
  }
  if (focused_id == ids::kPathDelete) {
    if (!DeleteEnabled()) return false;
    OnDelete();
    return true;
  }
  // Enter in the path field works like the Add button. True is returned even if the entry is then
  // refused, since the key has been dealt with.
  if (focused_id == ids::kPath || focused_id == ids::kPathAdd) {
    if (!paths.AddEnabled()) return false;
    CommitBootRomEntry();
    return true;
  }
  return paths.OnReturn(focused_id);
}
