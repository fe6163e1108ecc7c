/*
 * Runs the compiler environment dialog on working copies of the families' folders and variable
 * lists. OnInitDialog fills the copies, the edit and list handlers change them and let
 * UpdateControls work out the buttons, and OnSet checks the shown folder before SaveEnvironment
 * stores everything. The family index selects the list that current() returns, so it must be valid
 * before a handler touches a variable. Storing goes profile, open project, variable lists, and
 * last the option files, which are built from those values.
 */
#include "checker/cverify/model/compile_options/compiler_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/compile_options/command_text.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/persistence.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "platform/paths.h"

namespace cverify::compopt {

namespace {

// The regular-file test is needed because a directory can pass the X_OK check as well.
bool is_program(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string compiler_in(const std::string& folder, int family) { return plat::join(folder, compiler_program(family)); }

void refuse(int id, const std::string& what) {
  ui::message_box(ui::format_text(id, what), ui::Icon::kWarning, ui::Buttons::kOk);
}

// The comparison is case-sensitive: "OPT742" is reserved, "opt742" is not.
bool reserved(std::string_view name) {
  return std::find(kReservedVariables.begin(), kReservedVariables.end(), name) != kReservedVariables.end();
}

namespace id = env_ids;
using K = ui::ControlKind;

// Labels carry -1 because no handler addresses them; OK and Cancel use the ids shared by the
// dialogs, the rest those in env_ids.
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, -1, "Compiler f&amily:", 8, 9, 64, 10},
    {K::kCombo, id::kFamily, nullptr, 74, 7, 100, 80},
    {K::kLabel, -1, "Compiler &folder:", 8, 27, 64, 10},
    {K::kEdit, id::kFolder, nullptr, 74, 25, 180, 13},
    {K::kButton, id::kBrowse, "&Browse...", 260, 24, 56, 14},
    {K::kButton, id::kSet, "&Set", 260, 42, 56, 14},
    {K::kLabel, -1, "Tool variables:", 8, 46, 120, 10},
    {K::kCustom, id::kToolList, nullptr, 8, 58, 246, 30},
    {K::kLabel, -1, "&User variables:", 8, 94, 120, 10},
    {K::kCustom, id::kVariables, nullptr, 8, 106, 246, 64},
    {K::kLabel, -1, "&Name:", 8, 178, 33, 10},
    {K::kEdit, id::kName, nullptr, 43, 176, 73, 13},
    {K::kLabel, -1, "&Value:", 122, 178, 26, 10},
    {K::kEdit, id::kValue, nullptr, 150, 176, 104, 13},
    {K::kButton, id::kAddReplace, "&Add", 260, 106, 56, 14},
    {K::kButton, id::kDelete, "&Delete", 260, 124, 56, 14},
    {K::kButton, id::kUp, "&Up", 260, 142, 56, 14},
    {K::kButton, id::kDown, "Do&wn", 260, 160, 56, 14},
    {K::kDefaultButton, ui::kOk, "OK", 140, 200, 56, 14},
    {K::kButton, ui::kCancel, "Cancel", 200, 200, 56, 14},
    {K::kButton, id::kHelp, "&Help", 260, 200, 56, 14},
};
// The size must hold every row of kControls: the right-hand buttons end at 260 + 56 = 316 of 324,
// the bottom row at 200 + 14 = 214 of 222.
constexpr ui::DialogSpec kSpec = {id::kDialog, 0, "Compiler Environment", "Sans Serif", 9, 324, 222, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

}  // namespace

const ui::DialogSpec& CompilerEnvironment::spec() { return kSpec; }

// Later '=' signs belong to the value: "OPTS=a=b" gives "OPTS" and "a=b", while "OPTS" alone gives
// an empty value.
std::pair<std::string, std::string> split_variable(std::string_view entry) {
  const size_t eq = entry.find('=');
  if (eq == std::string_view::npos) return {std::string(entry), {}};
  return {std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1))};
}

// A family without its own CompInsDir key falls back to the one under StartUp.
std::string CompilerEnvironment::stored_folder(int f) const {
  plat::AppProfile& profile = host_.options().profile();
  return profile.get_string(kFamilyInfo[f].section, "CompInsDir", profile.get_string("StartUp", "CompInsDir", ""));
}

void CompilerEnvironment::OnInitDialog() {
  const int current_family = host_.current_family();
  // An unknown current family becomes 0, since family indexes the arrays from here on.
  family = current_family >= 0 && current_family < kFamilies ? current_family : 0;
  for (int f = 0; f < kFamilies; ++f) folders[static_cast<size_t>(f)] = stored_folder(f);
  folder_text = folders[static_cast<size_t>(family)];
  tool_list = FillToolList(folder_text);
  {
    chkopt::KeySession session(host_.options());
    OptionKeys& keys = session.keys();
    // EnvCnt bounds the read, so keys left over from a longer list are not picked up.
    for (int f = 0; f < kFamilies; ++f) {
      const std::string common = kFamilyInfo[f].common_section;
      variables[static_cast<size_t>(f)] = read_list(keys, common, "User_Env", keys.get_int(common, "EnvCnt", 0));
    }
  }
  selected = current().empty() ? -1 : 0;
  if (selected == 0) std::tie(name, value) = split_variable(current()[0]);
  else name.clear(), value.clear();
  // The first entry is shown as selected, yet the list buttons stay off until a text or selection
  // change runs UpdateControls.
  disable_list_buttons();
  set_enabled = false;
  add_caption = chkopt::ids::kAddText;
}

