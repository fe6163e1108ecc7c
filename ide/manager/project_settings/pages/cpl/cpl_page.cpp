/*
 * Runs the compiler options page of the project settings sheet and its general, language and
 * target sub-dialogs, and wires them to the macro, include and optimisation ones. The sub-dialogs
 * share one CCplOptionWork, got from the page's work(): Refresh copies it into form state, and the
 * handlers write an edit back and add its bit to the record's change mask. After an edit the page
 * marks the sources' own options, applies the changes through its owner and rebuilds the option
 * text. What a series does not support is hidden, greyed or left out of a list. A failed sheet
 * makes the handlers and refreshes return early, and a null work record is tested for before use.
 */
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"

#include "ide/manager/project_settings/pages/cpl/cpl_texts.h"
#include "ide/manager/project_settings/sheet/prj_set.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_cpl_ids;
constexpr uint32_t kMsgResetToCommon = 8008;
// What the option string takes by typing.
constexpr size_t kTypingLimit = 4096;
// What Reset to common leaves in the record's change mask: nothing but
// the wish to drop the sources' own options.
constexpr uint32_t kCplGroupResetOwn = 0x1000000;

bool offered(const CCplOptionWork& w, ManCplSupport s) { return w.supported[s] != 0; }

// A box's state after a click: the third state becomes off.
int clicked_state(int state) { return state == kManBoxChecked ? kManBoxChecked : kManBoxUnchecked; }

// Both mixed markers give the third state; any other nonzero value collapses to 1, so a warning
// level of 3 shows the same as 1.
int box_of(int value) { return value == kManMixedNumber || value == kManMixedFlag ? kManBoxMixed : value != 0; }

// The on/off boxes of the general sub-dialog and what each stands for.
struct GenBox {
  int id;
  ManCplSupport support;
  bool keyword;  // a keyword of the record, else a switch
  // Index into keywords or switches, depending on the flag above.
  int which;
  // Bit added under kCplGroupGeneral when the box is clicked.
  uint32_t item;
};
constexpr GenBox kGenBoxes[] = {
    {ids::kStartMsg, kCplSupV, false, kCplSwV, 0x1},
    {ids::kDebug, kCplSupG, false, kCplSwG, 0x2},
    {ids::kStack, kCplSupStackInfo, true, kCplKwStackInfo, 0x8},
    {ids::kAsmList, kCplSupListInfo, true, kCplKwListInfo, 0x10},
    {ids::kNoDefault, kCplSupXdof, false, kCplSwXdof, 0x20},
};
// Returns a reference so that Refresh reads and OnClicked writes the same byte, whichever array
// holds it.
uint8_t& gen_value(CCplOptionWork& w, const GenBox& b) {
  return b.keyword ? w.keywords[static_cast<size_t>(b.which)] : w.switches[static_cast<size_t>(b.which)];
}

// The language lines, in the list's order: the string of the line, where
// its value is kept and whether the box shows it inverted.
enum class LangKind { kKeyword, kSwitch, kIndexed };
struct LangLine {
  // Also the key of the line: line_ids keeps this number for each row, and lang_line finds the
  // entry by it.
  int text;
  ManCplSupport support;
  LangKind kind;
  int which;
  uint32_t item;
  // For an inverted line a stored 1 shows as unchecked and a stored 0 as checked.
  bool inverted;
};
constexpr LangLine kLangLines[] = {
    {8641, kCplSupFconst, LangKind::kKeyword, kCplKwFconst, 0x1, false},
    {8642, kCplSupNoIntLib, LangKind::kKeyword, kCplKwNoIntLib, 0x2, true},
    {8643, kCplSupNoVolatile, LangKind::kKeyword, kCplKwNoVolatile, 0x4, true},
    {8644, kCplSupSchar, LangKind::kKeyword, kCplKwSchar, 0x8, false},
    {8645, kCplSupVantos, LangKind::kKeyword, kCplKwVantos, 0x10, false},
    {8646, kCplSupBit, LangKind::kIndexed, kCplIdxBit, 0x20, false},
    {8648, kCplSupVarOrder, LangKind::kKeyword, kCplKwVarOrder, 0x40, false},
    {8647, kCplSupB, LangKind::kSwitch, kCplSwB, 0x80, false},
};
// Callers use the result without a null test. That holds because line_ids is filled from this same
// table.
const LangLine* lang_line(int text) {
  for (const LangLine& l : kLangLines)
    if (l.text == text) return &l;
  return nullptr;
}
// Gives 0, 1 or kManMixedFlag for a record without odd values. An indexed value has its own mixed
// marker, which is translated here so that callers test for one marker alone.
int lang_value(const CCplOptionWork& w, const LangLine& l) {
  switch (l.kind) {
    case LangKind::kKeyword: return w.keywords[static_cast<size_t>(l.which)];
    case LangKind::kSwitch: return w.switches[static_cast<size_t>(l.which)];
    case LangKind::kIndexed: return w.indexes[static_cast<size_t>(l.which)] == kManMixedNumber ? kManMixedFlag
                                    : w.indexes[static_cast<size_t>(l.which)] != 0;
  }
  return 0;
}
// Expects the value as the record stores it, so the caller undoes the inversion first. The change
// bit is set together with the value.
void set_lang_value(CCplOptionWork& w, const LangLine& l, int value) {
  switch (l.kind) {
    case LangKind::kKeyword: w.keywords[static_cast<size_t>(l.which)] = static_cast<uint8_t>(value); break;
    case LangKind::kSwitch: w.switches[static_cast<size_t>(l.which)] = static_cast<uint8_t>(value); break;
    case LangKind::kIndexed: w.indexes[static_cast<size_t>(l.which)] = value; break;
  }
  w.changes.Add(kCplGroupLanguage, l.item);
}

}  // namespace

