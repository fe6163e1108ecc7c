/*
 * Handles adding things to the open workspace: chosen files, a whole folder of files, or an
 * existing project. A place in the project tree travels as text, the quoted project name followed
 * by a folder path; ManInsertPlaces and ManGetDefaultInsertPlace write that form and
 * ManFindInsertPlace turns it back into a project and a tree item. The dialog classes only hold
 * choices, and their OnInitDialog has to run before those are used, even when the host's plain
 * file dialog replaces the view. Two templates and a handler for opening source files are also
 * registered here while the program's static objects are set up.
 */
#include "ide/manager/projectwindow/dialogs/member_chooser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/store/save_as.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kMsgNotFoundRegister = 8106, kMsgTooMany = 8107;
// The test in AddSelectedFiles follows the push, so the 1000th accepted file ends the whole add
// before any member is made, while 999 go through.
constexpr size_t kMaxFiles = 1000;
constexpr int kMembersFolderSlot = 5;

// These two folders are not offered as places when they stand directly below the project. Callers
// see to that condition: one checks that there are no parents, the other compares the whole path.
bool fixed_folder(const std::string& path) {
  return plat::equal_nocase(path, "Dependencies") || plat::equal_nocase(path, "Debug");
}

// {"Src", "Sub"} gives Src\Sub, and no names give an empty string, which callers read as being
// directly below the project.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) {
    if (!out.empty()) out += '\\';
    out += n;
  }
  return out;
}

// The quotes mark where the project name ends, so ManFindInsertPlace can split off the folder path
// even when the name holds spaces.
std::string quoted(const CManProject& project) {
  std::string out(1, '"');
  out += ManProjectBaseName(project.GetName());
  out += '"';
  return out;
}

using ui::ControlKind;
// Two rows 16 units apart, each a label with its combo. The wider combo ends at 70 + 190 = 260,
// inside the template's width of 270.
inline constexpr ui::ControlSpec kExtraControls[] = {
    {ControlKind::kLabel, 5450, "&Member kind:", 7, 4, 60, 9},
    {ControlKind::kCombo, man_member_ids::kKindCombo, nullptr, 70, 2, 120, 80},
    {ControlKind::kLabel, 6099, "&Insert into:", 7, 20, 60, 9},
    {ControlKind::kCombo, man_member_ids::kPlaceCombo, nullptr, 70, 18, 190, 80},
};
inline constexpr ui::DialogSpec kExtraTemplate{man_member_ids::kTemplate, 0, nullptr, "MS Shell Dlg", 9, 270, 36,
                                               kExtraControls};
// Nothing here reads this object; it exists for what its construction does at program start.
const ui::TemplateRegistration kExtraTemplateRegistered{kExtraTemplate, ManRegisterDialogTexts};

inline constexpr ui::ControlSpec kProjectExtraControls[] = {
    {ControlKind::kCheck, man_add_project_ids::kDependency, "&Dependency:", 7, 4, 63, 10},
    {ControlKind::kCombo, man_add_project_ids::kProjectCombo, nullptr, 72, 2, 188, 80},
};
inline constexpr ui::DialogSpec kProjectExtraTemplate{man_add_project_ids::kTemplate, 0, nullptr, "MS Shell Dlg", 9,
                                                      270, 20, kProjectExtraControls};
const ui::TemplateRegistration kProjectExtraTemplateRegistered{kProjectExtraTemplate, ManRegisterDialogTexts};
constexpr int kProjectFolderSlot = 11;

// The CPU series' source-file open dialog: several sources at once, the
// files chosen into the caller's list.
const bool kSourceSlotLent = [] {
  // The record pointer is untyped, so a caller has to pass a std::vector<std::string> or null.
  // With null the answer is still OK and the paths are dropped; on Cancel the caller's list is not
  // touched.
  ManSeriesWindowSlots().open_source_files = [](void* record) {
    ManFileDialogRequest r = ManCustomFileDialog(true, {}, {}, true, ManLoadString(kManStrSourceFileFilter));
    std::vector<std::string> paths;
    if (!ManGetHost().file_dialog(r, paths) || paths.empty()) return kManAnswerCancel;
    if (auto* chosen = static_cast<std::vector<std::string>*>(record)) *chosen = std::move(paths);
    return kManAnswerOk;
  };
  // The value has no meaning of its own; it gives the constant an initialiser, which is what makes
  // the assignment above run.
  return true;
}();

}  // namespace

