/*
 * Runs the sheet that asks for a new project or a new workspace, and then creates what was asked
 * for. Each page edits its own fields, and a successful OnApply copies them into the result fields
 * that the functions at the end read, so those functions need a sheet that was closed with OK. The
 * sheet remembers which page was last active, and this decides both which page checks its input
 * and what ManCreateFromNewSheet makes. A typed name carries the directory along with it, and also
 * the target while that still matches the earlier name. AddPages has to come before the project
 * page is initialised, because that page reads the sheet's flags.
 */
#include "ide/manager/projectwindow/dialogs/new_sheet.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/projectwindow/dialogs/mcu_change.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/nocase.h"

namespace {

namespace ids = man_new_ids;

constexpr uint32_t kMsgNoProjectName = 8074, kMsgNoProjectDir = 8075, kMsgNoTarget = 8076, kMsgBadName = 8077,
                   kMsgBadTarget = 8078, kMsgBadDirectory = 8079, kMsgNoWorkspaceName = 8081, kMsgNoMcu = 8088,
                   kMsgNoWorkspaceDir = 8093, kMsgOtherInterface = 8702;
// The comma the messages list stays allowed: existing projects may hold one.
constexpr std::string_view kNameForbidden = "\\/:;*?\"<>|";
// Unlike the set for names, this one lets backslash, slash and colon through, as a path is built
// with them.
constexpr std::string_view kPathForbidden = ";*?\"<>|";
// The option read by multi_cpu_file; while it is 0 the project page hides its MCU button.
constexpr int kOptionMultiCpuFile = 14;

// Only spaces and tabs are cut, and text made of nothing else becomes empty. For two spaces, app
// and one space, b is 2 and e is 4, so three characters are kept.
std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool holds_any(const std::string& s, std::string_view chars) { return s.find_first_of(chars) != std::string::npos; }

bool ends_with_nocase(const std::string& s, const std::string& tail) {
  // The length test has to come first, or the subtraction would wrap round for a text shorter than
  // the tail.
  return s.size() >= tail.size() && plat::equal_nocase(std::string_view(s).substr(s.size() - tail.size()), tail);
}

// The separator is added first so that the text is resolved as a folder, and again afterwards
// because the resolved path may lack it. When no full path can be made, the text itself is used.
std::string full_folder(const std::string& text, const std::string& base) {
  std::string dir = text;
  ManEnsureTrailingBackslash(dir);
  std::string full;
  if (!ManMakeFullPath(dir, full, base)) full = dir;
  ManEnsureTrailingBackslash(full);
  return full;
}

// Whether files may be made in folder: it, or the nearest level of it
// that exists, must let this user write there.
bool folder_writable(std::string folder) {
  // Climbs one level at a time: for /home/u/a/b with only /home/u present, a/b and a are passed
  // over and /home/u is tested. Making an entry in a folder takes both write and search
  // permission, hence both bits.
  while (!folder.empty()) {
    ManRemoveTrailingBackslash(folder);
    if (::access(folder.c_str(), F_OK) == 0) return ::access(folder.c_str(), W_OK | X_OK) == 0;
    const size_t slash = folder.rfind('/');
    // A relative name with no level left to test is not refused here.
    if (slash == std::string::npos) return true;
    // When the only slash left is the leading one, it is kept, so the climb ends at the root and
    // not at an empty text.
    folder.resize(slash == 0 ? 1 : slash);
    if (folder == "/") return ::access("/", W_OK | X_OK) == 0;
  }
  return true;
}

// 8041 for a path that cannot be a folder, or one where nothing can be
// written (a read-only folder, or a missing one below it, would fail only
// after the sheet had closed); a missing one made level by level (its own
// message when that fails). True when it exists at the end.
bool ensure_folder(const std::string& folder) {
  const int state = ManCheckDirectoryPath(folder);
  // PATH_MAX counts the closing null character, so a path of exactly that length is already too
  // long.
  if (state < 0 || folder.size() >= PATH_MAX || !folder_writable(folder)) {
    ManMessageBox(kManMsgBadFolderPath, {}, "\n" + folder);
    return false;
  }
  if (state == 1) return true;
  return ManCreateDirectoryPath(folder) == 1;
}

// The checks both pages make of their name and directory, in order; the
// folder made when missing. False at the first failure, its field focused.
struct NameChecks {
  // The pages share their checks and differ only in these values: the messages for an empty name
  // or directory, and the fields that get the focus.
  uint32_t no_name;
  int name_field;
  uint32_t no_directory;
  int directory_field;
};
bool check_name_and_folder(ui::PropertyPage& page, const std::string& name, const std::string& directory,
                           const NameChecks& c, const std::string& base) {
  const std::string n = trimmed(name), dir = trimmed(directory);
  uint32_t msg = 0;
  // Starts on the name field and moves to the directory field once the name has passed, so a
  // folder that cannot be made also sends the user to the directory.
  int focus = c.name_field;
  if (n.empty()) msg = c.no_name;
  else if (holds_any(n, kNameForbidden)) msg = kMsgBadName;
  else if ((focus = c.directory_field, dir.empty())) msg = c.no_directory;
  else if (holds_any(dir, kPathForbidden)) msg = kMsgBadDirectory;
  if (msg != 0) ManMessageBox(msg);
  // ensure_folder runs only when the text checks have passed, and shows its own message. The focus
  // is set after the message in either case.
  if (msg != 0 || !ensure_folder(full_folder(dir, base))) {
    page.FocusControl(focus);
    return false;
  }
  return true;
}

// The folder picked, the name after it.
void browse_into(ManNewSheetServices& services, std::string& directory, const std::string& name) {
  // The picker gets a copy, so Cancel keeps the directory. Appending the name leaves it as the
  // last level, which is the form ManDirectoryFollowingName looks for when the name changes later.
  std::string folder = directory;
  if (!services.browse_folder(folder)) return;
  if (!name.empty()) {
    ManEnsureTrailingBackslash(folder);
    folder += name;
  }
  directory = folder;
}

// The closing separator has to go first, or the split would return the folder itself: /work/app/
// must give the level above app.
std::string parent_folder(std::string dir) {
  ManRemoveTrailingBackslash(dir);
  return ManSplitPathParts(dir, kManPartsDriveFolder);
}

}  // namespace

