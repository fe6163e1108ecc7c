/*
 * Runs the bookmark sheet's two pages and the add dialog on top of the bookmark store in the
 * core's set-up. A page copies the store into its list, and later reads the keys for delete,
 * rename and jump back out of the row's texts, so column order and text format are part of the
 * logic. After an add or a delete the store is changed first, the list is then refilled from it,
 * and the open source or memory windows are told. The source page also tracks a typed but not yet
 * added position, which is settled before the page or the sheet is left. The functions at the end
 * build the dialog and the sheet from a request.
 */
#include "debugger/windows/dialogs/bookmarks/bookmark_dialogs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "common/ui/model/prompts.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/services/window_paths.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/main/memory/memory_doc.h"

namespace {

// 35, a register without a memory address, is the evaluator's.
inline constexpr uint32_t kErrMissing = 5, kErrParameter = 6, kErrBadRange = 13, kErrNoLine = 19,
                          kErrNoLineOfAddress = 517;
inline constexpr int kTextName = 9344, kTextLocation = 9345, kTextLine = 9346, kTextSymbol = 9064,
                     kTextRange = 9068, kTextSourceTitle = 8205, kTextMemoryTitle = 8206;
// Applies only to the file$line form: a position of 520 characters still passes, one of 521 is
// refused.
inline constexpr size_t kPositionLimit = 520;
inline constexpr int32_t kRequestBookmarksChanged = 37;
// Keeps the low 24 bits of an address: 0x12345678 becomes 0x345678.
inline constexpr uint32_t kAddressMask = 0xFFFFFF;
// The add dialog's colour indexes run from 0 to 6.
inline constexpr size_t kColourCount = 7;

// Null while there is no core, so callers test the result before using it.
CDebBookmarks* store() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup().bookmarks() : nullptr;
}

void tell_source_windows() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  DebWindowUpdate u;
  u.event = kRequestBookmarksChanged;
  core->window_list().ForEachOfKind(kKindSource, &u);
}

// Sends the update with its default event, unlike the source windows, which get a bookmark event
// of their own.
void tell_memory_windows() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  DebWindowUpdate u;
  core->window_list().ForEachOfKind(kKindMemory, &u);
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  // Without this test an all-blank text would make substr throw, as its start would be npos.
  if (a == std::string::npos) return {};
  // For "  a b" and a tab the first and last kept characters are at 2 and 4, so 3 characters are
  // taken: "a b".
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The memory page parses this text back in range_of, so both formats must change together. Two
// numbers of 8 digits and the 4 characters between them make 20, well inside the buffer.
std::string range_text(uint32_t start, uint32_t end) {
  char t[32];
  std::snprintf(t, sizeof t, "%08lX .. %08lX", static_cast<unsigned long>(start), static_cast<unsigned long>(end));
  return t;
}

// A name the lists can keep: not empty, no comma.
bool usable_name(const std::string* text, std::string& out) {
  // A null text is refused before anything is read from it, and out is then left as it was.
  if (!text) return false;
  out = trimmed(*text);
  return !out.empty() && out.find(',') == std::string::npos;
}

ui::Colorref mark_colour(int32_t mark) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  const auto& marks = core->setup().colours().memory_marks;
  // A mark outside the table, negative or too large, takes the colour of entry 0.
  return marks[static_cast<size_t>(mark >= 0 && mark < static_cast<int32_t>(marks.size()) ? mark : 0)];
}

}  // namespace

// ---- Source page ----

CEditBookMarkSrcPage::CEditBookMarkSrcPage() : DebPropertyPage(kTemplateBookmarkSource) {
  title = DebDialogText(kTextSourceTitle);
  BindReport(kList, list);
  list.label_editing = true;
}

// The columns are read back by index elsewhere: 0 the name, 1 the file, 2 the line, 3 the symbol.
// They must exist before Fill sets any text in them.
bool CEditBookMarkSrcPage::OnInitDialog() {
  list.InsertColumn(DebDialogText(kTextName), 100);
  list.InsertColumn(DebDialogText(kTextLocation), 297);
  list.InsertColumn(DebDialogText(kTextLine), 50);
  list.InsertColumn(DebDialogText(kTextSymbol), 150);
  Fill();
  // The offered position counts as the field's text: Add may take it at
  // once, and it is no edit of the user's until one is typed.
  Controls().text[kPosition] = position;
  // Fill has already set the buttons, but before the position was in the field; Add depends on
  // that text, so they are set again.
  update_buttons();
  pending.set(false);
  FocusOn(kPosition);
  return true;
}