// A control without an entry counts as enabled; one with an entry must be both enabled and shown.
bool ManCplForm::enabled(int id) const {
  auto it = controls.find(id);
  return it == controls.end() || (it->second.enabled && it->second.shown);
}

int ManCplForm::box(int id) const {
  auto it = boxes.find(id);
  return it == boxes.end() ? kManBoxUnchecked : it->second;
}

// The limit is never below the text's own length: a stored text of 5000 characters with a limit of
// 4096 gets a limit of 5000 and is not cut.
void ManCplForm::set_text(int id, const std::string& text, size_t limit) {
  ManEditState& e = edits[id];
  e.text = text;
  e.limit = std::max(limit, text.size());
}

// The own options mark must precede the apply, so that the owner sees it when it takes the
// changes. The failure test comes last, so a sheet that fails during the apply gets no new text.
void ManCplSub::complete(bool apply) {
  if (apply && cpl.work() != nullptr) {
    cpl.MarkOwnOptions();
    cpl.Apply();
  }
  if (!cpl.IsSheetFailed()) cpl.UpdateOptionText();
}

// The page.

CManGuiTolOptCpl::CManGuiTolOptCpl() : CManGuiToolPageOf(ManCplPageTemplate(), kManPageCompiler) {
  help_id = ids::kPage;
  // Runs before the body of the derived series constructor, which already asks ManCplText for the
  // category names.
  ManRegisterCplTexts();
}

// Records set on the page win. Otherwise the owning dialog's records are used, but only if their
// compiler record is the very object this page edits, compared by address; null means there is no
// match, and callers test for it.
ManPrjSetRecords* CManGuiTolOptCpl::Records() {
  if (records != nullptr) return records;
  if (auto* dialog = dynamic_cast<CManGuiPrjSet*>(owner())) {
    ManPrjSetRecords& r = dialog->work().Records();
    if (&r.cpl == work()) return &r;
  }
  return nullptr;
}

bool CManGuiTolOptCpl::OnInitDialog() {
  if (IsSheetFailed()) return false;
  // The sub-dialogs fill their lists and form state before the base class sets up the categories.
  for (ManCplSub* s : subs) s->OnInitDialog();
  CManGuiToolCategoryPage::OnInitDialog();
  UpdateResetButton();
  UpdateOptionText();
  return true;
}

bool CManGuiTolOptCpl::OnSetActive() {
  if (!IsSheetFailed()) UpdateOptionText();
  RequestPush();
  return true;
}

void CManGuiTolOptCpl::Refresh(int level) {
  CManGuiToolCategoryPage::Refresh(level);
  if (!has_window() || IsSheetFailed()) return;
  UpdateResetButton();
}

// Builds the text from the record as it stands, so edits not yet applied show up too.
void CManGuiTolOptCpl::UpdateOptionText() {
  CCplOptionWork* w = work();
  if (!has_window() || IsSheetFailed() || w == nullptr) return;
  CManToolPageOwner* o = owner();
  std::string text;
  if (w->chip.empty() && o != nullptr) {
    // The selected sources' record names no chip; their option file names
    // that of the one configuration edited, as the build's macro gives it.
    CCplOptionWork shown = *w;
    // An answer equal to the macro itself means it was not expanded, and the chip then stays
    // empty. The name goes into the copy, so the record keeps its empty chip.
    const std::string macro = "%(KQNUMBER)", chip = o->ExpandOptionText(macro);
    if (chip != macro) shown.chip = chip;
    text = shown.MakePreviewText();
  } else {
    text = w->MakePreviewText();
  }
  options_text = o != nullptr ? o->ExpandOptionText(text) : text;
  RequestPush();
}

