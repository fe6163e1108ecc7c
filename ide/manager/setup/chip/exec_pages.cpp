/*
 * Keeps the state behind the pages of the CPU-execution sheet and moves it between the chip items
 * and the controls. OnInitDialog reads the first configuration, the event methods adjust values
 * and which controls are shown or enabled, and WriteTo stores the result in the configuration it
 * is given. Input is refused while a page is being left, in TakeFields or OnKillActive, because
 * OnApply has no way to report a failed write. WriteTo runs once per configuration, so it must
 * leave the page's own state as it was.
 */
#include "ide/manager/setup/chip/exec_pages.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/resources.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/setup/chip/chip_texts.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace ids = chip_ids;

namespace {

constexpr uint32_t kMsgOutOfMemory = 8013, kMsgRangeSet = 8134, kMsgBadStart = 8161, kMsgBadEnd = 8162;
constexpr uint32_t kMaskLimit = 0xFF;

// The four widths: availability bit, chip set-up field, combo and label.
struct Width {
  int bit, field, combo, label;
};
constexpr Width kWidths[] = {
    {kChipWidthData, kChipFieldDataBus, ids::kData, ids::kDataLabel},
    {kChipWidthIo, kChipFieldIoBus, ids::kIo, ids::kIoLabel},
    {kChipWidthHigh, kChipFieldHighBus, ids::kHigh, ids::kHighLabel},
    {kChipWidthLow, kChipFieldLowBus, ids::kLow, ids::kLowLabel},
};
// Positions in the combos, which must match the item order {"16", "8"} set in OnInitDialog.
constexpr int kSixteen = 0, kEight = 1;

// Looks at bits 0 to 3 only: 12 (binary 1100) gives 2. With none of them set the result is 0, the
// same as for bit 0.
int lowest_bit(int bits) {
  for (int i = 0; i < 4; ++i)
    if (bits & (1 << i)) return i;
  return 0;
}

// The fixed eight digits make equal ranges equal strings, which the duplicate test in Add relies
// on: 0x1000 and 0x1FFF give "0x00001000..0x00001FFF". That is 22 characters, well within the
// buffer.
std::string area_item(uint32_t start, uint32_t end) {
  char text[40];
  std::snprintf(text, sizeof text, "0x%08lX..0x%08lX", static_cast<unsigned long>(start),
                static_cast<unsigned long>(end));
  return text;
}

// Empty pieces are dropped, so "a::b:" gives just "a" and "b".
std::vector<std::string> split_areas(const std::string& text) {
  std::vector<std::string> items;
  size_t from = 0;
  while (from < text.size()) {
    const size_t at = text.find(':', from);
    const std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!part.empty()) items.push_back(part);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return items;
}

}  // namespace

// ---- bus widths ----

CSetupChipBusWidth::CSetupChipBusWidth() : CSetupChipPage(ManChipBusWidthTemplate(), ManChipText(kChipStrBusWidth)) {}

// Uses find because the method is const and list() would insert an entry. A combo without an entry
// counts as 16 bits.
bool CSetupChipBusWidth::eight(int combo) const {
  const auto it = lists.find(combo);
  return it != lists.end() && it->second.sel == kEight;
}

void CSetupChipBusWidth::set_eight(int combo, bool on) { list(combo).sel = on ? kEight : kSixteen; }

bool CSetupChipBusWidth::OnInitDialog() {
  CManConfig* first = first_project();
  width_kinds = first != nullptr ? ManChipGetBusWidthKinds(first) : 0;
  bus_types = first != nullptr ? ManChipGetBusTypes(first) : 0;
  int stored_type = bus_types != 0 ? ManChipGetField(kChipFieldBusType, first) : 0;
  if (bus_types != 0) {
    // The range is tested before the shift, since shifting by a negative count is undefined. A
    // stored type that is not offered falls back to the lowest one that is: with bus_types 6
    // (types 1 and 2) and a stored 0, the result is 1.
    bus_type = stored_type >= 0 && stored_type < 4 && (bus_types & (1 << stored_type)) ? stored_type
                                                                                      : lowest_bit(bus_types);
  } else {
    bus_type = 0;
    state(ids::kBusType).shown = false;
  }
  for (const Width& w : kWidths) {
    const bool on = (width_kinds & w.bit) != 0;
    ManListState& l = list(w.combo);
    l.items = {"16", "8"};
    l.sel = kSixteen;
    state(w.combo).shown = state(w.label).shown = on;
    // Any stored width other than 8 is shown as 16.
    if (on && first != nullptr) set_eight(w.combo, ManChipGetField(w.field, first) == 8);
  }
  // Bus type 1 fixes the data bus at 8 bits. This has to come before apply_data_bus_rule, which
  // reads the data combo to decide about the others.
  if ((width_kinds & kChipWidthData) && bus_type == 1) {
    set_eight(ids::kData, true);
    state(ids::kData).enabled = state(ids::kDataLabel).enabled = false;
  }
  apply_data_bus_rule();
  return true;
}