// Rebuilds the list from the store, which also puts back a row whose edited name was not accepted.
void CEditBookMarkSrcPage::Fill() {
  list.DeleteAllItems();
  if (CDebBookmarks* marks = store())
    for (const SourceBookmark& b : marks->AllSource()) {
      const int row = list.InsertItem(b.text);
      list.SetItemText(row, 1, b.file);
      list.SetItemText(row, 2, std::to_string(b.line));
      list.SetItemText(row, 3, b.label);
    }
  update_buttons();
}

// Jump needs exactly one row, Delete at least one. Add depends on the position field alone, so
// this must run after each change of that text as well as of the list.
void CEditBookMarkSrcPage::update_buttons() {
  DialogControls& c = Controls();
  const int rows = list.GetItemCount(), selected = list.GetSelectedCount();
  c.enable(kDeleteAll, rows > 0);
  c.enable(kDelete, rows > 0 && selected > 0);
  c.enable(kJump, selected == 1);
  c.enable(kAdd, !c.text[kPosition].empty());
}

void CEditBookMarkSrcPage::OnEditChange(int id) {
  if (id != kPosition) return;
  // An emptied field counts as nothing to add.
  pending.Edited(!Controls().text[kPosition].empty());
  update_buttons();
}

void CEditBookMarkSrcPage::OnSelChange(int) { update_buttons(); }
void CEditBookMarkSrcPage::OnSetFocus(int id) {
  if (id == kPosition) pending.OnFieldFocus(true);
}
void CEditBookMarkSrcPage::OnKillFocus(int id) {
  if (id == kPosition) pending.OnFieldFocus(false);
}

// Tries the position as an address first and, if that fails, as file$line. Each failure shows its
// message, puts the focus back on the field and returns before pending is cleared, so the entry
// still counts as not added.
bool CEditBookMarkSrcPage::AddFromPosition() {
  CDataExchange dx(Controls(), true);
  DDX_Text(dx, kPosition, position);
  std::string file;
  uint32_t line = 0;
  DebValue at;
  if (at.ParseAddress(position) == 0) {
    SourcePosition p{};
    // An address that parses is still refused if no source line belongs to it.
    if (addr_line_info(&p, at.address().address & kAddressMask, 1) != 1 || !p.file) {
      err_push(kErrNoLineOfAddress);
      DebShowPendingMessages();
      FocusOn(kPosition);
      return false;
    }
    file = p.file;
    line = p.line;
  } else {
    // Drops what the failed address parse may have left, so that the messages shown below concern
    // the line form only.
    err_clear();
    const size_t dollar = position.rfind('$');
    char* end = nullptr;
    const unsigned long n =
        dollar == std::string::npos ? 0 : std::strtoul(position.c_str() + dollar + 1, &end, 10);
    // Refuses "main.c" (no dollar sign), "$42" (no file), "main.c$" (no line) and "main.c$0". Text
    // without leading digits after the sign also gives 0 and is refused here.
    if (position.size() > kPositionLimit || dollar == std::string::npos || dollar == 0 ||
        dollar + 1 == position.size() || n == 0) {
      err_push(kErrNoLine);
      DebShowPendingMessages();
      FocusOn(kPosition);
      return false;
    }
    file = position.substr(0, dollar);
    line = static_cast<uint32_t>(n);
  }
  // The file found through the source path, else as given, made whole
  // against the engine's current directory.
  char found[kPathMax + 1] = "";
  // Only a result of 1 means the buffer holds a path; otherwise the name is used as typed.
  const std::string located = src_find_file(file.c_str(), found) == 1 ? std::string(found) : file;
  std::string absolute;
  const char* cwd = cwd_get();
  DebMakeAbsolutePath(located, absolute, cwd ? cwd : "");
  if (CDebBookmarks* marks = store()) marks->ToggleSourceBookmark(absolute, line, true);
  err_clear();
  Fill();
  tell_source_windows();
  // Reached only after the position was accepted, and after Fill and the update of the windows.
  pending.set(false);
  return true;
}