void CManGuiTolOptCpl::UpdateResetButton() {
  ManPrjSetRecords* r = Records();
  // The flag must be exactly 1; any other value leaves the button disabled.
  reset_enabled = work() != nullptr && member_mode() && r != nullptr && r->cpl_own_options == 1;
  RequestPush();
}

// Does nothing outside member mode, where there are no single sources to own options.
void CManGuiTolOptCpl::MarkOwnOptions() {
  if (!member_mode()) return;
  if (ManPrjSetRecords* r = Records()) r->cpl_own_options = 1;
  reset_enabled = true;
}

void CManGuiTolOptCpl::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageCompiler);
}

void CManGuiTolOptCpl::EnableApply() {
  if (CManToolPageOwner* o = owner()) o->EnableApply(true);
}

// Asks first, and any answer but yes leaves the record untouched. The reset wish is up before
// Apply, because the owner reads the records during that call.
void CManGuiTolOptCpl::OnReset() {
  if (IsSheetFailed()) return;
  if (ManMessageBox(kMsgResetToCommon, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return;
  if (CCplOptionWork* w = work()) {
    ManPrjSetRecords* r = Records();
    if (r != nullptr) {
      r->cpl_own_options = 0;
      r->cpl_reset_own = true;
    }
    // Clearing first drops the bits of edits still waiting, such as typed other options, so they
    // do not travel with the reset.
    w->ClearChanges();
    w->changes.Add(kCplGroupResetOwn, 0);
    Apply();
    // The wish is the one apply's: a later edit of the same sources must
    // give them their own options again, not drop them once more.
    if (r != nullptr) r->cpl_reset_own = false;
  }
  reset_enabled = false;
  RequestPush();
}

// False tells the caller that Enter was not used here.
bool CManGuiTolOptCpl::OnEnter(int focused) {
  if (IsSheetFailed() || focused != ids::kReset || !reset_enabled) return false;
  OnReset();
  return true;
}

// General.

CManGuiTolOptCplGen::CManGuiTolOptCplGen(CManGuiTolOptCpl& page) : CManGuiToolSubDialog(page), ManCplSub(page) {
  form.show(ids::kWarnBox, false);
}

void CManGuiTolOptCplGen::OnInitDialog() {
  // Writing the text back onto itself creates the edit state with its limit, even when Refresh
  // returns early for lack of a record.
  form.set_text(ids::kOther, form.text(ids::kOther));
  if (CCplOptionWork* w = cpl.work(); w != nullptr && offered(*w, kCplSupWLevel)) {
    ManListState& l = form.combos[ids::kWarnList];
    l.items.clear();
    // Nine entries, 0 to 8, so the list index is the warning level itself and needs no conversion
    // in either direction.
    for (int i = 0; i <= 8; ++i) l.items.push_back(ManCplText(kCplTxtLevel) + std::to_string(i));
  }
  Refresh();
}

void CManGuiTolOptCplGen::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (IsSheetFailed() || w == nullptr) return;
  for (const GenBox& b : kGenBoxes) {
    form.show(b.id, offered(*w, b.support));
    if (offered(*w, b.support)) form.boxes[b.id] = box_of(gen_value(*w, b));
  }
  const bool list = offered(*w, kCplSupWLevel), box = offered(*w, kCplSupWLevel2);
  form.show(ids::kWarnList, list);
  form.show(ids::kWarnLabel, list);
  // A mixed level selects no entry.
  if (list) form.combos[ids::kWarnList].sel = w->w_level == kManMixedNumber ? -1 : w->w_level;
  form.show(ids::kWarnBox, box);
  // The box and the list are two views of the same w_level.
  if (box) form.boxes[ids::kWarnBox] = box_of(w->w_level);
  form.set_text(ids::kOther, w->other_options);
}

void CManGuiTolOptCplGen::OnClicked(int id, int state) {
  if (IsSheetFailed()) return;
  state = clicked_state(state);
  form.boxes[id] = state;
  CCplOptionWork* w = cpl.work();
  if (w != nullptr) {
    // This box is not in kGenBoxes because it writes w_level, not a keyword or switch byte.
    if (id == ids::kWarnBox) {
      w->w_level = state;
      w->changes.Add(kCplGroupGeneral, kCplItemWLevel);
    } else {
      for (const GenBox& b : kGenBoxes)
        if (b.id == id) {
          gen_value(*w, b) = static_cast<uint8_t>(state);
          w->changes.Add(kCplGroupGeneral, b.item);
        }
    }
  }
  complete();
}

void CManGuiTolOptCplGen::OnChosen(int id, int index) {
  if (IsSheetFailed() || id != ids::kWarnList || index < 0) return;
  form.combos[id].sel = index;
  if (CCplOptionWork* w = cpl.work()) {
    w->w_level = index;
    w->changes.Add(kCplGroupGeneral, kCplItemWLevel);
  }
  complete();
}

// Runs on each change of the text. The record takes the text at once, but the apply waits until
// the field loses focus.
void CManGuiTolOptCplGen::OnEditChanged(int id, const std::string& text) {
  ManEditState& e = form.edits[id];
  // Typing stops at the limit; a longer text that was stored stays whole.
  if (text.size() > e.limit && text.size() > e.text.size()) return;
  e.text = text;
  // The limit shrinks with an overlong text but not below 4096: after 5000 characters are cut to
  // 4999, a return to 5000 is refused.
  e.limit = std::max<size_t>(kTypingLimit, text.size());
  // Text set while the page initialises is not an edit and must not mark a change.
  if (id != ids::kOther || cpl.initialising() || IsSheetFailed()) return;
  if (CCplOptionWork* w = cpl.work()) {
    w->other_options = text;
    w->changes.Add(kCplGroupGeneral, kCplItemOther);
  }
  cpl.EnableApply();
  UpdatePageText();
}

// Applies what was typed once focus leaves the field. When it moves towards the dialog nothing is
// applied here and the change bit stays set.
void CManGuiTolOptCplGen::OnEditFocus(int id, bool gained, bool towards_dialog) {
  if (gained || id != ids::kOther || towards_dialog || IsSheetFailed()) return;
  CCplOptionWork* w = cpl.work();
  // Without this test, merely passing through the field would give the sources their own options.
  if (w == nullptr || !w->changes.Has(kCplGroupGeneral, kCplItemOther)) return;
  cpl.MarkOwnOptions();
  cpl.Apply();
}

// Language.

CManGuiTolOptCplLang::CManGuiTolOptCplLang(CManGuiTolOptCpl& page) : CManGuiToolSubDialog(page), ManCplSub(page) {
  // The callback keeps this object's address, so the object must stay in place as long as the list
  // may call it.
  list.on_check_change = [this] { OnCheckChange(); };
}

void CManGuiTolOptCplLang::OnInitDialog() {
  list.ResetContent();
  line_ids.clear();
  ManListState& j = form.combos[ids::kJ];
  j.items.clear();
  if (CCplOptionWork* w = cpl.work()) {
    for (const LangLine& l : kLangLines)
      if (offered(*w, l.support)) {
        list.AddString(ManCplText(l.text));
        line_ids.push_back(l.text);
      }
    // The stored index depends on which list is offered: 1 is kCplTxtAnsi in the list of two but
    // kCplTxtAnsiExt in the list of three. With both supported, the list of two wins.
    if (offered(*w, kCplSupJIndex2))
      j.items = {ManCplText(kCplTxtAnsiExt), ManCplText(kCplTxtAnsi)};
    else if (offered(*w, kCplSupJIndex3))
      j.items = {ManCplText(kCplTxtEcpp), ManCplText(kCplTxtAnsiExt), ManCplText(kCplTxtAnsi)};
  }
  Refresh();
}

void CManGuiTolOptCplLang::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (IsSheetFailed() || w == nullptr) return;
  for (int i = 0; i < list.GetCount(); ++i) {
    const LangLine* l = lang_line(line_ids[static_cast<size_t>(i)]);
    int v = lang_value(*w, *l);
    // The mixed state has no opposite and passes through unchanged.
    if (l->inverted && v != kManMixedFlag) v = v ? 0 : 1;
    list.SetCheck(i, v);
  }
  const bool level = offered(*w, kCplSupJIndex2) || offered(*w, kCplSupJIndex3);
  form.show(ids::kJ, level);
  form.show(ids::kJLabel, level);
  if (level) form.combos[ids::kJ].sel = w->indexes[kCplIdxJ] == kManMixedNumber ? -1 : w->indexes[kCplIdxJ];
}

