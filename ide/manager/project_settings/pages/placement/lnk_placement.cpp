/*
 * Keeps the linker record's area list, automatic placement and warnings in step with what the view
 * shows. Refresh fills the controls from the record, and each edit handler goes the other way: it
 * changes the record, marks the changed items, hands them to the page's owner and then has the
 * page text and buttons updated. The selection and focused row are shared by all handlers as plain
 * indexes into the record's areas, so they must be adjusted whenever areas are added, moved or
 * removed. The chip's record is read on demand and kept for reset, for the reset button and for
 * the area dialog's range check. The helpers for refusing a field and for tidying selected rows
 * also serve the two dialogs.
 */
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"

#include <algorithm>
#include <cstdio>

#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/pages/placement/chip_memory.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_lnk_place_ids;

constexpr uint32_t kMsgInvalidArea = 8171, kMsgSameArea = 8174, kMsgResetPlacement = 8304;
constexpr uint32_t kNotOffered = 0xFF;

// An address of the chip as an area holds it: the series' digits, upper
// case, without prefix.
std::string area_text(uint32_t value) {
  // The formatted text begins with a two-character prefix, which substr drops. A value that cannot
  // be formatted gives an empty text.
  std::string hex, formatted;
  ManNumberToRadixText(value, hex, kManRadixHex);
  if (!ManFormatAddress(hex, formatted, kManRadixHexC, 16)) return {};
  return formatted.substr(2);
}

// numbered("_INRAM", 1) gives "_INRAM01"; two digits are the least, so 100 gives "_INRAM100".
std::string numbered(const char* head, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", n);
  return head + std::string(number);
}

// One marked field is enough to make the whole area invalid.
bool invalid(const LnkSummaryArea& a) {
  return a.name == kManLnkInvalidArea || a.start == kManLnkInvalidArea || a.end == kManLnkInvalidArea;
}

}  // namespace

// Returns false in every case, so that a check can end with "return Refuse(...)".
bool ManLnkFieldFocus::Refuse(uint32_t message, int field, int from, int length) {
  if (message != 0) ManMessageBox(message);
  focus = field;
  select_from = from;
  select_length = length;
  return false;
}

// The callers read front() and back() as the lowest and highest row and delete from the back, so
// the order and the single occurrence both matter: a row listed twice would erase two areas. With
// a count of 4, {3, 1, 1, 7} becomes {1, 3}.
std::vector<int> ManLnkValidRows(std::vector<int> rows, int count) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int i) { return i < 0 || i >= count; }), rows.end());
  return rows;
}

int ManLnkPlacementServices::run_area_dialog(CManGuiLnkArea& dialog) {
  return ManRunDialog("CManGuiLnkArea", man_lnk_area_ids::kDialog, dialog);
}
int ManLnkPlacementServices::run_section_dialog(CManGuiLnkSection& dialog) {
  return ManRunDialog("CManGuiLnkSection", man_lnk_section_ids::kDialog, dialog);
}
bool ManLnkPlacementServices::load_chip(ManChipList& list, const std::string& cpu_info_file, const std::string& chip) {
  return CManConfigData::ReadChipRow(list, cpu_info_file, chip) != 0 && list.GetCount() > 0;
}
// One shared object, built at the first call, serves every placement that is given no services of
// its own.
ManLnkPlacementServices& ManDefaultLnkPlacementServices() {
  static ManLnkPlacementServices services;
  return services;
}

// The services are held by reference and must outlive this object.
CManGuiLnkPlacement::CManGuiLnkPlacement(CManGuiToolPage& page, ManLnkPlacementServices& services)
    : CManGuiToolSubDialog(page), services_(services) {
  ManRegisterPlacementTexts();
}

// Only the list loaded here is emptied; a record passed to SetChipRecord stays its owner's.
CManGuiLnkPlacement::~CManGuiLnkPlacement() { loaded_chip_.DeleteAll(); }

uint32_t CManGuiLnkPlacement::AddressMask() {
  // The preset -1 becomes FFFFFFFF, so if the query leaves the value alone every 32-bit address is
  // within the mask.
  int32_t mask = -1;
  ManCpuSeriesQuery(7, mask);
  return static_cast<uint32_t>(mask);
}