void CEditBookMarkSrcPage::OnCommand(int id) {
  CDebBookmarks* marks = store();
  switch (id) {
    case kAdd: AddFromPosition(); break;
    case kDelete:
      if (!marks) break;
      // Removing from the store leaves the list alone, so the row numbers stay right until the
      // Fill after the loop. The name and symbol are passed along with the file and line, to tell
      // apart bookmarks that share a line.
      for (int row : list.GetSelectedItems()) {
        const std::string name = list.GetItemText(row, 0), path = list.GetItemText(row, 1),
                          line = list.GetItemText(row, 2), label = list.GetItemText(row, 3);
        // A row without a name, file or line gives no full key and is passed over.
        if (name.empty() || path.empty() || line.empty()) continue;
        marks->RemoveSourceBookmarkOfFile(path, static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 10)), &name,
                                          &label);
      }
      Fill();
      tell_source_windows();
      break;
    case kDeleteAll:
      if (!marks) break;
      marks->ClearSourceBookmarks();
      Fill();
      tell_source_windows();
      break;
    case kJump: {
      const std::vector<int> rows = list.GetSelectedItems();
      if (rows.size() != 1) break;
      // The request keeps only a pointer to the text, so the path needs a variable that lives
      // until the command returns.
      const std::string path = list.GetItemText(rows[0], 1);
      DebCmdRequest open;
      open.flags = kRequestText | kRequestValue2;
      open.text = path.c_str();
      open.value2 = static_cast<int32_t>(std::strtol(list.GetItemText(rows[0], 2).c_str(), nullptr, 10));
      // The sheet closes only if the file was opened. Ending it with kCancel loses nothing, as
      // additions and deletions are already in the store.
      if (DebCmdFileOpenSource(&open) == 0 && sheet()) sheet()->EndDialog(ui::PropertySheet::Result::kCancel);
      break;
    }
    default: break;
  }
}

// Renames a source bookmark after its name was edited in the list. An unusable name, a missing
// store or a row out of range refills the list, which brings the old name back.
bool CEditBookMarkSrcPage::OnEndLabelEdit(int, int row, const std::string* text) {
  std::string name;
  CDebBookmarks* marks = store();
  if (!usable_name(text, name) || !marks || row < 0 || row >= list.GetItemCount()) {
    Fill();
    return false;
  }
  const std::string old = list.GetItemText(row, 0), label = list.GetItemText(row, 3);
  const uint32_t line = static_cast<uint32_t>(std::strtoul(list.GetItemText(row, 2).c_str(), nullptr, 10));
  // The bookmark is named by its file, line, old name and symbol, all read from the row before its
  // text changes. Any result but 1 means the store did not take the name, so the list is refilled
  // from it.
  if (marks->SetSourceBookmarkText(list.GetItemText(row, 1), line, old, &label, name) == 1)
    list.SetItemText(row, 0, name);
  else
    Fill();
  return true;
}

bool CEditBookMarkSrcPage::OnKillActive() {
  // A false result, for instance after a position that could not be added, is handed on as this
  // page's refusal to be left.
  if (!pending.Leave([this] { return AddFromPosition(); })) return false;
  return true;
}

// ---- Memory page ----

CEditBookMarkMemPage::CEditBookMarkMemPage() : DebPropertyPage(kTemplateBookmarkMemory) {
  title = DebDialogText(kTextMemoryTitle);
  BindReport(kList, list);
  list.label_editing = true;
  // The item data of each row is a colour, which Fill sets from the bookmark's mark.
  list.swatch_data = true;
}

bool CEditBookMarkMemPage::OnInitDialog() {
  // With the fixed-pitch font the hexadecimal ranges line up; without a core the list keeps the
  // font it has.
  if (CDebCore* core = DebGetCore()) {
    const SetupFont& f = core->setup().font(SetupFontRole::kFixed);
    list.font_face = f.face;
    list.font_tenths = f.tenths;
  }
  list.InsertColumn(DebDialogText(kTextName), 120);
  list.InsertColumn(DebDialogText(kTextRange), 150);
  list.InsertColumn(DebDialogText(kTextSymbol), 150);
  Fill();
  return true;
}