void CManGuiTolOptCplLang::OnListSelected(int id, int row) {
  if (id != ids::kLangList || row < 0 || row >= list.GetCount()) return;
  // OnCheckChange finds its row by this selection.
  list.SetSel(row, true);
  selection = row;
}

// The list does not say which row changed, so the first selected row is taken; with none selected
// nothing happens.
void CManGuiTolOptCplLang::OnCheckChange() {
  if (IsSheetFailed()) return;
  int row = -1;
  for (int i = 0; i < list.GetCount() && row < 0; ++i)
    if (list.item(i).selected) row = i;
  if (row < 0) return;
  selection = row;
  const int check = list.GetCheck(row) == kManBoxChecked ? 1 : 0;
  // Writes the state back so that a box in the third state shows as off, matching what is stored.
  list.SetCheck(row, check);
  if (CCplOptionWork* w = cpl.work()) {
    const LangLine* l = lang_line(line_ids[static_cast<size_t>(row)]);
    set_lang_value(*w, *l, l->inverted ? 1 - check : check);
    cpl.MarkOwnOptions();
    cpl.Apply();
  }
  UpdatePageText();
}

void CManGuiTolOptCplLang::OnChosen(int id, int index) {
  if (IsSheetFailed() || id != ids::kJ || index < 0) return;
  form.combos[id].sel = index;
  if (CCplOptionWork* w = cpl.work()) {
    w->indexes[kCplIdxJ] = index;
    // This bit lies above those of kLangLines, which end at 0x80, so the two do not collide.
    w->changes.Add(kCplGroupLanguage, 0x100);
  }
  complete();
}

