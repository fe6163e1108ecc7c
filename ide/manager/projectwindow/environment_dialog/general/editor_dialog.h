// The external editors: row 0 the standard editor, the user's entries
// after it, at most 32 rows; one of them in use. The manager's list gets
// the rows on OK alone.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/projectwindow/dialogs/edit_pickers.h"

namespace man_editor_ids {
inline constexpr int kDialog = 5201, kSet = 5404, kBrowseDirectory = 5405, kBrowseProgram = 5406, kDelete = 5407,
                     kInUse = 5408, kDirectory = 5409, kProgram = 5410, kOptions = 5411, kTitle = 5412,
                     kList = 5413, kLegend = 5419;
inline constexpr size_t kMaxRows = 32, kMaxTitle = 255, kMaxProgram = 259, kMaxOptions = 255,
                        kMaxDirectory = 259;
}  // namespace man_editor_ids

// The dialog over the manager's list (OK writes it): the button that
// closed it.
int ManRunEditorDialog();

class CManGuiEditor {
 public:
  // The check's answers besides a new entry (0) and a replacement (1).
  enum Check : int {
    kNew = 0, kReplace = 1, kDeclined = 2, kProgramDeclined = 3, kNoTitle = 10, kNoProgram = 11, kNoOptions = 12,
    kLongTitle = 14, kLongProgram = 15, kLongOptions = 16, kLongDirectory = 17, kBadOptions = 20,
    kBadDirectory = 21
  };

  std::vector<std::string> titles, programs, options, directories;  // row 0 the standard editor
  int selected = -1;   // the list's row
  int in_use = 0;      // the in-use list's row
  bool dirty = false;
  ManEditField title, program, option, directory;  // 5412, 5410, 5411, 5409
  bool fields_read_only = false;
  bool set_enabled = false, delete_enabled = false;
  int default_button = 1;

  void OnInitDialog();
  void OnListSelect(int row);
  void OnInUseSelect(int row);
  void OnTitleChanged(const std::string& text);
  void OnProgramChanged(const std::string& text);
  void OnOptionsChanged(const std::string& text);
  void OnDirectoryChanged(const std::string& text);
  // A control gained the focus: the four edits make Set the default
  // button, every other edit, list or combo OK.
  void OnFocus(int id);
  void OnBrowseProgram();
  void OnBrowseDirectory();
  // The four texts checked as an entry (messages shown as they fail).
  int CheckEntry();
  void OnSet();
  void OnDelete();
  // False keeps the dialog open.
  bool OnOK();

  const std::string& standard_title() const { return titles.front(); }

 private:
  void show_entry();
  void update_buttons();
  int row_of(const std::string& title) const;
  // Applies a checked entry: the row it became, -1 when refused.
  int apply_entry();
};
