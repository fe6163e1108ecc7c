/*
 * Moves linker settings between the dialog's controls and the CLnkOptionWork record, with one
 * sub-dialog for each category. Refresh copies the record into the controls; an edit goes the
 * other way, writing its field, logging the item in the record's change set and then having the
 * owner apply the linker page's changes. Boxes and choices are applied at once through applied.
 * Typed texts go through typed, which only stores and logs them, and wait until the field loses
 * the focus, when checked applies or refuses them. CommitPendingEntries makes the same checks for
 * texts that are still waiting.
 */
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"

#include <algorithm>

#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_lnk_ids;
constexpr uint32_t kMsgBadCharacter = 8143, kMsgLines = 8148, kMsgColumns = 8150;
// Lines and columns take at most this much typing; the entry point and the
// option string take what the system would.
constexpr size_t kNumberLimit = 255, kTextLimit = 4095;

// The limit grows to fit a longer text from the record: 300 characters under a limit of 255 raise
// it to 300, so that the text shown is not above its own limit.
void show(ManLnkEdit& e, const std::string& text, size_t limit) {
  e.text = text;
  e.limit = std::max(limit, text.size());
}

// The box a click leaves: the third state becomes off.
int clicked(int state) { return state == kLnkBoxOn ? kLnkBoxOn : kLnkBoxOff; }

// Both ends belong to the range: for 20 to 255, the texts 20 and 255 pass while 19 and 256 fail.
// Text that does not parse as a decimal number is out of range too.
bool in_range(const std::string& text, uint32_t lo, uint32_t hi) {
  uint32_t v = 0;
  return ManCheckOptionValue(v, text, kManRadixDec) != 0 && v >= lo && v <= hi;
}

// What the lines and columns store as they are typed: the decimal number,
// or (not a number) nothing while the lists use it, else the text as typed.
std::string typed_number(const std::string& text, bool in_use) {
  std::string d;
  if (ManRadixTextToText(text, d, kManRadixDec, 10)) return d;
  return in_use ? std::string() : text;
}

}  // namespace

// ---- what the sub-dialogs share

CManGuiLnkSubState::CManGuiLnkSubState(CManGuiToolPage& page) : lnk_(static_cast<CManGuiTolOptLnk&>(page)) {}

CLnkOptionWork* CManGuiLnkSubState::work() const { return lnk_.work(); }
bool CManGuiLnkSubState::failed() const { return lnk_.IsSheetFailed(); }

// The last step for an edit that takes effect at once. The caller must have written the record and
// logged the change before, since the apply works from those.
void CManGuiLnkSubState::applied(CManGuiToolSubDialog& sub) const {
  lnk_.Apply();
  lnk_.modified = true;
  sub.UpdatePageText();
}

// Stores and logs a text without applying it; enabling the Apply button is all the owner hears of
// it. The callers pass a null into when there is no record, which is why work() can be used
// without a test inside that branch.
void CManGuiLnkSubState::typed(CManGuiToolSubDialog& sub, uint32_t group, uint32_t item, std::string* into,
                               const std::string& value) {
  if (into != nullptr) {
    *into = value;
    work()->changes.Add(group, item);
  }
  if (CManToolPageOwner* o = lnk_.owner()) o->EnableApply(true);
  lnk_.modified = true;
  sub.UpdatePageText();
}

// Settles a text whose field has lost the focus. The caller's invalid keeps the id of the refused
// field, or 0, and from and to mark the characters to select when this one is refused.
void CManGuiLnkSubState::checked(CManGuiToolSubDialog& sub, int& invalid, int id, bool valid, uint32_t message,
                                 int from, int to) {
  if (valid) {
    invalid = 0;
    // Another field of the sub-dialog may still hold what it refused.
    if (const int bad = sub.FindInvalidControl())
      focus(bad);
    else
      lnk_.Apply();
    return;
  }
  // This is set before the page switch and the message box, as both can move the focus. The
  // kill-focus handlers return early while it names another field, so one bad value does not set
  // off a second message.
  invalid = id;
  // The page is brought to the front first, so that the message and the focus concern a field the
  // user can see.
  if (CManGuiTolOpt* s = lnk_.sheet(); s != nullptr && s->GetActivePage() != &lnk_) s->SetActivePage(&lnk_);
  ManMessageBox(message, {}, {}, 0, kManBoxOk);
  focus(id, from, to);
}