// Rounds up to whole digits: a width of 20 gives 23 / 4 = 5, and a width of 18 gives 21 / 4 = 5 as
// well.
int CManGuiLnkPlacement::AddressDigits() { return (ManGetCpuSeries().GetAddressWidth() + 3) / 4; }

const ManChipList* CManGuiLnkPlacement::chip_record() {
  if (given_chip_ != nullptr) return given_chip_;
  const CLnkOptionWork* r = record();
  if (r == nullptr || r->chip.empty() || r->cpu_info_file.empty()) return nullptr;
  // The loaded row is kept until the record names another file or chip. A failed search is kept
  // too, so an unknown chip is not looked up again at each call. Reloading empties the list first,
  // so a pointer returned earlier must not be used after the record's chip has changed.
  if (!chip_loaded_ || loaded_file_ != r->cpu_info_file || loaded_name_ != r->chip) {
    loaded_chip_.DeleteAll();
    chip_found_ = services_.load_chip(loaded_chip_, r->cpu_info_file, r->chip);
    loaded_file_ = r->cpu_info_file;
    loaded_name_ = r->chip;
    chip_loaded_ = true;
  }
  return chip_found_ ? &loaded_chip_ : nullptr;
}

bool CManGuiLnkPlacement::failed() const { return IsSheetFailed(); }

std::vector<CManGuiLnkPlacement::Row> CManGuiLnkPlacement::Rows() const {
  std::vector<Row> rows;
  if (const CLnkOptionWork* r = record())
    for (const LnkSummaryArea& a : r->areas) rows.push_back({a.name, a.start, a.end, a.kind ? "ROM" : "RAM"});
  return rows;
}

void CManGuiLnkPlacement::Refresh() {
  CLnkOptionWork* r = record();
  if (failed() || r == nullptr) return;
  const auto on = [&](ManLnkOffer f) { return r->offered[f] != 0; };
  auto_locate.items = {ManPlacementText(kManPlaceTextNone), ManPlacementText(kManPlaceTextMode1),
                       ManPlacementText(kManPlaceTextMode2)};
  auto_locate.shown = on(kLnkOfferAutoLocate);
  // A stored value outside 0 to 2 shows as no choice.
  auto_locate.sel = r->auto_locate >= 0 && r->auto_locate <= 2 ? r->auto_locate : -1;
  warn_rora_shown = on(kLnkOfferCheckRora);
  warn_rora = r->check_rora;
  warn_locate_shown = on(kLnkOfferCheckLocate);
  warn_locate = r->check_locate;
  reset_button = {false, false};
  // Reset is shown only where both warnings are offered, and enabled only when the chip names at
  // least one internal area to rebuild from.
  if (warn_rora_shown && warn_locate_shown) {
    const ManChipList* chip = chip_record();
    reset_button = {chip != nullptr && (ManCpuInternalRamCount(chip) > 0 || ManCpuInternalRomCount(chip) > 0), true};
  }
  // The selected projects place their program in different areas: one
  // row says so, and must go before the user leaves the category, so that
  // no area list is written over theirs unseen.
  if (r->areas_mixed && r->areas.empty() && !r->changes.Has(kLnkGroupPlacement, kLnkItemAreas))
    r->areas.push_back({kManLnkInvalidArea, kManLnkInvalidArea, kManLnkInvalidArea, 0, {}});
  // The record may hold other areas than before, so old row numbers are dropped before the buttons
  // are worked out from them.
  selection.clear();
  focused = -1;
  update_buttons();
}

// Relies on the selection being sorted. A block moves only as a whole: with row 0 in it Up is off,
// and with the last row in it Down is off, even if other selected rows could still move.
void CManGuiLnkPlacement::update_buttons() {
  if (failed()) return;
  const int rows = record() != nullptr ? static_cast<int>(record()->areas.size()) : 0;
  delete_button.enabled = !selection.empty();
  up_button.enabled = !selection.empty() && selection.front() != 0;
  down_button.enabled = !selection.empty() && selection.back() != rows - 1;
}

