/*
 * Keeps the editor list in four parallel vectors while the dialog is open and hands it to the
 * settings on OK. OnInitDialog loads the vectors and has to run first, because the other methods
 * count on row 0, the standard editor, being there. Selecting a row copies it into the edits; Set
 * and an accepted question on OK send the edits through CheckEntry and apply_entry back into the
 * rows. The editor in use is held as a row index, so whatever adds or removes rows finds it again
 * by its title.
 */
#include "ide/manager/projectwindow/environment_dialog/general/editor_dialog.h"


#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/environment_dialog/general/general_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/profile/syntax_checks.h"

namespace {

namespace ids = man_editor_ids;

constexpr uint32_t kMsgBadFolder = 8039, kMsgNoTitle = 8233, kMsgNoProgram = 8234, kMsgNoOptions = 8235,
                   kMsgSameTitle = 8236, kMsgNoSelection = 8243, kMsgStandardEditor = 8244,
                   kMsgProgramMissing = 8245, kMsgMakeFolder = 8247, kMsgLongTitle = 8248, kMsgLongProgram = 8249,
                   kMsgLongOptions = 8250, kMsgLongDirectory = 8251;

// Both ends of the selection go behind the last character, so no offset from a longer old text
// survives: "abc" gives 3 and 3.
void set_text(ManEditField& f, const std::string& text) {
  f.text = text;
  f.start = f.end = text.size();
}

}  // namespace

// Titles are compared without regard to case, so "Edit" and "EDIT" count as one entry. The first
// match wins, and -1 means there is none.
int CManGuiEditor::row_of(const std::string& t) const {
  for (size_t i = 0; i < titles.size(); ++i)
    if (ManEqualNoCase(titles[i], t)) return static_cast<int>(i);
  return -1;
}

void CManGuiEditor::OnInitDialog() {
  titles = {ManGeneralText(kManStrStandardEditor)};
  // Row 0 gets an element in all four vectors, since one index addresses the same editor in each.
  // Every later push or erase must touch all four.
  programs = options = directories = {std::string()};
  in_use = 0;
  if (CManSettings* s = ManGetSettings()) {
    ManEditorList& list = s->editors();
    const std::string current = list.GetCurrent();
    // GetNext moves pos on, so it runs before either continue; position 0 ends the loop.
    for (size_t pos = list.GetFirstPos(); pos;) {
      const ManEditorList::Entry* e = list.GetNext(pos);
      if (e == nullptr || titles.size() >= ids::kMaxRows) continue;
      // An entry the store holds damaged (without a title) cannot be
      // told apart in the list: it is left out, and written back only
      // when OK rewrites the list.
      if ((*e)[0].empty()) continue;
      // The size before the push is the index this entry is about to get: with the standard row
      // alone in the list, the first entry becomes row 1. With no match in_use stays 0.
      if (!current.empty() && ManEqualNoCase((*e)[0], current)) in_use = static_cast<int>(titles.size());
      titles.push_back((*e)[0]);
      programs.push_back((*e)[1]);
      options.push_back((*e)[2]);
      directories.push_back((*e)[3]);
    }
  }
  // Nothing is selected at first, so show_entry empties the edits and both Set and Delete start
  // disabled.
  selected = -1;
  dirty = false;
  show_entry();
  update_buttons();
  title.focused = true;
  default_button = ids::kSet;
}

void CManGuiEditor::show_entry() {
  if (selected < 0) {
    for (ManEditField* f : {&title, &program, &option, &directory}) set_text(*f, {});
    fields_read_only = false;
    return;
  }
  // Row 0 shows its title alone and locks the fields, because the standard editor has no program,
  // options or directory to edit.
  const auto r = static_cast<size_t>(selected);
  set_text(title, titles[r]);
  set_text(program, r == 0 ? std::string() : programs[r]);
  set_text(option, r == 0 ? std::string() : options[r]);
  set_text(directory, r == 0 ? std::string() : directories[r]);
  fields_read_only = r == 0;
}

void CManGuiEditor::update_buttons() {
  // The directory may stay empty, the other three texts may not. Row 0 counts towards the limit,
  // which leaves room for 31 entries of the user.
  set_enabled = titles.size() < ids::kMaxRows && !title.text.empty() && !program.text.empty() && !option.text.empty();
  delete_enabled = selected > 0;
}

void CManGuiEditor::OnListSelect(int row) {
  // A row outside the list becomes -1, which the other methods read as no selection.
  selected = row >= 0 && row < static_cast<int>(titles.size()) ? row : -1;
  show_entry();
  update_buttons();
  // The edits now mirror the row, so there is nothing left to ask about on OK.
  dirty = false;
}

