/*
 * Runs the assembler options page, whose sub dialogs for general options, macro names, include
 * paths and list output all edit one option record, the one work() gives. Refresh carries the
 * record into the controls. A user's change goes into the record and its change log first;
 * EditDone then marks a member as having its own options and has the owner apply the log. Text
 * typed in an option field is stored at once but applied only when the field loses the focus, and
 * a list number out of range is held back there until it is corrected.
 */
#include "ide/manager/project_settings/pages/asm/asm_page.h"

#include <algorithm>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_texts.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/sheet/prj_set.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace ids = man_asm_page_ids;

namespace {

constexpr uint32_t kMsgResetToCommon = 8008, kMsgLinesRange = 8148, kMsgColumnsRange = 8149,
                   kMsgTabsRange = 8151, kMsgNoSelection = 8140, kMsgBadCharacter = 8143, kMsgNoMacroName = 8152,
                   kMsgMacroTwice = 8154;

bool offered(const CAsmOptionWork& r, ManAsmOffer which) { return r.offered[static_cast<size_t>(which)] != 0; }

// The list output's boxes and what each sets in the record.
struct ListBox {
  int id;
  ManAsmOffer offer;
  // Logged under kAsmGroupList when the box is clicked.
  uint32_t item;
  int list;  // the record's list index, -1 for another field
};
constexpr ListBox kListBoxes[] = {
    {ids::kListFile, kAsmOfferListFile, kAsmItemListFile, -1},
    {ids::kInfoList, kAsmOfferInfoList, kAsmItemInfoList, kAsmListInfo},
    {ids::kSourceList, kAsmOfferSourceList, 0x4, kAsmListSource},
    {ids::kSectionList, kAsmOfferSectionList, 0x8, kAsmListSection},
    {ids::kCrossRefList, kAsmOfferCrossRefList, 0x10, kAsmListCrossRef},
    {ids::kIncludeFileList, kAsmOfferIncludeFileList, 0x20, kAsmListIncludeFile},
    {ids::kNoPageBreak, kAsmOfferNoPageBreak, kAsmItemNoPageBreak, -1},
};

// The list output's number fields.
struct NumberField {
  int id, label;
  ManAsmOffer offer;
  uint32_t item;
  // The record's text for the field; Refresh reads and OnEditChanged writes through this pointer.
  std::string CAsmOptionWork::*text;
  // Both ends are allowed: 20 to 255 lines, 80 to 1023 columns, tabs of 0 to 32. The message is
  // shown when the value is refused.
  uint32_t low, high, message;
};
const NumberField kNumberFields[] = {
    {ids::kLines, ids::kLinesLabel, kAsmOfferPageLength, kAsmItemPageLength, &CAsmOptionWork::page_length, 20, 255,
     kMsgLinesRange},
    {ids::kColumns, ids::kColumnsLabel, kAsmOfferPageWidth, kAsmItemPageWidth, &CAsmOptionWork::page_width, 80, 1023,
     kMsgColumnsRange},
    {ids::kTabs, ids::kTabsLabel, kAsmOfferTabWidth, kAsmItemTabWidth, &CAsmOptionWork::tab_width, 0, 32,
     kMsgTabsRange},
};
const NumberField* number_field(int id) {
  for (const NumberField& f : kNumberFields)
    if (f.id == id) return &f;
  return nullptr;
}

// A text that typing may lengthen to the limit; a longer stored one is
// kept whole.
void show_text(ManAsmEdit& e, const std::string& text) {
  e.text = text;
  e.limit = std::max<size_t>(4096, text.size());
}


// The text the list shows and sorts by: name A with value 1 gives "A=1", without a value just "A".
std::string line_text(const AsmMacroItem& m) { return m.value.empty() ? m.name : m.name + "=" + m.value; }
// The low two bits of a macro's state are its check; anything above them is dropped.
int check_of(uint8_t state) { return state & 0x3; }

}  // namespace

// ---- The page ------------------------------------------------------------

CManGuiTolOptAsm::CManGuiTolOptAsm() : CManGuiToolPageOf(ManAsmPageTemplate(), kManPageAssembler) {
  // This constructor ends before the body of CManGuiTolOptAsmSeries runs, so the texts are
  // registered by the time that body asks for translations.
  ManRegisterAsmPageTexts();
}

// Only a CManGuiPrjSet owner supplies these two fields; under another owner both pointers stay
// null, so their users test them first. They point into the dialog's own records, which must stay
// in place while the page uses them.
void CManGuiTolOptAsm::find_own_fields() {
  if (own_settings != nullptr) return;
  if (auto* d = dynamic_cast<CManGuiPrjSet*>(owner())) {
    own_settings = &d->work().Records().asm_own_options;
    reset_own = &d->work().Records().asm_reset_own;
  }
}

