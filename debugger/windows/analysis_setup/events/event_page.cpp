#include "debugger/windows/analysis_setup/events/event_page.h"

#include <cstdio>
#include <new>

#include "common/i64/i64.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kCommandEvents = 35600;
inline constexpr uint32_t kAskApply = 8360, kErrNoMemory = 264;
inline constexpr uint32_t kAddressBits = 0xFFFFFF, kDataMaskAll = 0xFFFFFFFF, kPassMax = 65535;
inline constexpr size_t kLineLength = 2048;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2, kAccessCode = 4;

// The access bits of each entry; the modify entry has none.
inline constexpr int32_t kAccessBits[] = {kAccessCode, kAccessRead, kAccessWrite, kAccessRead | kAccessCode,
                                          kAccessRead | kAccessWrite, 0};

DebValue byte_value(int size) {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = 16;
  v.SetSize(static_cast<uint32_t>(size));
  return v;
}

int access_entry(const EventRecord& e) {
  if (e.marked) return CAnlEvtPage::kModify;
  const uint32_t a = e.access;
  if (a & kAccessCode) return a & kAccessRead ? CAnlEvtPage::kReadCode : CAnlEvtPage::kCode;
  if ((a & (kAccessRead | kAccessWrite)) == (kAccessRead | kAccessWrite)) return CAnlEvtPage::kReadWrite;
  if (a & kAccessRead) return CAnlEvtPage::kRead;
  if (a & kAccessWrite) return CAnlEvtPage::kWrite;
  return CAnlEvtPage::kCode;
}

EventRecord default_event(int number) {
  EventRecord e{};
  e.number = number;
  addr_clear(&e.address);
  e.address_mask = kAddressBits;
  e.data_mask = i64_from_uint(0xFFFF);
  e.access = kAccessCode;
  e.data_size = 1;
  e.probe_mask = 0xFF;
  e.pass_count = 1;
  return e;
}

std::string formatted(DebValue v, uint32_t low, uint32_t high) {
  v.SetI64(0, low, high);
  return v.Format();
}

}  // namespace

