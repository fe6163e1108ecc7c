// The add-member chooser: several files chosen at once, with the member
// kind they are added as and the place in the project tree they go to
// below the file list. The insertion places are each project as its
// quoted name, then its folders as the quoted name followed by their
// tree path ("\"app\"Src\Sub").
#pragma once

#include <string>
#include <vector>

#include "common/ui/model/file_chooser.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/util/list_state.h"

class CManProject;

namespace man_member_ids {
inline constexpr int kTemplate = 5205, kKindCombo = 5449, kPlaceCombo = 6098;
}  // namespace man_member_ids

struct ManMemberKindRow {
  int kind;
  const char* japanese;
  const char* english;
};
inline constexpr ManMemberKindRow kManMemberKinds[] = {
    {0, "自動", "Automatic"},
    {1, "Cｿｰｽﾌｧｲﾙ", "C source file"},
    {2, "ｱｾﾝﾌﾞﾗｿｰｽﾌｧｲﾙ", "Assembler source file"},
    {16, "ｲﾝｸﾙｰﾄﾞﾌｧｲﾙ", "Include file"},
    {3, "ｵﾌﾞｼﾞｪｸﾄﾌｧｲﾙ", "Object file"},
    {5, "ﾗｲﾌﾞﾗﾘﾌｧｲﾙ", "Library file"},
    {4, "ﾘﾛｹｰﾀﾌﾞﾙﾌｧｲﾙ", "Relocatable file"},
    {6, "その他", "Other"},
};

// The insertion places of the open workspace, in the order the list shows
// them.
std::vector<std::string> ManInsertPlaces();
// The place a tree item stands for (none: the active project's first
// child); empty without a project.
std::string ManGetDefaultInsertPlace(ManTreeItem item);
// The project and tree item an insertion place names; false without one.
bool ManFindInsertPlace(const std::string& place, CManProject*& project, ManTreeItem& item);

class CManGuiPrjMbr : public ui::FileChooserModel {
 public:
  explicit CManGuiPrjMbr(ManTreeItem item = nullptr);

  int member_kind = 0;
  std::string insert_place;
  ManListState kinds, places;

  void OnInitDialog() override;
  void OnKindChosen(int index);
  void OnPlaceChosen(int index);
  // After OK: the chosen files asked for when missing, then added to the
  // insertion place. The number added.
  int AddSelectedFiles();
};

namespace man_add_project_ids {
inline constexpr int kTemplate = 5281, kDependency = 6057, kProjectCombo = 6059;
}  // namespace man_add_project_ids

// The add-existing-project chooser: a project file, optionally made a
// sub-project of a project of the workspace.
class CManGuiAddExistPrj : public ui::FileChooserModel {
 public:
  CManGuiAddExistPrj();
  int dependency = 0;
  std::string dependency_project;
  ManListState projects;
  ManControlState dependency_check;

  void OnInitDialog() override;
  void OnDependencyClicked(bool on);
  void OnProjectChosen(int index);
};
// The chooser run and the project added (with its link): 1 when added.
int ManRunAddExistingProjectDialog();

namespace man_member_dir_ids {
inline constexpr int kDialog = 5288, kDirectory = 6108, kSubFolders = 6114, kBrowse = 6109, kTypes = 6117,
                     kKinds = 6111, kPlaces = 6113;
}  // namespace man_member_dir_ids

// The add-folder-members dialog: every matching file of a folder (and of
// its sub-folders) added with a member kind at an insertion place.
class CManGuiPrjMbrDir {
 public:
  explicit CManGuiPrjMbrDir(ManTreeItem item = nullptr) : insert_place(ManGetDefaultInsertPlace(item)) {}
  std::string directory, types_text, insert_place;
  bool sub_folders = true, ok_enabled = false;
  ManListState kinds, types, places;

  void OnInitDialog();
  void OnDirectoryChanged(const std::string& text);
  void OnBrowse();
  // False keeps the dialog open (8041 for a folder that cannot be read).
  bool OnOK();
};

// The chooser run (its view when registered, else the host's file
// dialog) and the files added: the number added.
int ManRunAddMemberDialog(ManTreeItem item);