std::vector<std::string> ManInsertPlaces() {
  std::vector<std::string> out;
  CManWorkspace* w = ManGetWorkspace();
  if (!w) return out;
  ManProjectPage* page = ManGetHost().project_page();
  for (ManPos pos = w->GetFirstProjectPos(); pos;) {
    CManProject* p = w->GetNextProject(pos);
    const std::string head = quoted(*p);
    out.push_back(head);
    // A project with a fixed layout offers itself as a place but none of its folders.
    if (p->HasFixedLayout()) continue;
    // This index stays the same while folders are inserted at it, so folders met as A then B end
    // up as the project, B, A.
    const size_t at = out.size();
    for (ManPos m = p->GetFirstMemberOfKind(kManKindFolder); m;) {
      CManPrjMember* folder = p->GetNextMemberOfKind(m, kManKindFolder);
      if (!folder) break;
      // The names asked for are those above the folder, as its own name is appended below. Without
      // a project page they are unknown, and the folder is then listed as if it had no parents.
      const std::string parents = page ? joined(page->folder_names(folder->GetTreeItem(), false)) : std::string();
      if (parents.empty() && fixed_folder(folder->GetName())) continue;
      // Each folder right after the project: the list shows them last first.
      std::string place = head;
      if (!parents.empty()) place.append(parents).append(1, '\\');
      place += folder->GetName();
      out.insert(out.begin() + static_cast<long>(at), std::move(place));
    }
  }
  return out;
}

std::string ManGetDefaultInsertPlace(ManTreeItem item) {
  CManWorkspace* w = ManGetWorkspace();
  ManProjectPage* page = ManGetHost().project_page();
  CManProject* project = nullptr;
  if (item == nullptr) {
    project = w ? w->GetActiveProject() : nullptr;
    // A project without children leaves item null, and the place is then the project alone.
    if (project && page) item = page->child_item(project->GetTreeItem());
  } else if (page) {
    project = ManGetOwningProject(page->item_object(item));
  }
  if (!project) return {};
  std::string folder = page && item && !project->HasFixedLayout()
                           ? joined(page->folder_names(item, true))
                           : std::string();
  // The whole path is compared, so Debug directly below the project falls back to the project
  // itself while Src\Debug is kept.
  if (fixed_folder(folder)) folder.clear();
  return quoted(*project) + folder;
}

bool ManFindInsertPlace(const std::string& place, CManProject*& project, ManTreeItem& item) {
  const size_t open = place.find('"');
  // For "app"Src\Sub the quotes are at 0 and 4, the name is the three characters between them, and
  // the folder path starts at 5. Text without two quotes is refused.
  const size_t close = open == std::string::npos ? open : place.find('"', open + 1);
  if (close == std::string::npos) return false;
  const std::string name = place.substr(open + 1, close - open - 1);
  // The name with .prj added is tried first and the bare name second. The project argument is
  // written even when the result is false.
  project = ManFindProjectByName(name + ".prj");
  if (!project) project = ManFindProjectByName(name);
  if (!project) return false;
  item = project->GetTreeItem();
  std::string folder = place.substr(close + 1);
  // Places are written with backslashes, but the folder lookup is given slashes.
  for (char& c : folder)
    if (c == '\\') c = '/';
  // A folder that is not found is no failure: item stays on the project, so the files go in at its
  // top.
  if (!folder.empty())
    if (ManTreeItem f = ManFindFolderItem(*project, folder)) item = f;
  return true;
}

CManGuiPrjMbr::CManGuiPrjMbr(ManTreeItem item) {
  mode = Mode::kOpenMany;
  extra = &kExtraTemplate;
  title = ManDialogText(kManStrAddMember);
  filter = ManLoadString(kManStrSourceFileFilter);
  directory = ManGetManagerPath(kMembersFolderSlot);
  insert_place = ManGetDefaultInsertPlace(item);
}

void CManGuiPrjMbr::OnInitDialog() {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  kinds.items.clear();
  // The items follow kManMemberKinds row by row, which lets OnKindChosen use the combo index as a
  // row number.
  for (const ManMemberKindRow& r : kManMemberKinds) kinds.items.push_back(japanese ? r.japanese : r.english);
  kinds.sel = 0;
  member_kind = 0;
  places.items = ManInsertPlaces();
  places.sel = places.find_exact(insert_place);
  // When the default place is not listed, insert_place has to follow the entry now shown, because
  // AddSelectedFiles reads the text and not the combo.
  if (places.sel < 0) {
    places.sel = places.items.empty() ? -1 : 0;
    insert_place = places.text();
  }
  places.enabled = !places.items.empty();
}

