/*
 * Shows the record's chip, MCU and bus settings in the page's lists and writes the user's choices
 * back to it. Refresh rebuilds the page from the record in order: chip kinds, MCUs of that kind,
 * bus modes, bus widths, each step relying on the ones before. The choice handlers update the
 * record, call Apply to hand the change to the owner, and a new chip then goes through show_chip,
 * which redoes the buttons and bus lists. shown_chip_kind and shown_mcu hold the accepted choice,
 * so a handler can recognise a real change and restore the selection when the user cancels.
 */
#include "ide/manager/project_settings/pages/mcu_page.h"

#include <algorithm>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/projectwindow/dialogs/mcu_change.h"
#include "ide/manager/project_settings/pages/cpu_info_queries.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "platform/nocase.h"

namespace {

namespace ids = man_mcu_page_ids;
constexpr uint32_t kMsgMcuChanged = 8329, kMsgBadCpuInfo = 8068;
// FillBusModes offers bus modes only when the chip's record has this item.
constexpr int kItemBusModePresence = 37;
// The bus lists' entries in the host's language.
struct Names {
  const char* en;
  const char* ja;
};
// The index is the bus mode number that FillBusModes tests and stores as the entry's data, so the
// order must not change.
constexpr Names kBusModes[] = {{"None", "無効"},
                               {"Single-chip mode", "ｼﾝｸﾞﾙﾁｯﾌﾟﾓｰﾄﾞ"},
                               {"Internal ROM, external bus", "内ROM外BUSﾓｰﾄﾞ"},
                               {"External ROM, external bus", "外ROM外BUSﾓｰﾄﾞ"}};
// Indexed by the width number passed to ManCpuInfoBusWidthValue. Entry 0 also serves as the
// placeholder text, with value 0, when no width applies.
constexpr Names kBusWidths[] = {{"8 bits", "8ﾋﾞｯﾄ"}, {"16 bits", "16ﾋﾞｯﾄ"}, {"32 bits", "32ﾋﾞｯﾄ"}};
std::string name_of(const Names& n) { return ManGetHost().language_id() == kManLanguageJapanese ? n.ja : n.en; }

// The controls a debugging session leaves disabled.
constexpr int kChoosingControls[] = {ids::kCpuInfo,      ids::kExecBehaviour, ids::kMcuChange,     ids::kChipLabel,
                                     ids::kMcuLabel,     ids::kBusModeLabel,  ids::kBusWidthLabel};

// The list's own search: exact text, letters without case.
int find_nocase(const ManListState& s, const std::string& text) {
  // The first match wins, and -1 for none can go straight into a list's sel, where it means no
  // selection.
  for (size_t i = 0; i < s.items.size(); ++i)
    if (plat::equal_nocase(s.items[i], text)) return static_cast<int>(i);
  return -1;
}

// Empty counts as valid because an absent value is not damage; only text that fails to read as a
// base 16 number is.
bool hex_or_empty(std::string_view text) {
  uint32_t v = 0;
  return text.empty() || ManCheckOptionValueWhole(v, text, 16) != 0;
}

}  // namespace

bool ManMcuPageServices::debugging() { return ManDebCheckDebug() != 0; }
int ManMcuPageServices::multi_cpu_file() { return ManReadOption(kManOptMultiCpuFile, 0); }

std::vector<std::string> ManMcuPageServices::chip_kinds(const std::string& file) {
  std::vector<std::string> list;
  if (!file.empty()) ManGetCpuInfoAccess().ListCpuInfoFamilies(file, list);
  return list;
}

std::vector<std::string> ManMcuPageServices::mcus(const std::string& file, const std::string& chip_kind) {
  std::vector<std::string> list;
  if (!file.empty()) ManGetCpuInfoAccess().ListCpuInfoChips(file, chip_kind, list);
  return list;
}

void ManMcuPageServices::load_record(ManChipList& record, const std::string& file, const std::string& mcu) {
  CManConfigData::ReadChipRow(record, file, mcu);
}

void ManMcuPageServices::reset_exec_behaviour(CManConfig* config) {
  // A null configuration is skipped; ResetToMcu passes null when there are fewer configurations
  // than records.
  if (config != nullptr) ManSetCpuRunWorkingText(config, ManGetCpuSeries().GetDefaultChipSetup());
}

bool ManMcuPageServices::has_exec_behaviour(const std::string& chip_kind) {
  return ManGetCpuSeries().IsNotFxFamily(chip_kind) != 0;
}

