/*
 * Chooses which data accesses are traced: all, those in set areas, or none, together with two
 * separate on/off choices. The areas live in a table shared through TrcFilterAreas, which the
 * pages edit directly, so the list, the fields and Apply all work on the same entries. Opening a
 * page reads the emulator and derives the mode; SetEntry writes the fields into the table, and
 * OnApply sends it. The base page keeps a copy of the table and puts it back if it closes without
 * an Apply. The model 336 page reuses the editing but has a single area, whose mask field holds an
 * end address.
 */
#include "debugger/windows/analysis_setup/trace/filter_pages.h"

#include <algorithm>
#include <cstdio>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

using namespace trcset;

namespace {

inline constexpr uint32_t k24Bits = 0xFFFFFF, kAskStopTrace = 9359;
// Bits in the area flags of model 336, above the read and write bits 1 and 2; own_bits builds them
// and the page's OnInitDialog reads them.
inline constexpr int kCodeBit = 4, kLoopBit = 0x80;

}  // namespace

// A function-local static, built on first use and kept until the program ends, so changes are seen
// by all pages and stay after a page is gone.
TrcFilterAreaTable& TrcFilterAreas() {
  static TrcFilterAreaTable table{{1}, {2}};
  return table;
}

CAnlTrcNCFltPage::CAnlTrcNCFltPage(int template_id) : DebPropertyPage(template_id) {
  DebRegisterTraceTexts();
  mask.address().address = 0xFFFFFFFF;
  BindReport(kList, list);
  BindCombo(kArea, areas);
}

// Without an Apply the edits are undone from the copy. There is no copy if the dialog was never
// initialised or the memory ran out, and then nothing is restored. The in_use marks are cleared
// after that, as the restore would bring them back.
CAnlTrcNCFltPage::~CAnlTrcNCFltPage() {
  TrcFilterAreaTable& t = TrcFilterAreas();
  if (copy_) {
    if (!applied) std::copy(copy_.get(), copy_.get() + 2, t);
    copy_.reset();
  }
  if (initial_mode != kNone && has_window()) t[0].in_use = t[1].in_use = 0;
}

bool CAnlTrcNCFltPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebAddress(dx, kMask, mask);
  if (save) area_index = areas.GetCurSel();
  else areas.SetCurSel(area_index);
  // The radio index is the value itself, so the order of the ids has to agree with kAll, kSetAreas
  // and kNone. In the two groups below, 0 means on.
  DDX_Radio(dx, {kModeAll, kModeSet, kModeNone}, data_mode);
  DDX_Radio(dx, {kSecondOn, kSecondOff}, second_kind);
  DDX_Radio(dx, {kCodeOn, kCodeOff}, instruction);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

bool CAnlTrcNCFltPage::OnInitDialog() {
  areas.ResetContent();
  areas.AddString("1");
  areas.AddString("2");
  list = CReportListCtrl{};
  for (int header : {9307, 9056, 9315, 9058}) list.InsertColumn(DebDialogText(header), AnlListWidth(header == 9307 ? 70 : 80));
  int v = 0;
  // The engine's flag and the radio index run opposite ways: flag 1 selects button 0, on.
  if (trc_get_area_code_flag(&v) == 0) instruction = v == 1 ? 0 : 1;
  else output();
  if (trc_get_area_data_flag(&v) == 0) second_kind = v == 1 ? 0 : 1;
  else output();
  // The emulator's areas are collected here first, because the mode must be known before the
  // shared table may be changed.
  TrcFilterArea local[2] = {{1}, {2}};
  int all_flags = 0;
  bool everything = false;
  for (int i = 0; i < 2; ++i) {
    uint32_t m = 0, f = 0;
    if (trc_get_data_area(i, &local[i].address, &m, &f) != 0) {
      output();
      continue;
    }
    local[i].mask = m;
    local[i].flags = static_cast<int>(f);
    all_flags |= static_cast<int>(f);
    // An area counts as used if it has the read or the write bit; address and mask are then cut to
    // 24 bits.
    if (f & 3) {
      local[i].in_use = 1;
      local[i].address.address &= k24Bits;
      local[i].mask &= k24Bits;
      // The area of every access is the mode, not an area of the list.
      if (local[i].address.address == 0 && local[i].mask == 0 && (f & 3) == 3) everything = true, local[i].in_use = 0;
    }
  }
  // No read or write bit in either area means none. An area covering everything decides for all,
  // even if the other area is in use too.
  data_mode = !(all_flags & 3) ? kNone : everything ? kAll : kSetAreas;
  TrcFilterAreaTable& t = TrcFilterAreas();
  // In mode none the table is left alone, so areas entered earlier are still offered when the user
  // switches to set areas.
  if (data_mode != kNone)
    for (int i = 0; i < 2; ++i) {
      if (local[i].in_use) t[i] = local[i];
      else t[i].in_use = 0;
    }
  initial_mode = data_mode;
  // The nothrow form gives null instead of an exception; the page then reports the error and works
  // on without a way to undo. The copy is taken after the merge above, so an undo returns to the
  // state read from the emulator.
  copy_.reset(new (std::nothrow) TrcFilterArea[2]);
  if (copy_) std::copy(t, t + 2, copy_.get());
  else err_push(kErrNoMemory), output();
  FillList();
  Exchange(false);
  LoadSelected();
  EnableByMode();
  changed = false;
  return true;
}

