/*
 * Runs the folder and file pickers and puts their answers into an edit field held as plain data,
 * and opens two other dialogs as host modals. The selection helpers clamp every range to the text,
 * and the folder picker relies on them to insert at the selection. A cancelled picker returns an
 * empty string and leaves the field untouched.
 */
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"

#include <algorithm>
#include <vector>

#include "ide/manager/build/tool_run.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/paths.h"

namespace {

// The pickers' last answers, kept for the life of the module.
std::string& last_folder() {
  static std::string s;
  return s;
}
std::string& last_file() {
  static std::string s;
  return s;
}

}  // namespace

// Start is cut to the text length and end to the range from start to that length. With 5
// characters, 8 and 9 give 5 and 5, while 3 and 1 give 3 and 3.
void ManEditGetSel(const ManEditField& edit, size_t& start, size_t& end) {
  start = std::min(edit.start, edit.text.size());
  end = std::min(std::max(edit.end, start), edit.text.size());
}

size_t ManEditLineLength(const ManEditField& edit) { return edit.text.size(); }

// The clamped range keeps replace() within the text; afterwards the selection is empty and sits
// behind the new text.
void ManEditReplaceSel(ManEditField& edit, std::string_view text) {
  size_t start = 0, end = 0;
  ManEditGetSel(edit, start, end);
  edit.text.replace(start, end - start, text);
  edit.start = edit.end = start + text.size();
}

void ManEditSetSel(ManEditField& edit, size_t start, size_t end, bool no_scroll) {
  edit.start = std::min(start, edit.text.size());
  edit.end = std::min(std::max(end, edit.start), edit.text.size());
  // The flag is only ever set here; no_scroll leaves its former value.
  if (!no_scroll) edit.scrolled_to_caret = true;
}

// Returns the text as inserted, separators included, but the bare folder when there is no field.
// Inserting "c" at the end of "a;b" returns ";c" and gives "a;b;c"; inserting it at the start
// returns "c;".
std::string ManInsertFolderIntoEdit(ManEditField* edit, bool select_all) {
  std::string folder;
  if (!ManBrowseForFolder(folder)) return {};
  last_folder() = folder;
  if (edit == nullptr) return last_folder();
  edit->focused = true;
  // Selecting everything makes s 0 and e the length, so no separators are added.
  if (select_all) ManEditSetSel(*edit, 0, edit->text.size(), false);
  size_t s = 0, e = 0;
  ManEditGetSel(*edit, s, e);
  // The whole length of the field: the separators depend on whether text
  // stands before and after what is replaced, selected or not.
  const size_t length = ManEditLineLength(*edit);
  std::string inserted;
  if (length != 0 && s > 0) inserted = ";";
  inserted += folder;
  if (length != 0 && e < length) inserted += ";";
  if (length == 0) edit->text.clear();
  ManEditReplaceSel(*edit, inserted);
  ManEditSetSel(*edit, s, s + inserted.size(), false);
  return inserted;
}

std::string ManPickFileIntoEdit(std::string_view filter, int purpose, std::string_view title, ManEditField* edit,
                                std::string_view initial_folder) {
  // A purpose outside the table neither reads nor writes the remembered folders.
  const bool remembers = purpose >= 0 && purpose < kManCommonDlgDirCount;
  ManCommonDlgDirs dirs;
  if (remembers) ManReadCommonDlgDirs(dirs);
  ManFileDialogRequest request = ManCustomFileDialog(true, "", {}, false, filter);
  request.request.title = std::string(title);
  // A folder given by the caller wins over the remembered one.
  request.request.initial = !initial_folder.empty() ? std::string(initial_folder)
                            : remembers              ? dirs[static_cast<size_t>(purpose)]
                                                     : std::string();
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(request, paths) || paths.empty()) return {};
  last_file() = paths.front();
  if (remembers) {
    // Only this entry changes; the others were read above and are written back with it.
    dirs[static_cast<size_t>(purpose)] = ManSplitPathParts(last_file(), kManPartsDriveFolder);
    ManWriteCommonDlgDirs(dirs);
  }
  if (edit != nullptr) {
    edit->focused = true;
    if (!last_file().empty()) {
      edit->text = last_file();
      // Unlike the folder picker, this replaces the whole text and leaves the caret at its end.
      ManEditSetSel(*edit, edit->text.size(), edit->text.size(), false);
    }
  }
  return last_file();
}

int ManAskAdditionalParameters(std::string& parameters, const std::string& command_text) {
  ManAddParameterDialog dialog;
  dialog.command_text = command_text;
  dialog.add_option = parameters;
  ManModalRequest request;
  request.template_id = kManAddParameterDialogId;
  request.data = &dialog;
  const int answer = ManGetHost().modal(request);
  // The dialog edits a copy, so any answer but OK leaves the caller's parameters as they were.
  if (answer == kManAnswerOk) parameters = dialog.add_option;
  return answer;
}

int ManShowFileProperties(CManPrjMember* item, int flags) {
  ManFilePropertiesRequest sheet;
  sheet.title = ManLoadString(kManStrFileProperties);
  sheet.item = item;
  sheet.flags = flags;
  ManModalRequest request;
  request.template_id = kManFilePropertiesSheet;
  // The sheet is a local, valid only until modal() returns.
  request.data = &sheet;
  return ManGetHost().modal(request);
}