void CManGuiLnkSubState::focus(int id, int from, int to) {
  // The selection is stored before the focus call, so it is in place by the time the control is
  // focused.
  select_from = from;
  select_to = to;
  lnk_.FocusControl(id);
}

// ---- the page

CManGuiTolOptLnk::CManGuiTolOptLnk() : CManGuiToolPageOf(ManLnkTemplate(ids::kPage), kManPageLinker) {}

bool CManGuiTolOptLnk::OnInitDialog() {
  if (!CManGuiToolCategoryPage::OnInitDialog()) return false;
  // The first fill waits for the base class to set the dialog up. Several selected members are
  // shown with their own level, anything else as one project.
  if (!IsSheetFailed()) Refresh(member_mode() ? kManLevelMembers : kManLevelOneProject);
  return true;
}

bool CManGuiTolOptLnk::OnSetActive() {
  if (!IsSheetFailed() && !initialising()) UpdateOptionText();
  return true;
}

void CManGuiTolOptLnk::Refresh(int level) {
  // The link order is rendered here alone and kept in link_list, which UpdateOptionText appends
  // after each edit. It comes before the base refresh, so that a preview made during the refresh
  // has the current order.
  if (CLnkOptionWork* w = work()) link_list = w->RenderLinkOrder();
  CManGuiToolCategoryPage::Refresh(level);
}

// Rebuilds the preview from the record, so a change shows up in it only after it has been written
// there. Without an owner the text is shown with its macros unexpanded.
void CManGuiTolOptLnk::UpdateOptionText() {
  if (!has_window() || IsSheetFailed() || initialising()) return;
  CLnkOptionWork* w = work();
  if (w == nullptr) return;
  const std::string text = w->RenderPreview(false) + link_list;
  CManToolPageOwner* o = owner();
  options_text = o != nullptr ? o->ExpandOptionText(text) : text;
  RequestPush();
}

void CManGuiTolOptLnk::ShowCategoryByCaption(const std::string& caption) {
  if (sheet() != nullptr && sheet()->GetActivePage() != this) sheet()->SetActivePage(this);
  for (int i = 0; i < CategoryCount(); ++i)
    if (CategoryCaption(i) == caption) {
      // A value still refused in the category shown keeps it there, as
      // for a switch the user makes.
      OnCategorySelected(i);
      return;
    }
}

// Hands the logged changes to the owner under the linker page's id; without an owner nothing is
// applied and the changes stay in the record.
void CManGuiTolOptLnk::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageLinker);
}

namespace {
struct CategoryName {
  const char* en;
  const char* ja;
};
// The position in this table is the category's index. The constructor adds the categories in the
// same order, and its show_category callback relies on entry 1 being placement, so rows cannot be
// moved on their own.
constexpr CategoryName kCategories[] = {
    {"General", "一般"},
    {"Placement/binding", "配置/結合"},
    {"Register banks", "ﾚｼﾞｽﾀﾊﾞﾝｸ"},
    {"Symbol definitions", "ｼﾝﾎﾞﾙ定義"},
    {"List output", "ﾘｽﾄ出力"},
    {"Absolute assembly list", "絶対形式ｱｾﾝﾌﾞﾙﾘｽﾄ"},
    {"Library control", "ﾗｲﾌﾞﾗﾘ制御"},
};
}  // namespace

// An index outside the table gives an empty text. Captions are also what ShowCategoryByCaption
// compares, so both sides have to come from here, in the same language.
const char* CManGuiTolOptLnkSeries::CategoryText(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kCategories))) return "";
  return ManGetHost().language_id() == kManLanguageJapanese ? kCategories[index].ja : kCategories[index].en;
}

CManGuiTolOptLnkSeries::CManGuiTolOptLnkSeries() {
  place.show_category = [this] { ShowCategoryByCaption(CategoryText(1)); };
  AddCategory(CategoryText(0), gen, ids::kGenDialog);
  AddCategory(CategoryText(1), place, ids::kPlaceDialog);
  AddCategory(CategoryText(2), bank, ids::kBankDialog);
  AddCategory(CategoryText(3), sym, ids::kSymDialog);
  AddCategory(CategoryText(4), list, ids::kListDialog);
  AddCategory(CategoryText(5), abs, ids::kAbsDialog);
  AddCategory(CategoryText(6), lib, ids::kLibDialog);
  // Only the symbol and library categories have an entry that can be typed and not yet added to
  // its list, so these two are registered for the commit.
  AddPendingEntry(sym);
  AddPendingEntry(lib);
}