// The other widths can be chosen only while the data bus is offered and set to 16; otherwise they
// are forced to 8 and greyed. Going back to 16 enables them again but leaves them at 8, as their
// earlier choice is not kept.
void CSetupChipBusWidth::apply_data_bus_rule() {
  const bool fixed = !(width_kinds & kChipWidthData) || eight(ids::kData);
  for (const Width& w : kWidths) {
    if (w.bit == kChipWidthData || !(width_kinds & w.bit)) continue;
    if (fixed) set_eight(w.combo, true);
    state(w.combo).enabled = state(w.label).enabled = !fixed;
  }
}

// Changing from type 1 to another type frees the data combo but leaves it at 8. The caller must
// run apply_data_bus_rule afterwards to bring the other widths into line.
void CSetupChipBusWidth::apply_bus_type_to_data_bus() {
  if (!(width_kinds & kChipWidthData)) return;
  const bool forced = bus_type == 1;
  if (forced) set_eight(ids::kData, true);
  state(ids::kData).enabled = state(ids::kDataLabel).enabled = !forced;
}

void CSetupChipBusWidth::OnSelectionChanged(int id) {
  if (id == ids::kData) apply_data_bus_rule();
}

bool CSetupChipBusWidth::OnCommand(int id) {
  if (id != ids::kBusType) return false;
  setup_wizard::CSetupBusTypeDialog d;
  d.bus_type = bus_type;
  d.offered = static_cast<unsigned>(bus_types);
  const int answer = run_bus_type_dialog ? run_bus_type_dialog(d)
                                         : ManRunDialog("CSetupBusTypeDialog", ids::kBusTypeDialog, d);
  // The command belongs to this page even when the dialog is cancelled, so the answer is still
  // true.
  if (answer != ui::kSheetOkId) return true;
  if (d.Offers(d.bus_type)) bus_type = d.bus_type;
  apply_bus_type_to_data_bus();
  apply_data_bus_rule();
  return true;
}

// Which fields are written follows from what the first configuration offers, not from the project
// passed in.
void CSetupChipBusWidth::WriteTo(CManConfig* project) {
  for (const Width& w : kWidths)
    if (width_kinds & w.bit) ManChipSetField(w.field, eight(w.combo) ? 8 : 16, project);
  if (bus_types != 0) ManChipSetField(kChipFieldBusType, bus_type, project);
}

// ---- external bus access areas ----

CSetupChipOutBusPage::CSetupChipOutBusPage() : CSetupChipPage(ManChipOutBusTemplate(), ManChipText(kChipStrOutBus)) {}

bool CSetupChipOutBusPage::OnInitDialog() {
  // Upper bound for the ranges that Add accepts.
  maximum = ManSeriesAddressMask();
  if (CManConfig* first = first_project()) {
    ManChipGetBusArea(last_start, last_end, first);
    area_text = ManChipGetBusAreaText(first);
  }
  changed = false;
  fill();
  return true;
}

void CSetupChipOutBusPage::fill() {
  controls.text[ids::kStart] = ManChipAddressText(last_start);
  controls.text[ids::kEnd] = ManChipAddressText(last_end);
  ManListState& l = list(ids::kAreas);
  l.items.clear();
  l.sel = -1;
  selected.clear();
  // The stored text is kept whole: areas past the list's 32 stay in it
  // only when the user does not change the list (see WriteTo).
  std::vector<std::string> items = split_areas(area_text);
  if (items.size() > static_cast<size_t>(kChipMaxAccessAreas)) items.resize(kChipMaxAccessAreas);
  try {
    l.items = std::move(items);
  } catch (const std::bad_alloc&) {
    ManMessageBox(kMsgOutOfMemory);
  }
  state(ids::kDelete).enabled = false;
  update_buttons();
}

void CSetupChipOutBusPage::update_buttons() {
  state(ids::kAdd).enabled = list(ids::kAreas).items.size() < static_cast<size_t>(kChipMaxAccessAreas);
}

