/*
 * Connects dialog controls to the models that hold their state and do the work. Where a dialog has
 * a sync(), its handlers pass the user's choice to the model and then call sync(), which rebuilds
 * lists, selections and checks from the model, so the controls show what the model made of the
 * event. The function call dialogs exchange their fields directly, and the line assembler and back
 * trace mostly pass events on. Find and replace keeps no result of its own: each action gathers
 * the fields into a notice and sends it.
 */
#include "debugger/windows/dialogs/landed/landed_dialogs.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/trace_menu.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

// A combo's entry: the string of its id when the texts have it, else the
// model's own text.
std::string entry_text(const CJumpDlg::Entry& e) {
  const std::string t = DebDialogText(static_cast<int>(e.string_id));
  return t.empty() ? e.text : t;
}

}  // namespace

// ---- Jump ----

JumpDialog::JumpDialog(CJumpDlg& d) : CoreModelDialog(d) {
  BindCombo(CJumpDlg::kFormatCombo, formats_);
  BindCombo(CJumpDlg::kWindowCombo, windows_);
}

void JumpDialog::sync() {
  formats_.ResetContent();
  for (const CJumpDlg::Entry& e : d_.formats) formats_.AddString(entry_text(e));
  // The selection is set after the refill, as an index into the entries just added; emptying the
  // combo has dropped the earlier one.
  formats_.SetCurSel(d_.format_index);
  windows_.ResetContent();
  for (const CJumpDlg::Entry& e : d_.windows) windows_.AddString(entry_text(e));
  windows_.SetCurSel(d_.window_index);
}

void JumpDialog::OnSelChange(int id) {
  // A combo without a selection gives a negative index, which is kept from the model. A format
  // goes through the model's handler, while a window is merely noted by its index.
  if (id == CJumpDlg::kFormatCombo && formats_.GetCurSel() >= 0) d_.OnFormatChange(formats_.GetCurSel());
  if (id == CJumpDlg::kWindowCombo && windows_.GetCurSel() >= 0) d_.window_index = windows_.GetCurSel();
  sync();
}

// ---- Registers ----

RegisterSelectDialog::RegisterSelectDialog(CViewRegSelectDlg& d) : d_(d) {
  BindListBox(kListed, listed);
  BindListBox(kShown, shown);
}

void RegisterSelectDialog::sync() {
  listed.ResetContent();
  for (const std::string& n : d_.listed) listed.AddString(n);
  shown.ResetContent();
  for (const std::string& n : d_.shown) shown.AddString(n);
}

void RegisterSelectDialog::OnCommand(int id) {
  switch (id) {
    // The selected rows serve as indices into the model's names. That holds because sync() fills
    // both boxes in the model's order and runs again after each button.
    case kAdd: d_.OnAdd(listed.GetSelItems()); break;
    case kDelete: d_.OnDelete(shown.GetSelItems()); break;
    case kReset: d_.OnReset(); break;
    default: return;
  }
  sync();
}

bool RegisterSelectDialog::OnOK() {
  // The model's OnOK has no say in closing here, unlike the function call's, whose answer decides.
  d_.OnOK();
  return true;
}

RegisterEditDialog::RegisterEditDialog(CEditRegisterDlg& d) : CoreModelDialog(d) { BindCombo(CEditRegisterDlg::kCombo, registers_); }

void RegisterEditDialog::sync() {
  registers_.ResetContent();
  for (const std::string& n : d_.names) registers_.AddString(n);
  registers_.SetCurSel(d_.line);
}

void RegisterEditDialog::OnSelChange(int id) {
  if (id == CEditRegisterDlg::kCombo) d_.OnRegisterChange(registers_.GetCurSel());
  sync();
}

// ---- Function call ----

void FunctionCallDialog::OnInitDialog() {
  // The check box is exchanged through a local int; on opening the exchange runs from the model to
  // the controls, hence the false.
  int show = d_.show_value;
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kCall, d_.call_text);
  DDX_Check(dx, kShowValue, show);
  FocusOn(kCall);
}

void FunctionCallDialog::OnCommand(int id) {
  if (id != kShowValue) return;
  int show = 0;
  CDataExchange dx(Controls(), true);
  // Reads the state of the box after the click and hands it to the model, which decides what
  // follows from it.
  DDX_Check(dx, kShowValue, show);
  d_.OnShowValueClicked(show);
}

bool FunctionCallDialog::OnOK() {
  CDataExchange dx(Controls(), true);
  DDX_Text(dx, kCall, d_.call_text);
  // A 0 from the model means the call was not accepted: the dialog stays open with the focus back
  // in the call's text. Any other value closes it.
  if (d_.OnOK() != 0) return true;
  FocusOn(kCall);
  return false;
}

void FunctionResultDialog::OnInitDialog() {
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kFunction, d_.function);
  DDX_Text(dx, kResult, d_.result);
}

// ---- Line assembler ----

void LineAssembleDialog::OnCommand(int id) {
  if (id == CLineAsmDlg::kUpdate) d_.OnUpdate();
}