int ManMcuPageServices::cpu_info_sheet(std::vector<CManConfig*>& configs) {
  ManRegisterChipInfoPages();
  return ManRunChipInfoSheet(configs);
}

int ManMcuPageServices::exec_behaviour_sheet(std::vector<CManConfig*>& configs) {
  return ManRunChipExecSheet(configs);
}

int ManMcuPageServices::run_mcu_change(CManGuiMcuChange& dialog) { return ManRunMcuChange(dialog); }

ManMcuPageServices& ManDefaultMcuPageServices() {
  // Built on the first call and shared by each page constructed without services of its own.
  static ManMcuPageServices services;
  return services;
}

int ManDataList::find_data(int32_t value) const {
  // An index into data is also an index into list.items, because reset and add change both
  // together.
  const auto it = std::find(data.begin(), data.end(), value);
  return it == data.end() ? -1 : static_cast<int>(it - data.begin());
}

CManGuiTolOptMcu::CManGuiTolOptMcu(ManMcuPageServices& services)
    : CManGuiToolPageOf(ManMcuPageTemplate(), kManPageMcu), services_(services) {
  // Hidden until a derived page wants them; CManGuiTolOptMcuSeries shows the execution behaviour
  // button in its Refresh.
  control(ids::kExecBehaviour).shown = false;
  control(ids::kModePinLabel).shown = false;
  control(ids::kModePin).shown = false;
  bus_modes.reset(name_of(kBusModes[0]), kMcuBusNone);
  bus_widths.reset(name_of(kBusWidths[0]), 0);
}

bool CManGuiTolOptMcu::OnInitDialog() {
  Refresh(0);
  return true;
}

bool CManGuiTolOptMcu::debugging() const {
  const CManToolPageOwner* o = owner();
  // Either source is enough: the manager's debug state, or the owning sheet's when the page has an
  // owner.
  return services_.debugging() || (o != nullptr && o->IsDebugging());
}

// Null for a damaged set as well as for no records, so the bus lists then fall back to their
// single placeholder entry. With several configurations edited, the first record alone decides
// which bus choices are offered.
const ManChipList* CManGuiTolOptMcu::first_record() const {
  const CMcuOptionWork* w = work();
  if (w == nullptr || w->cpu_info_records.empty() || damaged_) return nullptr;
  return w->cpu_info_records.front();
}

// Checks every record, not just the first, and passes over null and empty ones. Items 0 and 1 must
// be present and filled, while the numeric items may be missing or empty. For example, "8:10:zz"
// in item 18 is damaged because its third field is not base 16.
bool CManGuiTolOptMcu::record_damaged() const {
  const CMcuOptionWork* w = work();
  if (w == nullptr) return false;
  for (const ManChipList* r : w->cpu_info_records) {
    if (r == nullptr || r->IsEmpty()) continue;
    const std::string* name = ManCpuInfoItem(0, *r);
    const std::string* family = ManCpuInfoItem(1, *r);
    if (name == nullptr || name->empty() || family == nullptr || family->empty()) return true;
    for (int n : {14, 15, 16, 38})
      if (const std::string* t = ManCpuInfoItem(n, *r); t != nullptr && !hex_or_empty(*t)) return true;
    if (const std::string* widths = ManCpuInfoItem(18, *r))
      for (int f = 0; f < 3; ++f)
        if (!hex_or_empty(ManCpuInfoAccess::SplitColonField(*widths, f))) return true;
  }
  return false;
}

void CManGuiTolOptMcu::warn_damaged() {
  const CMcuOptionWork* w = work();
  const void* key = w->cpu_info_records.empty() ? nullptr : w->cpu_info_records.front();
  // Updated before the early return, so first_record sees the present state even when no message
  // is due.
  damaged_ = record_damaged();
  if (!damaged_ || warned_for_ == key) return;
  // Set before the box opens, so a Refresh that runs while it is showing does not open a second
  // one. The pointer is only compared, never followed.
  warned_for_ = key;
  ManMessageBox(kMsgBadCpuInfo);
}