CManGuiTolOptLnkSeries::~CManGuiTolOptLnkSeries() = default;

// Returns 0 when something was refused and the caller must not go on, else 1. The base class deals
// with the half-typed list entries first; a failed sheet or a missing record leaves no texts to
// check.
int CManGuiTolOptLnkSeries::CommitPendingEntries() {
  if (CManGuiToolCategoryPage::CommitPendingEntries() == 0) return 0;
  CLnkOptionWork* w = work();
  if (IsSheetFailed() || w == nullptr) return 1;
  // Only the texts wait for their field to lose the focus; every other
  // edit was applied as it was made. Each is checked before any is
  // applied: the apply carries them all.
  const ManChangeSet& c = w->changes;
  // Only a text with a logged change is checked, so an odd entry point that came with the project
  // does not block the user. Calling the kill-focus handler gives the same message and selection
  // as leaving the field would.
  if (c.Has(kLnkGroupGeneral, kLnkItemEntry) && ManCheckIdentifier(gen.entry.text) != -1) {
    gen.OnEditKillFocus(ids::kEntry);
    return 0;
  }
  // Lines are checked before columns, and the first bad one ends the commit, so the user gets one
  // message at a time.
  for (const auto& [id, item] : {std::pair{ids::kLines, kLnkItemPageLength}, std::pair{ids::kColumns, kLnkItemPageWidth}})
    if (c.Has(kLnkGroupLists, item) && !list.TextValid(id)) {
      list.OnEditKillFocus(id);
      return 0;
    }
  // A single apply is enough for all four texts, and it is left out when none of them has a logged
  // change.
  if (c.Has(kLnkGroupGeneral, kLnkItemEntry) || c.Has(kLnkGroupGeneral, kLnkItemOther) ||
      c.Has(kLnkGroupLists, kLnkItemPageLength) || c.Has(kLnkGroupLists, kLnkItemPageWidth))
    Apply();
  return 1;
}

// ---- general

CManGuiTolOptLnkGen::CManGuiTolOptLnkGen(CManGuiToolPage& page) : CManGuiToolSubDialog(page), CManGuiLnkSubState(page) {
  warning.items = {"ﾚﾍﾞﾙ0", "ﾚﾍﾞﾙ1", "ﾚﾍﾞﾙ2"};
  warning.sel = -1;
  if (ManGetHost().language_id() != kManLanguageJapanese) warning.items = {"Level 0", "Level 1", "Level 2"};
}

// Returns 0 when nothing is wrong, else the id of the field to go back to. The option string is
// not checked at all.
int CManGuiTolOptLnkGen::FindInvalidControl() {
  return ManCheckIdentifier(entry.text) == -1 ? 0 : ids::kEntry;
}

void CManGuiTolOptLnkGen::Refresh() {
  CLnkOptionWork* w = work();
  if (failed() || w == nullptr) return;
  const auto offered = [&](ManLnkOffer f) { return w->offered[f] != 0; };
  // Labels are switched together with their fields, so a switch that is not offered leaves no lone
  // label behind.
  const auto shown = [&](std::initializer_list<int> ids_of, bool on) {
    for (int id : ids_of) control(id).shown = on;
  };
  start_message = w->start_message;
  debug_info = w->debug_info;
  no_default_options = w->no_default_option_file;
  shown({ids::kStartMessage}, offered(kLnkOfferStartMessage));
  shown({ids::kDebug}, offered(kLnkOfferDebug));
  shown({ids::kEntry, ids::kEntryLabel}, offered(kLnkOfferEntry));
  shown({ids::kWarning, ids::kWarningLabel}, offered(kLnkOfferWarning));
  shown({ids::kNoDefaultOptions}, offered(kLnkOfferNoDefaultOptions));
  entry.shown = offered(kLnkOfferEntry);
  show(entry, w->entry_point, kTextLimit);
  // Not set and mixed show no level.
  warning.sel = w->warning_level >= 0 && w->warning_level <= 2 ? w->warning_level : -1;
  show(other, w->other_options, kTextLimit);
  // The texts have just been replaced from the record, so a refusal of the earlier text no longer
  // counts.
  invalid_control = 0;
}

