// The compiler environment: where each family's compiler lives, the tool
// variables derived from that folder, and each family's own variables
// (NAME=VALUE) that the checker option files hand to the tools. All four
// families are held while the dialog is open; Set and OK store them and
// write every compile and checker option file again, since both embed
// these values.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/compile_options/records.h"
#include "common/msg/language.h"
#include "common/srcgui/model/family_variables.h"
#include "common/ui/model/dialog_template.h"

namespace cverify::compopt {

// What the tools set themselves; never a user variable (exact names).
inline constexpr std::array<std::string_view, 8> kReservedVariables = {
    srcgui::kToolRootVariable,           msg::kLanguageVariable, "OPT742", "OPT513", "OPT318",
    srcgui::kFamilyIncludeVariables[0], srcgui::kFamilyIncludeVariables[1], srcgui::kFamilyIncludeVariables[2]};

inline constexpr const std::array<std::string_view, kFamilies>& kIncludeVariables = srcgui::kFamilyIncludeVariables;

// A variable entry split at its first '=' (without one, all is the name).
std::pair<std::string, std::string> split_variable(std::string_view entry);

// The dialog's controls.
namespace env_ids {
inline constexpr int kDialog = 832, kFamily = 408, kFolder = 409, kBrowse = 341, kSet = 410, kToolList = 274,
                     kVariables = 272, kName = 273, kValue = 275, kAddReplace = 269, kDelete = 270, kUp = 276,
                     kDown = 271, kHelp = 411;
inline constexpr unsigned kHelpContext = 131904;
}  // namespace env_ids

class CompilerEnvironment {
 public:
  static const ui::DialogSpec& spec();

  explicit CompilerEnvironment(chkopt::CheckHost& host) : host_(host) {}

  // Reads the four folders and variable lists; the family shown is the
  // program's current one.
  void OnInitDialog();

  // The family box changed: the folder of the family left must pass the
  // check first, else the box returns to it (false).
  bool OnSelchangeFamily(int family);
  // The folder edit changed.
  void OnFolderChange(const std::string& text);
  // The name or value edits changed.
  void OnTextChange(const std::string& name, const std::string& value);
  // A variable of the list picked (-1: none).
  void OnSelChange(int index);
  void OnAddReplace();
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();
  // A folder chosen with the folder dialog: taken when its compiler is
  // there, else the message and the edit keeps its text. False: refused.
  bool OnBrowse(const std::string& chosen);
  // Set: the folder checked, then everything stored and every option file
  // written again. False: the folder refused, nothing stored.
  bool OnSet();
  bool OnOK() { return OnSet(); }

  // 0 when the folder text is accepted (and kept as family's folder), 1
  // when refused (its message shown).
  int ValidateFolder(int family);
  // The tool variables of the current family for a folder.
  std::vector<std::string> FillToolList(const std::string& folder) const;
  bool SaveEnvironment();

  // The dialog's state, as its controls show it.
  int family = -1;
  std::string folder_text;
  std::array<std::string, kFamilies> folders;
  std::array<std::vector<std::string>, kFamilies> variables;
  std::vector<std::string> tool_list;
  int selected = -1;  // in the current family's variables
  std::string name, value;
  bool replace = false;
  int replace_index = -1;
  int add_caption = 0;  // the text id of the Add/Replace button
  bool add_enabled = false, delete_enabled = false, up_enabled = false, down_enabled = false;
  bool set_enabled = false;

  std::vector<std::string>& current() { return variables[static_cast<size_t>(family)]; }

 private:
  void UpdateControls(bool name_changed);
  void disable_list_buttons();
  std::string stored_folder(int family) const;

  chkopt::CheckHost& host_;
};

}  // namespace cverify::compopt