void CompilerEnvironment::disable_list_buttons() {
  add_enabled = delete_enabled = up_enabled = down_enabled = false;
}

// The include variable's name and subfolder depend on the current family, so family must be set
// before this is called.
std::vector<std::string> CompilerEnvironment::FillToolList(const std::string& folder) const {
  return {std::string(srcgui::kToolRootVariable) + "=" + folder,
          std::string(kIncludeVariables[static_cast<size_t>(family)]) + "=" +
              compiler_include(folder, kFamilyInfo[family].include_folder)};
}

int CompilerEnvironment::ValidateFolder(int f) {
  // Trailing blanks and tabs are dropped before the tests, so "/opt/qcc/ " ends up as "/opt/qcc".
  std::string text = folder_text;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.find_first_of("*?\"<>|") != std::string::npos || text.find("//") != std::string::npos) {
    refuse(chkopt::ids::kBadFolderName, text);
    return 1;
  }
  // The compiler's folder is named in full: a relative one would move
  // with whatever folder a tool starts in.
  if (text.empty() || text.front() != '/') {
    // With no folder to show, the message names just the program, such as "bin/qcc742s".
    refuse(run::ids::kNoCompiler, text.empty() ? std::string(compiler_program(f)) : compiler_in(text, f));
    return 1;
  }
  // Removing one slash is enough, as "//" was refused above; the root "/" keeps its own.
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  folders[static_cast<size_t>(f)] = text;
  folder_text = text;
  if (!is_program(compiler_in(text, f))) {
    refuse(run::ids::kNoCompiler, compiler_in(text, f));
    return 1;
  }
  return 0;
}

bool CompilerEnvironment::OnSelchangeFamily(int new_family) {
  if (new_family < 0 || new_family >= kFamilies || new_family == family) return true;
  // The check must run while family and folder_text still belong to the family being left, because
  // it stores the text under that family.
  if (ValidateFolder(family) != 0) return false;
  family = new_family;
  folder_text = folders[static_cast<size_t>(family)];
  tool_list = FillToolList(folder_text);
  selected = current().empty() ? -1 : 0;
  if (selected == 0) std::tie(name, value) = split_variable(current()[0]);
  else name.clear(), value.clear();
  // Add stays off until UpdateControls has searched the new family's list, as replace_index may
  // still refer to the old one.
  disable_list_buttons();
  return true;
}

void CompilerEnvironment::OnFolderChange(const std::string& text) {
  folder_text = text;
  set_enabled = true;
}

// Derives the button states from the name, the value and the selection. Handlers that change the
// list pass false, so a reserved name is not announced again.
void CompilerEnvironment::UpdateControls(bool name_changed) {
  const bool is_reserved = reserved(name);
  // Said once when the name becomes a reserved one, not at every key of
  // the value that follows.
  if (is_reserved && name_changed)
    ui::message_box(ui::format_text(run::ids::kReservedName, name), ui::Icon::kWarning, ui::Buttons::kOk);
  // The first entry with the same name becomes the selection and the one to replace. With "A=1" in
  // the list, A and 2 offer Replace, A and 1 leave the button off since nothing would change, and
  // B and 1 offer Add.
  if (!name.empty() && !value.empty() && !is_reserved) {
    replace = false;
    replace_index = -1;
    bool identical = false;
    const std::vector<std::string>& list = current();
    for (size_t i = 0; i < list.size(); ++i) {
      const auto [n, v] = split_variable(list[i]);
      if (n != name) continue;
      replace = true;
      replace_index = static_cast<int>(i);
      selected = replace_index;
      identical = v == value;
      break;
    }
    add_caption = replace ? chkopt::ids::kReplaceText : chkopt::ids::kAddText;
    add_enabled = !identical;
  } else {
    add_enabled = false;
  }
  const int count = static_cast<int>(current().size());
  // The selection is checked against the list's present size, as an entry may just have gone. With
  // three entries and index 2 chosen, Up is on and Down is off.
  if (selected < 0 || selected >= count) {
    selected = -1;
    delete_enabled = up_enabled = down_enabled = false;
  } else {
    delete_enabled = true;
    up_enabled = selected > 0;
    down_enabled = selected < count - 1;
  }
}

// The comparison has to come before name is overwritten; it decides whether a reserved name is
// announced.
void CompilerEnvironment::OnTextChange(const std::string& n, const std::string& v) {
  const bool changed = n != name;
  name = n;
  value = v;
  UpdateControls(changed);
}