bool CManGuiTolOptAsm::OnInitDialog() {
  if (IsSheetFailed()) return false;
  find_own_fields();
  UpdateResetButton();
  const bool shown = CManGuiToolCategoryPage::OnInitDialog();
  // The dialog loads only pages that have their window: one made after the
  // selection learns the selection's level here.
  if (auto* d = dynamic_cast<CManGuiPrjSet*>(owner())) Refresh(d->level());
  return shown;
}

bool CManGuiTolOptAsm::OnSetActive() {
  if (!IsSheetFailed()) UpdateOptionText();
  return true;
}

void CManGuiTolOptAsm::Refresh(int level) {
  find_own_fields();
  CManGuiToolCategoryPage::Refresh(level);
  if (has_window() && !IsSheetFailed()) UpdateResetButton();
}

void CManGuiTolOptAsm::UpdateOptionText() {
  if (!has_window() || IsSheetFailed() || work() == nullptr) return;
  // The preview is made from the record, not from the controls, so a new value has to be stored
  // there before this is called.
  const std::string text = work()->MakePreviewText();
  CManToolPageOwner* o = owner();
  options_text = o != nullptr ? o->ExpandOptionText(text) : text;
  RequestPush();
}

void CManGuiTolOptAsm::UpdateResetButton() {
  // Reset is offered only to a member that has options of its own; the project's options have
  // nothing to fall back to.
  reset_enabled = work() != nullptr && member_mode() && own_settings != nullptr && *own_settings == 1;
  RequestPush();
}

void CManGuiTolOptAsm::OnReset() {
  if (IsSheetFailed()) return;
  if (ManMessageBox(kMsgResetToCommon, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return;
  if (CAsmOptionWork* r = work()) {
    if (own_settings != nullptr) *own_settings = 0;
    // Nothing the user set on the page goes on: the members take the
    // project's options whole.
    r->ClearChanges();
    // Logged after the clear, so the reset is the only entry the owner finds when it applies the
    // changes.
    r->changes.Add(kAsmGroupResetToCommon, 0);
    // Raised just for the length of the ApplyPageChanges call and lowered right after it, so that
    // later edits are not applied as a reset.
    if (reset_own != nullptr) *reset_own = true;
    if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageAssembler);
    if (reset_own != nullptr) *reset_own = false;
    // Takes the reset entry out again; left in the log, it would go along with the next edit.
    r->ClearChanges();
  }
  reset_enabled = false;
  RequestPush();
}

bool CManGuiTolOptAsm::OnReturn(int control) {
  if (IsSheetFailed() || control != ids::kReset || !reset_enabled) return false;
  OnReset();
  return true;
}

// The last step of an edit: the record and its change log must be filled before the call, because
// the owner applies what they hold. In member mode any edit gives the member its own options,
// which is also what makes Reset available. Callers pass false when the option text is already up
// to date or is renewed by themselves.
void CManGuiTolOptAsm::EditDone(bool update_text) {
  if (work() != nullptr) {
    if (member_mode()) {
      if (own_settings != nullptr) *own_settings = 1;
      reset_enabled = true;
    }
    if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageAssembler);
  }
  if (update_text && !IsSheetFailed()) UpdateOptionText();
  RequestPush();
}

void CManGuiTolOptAsm::EnableApply() {
  if (CManToolPageOwner* o = owner()) o->EnableApply(true);
}

CManGuiTolOptAsmSeries::CManGuiTolOptAsmSeries() {
  // The title of the General page, in the words of this module's tables.
  AddCategory(std::string(ui::translated(ManAsmGeneralTemplate(), "General")), general, ids::kGeneral);
  AddCategory(std::string(ui::translated("Macro names")), macros, ids::kMacros);
  AddCategory(std::string(ui::translated("Include paths")), includes, ids::kIncludes);
  AddCategory(std::string(ui::translated("List output")), list_output, ids::kList);
  // The macro entry's question is settled for good once answered; the
  // include path's only when every question passed.
  AddPendingEntry(macros, true);
  AddPendingEntry(includes);
}

bool CManGuiTolOptAsmSeries::OnInitDialog() {
  if (IsSheetFailed()) return false;
  for (int i = 0; i < CategoryCount(); ++i) SubDialog(i).Refresh();
  return CManGuiTolOptAsm::OnInitDialog();
}

// ---- General and list output -----------------------------------------------

CManGuiTolOptAsmSub::CManGuiTolOptAsmSub(CManGuiTolOptAsm& page) : CManGuiToolSubDialog(page), page_(page) {}

