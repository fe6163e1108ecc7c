/*
 * Edits the user tools as a copy of the builder's list. OnInitDialog fills entries from the
 * settings, and the handlers then work on that copy and on one set of edit fields, with sel as the
 * link between them. Set passes the fields through validate() and set_entry(), which adds or
 * replaces an entry. Nothing reaches the builder before Apply, which ManRunToolDialog calls only
 * when the dialog was closed with OK.
 */
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"
#include "ide/manager/util/host.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/profile/syntax_checks.h"

namespace {

namespace ids = man_tool_ids;
// kMsgProgramMissing and kMsgSameTitle are asked with Yes and No, and the user may go on; the
// others only tell why the fields are refused.
constexpr uint32_t kMsgProgramMissing = 8193, kMsgNoTitle = 8194, kMsgNoProgram = 8195,
                   kMsgTitleTooLong = 8198, kMsgProgramTooLong = 8199, kMsgOptionTooLong = 8200,
                   kMsgDirectoryTooLong = 8201, kMsgSameTitle = 8203;
constexpr int kProgramPickerSlot = 8;

}  // namespace

// Without settings the list is simply empty. Clearing modified at the end matters, as the fields
// have just been emptied by the program and not by the user.
void CManGuiTool::OnInitDialog() {
  entries.clear();
  if (CManSettings* s = ManGetSettings()) {
    const CManBuilder& b = s->builder();
    for (size_t pos = b.GetFirstToolPos(); pos;) {
      const ManToolEntry* t = b.GetNextTool(pos);
      if (t == nullptr) continue;
      entries.push_back(Entry{t->GetTitle(), t->GetExeName(), t->GetOption(), t->GetAddOption(), t->GetDirectory(),
                              t->GetUseOutput() != 0, t->GetAddOptDialog() != 0});
    }
  }
  sel = -1;
  show_selection();
  update_controls();
  modified = false;
  focus = ids::kTitle;
}

std::vector<std::string> CManGuiTool::titles() const {
  std::vector<std::string> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.title);
  return out;
}

// Cuts the text to what the edit takes. show_selection() fills the fields without this cut, so
// validate() still has to test the lengths. An id that is not a field changes nothing, the
// modified flag included.
void CManGuiTool::OnFieldChanged(int id, const std::string& text) {
  switch (id) {
    case ids::kTitle: title = text.substr(0, kManToolTitleLimit); break;
    case ids::kProgram: program = text.substr(0, kManToolProgramLimit); break;
    case ids::kOption: option = text.substr(0, kManToolOptionLimit); break;
    case ids::kDirectory: directory = text.substr(0, kManToolDirectoryLimit); break;
    default: return;
  }
  modified = true;
  update_controls();
}

// No update_controls() here: whether Set is enabled depends on the title, the program and the
// number of entries, not on the boxes.
void CManGuiTool::OnBoxClicked(int id, bool checked) {
  if (id == ids::kUseOutput) use_output = checked;
  else if (id == ids::kAskOptions) ask_options = checked;
  else return;
  modified = true;
  default_button = ids::kSet;
}

// Overwrites whatever was typed. A sel that is not negative must be an index into entries, so
// callers correct it first.
void CManGuiTool::show_selection() {
  if (sel < 0) {
    title.clear();
    program.clear();
    option.clear();
    directory.clear();
    use_output = ask_options = false;
    return;
  }
  const Entry& e = entries[static_cast<size_t>(sel)];
  title = e.title;
  program = e.program;
  option = e.option;
  directory = e.directory;
  use_output = e.use_output;
  ask_options = e.ask_options;
}

// With 31 entries one more can be set; with 32 Set is grey, whichever entry is selected.
void CManGuiTool::update_controls() {
  set_enabled = entries.size() < kManToolMaxEntries && !title.empty() && !program.empty();
  delete_enabled = sel >= 0;
}