// Each branch sets the control's copy, the record's field and the item to log. An unknown id
// returns before the common end, so it neither logs nor applies anything.
void CManGuiTolOptLnkGen::OnBoxClicked(int id, int state) {
  if (failed()) return;
  const int v = clicked(state);
  CLnkOptionWork* w = work();
  uint32_t item = 0;
  if (id == ids::kStartMessage) {
    start_message = v;
    item = kLnkItemStartMessage;
    if (w) w->start_message = static_cast<uint8_t>(v);
  } else if (id == ids::kDebug) {
    debug_info = v;
    item = kLnkItemDebug;
    if (w) w->debug_info = static_cast<uint8_t>(v);
  } else if (id == ids::kNoDefaultOptions) {
    no_default_options = v;
    item = kLnkItemNoDefaultOptions;
    if (w) w->no_default_option_file = static_cast<uint8_t>(v);
  } else {
    return;
  }
  if (w) w->changes.Add(kLnkGroupGeneral, item);
  applied(*this);
}

void CManGuiTolOptLnkGen::OnWarningChosen(int index) {
  // The index is stored as the level itself, so only 0 to 2 are accepted; the -1 that shows a
  // mixed or unset level cannot get into the record this way.
  if (failed() || index < 0 || index > 2) return;
  warning.sel = index;
  if (CLnkOptionWork* w = work()) {
    w->warning_level = index;
    w->changes.Add(kLnkGroupGeneral, kLnkItemWarning);
  }
  applied(*this);
}

void CManGuiTolOptLnkGen::OnEditChanged(int id, const std::string& text) {
  // Texts set while the page is being built are not the user's edits; without this test they would
  // be logged as changes.
  if (failed() || lnk().initialising()) return;
  CLnkOptionWork* w = work();
  if (id == ids::kEntry) {
    entry.text = text;
    typed(*this, kLnkGroupGeneral, kLnkItemEntry, w ? &w->entry_point : nullptr, text);
  } else if (id == ids::kOther) {
    other.text = text;
    typed(*this, kLnkGroupGeneral, kLnkItemOther, w ? &w->other_options : nullptr, text);
  }
}

void CManGuiTolOptLnkGen::OnEditKillFocus(int id, bool towards_dialog) {
  if (failed()) return;
  // While one field holds a refused value, leaving any other field is ignored, so the user returns
  // to the first problem before a new one is raised.
  if (invalid_control != 0 && invalid_control != id) return;
  if (towards_dialog) return;
  CLnkOptionWork* w = work();
  if (id == ids::kOther) {
    // The option string is applied as typed, with no check, and only if the change set has an edit
    // of it.
    if (w != nullptr && w->changes.Has(kLnkGroupGeneral, kLnkItemOther)) lnk().Apply();
    return;
  }
  if (id != ids::kEntry || w == nullptr || !w->changes.Has(kLnkGroupGeneral, kLnkItemEntry)) return;
  // A bad character at offset 3 selects characters 3 to 4. For a good name bad is -1, and checked
  // then makes no use of the two positions.
  const int bad = ManCheckIdentifier(entry.text);
  checked(*this, invalid_control, id, bad == -1, kMsgBadCharacter, bad, bad + 1);
}

bool CManGuiTolOptLnkGen::OnEscape(int id) const { return !failed() && id == ids::kOther; }

// ---- register banks

CManGuiTolOptLnkBank::CManGuiTolOptLnkBank(CManGuiToolPage& page)
    : CManGuiToolSubDialog(page), CManGuiLnkSubState(page) {
  banks.on_check_change = [this] { OnBanksChanged(); };
}

void CManGuiTolOptLnkBank::Refresh() {
  // The list is emptied before the tests, so that no banks of an earlier record remain when they
  // are not offered. Line n stands for bank n, which OnBanksChanged relies on.
  banks.ResetContent();
  CLnkOptionWork* w = work();
  if (failed() || w == nullptr || !w->offered[kLnkOfferRegisterBanks]) return;
  const char* word = ManGetHost().language_id() == kManLanguageJapanese ? "ﾊﾞﾝｸ" : "Bank ";
  for (int n = 0; n < kLnkBankCount; ++n) {
    const int i = banks.AddString(word + std::to_string(n));
    banks.SetCheck(i, w->banks[static_cast<size_t>(n)]);
  }
  banks.SetSel(0, true);
}

void CManGuiTolOptLnkBank::OnBanksChanged() {
  if (failed()) return;
  CLnkOptionWork* w = work();
  if (w != nullptr) {
    // Only the selected lines are taken to have changed; the record's values for the other banks,
    // mixed ones among them, are not written again.
    for (int i = 0; i < banks.GetCount() && i < kLnkBankCount; ++i)
      if (banks.item(i).selected) w->banks[static_cast<size_t>(i)] = static_cast<uint8_t>(banks.GetCheck(i));
    w->changes.Add(kLnkGroupBanks, kLnkItemBanks);
  }
  applied(*this);
}