CAsmOptionWork* CManGuiTolOptAsmSub::record() const { return page_.work(); }

// A box without a stored state reads as off. show_box stores none for a box that is not offered,
// so a list file box that was never offered keeps the list details disabled.
int CManGuiTolOptAsmSub::box(int id) const {
  auto it = boxes.find(id);
  return it == boxes.end() ? kAsmBoxOff : it->second;
}

void CManGuiTolOptAsmSub::show_box(int id, bool on, uint8_t state) {
  control(id).shown = on;
  // A state past kAsmBoxMixed is shown as on. A hidden box keeps the state it had.
  if (on) boxes[id] = state > kAsmBoxMixed ? kAsmBoxOn : state;
}

void CManGuiTolOptAsmSub::show_list(int id, int label, bool on, int value) {
  ManListState& l = lists[id];
  l.shown = control(id).shown = control(label).shown = on;
  // A value without a line selects nothing: with the four warning levels, 3 selects the last one,
  // while 4 or -1 leaves the list without a selection.
  if (on) l.sel = value >= 0 && value < static_cast<int>(l.items.size()) ? value : -1;
}

// Stores a list choice in the record field that the member pointer names and logs it. The result
// tells the caller whether to go on to EditDone; a negative index, nothing chosen, is refused.
bool CManGuiTolOptAsmSub::store_choice(int id, int index, int CAsmOptionWork::*field, uint32_t group,
                                       uint32_t item) {
  if (IsSheetFailed() || index < 0) return false;
  lists[id].sel = index;
  if (CAsmOptionWork* r = record()) {
    r->*field = index;
    r->changes.Add(group, item);
  }
  return true;
}

void CManGuiTolOptAsmSub::show_edit(int id, int label, bool on, const std::string& text) {
  ManAsmEdit& e = edits[id];
  e.shown = on;
  control(label).shown = on;
  if (on) show_text(e, text);
}

CManGuiTolOptAsmGen::CManGuiTolOptAsmGen(CManGuiTolOptAsm& page) : CManGuiTolOptAsmSub(page) {
  ManListState& levels = lists[ids::kWarning];
  for (const char* l : {"Level 0", "Level 1", "Level 2", "Level 3"}) levels.items.emplace_back(ui::translated(l));
  levels.sel = -1;
  edits[ids::kOther] = {};
}

void CManGuiTolOptAsmGen::Refresh() {
  const CAsmOptionWork* r = record();
  if (IsSheetFailed() || r == nullptr) return;
  show_box(ids::kStartMessage, offered(*r, kAsmOfferStartMessage), r->start_message);
  show_box(ids::kDebugInfo, offered(*r, kAsmOfferDebug), r->debug_info);
  show_box(ids::kNoDefaultOptions, offered(*r, kAsmOfferNoDefaultOptions), r->no_default_option_file);
  show_box(ids::kListFileGeneral, offered(*r, kAsmOfferListFileGeneral), r->list_file_general);
  show_list(ids::kWarning, ids::kWarningLabel, offered(*r, kAsmOfferWarning), r->warning_level);
  // The other options have no offer to test, so this field is filled whatever the record offers.
  show_text(edits[ids::kOther], r->other_options);
}

void CManGuiTolOptAsmGen::OnBoxClicked(int id, int state) {
  if (IsSheetFailed()) return;
  const int s = clicked(state);
  boxes[id] = s;
  if (CAsmOptionWork* r = record()) {
    const auto v = static_cast<uint8_t>(s);
    switch (id) {
      case ids::kStartMessage:
        r->start_message = v;
        r->changes.Add(kAsmGroupGeneral, kAsmItemStartMessage);
        break;
      case ids::kDebugInfo:
        r->debug_info = v;
        r->changes.Add(kAsmGroupGeneral, kAsmItemDebug);
        break;
      case ids::kNoDefaultOptions:
        r->no_default_option_file = v;
        r->changes.Add(kAsmGroupGeneral, kAsmItemNoDefaultOptions);
        break;
      case ids::kListFileGeneral:
        r->list_file_general = v;
        r->changes.Add(kAsmGroupGeneral, kAsmItemListFileGeneral);
        break;
      // An unknown box has logged nothing, so it leaves without EditDone; applying here would give
      // a member its own options for no change.
      default: return;
    }
  }
  asm_page().EditDone();
}

void CManGuiTolOptAsmGen::OnListChosen(int id, int index) {
  if (id == ids::kWarning &&
      store_choice(id, index, &CAsmOptionWork::warning_level, kAsmGroupGeneral, kAsmItemWarning))
    asm_page().EditDone();
}