// The result tells OnKillActive whether the page may be left. A range already in the list brings
// up a message but still returns true, because nothing is left to correct; a bad address, a bad
// range or a full list returns false with the focus on a field.
bool CSetupChipOutBusPage::Add() {
  uint32_t start = 0, end = 0;
  if (ManCheckOptionValueWhole(start, controls.text[ids::kStart], 16) != 1) {
    ManMessageBox(kMsgBadStart);
    return Refuse(ids::kStart), false;
  }
  if (ManCheckOptionValueWhole(end, controls.text[ids::kEnd], 16) != 1) {
    ManMessageBox(kMsgBadEnd);
    return Refuse(ids::kEnd), false;
  }
  const int check = ManCheckAddressRange(start, end, maximum);
  if (check != 0) {
    // Result 2 puts the focus on the end address; any other failure puts it on the start address.
    Refuse(check == 2 ? ids::kEnd : ids::kStart);
    return false;
  }
  ManListState& l = list(ids::kAreas);
  const std::string item = area_item(start, end);
  if (std::find(l.items.begin(), l.items.end(), item) != l.items.end()) {
    ManMessageBox(kMsgRangeSet);
  } else if (l.items.size() >= static_cast<size_t>(kChipMaxAccessAreas)) {
    // The list is full (Add is grey); the range typed stays in its fields.
    update_buttons();
    return Refuse(ids::kStart), false;
  } else {
    try {
      l.items.push_back(item);
      l.sel = static_cast<int>(l.items.size()) - 1;
      // The new line becomes the whole selection, so Delete would remove just that one.
      selected = {l.sel};
      state(ids::kDelete).enabled = true;
    } catch (const std::bad_alloc&) {
      ManMessageBox(kMsgOutOfMemory);
    }
    update_buttons();
  }
  // The last accepted range is stored by WriteTo separately from the list, so it is remembered for
  // a duplicate too.
  last_start = start;
  last_end = end;
  changed = false;
  FocusControl(ids::kStart);
  return true;
}

void CSetupChipOutBusPage::Delete() {
  ManListState& l = list(ids::kAreas);
  std::vector<int> order = selected;
  std::sort(order.begin(), order.end());
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it >= 0 && *it < static_cast<int>(l.items.size())) l.items.erase(l.items.begin() + *it);
  selected.clear();
  l.sel = -1;
  state(ids::kDelete).enabled = false;
  update_buttons();
  FocusControl(ids::kStart);
}

bool CSetupChipOutBusPage::OnCommand(int id) {
  // Add's result is dropped, since the button is this page's whether or not the range was taken.
  if (id == ids::kAdd) return Add(), true;
  if (id == ids::kDelete) return Delete(), true;
  return false;
}

void CSetupChipOutBusPage::OnEditChanged(int id) {
  if (id != ids::kStart && id != ids::kEnd) return;
  // Marks a typed range that is not yet in the list, which OnKillActive then asks about. Add
  // becomes the default button until the page is left.
  changed = true;
  if (chip_sheet() != nullptr) chip_sheet()->SetDefaultButton(ids::kAdd);
}

// Relies on the view having updated selected before the call.
void CSetupChipOutBusPage::OnSelectionChanged(int id) {
  if (id == ids::kAreas) state(ids::kDelete).enabled = !selected.empty();
}

// Replaces the base version, so TakeFields is not called for this page. Cancel, or Yes with a
// range that Add refuses, keeps the user here. No lets the page go with the typed range unused,
// and WriteTo then stores the last accepted one.
bool CSetupChipOutBusPage::OnKillActive() {
  if (!changed) return true;
  const int answer = ManMessageBox(0, ManLoadString(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel);
  if (answer == kManAnswerCancel) return false;
  if (answer == kManAnswerYes && !Add()) return false;
  changed = false;
  if (chip_sheet() != nullptr) chip_sheet()->SetDefaultButton(ui::kSheetOkId);
  return true;
}

void CSetupChipOutBusPage::WriteTo(CManConfig* project) {
  // What the list shows, joined; areas of a stored text past the list's
  // 32 follow unchanged, so a long stored text is never cut.
  std::string text;
  const std::vector<std::string>& items = lists[ids::kAreas].items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) text += ':';
    text += items[i];
  }
  // The tail comes from the text as loaded, whatever was done to the list. With 34 stored areas
  // and one of the 32 listed ones deleted, 31 + 2 = 33 are written.
  const std::vector<std::string> stored = split_areas(area_text);
  for (size_t i = static_cast<size_t>(kChipMaxAccessAreas); i < stored.size(); ++i) {
    if (!text.empty()) text += ':';
    text += stored[i];
  }
  ManChipSetBusArea(last_start, last_end, project);
  ManChipSetBusAreaText(text, project);
}