// ---- the rules both pages share

std::string ManDirectoryFollowingName(const std::string& directory, const std::string& previous,
                                      const std::string& name) {
  if (directory.empty()) return "/" + name;
  std::string dir = directory;
  const std::string old_tail = "/" + previous;
  // The separator is part of the comparison, so with the previous name app, /work/myapp is not
  // cut. For /work/app and the new name apple, the last three characters go and /work/apple
  // results. A directory that does not end in the previous name gets the new one as a further
  // level.
  if (!previous.empty() && dir.size() >= old_tail.size() &&
      (dir.compare(dir.size() - old_tail.size(), old_tail.size(), old_tail) == 0 ||
       dir.compare(dir.size() - old_tail.size(), old_tail.size(), "\\" + previous) == 0))
    dir.erase(dir.size() - previous.size());
  ManEnsureTrailingBackslash(dir);
  return dir + name;
}

std::string ManTargetForType(const std::string& target, const std::vector<std::string>& extensions,
                             const std::string& new_extension) {
  // The first listed extension that fits is replaced, whatever its case: app.ABS with .lib becomes
  // app.lib. A target with an extension not in the list, such as app.bin, is returned unchanged.
  for (const std::string& ext : extensions)
    if (!ext.empty() && ends_with_nocase(target, ext)) return target.substr(0, target.size() - ext.size()) + new_extension;
  return target;
}

// ---- the manager's answers

bool ManNewSheetServices::vantos_offered() { return ManRcfProjectTypeAvailable() != 0; }

std::vector<std::string> ManNewSheetServices::cpu_info_files() {
  std::vector<std::string> added;
  ManReadCsvFileList(added);
  return ManListUsableCpuInfoFiles(added);
}

std::vector<std::string> ManNewSheetServices::chip_kinds(const std::string& file) {
  std::vector<std::string> list;
  ManGetCpuInfoAccess().ListCpuInfoFamilies(file, list);
  // The chip kinds are put in plain character order, whereas the MCUs are passed on in the order
  // they were listed.
  std::sort(list.begin(), list.end());
  return list;
}

std::vector<std::string> ManNewSheetServices::mcus(const std::string& file, const std::string& chip_kind) {
  std::vector<std::string> list;
  ManGetCpuInfoAccess().ListCpuInfoChips(file, chip_kind, list);
  return list;
}

int ManNewSheetServices::call_interface_count() { return ManGetCpuSeries().GetArgPassingCount(); }