void CAnlTrcNCFltPage::FillList() {
  list.DeleteAllItems();
  TrcFilterAreaTable& t = TrcFilterAreas();
  for (int i = 0; i < 2; ++i) {
    if (!t[i].in_use) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%1d", t[i].number);
    const int row = list.InsertItem(text);
    list.SetItemText(row, 1, address_text(t[i].address.address));
    std::snprintf(text, sizeof text, "%06X", t[i].mask);
    list.SetItemText(row, 2, text);
    list.SetItemText(row, 3, attribute_text(t[i].flags));
    // Unused areas have no row, so row and table index can differ: if area 2 alone is in use, it
    // is row 0 with item data 1. Selections must be translated through the item data.
    list.SetItemData(row, static_cast<uint32_t>(i));
  }
  Controls().enable(kDelete, data_mode == kSetAreas && list.GetSelectedCount() > 0);
}

void CAnlTrcNCFltPage::LoadSelected() {
  if (list.GetItemCount() == 0) return;
  const std::vector<int> sel = list.GetSelectedItems();
  // Without a selection the first row is loaded. The fields keep their values when the list is
  // empty.
  const TrcFilterArea& e = TrcFilterAreas()[list.GetItemData(sel.empty() ? 0 : sel.front())];
  area_index = e.number - 1;
  address.address() = e.address;
  mask.address().address = e.mask;
  read = e.flags & 1;
  write = (e.flags >> 1) & 1;
  Exchange(false);
}

void CAnlTrcNCFltPage::EnableByMode() {
  DialogControls& c = Controls();
  // Relies on the control ids from kAreaGroup to kList being consecutive.
  for (int id = kAreaGroup; id <= kList; ++id) c.enable(id, data_mode == kSetAreas);
  if (one_area()) c.enable(kArea, false);
  // Comes after the loop because deleting also needs a selected row.
  c.enable(kDelete, data_mode == kSetAreas && list.GetSelectedCount() > 0);
}

// Stores the fields in the shared table, not in the emulator. An area index outside 0 and 1, as
// with no selection, is refused. With a single area the index is ignored and entry 0 is used.
bool CAnlTrcNCFltPage::SetEntry() {
  if (area_index < 0 || area_index > 1) return false;
  TrcFilterArea& e = TrcFilterAreas()[one_area() ? 0 : area_index];
  e.in_use = 1;
  e.address = address.address();
  e.mask = mask.address().address;
  // Read is bit 0 and write bit 1, so both give 3. Other bits in the old flags are dropped.
  e.flags = read | (write << 1);
  FillList();
  changed = false;
  return true;
}

bool CAnlTrcNCFltPage::ApplyPending() {
  if (!Exchange(true)) return true;
  return SetEntry();
}