// ---- list output

namespace {
// Ties a box to its log item, its offer and its field in the record. The pointer to member lets
// Refresh and OnBoxClicked handle all the boxes with one loop, so a new box needs a row here and
// not a new branch.
struct ListBox {
  int id;
  uint32_t item;
  ManLnkOffer offer;
  uint8_t CLnkOptionWork::*field;
};
constexpr ListBox kListBoxes[] = {
    {ids::kMapList, kLnkItemMapList, kLnkOfferMapList, &CLnkOptionWork::map_list},
    {ids::kMemoryUsage, kLnkItemMemoryUsage, kLnkOfferMemoryUsage, &CLnkOptionWork::memory_usage},
    {ids::kCrossRef, kLnkItemCrossRef, kLnkOfferCrossRefList, &CLnkOptionWork::cross_ref},
    {ids::kLocalSymbols, kLnkItemLocalSymbols, kLnkOfferLocalSymbolList, &CLnkOptionWork::local_symbols},
    {ids::kSectionMap, kLnkItemSectionMap, kLnkOfferSectionMapList, &CLnkOptionWork::section_map},
    {ids::kFullNames, kLnkItemFullNames, kLnkOfferFullNames, &CLnkOptionWork::full_names},
    {ids::kNoPageBreak, kLnkItemNoPageBreak, kLnkOfferNoPageBreak, &CLnkOptionWork::no_page_break},
};
// Any of these four counts as a list that is written; the other boxes only add to a list or shape
// it, so they do not count in any_list.
constexpr int kFourLists[] = {ids::kMapList, ids::kCrossRef, ids::kLocalSymbols, ids::kSectionMap};
}  // namespace

CManGuiTolOptLnkList::CManGuiTolOptLnkList(CManGuiToolPage& page)
    : CManGuiToolSubDialog(page), CManGuiLnkSubState(page) {
  // Every box gets its key here, because any_list and TextValid look the keys up with at, which
  // throws for a missing one.
  for (const ListBox& b : kListBoxes) boxes[b.id] = 0;
  lines.limit = columns.limit = kNumberLimit;
}

// Mixed boxes count when a number is being judged or stored, but not when enable_rules decides
// which controls are open.
bool CManGuiTolOptLnkList::any_list(bool with_mixed) const {
  for (int id : kFourLists) {
    const int v = boxes.at(id);
    if (v == kLnkBoxOn || (with_mixed && v == kLnkBoxMixed)) return true;
  }
  return false;
}

// Works from boxes alone, so it has to run after they change. With the map list on and page breaks
// suppressed, columns are open and lines are closed; with none of the four lists on, both are
// closed.
void CManGuiTolOptLnkList::enable_rules() {
  if (failed()) return;
  control(ids::kMemoryUsage).enabled = boxes[ids::kMapList] == kLnkBoxOn;
  const bool any = any_list(false);
  control(ids::kFullNames).enabled = control(ids::kNoPageBreak).enabled = any;
  lines.enabled = control(ids::kLinesLabel).enabled = any && boxes[ids::kNoPageBreak] == kLnkBoxOff;
  columns.enabled = control(ids::kColumnsLabel).enabled = any;
}

void CManGuiTolOptLnkList::Refresh() {
  CLnkOptionWork* w = work();
  if (failed() || w == nullptr) return;
  for (const ListBox& b : kListBoxes) {
    boxes[b.id] = (*w).*b.field;
    control(b.id).shown = w->offered[b.offer] != 0;
  }
  show(lines, w->page_length, kNumberLimit);
  show(columns, w->page_width, kNumberLimit);
  lines.shown = control(ids::kLinesLabel).shown = w->offered[kLnkOfferPageLength] != 0;
  columns.shown = control(ids::kColumnsLabel).shown = w->offered[kLnkOfferPageWidth] != 0;
  invalid_control = 0;
  enable_rules();
}

// With no list on or mixed, the numbers do not matter and nothing is reported. Otherwise lines
// must be 20 to 255, unless page breaks are suppressed, and columns 70 to 1023; an empty text is
// passed over here.
int CManGuiTolOptLnkList::FindInvalidControl() {
  if (failed() || !any_list(true)) return 0;
  if (boxes[ids::kNoPageBreak] == kLnkBoxOff && !lines.text.empty() && !in_range(lines.text, 20, 255))
    return ids::kLines;
  if (!columns.text.empty() && !in_range(columns.text, 70, 1023)) return ids::kColumns;
  return 0;
}

