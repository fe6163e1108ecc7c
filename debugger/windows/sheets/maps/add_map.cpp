/*
 * Lets the user add or change emulator memory areas, through a two-page sheet for external and
 * internal-ROM areas and a separate mirror dialog. Control text is exchanged with members, packed
 * into a map_area by record() and handed to map_set_area(); a refusal shows the pending messages
 * and leaves the page or dialog open. On the sheet, edits are only marked as pending until Add is
 * pressed or the user leaves the page or closes the sheet, when ApplyPending() may run. A
 * successful change refreshes the debugger windows, and the pages also update their counts of
 * areas still available.
 */
#include "debugger/windows/sheets/maps/add_map.h"

#include <algorithm>
#include <string>

#include "common/ui/model/prompts.h"

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_text.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

inline constexpr int kTitleExternal = 8261, kTitleInrom = 8260;
inline constexpr int32_t kTypeUser = 1, kTypeInrom = 2, kTypeRelease = 8;
// Bit 0 is read, bit 1 write and bit 2 code, so 5 is read and code, and 7 adds write. The copying
// mirror is the plain mirror value with 0x10 added.
inline constexpr int32_t kRomReadCode = 5, kRomReadWriteCode = 7, kMirror = 0x08, kMirrorCopy = 0x18;
// Both ends are inclusive, so this default range is 64 KB.
inline constexpr uint32_t kRomStart = 0xFF0000, kRomEnd = 0xFFFFFF;

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// The area type travels in unused[0], apart from the access bits in kind. The other fields are
// zeroed.
map_area record(const deb_addr& start, uint32_t end, int32_t attribute, uint32_t type) {
  map_area a{};
  a.start = start;
  a.end = end;
  a.kind = attribute;
  a.unused[0] = type;
  return a;
}

// An address value also carries an empty mark. It has to be cleared here, or the boxes would still
// count as blank after the address is set.
void take_range(DebValue& start, DebValue& end, const map_area& a) {
  start.address() = a.start;
  start.SetEmpty(0);
  end.address().address = a.end;
  end.SetEmpty(0);
}

// At least one of the three stays checked: read and write come back.
void keep_attribute(DialogControls& c, int read, int write, int code) {
  if (c.text[read] == "1" || c.text[write] == "1" || c.text[code] == "1") return;
  c.text[read] = c.text[write] = DebCheckText(true);
}

}  // namespace

// Both pages use this with the external page's control ids, so their templates have to share those
// ids. The error state is cleared at the end so that nothing from the count queries is reported
// later.
void DebShowSettableCounts(DialogControls& c) {
  c.show(CSetupMapEmlPage::kTotal, false);
  c.text[CSetupMapEmlPage::kUserLeft] = std::to_string(map_max_count(kMapUser) - map_count(kMapUser));
  c.text[CSetupMapEmlPage::kEmulationLeft] = std::to_string(map_max_count(kMapEmulation) - map_count(kMapEmulation));
  err_clear();
}

// ---- Both pages ----

CSetupMapRangePage::CSetupMapRangePage(int template_id, int title_id, const map_area* area)
    : DebPropertyPage(template_id), pending(*this, kAdd), area_(area) {
  DebRegisterBreakTexts();
  title = DebDialogText(title_id);
}

// With save true the controls are read into the members, with false the members are shown. A
// failed conversion puts the focus on the offending control and returns false, so callers must
// stop there.
bool CSetupMapRangePage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  DDX_Check(dx, kCode, code);
  ExchangeExtra(dx);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CSetupMapRangePage::OnEditChange(int id) {
  if (id == kStart || id == kEnd) pending.Edited(true);
}

// The other page may have changed the map in the meantime, so the counts are read again on each
// activation.
bool CSetupMapRangePage::OnSetActive() {
  pending.set(false);
  DebShowSettableCounts(Controls());
  return true;
}

// Unreadable input is caught before the user is asked about it, which keeps the page active.
// Without a pending edit the boxes are not checked at all.
bool CSetupMapRangePage::OnKillActive() {
  if (pending.pending() && !exchange(true)) return false;
  return pending.Leave([this] { return ApplyPending(); });
}

// ---- The external area ----

CSetupMapEmlPage::CSetupMapEmlPage(const map_area* area) : CSetupMapRangePage(kTemplateMapExternal, kTitleExternal, area) {}

void CSetupMapEmlPage::ExchangeExtra(CDataExchange& dx) { DDX_Radio(dx, {kEmulation, kUser}, type); }

bool CSetupMapEmlPage::OnInitDialog() {
  pending.set(false);
  Controls().show(2, false), Controls().enable(2, false);
  if (area_) {
    type = map_area_type(*area_) == kTypeUser ? 1 : 0;
    // The access bits are split into the three check boxes. A kind of 5, for example, checks read
    // and code and leaves write clear.
    read = area_->kind & 1, write = (area_->kind >> 1) & 1, code = (area_->kind >> 2) & 1;
    take_range(start, end, *area_);
  } else {
    type = 0, read = 1, write = 1, code = 0;
    start.SetEmpty(1), end.SetEmpty(1);
  }
  DebShowSettableCounts(Controls());
  exchange(false);
  return true;
}