void CManGuiPrjMbr::OnKindChosen(int index) {
  // An index outside the table, such as -1 for no selection, keeps the earlier kind.
  if (index < 0 || index >= static_cast<int>(std::size(kManMemberKinds))) return;
  kinds.sel = index;
  member_kind = kManMemberKinds[index].kind;
}

void CManGuiPrjMbr::OnPlaceChosen(int index) {
  places.sel = index;
  insert_place = places.text();
}

// Works in two passes: the paths are first checked and missing files created where the user
// agrees, then the accepted ones are added together. Every early return lies in front of the
// adding, so an abandoned run leaves the project unchanged, though files already created stay on
// disk.
int CManGuiPrjMbr::AddSelectedFiles() {
  std::vector<std::string> accepted;
  for (const std::string& path : chosen()) {
    ManGetHost().dispatch_paint();
    if (path.empty()) continue;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      // No skips just this file, while Cancel gives up the whole run, including files accepted
      // before it.
      const int answer = ManMessageBox(kMsgNotFoundRegister, {}, "\n" + path, 0, kManBoxYesNoCancel);
      if (answer == kManAnswerCancel) return 0;
      if (answer != kManAnswerYes) continue;
      // Append mode creates a missing file but would not empty one that turned out to exist. The
      // temporary stream closes it again at once.
      if (!std::ofstream(path, std::ios::app)) {
        if (ManMessageBox(kManMsgCannotMakeFile, {}, "\n" + path, 0, kManBoxOkCancel) != kManAnswerOk) return 0;
        continue;
      }
    }
    // Only the first accepted file sets the folder in which the next chooser opens.
    if (accepted.empty()) ManSetManagerPath(kMembersFolderSlot, ManSplitPathParts(path, kManPartsDriveFolder));
    accepted.push_back(path);
    if (accepted.size() >= kMaxFiles) {
      ManMessageBox(kMsgTooMany);
      return 0;
    }
  }
  if (accepted.empty() || insert_place.empty()) return 0;
  CManProject* project = nullptr;
  ManTreeItem item = nullptr;
  if (!ManFindInsertPlace(insert_place, project, item)) return 0;
  // With kind 0 the whole list goes to one call. A fixed kind is applied file by file, and
  // ManFinishMemberAdd then runs once for all of them, told whether at least one add returned
  // non-zero.
  if (member_kind == 0) {
    ManAddMembers(*project, accepted, item, kManAddRenewLinkOptions | kManAddNotify);
  } else {
    int bits = 0;
    for (const std::string& p : accepted)
      if (ManAddMember(*project, p, member_kind, item)) bits |= kManAddedBuildable;
    ManFinishMemberAdd(*project, bits, kManAddRenewLinkOptions | kManAddNotify);
  }
  // Each path is looked up in the project after the adding, and the ones found there make up the
  // result.
  int added = 0;
  for (const std::string& p : accepted)
    if (ManFindProjectMember(project, p, 0)) ++added;
  return added;
}

int ManRunAddMemberDialog(ManTreeItem item) {
  CManGuiPrjMbr chooser(item);
  ManDialogRequest request;
  std::optional<int> answer = ui::show_dialog("CManGuiPrjMbr", &chooser, request);
  if (!answer) {
    // The host's file dialog alone: no kind or place to choose.
    chooser.OnInitDialog();
    ManFileDialogRequest r = ManCustomFileDialog(true, {}, {}, true, chooser.filter);
    r.request.initial = chooser.directory;
    std::vector<std::string> chosen;
    if (!ManGetHost().file_dialog(r, chosen)) return 0;
    // From here both routes are alike: the paths stand in the chooser just as a registered view
    // would have left them.
    chooser.set_chosen(std::move(chosen));
    answer = kManAnswerOk;
  }
  if (*answer != kManAnswerOk) return 0;
  return chooser.AddSelectedFiles();
}