void CManGuiTolOptMcu::Refresh(int) {
  CMcuOptionWork* w = work();
  if (!has_window() || IsSheetFailed() || w == nullptr) return;
  const bool busy = debugging();
  for (int id : kChoosingControls) control(id).enabled = !busy;
  // Must follow the loop above, which has just set this button's enabled state.
  if (services_.multi_cpu_file() == 0) control(ids::kMcuChange) = {false, false};
  // Has to run before FillBusModes, which reaches the record through first_record and so depends
  // on damaged_.
  warn_damaged();

  shown_chip_kind.clear();
  chip_kinds = {};
  std::vector<std::string> kinds = services_.chip_kinds(w->cpu_info_file);
  // The indexes that OnChipKindChosen receives refer to this sorted order.
  std::sort(kinds.begin(), kinds.end(), ManListSortsBefore);
  chip_kinds.items = std::move(kinds);
  // A chip kind stored in another case is the file's: its MCUs are those
  // of the file's spelling, and choosing that entry again is no change.
  std::string kind = w->chip_kind;
  if (!chip_kinds.items.empty()) {
    chip_kinds.enabled = !busy;
    chip_kinds.sel = find_nocase(chip_kinds, w->chip_kind);
    if (chip_kinds.sel >= 0) kind = chip_kinds.text();
    // Without a match, kind is still the record's own text, so the page remembers a kind that the
    // list lacks and selects nothing.
    shown_chip_kind = kind;
  } else {
    chip_kinds.enabled = false;
  }

  shown_mcu.clear();
  fill_mcus(w->cpu_info_file, kind);
  if (!mcus.items.empty()) {
    mcus.sel = w->target_mcu.empty() ? -1 : find_nocase(mcus, w->target_mcu);
    // An MCU missing from the file's list stays in shown_mcu with nothing selected, which keeps
    // the CPU information button usable outside debugging.
    shown_mcu = mcus.sel >= 0 ? mcus.text() : w->target_mcu;
  }

  // FillBusModes needs shown_mcu set, and select_bus_from_work needs the modes listed before it
  // can look one up.
  FillBusModes();
  select_bus_from_work();
  UpdateButtons();
  RequestPush();
}

void CManGuiTolOptMcu::fill_mcus(const std::string& file, const std::string& kind) {
  // This also drops the selection, so callers set mcus.sel afterwards.
  mcus = {};
  mcus.items = work() != nullptr ? services_.mcus(file, kind) : std::vector<std::string>{};
  mcus.enabled = !mcus.items.empty() && !debugging();
}

// Needs a work record. A stored -2 means nothing is selected: for the mode it clears both lists'
// selections, for the width only that list's.
void CManGuiTolOptMcu::select_bus_from_work() {
  const CMcuOptionWork* w = work();
  if (w->bus_mode == -2) {
    bus_modes.list.sel = -1;
    bus_widths.list.sel = -1;
    return;
  }
  // A stored mode that the chip does not offer leaves entry 0 selected, as FillBusModes set it;
  // the record itself is not touched.
  if (const int m = bus_modes.find_data(w->bus_mode); m >= 0) bus_modes.list.sel = m;
  FillBusWidths();
  bus_widths.list.sel = w->bus_width == -2 ? -1 : bus_widths.find_data(w->bus_width);
  // A stored width that is not listed shows as the first entry rather than as a blank.
  if (bus_widths.list.sel < 0 && w->bus_width != -2 && !bus_widths.list.items.empty()) bus_widths.list.sel = 0;
}

// Unavailable modes are left out, so an index is not a mode number: with only modes 1 and 3
// available, index 2 carries 3. The first entry remains even while the list is hidden, so
// selected_data still gives kMcuBusNone.
void CManGuiTolOptMcu::FillBusModes() {
  const ManChipList* r = first_record();
  bus_modes.reset(name_of(kBusModes[0]), kMcuBusNone);
  const bool offered = r != nullptr && ManCpuInfoHasItem(kItemBusModePresence, *r) && !shown_mcu.empty();
  if (offered)
    for (int mode = 1; mode <= 3; ++mode)
      if (ManCpuInfoBusModeAvailable(mode, *r)) bus_modes.add(name_of(kBusModes[mode]), mode);
  bus_modes.list.shown = offered;
  bus_modes.list.enabled = !debugging();
  control(ids::kBusModeLabel).shown = offered;
  bus_modes.list.sel = 0;
}

// Reads the selected bus mode, so call it only after that selection is set. Widths apply to just
// two modes, and only if the record allows a choice.
void CManGuiTolOptMcu::FillBusWidths() {
  const ManChipList* r = first_record();
  const int32_t mode = bus_modes.selected_data();
  bool applies = r != nullptr && ManCpuInfoBusWidthSelectable(*r) && !shown_mcu.empty() &&
                 (mode == kMcuBusInternalRom || mode == kMcuBusExternalRom);
  if (applies) {
    // Cleared completely instead of reset, so that the placeholder is not offered beside real
    // widths. If the record yields none, applies turns false and the placeholder returns below.
    bus_widths.list = {};
    bus_widths.data.clear();
    for (int width = 0; width < 3; ++width)
      if (int32_t v = 0; ManCpuInfoBusWidthValue(width, *r, v)) bus_widths.add(name_of(kBusWidths[width]), v);
    applies = !bus_widths.data.empty();
  }
  if (!applies) bus_widths.reset(name_of(kBusWidths[0]), 0);
  bus_widths.list.shown = applies;
  bus_widths.list.enabled = !debugging();
  control(ids::kBusWidthLabel).shown = applies;
  bus_widths.list.sel = 0;
}