// Typing stores and logs the text but only enables Apply; the owner gets it when the field loses
// the focus. Notices that arrive while the page is initialising are dropped, so that filling the
// field is not logged as an edit.
void CManGuiTolOptAsmGen::OnEditChanged(int id, const std::string& text) {
  if (IsSheetFailed() || id != ids::kOther || asm_page().initialising()) return;
  edits[id].text = text;
  if (CAsmOptionWork* r = record()) {
    r->other_options = text;
    r->changes.Add(kAsmGroupGeneral, kAsmItemOther);
  }
  asm_page().EnableApply();
  UpdatePageText();
}

void CManGuiTolOptAsmGen::OnEditKillFocus(int id, bool towards_dialog) {
  if (IsSheetFailed() || id != ids::kOther || towards_dialog) return;
  const CAsmOptionWork* r = record();
  // Just passing through the field must not apply anything, since EditDone would mark a member as
  // having its own options. The option text was already renewed while typing, hence false.
  if (r != nullptr && r->changes.Has(kAsmGroupGeneral, kAsmItemOther)) asm_page().EditDone(false);
}

CManGuiTolOptAsmList::CManGuiTolOptAsmList(CManGuiTolOptAsm& page) : CManGuiTolOptAsmSub(page) {
  ManListState& kinds = lists[ids::kMacroList];
  for (const char* k : {"Not output", "SRC/OBJ", "OBJ"}) kinds.items.emplace_back(ui::translated(k));
  kinds.sel = -1;
  for (const NumberField& f : kNumberFields) edits[f.id] = {};
}

void CManGuiTolOptAsmList::Refresh() {
  const CAsmOptionWork* r = record();
  if (IsSheetFailed() || r == nullptr) return;
  for (const ListBox& b : kListBoxes) {
    // Rows with a list index share the record's lists array; the two rows with -1 have record
    // fields of their own and are told apart by id.
    const uint8_t v = b.list >= 0 ? r->lists[static_cast<size_t>(b.list)]
                      : b.id == ids::kListFile ? r->list_file
                                               : r->no_page_break;
    show_box(b.id, offered(*r, b.offer), v);
  }
  show_list(ids::kMacroList, ids::kMacroListLabel, offered(*r, kAsmOfferMacroList), r->macro_list);
  for (const NumberField& f : kNumberFields) show_edit(f.id, f.label, offered(*r, f.offer), r->*f.text);
  // The fields hold the record's texts again, so a correction under way is over.
  invalid_edit = 0;
  // Has to follow the show_box calls, as it works from the box states they store.
  enable();
}

void CManGuiTolOptAsmList::enable() {
  // Only a box that is fully on enables the details; a mixed one, where the selected items differ,
  // disables them like an off one.
  const bool on = box(ids::kListFile) == kAsmBoxOn;
  for (int id : {ids::kInfoList, ids::kSourceList, ids::kSectionList, ids::kCrossRefList, ids::kIncludeFileList,
                 ids::kNoPageBreak, ids::kMacroListLabel, ids::kMacroList, ids::kColumnsLabel, ids::kColumns,
                 ids::kTabsLabel, ids::kTabs})
    control(id).enabled = on;
  lists[ids::kMacroList].enabled = on;
  edits[ids::kColumns].enabled = edits[ids::kTabs].enabled = on;
  // Lines per page mean nothing while no page breaks are made.
  const bool lines = on && box(ids::kNoPageBreak) == kAsmBoxOff;
  control(ids::kLines).enabled = control(ids::kLinesLabel).enabled = edits[ids::kLines].enabled = lines;
}

void CManGuiTolOptAsmList::OnBoxClicked(int id, int state) {
  if (IsSheetFailed()) return;
  const ListBox* b = nullptr;
  for (const ListBox& x : kListBoxes)
    if (x.id == id) b = &x;
  if (b == nullptr) return;
  const int s = clicked(state);
  boxes[id] = s;
  CAsmOptionWork* r = record();
  if (r != nullptr) {
    const auto v = static_cast<uint8_t>(s);
    if (b->list >= 0)
      r->lists[static_cast<size_t>(b->list)] = v;
    else if (id == ids::kListFile)
      r->list_file = v;
    else
      r->no_page_break = v;
    r->changes.Add(kAsmGroupList, b->item);
    // Page breaks made again take the lines the field shows.
    if (id == ids::kNoPageBreak && !edits[ids::kLines].text.empty()) {
      r->page_length = edits[ids::kLines].text;
      r->changes.Add(kAsmGroupList, kAsmItemPageLength);
    }
  }
  // The option text waits for the end of the method, when the enabled fields and invalid_edit fit
  // the new box states.
  asm_page().EditDone(false);
  enable();
  // A field the boxes no longer count is no longer being corrected.
  if (invalid_edit != 0 && FindInvalidControl() != invalid_edit) invalid_edit = 0;
  UpdatePageText();
}