std::string ManNewSheetServices::call_interface_name(int index) {
  return ManLoadString(ManGetCpuSeries().GetArgPassingNameId(index));
}

bool ManNewSheetServices::multi_cpu_file() { return ManReadOption(kOptionMultiCpuFile, 0) != 0; }

std::vector<std::string> ManNewSheetServices::workspace_projects() {
  std::vector<std::string> names;
  std::string name;
  for (int first = 0; ManWorkspaceGetNextProjectName(first, name); first = 1) names.push_back(name);
  return names;
}

bool ManNewSheetServices::workspace_open() { return ManIsWorkspaceOpen() != 0; }
bool ManNewSheetServices::other_call_interface(int iface) { return ManWorkspaceHasOtherAbi(iface) != 0; }
std::string ManNewSheetServices::manager_path(int n) { return ManGetManagerPath(n); }
void ManNewSheetServices::set_manager_path(int n, const std::string& path) { ManSetManagerPath(n, path); }
bool ManNewSheetServices::browse_folder(std::string& folder) { return ManBrowseForFolder(folder) != 0; }

bool ManNewSheetServices::browse_target(const std::string& start, std::string& path) {
  ManFileDialogRequest request =
      ManCustomFileDialog(true, "abs", {}, false, ManDialogText(kManStrTargetFilter));
  request.request.initial = start;
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty()) return false;
  path = paths.front();
  return true;
}

bool ManNewSheetServices::change_mcu(std::string& file, std::string& chip_kind, std::string& mcu) {
  // existing_project stays 0 in this dialog, so its questions about resetting the CPU information
  // are not asked for a project still to be made.
  CManGuiMcuChange dialog;
  dialog.cpu_info_file = file;
  dialog.chip_kind = chip_kind;
  dialog.mcu = mcu;
  // The caller's three values are replaced together or, without OK, not at all.
  if (ManRunMcuChange(dialog) != kManAnswerOk) return false;
  file = dialog.cpu_info_file;
  chip_kind = dialog.chip_kind;
  mcu = dialog.mcu;
  return true;
}