void LineAssembleDialog::OnSetFocus(int id) {
  if (id == CLineAsmDlg::kMnemonicEdit) d_.OnMnemonicFocus();
}

// ---- Call stack ----

CallStackDialog::CallStackDialog(CCallStackDlg& d) : d_(d) { BindReport(kList, frames); }

void CallStackDialog::sync() {
  // sync() runs after each event but deletes only the rows, so the column is inserted the first
  // time alone.
  if (frames.columns().empty()) frames.InsertColumn(std::string(ui::translated("Function")), 400);
  frames.DeleteAllItems();
  const std::vector<std::string>& texts = d_.list.texts();
  // Stops at the first row the model's list would not draw, even if more texts are held.
  for (size_t i = 0; i < texts.size() && CFrameListBox::Draws(static_cast<unsigned>(i)); ++i) {
    // The current frame is marked as the list marks it.
    const bool current = static_cast<int>(i) == d_.list.current();
    // Both prefixes are two characters wide, so the names stay aligned: with frame 1 current, the
    // rows begin "  ", "> ", "  ".
    frames.InsertItem((current ? "> " : "  ") + texts[i]);
    frames.SetSelected(static_cast<int>(i), static_cast<int>(i) == d_.list.selection);
  }
  DialogControls& c = Controls();
  c.text[CCallStackDlg::kShowArguments] = DebCheckText(d_.show_arguments != 0);
  for (int id : {static_cast<int>(kList), CCallStackDlg::kShowArguments, CCallStackDlg::kJump})
    c.enable(id, d_.controls_enabled != 0);
}

void CallStackDialog::OnCommand(int id) {
  if (id == CCallStackDlg::kShowArguments) {
    d_.OnShowArgumentsClicked(Controls().text[CCallStackDlg::kShowArguments] == "1");
  } else if (id == CCallStackDlg::kJump) {
    d_.OnJump();
  } else {
    // A command of no concern here leaves without rebuilding the list.
    return;
  }
  sync();
}

void CallStackDialog::OnSelChange(int id) {
  if (id != kList) return;
  const std::vector<int> rows = frames.GetSelectedItems();
  // The model knows one selected frame, so the first selected row counts and -1 stands for none.
  d_.list.selection = rows.empty() ? -1 : rows.front();
  // The last entry chosen fetches one frame more.
  if (d_.list.selection >= 0 && d_.list.selection == d_.list.count() - 1) d_.list.OnReachedEnd();
  sync();
}

void CallStackDialog::OnDoubleClick(int id, int row) {
  if (id != kList || row < 0) return;
  // Set before the jump, which is given no row and has to find the frame through the model. A
  // double click outside the rows was turned away above.
  d_.list.selection = row;
  d_.OnJump();
  sync();
}

// ---- Back trace ----

void BackTraceDialog::OnInitDialog() {
  open = 1;
  d_.OnInitDialog();
}

// The buttons step the trace window from the frame in the field to the
// previous or next one that ran an instruction, and the code windows
// follow it; the window writes the frame it reached back into the field.
void BackTraceDialog::OnCommand(int id) {
  if (id == CBackTraceDlg::kPrevious) DebCmdTraceSourcePrevious(nullptr);
  else if (id == CBackTraceDlg::kNext) DebCmdTraceSourceNext(nullptr);
}

void BackTraceDialog::OnCancel() {
  d_.CloseDialog();
  open = 0;
}

// ---- Find and replace ----

void FindDialog::OnInitDialog() {
  DialogControls& c = Controls();
  c.text[kFind] = find_.initial_text;
  c.text[kReplace] = find_.replace_text;
  c.text[kMatchCase] = DebCheckText((find_.flags & kFindMatchCase) != 0);
  c.text[kDown] = DebCheckText((find_.flags & kFindDown) != 0);
  // Down and Up show the two states of one flag, so exactly one of them is checked at the start.
  c.text[kUp] = DebCheckText((find_.flags & kFindDown) == 0);
  FocusOn(kFind);
}

void FindDialog::notify(int kind) {
  DialogControls& c = Controls();
  FindNotice n;
  n.kind = static_cast<FindNotice::Kind>(kind);
  // The fields are read afresh for each notice, so text edited between two searches counts at
  // once. Only Down is read for the direction; Up is taken as its opposite.
  n.find_text = c.text[kFind];
  n.replace_text = c.text[kReplace];
  n.search_down = c.text[kDown] == "1" ? 1 : 0;
  n.match_case = c.text[kMatchCase] == "1" ? 1 : 0;
  DebFindReplaceNotify(n);
}

void FindDialog::OnCommand(int id) {
  if (id == kReplaceOne) notify(FindNotice::kReplace);
  if (id == kReplaceAll) notify(FindNotice::kReplaceAll);
}

bool FindDialog::OnOK() {
  notify(FindNotice::kFindNext);
  // Find next leaves the dialog open.
  return false;
}

// Closing sends a notice too, with the fields as they stand, so the receiver learns that the
// dialog is going.
void FindDialog::OnCancel() { notify(FindNotice::kClosing); }
