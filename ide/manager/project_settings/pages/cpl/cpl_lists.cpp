// The list editors of the compiler page: macro names and include paths.
#include <algorithm>

#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/cpl/cpl_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_cpl_ids;
constexpr uint32_t kMsgNoMacroName = 8152, kMsgBadName = 8143, kMsgSameMacro = 8154, kMsgNoSelection = 8140,
                   kMsgBadPath = 8144;
// The most characters a field takes; show_editor raises it for a longer path.
constexpr size_t kFieldLimit = 4096;

// The text of a line and also its sort key: A with no value gives "A", with value 1 "A=1".
std::string line_text(const AsmMacroItem& m) { return m.value.empty() ? m.name : m.name + "=" + m.value; }

}  // namespace

// Macro names. The list shows the record's macros sorted; items holds
// them in the record's order (the option file's), order gives the entry
// of each line.

CManGuiTolOptCplMacro::CManGuiTolOptCplMacro(CManGuiTolOptCpl& page) : CManGuiToolListEditor(page), ManCplSub(page) {
  form.set_text(ids::kMacroName, "", kFieldLimit);
  form.set_text(ids::kMacroValue, "", kFieldLimit);
  list.on_check_change = [this] { OnCheckChange(); };
  buttons();
}

// Looks at the raw text, so blanks alone enable Set; set_entry trims them and then refuses the
// empty name.
bool CManGuiTolOptCplMacro::EntryEmpty() const {
  auto it = form.edits.find(ids::kMacroName);
  return it == form.edits.end() || it->second.text.empty();
}

// items is a copy of the record's macros. Set, Delete and a check change edit the copy and write
// it back whole, so it has to be read again when the record changes elsewhere. Without support for
// defining or undefining, the list stays empty.
void CManGuiTolOptCplMacro::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (w == nullptr) return;
  form.set_text(ids::kMacroName, "", kFieldLimit);
  form.set_text(ids::kMacroValue, "", kFieldLimit);
  items.clear();
  selection = -1;
  if (w->supported[kCplSupDefine] || w->supported[kCplSupUndefine]) {
    items = w->defines;
  }
  fill_list();
  buttons();
}

// A line per macro: its check, greyed when not every item has it.
void CManGuiTolOptCplMacro::fill_list() {
  // Row r shows items[order[r]]: for items B, A the order is 1, 0 and row 0 shows A. Equal lines
  // keep the record's order.
  order.resize(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return ManListSortsBefore(line_text(items[a]), line_text(items[b])); });
  list.ResetContent();
  for (size_t k : order) {
    const AsmMacroItem& m = items[k];
    const int i = list.AddString(line_text(m));
    // The low two bits are the check; the partial mark is a separate bit and only greys the line.
    list.SetCheck(i, m.state & 0x3);
    list.Enable(i, (m.state & kAsmMacroPartial) == 0);
  }
}

void CManGuiTolOptCplMacro::buttons() {
  form.enable(ids::kMacroSet, !EntryEmpty());
  form.enable(ids::kMacroDelete, selection >= 0);
}

// Goes from the selected row to its entry in items. The pointer is good only until items is
// changed.
AsmMacroItem* CManGuiTolOptCplMacro::selected() {
  if (selection < 0 || static_cast<size_t>(selection) >= order.size()) return nullptr;
  return &items[order[static_cast<size_t>(selection)]];
}

void CManGuiTolOptCplMacro::fill_edits() {
  const AsmMacroItem* m = selected();
  form.set_text(ids::kMacroName, m != nullptr ? m->name : std::string(), kFieldLimit);
  form.set_text(ids::kMacroValue, m != nullptr ? m->value : std::string(), kFieldLimit);
}

void CManGuiTolOptCplMacro::OnListSelected(int id, int row) {
  if (id != ids::kMacroList || IsSheetFailed()) return;
  selection = row >= 0 && row < list.GetCount() ? row : -1;
  if (selection >= 0) list.SetSel(selection, true);
  fill_edits();
  buttons();
  entry_edited = 0;
}

