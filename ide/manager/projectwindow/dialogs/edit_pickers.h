// The folder and file fields of the manager's dialogs: a small model of
// an edit field (its text, caret and selection) that the dialogs' views
// bind to, and the pickers that put their answer into one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CManPrjMember;

// A single-line edit field; start and end bound the selection (equal: the
// caret), both within the text.
struct ManEditField {
  std::string text;
  size_t start = 0, end = 0;
  bool focused = false;
  bool scrolled_to_caret = false;
};

// The edit control's own requests.
void ManEditGetSel(const ManEditField& edit, size_t& start, size_t& end);
// The length of the caret's line: the whole text of a single-line field.
size_t ManEditLineLength(const ManEditField& edit);
void ManEditReplaceSel(ManEditField& edit, std::string_view text);
// Selects start to end (clamped to the text), scrolling the caret into
// view unless no_scroll.
void ManEditSetSel(ManEditField& edit, size_t start, size_t end, bool no_scroll);

// The folder picker; a chosen folder goes into the field's ";" list at
// the caret (or in place of the selection, the whole text with
// select_all) and is selected. The text inserted, empty when cancelled.
std::string ManInsertFolderIntoEdit(ManEditField* edit, bool select_all);

// The purpose that remembers no folder.
inline constexpr int kManPickForgetFolder = 13;
// An open-file dialog starting in initial_folder, else in the folder last
// chosen for purpose (0 to 12); the path chosen becomes the field's text
// and its folder the purpose's. The path, empty when cancelled.
std::string ManPickFileIntoEdit(std::string_view filter, int purpose, std::string_view title, ManEditField* edit,
                                std::string_view initial_folder);

// The additional-parameter dialog over the command shown: the button that
// ended it (1 OK, 2 Cancel), parameters then holding what was typed.
int ManAskAdditionalParameters(std::string& parameters, const std::string& command_text);

// The file property sheet of a project-window item, titled "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"
// (its template id as the host knows it).
inline constexpr int kManFilePropertiesSheet = 5300;
struct ManFilePropertiesRequest {
  std::string title;
  CManPrjMember* item = nullptr;
  int flags = 0;
};
int ManShowFileProperties(CManPrjMember* item, int flags);