void CManGuiEditor::OnInUseSelect(int row) {
  if (row >= 0 && row < static_cast<int>(titles.size())) in_use = row;
}

void CManGuiEditor::OnTitleChanged(const std::string& text) {
  title.text = text;
  // Typing the standard editor's title empties and locks the other fields, which also disables Set
  // through the empty program.
  fields_read_only = ManEqualNoCase(text, standard_title());
  if (fields_read_only)
    for (ManEditField* f : {&program, &option, &directory}) set_text(*f, {});
  update_buttons();
  dirty = true;
}

void CManGuiEditor::OnProgramChanged(const std::string& text) {
  program.text = text;
  update_buttons();
  dirty = true;
}

void CManGuiEditor::OnOptionsChanged(const std::string& text) {
  option.text = text;
  update_buttons();
  dirty = true;
}

void CManGuiEditor::OnDirectoryChanged(const std::string& text) {
  directory.text = text;
  dirty = true;
}

void CManGuiEditor::OnFocus(int id) {
  // The range works because the ids of the four edits are consecutive, 5409 to 5412. The in-use
  // list (5408) and the list (5413) lie just outside it.
  default_button = id >= ids::kDirectory && id <= ids::kTitle ? ids::kSet : 1;
}

void CManGuiEditor::OnBrowseProgram() {
  const std::string chosen = ManPickFileIntoEdit(ManGeneralText(kManStrProgramFilter), kManPickForgetFolder,
                                                 ManGeneralText(kManStrEditorCaption), &program, {});
  if (chosen.empty()) return;
  // The file's name replaces an empty title or the standard one, under which the fields would be
  // locked. A title the user typed is kept, and so is a directory already entered.
  if (title.text.empty() || ManEqualNoCase(title.text, standard_title()))
    set_text(title, ManSplitPathParts(chosen, kManPartsNameExt));
  if (directory.text.empty()) set_text(directory, ManSplitPathParts(chosen, kManPartsDriveFolder));
  fields_read_only = false;
  update_buttons();
  dirty = true;
}

void CManGuiEditor::OnBrowseDirectory() {
  std::string folder = directory.text;
  if (ManGetHost().browse_for_folder(ManLoadString(kManStrSelectFolder), folder) == 0) return;
  set_text(directory, folder);
  fields_read_only = false;
  // The standard editor takes no directory, so its title is cleared; Set stays disabled until
  // another title is typed.
  if (ManEqualNoCase(title.text, standard_title())) set_text(title, {});
  update_buttons();
  dirty = true;
}

// The checks run from the texts alone to those that ask the user or look at the disk, and the
// first failure ends them. Only kNew and kReplace let the entry through. In each return the comma
// shows the message first and then yields the code.
int CManGuiEditor::CheckEntry() {
  const std::string& t = title.text;
  const std::string& p = program.text;
  const std::string& o = option.text;
  const std::string& d = directory.text;
  if (t.empty()) return ManMessageBox(kMsgNoTitle), kNoTitle;
  if (t.size() > ids::kMaxTitle) return ManMessageBox(kMsgLongTitle, {}, t), kLongTitle;
  if (p.empty()) return ManMessageBox(kMsgNoProgram), kNoProgram;
  if (p.size() > ids::kMaxProgram) return ManMessageBox(kMsgLongProgram, {}, p), kLongProgram;
  if (o.empty()) return ManMessageBox(kMsgNoOptions), kNoOptions;
  if (o.size() > ids::kMaxOptions) return ManMessageBox(kMsgLongOptions, {}, o), kLongOptions;
  if (d.size() > ids::kMaxDirectory) return ManMessageBox(kMsgLongDirectory, {}, d), kLongDirectory;
  int result = kNew;
  // Agreeing to replace only records the result; the later checks can still refuse the entry.
  if (row_of(t) >= 0) {
    if (ManMessageBox(kMsgSameTitle, {}, t, 0, kManBoxYesNo) != kManAnswerYes) return kDeclined;
    result = kReplace;
  }
  if (!ManCheckEditorCommandSyntax(o)) return kBadOptions;
  const int folder = ManCheckEditorDirectorySyntax(d);
  if (folder == 0) return kBadDirectory;
  // A program that cannot be found is a question, not an error: the user may keep the entry by
  // answering yes.
  if (!ManFindToolProgram(p) && ManMessageBox(kMsgProgramMissing, {}, p, 0, kManBoxYesNo) != kManAnswerYes)
    return kProgramDeclined;
  // Only the answer 2 calls for the folder itself to be looked at; any other non-zero answer
  // accepts the entry here.
  if (folder != 2) return result;
  std::string expanded;
  ManExpandToolCommand(d, expanded, {}, 0, nullptr, nullptr);
  // A directory whose macros expand to nothing leaves no path to check.
  if (expanded.empty()) return result;
  // A run directory is a full path here: a relative one could only be
  // taken against whatever folder the IDE happens to run in.
  if (expanded.front() != '/') return ManMessageBox(kMsgBadFolder, {}, d), kBadOptions;
  const int state = ManCheckDirectoryPath(expanded);
  if (state < 0) return ManMessageBox(kManMsgBadFolderPath, {}, d), kBadOptions;
  // Declining to create the missing folder still accepts the entry. Only a creation that was
  // agreed to and failed refuses it.
  if (state == 0 && ManMessageBox(kMsgMakeFolder, {}, d, 0, kManBoxYesNo) == kManAnswerYes &&
      !ManCreateDirectoryPath(expanded))
    return kBadOptions;
  return result;
}