void CManGuiTolOptLnkList::OnBoxClicked(int id, int state) {
  if (failed()) return;
  const ListBox* box = nullptr;
  for (const ListBox& b : kListBoxes)
    if (b.id == id) box = &b;
  if (box == nullptr) return;
  const int v = clicked(state);
  // The new state is stored before typed_number is called below, since any_list reads it from
  // boxes.
  boxes[id] = v;
  if (CLnkOptionWork* w = work()) {
    (*w).*box->field = static_cast<uint8_t>(v);
    w->changes.Add(kLnkGroupLists, box->item);
    // Leaving page breaks on again takes the lines typed meanwhile.
    if (id == ids::kNoPageBreak && !lines.text.empty()) {
      // With a list on and "abc" in the lines field, clearing the box stores an empty length,
      // while setting it stores "abc" as typed, since the length is then not in use.
      w->page_length = typed_number(lines.text, any_list(true) && v == kLnkBoxOff);
      w->changes.Add(kLnkGroupLists, kLnkItemPageLength);
    }
  }
  applied(*this);
  enable_rules();
}

// The field keeps exactly what was typed, while the record gets the form typed_number makes of it,
// so the two can differ until the next Refresh.
void CManGuiTolOptLnkList::OnEditChanged(int id, const std::string& text) {
  if (failed() || lnk().initialising()) return;
  CLnkOptionWork* w = work();
  if (id == ids::kLines) {
    lines.text = text;
    typed(*this, kLnkGroupLists, kLnkItemPageLength, w ? &w->page_length : nullptr,
          typed_number(text, any_list(true) && boxes[ids::kNoPageBreak] == kLnkBoxOff));
  } else if (id == ids::kColumns) {
    columns.text = text;
    typed(*this, kLnkGroupLists, kLnkItemPageWidth, w ? &w->page_width : nullptr, typed_number(text, any_list(true)));
  }
}

// Lines pass without a look at the number when page breaks are suppressed. For columns, 69 fails
// and 70 passes; ids other than these two are valid.
bool CManGuiTolOptLnkList::TextValid(int id) const {
  if (id == ids::kLines) return boxes.at(ids::kNoPageBreak) != kLnkBoxOff || in_range(lines.text, 20, 255);
  return id != ids::kColumns || in_range(columns.text, 70, 1023);
}

void CManGuiTolOptLnkList::OnEditKillFocus(int id, bool towards_dialog) {
  if (failed()) return;
  if (invalid_control != 0 && invalid_control != id) return;
  if (towards_dialog) return;
  CLnkOptionWork* w = work();
  if (w == nullptr) return;
  uint32_t message = 0;
  if (id == ids::kLines) {
    // A field that was only visited has no logged change, so a value that came with the project is
    // not questioned when the focus passes through.
    if (!w->changes.Has(kLnkGroupLists, kLnkItemPageLength)) return;
    message = kMsgLines;
  } else if (id == ids::kColumns) {
    if (!w->changes.Has(kLnkGroupLists, kLnkItemPageWidth)) return;
    message = kMsgColumns;
  } else {
    return;
  }
  checked(*this, invalid_control, id, TextValid(id), message);
}

// ---- absolute assembly list

CManGuiTolOptLnkAbsList::CManGuiTolOptLnkAbsList(CManGuiToolPage& page)
    : CManGuiToolSubDialog(page), CManGuiLnkSubState(page) {
  abs_files.on_check_change = [this] { OnAbsFileChecked(); };
  array_files.on_check_change = [this] { OnArrayFileChecked(); };
  if (ManGetHost().language_id() == kManLanguageJapanese)
    order.items = {"ｼﾝﾎﾞﾙ､ｱﾄﾞﾚｽ、の順", "ｱﾄﾞﾚｽ、ｼﾝﾎﾞﾙ､の順"};
  else
    order.items = {"Symbol, then address", "Address, then symbol"};
  order.sel = -1;
}

