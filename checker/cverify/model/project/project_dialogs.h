// What the project dialogs check before they close: the new-project and
// conversion dialogs (name, folder, the IDE project to take in), the
// rename dialog, the folder that follows the name, and the list of an
// IDE project's configurations.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cverify::project {

// Control ids of the dialogs' fields.
inline constexpr int kFolderEdit = 319, kNameEdit = 320, kCurrentNameEdit = 321, kImportBox = 234,
                     kImportEdit = 349, kImportBrowse = 255, kFolderBrowse = 341, kConvertNameEdit = 405,
                     kConfigList = 426;

struct NewProjectData {
  std::string folder, name;
  bool import = false;
  std::string ide_project;
  std::string project_file;  // formed by a passing check
};

// A refusal: the message, the field that gets the focus (0: none moves),
// and the text the message is formatted with.
struct Refusal {
  int message = 0;
  int focus = 0;
  std::string insert;
  bool ok() const { return message == 0; }
};

// The name and folder trimmed, then checked; a passing check forms the
// project file's path. convert: the conversion dialog (no import, its
// own name field, no check of an existing project file).
Refusal check_new_project(NewProjectData& d, bool convert = false);
Refusal check_rename(const std::string& name);
// A folder a project may have: absolute, no "//", none of *?"<>| or '\'.
bool folder_text_ok(const std::string& folder);

// The folder field follows the name while the flag is set.
struct FolderFollowsName {
  std::string base;  // ends in '/'
  bool follows = true;
  std::string folder_for(const std::string& name) const { return base + name; }
};

// The entry of the configuration list to select: the first that begins
// with the active name (without case), -1 for none.
int active_entry(const std::vector<std::string>& entries, const std::string& active);

// The information window's texts for a file: its path and its time of
// change ("%H:%M %Y/%m/%d %A"), or the system's reason it has none.
std::pair<std::string, std::string> file_info_texts(const std::string& path);

}  // namespace cverify::project
