// The rules the include-folder and macro list editors share, in the
// check-option sheet and the compile-option dialog's preprocessor sheet.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace ui {
struct ControlSpec;
}

namespace cverify::chkopt {

// The controls of the two list pages, which the preprocessor sheet's
// pages show as well.
std::span<const ui::ControlSpec> folder_page_controls();
std::span<const ui::ControlSpec> macro_page_controls();

// Folders compare exactly, one trailing '/' aside.
std::string without_slash(std::string s);
bool is_folder(const std::string& path);

// Whether the folder text can be added as a user folder: absolute, none
// of *?"<>| nor "//" (message 65150), not one of the system folders
// (message 65105 with the text) and not in the list yet.
bool folder_addable(const std::string& text, const std::vector<std::string>& system_folders,
                    const std::vector<std::string>& list);

// An entry NAME or NAME=VALUE split at its first '='.
struct MacroEntry {
  std::string name, value;
  bool has_value = false;
};
MacroEntry split_macro(const std::string& entry);

// The first entry of that name (-1 for none), and whether name and value
// would give it again.
struct MacroMatch {
  int index = -1;
  bool identical = false;
};
MacroMatch find_macro(const std::vector<std::string>& list, const std::string& name, const std::string& value);

}  // namespace cverify::chkopt