// Only marks the items in the record. The handlers call this before ApplyPageChanges, so that the
// owner finds the marks set.
void CManGuiLnkPlacement::changed(uint32_t items) {
  if (CLnkOptionWork* r = record()) r->changes.Add(kLnkGroupPlacement, items);
}

void CManGuiLnkPlacement::apply_and_show() {
  if (CManToolPageOwner* o = page().owner()) o->ApplyPageChanges(kManPageLinker);
  UpdatePageText();
}

// Does not touch the buttons, so the caller runs update_buttons afterwards.
void CManGuiLnkPlacement::select_only(int row) {
  selection = {row};
  focused = row;
}

void CManGuiLnkPlacement::OnSelectionChanged(std::vector<int> rows, int focused_row) {
  if (failed()) return;
  const int count = record() != nullptr ? static_cast<int>(record()->areas.size()) : 0;
  selection = ManLnkValidRows(std::move(rows), count);
  // The focused row is checked on its own and need not be among the selected ones.
  focused = focused_row >= 0 && focused_row < count ? focused_row : -1;
  update_buttons();
}

void CManGuiLnkPlacement::OnAutoLocateChosen(int index) {
  CLnkOptionWork* r = record();
  if (failed() || r == nullptr || index < 0 || index > 2) return;
  auto_locate.sel = index;
  r->auto_locate = index;
  changed(kLnkItemAutoLocate);
  apply_and_show();
}

// The first argument is the record's field and the second the view's copy; both are written
// together so that they cannot differ. Any state other than 1 is stored as 0.
void CManGuiLnkPlacement::set_warning(uint8_t& value, int& shown, uint32_t item, int state) {
  if (failed() || record() == nullptr) return;
  shown = state == 1 ? 1 : 0;
  value = static_cast<uint8_t>(shown);
  changed(item);
  apply_and_show();
}

void CManGuiLnkPlacement::OnWarnRoraClicked(int state) {
  if (CLnkOptionWork* r = record()) set_warning(r->check_rora, warn_rora, kLnkItemCheckRora, state);
}

void CManGuiLnkPlacement::OnWarnLocateClicked(int state) {
  if (CLnkOptionWork* r = record()) set_warning(r->check_locate, warn_locate, kLnkItemCheckLocate, state);
}