void CompilerEnvironment::OnSelChange(int index) {
  selected = index >= 0 && index < static_cast<int>(current().size()) ? index : -1;
  bool changed = false;
  // Picking nothing leaves the name and value edits as they were.
  if (selected >= 0) {
    auto [n, v] = split_variable(current()[static_cast<size_t>(selected)]);
    changed = n != name;
    name = std::move(n);
    value = std::move(v);
  }
  UpdateControls(changed);
}

void CompilerEnvironment::OnAddReplace() {
  // The conditions are tested here again, so the list is protected whatever state the button is
  // in.
  if (name.empty() || value.empty() || reserved(name)) return;
  const std::string entry = name + "=" + value;
  std::vector<std::string>& list = current();
  if (replace && replace_index >= 0 && replace_index < static_cast<int>(list.size())) {
    list[static_cast<size_t>(replace_index)] = entry;
    selected = replace_index;
  } else {
    list.push_back(entry);
    selected = static_cast<int>(list.size()) - 1;
  }
  // The entry now equals the edits, so this finds it, changes the caption to Replace and turns the
  // button off.
  UpdateControls(false);
  set_enabled = true;
}

void CompilerEnvironment::OnDelete() {
  std::vector<std::string>& list = current();
  if (selected < 0 || selected >= static_cast<int>(list.size())) return;
  list.erase(list.begin() + selected);
  // The selection moves to the entry before: deleting index 2 selects 1, and deleting index 0
  // gives -1, no selection. The edits keep the deleted text, so Add can put it back.
  selected = selected - 1;
  UpdateControls(false);
  set_enabled = true;
}

void CompilerEnvironment::OnMoveUp() {
  std::vector<std::string>& list = current();
  if (selected <= 0 || selected >= static_cast<int>(list.size())) return;
  std::swap(list[static_cast<size_t>(selected)], list[static_cast<size_t>(selected - 1)]);
  // The selection follows the moved entry, so repeated presses carry the same variable further up.
  --selected;
  UpdateControls(false);
  set_enabled = true;
}

void CompilerEnvironment::OnMoveDown() {
  std::vector<std::string>& list = current();
  // Adding one before comparing keeps the swap below inside the list: the last entry has no
  // neighbour to change with.
  if (selected < 0 || selected + 1 >= static_cast<int>(list.size())) return;
  std::swap(list[static_cast<size_t>(selected)], list[static_cast<size_t>(selected + 1)]);
  ++selected;
  UpdateControls(false);
  set_enabled = true;
}

bool CompilerEnvironment::OnBrowse(const std::string& chosen) {
  std::string folder = chosen;
  // Trimmed for the test and the message alone; the edit gets the folder as chosen, and
  // ValidateFolder drops the slash when Set is pressed.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!is_program(compiler_in(folder, family))) {
    refuse(run::ids::kNoCompiler, compiler_in(folder, family));
    return false;
  }
  OnFolderChange(chosen);
  return true;
}

bool CompilerEnvironment::OnSet() {
  // Checks the shown family only; a family shown earlier was checked when it was left.
  if (ValidateFolder(family) != 0) return false;
  // Uses the folder as ValidateFolder kept it, without trailing blanks or slash, rather than the
  // raw edit text.
  tool_list = FillToolList(folders[static_cast<size_t>(family)]);
  const bool saved = SaveEnvironment();
  set_enabled = false;
  return saved;
}

bool CompilerEnvironment::SaveEnvironment() {
  CompileOptionHost& options = host_.options();
  bool ok = true;
  for (int f = 0; f < kFamilies; ++f)
    options.profile().write_string(kFamilyInfo[f].section, "CompInsDir", folders[static_cast<size_t>(f)]);
  // The profile was written first because stored_folder reads the folders back from there; an open
  // project gets a copy in its own file.
  if (options.project_open()) {
    ProjectKeys project(options.project_file());
    for (int f = 0; f < kFamilies; ++f)
      project.set_string(kFamilyInfo[f].section, "CompInsDir", folders[static_cast<size_t>(f)]);
    if (!project.commit()) {
      // errno is read directly after the failed commit, before another call can change it.
      options.report_file_error(options.project_file(), errno);
      ok = false;
    }
  }
  {
    // A shorter list leaves the higher keys: the count bounds what is read.
    chkopt::KeySession session(options);
    OptionKeys& keys = session.keys();
    for (int f = 0; f < kFamilies; ++f)
      keys.set_int(kFamilyInfo[f].common_section, "EnvCnt", static_cast<int32_t>(variables[static_cast<size_t>(f)].size()));
    for (int f = 0; f < kFamilies; ++f) {
      const std::vector<std::string>& list = variables[static_cast<size_t>(f)];
      for (size_t i = 0; i < list.size(); ++i)
        keys.set_string(kFamilyInfo[f].common_section, "User_Env" + std::to_string(i), list[i]);
    }
    // commit stands before ok so that the variables are stored even when the project file failed.
    ok = session.commit() && ok;
  }
  // Comes last because the option files embed the folders and variables just stored. It also runs
  // after an earlier failure, which still makes the result false.
  return chkopt::RewriteAllOptionFiles(host_) && ok;
}

}  // namespace cverify::compopt