void CAnlTrcNCFltPage::OnCommand(int id) {
  DialogControls& c = Controls();
  if (id == kModeAll || id == kModeSet || id == kModeNone) {
    if (Exchange(true)) EnableByMode();
    else Exchange(false);
  } else if (id == kRead || id == kWrite) {
    // One of read and write stays on: the box clicked off turns back on.
    int& mine = id == kRead ? read : write;
    const int other = id == kRead ? write : read;
    // A box may go on at any time, but off only while the other is on. With read 1 and write 0, a
    // click on read changes nothing, and the text written below puts the tick back.
    const bool toggles = mine == 0 || other == 1;
    if (toggles) mine = !mine;
    c.text[id] = DebCheckText(mine != 0);
    if (toggles) {
      changed = true;
      SetDefaultButton(kSet);
    }
  } else if (id == kSet) {
    if (Exchange(true)) SetEntry();
  } else if (id == kDelete) {
    for (std::vector<int> sel = list.GetSelectedItems(); !sel.empty(); sel = list.GetSelectedItems()) {
      TrcFilterAreas()[list.GetItemData(sel.front())].in_use = 0;
      FillList();
    }
    Exchange(false);
  }
}

void CAnlTrcNCFltPage::OnSelChange(int id) {
  if (id == kArea) {
    changed = true;
    SetDefaultButton(kSet);
  } else if (id == kList) {
    Controls().enable(kDelete, data_mode == kSetAreas && list.GetSelectedCount() > 0);
    // The fields now show a stored area, so there is no pending entry and changed is reset.
    LoadSelected();
    changed = false;
  }
}

void CAnlTrcNCFltPage::OnEditChange(int id) {
  if (id != kAddress && id != kMask) return;
  changed = true;
  SetDefaultButton(kSet);
}

bool CAnlTrcNCFltPage::OnKillActive() {
  DebPendingEntry entry(*this, kSet);
  // Edited fields matter in the set-areas mode alone; in the other modes they are disabled.
  entry.set(changed && data_mode == kSetAreas);
  if (!entry.Leave([this] { return ApplyPending(); })) return false;
  changed = false;
  return true;
}

// Common way out of Apply after an engine error; the false is passed on by the caller.
bool CAnlTrcNCFltPage::failed() {
  output();
  make_active(*this);
  return false;
}

// With both choices on the result is 0x84, with neither 0.
int CAnlTrcNCFltPage::own_bits() const { return (instruction == 0 ? kCodeBit : 0) | (second_kind == 0 ? kLoopBit : 0); }

// Sends the two on/off choices first, then the areas according to the mode. An engine error stops
// it there, and applied stays as it was, so a first failed Apply still lets the destructor undo
// the table.
bool CAnlTrcNCFltPage::OnApply() {
  if (!Exchange(true)) return false;
  mark_applied(*this);
  if (trc_set_area_code(instruction == 0) != 0 || trc_set_area_data(second_kind == 0) != 0) return failed();
  TrcFilterAreaTable& t = TrcFilterAreas();
  const deb_addr zero{};
  if (data_mode == kSetAreas) {
    // Both areas are sent, as one that was deleted from the list has to be cleared in the emulator
    // too.
    for (int i = 0; i < 2; ++i) {
      const int r = t[i].in_use ? trc_set_data_area(i, &t[i].address, t[i].mask, static_cast<uint32_t>(t[i].flags))
                                : trc_clear_data_area(i);
      if (r != 0) return failed();
    }
  } else if (data_mode == kNone) {
    // Nothing needs clearing if the emulator was already without areas.
    if (initial_mode != kNone && (trc_clear_data_area(0) != 0 || trc_clear_data_area(1) != 0)) return failed();
  } else if (initial_mode != kAll) {
    // Address 0, mask 0 and flags 3 are the same pattern that OnInitDialog recognises as every
    // access.
    if (trc_set_data_area(0, &zero, 0, 3) != 0) return failed();
    if (t[1].in_use && trc_set_data_area(1, &t[1].address, t[1].mask, static_cast<uint32_t>(t[1].flags)) != 0)
      return failed();
  }
  // From now on this is the emulator's mode, and a second Apply compares against it. The applied
  // mark keeps the destructor from undoing the table.
  initial_mode = data_mode;
  applied = true;
  return DebPropertyPage::OnApply();
}