void CManGuiTolOptMcu::UpdateButtons() {
  if (IsSheetFailed()) return;
  const bool busy = debugging();
  control(ids::kExecBehaviour).enabled =
      !shown_mcu.empty() && !busy && services_.has_exec_behaviour(shown_chip_kind);
  control(ids::kCpuInfo).enabled = !shown_mcu.empty() && !busy;
}

// Needs a work record, and leaves calling Apply to the caller. Records and configurations are
// paired by index; a null record is not loaded, but its configuration is still reset.
void CManGuiTolOptMcu::ResetToMcu(const std::string& mcu) {
  CMcuOptionWork* w = work();
  for (size_t i = 0; i < w->cpu_info_records.size(); ++i) {
    if (ManChipList* r = w->cpu_info_records[i]) services_.load_record(*r, w->cpu_info_file, mcu);
    services_.reset_exec_behaviour(i < w->cpu_info_configs.size() ? w->cpu_info_configs[i] : nullptr);
  }
  // The records are the new chip's now: whatever was damaged is gone.
  damaged_ = false;
  w->MarkExecBehaviourEdited();
  w->MarkCpuInfoEdited();
  w->SetTargetMcu(mcu);
  // The old bus and pin choices belonged to the previous chip, so they go back to 0.
  w->SetBusMode(0);
  w->SetBusWidth(0);
  w->SetModePin(0);
}

void CManGuiTolOptMcu::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageMcu);
}