void CManGuiLnkPlacement::OnAdd() {
  if (failed()) return;
  CManGuiLnkArea dialog(*this);
  dialog.OnInitDialog();
  if (services_.run_area_dialog(dialog) != kManAnswerOk) return;
  // The record is fetched after the modal dialog has closed, not held across it.
  CLnkOptionWork* r = record();
  if (r == nullptr) return;
  int row = -1;
  // Names are compared exactly, so "Ram1" and "RAM1" are two areas.
  for (size_t i = 0; i < r->areas.size() && row < 0; ++i)
    if (r->areas[i].name == dialog.name) row = static_cast<int>(i);
  if (row >= 0 && ManMessageBox(kMsgSameArea, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return;
  if (row < 0) {
    // A new area starts with its name alone and gets its range and kind from the same assignments
    // as a replaced one. The reference to it is taken after this push_back, which may move the
    // elements.
    r->areas.push_back({dialog.name, {}, {}, 0, {}});
    row = static_cast<int>(r->areas.size()) - 1;
  }
  // A replaced area keeps its place and its sections.
  LnkSummaryArea& area = r->areas[static_cast<size_t>(row)];
  area.start = dialog.start;
  area.end = dialog.end;
  area.kind = dialog.attribute == "RAM" ? 0 : 1;
  changed(kLnkItemAreas);
  if (CManToolPageOwner* o = page().owner()) o->ApplyPageChanges(kManPageLinker);
  // The new row is selected before UpdatePageText runs, which is why the two steps of
  // apply_and_show are written out here.
  select_only(row);
  UpdatePageText();
  update_buttons();
}

void CManGuiLnkPlacement::OnDelete() {
  CLnkOptionWork* r = record();
  if (failed() || r == nullptr || selection.empty()) return;
  bool had_sections = false;
  // Goes from the highest row down, so that the rows still to be erased keep their numbers: for
  // {1, 3}, row 3 goes first and row 1 is still row 1.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
    const auto at = r->areas.begin() + *it;
    // The row of projects with different areas stands for all of theirs:
    // their sections go with them, or the option file would place
    // sections in areas no longer there.
    had_sections = had_sections || !at->sections.empty() || at->name == kManLnkInvalidArea;
    r->areas.erase(at);
  }
  changed(kLnkItemAreas);
  if (had_sections) changed(kLnkItemSections);
  if (CManToolPageOwner* o = page().owner()) o->ApplyPageChanges(kManPageLinker);
  const int rows = static_cast<int>(r->areas.size());
  // After a single deletion the row that moved into the gap is selected, or the new last row:
  // deleting row 3 of four selects row 2. After a multiple deletion nothing is selected.
  if (selection.size() == 1 && rows > 0) {
    select_only(std::min(selection.front(), rows - 1));
  } else {
    selection.clear();
    focused = -1;
  }
  UpdatePageText();
  update_buttons();
}

void CManGuiLnkPlacement::OnUp() {
  CLnkOptionWork* r = record();
  if (failed() || r == nullptr || selection.empty() || selection.front() == 0) return;
  // Works from the lowest row up, so a block keeps its inner order. With rows {1, 2} of A B C D,
  // the swaps give B A C D and then B C A D, and the selection becomes {0, 1}. Since row 0 was
  // ruled out above, row - 1 is always valid.
  for (int& row : selection) {
    std::swap(r->areas[static_cast<size_t>(row)], r->areas[static_cast<size_t>(row - 1)]);
    // The areas' section lines are written in area order.
    if (!r->areas[static_cast<size_t>(row - 1)].sections.empty() || !r->areas[static_cast<size_t>(row)].sections.empty())
      changed(kLnkItemSections);
    // Compared before the row number changes. The focus moves at most once, as the rows still to
    // come lie below its new place.
    if (focused == row) focused = row - 1;
    --row;
  }
  changed(kLnkItemAreas);
  apply_and_show();
  update_buttons();
}

void CManGuiLnkPlacement::OnDown() {
  CLnkOptionWork* r = record();
  if (failed() || r == nullptr || selection.empty() || selection.back() >= static_cast<int>(r->areas.size()) - 1)
    return;
  // The reverse order of OnUp, for the same reason: with rows {1, 2} of A B C D, row 2 moves first
  // to give A B D C, then row 1 to give A D B C. Going upwards would carry the first area past the
  // second.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
    int& row = *it;
    std::swap(r->areas[static_cast<size_t>(row)], r->areas[static_cast<size_t>(row + 1)]);
    if (!r->areas[static_cast<size_t>(row + 1)].sections.empty() || !r->areas[static_cast<size_t>(row)].sections.empty())
      changed(kLnkItemSections);
    if (focused == row) focused = row + 1;
    ++row;
  }
  changed(kLnkItemAreas);
  apply_and_show();
  update_buttons();
}