// ---- Model 336: one start-to-end area ----

CAnlTrcEQ7098FltPage::CAnlTrcEQ7098FltPage() : CAnlTrcNCFltPage(kTemplateTrcEQ7098FltPage) {}

CAnlTrcEQ7098FltPage::~CAnlTrcEQ7098FltPage() = default;

bool CAnlTrcEQ7098FltPage::OnInitDialog() {
  areas.ResetContent();
  areas.AddString("1");
  list = CReportListCtrl{};
  for (int header : {9307, 9397, 9398, 9058}) list.InsertColumn(DebDialogText(header), AnlListWidth(header == 9307 ? 70 : 80));
  TrcFilterArea& e = TrcFilterAreas()[0];
  TrcFilterArea local{1};
  uint32_t end = 0, f = 0;
  bool everything = false;
  if (trc_get_data_area(0, &local.address, &end, &f) != 0) {
    output();
  } else {
    // Here both choices come from the flags of the one area, not from separate engine calls as on
    // the base page.
    instruction = f & kCodeBit ? 0 : 1;
    second_kind = f & kLoopBit ? 0 : 1;
    if (f & 3) {
      local.in_use = 1;
      local.address.address &= k24Bits;
      local.mask = end & k24Bits;
      local.flags = static_cast<int>(f & 3);
      // The second value is an end address, so every access is 0 to 0xFFFFFF with read and write;
      // on the base page the same thing has mask 0.
      everything = local.address.address == 0 && local.mask == k24Bits && (f & 3) == 3;
    }
  }
  data_mode = !(f & 3) ? kNone : everything ? kAll : kSetAreas;
  if (data_mode != kNone) {
    if (local.in_use) {
      e = local;
      // The area of every access is the mode, not an area of the list.
      if (everything) e.in_use = 0;
      // The fields are filled here because LoadSelected does nothing when the list is empty, as it
      // is for the area of every access.
      address.address() = local.address;
      mask.address().address = local.mask;
      read = local.flags & 1;
      write = (local.flags >> 1) & 1;
    } else {
      e.in_use = 0;
    }
  }
  initial_mode = data_mode;
  area_index = 0;
  FillList();
  Exchange(false);
  LoadSelected();
  EnableByMode();
  changed = false;
  return true;
}

bool CAnlTrcEQ7098FltPage::ApplyPending() {
  if (Exchange(true)) SetEntry();
  return true;
}

bool CAnlTrcEQ7098FltPage::OnApply() {
  if (!Exchange(true)) return false;
  mark_applied(*this);
  // The question comes before anything is sent, so a cancel leaves the emulator's filter
  // unchanged. It is asked only if all three conditions hold during a run.
  if (fpga() && running() && CallWvdi16TrcReadTrcEffective() == 0) {
    if (DebMessageBoxOkCancel(kAskStopTrace, 0) != ide::kAnswerOk) return false;
    CallWvdi16TrcSetTrcCtrlMode(1);
  }
  TrcFilterArea& e = TrcFilterAreas()[0];
  const deb_addr zero{};
  const uint32_t bits = static_cast<uint32_t>(own_bits());
  int r = 0;
  if (data_mode == kAll) {
    r = trc_set_data_area(0, &zero, k24Bits, 3 | bits);
  } else if (data_mode == kSetAreas) {
    // The read and write bits stay, and the two choices are set afresh: flags 3 with bits 0x84
    // become 0x87.
    e.flags = (e.flags & 3) | static_cast<int>(bits);
    r = e.in_use ? trc_set_data_area(0, &e.address, e.mask, static_cast<uint32_t>(e.flags)) : trc_clear_data_area(0);
  } else {
    // Mode none still sends an area, since the two choices travel in its flags. Without the read
    // and write bits it is read back as none the next time. For the same reason the former mode is
    // not consulted here, unlike on the base page.
    r = trc_set_data_area(0, &zero, k24Bits, bits);
  }
  if (r != 0) return failed();
  initial_mode = data_mode;
  applied = true;
  return DebPropertyPage::OnApply();
}