void CManGuiTolOptMcu::OnChipKindChosen(int index) {
  if (index < 0 || index >= static_cast<int>(chip_kinds.items.size())) return;
  const std::string kind = chip_kinds.items[static_cast<size_t>(index)];
  // Set before the question so the list matches what the user picked; a refusal puts the accepted
  // entry back.
  chip_kinds.sel = index;
  // An exact comparison is enough, since Refresh stored the file's own spelling for a matched
  // kind.
  if (kind == shown_chip_kind) return;
  if (ManMessageBox(kMsgMcuChanged, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) {
    chip_kinds.sel = find_nocase(chip_kinds, shown_chip_kind);
    return;
  }
  CMcuOptionWork* w = work();
  fill_mcus(w != nullptr ? w->cpu_info_file : std::string(), kind);
  if (!mcus.items.empty()) mcus.sel = 0;
  const std::string mcu = mcus.text();
  // A kind without MCUs leaves the record as it was; the page then shows that kind with an empty
  // MCU, which disables both buttons.
  if (w != nullptr && !mcu.empty()) {
    ResetToMcu(mcu);
    Apply();
  }
  // False selects the first bus entries, in keeping with the zeros ResetToMcu has just stored.
  show_chip(kind, mcu, false);
}

void CManGuiTolOptMcu::OnMcuChosen(int index) {
  if (index < 0 || index >= static_cast<int>(mcus.items.size())) return;
  const std::string mcu = mcus.items[static_cast<size_t>(index)];
  mcus.sel = index;
  if (mcu == shown_mcu) return;
  if (ManMessageBox(kMsgMcuChanged, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) {
    mcus.sel = find_nocase(mcus, shown_mcu);
    return;
  }
  if (work() != nullptr) {
    ResetToMcu(mcu);
    Apply();
  }
  show_chip(shown_chip_kind, mcu, false);
}

void CManGuiTolOptMcu::OnBusModeChosen(int index) {
  CMcuOptionWork* w = work();
  if (w == nullptr || index < 0 || index >= static_cast<int>(bus_modes.data.size())) return;
  bus_modes.list.sel = index;
  w->SetBusMode(bus_modes.selected_data());
  // The widths depend on the mode, so they are rebuilt and the first one is stored with it. When
  // none applies, the placeholder supplies 0.
  FillBusWidths();
  w->SetBusWidth(bus_widths.selected_data());
  Apply();
}

void CManGuiTolOptMcu::OnBusWidthChosen(int index) {
  CMcuOptionWork* w = work();
  if (w == nullptr || index < 0 || index >= static_cast<int>(bus_widths.data.size())) return;
  bus_widths.list.sel = index;
  w->SetBusWidth(bus_widths.selected_data());
  Apply();
}

void CManGuiTolOptMcu::OnCpuInfo() {
  CMcuOptionWork* w = work();
  if (w == nullptr) return;
  // Any result but 1 leaves the record unmarked and nothing is applied.
  if (services_.cpu_info_sheet(w->cpu_info_configs) != 1) return;
  w->MarkCpuInfoEdited();
  Apply();
}

void CManGuiTolOptMcu::OnMcuChange() {
  CMcuOptionWork* w = work();
  if (w == nullptr) return;
  CManGuiMcuChange d;
  d.existing_project = 1;
  d.cpu_info_file = w->cpu_info_file;
  // Copied now because the lists are rebuilt below, while the old values are still needed for the
  // comparisons.
  const std::string old_kind = chip_kinds.text(), old_mcu = mcus.text();
  d.chip_kind = old_kind;
  d.mcu = old_mcu;
  if (services_.run_mcu_change(d) != kManAnswerOk) return;

  const bool file_changed = !plat::equal_nocase(d.cpu_info_file, w->cpu_info_file);
  if (file_changed) {
    // Stored before the MCU list is refilled, as fill_mcus below is given the record's file name.
    w->SetCpuInfoFile(d.cpu_info_file);
    std::vector<std::string> kinds = services_.chip_kinds(d.cpu_info_file);
    std::sort(kinds.begin(), kinds.end(), ManListSortsBefore);
    chip_kinds = {};
    chip_kinds.items = std::move(kinds);
    chip_kinds.enabled = !chip_kinds.items.empty() && !debugging();
  }
  const bool kind_changed = !plat::equal_nocase(d.chip_kind, old_kind);
  // A difference in letter case alone counts as no change.
  if (!file_changed && !kind_changed && plat::equal_nocase(d.mcu, old_mcu)) return;
  if (file_changed || kind_changed) {
    fill_mcus(w->cpu_info_file, d.chip_kind);
    const int k = find_nocase(chip_kinds, d.chip_kind);
    chip_kinds.sel = k >= 0 ? k : chip_kinds.items.empty() ? -1 : 0;
  }
  const int m = find_nocase(mcus, d.mcu);
  mcus.sel = m >= 0 ? m : mcus.items.empty() ? -1 : 0;
  const std::string kind = chip_kinds.text(), mcu = mcus.text();
  // Only the dialog's changed flag causes a reset. Without it the record keeps its bus values,
  // which is why show_chip is told to select from the record.
  if (d.changed) ResetToMcu(mcu);
  Apply();
  show_chip(kind, mcu, true);
}

// The shown names come first because UpdateButtons and the bus lists read them. With bus_from_work
// set, a work record must exist. AfterChipChanged runs last, so an override sees the finished
// state.
void CManGuiTolOptMcu::show_chip(const std::string& kind, const std::string& mcu, bool bus_from_work) {
  shown_chip_kind = kind;
  shown_mcu = mcu;
  UpdateButtons();
  FillBusModes();
  if (bus_from_work)
    select_bus_from_work();
  else
    FillBusWidths();
  AfterChipChanged();
}

bool CManGuiTolOptMcu::OnEnter(int focused_id) {
  if (IsSheetFailed()) return false;
  for (int id : {ids::kExecBehaviour, ids::kCpuInfo, ids::kMcuChange}) {
    if (focused_id != id) continue;
    const ManControlState& c = control(id);
    // A disabled or hidden button still takes the key, so Enter does not pass on to anything else.
    if (!c.enabled || !c.shown) return true;
    if (id == ids::kExecBehaviour) OnExecBehaviour();
    if (id == ids::kCpuInfo) OnCpuInfo();
    if (id == ids::kMcuChange) OnMcuChange();
    return true;
  }
  return false;
}

void CManGuiTolOptMcuSeries::Refresh(int level) {
  CManGuiTolOptMcu::Refresh(level);
  if (has_window() && !IsSheetFailed()) {
    control(man_mcu_page_ids::kExecBehaviour).shown = true;
    // The base Refresh asked for its push before the button was shown, so another one is needed.
    RequestPush();
  }
}

void CManGuiTolOptMcuSeries::EditExecutionBehaviour() {
  CMcuOptionWork* w = work();
  if (w == nullptr || services_.exec_behaviour_sheet(w->cpu_info_configs) != 1) return;
  w->MarkExecBehaviourEdited();
  Apply();
}