void CManGuiTolOptAsmList::OnListChosen(int id, int index) {
  if (id == ids::kMacroList && store_choice(id, index, &CAsmOptionWork::macro_list, kAsmGroupList, kAsmItemMacroList))
    asm_page().EditDone();
}

void CManGuiTolOptAsmList::OnEditChanged(int id, const std::string& text) {
  const NumberField* f = number_field(id);
  if (IsSheetFailed() || f == nullptr || asm_page().initialising()) return;
  // The field keeps what was typed, while the record takes the converted text. With the list file
  // on, "xyz" in the columns field is stored as an empty text; with it off, "xyz" itself is
  // stored.
  edits[id].text = text;
  if (CAsmOptionWork* r = record()) {
    std::string stored;
    if (ManRadixTextToText(text, stored, kManRadixDec, 10) == 0) {
      // A text that is no number gives no value while the field counts;
      // a field that does not count keeps what was typed.
      const bool counts = box(ids::kListFile) != kAsmBoxOff && (id != ids::kLines || box(ids::kNoPageBreak) == kAsmBoxOff);
      stored = counts ? std::string() : text;
    }
    r->*f->text = stored;
    r->changes.Add(kAsmGroupList, f->item);
  }
  asm_page().EnableApply();
  UpdatePageText();
}

// Checks a field's trimmed text. A blank one gives empty_ok: a changed field being left needs a
// number, while FindInvalidControl lets a blank pass. Text that is no number fails before the
// limits are looked at. For the columns 79 fails, 80 and 1023 pass and 1024 fails.
bool CManGuiTolOptAsmList::in_range(int id, bool empty_ok) const {
  const NumberField* f = number_field(id);
  if (f == nullptr) return true;
  auto it = edits.find(id);
  const std::string text = it == edits.end() ? std::string() : ManTrim(it->second.text);
  if (text.empty()) return empty_ok;
  uint32_t v = 0;
  if (ManCheckOptionValue(v, text, 10) == 0) return false;
  if (id == ids::kLines && box(ids::kNoPageBreak) != kAsmBoxOff) return true;
  return v >= f->low && v <= f->high;
}

void CManGuiTolOptAsmList::OnEditKillFocus(int id, bool towards_dialog) {
  const NumberField* f = number_field(id);
  if (IsSheetFailed() || f == nullptr) return;
  // While one field is being corrected, leaving another is not judged. Putting the focus back
  // takes it from the field the user went to, and that notice would otherwise bring up a second
  // message.
  if (invalid_edit != 0 && invalid_edit != id) return;
  if (towards_dialog) return;
  const CAsmOptionWork* r = record();
  // A field whose text was not changed is neither checked nor applied, even if its stored value is
  // out of range.
  if (r == nullptr || !r->changes.Has(kAsmGroupList, f->item)) return;
  // Lines are not checked while no page breaks are made.
  const bool lines_skipped = id == ids::kLines && box(ids::kNoPageBreak) != kAsmBoxOff;
  if (lines_skipped || in_range(id, false)) {
    invalid_edit = 0;
    // This field is right, but another may still be wrong. The focus goes there, and nothing is
    // applied until no field is out of range.
    if (const int other = FindInvalidControl(); other != 0 && other != id) {
      asm_page().FocusControl(other);
      return;
    }
    asm_page().EditDone(false);
    return;
  }
  // Set before the message box and the focus change below, since both can make fields lose the
  // focus and the test at the top has to stop those notices.
  invalid_edit = id;
  // The user may have left by switching to another page; this one has to be in front again before
  // its field can take the focus.
  if (CManGuiTolOpt* s = asm_page().sheet(); s != nullptr && s->GetActivePage() != &asm_page())
    s->SetActivePage(&asm_page());
  ManMessageBox(f->message);
  asm_page().FocusControl(id);
}

// Gives the id of the first field, in table order, that is shown and out of range, or 0. Nothing
// counts while the list file is off, and the lines do not count unless page breaks are made.
int CManGuiTolOptAsmList::FindInvalidControl() {
  if (box(ids::kListFile) == kAsmBoxOff) return 0;
  for (const NumberField& f : kNumberFields) {
    if (f.id == ids::kLines && box(ids::kNoPageBreak) != kAsmBoxOff) continue;
    auto it = edits.find(f.id);
    if (it != edits.end() && it->second.shown && !in_range(f.id, true)) return f.id;
  }
  return 0;
}