// ---- exception on execution from internal RAM ----

CSetupChipRamTrapPage::CSetupChipRamTrapPage() : CSetupChipPage(ManChipRamTrapTemplate(), ManChipText(kChipStrRamTrap)) {}

bool CSetupChipRamTrapPage::OnInitDialog() {
  CManConfig* first = first_project();
  // The choice runs opposite to the stored field: 0 means Enable and is stored as 1, while 1 means
  // Disable and is stored as 0. Without a configuration the page starts on Disable.
  choice = first == nullptr || ManChipGetField(kChipFieldRamTrap, first) == 0 ? 1 : 0;
  radios[ids::kTrapEnable] = choice == 0 ? ids::kTrapEnable : ids::kTrapDisable;
  return true;
}

bool CSetupChipRamTrapPage::TakeFields() {
  const auto it = radios.find(ids::kTrapEnable);
  // A checked id that is neither button gives -1, which WriteTo stores as 0, the same as Disable.
  if (it != radios.end()) choice = it->second == ids::kTrapEnable ? 0 : it->second == ids::kTrapDisable ? 1 : -1;
  return true;
}

void CSetupChipRamTrapPage::WriteTo(CManConfig* project) {
  ManChipSetField(kChipFieldRamTrap, choice == 0 ? 1 : 0, project);
}

// ---- instruction RAM upper mask ----

CSetupChipExeRamMaskPage::CSetupChipExeRamMaskPage() : CSetupChipPage(ManChipMaskTemplate(), ManChipText(kChipStrMask)) {}

bool CSetupChipExeRamMaskPage::OnInitDialog() {
  mask.SetRadix(-1);
  if (CManConfig* first = first_project()) mask.SetValue(ManChipGetWriteMask(first));
  // The flag gives the direction: false fills the controls from the value, and true in TakeFields
  // reads them back.
  ManSetupExchange dx(controls, false);
  ManDDXSetupNumber(dx, ids::kMask, mask);
  return true;
}

bool CSetupChipExeRamMaskPage::TakeFields() {
  ManSetupExchange dx(controls, true);
  // Reading goes into a copy, so a refused entry leaves mask unchanged. The limit is tested only
  // after the text was read successfully: 255 passes and 256 is refused.
  NumValue typed = mask;
  if (!ManDDXSetupNumber(dx, ids::kMask, typed) || typed.GetValue() > kMaskLimit) {
    ManShowAddressLimit(kMaskLimit);
    Refuse(ids::kMask);
    return false;
  }
  mask = typed;
  return true;
}

void CSetupChipExeRamMaskPage::WriteTo(CManConfig* project) { ManChipSetWriteMask(mask.GetValue(), project); }

// ---- operating speed ----

CSetupChipSpeedPage::CSetupChipSpeedPage() : CSetupChipPage(ManChipSpeedTemplate(), ManChipText(kChipStrSpeed)) {}

bool CSetupChipSpeedPage::OnInitDialog() {
  ManListState& l = list(ids::kSpeed);
  l.items = {ManChipText(kChipStrSpeedNormal), ManChipText(kChipStrSpeedHigh)};
  l.sel = -1;
  // The list order is the reverse of the stored field: a stored 0 selects "High speed" at index 1,
  // and anything else selects "Normal" at index 0. Without a configuration nothing is selected.
  if (CManConfig* first = first_project()) l.sel = ManChipGetField(kChipFieldSpeed, first) == 0 ? 1 : 0;
  return true;
}

void CSetupChipSpeedPage::WriteTo(CManConfig* project) {
  // Only index 1 stores 0. Having nothing selected (-1) stores 1, as "Normal" does.
  ManChipSetField(kChipFieldSpeed, lists[ids::kSpeed].sel == 1 ? 0 : 1, project);
}

// The target list is shared state, so it is read for this project's debugger before it is
// searched. A failed read counts as no such target, and CSetupChipExecSheet then leaves the speed
// page out. The name may hold the searched text at any position, but only targets of kind 0 count.
int ManChipHasEq7041Target(CManConfig* project) {
  if (ManReadDebuggerListIni(ManGetSetupDbgName(project).c_str(), ManGetIceDefinitionFile().c_str()) != 0) return 0;
  for (const TargetEntry& t : ManDebuggerLists().targets)
    if (t.kind == 0 && t.name.find("EQ7041") != std::string::npos) return 1;
  return 0;
}