void CManGuiTolOptCplMacro::OnEditChanged(int id, const std::string& text) {
  form.edits[id].text = text;
  if (IsSheetFailed()) return;
  buttons();
  // Marks text that is not in the list yet; selecting, setting and deleting clear it.
  entry_edited = 1;
}

void CManGuiTolOptCplMacro::OnEditFocus(int id, bool gained, bool) {
  if (id != ids::kMacroName && id != ids::kMacroValue) return;
  // While either field has the focus, Return anywhere presses Set.
  form.default_button = gained ? ids::kMacroSet : 0;
}

bool CManGuiTolOptCplMacro::OnReturn(int focused) {
  if (IsSheetFailed()) return false;
  if ((focused == ids::kMacroName || focused == ids::kMacroValue || focused == ids::kMacroSet) &&
      form.enabled(ids::kMacroSet)) {
    set_entry();
    return true;
  }
  if (focused == ids::kMacroDelete && form.enabled(ids::kMacroDelete)) {
    OnDelete();
    return true;
  }
  return false;
}

void CManGuiTolOptCplMacro::OnButton(int id) {
  if (IsSheetFailed()) return;
  if (id == ids::kMacroSet) set_entry();
  if (id == ids::kMacroDelete) OnDelete();
}

// Returns 1 when the macro was stored and 0 when it was refused or the user declined to replace
// one. All of these exits come before items or the record is touched, so the typed text and the
// list stay as they were.
int CManGuiTolOptCplMacro::set_entry() {
  if (IsSheetFailed()) return 0;
  // The entry's check.
  const std::string name = ManTrim(form.text(ids::kMacroName));
  if (name.empty()) {
    ManMessageBox(kMsgNoMacroName);
    focus_on(ids::kMacroName);
    return 0;
  }
  if (const int bad = ManCheckIdentifier(name); bad >= 0) {
    ManMessageBox(kMsgBadName);
    // The offending character in the field as typed (blanks in front kept).
    const size_t lead = form.text(ids::kMacroName).find(name);
    // name has lost its leading blanks, so a position in it is moved by their number: for "  a-b"
    // with the bad character at 1, lead is 2 and the selection starts at 3. ManCharLen gives the
    // length, so a double-byte character is selected whole.
    const size_t at = (lead == std::string::npos ? 0 : lead) + static_cast<size_t>(bad);
    focus_on(ids::kMacroName, static_cast<int>(at), static_cast<int>(ManCharLen(name, static_cast<size_t>(bad))));
    return 0;
  }
  const std::string value = ManTrim(form.text(ids::kMacroValue));
  int state = kAsmMacroDefined;
  std::vector<size_t> same;
  // Names are compared with letter case. The indexes are collected in ascending order, which the
  // removal below relies on.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) same.push_back(i);
  if (!same.empty()) {
    if (ManMessageBox(kMsgSameMacro, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return 0;
    // The replaced line's state: on for one not every item has, else its
    // check. Then the selected items' own checks decide: where one
    // differs (a macro some items leave undefined), the new one is mixed,
    // as the items will be after the set.
    for (size_t i : same) {
      // With several lines of the same name, the last one's state remains after this loop, and the
      // next loop compares them all with it. One defined and one undefined line thus give the
      // mixed state.
      const AsmMacroItem& m = items[i];
      state = (m.state & kAsmMacroPartial) ? kAsmMacroDefined : (m.state & 0x3);
    }
    if (cpl.work() != nullptr)
      for (size_t i : same)
        if ((items[i].state & 0x3) != state) state = kAsmMacroMixed;
    // The first takes the new value where it stood, as the items' own
    // lists will; the others go.
    for (auto it = same.rbegin(); it + 1 != same.rend(); ++it) items.erase(items.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  AsmMacroItem entry{name, value, static_cast<uint8_t>(state)};
  // The lines removed all stood after the first one, so its index still holds: with 1 and 4 found,
  // 4 is gone and the new entry goes to 1.
  const size_t at = same.empty() ? items.size() : same.front();
  if (same.empty())
    items.push_back(entry);
  else
    items[at] = entry;
  CCplOptionWork* w = cpl.work();
  if (w != nullptr) {
    // The record gets the whole list, and the change list gets just this macro. Both are written
    // before Apply, which carries them on.
    w->defines = items;
    w->AddDefineChange(entry, kAsmMacroSet);
    cpl.MarkOwnOptions();
    cpl.Apply();
  }
  fill_list();
  // fill_list has sorted again, so the row is looked up from the item's index. A added to B, C is
  // item 2, the order becomes 2, 0, 1 and row 0 is selected.
  selection = static_cast<int>(std::find(order.begin(), order.end(), at) - order.begin());
  list.SetSel(selection, true);
  fill_edits();
  focus_on(ids::kMacroName);
  UpdatePageText();
  buttons();
  entry_edited = 0;
  return 1;
}

void CManGuiTolOptCplMacro::OnDelete() {
  if (selected() == nullptr) {
    ManMessageBox(kMsgNoSelection);
    return;
  }
  // A copy, because the erase below ends the life of the entry that selected() points to, and the
  // change list still needs its name.
  const AsmMacroItem gone = *selected();
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(order[static_cast<size_t>(selection)]));
  if (CCplOptionWork* w = cpl.work()) {
    w->defines = items;
    w->AddDefineChange(gone, kAsmMacroDelete);
    cpl.MarkOwnOptions();
    cpl.Apply();
  }
  fill_list();
  if (items.empty()) {
    selection = -1;
  } else {
    // The same row stays selected, which is now the line that followed. After the last of three
    // rows is deleted, row 2 becomes row 1.
    selection = std::min(selection, static_cast<int>(items.size()) - 1);
    list.SetSel(selection, true);
  }
  fill_edits();
  focus_on(ids::kMacroName);
  UpdatePageText();
  entry_edited = 0;
  buttons();
}

void CManGuiTolOptCplMacro::OnCheckChange() {
  if (IsSheetFailed()) return;
  int row = -1;
  // The event names no row, so the first selected line is taken as the one clicked.
  for (int i = 0; i < list.GetCount() && row < 0; ++i)
    if (list.item(i).selected) row = i;
  if (row < 0 || row >= static_cast<int>(items.size())) return;
  selection = row;
  AsmMacroItem& m = *selected();
  // A click gives only on or off; the mark of a partial macro goes.
  const int check = list.GetCheck(row) == kManBoxChecked ? kAsmMacroDefined : kAsmMacroUndefined;
  list.SetCheck(row, check);
  m.state = static_cast<uint8_t>(check);
  if (CCplOptionWork* w = cpl.work()) {
    // The check is not part of a line's text, so the sort order still holds and the list needs no
    // refill.
    w->defines = items;
    w->AddDefineChange(m, kAsmMacroToggle);
    cpl.MarkOwnOptions();
    cpl.Apply();
  }
  fill_edits();
  buttons();
  UpdatePageText();
}

// Include paths.

namespace {
// The include list shows the same message for a semicolon as for the other forbidden characters.
ManPathListRules include_rules() {
  ManPathListRules r;
  r.semicolon_message = kMsgBadPath;
  return r;
}
}  // namespace

// The control ids must stand in the order of the ManPathListIds fields, as they are matched by
// position.
CManGuiTolOptCplInc::CManGuiTolOptCplInc(CManGuiTolOptCpl& page)
    : CManGuiToolListEditor(page),
      ManCplSub(page),
      editor({ids::kIncPath, ids::kIncBrowse, ids::kIncAdd, ids::kIncDelete, ids::kIncUp, ids::kIncDown, ids::kIncList},
             include_rules()) {
  // Without an owner the text is checked as typed, its macros not expanded.
  editor.expand = [this](const std::string& text) {
    CManToolPageOwner* o = cpl.owner();
    return o != nullptr ? o->ExpandOptionText(text) : text;
  };
  // The editor has already changed the record's include list through the bound pointer, so only
  // the change item is added here.
  editor.on_list_changed = [this] {
    if (CCplOptionWork* w = cpl.work()) {
      w->changes.Add(kCplGroupIncludes, kCplItemIncludeList);
      cpl.MarkOwnOptions();
      cpl.Apply();
    }
  };
  editor.on_update_text = [this] { UpdatePageText(); };
  editor.on_focus = [this](int control) { focus_on(control); };
  show_editor();
}

// Copies the editor's state into the form. The editor knows nothing of the form, so every event
// handler ends with this call; without it the buttons, list and entry on screen would lag behind.
void CManGuiTolOptCplInc::show_editor() {
  // The limit grows with the text, so a path of 5000 characters is shown in full and not cut at
  // 4096.
  form.set_text(ids::kIncPath, editor.entry(), std::max<size_t>(kFieldLimit, editor.entry().size()));
  ManListState& l = form.combos[ids::kIncList];
  l.items = editor.items();
  l.sel = editor.selection();
  form.enable(ids::kIncAdd, editor.AddEnabled());
  form.enable(ids::kIncDelete, editor.DeleteEnabled());
  form.enable(ids::kIncUp, editor.UpEnabled());
  form.enable(ids::kIncDown, editor.DownEnabled());
  // The editor's OK is written as 0 in the form, which stands for no special default button.
  form.default_button = editor.default_button() == ids::kOk ? 0 : editor.default_button();
  entry_edited = editor.entry_edited;
}

void CManGuiTolOptCplInc::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (w == nullptr) return;
  // The editor keeps this pointer and edits the record through it, so it must be bound again
  // whenever the page works on another record.
  editor.Bind(&w->includes);
  editor.Refresh(w->supported[kCplSupInclude] != 0);
  show_editor();
}

int CManGuiTolOptCplInc::AddOrSetEntry() {
  if (IsSheetFailed()) return 0;
  // The category host can clear this page's flag, so the editor gets the current value first;
  // show_editor brings the result back.
  editor.entry_edited = entry_edited;
  const int taken = editor.OnAdd();
  show_editor();
  return taken;
}

void CManGuiTolOptCplInc::OnButton(int id) {
  if (IsSheetFailed()) return;
  editor.entry_edited = entry_edited;
  if (id == ids::kIncAdd) editor.OnAdd();
  if (id == ids::kIncDelete) editor.OnDelete();
  // A click or a key on the button gives it the focus.
  if (id == ids::kIncUp) editor.OnUp(id);
  if (id == ids::kIncDown) editor.OnDown(id);
  if (id == ids::kIncBrowse) editor.OnBrowse();
  show_editor();
}

void CManGuiTolOptCplInc::OnEditChanged(int id, const std::string& text) {
  form.edits[id].text = text;
  if (id != ids::kIncPath || IsSheetFailed()) return;
  editor.OnEntryChanged(text);
  show_editor();
}

void CManGuiTolOptCplInc::OnEditFocus(int id, bool gained, bool) {
  // Up and Down keep what they made the default button until the entry's
  // focus next changes.
  if (id != ids::kIncPath) return;
  editor.OnEntryFocus(gained);
  show_editor();
}

void CManGuiTolOptCplInc::OnListSelected(int id, int row) {
  if (id != ids::kIncList || IsSheetFailed()) return;
  editor.OnSelect(row);
  show_editor();
}

bool CManGuiTolOptCplInc::OnReturn(int control) {
  if (IsSheetFailed()) return false;
  editor.entry_edited = entry_edited;
  const bool taken = editor.OnReturn(control);
  show_editor();
  return taken;
}
