/*
 * Keeps the state behind choosing a CPU information file, a chip kind and an MCU, and sends
 * outside calls of the handlers through the services object, message boxes aside. Choices run
 * downwards: a new file refills the chip kinds, and a new chip kind refills the MCUs. The entries
 * of list and the items of files hold the same paths in the same order, so add_entry and OnDelete
 * change both together. OnInitDialog has to run before the other handlers, since it builds those
 * lists. OnOK compares the choice with the values the caller put in, and only then overwrites them
 * and stores the user's files.
 */
#include "ide/manager/projectwindow/dialogs/mcu_change.h"

#include <algorithm>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/store/save_as.h"
#include "platform/nocase.h"

namespace {

namespace ids = man_mcu_ids;
constexpr uint32_t kMsgNoMcu = 8088, kMsgMcuChanged = 8329, kMsgFileChanged = 8682;
// The manager path where OnAdd opens the chooser; a successful add moves it to the folder of the
// new file.
constexpr int kAddFolderSlot = 12;
const char* csv_filter() {
  return ManInLanguage("CPU information file(*.csv)|*.csv|All(*.*)|*.*||", "CPU情報ﾌｧｲﾙ(*.csv)|*.csv|すべて(*.*)|*.*||");
}

// The combos and the file list are sorted lists.
void insert_sorted(ManListState& s, const std::string& text) {
  // The search relies on the items being in this order already, so a list filled another way must
  // be sorted before anything is inserted here.
  s.items.insert(std::upper_bound(s.items.begin(), s.items.end(), text, ManListSortsBefore), text);
}

void fill_sorted(ManListState& s, std::vector<std::string> items) {
  std::sort(items.begin(), items.end(), ManListSortsBefore);
  s.fill(std::move(items));
}

}  // namespace

std::vector<std::string> ManMcuChangeServices::installed_files() { return ManCpuInfoAccess::ListSeriesFiles(); }

std::vector<std::string> ManMcuChangeServices::added_files() {
  std::vector<std::string> files;
  ManReadCsvFileList(files);
  return files;
}

void ManMcuChangeServices::store_added_files(const std::vector<std::string>& files) { ManWriteCsvFileList(files); }
// With report false the check passes 0, which OnInitDialog uses to drop unusable files without a
// message for each one.
bool ManMcuChangeServices::usable(const std::string& path, bool report) {
  return ManCheckCpuInfoFile(path, report ? 1 : 0) != 0;
}

std::vector<std::string> ManMcuChangeServices::chip_kinds(const std::string& file) {
  std::vector<std::string> list;
  ManGetCpuInfoAccess().ListCpuInfoFamilies(file, list);
  return list;
}

std::vector<std::string> ManMcuChangeServices::mcus(const std::string& file, const std::string& chip_kind) {
  std::vector<std::string> list;
  ManGetCpuInfoAccess().ListCpuInfoChips(file, chip_kind, list);
  return list;
}

// Cancel, an empty answer and an empty first path all count as no choice, and path is then left as
// it was.
bool ManMcuChangeServices::choose_file(const std::string& start, std::string& path) {
  ManFileDialogRequest request = ManCustomFileDialog(true, "csv", {}, false, csv_filter());
  request.request.initial = start;
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty()) return false;
  path = paths.front();
  return true;
}

std::string ManMcuChangeServices::manager_path(int n) { return ManGetManagerPath(n); }
void ManMcuChangeServices::set_manager_path(int n, const std::string& path) { ManSetManagerPath(n, path); }

ManMcuChangeServices& ManDefaultMcuChangeServices() {
  static ManMcuChangeServices services;
  return services;
}

// Case is ignored, so "/cpu/A.csv" and "/cpu/a.csv" count as one file and the second is not listed
// again.
bool CManGuiMcuChange::in_list(const std::string& path) const {
  return std::any_of(list.begin(), list.end(), [&](const ListEntry& e) { return plat::equal_nocase(e.path, path); });
}

// Callers test in_list first, as nothing here stops a duplicate. Both insertions use the same
// ordering, which keeps list and files in step.
void CManGuiMcuChange::add_entry(const std::string& path, bool added) {
  const auto at = std::upper_bound(list.begin(), list.end(), path,
                                   [](const std::string& p, const ListEntry& e) { return ManListSortsBefore(p, e.path); });
  list.insert(at, ListEntry{path, added});
  insert_sorted(files, path);
}

void CManGuiMcuChange::OnInitDialog() {
  list.clear();
  files = {};
  // Installed files go in before the user's own. A path found in both is therefore listed as
  // installed, and can neither be deleted nor stored as an added file.
  for (const std::string& f : services_.installed_files())
    if (!in_list(f) && services_.usable(f, false)) add_entry(f, false);
  for (const std::string& f : services_.added_files())
    if (!in_list(f) && services_.usable(f, false)) add_entry(f, true);
  files.sel = files.find_exact(cpu_info_file);
  // A given file that neither source listed joins as one of the user's, so OnOK stores it with
  // them.
  if (files.sel < 0 && !cpu_info_file.empty() && services_.usable(cpu_info_file, false)) {
    add_entry(cpu_info_file, true);
    files.sel = files.find_exact(cpu_info_file);
  }
  // Without a usable given file the first one is shown, not empty lists.
  if (files.sel < 0 && !files.items.empty()) files.sel = 0;
  files.enabled = !files.items.empty();
  // The order matters: the file's chip kinds must be loaded before the given kind can be found,
  // and that kind's MCUs before the given MCU can be.
  OnFileChanged();
  if (const int k = chip_kinds.find_exact(chip_kind); k >= 0) chip_kinds.sel = k;
  OnChipKindChanged();
  if (const int m = mcus.find_exact(mcu); m >= 0) mcus.sel = m;
  delete_enabled = false;
}