// Two conditions are used: the order choice needs only the create box, while the file lists and
// their buttons also need at least one file to be listed.
void CManGuiTolOptLnkAbsList::enable_rules() {
  if (failed()) return;
  const bool on = create == kLnkBoxOn;
  const bool files = on && has_files == 1;
  for (int id : {ids::kAbsGroup, ids::kAbsFilesLabel, ids::kArrayLabel, ids::kAbsCheckAll, ids::kAbsClear,
                 ids::kArrayCheckAll, ids::kArrayClear})
    control(id).enabled = files;
  abs_files.window_enabled = array_files.window_enabled = files;
  control(ids::kAbsFiles).enabled = control(ids::kArrayFiles).enabled = files;
  order.enabled = control(ids::kOrderLabel).enabled = on;
}

void CManGuiTolOptLnkAbsList::Refresh() {
  CLnkOptionWork* w = work();
  if (failed() || w == nullptr) return;
  create = w->abs_list;
  abs_files.ResetContent();
  array_files.ResetContent();
  names.clear();
  has_files = 0;
  // Both lists are sorted as list boxes sort, without letter case.
  std::vector<std::pair<std::string, uint16_t>> files(w->modules.begin(), w->modules.end());
  std::stable_sort(files.begin(), files.end(),
                   [](const auto& a, const auto& b) { return ManListSortsBefore(a.first, b.first); });
  // Both lists and names grow by one entry per turn, so one index means the same file in all
  // three. A file without a name is skipped in all of them, which keeps them in step.
  for (const auto& [name, word] : files) {
    if (name.empty()) continue;
    const int i = abs_files.AddString(name);
    array_files.AddString(name);
    names.push_back(name);
    // The check states are 1 for on, 2 for mixed and 0 for off, and the on flag wins if both flags
    // are set.
    abs_files.SetCheck(i, (word & kLnkModuleInAbsList) ? 1 : (word & kLnkModuleAbsListMixed) ? 2 : 0);
    array_files.SetCheck(i, (word & kLnkModuleInArrayList) ? 1 : (word & kLnkModuleArrayListMixed) ? 2 : 0);
    // A file left out is still listed, to keep the indices equal, but it is greyed, and OnButton
    // passes over it.
    const bool can = (word & kLnkModuleLeftOut) == 0;
    abs_files.Enable(i, can);
    array_files.Enable(i, can);
    has_files = 1;
  }
  if (abs_files.GetCount() > 0) {
    abs_files.SetSel(0, true);
    array_files.SetSel(0, true);
  }
  // Any position other than 0 or 1 shows no choice instead of a wrong one.
  order.sel = w->symbol_position == 0 || w->symbol_position == 1 ? w->symbol_position : -1;
  enable_rules();
}

void CManGuiTolOptLnkAbsList::OnCreateClicked(int state) {
  create = clicked(state);
  if (failed()) return;
  lnk().modified = true;
  enable_rules();
  if (CLnkOptionWork* w = work()) {
    w->abs_list = static_cast<uint8_t>(create);
    w->changes.Add(kLnkGroupAbsList, kLnkItemAbsList);
  }
  lnk().Apply();
  UpdatePageText();
}

void CManGuiTolOptLnkAbsList::OnOrderChosen(int index) {
  if (failed() || index < 0 || index > 1) return;
  order.sel = index;
  lnk().modified = true;
  if (CLnkOptionWork* w = work()) {
    w->symbol_position = index;
    w->changes.Add(kLnkGroupAbsList, kLnkItemSymbolPosition);
  }
  lnk().Apply();
  UpdatePageText();
}

// The file's new word in the record's map with the change logged; a name
// the map does not hold is left alone.
void CManGuiTolOptLnkAbsList::set_word(int index, uint16_t word, int logged) {
  CLnkOptionWork* w = work();
  if (w == nullptr || index < 0 || index >= static_cast<int>(names.size())) return;
  auto it = w->modules.find(names[static_cast<size_t>(index)]);
  if (it == w->modules.end()) return;
  // Only the left-out flag survives from the old word. Callers must put back any other flag they
  // want to keep, which is what their masks on old_word do.
  it->second = static_cast<uint16_t>((it->second & kLnkModuleLeftOut) | word);
  w->AddListFileChange(it->first, logged);
}

namespace {
int selected_of(const CManGuiCheckListBox& l) {
  for (int i = 0; i < l.GetCount(); ++i)
    if (l.item(i).selected) return i;
  return -1;
}
// Gives the low four bits of the file's word, or 0 for an unknown name. Callers keep 0x0C when
// they change the output list and 0x03 when they change the array list: an old value of 0x0E
// leaves 0x0C in the first case and 0x02 in the second.
uint16_t old_word(CLnkOptionWork* w, const std::string& name) {
  if (w == nullptr) return 0;
  auto it = w->modules.find(name);
  return it != w->modules.end() ? static_cast<uint16_t>(it->second & 0x0F) : 0;
}
}  // namespace

