/*
 * Carries each page's values from the project into its controls and back. OnInitDialog runs Read
 * and then Show; on the way back TakeFields moves checked control text into the page's members,
 * and WriteTo stores those members, so it relies on TakeFields having run. Pages with several
 * fields parse into locals and commit only once every field is accepted, so a refusal leaves the
 * members as they were. The two RAM pages share one six-value item, and their common WriteTo
 * merges both pages' edits before storing.
 */
#include "ide/manager/setup/chip/info/info_pages.h"

#include <algorithm>

#include "common/ui/model/resources.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/setup/setup_exchange.h"
#include "ide/manager/util/messages.h"

namespace chip_info {

namespace {

// What an address field says of a text that is no address.
inline constexpr uint32_t kMsgBadStartAddress = 8161, kMsgBadEndAddress = 8162;

// The page's texts are registered before its title is looked up.
const ui::DialogSpec& registered(const ui::DialogSpec& spec) {
  // Reached from each page's constructor; the work behind it is done only on the first call.
  RegisterChipInfoTexts();
  return spec;
}

// Gives the size-list text, for example 0x400 as H'400. For a text of nothing but zeros
// find_first_not_of returns npos, and the min with size() - 1 then leaves one digit instead of
// erasing them all.
std::string hex_size(uint32_t size) {
  std::string digits;
  ManNumberToPlainRadixText(size, digits, 16);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return "H'" + digits;
}

}  // namespace

// ---- the common part

bool CSetupChipInfoPage::OnInitDialog() {
  // Without a project the members keep what the constructor set, so those initial values must be
  // fit to show. Read has to come before Show, which only displays members.
  if (has_project()) Read(first_project());
  Show();
  return true;
}

// The false makes this exchange go from value to control; TakeAddress uses true for the opposite
// way and must set the same address mode.
void CSetupChipInfoPage::ShowAddress(int id, uint32_t value) {
  ManSetupExchange dx(controls, false);
  NumValue n(value);
  n.SetAddressMode(1);
  ManDDXSetupNumber(dx, id, n);
}

// Reads one address field. On success value is replaced; on failure it is untouched, one message
// has been shown and the page is refused with the focus on the field, so callers just return
// false.
bool CSetupChipInfoPage::TakeAddress(int id, uint32_t& value, bool start) {
  ManSetupExchange dx(controls, true);
  NumValue n(value);
  n.SetAddressMode(1);
  if (ManDDXSetupNumber(dx, id, n)) {
    value = n.GetValue();
    return true;
  }
  // A number the series' addresses cannot reach, however wide it was
  // typed, is told by the maximum; anything else is no address at all.
  const std::string typed = dx.Read(id, ManSetupExchange::kFieldLength);
  // The parsed number is not needed, only whether the text is hexadecimal at all. A minus sign is
  // ruled out first, so "-10" gets the bad-address message and not the one about the maximum.
  uint32_t ignored = 0;
  const bool number = typed.find('-') == std::string::npos && ManCheckOptionValue(ignored, typed, 16);
  if (number)
    ManShowAddressLimit(ManSeriesAddressMask());
  else
    ManMessageBox(start ? kMsgBadStartAddress : kMsgBadEndAddress);
  // The focus goes to the control the exchange named, or to this field if it recorded no result.
  Refuse(dx.result() ? dx.result()->focus_control : id);
  return false;
}

// ---- internal I/O area

CSetupChipIOPage::CSetupChipIOPage()
    : CSetupChipInfoPage(registered(IoTemplate()), ChipInfoText(kIoTitle)),
      io_limit(static_cast<uint32_t>(ManGetCpuSeries().GetInternalIoEnd())) {}

void CSetupChipIOPage::Read(CManConfig* project) { ManChipGetIoArea(start, end, project); }

void CSetupChipIOPage::Show() {
  ShowAddress(kIoStart, start);
  ShowAddress(kIoEnd, end);
}

// Works on copies: start and end change together, after both fields parse and the range check
// returns 0.
bool CSetupChipIOPage::TakeFields() {
  uint32_t s = start, e = end;
  if (!TakeAddress(kIoStart, s, true) || !TakeAddress(kIoEnd, e, false)) return false;
  // The start is not the user's to change: whatever bound fails, the end
  // is where it is mended.
  if (ManCheckAddressRange(s, e, io_limit) != 0) {
    Refuse(kIoEnd);
    return false;
  }
  start = s;
  end = e;
  return true;
}

void CSetupChipIOPage::WriteTo(CManConfig* project) { ManChipSetIoArea(start, end, project); }

// ---- the RAM-area item's two pages

void CSetupChipRamAreaPage::WriteTo(CManConfig* project) {
  // Starts from this page's six values and overlays the slots the other page owns: 0 to 3 belong
  // to the instruction RAM page, 4 and 5 to the internal RAM page. A page without a window is
  // skipped because it never read the project, and its zeros would overwrite stored areas. The
  // copy comes from the other page's areas, not its controls, so text typed there counts only
  // after its TakeFields.
  ManChipRamAreas out = areas;
  auto take_edits_of = [&](CSetupChipRamAreaPage* other) {
    if (other == nullptr || other == this || !other->has_window()) return;
    for (size_t slot = 0; slot < out.size(); ++slot)
      if (other->Owns(slot)) out[slot] = other->areas[slot];
  };
  if (CSetupChipSheet* sheet = chip_sheet()) {
    take_edits_of(sheet->find_page<CSetupChipInramPage>());
    take_edits_of(sheet->find_page<CSetupChipExeRamPage>());
  }
  ManChipSetRamAreas(out, project);
}

CSetupChipInramPage::CSetupChipInramPage()
    : CSetupChipRamAreaPage(registered(InramTemplate()), ChipInfoText(kInramTitle)), maximum(ManSeriesAddressMask()) {}

void CSetupChipInramPage::Read(CManConfig* project) { ManChipGetRamAreas(areas, project); }

void CSetupChipInramPage::Show() {
  ShowAddress(kInramStart, areas[kRamStartSlot]);
  ShowAddress(kInramEnd, areas[kRamEndSlot]);
}

// Only slots 4 and 5 are changed here; the other four stay as read, for WriteTo to store or
// overlay.
bool CSetupChipInramPage::TakeFields() {
  uint32_t s = areas[kRamStartSlot], e = areas[kRamEndSlot];
  if (!TakeAddress(kInramStart, s, true) || !TakeAddress(kInramEnd, e, false)) return false;
  if (ManCheckAddressRange(s, e, maximum) != 0) {
    Refuse(kInramEnd);
    return false;
  }
  areas[kRamStartSlot] = s;
  areas[kRamEndSlot] = e;
  return true;
}

// ---- external interrupt vectors and their ICRs

CSetupChipIrqPage::CSetupChipIrqPage()
    : CSetupChipInfoPage(registered(IrqTemplate()), ChipInfoText(kIrqTitle)),
      vector_count(std::max(0, ManGetCpuSeries().GetVectorCount())),
      first_vector(ManGetCpuSeries().GetFirstVectorNumber()) {
  // Without the item every vector uses the ICR of its own index.
  table.resize(static_cast<size_t>(vector_count));
  for (int i = 0; i < vector_count; ++i) table[static_cast<size_t>(i)] = i;
}

void CSetupChipIrqPage::Read(CManConfig* project) {
  ManChipGetInterruptLevels(table, project);
  // The later loops index table up to vector_count, so its length is forced to that after the
  // read. Missing entries become -1, shown as "None", and surplus ones are dropped.
  table.resize(static_cast<size_t>(vector_count), -1);
}

void CSetupChipIrqPage::Show() { fill(); }

// Rebuilds both columns from table; rows.items and icr_texts must stay the same length and order.
// With first_vector 16, row 2 reads "Vector18". Clearing the selection means Change must be
// disabled too.
void CSetupChipIrqPage::fill() {
  ManListState& rows = list(kIrqList);
  rows.items.clear();
  icr_texts.clear();
  for (int i = 0; i < vector_count; ++i) {
    const int32_t icr = table[static_cast<size_t>(i)];
    rows.items.push_back("Vector" + std::to_string(first_vector + i));
    icr_texts.push_back(icr == -1 ? std::string("None") : "Icr" + std::to_string(icr));
  }
  rows.sel = -1;
  state(kIrqChange).enabled = false;
}

void CSetupChipIrqPage::OnSelectionChanged(int id) {
  if (id != kIrqList) return;
  const ManListState& rows = list(kIrqList);
  state(kIrqChange).enabled = rows.sel >= 0 && rows.sel < static_cast<int>(rows.items.size());
}

// True means the command was handled, even when nothing is selected, no dialog runner is set or
// the dialog is cancelled.
bool CSetupChipIrqPage::OnCommand(int id) {
  if (id != kIrqChange) return false;
  const int i = list(kIrqList).sel;
  if (i < 0 || i >= vector_count || !run_icr_dialog) return true;
  setup_wizard::CSetupIcrDialog d;
  d.vector_index = i;
  d.current = table[static_cast<size_t>(i)];
  d.icr_count = vector_count;
  d.first_vector = first_vector;
  if (!run_icr_dialog(d)) return true;
  // The dialog's choice is one higher than the ICR number, with 0 for none: chosen 0 stores -1,
  // chosen 3 stores 2, shown as "Icr2".
  table[static_cast<size_t>(i)] = d.chosen - 1;
  fill();
  return true;
}

void CSetupChipIrqPage::WriteTo(CManConfig* project) { ManChipSetInterruptLevels(table, project); }

// ---- delayed interrupt

CSetupChipDelayPage::CSetupChipDelayPage()
    : CSetupChipInfoPage(registered(DelayTemplate()), ChipInfoText(kDelayTitle)),
      vector_count(ManGetCpuSeries().GetVectorCount()),
      first_vector(ManGetCpuSeries().GetFirstVectorNumber()),
      vector(ManGetCpuSeries().GetDelayedInterruptVector()) {}

void CSetupChipDelayPage::Read(CManConfig* project) { vector = ManChipGetDelayVector(project); }

void CSetupChipDelayPage::Show() {
  ManSetupExchange dx(controls, false);
  NumValue n(static_cast<uint32_t>(vector));
  n.SetRadix(kManRadixDec);
  ManDDXSetupNumber(dx, kDelayEdit, n);
}

// Accepts a decimal number in an inclusive range: with first_vector 16 and vector_count 32 that is
// 16 to 47. The old vector stays if the field is refused.
bool CSetupChipDelayPage::TakeFields() {
  ManSetupExchange dx(controls, true);
  NumValue n(static_cast<uint32_t>(vector));
  n.SetRadix(kManRadixDec);
  n.range_test = 1;
  n.lower = static_cast<uint32_t>(first_vector);
  n.upper = static_cast<uint32_t>(first_vector + vector_count - 1);
  if (!ManDDXSetupRangedNumber(dx, kDelayEdit, n)) {
    Refuse(kDelayEdit);
    return false;
  }
  vector = static_cast<int32_t>(n.GetValue());
  return true;
}

void CSetupChipDelayPage::WriteTo(CManConfig* project) { ManChipSetDelayVector(vector, project); }

// ---- standby control register

CSetupChipStbycPage::CSetupChipStbycPage()
    : CSetupChipInfoPage(registered(StbycTemplate()), ChipInfoText(kStbycTitle)), maximum(ManSeriesAddressMask()) {}

void CSetupChipStbycPage::Read(CManConfig* project) { address = ManChipGetStbycAddress(project); }

void CSetupChipStbycPage::Show() { ShowAddress(kStbycEdit, address); }

// With a single field there is nothing to keep in step, so address itself is passed; a refusal
// leaves it alone.
bool CSetupChipStbycPage::TakeFields() { return TakeAddress(kStbycEdit, address, true); }

void CSetupChipStbycPage::WriteTo(CManConfig* project) { ManChipSetStbycAddress(address, project); }

// ---- the two choices

CSetupChipChoicePage::CSetupChipChoicePage(const ui::DialogSpec& spec, int title_id, int first_radio,
                                           int second_radio)
    : CSetupChipInfoPage(registered(spec), ChipInfoText(title_id)), first_radio_(first_radio), second_radio_(second_radio) {}

void CSetupChipChoicePage::Show() {
  // The radio state is keyed by the group's first button and holds the id of the checked one, 0
  // for none.
  radios[first_radio_] = choice == 0 ? first_radio_ : choice == 1 ? second_radio_ : 0;
}

bool CSetupChipChoicePage::TakeFields() {
  // If neither button is checked, choice keeps its earlier value.
  const int checked = radios[first_radio_];
  if (checked == first_radio_) choice = 0;
  else if (checked == second_radio_) choice = 1;
  return true;
}

CSetupChipIiosPage::CSetupChipIiosPage() : CSetupChipChoicePage(IiosTemplate(), kIiosTitle, kIiosNormal, kIiosExtended) {
  choice = 1;
}

// Any nonzero stored value counts as extended and is written back as 1.
void CSetupChipIiosPage::Read(CManConfig* project) { choice = ManChipGetIoService(project) == 0 ? 0 : 1; }

void CSetupChipIiosPage::WriteTo(CManConfig* project) { ManChipSetIoService(choice == 0 ? 0 : 1, project); }

CSetupChipNativePage::CSetupChipNativePage()
    : CSetupChipChoicePage(NativeTemplate(), kNativeTitle, kNativeEnable, kNativeDisable) {
  choice = 0;
}

// The stored flag runs opposite to the button index: stored 0 is choice 1 (disable), and nonzero
// is choice 0 (enable). WriteTo must mirror this, or every OK would flip the setting.
void CSetupChipNativePage::Read(CManConfig* project) { choice = ManChipGetNativeCheck(project) == 0 ? 1 : 0; }

void CSetupChipNativePage::WriteTo(CManConfig* project) { ManChipSetNativeCheck(choice == 1 ? 0 : 1, project); }

// ---- internal instruction RAM area

CSetupChipExeRamPage::CSetupChipExeRamPage()
    : CSetupChipRamAreaPage(registered(ExeRamTemplate()), ChipInfoText(kExeRamTitle)), maximum(ManSeriesAddressMask()) {}

void CSetupChipExeRamPage::Read(CManConfig* project) {
  ManChipGetRamAreas(areas, project);
  const uint32_t read_start = areas[kReadStartSlot], read_end = areas[kReadEndSlot];
  if (read_start < read_end) {
    // The end is inclusive, hence the + 1: 0x1000 to 0x10FF gives 0x100, the first listed size and
    // so choice 1. Choice 0 is kept for no area or an unlisted size.
    const uint32_t size = read_end + 1 - read_start;
    const auto* at = std::find(kExeRamSizes.begin(), kExeRamSizes.end(), size);
    choice = at == kExeRamSizes.end() ? 0 : static_cast<int>(at - kExeRamSizes.begin()) + 1;
    stored_read_start = read_start;
    stored_write_start = areas[kWriteStartSlot];
    // An area of a size the list does not offer stays as it is until the
    // user chooses a size or none: OK alone must not empty it.
    kept_area_ = choice == 0;
  } else {
    choice = 0;
    stored_read_start = stored_write_start = 0;
  }
}

void CSetupChipExeRamPage::Show() {
  ManListState& sizes = list(kSizeCombo);
  // The no-area entry comes first so that a list index equals choice; OnSelectionChanged and
  // TakeFields rely on that.
  sizes.items = {ChipInfoText(kNoAreaText)};
  for (uint32_t size : kExeRamSizes) sizes.items.push_back(hex_size(size));
  sizes.sel = choice;
  ShowAddress(kReadStart, stored_read_start);
  ShowAddress(kWriteStart, stored_write_start);
  enable_starts(choice != 0);
}

// The state flags cover labels and edits, the disabled set only the two edits; both records have
// to change together.
void CSetupChipExeRamPage::enable_starts(bool on) {
  for (int id : {kReadStartLabel, kReadStart, kWriteStartLabel, kWriteStart}) state(id).enabled = on;
  for (int id : {kReadStart, kWriteStart}) {
    if (on) controls.disabled.erase(id);
    else controls.disabled.insert(id);
  }
}

void CSetupChipExeRamPage::OnSelectionChanged(int id) {
  if (id != kSizeCombo) return;
  const int sel = list(kSizeCombo).sel;
  if (sel < 0 || sel > static_cast<int>(kExeRamSizes.size())) return;
  choice = sel;
  // An explicit pick, even of the no-area entry, ends the protection of an area of unlisted size,
  // so TakeFields may replace it.
  kept_area_ = false;
  if (choice == 0) {
    ShowAddress(kReadStart, stored_read_start);
    ShowAddress(kWriteStart, stored_write_start);
  }
  enable_starts(choice != 0);
}

bool CSetupChipExeRamPage::TakeFields() {
  if (choice == 0) {
    if (kept_area_) return true;
    // No area is stored as start 1 above end 0, which Read recognises because its start is not
    // below its end.
    areas[kReadStartSlot] = 1;
    areas[kReadEndSlot] = 0;
    areas[kWriteStartSlot] = 1;
    areas[kWriteEndSlot] = 0;
    return true;
  }
  uint32_t read_start = stored_read_start, write_start = stored_write_start;
  if (!TakeAddress(kReadStart, read_start, true) || !TakeAddress(kWriteStart, write_start, true)) return false;
  // Entry 0 has no size, so choice 3 picks index 2, 0x400. The one size serves both areas: a read
  // start of 0x1000 ends at 0x13FF when the maximum lies well above.
  const uint32_t size = kExeRamSizes[static_cast<size_t>(choice - 1)];
  // An area that would run past the last address ends there.
  auto end_of = [&](uint32_t start) { return maximum >= size && start < maximum - size ? start + size - 1 : maximum; };
  areas[kReadStartSlot] = read_start;
  areas[kReadEndSlot] = end_of(read_start);
  areas[kWriteStartSlot] = write_start;
  areas[kWriteEndSlot] = end_of(write_start);
  return true;
}

}  // namespace chip_info