// Lists the memory bookmarks in the store's order. With no store or no core the list stays empty
// and the buttons are switched to match.
void CEditBookMarkMemPage::Fill() {
  list.DeleteAllItems();
  CDebBookmarks* marks = store();
  CDebCore* core = DebGetCore();
  if (marks && core)
    for (int i = 0; i < marks->MemoryCount(); ++i) {
      const MemoryBookmark* b = marks->Memory(i);
      const int row = list.InsertItem(b->text);
      list.SetItemText(row, 1, range_text(b->start.address, b->end));
      list.SetItemText(row, 2, b->label);
      list.SetItemData(row, mark_colour(b->mark));
    }
  update_buttons();
}

// Change and Jump work on one bookmark and need exactly one selected row. Add is not touched, as
// it needs no selection.
void CEditBookMarkMemPage::update_buttons() {
  DialogControls& c = Controls();
  const int rows = list.GetItemCount(), selected = list.GetSelectedCount();
  c.enable(kDeleteAll, rows > 0);
  c.enable(kDelete, rows > 0 && selected > 0);
  c.enable(kJump, selected == 1);
  c.enable(kChange, selected == 1);
}

void CEditBookMarkMemPage::OnSelChange(int) { update_buttons(); }

// Reads a row's range back from its text: "00001000 .. 000010FF" gives 0x1000 and 0x10FF. If the
// text does not match, start and end keep the caller's values.
bool CEditBookMarkMemPage::range_of(int row, uint32_t& start, uint32_t& end) const {
  unsigned long a = 0, b = 0;
  if (std::sscanf(list.GetItemText(row, 1).c_str(), "%08lX .. %08lX", &a, &b) != 2) return false;
  start = static_cast<uint32_t>(a);
  end = static_cast<uint32_t>(b);
  return true;
}

void CEditBookMarkMemPage::OnCommand(int id) {
  CDebBookmarks* marks = store();
  switch (id) {
    case kAdd: {
      // Offers the range taken from the memory window when the sheet was built. The add dialog
      // tells the memory windows itself when it stores a bookmark, so only the list is refreshed
      // here.
      DebCmdRequest add;
      add.flags = kRequestRange;
      add.address.address = offered_start;
      add.end = offered_end;
      DebCmdEditAddBookmark(&add);
      Fill();
      break;
    }
    case kChange: {
      const std::vector<int> rows = list.GetSelectedItems();
      uint32_t start = 0, end = 0;
      if (rows.size() != 1 || !marks || !range_of(rows[0], start, end)) break;
      // Looked up for its colour, the one property that the row's texts do not hold.
      const MemoryBookmark* b = marks->MemoryAt(start);
      // The request points into these two strings, so they must live until the command returns.
      const std::string name = list.GetItemText(rows[0], 0), symbol = list.GetItemText(rows[0], 2);
      DebCmdRequest change;
      // Each flag marks a field of the request as filled, so the flags and the assignments below
      // must agree.
      change.flags = kRequestText | kRequestValue | kRequestRecord | kRequestRange | kRequestValue2;
      change.text = name.c_str();
      change.value = 1;
      change.record = symbol.c_str();
      change.address.address = start;
      change.end = end;
      change.value2 = b ? b->mark : 0;
      DebCmdEditAddBookmark(&change);
      Fill();
      break;
    }
    case kDelete:
      if (!marks) break;
      for (int row : list.GetSelectedItems()) {
        uint32_t start = 0, end = 0;
        // The start address alone is the key; the end is parsed only to check the row's text.
        if (range_of(row, start, end)) marks->RemoveMemoryBookmark(start);
      }
      Fill();
      tell_memory_windows();
      break;
    case kDeleteAll:
      if (!marks) break;
      marks->ClearMemoryBookmarks();
      Fill();
      tell_memory_windows();
      break;
    case kJump: {
      const std::vector<int> rows = list.GetSelectedItems();
      uint32_t start = 0, end = 0;
      if (rows.size() != 1 || !range_of(rows[0], start, end)) break;
      CDebKindHolder* holder = DebKindHolder(kKindMemory);
      if (!holder) break;
      // The first lookup may find no memory window, so one is opened and the lookup is done again.
      // Should that fail too, doc and view are null and the jump is given up with the sheet still
      // open.
      if (!holder->FindDocument(nullptr)) holder->OpenWindow({}, nullptr);
      auto* doc = dynamic_cast<CMemDoc*>(holder->FindDocument(nullptr));
      CMemView* view = doc ? doc->GetViewAt(-1) : nullptr;
      // A range that the view cannot select also leaves the sheet open, so the user can choose
      // another row.
      if (!view || view->SelectRange({start, end}, true) == 0) break;
      doc->UpdateAllViews();
      if (WindowFrameHost* frames = DebGetWindowFrameHost()) frames->ActivateFrame(*doc);
      if (sheet()) sheet()->EndDialog(ui::PropertySheet::Result::kCancel);
      break;
    }
    default: break;
  }
}