CAnlEvtPage::CAnlEvtPage() : DebPropertyPage(kTemplateEventPage) {
  DebRegisterAnalysisTexts();
  title = DebDialogText(kEventSheetCaption);
  BindReport(kList, list);
  BindCombo(kAccess, access);
  BindCombo(kLength, length);
  BindCombo(kNumber, numbers);
  pass_count = DebValue::InitInt(0, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = kPassMax;
  for (CDebValueBuffer* t : {&mask_text, &data_text, &data_mask_text, &probe_text, &probe_mask_text}) t->required = 0;
}

bool CAnlEvtPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_Check(dx, kNot, negate);
  DDX_DebRequiredText(dx, kMask, mask_text);
  DDX_DebRequiredText(dx, kData, data_text);
  DDX_DebRequiredText(dx, kDataMask, data_mask_text);
  DDX_DebRequiredText(dx, kProbe, probe_text);
  DDX_DebRequiredText(dx, kProbeMask, probe_mask_text);
  // No chip offers the pass count: its field stays hidden, and an event the
  // emulator lists with none (0) must not make every read of the fields
  // fail on a field the user cannot reach. The event's own count goes back.
  if (!save || Controls().is_shown(kPass)) DDX_DebValue(dx, kPass, pass_count);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CAnlEvtPage::ShowByCapability() {
  EventCaps caps{};
  if (evt_chip_caps(&caps) != 0) DebShowPendingMessages();
  DialogControls& c = Controls();
  const bool normal = run_is_normal() == 1;
  err_clear();
  const auto show = [&c](std::initializer_list<int> ids, bool on) {
    for (int id : ids) c.show(id, on);
  };
  show({kAddressLabel, kAddress, kSymbol}, caps.address);
  show({kMaskLabel, kMask}, caps.address_mask);
  show({kDataLabel, kData}, caps.data && normal);
  show({kDataMaskLabel, kDataMask}, caps.data_mask && normal);
  show({kNot}, caps.data_negation && normal);
  show({kAccessLabel, kAccess}, caps.access);
  show({kLengthLabel, kLength}, caps.data_size);
  show({kPassLabel, kPass}, caps.pass_count);
  show({kProbeLabel, kProbe, kProbeMaskLabel, kProbeMask}, caps.probe);
}

bool CAnlEvtPage::OnInitDialog() {
  if (CDebCore* core = DebGetCore()) {
    const SetupFont& f = core->setup().font(SetupFontRole::kFixed);
    list.font_face = f.face;
    list.font_tenths = f.tenths;
  }
  ShowByCapability();
  highest = evt_code_max();
  numbers.ResetContent();
  for (int n = 1; n <= highest; ++n) numbers.AddString(std::to_string(n));
  length.ResetContent();
  length.AddString(DebDialogText(9004));
  length.AddString(DebDialogText(9008));
  access.ResetContent();
  access.AddString(DebDialogText(9070));
  if (run_is_normal() == 1) {
    const std::string read = DebDialogText(9022);
    access.AddString(read);
    access.AddString(DebDialogText(9024));
    access.AddString(read + " " + DebDialogText(9070));
    access.AddString(read + " " + DebDialogText(9024));
    access.AddString(DebDialogText(9076));
  }
  err_clear();
  FillList();
  LoadEvent(1);
  changed = false;
  return true;
}

void CAnlEvtPage::FillList() {
  // The list is made again: its one column carries the header of the day.
  const std::string face = list.font_face;
  const int tenths = list.font_tenths;
  list = CReportListCtrl{};
  list.font_face = face;
  list.font_tenths = tenths;
  char line[kLineLength + 1] = {};
  evt_list_header(line, sizeof line);
  list.InsertColumn(line, 0);
  row_numbers.clear();
  for (int n = 1; n <= highest; ++n) {
    EventRecord e{};
    const int r = evt_get(n, &e);
    if (r == -1) {
      DebShowPendingMessages();
      break;
    }
    if (r != 0) continue;
    evt_line_text(&e, line);
    const int row = list.InsertItem(line);
    list.SetItemData(row, static_cast<uint32_t>(n));
    row_numbers.push_back(static_cast<uint16_t>(n));
  }
  err_clear();
  Exchange(false);
  UpdateButtons();
}

void CAnlEvtPage::LoadEvent(int number) {
  if (number < 0 || number > highest) number = 1;
  EventRecord e{};
  if (const int r = evt_get(number, &e); r != 0) {
    if (r == -1) DebShowPendingMessages();
    err_clear();
    e = default_event(number);
  }
  numbers.SetCurSel(number - 1);
  address.address() = e.address;
  const int size = e.data_size == 1 ? 2 : 1;
  length.SetCurSel(e.data_size == 1 ? 1 : 0);
  DebValue mask;
  mask.address().address = e.address_mask;
  mask_text.text = e.has_address_mask ? mask.Format() : "";
  if (e.has_data) {
    data_text.text = formatted(byte_value(size), e.data.low, e.data.high);
    if (e.has_data_mask) data_mask_text.text = formatted(byte_value(size), e.data_mask.low, e.data_mask.high);
  } else {
    data_text.text.clear();
    data_mask_text.text.clear();
  }
  if (e.has_probe) {
    probe_text.text = formatted(byte_value(1), e.probe_value, 0);
    probe_mask_text.text = formatted(byte_value(1), e.probe_mask, 0);
  } else {
    probe_text.text.clear();
    probe_mask_text.text.clear();
  }
  pass_count.SetInt(static_cast<uint32_t>(e.pass_count));
  std::string symbol = AnlSymbolText(e.address.address);
  if (symbol.empty()) symbol = "No symbol";
  Controls().text[kSymbol] = symbol;
  const int entry = access_entry(e);
  access.SetCurSel(entry < access.GetCount() ? entry : 0);
  negate = e.data_negated;
  Exchange(false);
  AccessChanged();
}

void CAnlEvtPage::AccessChanged() {
  if (!Exchange(true)) return;
  DialogControls& c = Controls();
  const bool modify = access.GetCurSel() == kModify;
  for (int id : {kMaskLabel, kMask, kDataLabel, kData, kDataMaskLabel, kDataMask, kNot, kPassLabel, kPass,
                 kProbeLabel, kProbe, kProbeMaskLabel, kProbeMask})
    c.enable(id, !modify);
  ShowByCapability();
  Exchange(false);
  changed = true;
  SetDefaultButton(kSet);
}

void CAnlEvtPage::UpdateButtons() {
  DialogControls& c = Controls();
  const bool rows = list.GetItemCount() > 0, selected = list.GetSelectedCount() > 0;
  c.enable(kDeleteAll, rows);
  for (int id : {kDelete, kEnable, kDisable}) c.enable(id, rows && selected);
}

bool CAnlEvtPage::BuildEvent(EventRecord& r) {
  if (!Exchange(true)) return false;
  EventCaps caps{};
  if (evt_chip_caps(&caps) != 0) {
    DebShowPendingMessages();
    return false;
  }
  r = EventRecord{};
  r.has_address = caps.address;
  r.has_address_mask = caps.address_mask;
  r.has_data = caps.data;
  r.has_data_mask = caps.data_mask;
  r.has_access = caps.access;
  r.data_size = caps.data_size;
  r.has_probe = caps.probe;
  r.number = numbers.GetCurSel() + 1;
  r.enabled = 1;
  r.address = address.address();
  const int entry = access.GetCurSel();
  if (entry == kModify) {
    r.marked = 1;
    r.has_access = 0;
    r.has_address_mask = r.has_data = r.has_data_mask = r.has_probe = 0;
  } else if (entry >= 0 && entry < kModify) {
    r.access = static_cast<uint32_t>(kAccessBits[entry]);
  } else {
    r.has_access = 0;
  }
  const auto refuse = [this](int field) {
    DebShowPendingMessages();
    FocusControl(field);
    FocusOn(field);
    return false;
  };
  const bool modify = entry == kModify;
  // Address mask: an empty field masks every address bit there is.
  if (modify || mask_text.text.empty()) {
    r.address_mask = caps.address ? kAddressBits : 0;
  } else if (caps.address_mask) {
    DebValue mask;
    if (mask.ParseAddress(mask_text.text) != 0) return refuse(kMask);
    r.address_mask = mask.address().address;
  } else {
    r.address_mask = caps.address ? kAddressBits : 0;
  }
  const int size = length.GetCurSel() > 0 ? 2 : 1;
  if (caps.data && !modify) {
    if (data_text.text.empty()) {
      r.has_data = r.has_data_mask = 0;
      r.data = r.data_mask = i64_from_uint(0);
    } else {
      DebValue data = byte_value(size);
      if (data.Parse(data_text.text) != 0) return refuse(kData);
      r.data = data.GetAsI64();
      if (caps.data_mask && !data_mask_text.text.empty()) {
        DebValue m = byte_value(size);
        if (m.Parse(data_mask_text.text) != 0) return refuse(kDataMask);
        r.data_mask = m.GetAsI64();
      } else {
        // Data without a mask compares every bit.
        r.data_mask = i64_from_uint(kDataMaskAll);
      }
    }
  } else {
    r.data = r.data_mask = i64_from_uint(0);
    r.has_data_mask = 0;
  }
  if (caps.probe && !modify) {
    if (probe_text.text.empty()) {
      r.has_probe = 0;
      r.probe_value = r.probe_mask = 0;
    } else {
      DebValue v = byte_value(1);
      if (v.Parse(probe_text.text) != 0) return refuse(kProbe);
      r.probe_value = static_cast<uint8_t>(v.GetAsI64().low);
      r.probe_mask = 0xFF;
      if (!probe_mask_text.text.empty()) {
        DebValue m = byte_value(1);
        if (m.Parse(probe_mask_text.text) != 0) return refuse(kProbeMask);
        r.probe_mask = static_cast<uint8_t>(m.GetAsI64().low);
      }
    }
  }
  r.data_negated = modify ? 0 : negate;
  r.pass_count = static_cast<int32_t>(pass_count.GetInt() & 0xFFFF);
  r.data_size = length.GetCurSel() > 0 ? 1 : 0;
  return true;
}

bool CAnlEvtPage::ApplyPending() {
  EventRecord r{};
  if (!BuildEvent(r)) return false;
  if (evt_set(&r) != 0) {
    DebShowPendingMessages();
    FillList();
    return false;
  }
  FillList();
  changed = false;
  return true;
}

void CAnlEvtPage::ForSelected(int (*operation)(int32_t, const int32_t*)) {
  std::vector<int32_t> picked;
  try {
    picked.reserve(static_cast<size_t>(list.GetItemCount()));
  } catch (const std::bad_alloc&) {
    err_push(kErrNoMemory);
    DebShowPendingMessages();
    return;
  }
  for (int row : list.GetSelectedItems()) picked.push_back(static_cast<int32_t>(list.GetItemData(row) & 0xFFFF));
  if (!picked.empty() && operation(static_cast<int32_t>(picked.size()), picked.data()) != 0) DebShowPendingMessages();
  FillList();
}

void CAnlEvtPage::OnCommand(int id) {
  switch (id) {
    case kSet: ApplyPending(); break;
    case kEnable: ForSelected(evt_enable); break;
    case kDisable: ForSelected(evt_disable); break;
    case kDelete: ForSelected(evt_cancel); break;
    case kDeleteAll:
      if (evt_cancel(-1, nullptr) != 0) DebShowPendingMessages();
      FillList();
      break;
    case kNot:
      changed = true;
      SetDefaultButton(kSet);
      break;
    default: break;
  }
}

void CAnlEvtPage::OnSelChange(int id) {
  if (id == kNumber) {
    LoadEvent(numbers.GetCurSel() + 1);
  } else if (id == kAccess) {
    AccessChanged();
  } else if (id == kLength) {
    changed = true;
    SetDefaultButton(kSet);
  } else if (id == kList) {
    UpdateButtons();
    if (list.GetItemCount() > 0) {
      const std::vector<int> rows = list.GetSelectedItems();
      LoadEvent(rows.empty() ? 1 : static_cast<int>(list.GetItemData(rows.front())));
    }
    changed = false;
  }
}

void CAnlEvtPage::OnEditChange(int id) {
  (void)id;
  changed = true;
  SetDefaultButton(kSet);
}

bool CAnlEvtPage::OnKillActive() { return Exchange(true); }

bool CAnlEvtPage::OnApply() {
  if (!Exchange(true)) return false;
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return true;
}

// ---- The sheet ----

CAnlEvtSheet::CAnlEvtSheet() : DebPropertySheet(kEventSheetCaption, Layout::kCloseButton) {
  if (DebIsCommandEnabled(kCommandEvents)) AddPage(page);
}

bool CAnlEvtSheet::OnClose() {
  if (page.changed) {
    switch (DebMessageBoxYesNoCancel(kAskApply, 0)) {
      case ide::kAnswerYes:
        if (!page.ApplyPending()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  page.changed = false;
  return true;
}