void CManGuiMcuChange::OnFileChanged() {
  const std::string file = files.text();
  if (file.empty()) {
    chip_kinds = {};
    mcus = {};
    chip_kinds.enabled = mcus.enabled = false;
    return;
  }
  fill_sorted(chip_kinds, services_.chip_kinds(file));
  OnChipKindChanged();
}

void CManGuiMcuChange::OnChipKindChanged() {
  const std::string file = files.text();
  if (file.empty()) {
    chip_kinds = {};
    mcus = {};
    chip_kinds.enabled = mcus.enabled = false;
    return;
  }
  const std::string kind = chip_kinds.text();
  if (kind.empty()) {
    mcus = {};
    mcus.enabled = false;
    return;
  }
  fill_sorted(mcus, services_.mcus(file, kind));
  // Text typed against the previous MCU list is dropped, so OnOK cannot match it against the new
  // one.
  mcu_text.clear();
}

// One deletable row is enough, since OnDelete passes over the installed ones: with rows 0 and 3
// selected and only 3 added by the user, the button is enabled. Rows outside the list are ignored.
void CManGuiMcuChange::OnListSelection(const std::vector<int>& rows) {
  list_selection = rows;
  delete_enabled = std::any_of(rows.begin(), rows.end(), [this](int r) {
    return r >= 0 && r < static_cast<int>(list.size()) && list[static_cast<size_t>(r)].added;
  });
}

void CManGuiMcuChange::OnAdd() {
  std::string path;
  if (!services_.choose_file(services_.manager_path(kAddFolderSlot), path)) return;
  if (!services_.usable(path, true)) return;
  if (in_list(path)) return;
  add_entry(path, true);
  files.enabled = !files.items.empty();
  // Nothing was selected before, so the new file becomes the one shown and its chip kinds and MCUs
  // are loaded.
  if (files.sel < 0) {
    files.sel = files.find_exact(path);
    OnFileChanged();
  } else {
    files.sel = files.find_exact(files.text());
  }
  services_.set_manager_path(kAddFolderSlot, ManSplitPathParts(path, kManPartsDriveFolder));
}

void CManGuiMcuChange::OnDelete() {
  if (list_selection.empty()) return;
  // Erasing items shifts the indexes, so the file shown is kept by its text and looked up again
  // afterwards.
  const std::string remembered = files.text();
  std::vector<int> rows = list_selection;
  // Highest row first: with rows 1 and 3, erasing 3 leaves row 1 in place, while the other order
  // would move row 3 to 2.
  std::sort(rows.rbegin(), rows.rend());
  for (int r : rows) {
    if (r < 0 || r >= static_cast<int>(list.size()) || !list[static_cast<size_t>(r)].added) continue;
    const std::string path = list[static_cast<size_t>(r)].path;
    if (const int c = files.find_exact(path); c >= 0) files.items.erase(files.items.begin() + c);
    list.erase(list.begin() + r);
  }
  list_selection.clear();
  delete_enabled = false;
  files.enabled = !files.items.empty();
  files.sel = files.find_exact(remembered);
  // The file shown survived, so the chip kind and MCU already chosen stay untouched.
  if (files.sel >= 0) return;
  if (!files.items.empty()) files.sel = 0;
  // The file shown was deleted. The first remaining one replaces it, or, with none left,
  // OnFileChanged empties and disables both lower combos.
  if (!remembered.empty()) OnFileChanged();
}

bool CManGuiMcuChange::OnOK() {
  changed = 0;
  const std::string file = files.text(), kind = chip_kinds.text();
  std::string chosen = mcus.text();
  // Typed text counts only when no item is selected and it is found in the list; otherwise the
  // focus request points at the MCU field.
  if (mcus.sel < 0 && !mcu_text.empty()) {
    if (const int m = mcus.find_exact(mcu_text); m >= 0) {
      mcus.sel = m;
      chosen = mcu_text;
    } else {
      focus = ids::kMcuCombo;
    }
  }
  if (file.empty() || kind.empty() || chosen.empty()) {
    ManMessageBox(kMsgNoMcu, {}, {}, 0, kManIconExclamation);
    return false;
  }
  if (existing_project) {
    // A project that came without a chip kind is not treated as having changed it.
    const bool kind_changed = !chip_kind.empty() && !plat::equal_nocase(chip_kind, kind);
    if (kind_changed || !plat::equal_nocase(mcu, chosen)) {
      // Cancel leaves the dialog open with the caller's values as they were. Names differing only
      // in case do not get this far.
      if (ManMessageBox(kMsgMcuChanged, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) return false;
      changed = 1;
    } else if (!plat::equal_nocase(cpu_info_file, file)) {
      // Only the file differs here. Either answer lets the dialog close, and No simply leaves
      // changed at 0.
      changed = ManMessageBox(kMsgFileChanged, {}, {}, 0, kManBoxYesNo) == kManAnswerYes ? 1 : 0;
    }
  }
  // Written after the questions, because the comparisons above still need the old values.
  cpu_info_file = file;
  chip_kind = kind;
  mcu = chosen;
  std::vector<std::string> added;
  for (const ListEntry& e : list)
    if (e.added) added.push_back(e.path);
  services_.store_added_files(added);
  return true;
}

int ManRunMcuChange(CManGuiMcuChange& dialog) {
  ManMcuChangeRequest request;
  if (auto answer = ui::show_dialog("CManGuiMcuChange", &dialog, request)) return *answer;
  ManModalRequest modal;
  modal.template_id = man_mcu_ids::kDialog;
  modal.data = &dialog;
  return ManGetHost().modal(modal);
}