// Renames a memory bookmark by adding it again with the same range, symbol and mark under the new
// name.
bool CEditBookMarkMemPage::OnEndLabelEdit(int, int row, const std::string* text) {
  std::string name;
  CDebBookmarks* marks = store();
  uint32_t start = 0, end = 0;
  if (!usable_name(text, name) || !marks || !range_of(row, start, end)) {
    Fill();
    return false;
  }
  const MemoryBookmark* b = marks->MemoryAt(start);
  // The result counts only if it begins exactly at the row's address; otherwise a different
  // bookmark would be renamed.
  if (!b || b->start.address != start) {
    Fill();
    return false;
  }
  const deb_addr_range range{b->start, {b->end, 0, 0}};
  // The range, symbol and mark are copied out first, because the add below changes the store that
  // b points into.
  const std::string label = b->label;
  const int32_t mark = b->mark;
  marks->AddMemoryBookmark(range, name, label, mark, true);
  list.SetItemText(row, 0, name);
  return true;
}

// ---- The sheet ----

CEditBookMarkSheet::CEditBookMarkSheet(int first_page) : DebPropertySheet(kCaptionBookmarkSheet, Layout::kCloseButton) {
  // The order of the pages gives their numbers: 0 the source page, 1 the memory page. A first_page
  // other than 1 opens the source page.
  AddPage(source);
  AddPage(memory);
  SetActivePage(first_page == 1 ? 1 : 0);
}

bool CEditBookMarkSheet::OnInitDialog() {
  if (!DebPropertySheet::OnInitDialog()) return false;
  // The position offered at the start is not yet something the user typed, so closing at once
  // should not ask about it.
  source.pending.set(false);
  return true;
}

bool CEditBookMarkSheet::OnClose() {
  const bool leave = source.pending.Leave([this] { return source.AddFromPosition(); });
  // Cleared whichever way the answer goes, and only after Leave has used it.
  source.pending.set(false);
  return leave;
}

// ---- The add dialog ----

CEditBookMarkAddDlg::CEditBookMarkAddDlg() { BindColorCombo(kColour, colours); }

// The kStart field serves both modes and stays visible; only its label changes. The end address
// belongs to an address range and is disabled as well as hidden in variable mode.
void CEditBookMarkAddDlg::show_mode() {
  DialogControls& c = Controls();
  const bool by_address = mode == 0;
  c.show(kStartLabel, by_address);
  c.show(kVariableLabel, !by_address);
  c.show(kEndLabel, by_address);
  c.show(kEnd, by_address);
  c.enable(kEndLabel, by_address);
  c.enable(kEnd, by_address);
  c.text[kByAddress] = DebCheckText(by_address);
  c.text[kByVariable] = DebCheckText(!by_address);
}

void CEditBookMarkAddDlg::OnInitDialog() {
  DialogControls& c = Controls();
  c.text[kNameEdit] = name;
  colours.ResetColors();
  // Added in mark order, so that the index chosen in the combo is the mark number that OnOK
  // stores.
  for (size_t i = 0; i < kColourCount; ++i) colours.AddColor(mark_colour(static_cast<int32_t>(i)));
  colours.SetCurSel(preset_colour >= 0 && preset_colour < static_cast<int>(kColourCount) ? preset_colour : 0);
  // Kept because OnOK parses the edited text into start and end, while a change must still remove
  // the bookmark at its old address.
  old_start = start.address().address;
  old_end = end.address().address;
  // A given symbol decides the mode: with one the dialog opens on the variable, without one on the
  // address range.
  if (symbol.empty()) {
    mode = 0;
    last_start = start.Format();
  } else {
    mode = 1;
    last_start = symbol;
  }
  c.text[kStart] = last_start;
  c.text[kEnd] = end.Format();
  show_mode();
  FocusOn(kNameEdit);
}