CManGuiAddExistPrj::CManGuiAddExistPrj() {
  mode = Mode::kOpen;
  extra = &kProjectExtraTemplate;
  title = ManDialogText(kManStrAddProject);
  filter = ManDialogText(kManStrProjectFilter);
  directory = ManGetManagerPath(kProjectFolderSlot);
}

void CManGuiAddExistPrj::OnInitDialog() {
  std::vector<std::string> names;
  std::string name;
  // The walk starts with 0 and goes on with 1, until the call reports no further name.
  for (int first = 0; ManWorkspaceGetNextProjectName(first, name); first = 1) names.push_back(name);
  projects.fill(std::move(names));
  dependency_project = projects.text();
  dependency_check.enabled = !projects.items.empty();
  // The combo stays closed until the dependency box is ticked, although a project is already
  // preselected in it.
  projects.enabled = false;
}

void CManGuiAddExistPrj::OnDependencyClicked(bool on) {
  dependency = on ? 1 : 0;
  projects.enabled = on;
}

void CManGuiAddExistPrj::OnProjectChosen(int index) {
  projects.sel = index;
  dependency_project = projects.text();
}

int ManRunAddExistingProjectDialog() {
  CManGuiAddExistPrj chooser;
  ManDialogRequest request;
  std::optional<int> answer = ui::show_dialog("CManGuiAddExistPrj", &chooser, request);
  if (!answer) {
    chooser.OnInitDialog();
    ManFileDialogRequest r = ManCustomFileDialog(true, "prj", {}, false, chooser.filter);
    r.request.initial = chooser.directory;
    std::vector<std::string> chosen;
    if (!ManGetHost().file_dialog(r, chosen) || chosen.empty()) return 0;
    chooser.set_chosen_path(chosen.front());
    answer = kManAnswerOk;
  }
  const std::string path = chooser.path();
  if (*answer != kManAnswerOk || path.empty()) return 0;
  ManSetManagerPath(kProjectFolderSlot, ManSplitPathParts(path, kManPartsDriveFolder));
  if (!ManAddExistingProject(path, 1, 0)) return 0;
  // The link is made by name and only after the add has succeeded, since the new project has to be
  // in the workspace first.
  if (chooser.dependency == 1 && !chooser.dependency_project.empty())
    ManLinkSubProjectByName(chooser.dependency_project, path);
  return 1;
}

void CManGuiPrjMbrDir::OnInitDialog() {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  kinds.items.clear();
  for (const ManMemberKindRow& r : kManMemberKinds) kinds.items.push_back(japanese ? r.japanese : r.english);
  kinds.sel = 0;
  places.items = ManInsertPlaces();
  places.sel = places.find_exact(insert_place);
  if (places.sel < 0) places.sel = places.items.empty() ? -1 : 0;
  types.items = {"*.c;*.asm", "*.obj", "*.lib", "*.rel", "*.*"};
  types.sel = 0;
  // OnOK passes types_text rather than the selected item, so it has to start with the pattern
  // shown.
  types_text = types.items.front();
  sub_folders = true;
  ok_enabled = !directory.empty();
}

// Typing and browsing both come through here, which keeps the OK button in step with the folder.
void CManGuiPrjMbrDir::OnDirectoryChanged(const std::string& text) {
  directory = text;
  ok_enabled = !text.empty();
}

void CManGuiPrjMbrDir::OnBrowse() {
  // The picker works on a copy, so cancelling leaves the folder as it was.
  std::string folder = directory;
  if (ManBrowseForFolder(folder) && !folder.empty()) OnDirectoryChanged(folder);
}

bool CManGuiPrjMbrDir::OnOK() {
  if (directory.empty()) return false;
  struct stat st {};
  // Read permission is needed to list the names in the folder and search permission to reach the
  // files themselves.
  if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(directory.c_str(), R_OK | X_OK) != 0) {
    ManMessageBox(kManMsgBadFolderPath, {}, "\n" + directory);
    return false;
  }
  CManProject* project = nullptr;
  ManTreeItem item = nullptr;
  if (!ManFindInsertPlace(places.text(), project, item)) return true;
  // The combo holds a row number, not a kind: row 3, for example, stands for kind 16.
  const int kind = kinds.sel >= 0 ? kManMemberKinds[kinds.sel].kind : 0;
  ManAddFolderMembers(*project, directory, item, types_text, sub_folders, kind,
                      kManAddRenewLinkOptions | kManAddNotify | kManAddQuiet);
  return true;
}