// Target.

CManGuiTolOptCplTarget::CManGuiTolOptCplTarget(CManGuiTolOptCpl& page)
    : CManGuiToolSubDialog(page), ManCplSub(page) {}

void CManGuiTolOptCplTarget::OnInitDialog() {
  // The order is that of the record's model values, 0 to 3, since the list index is stored as the
  // model.
  form.combos[ids::kModel].items = {ManCplText(kCplTxtSmall), ManCplText(kCplTxtMedium), ManCplText(kCplTxtCompact),
                                    ManCplText(kCplTxtLarge)};
  Refresh();
}

void CManGuiTolOptCplTarget::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (IsSheetFailed() || w == nullptr) return;
  // A model the series does not offer is shown, greyed.
  const bool model = offered(*w, kCplSupModel);
  form.enable(ids::kModel, model);
  form.enable(ids::kModelLabel, model);
  if (model) form.combos[ids::kModel].sel = w->model == kManMixedNumber ? -1 : w->model;
  const bool ram = offered(*w, kCplSupRamConst);
  form.enable(ids::kRamConst, ram);
  if (ram) form.boxes[ids::kRamConst] = box_of(w->switches[kCplSwRamConst]);
}

void CManGuiTolOptCplTarget::OnClicked(int id, int state) {
  if (IsSheetFailed() || id != ids::kRamConst) return;
  state = clicked_state(state);
  form.boxes[id] = state;
  if (CCplOptionWork* w = cpl.work()) {
    w->switches[kCplSwRamConst] = static_cast<uint8_t>(state);
    w->changes.Add(kCplGroupTarget, 0x2);
  }
  complete();
}

void CManGuiTolOptCplTarget::OnChosen(int id, int index) {
  if (IsSheetFailed() || id != ids::kModel || index < 0) return;
  form.combos[id].sel = index;
  if (CCplOptionWork* w = cpl.work()) {
    w->model = index;
    w->changes.Add(kCplGroupTarget, kCplItemModel);
  }
  complete();
}

// The series page.

CManGuiTolOptCplSeries::CManGuiTolOptCplSeries()
    : gen(*this), macro(*this), inc(*this), opt(*this), lang(*this), target(*this) {
  AddCategory(ManCplText(8396), gen, ids::kGen);
  AddCategory(ManCplText(8390), macro, ids::kMacro);
  AddCategory(ManCplText(8391), inc, ids::kInc);
  AddCategory(ManCplText(8395), opt, ids::kOpt);
  AddCategory(ManCplText(8590), lang, ids::kLang);
  AddCategory(ManCplText(8389), target, ids::kTarget);
  // Unlike the assembler page, both questions come again after a stopped
  // switch.
  AddPendingEntry(macro);
  AddPendingEntry(inc);
  // The page's OnInitDialog walks this list in order, so a sub-dialog missing from it would not be
  // filled there.
  subs = {&gen, &macro, &inc, &opt, &lang, &target};
}