void CEditBookMarkAddDlg::OnCommand(int id) {
  if (id != kByAddress && id != kByVariable) return;
  // Only the mode and the visible controls change; what was typed in the fields stays.
  mode = id == kByAddress ? 0 : 1;
  show_mode();
}

void CEditBookMarkAddDlg::OnEditChange(int id) {
  if (id != kStart) return;
  DialogControls& c = Controls();
  const std::string now = c.text[kStart];
  // The name follows the start field until the user types a different one. With both at "buf",
  // typing "buf1" makes the name "buf1", while a name such as "table" stays. The comparison needs
  // the previous start text, so last_start is updated afterwards.
  if (c.text[kNameEdit].empty() || c.text[kNameEdit] == last_start) c.text[kNameEdit] = now;
  last_start = now;
}

// A variable's storage: true with its start and length; refused is set
// for a register variable whose register has no memory address (its
// message pushed). plain: the text names a symbol as it stands.
bool CEditBookMarkAddDlg::variable_range(const std::string& text, uint32_t& first, uint32_t& length, bool& plain,
                                         bool& refused) {
  // Cleared first, so that a plain false means "not a symbol" and lets the caller try the text as
  // an address.
  refused = false;
  EvalResult r;
  if (expr_parse(text.c_str(), &r) != 0 || !r.is_symbol) {
    err_clear();
    return false;
  }
  plain = true;
  // "buf" is plain and "buf[2]" is not, though both can have storage; only a plain text is kept as
  // the bookmark's symbol. The cast is needed because isalnum is undefined for negative char
  // values.
  for (char ch : text)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '\\' && ch != '@') plain = false;
  length = static_cast<uint32_t>(expr_result_size(&r, nullptr));
  if (r.has_address) {
    first = r.address.address & kAddressMask;
    return true;
  }
  // A variable in a register: the register's place in memory.
  EvalResult at;
  err_clear();
  // For a variable "i" this evaluates "&(i)". The result may come as an address or as a loaded
  // number, and either is taken as the place in memory.
  if (expr_parse(("&(" + text + ")").c_str(), &at) != 0 || !(at.has_address || at.value_loaded)) {
    err_clear();
    // One message replaces whatever the evaluation left; with refused set, OnOK shows it and does
    // not go on to try the text as an address.
    err_push(kErrNoSymbolAddress);
    refused = true;
    return false;
  }
  first = (at.has_address ? at.address.address : at.value.value.low) & kAddressMask;
  return true;
}