// The three checks are packed back into bits, so read and write give 3. With no bit set the range
// is cleared instead, which can happen when the dialog was opened on an area without access bits.
bool CSetupMapEmlPage::ApplyPending() {
  if (!exchange(true)) return false;
  const int32_t attribute = read | write << 1 | code << 2;
  const map_area a = record(start.address(), end.address().address, attribute, type != 0 ? kTypeUser : 0);
  const int r = attribute ? map_set_area(&a) : map_clear_area(0, &a);
  if (r != 0) {
    DebShowPendingMessages();
    return false;
  }
  refresh_windows();
  DebShowSettableCounts(Controls());
  pending.set(false);
  return true;
}

void CSetupMapEmlPage::OnCommand(int id) {
  DialogControls& c = Controls();
  if (id == kAdd) {
    ApplyPending();
  } else if (id == kRead || id == kWrite || id == kCode) {
    // This has to come before the exchange, so that the members receive the corrected checks.
    // Unchecking the last box, say code, brings read and write back.
    keep_attribute(c, kRead, kWrite, kCode);
    if (!exchange(true)) return;
    pending.set(true);
    SetDefaultButton(kAdd);
  } else if (id == kEmulation || id == kUser) {
    // Clicking the button that is already selected changes nothing, so it does not mark the page
    // as pending.
    const int before = type;
    if (!exchange(true)) return;
    if (type != before) pending.set(true), SetDefaultButton(kAdd);
  }
}

// ---- The internal-ROM areas ----

CSetupMapEmlInRomPage::CSetupMapEmlInRomPage(const map_area* area)
    : CSetupMapRangePage(kTemplateMapInromArea, kTitleInrom, area) {
  BindCombo(kNumber, numbers);
}

// The map is walked from its end, so roms[0] is the last internal-ROM record. At most kKeptRoms
// are kept, and a failed read leaves the list empty.
void CSetupMapEmlInRomPage::CollectRoms() {
  roms.clear();
  bool ok = false;
  const std::vector<map_area> all = DebReadMap(ok);
  if (!ok) return;
  for (auto it = all.rbegin(); it != all.rend() && static_cast<int>(roms.size()) < kKeptRoms; ++it)
    if (map_area_type(*it) == kTypeInrom) roms.push_back(*it);
}

bool CSetupMapEmlInRomPage::OnInitDialog() {
  pending.set(false);
  numbers.ResetContent();
  // At least one number is offered even when the count is zero, and the box is enabled only when
  // there is a real choice.
  const int count = std::max(map_inrom_area_count(), 1);
  for (int i = 1; i <= count; ++i) numbers.AddString(std::to_string(i));
  Controls().enable(kNumber, count > 1);
  read = 1, code = 1;
  // Bit 1 of the access value is the write permission: 5 leaves write off, 7 turns it on.
  write = (map_read_inrom_access() >> 1) & 1;
  err_clear();
  // Read and code always, write as the internal ROM allows: none is the
  // user's choice here.
  for (int id : {kRead, kWrite, kCode}) Controls().enable(id, false);
  CollectRoms();
  int selected = 0;
  if (area_)
    for (size_t i = 0; i < roms.size(); ++i)
      if (roms[i].start.address == area_->start.address && roms[i].end == area_->end) {
        // The position in roms doubles as the position in the number box, so it is limited to the
        // entries that box has.
        selected = std::min(static_cast<int>(i), count - 1);
        break;
      }
  numbers.SetCurSel(selected);
  SelectArea(selected);
  DebShowSettableCounts(Controls());
  return true;
}

// Without any recorded area the whole default ROM range is shown. For a later number there must be
// a first area already, or Add is disabled.
void CSetupMapEmlInRomPage::SelectArea(int index) {
  DialogControls& c = Controls();
  c.enable(kAdd, true);
  const int count = static_cast<int>(roms.size());
  const map_area whole = record({kRomStart, 0, 0}, kRomEnd, 0, kTypeInrom);
  const map_area* shown = &whole;
  if (index > 0) {
    c.enable(kEnd, true);
    if (count >= 2) shown = &roms[1];
    else if (count == 1) shown = &roms[0];
    else c.enable(kAdd, false);
  } else {
    // The first area ends where the ROM ends: only its start moves.
    c.enable(kEnd, false);
    if (count > 0) shown = &roms[0];
  }
  take_range(start, end, *shown);
  exchange(false);
}