// Stops at the first check that fails, so the user sees one complaint at a time. It changes no
// entry itself; set_entry() acts on the index returned.
int CManGuiTool::validate() {
  if (title.empty()) return ManMessageBox(kMsgNoTitle), -1;
  if (title.size() > kManToolTitleLimit) return ManMessageBox(kMsgTitleTooLong), -1;
  if (program.empty()) return ManMessageBox(kMsgNoProgram), -1;
  if (program.size() > kManToolProgramLimit) return ManMessageBox(kMsgProgramTooLong), -1;
  if (option.size() > kManToolOptionLimit) return ManMessageBox(kMsgOptionTooLong), -1;
  if (directory.size() > kManToolDirectoryLimit) return ManMessageBox(kMsgDirectoryTooLong), -1;
  // Starts as the index for a new entry. With Grep at index 0 and GREP typed, the titles match
  // without regard to case, and Yes turns the result into 0. Any other answer refuses the fields.
  int at = static_cast<int>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!ManEqualNoCase(entries[i].title, title)) continue;
    if (ManMessageBox(kMsgSameTitle, {}, title, 0, kManBoxYesNo) != kManAnswerYes) return -1;
    at = static_cast<int>(i);
    break;
  }
  if (!ManCheckToolOptionSyntax(option)) return -1;
  // The kind decides the last step: 0 is refused, and only 2 goes on to ManCheckRunDirectory. As
  // that call can create the folder, it comes after all the other checks, so refused fields leave
  // no new folder behind.
  const int folder_kind = ManCheckToolDirectorySyntax(directory);
  if (folder_kind == 0) return -1;
  if (!ManFindToolProgram(program) &&
      ManMessageBox(kMsgProgramMissing, {}, program, 0, kManBoxYesNo) != kManAnswerYes)
    return -1;
  // A folder made of macros is known only when the tool runs.
  if (folder_kind == 2 && !ManCheckRunDirectory(directory)) return -1;
  return at;
}

// The selection moves only on success. After a refusal the fields keep their text, but modified is
// cleared all the same.
bool CManGuiTool::set_entry() {
  const int at = validate();
  if (at >= 0) {
    if (at == static_cast<int>(entries.size())) {
      entries.push_back(Entry{title, program, option, {}, directory, use_output, ask_options});
    } else {
      // The title takes the case just typed; the extra options stay.
      Entry& e = entries[static_cast<size_t>(at)];
      e.title = title;
      e.program = program;
      e.option = option;
      e.directory = directory;
      e.use_output = use_output;
      e.ask_options = ask_options;
    }
    sel = at;
  }
  update_controls();
  modified = false;
  return at >= 0;
}

void CManGuiTool::OnSet() {
  focus = ids::kSet;
  set_entry();
}

void CManGuiTool::OnDelete() {
  focus = ids::kDelete;
  if (sel >= 0) {
    entries.erase(entries.begin() + sel);
    // Deleting index 2 of three leaves two entries, so sel drops to 1; deleting the only entry
    // gives -1, which show_selection() takes as "clear the fields".
    if (sel >= static_cast<int>(entries.size())) sel = static_cast<int>(entries.size()) - 1;
    show_selection();
    focus = ids::kTitle;
  }
  update_controls();
  modified = false;
}

void CManGuiTool::OnProgramBrowse() {
  ManEditField edit;
  edit.text = program;
  const std::string chosen = ManPickFileIntoEdit(ManLoadString(kManStrProgramFilter),
                                                 kProgramPickerSlot, ManLoadString(kManStrToolSettings),
                                                 &edit, {});
  focus = ids::kProgram;
  // Nothing was picked, so the fields and the modified flag stay as they were.
  if (chosen.empty()) return;
  OnFieldChanged(ids::kProgram, edit.text);
  // Title and folder are suggestions taken from the chosen path, so they fill empty fields only
  // and never replace what the user typed.
  if (title.empty()) OnFieldChanged(ids::kTitle, ManSplitPathParts(chosen, kManPartsNameExt));
  if (directory.empty()) OnFieldChanged(ids::kDirectory, ManSplitPathParts(chosen, kManPartsDriveFolder));
}

void CManGuiTool::OnDirectoryBrowse() {
  ManEditField edit;
  edit.text = directory;
  if (!ManInsertFolderIntoEdit(&edit, true).empty()) OnFieldChanged(ids::kDirectory, edit.text);
  focus = ids::kDirectory;
}

void CManGuiTool::Apply() const {
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return;
  CManBuilder& b = s->builder();
  // The list is rebuilt, not merged, so tools deleted in the dialog vanish and the order becomes
  // that of entries.
  b.ClearTools();
  for (const Entry& e : entries) {
    ManToolRecord r{e.title, e.program, e.option, e.add_option, e.directory};
    r.use_output = e.use_output ? 1 : 0;
    r.add_opt_dialog = e.ask_options ? 1 : 0;
    b.AddTool(r);
  }
}

int ManRunToolDialog() {
  CManGuiTool dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiTool", man_tool_ids::kDialog, dialog);
  if (answer == kManAnswerOk) dialog.Apply();
  return answer;
}