// ---- Macro names -----------------------------------------------------------

CManGuiTolOptAsmMacro::CManGuiTolOptAsmMacro(CManGuiTolOptAsm& page) : CManGuiToolListEditor(page), page_(page) {}

// The index is good for both list and lines, which hold the same macros in the same order;
// insert_line and remove_line keep them in step. -1 means no selection.
int CManGuiTolOptAsmMacro::selection() const {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.item(i).selected) return i;
  return -1;
}

void CManGuiTolOptAsmMacro::buttons() {
  // A name of blanks alone still enables Set; check_entry trims it and answers with a message.
  set_enabled = !name.text.empty();
  delete_enabled = selection() >= 0;
  page_.RequestPush();
}

void CManGuiTolOptAsmMacro::fill_edits() {
  const int sel = selection();
  show_text(name, sel >= 0 ? lines[static_cast<size_t>(sel)].macro.name : std::string());
  show_text(value, sel >= 0 ? lines[static_cast<size_t>(sel)].macro.value : std::string());
}

int CManGuiTolOptAsmMacro::insert_line(const AsmMacroItem& macro) {
  const std::string text = line_text(macro);
  // Stops at the first line the new text sorts before, so equal texts stay in the order they came:
  // "B=1" goes between "A" and "C", at index 1.
  int at = 0;
  while (at < list.GetCount() && !ManListSortsBefore(text, list.item(at).text)) ++at;
  // The check list appends only: the lines after the new one move down.
  std::vector<CManGuiCheckListBox::Item> items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.item(i));
  CManGuiCheckListBox::Item item;
  item.text = text;
  item.check = check_of(macro.state);
  item.enabled = (macro.state & kAsmMacroPartial) == 0;
  items.insert(items.begin() + at, item);
  list.ResetContent();
  // AddString takes only the text; putting the saved item back restores its check, selection and
  // enabled state.
  for (const CManGuiCheckListBox::Item& i : items) list.item(list.AddString(i.text)) = i;
  // The same position as in the list, or a selected line would stand for another macro.
  lines.insert(lines.begin() + at, Line{macro});
  return at;
}

// Takes the line out of both list and lines, which must have that index. The record is left to the
// caller.
void CManGuiTolOptAsmMacro::remove_line(int index) {
  std::vector<CManGuiCheckListBox::Item> items;
  for (int i = 0; i < list.GetCount(); ++i)
    if (i != index) items.push_back(list.item(i));
  list.ResetContent();
  for (const CManGuiCheckListBox::Item& i : items) list.item(list.AddString(i.text)) = i;
  lines.erase(lines.begin() + index);
}

void CManGuiTolOptAsmMacro::Refresh() {
  const CAsmOptionWork* r = page_.work();
  if (r == nullptr) return;
  list.ResetContent();
  lines.clear();
  show_text(name, {});
  show_text(value, {});
  // The lines are sorted as they go in, so a line's index need not be the macro's index in the
  // record; record_index_of finds the match.
  if (offered(*r, kAsmOfferDefine))
    for (const AsmMacroItem& m : r->macros) insert_line(m);
  // Both fields have just been emptied, so no typed entry is waiting to be set.
  entry_edited = 0;
  buttons();
}

void CManGuiTolOptAsmMacro::OnSelect(int index) {
  if (IsSheetFailed()) return;
  for (int i = 0; i < list.GetCount(); ++i) list.item(i).selected = i == index;
  fill_edits();
  buttons();
  // The fields now show a stored macro or nothing, which is no entry of the user's to ask about.
  entry_edited = 0;
}

void CManGuiTolOptAsmMacro::OnEditChanged(int id, const std::string& text) {
  if (IsSheetFailed()) return;
  (id == man_asm_page_ids::kName ? name : value).text = text;
  buttons();
  // The typed name or value is not in the record yet; this mark stays until the macro is set or
  // the fields are filled anew.
  entry_edited = 1;
}

void CManGuiTolOptAsmMacro::OnEditFocus(bool gained) {
  // While a macro field has the focus, Return sets the macro; otherwise it goes to the dialog's
  // OK.
  default_button = gained ? ids::kSet : ids::kDialogOk;
  page_.RequestPush();
}