// Shrinking the first area releases only its lower part: moving the start from FF0000 to FF8000
// releases FF0000 to FF7FFF. A later area that loses addresses at either end is released whole. An
// area that only grows, or has no record yet, needs no release.
bool CSetupMapEmlInRomPage::ApplyPending() {
  if (!exchange(true)) return false;
  const int index = std::max(numbers.GetCurSel(), 0);
  const map_area fresh = record(start.address(), end.address().address, write ? kRomReadWriteCode : kRomReadCode,
                                kTypeInrom);
  // What the new area no longer covers is released first, and given
  // back when the new area is refused.
  std::optional<map_area> released, original;
  if (index == 0 && !roms.empty()) {
    if (fresh.start.address > roms[0].start.address) {
      released = record({roms[0].start.address, 0, 0}, fresh.start.address - 1, 0, kTypeRelease);
      original = roms[0];
    }
  } else if (index > 0 && index < static_cast<int>(roms.size())) {
    const map_area& old = roms[static_cast<size_t>(index)];
    if (old.start.address < fresh.start.address || fresh.end < old.end) {
      released = record(old.start, old.end, 0, kTypeRelease);
      original = old;
    }
  }
  if (released) map_set_area(&*released);
  if (map_set_area(&fresh) != 0) {
    DebShowPendingMessages();
    if (original) {
      // The refusal has been shown by now, so any error from putting the old area back is cleared.
      map_set_area(&*original);
      err_clear();
    }
    return false;
  }
  refresh_windows();
  // The next change is compared with these records, so they have to be read again after the map
  // has changed.
  CollectRoms();
  DebShowSettableCounts(Controls());
  pending.set(false);
  return true;
}

void CSetupMapEmlInRomPage::OnCommand(int id) {
  if (id == kAdd) ApplyPending();
}

// Picking another number loads that area's range and counts as an edit, so leaving the page
// afterwards raises the pending question.
void CSetupMapEmlInRomPage::OnSelChange(int id) {
  if (id != kNumber) return;
  SelectArea(std::max(numbers.GetCurSel(), 0));
  pending.set(true);
}

// ---- The sheet ----

CSetupAddMapSheet::CSetupAddMapSheet(const map_area* area)
    : DebPropertySheet(kAddMapCaption, Layout::kCloseButton), external(area), inrom(area), area_(area) {
  // The order matters: OnInitDialog() selects the internal-ROM page by its index, 1.
  AddPage(external);
  AddPage(inrom);
}

// The pending marks are cleared last, after the page change, so that a freshly opened sheet has
// nothing to ask about.
bool CSetupAddMapSheet::OnInitDialog() {
  if (!DebPropertySheet::OnInitDialog()) return false;
  if (area_ && map_area_type(*area_) == kTypeInrom) SetActivePage(1);
  external.pending.set(false);
  inrom.pending.set(false);
  return true;
}

// The external page is settled first. If either page cannot be left, the sheet stays open.
bool CSetupAddMapSheet::OnClose() {
  if (!external.pending.Leave([this] { return external.ApplyPending(); })) return false;
  return inrom.pending.Leave([this] { return inrom.ApplyPending(); });
}

// ---- The mirror ----

CSetupMirrorAreaDlg::CSetupMirrorAreaDlg(const map_area* area) : area_(area) { DebRegisterBreakTexts(); }

const ui::DialogSpec& CSetupMirrorAreaDlg::Template() const { return DebTemplate(kTemplateMirror); }

bool CSetupMirrorAreaDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_Radio(dx, {kCopy, kNoCopy}, operation);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CSetupMirrorAreaDlg::OnInitDialog() {
  if (area_) {
    take_range(start, end, *area_);
  } else {
    start.SetEmpty(1), end.SetEmpty(1);
  }
  // The radio index 1 is the mirror without copying, so that is the choice on opening.
  operation = 1;
  exchange(false);
}

// The dialog ends only after the area has been accepted. Bad input or a refused area leaves it
// open for correction.
void CSetupMirrorAreaDlg::OnCommand(int id) {
  if (id != kAdd || !exchange(true)) return;
  const map_area a = record(start.address(), end.address().address, operation == 0 ? kMirrorCopy : kMirror, 0);
  if (map_set_area(&a) != 0) {
    DebShowPendingMessages();
    return;
  }
  refresh_windows();
  end_with = ui::kOk;
}

// The values are read by position: start, end, access bits, type. The first two are required, and
// a missing third or fourth stays 0.
std::optional<map_area> DebMapAreaOf(const ide::DialogRequest& r) {
  if (r.values.size() < 2) return std::nullopt;
  map_area a{};
  a.start.address = static_cast<uint32_t>(r.values[0]);
  a.end = static_cast<uint32_t>(r.values[1]);
  if (r.values.size() > 2) a.kind = r.values[2];
  if (r.values.size() > 3) a.unused[0] = static_cast<uint32_t>(r.values[3]);
  return a;
}
