/*
 * Edits the ten button rows on a copy of the bar's list. open() moves the list into the rows,
 * show_row() loads a row into the controls, add() checks the controls and writes them to the row
 * of the chosen number, and close() ends in commit(), which rebuilds the list. A row counts as
 * filled when its entry text is not empty, and its place in the array is its button number less
 * one. The modified flag tells whether the controls hold something not yet added, so the order in
 * which it is set and cleared matters.
 */
#include "ide/addins/tbar/model/settings_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "common/ui/model/dialog_registry.h"

namespace tbar {

// Walks the manager's list from its first position until the position becomes 0 or GetNextTool
// answers 0. A tool's index is its place in this walk.
std::vector<ToolChoice> user_tools(Links& links) {
  std::vector<ToolChoice> tools;
  intptr_t position = links.GetFirstTool();
  ToolRecord r{};
  auto text = [](const char* s) { return s ? std::string(s) : std::string(); };
  // A manager whose walk never ends is not followed past any list a user
  // could have made.
  for (int32_t i = 0; position != 0 && i < 4096; ++i) {
    // Cleared before each step, so a field the manager leaves alone reads as null and not as the
    // previous tool's text.
    r = ToolRecord{};
    if (links.GetNextTool(&position, &r) == 0) break;
    // The texts are copied into strings at once because the next GetNextTool call may invalidate
    // the pointers.
    tools.push_back({text(r.title), text(r.program), text(r.options), text(r.directory), r.use_output != 0,
                     r.ask_options != 0, i});
  }
  return tools;
}

// Packs both checks into the row's one code: the dialog alone gives 2, minimised alone gives 3.
// show_row() and commit() unpack it, so the three must agree.
int32_t CCustomBarDlg::check_code(bool dlg, bool icon) { return dlg && icon ? 1 : dlg ? 2 : icon ? 3 : 0; }

void CCustomBarDlg::message(int text_id) {
  if (ide::HostServicesLink* host = ide::host()) {
    ide::BoxRequest box;
    box.text = std::string(bar_.texts().text(text_id));
    host->message_box(box);
  }
}

// With no host to ask, the answer is No, so add() refuses a missing file. The raw answer goes out
// through the pointer for callers that must tell No from Cancel.
bool CCustomBarDlg::ask_yes(int text_id, int style, int* answer) {
  ide::HostServicesLink* host = ide::host();
  ide::BoxRequest box;
  box.text = std::string(bar_.texts().text(text_id));
  box.style = style;
  const int a = host ? host->message_box(box) : ide::kAnswerNo;
  if (answer) *answer = a;
  return a == ide::kAnswerYes;
}

void CCustomBarDlg::open() {
  rows.fill(BarRow{});
  for (const CustomBarEntry& e : bar_.entries()) {
    if (!valid_button(e.number)) continue;
    // Button 3 goes to rows[2]. If two entries carry the same number, the later one's kind and
    // entry text stand.
    BarRow& r = rows[static_cast<size_t>(e.number - 1)];
    r.kind = e.kind;
    if (e.kind == kKindMenu) {
      r.entry = e.prc_file_name;
      r.description = e.explain;
    } else if (e.kind == kKindTool) {
      // A tool has no file name of its own in the list, so its title fills the entry column and
      // marks the row as filled.
      r.entry = e.explain;
      r.description = e.explain;
      r.tool_index = e.position;
    } else {
      r.entry = e.prc_file_name;
      r.parameter = e.parameter;
      // The dialog check counts only when it is exactly 1, the minimised one for any non-zero
      // value.
      r.check = check_code(e.dlg_check == 1, e.icon_check != 0);
    }
  }
  // Empties the bar's list, so it has to come after the loop that reads it. From here the rows
  // hold the only copy until commit().
  bar_.take_entries();
  number = 1;
  // switch_kind() raises the modified flag, so the flag is cleared after it.
  switch_kind(kKindBatch);
  modified = false;
}

void CCustomBarDlg::switch_kind(int new_kind) {
  // Any other kind, such as the -1 of an empty row, is shown as a batch. Only the control changes;
  // the row keeps its stored kind.
  kind = new_kind == kKindMenu || new_kind == kKindTool ? new_kind : kKindBatch;
  entry.clear();
  parameter.clear();
  description.clear();
  dlg_check = icon_check = false;
  tool = ToolChoice{};
  modified = true;
}

void CCustomBarDlg::show_row(int row) {
  if (row < 0 || row >= kButtons) return;
  selected = row;
  const BarRow& r = rows[static_cast<size_t>(row)];
  // Clears all the entry controls, so it must run before they are filled. It also raises the
  // modified flag, which the last line lowers because a row merely shown is not a change.
  switch_kind(r.kind);
  number = row + 1;
  entry = r.entry;
  if (kind == kKindMenu) {
    description = r.description;
  } else if (kind == kKindTool) {
    // The tool's fields as the manager has them now; a tool renamed since
    // shows none (the entry still runs its stored index).
    entry.clear();
    for (const ToolChoice& t : user_tools(bar_.links()))
      if (t.title == r.entry) {
        tool = t;
        // The stored index replaces the one just found, so adding the row again unchanged keeps
        // running the same tool.
        tool.index = r.tool_index;
        entry = t.title;
      }
  } else {
    parameter = r.parameter;
    dlg_check = r.check == 1 || r.check == 2;
    icon_check = r.check == 1 || r.check == 3;
  }
  modified = false;
}

void CCustomBarDlg::set_parameter(std::string text) {
  parameter = std::move(text);
  modified = !parameter.empty();
}

void CCustomBarDlg::browse() {
  if (kind == kKindMenu) {
    char name[100] = {}, explain[100] = {};
    bar_.links().SetupToolbar(name, explain);
    // Ends both texts within their 100 bytes before they are read as strings. An empty name then
    // leaves the controls as they were.
    name[99] = explain[99] = '\0';
    if (name[0] == '\0') return;
    entry = name;
    description = explain;
    modified = true;
  } else if (kind == kKindTool) {
    ToolSelectRequest request{user_tools(bar_.links()), -1};
    // No answer from the dialog counts as Cancel. The selection is also checked against the list,
    // since it starts at -1 and is used as an index below.
    const int answer = ui::show_dialog(kToolSelectDialog, &bar_, request).value_or(ide::kAnswerCancel);
    if (answer != ide::kAnswerOk || request.selected < 0 ||
        static_cast<size_t>(request.selected) >= request.tools.size())
      return;
    // Brings the tool's place in the walk along, which add() stores as the index to run.
    tool = request.tools[static_cast<size_t>(request.selected)];
    entry = tool.title;
    modified = true;
  } else if (ide::HostServicesLink* host = ide::host()) {
    ide::FileChooserRequest request;
    request.filter = std::string(bar_.texts().text(kStrBatchFilter));
    if (host->choose_file(request) != ide::kAnswerOk || request.path.empty()) return;
    entry = request.path;
    modified = true;
  }
}

bool CCustomBarDlg::add() {
  if (number < 1 || number > kButtons) return false;
  BarRow r;
  r.kind = kind;
  if (kind == kKindBatch) {
    if (entry.empty()) return message(kStrEnterBatch), false;
    // The name is tested as the batch command opens it: ".prc" added to a
    // name without an extension, a relative one in the project's folder.
    std::string tested = entry.find('.') == std::string::npos ? entry + ".prc" : entry;
    if (!tested.empty() && tested[0] != '/') {
      char dir[kPathLimit] = {};
      if (bar_.links().GetProjectDir(dir, kPathLimit) > 0 && dir[0] != '\0') {
        dir[kPathLimit - 1] = '\0';
        tested = std::string(dir) + "/" + tested;
      }
    }
    struct stat st {};
    if (::stat(tested.c_str(), &st) != 0 && !ask_yes(kStrAddMissing, ide::kBoxYesNo)) return false;
    // The name is stored as entered, not in the expanded form that was tested, so a relative name
    // stays relative to the project.
    r.entry = entry;
    r.parameter = parameter;
    r.check = check_code(dlg_check, icon_check);
  } else if (kind == kKindMenu) {
    if (entry.empty()) return message(kStrEnterFunction), false;
    // Answer 0 means the name has no message, and an entry with such a name is refused before any
    // row changes.
    if (bar_.links().FuncNameToMsg(entry.c_str()) == 0) return message(kStrBadFunction), false;
    r.entry = entry;
    r.description = description;
  } else {
    if (entry.empty()) return message(kStrEnterTool), false;
    r.entry = entry;
    r.description = tool.title.empty() ? entry : tool.title;
    // A row only shown keeps the index it was stored with.
    const BarRow& old = rows[static_cast<size_t>(number - 1)];
    // An index of -1 means no tool was picked since the controls were last cleared.
    r.tool_index = tool.index >= 0 ? tool.index : old.tool_index;
  }
  // The target is the row of the number control, which may differ from the selected row. The whole
  // row is replaced, whatever it held before.
  rows[static_cast<size_t>(number - 1)] = r;
  modified = false;
  return true;
}

// The row is emptied in place rather than taken out, so the entries below it keep their buttons.
// commit() skips it for its empty entry.
void CCustomBarDlg::remove() {
  if (selected < 0 || selected >= kButtons) return;
  BarRow& r = rows[static_cast<size_t>(selected)];
  r.entry.clear();
  r.description.clear();
  r.check = 0;
  entry.clear();
  parameter.clear();
  description.clear();
  dlg_check = icon_check = false;
}

// A row's place is its button number, so the swap gives the two entries each other's buttons. The
// selection moves with the entry.
void CCustomBarDlg::up() {
  if (selected <= 0 || selected >= kButtons) return;
  std::swap(rows[static_cast<size_t>(selected)], rows[static_cast<size_t>(selected - 1)]);
  --selected;
}

void CCustomBarDlg::down() {
  if (selected < 0 || selected >= kButtons - 1) return;
  std::swap(rows[static_cast<size_t>(selected)], rows[static_cast<size_t>(selected + 1)]);
  ++selected;
}

bool CCustomBarDlg::close() {
  // With nothing in the entry text there is nothing to add, so no question is asked. Cancel
  // returns before commit(), leaving the bar's list untouched and the rows as they are.
  if (modified && !entry.empty()) {
    int answer = 0;
    ask_yes(kStrApplyChanges, ide::kBoxYesNoCancel, &answer);
    if (answer == ide::kAnswerCancel) return false;
    if (answer == ide::kAnswerYes) add();
  }
  commit();
  return true;
}

// Builds the list from the filled rows and numbers each by its place: with only rows 0 and 4
// filled, the list holds buttons 1 and 5.
void CCustomBarDlg::commit() {
  std::vector<CustomBarEntry> list;
  for (int i = 0; i < kButtons; ++i) {
    const BarRow& r = rows[static_cast<size_t>(i)];
    if (r.entry.empty()) continue;
    CustomBarEntry e;
    e.number = i + 1;
    e.kind = r.kind;
    if (r.kind == kKindMenu) {
      e.prc_file_name = r.entry;
      e.explain = r.description;
    } else if (r.kind == kKindTool) {
      // The reverse of open(): the title goes back to the explanation and the file name stays
      // empty.
      e.position = r.tool_index;
      e.explain = r.description;
    } else {
      e.prc_file_name = r.entry;
      e.parameter = r.parameter;
      e.dlg_check = r.check == 1 || r.check == 2 ? 1 : 0;
      e.icon_check = r.check == 1 || r.check == 3 ? 1 : 0;
    }
    list.push_back(std::move(e));
  }
  bar_.replace(std::move(list));
  committed_ = true;
}

}  // namespace tbar