void CManGuiTolOptAsmMacro::OnListPress(int index, bool in_box) {
  if (IsSheetFailed() || index < 0 || index >= list.GetCount()) return;
  const int before = selection();
  const int check = list.GetCheck(index);
  // The list box itself decides whether a press selects, checks or does both, so selection and
  // check are compared with their values from before.
  list.OnLButtonDown(index, in_box);
  if (selection() != before) {
    fill_edits();
    entry_edited = 0;
  }
  if (list.GetCheck(index) != check) {
    // The plain automatic box: a click gives off or on, never the third state.
    const int now = list.GetCheck(index) == kAsmBoxOn ? kAsmBoxOn : kAsmBoxOff;
    list.SetCheck(index, now);
    AsmMacroItem& m = lines[static_cast<size_t>(index)].macro;
    // Replaces the whole state, not just the check bits, so a mark beyond them does not outlast
    // the click.
    m.state = static_cast<uint8_t>(now);
    if (CAsmOptionWork* r = page_.work()) {
      const int at = record_index_of(m, index);
      if (at >= 0) r->macros[static_cast<size_t>(at)].state = m.state;
      r->AddMacroChange(m, kAsmMacroToggle);
      page_.EditDone(false);
    }
    UpdatePageText();
  }
  buttons();
}

// Finds the record's macro with the same name and value; the state is not compared. The search
// starts at the line's own index and wraps round, so that of several equal macros the nearest from
// there on is taken: with 4 macros and from 2 it tries 2, 3, 0, 1.
int CManGuiTolOptAsmMacro::record_index_of(const AsmMacroItem& macro, int from) const {
  const CAsmOptionWork* r = page_.work();
  if (r == nullptr) return -1;
  const int n = static_cast<int>(r->macros.size());
  const auto same = [&](int i) {
    const AsmMacroItem& x = r->macros[static_cast<size_t>(i)];
    return x.name == macro.name && x.value == macro.value;
  };
  for (int i = std::max(from, 0); i < n; ++i)
    if (same(i)) return i;
  for (int i = 0; i < std::min(from, n); ++i)
    if (same(i)) return i;
  return -1;
}