std::string ManNewSheetServices::base_folder() {
  char buf[PATH_MAX];
  // Relative directories on both pages are resolved against this folder; the root stands in when
  // the working folder cannot be read.
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

ManNewSheetServices& ManDefaultNewSheetServices() {
  static ManNewSheetServices services;
  return services;
}

// ---- the project page

CManGuiPrjNew::CManGuiPrjNew(CManGuiWspNewSheet& sheet, ManNewSheetServices& services)
    : ui::PropertyPage(ManProjectNewTemplate()), sheet_(sheet), services_(services) {
  // The call interface controls start hidden, and OnInitDialog shows them only when there is more
  // than one interface to choose from.
  interfaces.shown = interfaces.enabled = false;
  iface_label.shown = iface_label.enabled = false;
}

// Goes by the text shown, because types can be left out of the list and an index would not
// identify the type. type_names and type_extensions run in parallel, and no selection gives an
// empty extension.
std::string CManGuiPrjNew::selected_extension() const {
  const std::string text = types.text();
  for (size_t i = 0; i < type_names.size(); ++i)
    if (type_names[i] == text) return type_extensions[i];
  return {};
}

void CManGuiPrjNew::fill_mcus() {
  // Without a chip kind selected, the MCU list is emptied and the services are not asked.
  mcus.fill(chip_kinds.sel >= 0 ? services_.mcus(cpu_info_file, chip_kinds.text()) : std::vector<std::string>{});
}

bool CManGuiPrjNew::OnInitDialog() {
  struct TypeRow {
    int code;
    uint32_t text;
    const char* extension;
  };
  static constexpr TypeRow kTypes[] = {{kManNewTypeAbsolute, kManStrTypeAbsolute, ".abs"},
                                       {kManNewTypeRelocatable, kManStrTypeRelocatable, ".rel"},
                                       {kManNewTypeLibrary, kManStrTypeLibrary, ".lib"},
                                       {kManNewTypeVantos, kManStrTypeVantos, ".abs"}};
  type_names.clear();
  type_extensions.clear();
  std::vector<int> codes;
  const bool vantos = services_.vantos_offered();
  for (const TypeRow& t : kTypes) {
    // Mode 1 offers neither the relocatable nor the library type, so the names, extensions and
    // codes are collected together to keep their positions equal.
    if (mode == 1 && (t.code == kManNewTypeRelocatable || t.code == kManNewTypeLibrary)) continue;
    if (t.code == kManNewTypeVantos && !vantos) continue;
    type_names.push_back(ManDialogText(t.text));
    type_extensions.push_back(t.extension);
    codes.push_back(t.code);
  }
  // Forgetting the earlier name makes the preset name below count as the first one, so nothing is
  // cut from the remembered directory.
  previous_name_.clear();
  types.items = type_names;
  // The stored code picks its entry wherever the list put it.
  const auto it = std::find(codes.begin(), codes.end(), project_type);
  types.sel = it == codes.end() ? 0 : static_cast<int>(it - codes.begin());

  const std::vector<std::string> files = services_.cpu_info_files();
  if (!files.empty()) cpu_info_file = files.front();
  chip_kinds.fill(cpu_info_file.empty() ? std::vector<std::string>{} : services_.chip_kinds(cpu_info_file));
  last_chip_index_ = 0;
  fill_mcus();

  if (services_.call_interface_count() > 1) {
    interfaces.shown = interfaces.enabled = iface_label.shown = iface_label.enabled = true;
    interfaces.items.clear();
    for (int i = 0; i < services_.call_interface_count(); ++i) {
      const std::string n = services_.call_interface_name(i);
      if (!n.empty()) interfaces.items.push_back(n);
    }
    // A stored interface beyond the list selects nothing, and OnApply then leaves call_interface
    // as it is.
    interfaces.sel = call_interface < static_cast<int>(interfaces.items.size()) ? call_interface : -1;
  }

  directory = services_.manager_path(1);
  // The preset target is set before the name, since OnNameChanged fills in a target only when it
  // is empty or still follows the earlier name.
  if (!preset_target.empty()) target = preset_target;
  if (!preset_name.empty()) {
    name = preset_name;
    OnNameChanged(preset_name);
  }
  if (!preset_chip_kind.empty()) {
    const int i = chip_kinds.find_exact(preset_chip_kind);
    // An unknown chip kind falls back to the first entry, and an empty list to no selection.
    chip_kinds.sel = chip_kinds.items.empty() ? -1 : std::max(i, 0);
    fill_mcus();
    last_chip_index_ = std::max(chip_kinds.sel, 0);
  }
  // Comes after the name, so a preset directory replaces the one derived from it.
  if (!preset_directory.empty()) directory = preset_directory;
  // In this mode name, target and directory are fixed by the presets: their fields and browse
  // buttons are disabled and the dependency controls are hidden.
  if (mode == 2) {
    for (ManControlState* c : {&name_edit, &target_edit, &directory_edit, &target_browse, &dir_browse})
      c->enabled = false;
    dependency_check.enabled = dependency_check.shown = false;
    dependencies.enabled = dependencies.shown = false;
  }
  if (!services_.multi_cpu_file()) mcu_button.enabled = mcu_button.shown = false;
  // Flags of exactly 1 mean the project page stands alone, and the project can then only join the
  // open workspace.
  if (sheet_.GetPageFlags() == 1) {
    radio_new.enabled = false;
    add_checked = true;
    new_checked = false;
  } else {
    new_checked = true;
    add_checked = false;
    dependency_check.enabled = false;
  }
  dependencies.items.clear();
  if (services_.workspace_open()) {
    dependencies.items = services_.workspace_projects();
    dependencies.sel = dependencies.items.empty() ? -1 : 0;
    if (dependencies.items.empty()) dependency_check.enabled = false;
  } else {
    // With no workspace open there is nothing to add to, so that choice is closed.
    radio_add.enabled = false;
    dependency_check.enabled = false;
  }
  dependencies.enabled = false;
  return true;
}

void CManGuiPrjNew::OnNameChanged(const std::string& text) {
  name = text;
  const std::string ext = selected_extension();
  // The target is rewritten only while it is still the one made here. When ap grows to app, ap.abs
  // becomes app.abs, but a typed out.abs stays.
  const std::string old_target = previous_name_.empty() ? std::string() : previous_name_ + ext;
  if (target.empty() || plat::equal_nocase(target, old_target)) target = name.empty() ? std::string() : name + ext;
  directory = ManDirectoryFollowingName(directory, previous_name_, name);
  // Updated last, as both the target and the directory above are worked out from the earlier name.
  previous_name_ = name;
}

void CManGuiPrjNew::OnTypeChanged(int index) {
  const std::string old_text = types.text();
  types.sel = index;
  if (mode != 2) {
    // This type takes no dependency, so both controls are closed. For the others they reopen only
    // when adding to a workspace that has projects.
    if (types.text() == ManDialogText(kManStrTypeVantos)) {
      dependency_check.enabled = false;
      dependencies.enabled = false;
    } else if (add_checked && !dependencies.items.empty()) {
      dependency_check.enabled = true;
      dependencies.enabled = dependency_checked;
    }
  }
  // Comes after the selection has moved, because the new extension is read from it.
  if (!target.empty()) target = ManTargetForType(target, type_extensions, selected_extension());
  (void)old_text;
}

void CManGuiPrjNew::OnChipKindChanged(int index) {
  // Choosing the same entry again must not refill the MCUs, which would lose the one selected.
  if (index == last_chip_index_) return;
  chip_kinds.sel = index;
  last_chip_index_ = index;
  fill_mcus();
}

void CManGuiPrjNew::OnBrowseTarget() {
  std::string path;
  if (!services_.browse_target(services_.manager_path(0), path) || path.empty()) return;
  services_.set_manager_path(0, ManSplitPathParts(path, kManPartsDriveFolder));
  target = path;
  // A blank name is taken from the file picked. The target is already set to the full path by
  // then, so OnNameChanged leaves it alone and only the directory follows.
  if (trimmed(name).empty()) OnNameChanged(ManSplitPathParts(path, kManPartName));
}

void CManGuiPrjNew::OnBrowseDirectory() { browse_into(services_, directory, name); }

void CManGuiPrjNew::OnDependencyClicked(bool checked) {
  dependency_checked = checked;
  dependencies.enabled = checked;
}

void CManGuiPrjNew::OnNewWorkspaceClicked() {
  new_checked = true;
  add_checked = false;
  // The tick in dependency_checked is kept while the box is closed. OnAddToWorkspaceClicked brings
  // it back into force, and OnApply ignores it until then.
  dependency_check.enabled = false;
  dependencies.enabled = false;
}

void CManGuiPrjNew::OnAddToWorkspaceClicked() {
  add_checked = true;
  new_checked = false;
  if (types.text() != ManDialogText(kManStrTypeVantos)) {
    if (!dependencies.items.empty()) dependency_check.enabled = true;
    if (dependency_checked) dependencies.enabled = true;
  }
}

void CManGuiPrjNew::OnChangeMcu() {
  // Works on copies, so the page can compare the answer with what it shows and refill no more than
  // has changed.
  std::string file = cpu_info_file, kind = chip_kinds.text(), mcu = mcus.text();
  if (!services_.change_mcu(file, kind, mcu)) return;
  bool refill = false;
  // Another file replaces the chip kinds and the MCUs; the same file with another kind replaces
  // the MCUs alone; a new MCU by itself only moves the selection at the end.
  if (!plat::equal_nocase(file, cpu_info_file)) {
    cpu_info_file = file;
    chip_kinds.fill(services_.chip_kinds(file));
    refill = true;
  } else if (plat::equal_nocase(kind, chip_kinds.text()) && plat::equal_nocase(mcu, mcus.text())) {
    return;
  } else {
    refill = !plat::equal_nocase(kind, chip_kinds.text());
  }
  if (refill) {
    const int i = chip_kinds.find_exact(kind);
    chip_kinds.sel = chip_kinds.items.empty() ? -1 : std::max(i, 0);
    last_chip_index_ = std::max(chip_kinds.sel, 0);
    mcus.fill(services_.mcus(cpu_info_file, kind));
  }
  const int m = mcus.find_exact(mcu);
  // An MCU not in the list falls back to the first one, and an empty list to no selection.
  mcus.sel = mcus.items.empty() ? -1 : std::max(m, 0);
}

bool CManGuiPrjNew::check_folder(const std::string& folder, int focus) {
  if (ensure_folder(folder)) return true;
  FocusControl(focus);
  return false;
}

// Stops at the first failure, in the order MCU, name, directory, target. It also acts on the disk:
// missing folders for the project and for the target are created during the check.
bool CManGuiPrjNew::CheckInput() {
  if (trimmed(chip_kinds.text()).empty() || trimmed(mcus.text()).empty()) {
    ManMessageBox(kMsgNoMcu);
    return false;
  }
  const std::string tgt = trimmed(target);
  const auto fail = [this](uint32_t msg, int focus) {
    ManMessageBox(msg);
    FocusControl(focus);
    return false;
  };
  if (!check_name_and_folder(*this, name, directory, {kMsgNoProjectName, ids::kName, kMsgNoProjectDir, ids::kDirectory},
                             services_.base_folder()))
    return false;
  const std::string full_dir = full_folder(trimmed(directory), services_.base_folder());
  if (tgt.empty()) return fail(kMsgNoTarget, ids::kTarget);
  if (holds_any(tgt, kPathForbidden)) return fail(kMsgBadTarget, ids::kTarget);
  // A target that names a folder needs that folder too, taken relative to the project's:
  // out/app.abs in /work/app calls for /work/app/out. A bare file name needs no further check.
  if (holds_any(tgt, "\\/")) {
    const std::string folder = full_folder(ManSplitPathParts(tgt, kManPartsDriveFolder), full_dir);
    if (!check_folder(folder, ids::kTarget)) return false;
  }
  return true;
}

bool CManGuiPrjNew::OnSetActive() {
  // Leaves a mark for OnApply and ManCreateFromNewSheet: 1 for this page, 2 for the workspace
  // page.
  sheet_.SetLastPageKind(1);
  return true;
}

bool CManGuiPrjNew::OnApply() {
  // When the other page was the last one active, this one agrees without checking, so its
  // unfinished fields cannot hold up OK.
  if (sheet_.GetLastPageKind() != 1) return true;
  if (!CheckInput()) return false;
  result_name = name;
  result_target = target;
  result_directory = full_folder(directory, services_.base_folder());
  result_chip_kind = chip_kinds.text();
  result_mcu = mcus.text();
  const std::string type_text = types.text();
  struct {
    uint32_t text;
    int code;
  } static constexpr kCodes[] = {{kManStrTypeAbsolute, kManNewTypeAbsolute},
                                 {kManStrTypeRelocatable, kManNewTypeRelocatable},
                                 {kManStrTypeLibrary, kManNewTypeLibrary},
                                 {kManStrTypeVantos, kManNewTypeVantos}};
  // The type is found again by its text, since the position in a shortened list does not give the
  // code.
  for (const auto& c : kCodes)
    if (type_text == ManDialogText(c.text)) project_type = c.code;
  new_workspace = new_checked ? 1 : 0;
  // A tick counts only while its box is enabled, so one left over from another type or workspace
  // choice has no effect.
  dependency = dependency_checked && dependency_check.enabled ? 1 : 0;
  dependency_project = dependencies.text();
  if (services_.call_interface_count() > 1) {
    if (interfaces.sel != -1) call_interface = interfaces.sel;
    // Asked only when joining an existing workspace, as a new one holds no other project to differ
    // from. Any answer but OK keeps the sheet open.
    if (!new_workspace && services_.other_call_interface(call_interface) &&
        ManMessageBox(kMsgOtherInterface, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk)
      return false;
  }
  // The level above the project is remembered, so after /work/app the next new project starts in
  // /work, with its own name appended.
  services_.set_manager_path(1, parent_folder(result_directory));
  return ui::PropertyPage::OnApply();
}

// ---- the workspace page

CManGuiWspNew::CManGuiWspNew(CManGuiWspNewSheet& sheet, ManNewSheetServices& services)
    : ui::PropertyPage(ManWorkspaceNewTemplate()), sheet_(sheet), services_(services) {}

bool CManGuiWspNew::OnInitDialog() {
  types.items = {ManDialogText(kManStrBlankWorkspace)};
  types.sel = 0;
  directory = services_.manager_path(1);
  // The name extends the remembered directory first; a preset directory then replaces the result.
  if (!preset_name.empty()) OnNameChanged(preset_name);
  if (!preset_directory.empty()) directory = preset_directory;
  return true;
}

void CManGuiWspNew::OnNameChanged(const std::string& text) {
  name = text;
  directory = ManDirectoryFollowingName(directory, previous_name_, name);
  previous_name_ = name;
}

void CManGuiWspNew::OnBrowse() { browse_into(services_, directory, name); }

bool CManGuiWspNew::CheckInput() {
  return check_name_and_folder(*this, name, directory,
                               {kMsgNoWorkspaceName, ids::kWspName, kMsgNoWorkspaceDir, ids::kWspDirectory},
                               services_.base_folder());
}

bool CManGuiWspNew::OnSetActive() {
  sheet_.SetLastPageKind(2);
  return true;
}

bool CManGuiWspNew::OnApply() {
  if (sheet_.GetLastPageKind() != 2) return true;
  if (!CheckInput()) return false;
  result_name = name;
  result_directory = full_folder(directory, services_.base_folder());
  result_type = types.text();
  // Here the workspace's own folder is remembered, not the one above it, so the next new project
  // is offered a place inside the workspace.
  services_.set_manager_path(1, result_directory);
  return ui::PropertyPage::OnApply();
}

// ---- the sheet

CManGuiWspNewSheet::CManGuiWspNewSheet(ManNewSheetServices& services)
    // By its text: the UI layer's ids are the whole process's, and 8634 is
    // the manager's own.
    : ui::PropertySheet(0, ManDialogText(kManStrNewCaption)),
      workspace_page(*this, services),
      project_page(*this, services) {
  // OK and Cancel alone, where Apply and Help would stand.
  ui::SheetButton* apply = button(ui::kSheetApplyId);
  ui::SheetButton* help = button(ui::kSheetHelpId);
  // Relies on the base sheet having made its four standard buttons by the time this body runs,
  // since the pointers are used as they come.
  button(ui::kSheetOkId)->rect = apply->rect;
  button(ui::kSheetCancelId)->rect = help->rect;
  apply->shown = help->shown = false;
}

void CManGuiWspNewSheet::AddPages(int flags) {
  // Kept because the project page compares the whole value with 1: flags of 3 add both pages and
  // leave it free to start a new workspace.
  page_flags_ = flags;
  if (flags & 1) AddPage(project_page);
  if (flags & 2) AddPage(workspace_page);
}

int ManRunNewSheet(CManGuiWspNewSheet& sheet) {
  ManNewSheetRequest request;
  // A registered view answers first; without one the host runs the sheet, and both work on the
  // caller's object, which then holds the results.
  if (auto answer = ui::show_dialog("CManGuiWspNewSheet", &sheet, request)) return *answer;
  ManModalRequest modal;
  modal.template_id = sheet.id();
  modal.data = &sheet;
  return ManGetHost().modal(modal);
}

// ---- the callers' rules

namespace {

// Reads the results left by OnApply. The CPU information file and the call interface have no
// separate result fields and come from the page itself.
int create_project(CManGuiPrjNew& p, int rtos_flag) {
  ManNewProject request;
  request.reset_configurator = rtos_flag;
  request.folder = p.result_directory;
  request.file_name = p.result_name;
  request.load_module = p.result_target;
  request.chip = p.result_mcu;
  request.kind = p.project_type;
  request.cpu_info_file = p.cpu_info_file;
  request.abi = p.call_interface;
  return ManCreateNewProject(request, 1);
}

}  // namespace

int ManAddProjectFromSheet(CManGuiWspNewSheet& sheet, int rtos_flag) {
  if (!ManIsWorkspaceOpen()) return 0;
  CManGuiPrjNew& p = sheet.project_page;
  if (!create_project(p, rtos_flag)) return 0;
  // The link goes by name, so the project has to exist in the workspace before it is made.
  if (p.dependency == 1) ManLinkSubProjectByName(p.dependency_project, p.result_name);
  return 1;
}

int ManCreateWorkspaceFromSheet(CManGuiWspNewSheet& sheet) {
  // If the open workspace is not closed, for whatever reason, nothing new is made.
  if (ManIsWorkspaceOpen() && !ManCloseWorkspace()) return 0;
  return ManNewWorkspace(sheet.workspace_page.result_directory, sheet.workspace_page.result_name);
}

int ManCreateFromNewSheet(CManGuiWspNewSheet& sheet, int rtos_flag) {
  if (sheet.GetLastPageKind() == 2) return ManCreateWorkspaceFromSheet(sheet);
  CManGuiPrjNew& p = sheet.project_page;
  // The new workspace takes the project's name and directory. The steps depend on each other: the
  // old workspace is closed, the new one made, and the project then created, each only after the
  // one before has succeeded.
  if (p.new_workspace == 1) {
    if (ManIsWorkspaceOpen() && !ManCloseWorkspace()) return 0;
    if (!ManNewWorkspace(p.result_directory, p.result_name)) return 0;
    return create_project(p, rtos_flag) ? 1 : 0;
  }
  return ManAddProjectFromSheet(sheet, rtos_flag);
}