// Nothing changes until the user answers Yes. The settings offered get their reset values, then
// the area list is built anew from the chip; without a chip record it ends up empty.
void CManGuiLnkPlacement::OnReset() {
  if (failed()) return;
  if (ManMessageBox(kMsgResetPlacement, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return;
  CLnkOptionWork* r = record();
  if (r == nullptr) return;
  const auto on = [&](ManLnkOffer f) { return r->offered[f] != 0; };
  const ManChipList* chip = chip_record();
  if (on(kLnkOfferAutoLocate)) {
    auto_locate.sel = 2;
    r->auto_locate = 2;
    changed(kLnkItemAutoLocate);
  }
  if (on(kLnkOfferCheckRora)) {
    const std::string* modes = ManChipItem(14, chip);
    uint32_t value = 0;
    // The warning goes on only when the chip's item 14 exists, reads as a hexadecimal number and
    // is not FF: "1" turns it on, "FF" turns it off.
    warn_rora = modes != nullptr && ManCheckOptionValue(value, *modes, 16) && value != kNotOffered ? 1 : 0;
    r->check_rora = static_cast<uint8_t>(warn_rora);
    changed(kLnkItemCheckRora);
  }
  if (on(kLnkOfferCheckLocate)) {
    warn_locate = 1;
    r->check_locate = 1;
    changed(kLnkItemCheckLocate);
  }
  // The sections held by the old areas go with them, which is why the section item is marked
  // further down along with the cleared groups.
  r->areas.clear();
  uint32_t start = 0, end = 0;
  int index = 0;
  // The call has already moved index on when the name is built, so the first area is numbered 01.
  // Index must return to 0 before the ROM loop, which counts afresh.
  while (ManCpuNextInternalRam(index, start, end, chip))
    r->areas.push_back({numbered("_INRAM", index), area_text(start), area_text(end), 0, {}});
  index = 0;
  while (ManCpuNextInternalRom(index, start, end, chip))
    r->areas.push_back({numbered("_INROM", index), area_text(start), area_text(end), 1, {}});
  changed(kLnkItemAreas);
  r->groups.clear();
  changed(kLnkItemSections);
  selection.clear();
  focused = -1;
  apply_and_show();
  update_buttons();
}

void CManGuiLnkPlacement::OnSections() {
  if (failed()) return;
  // The sections of areas the selected projects do not share cannot be
  // shown; setting the others would write over theirs.
  if (const CLnkOptionWork* r = record())
    for (size_t i = 0; i < r->areas.size(); ++i)
      if (invalid(r->areas[i])) {
        ManMessageBox(kMsgInvalidArea);
        // The offending row is selected so that the user sees which area has to go.
        select_only(static_cast<int>(i));
        update_buttons();
        return;
      }
  CManGuiLnkSection dialog(*this);
  dialog.OnInitDialog();
  // The dialog's own OK has written the sections into the record; what is left here is to mark
  // them and pass them on.
  if (services_.run_section_dialog(dialog) != kManAnswerOk) return;
  changed(kLnkItemSections);
  apply_and_show();
}

// A disabled button returns false, which leaves the key to the caller. Add and Sections have no
// enabled state and always take it.
bool CManGuiLnkPlacement::OnEnter(int id) {
  if (failed()) return false;
  switch (id) {
    case ids::kAdd: OnAdd(); return true;
    case ids::kSections: OnSections(); return true;
    case ids::kDelete:
      if (!delete_button.enabled) return false;
      OnDelete();
      return true;
    case ids::kUp:
      if (!up_button.enabled) return false;
      OnUp();
      return true;
    case ids::kDown:
      if (!down_button.enabled) return false;
      OnDown();
      return true;
    case ids::kReset:
      if (!reset_button.enabled || !reset_button.shown) return false;
      OnReset();
      return true;
    default: return false;
  }
}

void CManGuiLnkPlacement::show_own_category() {
  if (show_category) {
    show_category();
    return;
  }
  // The cast gives null for a page without a category list, and then nothing is switched.
  auto* host = dynamic_cast<CManGuiToolCategoryPage*>(&page());
  if (host == nullptr) return;
  // Finds its own entry by address, and leaves the page alone when that category is already
  // current.
  for (int i = 0; i < host->CategoryCount(); ++i)
    if (&host->SubDialog(i) == this && host->current_category() != i) host->OnCategorySelected(i);
}

// Returns 0 when nothing stands in the way, else the list's control id after showing the first
// invalid area.
int CManGuiLnkPlacement::FindInvalidControl() {
  const CLnkOptionWork* r = record();
  if (failed() || r == nullptr) return 0;
  // While the page is still being set up no check is made, so no message appears then.
  if (auto* host = dynamic_cast<CManGuiToolCategoryPage*>(&page()); host != nullptr && host->initialising()) return 0;
  for (size_t i = 0; i < r->areas.size(); ++i) {
    if (!invalid(r->areas[i])) continue;
    ManMessageBox(kMsgInvalidArea);
    // The category comes first and the row second: Refresh clears the selection, so a row selected
    // earlier would be lost if the switch brought one about.
    show_own_category();
    select_only(static_cast<int>(i));
    update_buttons();
    return ids::kList;
  }
  return 0;
}