int CManGuiEditor::apply_entry() {
  // The title is taken before the rows change, because it finds the editor in use again
  // afterwards.
  const std::string in_use_title = titles[static_cast<size_t>(in_use)];
  const int check = CheckEntry();
  if (check != kNew && check != kReplace) return -1;
  // Only kReplace promises a match. Row 0 can come out of it too, when the title equals the
  // standard editor's, and is refused below.
  int row = check == kReplace ? row_of(title.text) : -1;
  if (row == 0) {
    // The standard editor's row cannot be rewritten.
    ManMessageBox(kMsgStandardEditor);
    return -1;
  }
  if (row < 0) {
    titles.push_back(title.text);
    programs.push_back(program.text);
    options.push_back(option.text);
    directories.push_back(directory.text);
    row = static_cast<int>(titles.size()) - 1;
  } else {
    const auto r = static_cast<size_t>(row);
    titles[r] = title.text;
    programs[r] = program.text;
    options[r] = option.text;
    directories[r] = directory.text;
  }
  in_use = std::max(row_of(in_use_title), 0);
  return row;
}

void CManGuiEditor::OnSet() {
  const int row = apply_entry();
  // A refused entry leaves the selection and the edits as they are, so the user can correct them.
  if (row >= 0) {
    selected = row;
    show_entry();
  }
  update_buttons();
  dirty = false;
}

void CManGuiEditor::OnDelete() {
  // Erasing shifts the rows behind it: with row 3 in use and row 1 deleted, the title is found
  // again at row 2. If the editor in use is itself deleted, the search gives -1 and the standard
  // editor takes over.
  const std::string in_use_title = titles[static_cast<size_t>(in_use)];
  if (selected < 0) {
    ManMessageBox(kMsgNoSelection);
  } else if (selected == 0) {
    ManMessageBox(kMsgStandardEditor);
  } else {
    const auto r = static_cast<size_t>(selected);
    for (auto* v : {&titles, &programs, &options, &directories}) v->erase(v->begin() + static_cast<long>(r));
    // After the last row goes, the selection moves to the new last one: of rows 0 to 2, deleting 2
    // selects 1. Row 0 cannot be deleted, so the index never drops below 0.
    if (selected >= static_cast<int>(titles.size())) selected = static_cast<int>(titles.size()) - 1;
    in_use = std::max(row_of(in_use_title), 0);
    show_entry();
    title.focused = true;
  }
  update_buttons();
  dirty = false;
}

bool CManGuiEditor::OnOK() {
  // The question comes only when the edits could make an entry; with a title, program or options
  // missing they are dropped silently.
  if (dirty && !title.text.empty() && !program.text.empty() && !option.text.empty() &&
      titles.size() < ids::kMaxRows) {
    const int answer = ManMessageBox(0, ManGeneralText(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel);
    if (answer == kManAnswerCancel) return false;
    // Yes runs the same checks as Set, and a refusal keeps the dialog open before anything is
    // stored.
    if (answer == kManAnswerYes && apply_entry() < 0) return false;
  }
  dirty = false;
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return true;
  ManEditorList& list = s->editors();
  list.Clear();
  // Starting at row 1 keeps the standard editor out of the store. It is represented by an empty
  // current title instead, which OnInitDialog turns back into row 0.
  for (size_t r = 1; r < titles.size(); ++r) list.Add({titles[r], programs[r], options[r], directories[r]});
  list.SetCurrent(in_use > 0 ? titles[static_cast<size_t>(in_use)] : std::string());
  return true;
}

int ManRunEditorDialog() {
  CManGuiEditor dialog;
  dialog.OnInitDialog();
  // The view's OK has written the list already (it may refuse and stay).
  return ManRunDialog("CManGuiEditor", man_editor_ids::kDialog, dialog);
}