void CManGuiTolOptLnkAbsList::OnAbsFileChecked() {
  if (failed()) return;
  // The line whose check changed is taken to be the first selected one, so the handler updates one
  // file at a time.
  const int i = selected_of(abs_files);
  if (i < 0 || i >= static_cast<int>(names.size())) return;
  if (abs_files.GetCheck(i) == 1) {
    set_word(i, static_cast<uint16_t>((old_word(work(), names[static_cast<size_t>(i)]) & 0x0C) | kLnkModuleInAbsList),
             kLnkListAddAbs);
  } else {
    // An array list cannot stay without the file's output list, so unchecking here clears both
    // boxes, logs both removals and leaves no list flag in the word.
    array_files.SetCheck(i, 0);
    array_files.SetSel(i, true);
    set_word(i, 0, kLnkListRemoveAbs | kLnkListRemoveArray);
  }
  applied(*this);
}

void CManGuiTolOptLnkAbsList::OnArrayFileChecked() {
  if (failed()) return;
  const int i = selected_of(array_files);
  if (i < 0 || i >= static_cast<int>(names.size())) return;
  if (array_files.GetCheck(i) == 1) {
    // No array list of a file without its output list.
    const bool had = abs_files.GetCheck(i) == 1;
    if (!had) {
      abs_files.SetCheck(i, 1);
      abs_files.SetSel(i, true);
    }
    // Only what is new is logged: a file that had its output list gets the array addition alone,
    // otherwise both additions are logged together.
    set_word(i, kLnkModuleInAbsList | kLnkModuleInArrayList,
             had ? kLnkListAddArray : kLnkListAddAbs | kLnkListAddArray);
  } else {
    set_word(i, static_cast<uint16_t>(old_word(work(), names[static_cast<size_t>(i)]) & 0x03), kLnkListRemoveArray);
  }
  applied(*this);
}

// The list chosen here only sets how far the loop runs and which lines are enabled. Since Refresh
// gives both lists the same lines and the same enabled state, the index also fits the other list.
void CManGuiTolOptLnkAbsList::OnButton(int id) {
  if (failed()) return;
  CManGuiCheckListBox& list = id == ids::kAbsCheckAll || id == ids::kAbsClear ? abs_files : array_files;
  if (id != ids::kAbsCheckAll && id != ids::kAbsClear && id != ids::kArrayCheckAll && id != ids::kArrayClear) return;
  for (int i = 0; i < list.GetCount() && i < static_cast<int>(names.size()); ++i) {
    if (!list.IsEnabled(i)) continue;
    // The word is read before set_word replaces it, because checking the output lists must keep
    // the array flags, and clearing the array lists must keep the output flags.
    const uint16_t old = old_word(work(), names[static_cast<size_t>(i)]);
    if (id == ids::kAbsCheckAll) {
      abs_files.SetCheck(i, 1);
      set_word(i, static_cast<uint16_t>((old & 0x0C) | kLnkModuleInAbsList), kLnkListAddAbs);
    } else if (id == ids::kAbsClear) {
      abs_files.SetCheck(i, 0);
      array_files.SetCheck(i, 0);
      set_word(i, 0, kLnkListRemoveAbs | kLnkListRemoveArray);
    } else if (id == ids::kArrayCheckAll) {
      abs_files.SetCheck(i, 1);
      array_files.SetCheck(i, 1);
      set_word(i, kLnkModuleInAbsList | kLnkModuleInArrayList, kLnkListAddAbs | kLnkListAddArray);
    } else {
      array_files.SetCheck(i, 0);
      set_word(i, static_cast<uint16_t>(old & 0x03), kLnkListRemoveArray);
    }
  }
  // The changes of all the files are logged first and applied once, so the button costs one apply
  // however many files there are.
  applied(*this);
}

bool CManGuiTolOptLnkAbsList::OnEnter(int id) {
  if (failed()) return false;
  if (id != ids::kAbsCheckAll && id != ids::kAbsClear && id != ids::kArrayCheckAll && id != ids::kArrayClear)
    return false;
  // The disabled state has to be tested here, since OnButton does not look at it; false leaves the
  // key to the caller.
  if (!control(id).enabled) return false;
  OnButton(id);
  return true;
}