// Makes a macro from the two fields, or gives 0 after a message or a No. Older macros of the same
// name are removed from the list and the record here, and the new one takes its state from them,
// so a caller that gets 1 must go on to insert it.
int CManGuiTolOptAsmMacro::check_entry(AsmMacroItem& macro) {
  macro.name = ManTrim(name.text);
  if (macro.name.empty()) {
    ManMessageBox(kMsgNoMacroName);
    select_from = select_length = 0;
    page_.FocusControl(ids::kName);
    return 0;
  }
  if (const int bad = ManCheckIdentifier(macro.name); bad >= 0) {
    ManMessageBox(kMsgBadCharacter);
    // The offending character selected in the field as typed.
    const size_t lead = name.text.find(macro.name);
    // bad counts from the start of the trimmed name, so the blanks typed before it are added: for
    // "  A-B" with the "-" refused, lead is 2 and bad is 1, and the selection starts at 3.
    select_from = (lead == std::string::npos ? 0 : lead) + static_cast<size_t>(bad);
    // A character may take more than one byte, and the whole of it is selected.
    select_length = ManCharLen(macro.name, static_cast<size_t>(bad));
    page_.FocusControl(ids::kName);
    return 0;
  }
  macro.value = ManTrim(value.text);
  int state = kAsmBoxOn;
  std::vector<AsmMacroItem> replaced;
  for (int i = 0; i < list.GetCount();) {
    const AsmMacroItem& m = lines[static_cast<size_t>(i)].macro;
    if (m.name != macro.name) {
      ++i;
      continue;
    }
    // Asked once, at the first line with the name and before anything is removed, so No leaves the
    // list and the record untouched.
    if (replaced.empty() && ManMessageBox(kMsgMacroTwice, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return 0;
    // With several lines of the name, the last one's check is the one kept. A partial line counts
    // as on, since the macro is now set for the whole selection.
    state = (m.state & kAsmMacroPartial) != 0 ? kAsmBoxOn : check_of(m.state);
    replaced.push_back(m);
    // i stays where it is, because the next line moves into the gap.
    remove_line(i);
  }
  if (CAsmOptionWork* r = page_.work(); r != nullptr && !replaced.empty()) {
    // The selected items' own states decide: where they differ the new
    // macro is mixed. These removals go with the set; they are not logged.
    size_t left = replaced.size();
    // Removes no more macros from the record than lines were taken from the list.
    for (auto it = r->macros.begin(); it != r->macros.end() && left > 0;) {
      if (it->name != macro.name) {
        ++it;
        continue;
      }
      // For a line that was on and a record item that is off, the new macro becomes mixed, and it
      // stays mixed whatever the remaining items hold.
      if (check_of(it->state) != state) state = kAsmBoxMixed;
      it = r->macros.erase(it);
      --left;
    }
  }
  macro.state = static_cast<uint8_t>(state);
  return 1;
}

int CManGuiTolOptAsmMacro::set(bool button) {
  if (IsSheetFailed()) return 0;
  AsmMacroItem macro;
  if (check_entry(macro) == 0) return 0;
  const int at = insert_line(macro);
  if (CAsmOptionWork* r = page_.work()) {
    // The list index is cut to the record's size, as the record may hold fewer macros than the
    // list: index 3 with 2 macros inserts at the end.
    const size_t pos = std::min(static_cast<size_t>(at), r->macros.size());
    r->macros.insert(r->macros.begin() + static_cast<std::ptrdiff_t>(pos), macro);
    r->AddMacroChange(macro, kAsmMacroSet);
    page_.EditDone(false);
  }
  for (int i = 0; i < list.GetCount(); ++i) list.item(i).selected = i == at;
  list.SetCheck(at, macro.state);
  fill_edits();
  // Only the button's call moves the focus, back to the name for the next macro.
  if (button) {
    select_from = select_length = 0;
    page_.FocusControl(ids::kName);
  }
  UpdatePageText();
  buttons();
  entry_edited = 0;
  return 1;
}

void CManGuiTolOptAsmMacro::OnDelete() {
  if (IsSheetFailed()) return;
  const int sel = selection();
  if (sel < 0) {
    ManMessageBox(kMsgNoSelection);
    return;
  }
  const AsmMacroItem macro = lines[static_cast<size_t>(sel)].macro;
  if (CAsmOptionWork* r = page_.work()) {
    const int at = record_index_of(macro, sel);
    if (at >= 0) {
      // Logged before the erase, because the argument is the record's own element.
      r->AddMacroChange(r->macros[static_cast<size_t>(at)], kAsmMacroDelete);
      r->macros.erase(r->macros.begin() + at);
    }
    page_.EditDone(false);
  }
  remove_line(sel);
  const int n = list.GetCount();
  // Selects the line that moved up into the gap, or the new last one: deleting index 2 of three
  // lines selects index 1, so Delete can be pressed again.
  if (n > 0) list.item(sel < n ? sel : n - 1).selected = true;
  fill_edits();
  select_from = select_length = 0;
  page_.FocusControl(ids::kName);
  UpdatePageText();
  entry_edited = 0;
  buttons();
}

// Return acts only where the button it stands for is enabled. Otherwise false says the key was not
// used here.
bool CManGuiTolOptAsmMacro::OnReturn(int control) {
  if (IsSheetFailed()) return false;
  if ((control == ids::kName || control == ids::kValue || control == ids::kSet) && set_enabled) {
    OnSet();
    return true;
  }
  if (control == ids::kDelete && delete_enabled) {
    OnDelete();
    return true;
  }
  return false;
}

// ---- Include paths ---------------------------------------------------------

CManGuiTolOptAsmInc::CManGuiTolOptAsmInc(CManGuiTolOptAsm& page)
    : CManGuiToolListEditor(page),
      paths({ids::kPath, ids::kBrowse, ids::kAdd, ids::kRemove, ids::kUp, ids::kDown, ids::kPathList}),
      page_(page) {
  paths.expand = [this](const std::string& text) {
    CManToolPageOwner* o = page_.owner();
    return o != nullptr ? o->ExpandOptionText(text) : text;
  };
  paths.on_list_changed = [this] {
    // The path list edits the record's includes directly, through the address given to Bind, so
    // only the fact of a change is logged here.
    if (CAsmOptionWork* r = page_.work()) r->changes.Add(kAsmGroupIncludes, kAsmItemIncludeList);
    page_.EditDone(false);
  };
  paths.on_update_text = [this] { UpdatePageText(); };
  paths.on_focus = [this](int id) { page_.FocusControl(id); };
  // One edited flag for both, so a path typed but not yet added counts as this editor's waiting
  // entry.
  paths.ShareEditedFlag(&entry_edited);
}

void CManGuiTolOptAsmInc::Refresh() {
  CAsmOptionWork* r = page_.work();
  if (r == nullptr) return;
  // Comes before the paths' Refresh, which shows the bound list. The list is bound by address, so
  // after a change of record this has to run again before a path is edited.
  paths.Bind(&r->includes);
  paths.Refresh(offered(*r, kAsmOfferInclude));
  page_.RequestPush();
}

// Adds the typed path as the Add button would and passes on OnAdd's result; 0 when the sheet has
// failed.
int CManGuiTolOptAsmInc::AddOrSetEntry() {
  if (IsSheetFailed()) return 0;
  page_.RequestPush();
  return paths.OnAdd();
}