// Checks the fields from top to bottom and stops at the first problem. The store is touched only
// after all checks have passed, so a refusal leaves the bookmarks as they were.
bool CEditBookMarkAddDlg::OnOK() {
  DialogControls& c = Controls();
  name = trimmed(c.text[kNameEdit]);
  // An error of 0 means that the failing call has already pushed its own message.
  auto refuse = [this](uint32_t error, int field) {
    if (error) err_push(error);
    DebShowPendingMessages();
    FocusOn(field);
    return false;
  };
  if (name.empty()) return refuse(kErrMissing, kNameEdit);
  if (name.find(',') != std::string::npos) return refuse(kErrParameter, kNameEdit);
  const std::string start_text = trimmed(c.text[kStart]);
  if (start_text.empty()) return refuse(kErrMissing, kStart);
  uint32_t first = 0, last = 0;
  if (mode == 0) {
    const std::string end_text = trimmed(c.text[kEnd]);
    if (end_text.empty()) return refuse(kErrMissing, kEnd);
    if (start.ParseAddress(start_text) != 0) return refuse(0, kStart);
    if (end.ParseAddress(end_text) != 0) return refuse(0, kEnd);
    first = start.address().address & kAddressMask;
    last = end.address().address & kAddressMask;
    // Compared after masking, so the order is that of the 24-bit addresses. An equal start and end
    // are allowed and give a range of one byte.
    if (last < first) return refuse(kErrBadRange, kStart);
  } else {
    uint32_t length = 0;
    bool plain = false, refused = false;
    bool found = variable_range(start_text, first, length, plain, refused);
    if (refused) return refuse(0, kStart);
    if (found && plain) symbol = start_text;
    // The text names no symbol, so it is taken as an address of length 1. If a symbol is found
    // there and begins exactly at that address, its whole size is used: for a 4-byte variable at
    // 0x1000, entering that address marks 0x1000 to 0x1003.
    if (!found) {
      DebValue at;
      if (at.ParseAddress(start_text) != 0) return refuse(0, kStart);
      first = at.address().address & kAddressMask;
      length = 1;
      std::string at_symbol;
      uint32_t size = 0;
      if (DebSymbolAt(first, at_symbol, size)) {
        uint32_t again = 0;
        bool plain2 = false, refused2 = false;
        if (variable_range(at_symbol, again, size, plain2, refused2) && again == first) length = size;
        err_clear();
      }
      // A symbol that the dialog already has is kept; the one found at the address only fills a
      // gap.
      if (symbol.empty()) symbol = at_symbol;
    }
    // The end is inclusive and stops at the top of the 24-bit space: 4 bytes from 0xFFFFFE would
    // end at 0x1000001 and are cut to 0xFFFFFF. A length of 0 or 1 gives a single byte.
    last = length > 1 ? std::min<uint32_t>(first + length - 1, kAddressMask) : first;
  }
  CDebBookmarks* marks = store();
  if (!marks) return false;
  // Removed by the old start, as the new one may differ and the old bookmark would otherwise
  // remain beside it.
  if (change) marks->RemoveMemoryBookmark(old_start);
  const deb_addr_range range{{first, 0, 0}, {last, 0, 0}};
  const int colour = colours.GetCurSel() < 0 ? 0 : colours.GetCurSel();
  marks->AddMemoryBookmark(range, name, symbol, colour, true);
  tell_memory_windows();
  return true;
}

// ---- Requests ----

std::unique_ptr<CEditBookMarkAddDlg> DebBookmarkAddOf(const ide::DialogRequest& r) {
  auto d = std::make_unique<CEditBookMarkAddDlg>();
  // Reads values by position: 0 the flags, 1 the start, 2 the end, 3 the colour. A request with
  // fewer values gets the default instead of a read past the end.
  auto value = [&r](size_t i, int32_t none) { return i < r.values.size() ? r.values[i] : none; };
  const int32_t flags = value(0, 0);
  d->name = r.texts.empty() ? std::string() : r.texts[0];
  // Without the flag the symbol stays empty even if a text is there, and the dialog then opens in
  // address mode.
  d->symbol = (flags & kBookmarkGivesSymbol) && r.texts.size() > 1 ? r.texts[1] : std::string();
  d->start.SetInt(static_cast<uint32_t>(value(1, 0)));
  d->end.SetInt(static_cast<uint32_t>(value(2, 0)));
  d->change = (flags & kBookmarkChanges) ? 1 : 0;
  d->preset_colour = (flags & kBookmarkGivesColour) ? value(3, 0) : 0;
  return d;
}

std::unique_ptr<CEditBookMarkSheet> DebBookmarkSheetOf(const ide::DialogRequest& r) {
  auto sheet = std::make_unique<CEditBookMarkSheet>(r.page);
  // Must be set before the sheet is shown, because the page copies it into its field when it
  // initialises.
  if (!r.texts.empty()) sheet->source.position = r.texts[0];
  // The memory page's range: the active memory pane's selection.
  if (CDebKindHolder* holder = DebKindHolder(kKindMemory))
    if (auto* doc = dynamic_cast<CMemDoc*>(holder->FindDocument(nullptr)))
      if (CMemView* view = doc->GetViewAt(-1)) {
        // Without a memory window or view this is skipped and the offered range stays 0 to 0.
        const MemRange range = view->GetSelectedRange();
        sheet->memory.offered_start = range.start;
        sheet->memory.offered_end = range.end;
      }
  return sheet;
}
