#include "debugger/windows/sheets/environment/area_pages.h"

#include <cstdio>
#include <functional>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/sheets/environment/env_pages.h"
#include "debugger/windows/sheets/environment/env_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328;
inline constexpr int kTitleDebugArea = 8230, kTitleRealtimeArea = 8258;
inline constexpr int kTextCode = 9070, kTextRead = 9022, kTextWrite = 9024;
inline constexpr uint32_t kAskApplyChanges = 8360, kErrParameter = 6;
inline constexpr uint32_t kNotSet = 0xFFFFFFFFu, kHighestAddress = 0xFFFFFF;
inline constexpr uint32_t kRealtimeAreaBytes = 256;
inline constexpr int kLineSize = 128;

std::string number_text(int n) { return std::to_string(n); }

void refuse_parameter() {
  err_push(kErrParameter);
  DebShowPendingMessages();
}

// Leaving a page with an edit not taken over by Set: 8360; Yes sets it
// (false: stay), No drops it (the fields show the table again), Cancel
// stays. The question comes before the fields are read, so a value Set
// would refuse is asked about too.
bool may_leave(const std::function<bool()>& apply, const std::function<void()>& drop) {
  switch (DebMessageBoxYesNoCancel(kAskApplyChanges, 0)) {
    case ide::kAnswerYes: return apply();
    case ide::kAnswerNo: drop(); return true;
    default: return false;
  }
}

// One column as wide as the list, in the fixed font the engine's lines
// are aligned for.
inline constexpr int kListWidth = 340;
void reset_list(CReportListCtrl& list, CDebCore& core, const char* header) {
  list = CReportListCtrl{};
  const SetupFont& f = core.setup().font(SetupFontRole::kFixed);
  list.font_face = f.face;
  list.font_tenths = f.tenths;
  list.InsertColumn(header, kListWidth);
}

// The real-time start: a 24-bit address, shown in hexadecimal; a larger
// one fails the field with message 6.
DebValue start_value() {
  DebValue d = DebValue::InitInt(0, 0);
  d.SetSize(4);
  d.radix = 16;
  d.range_check = 1;
  d.range_min = 0;
  d.range_max = kHighestAddress;
  return d;
}

// The bank: the address bits 16 to 23. It is read as a long, so that a
// number above 255 is refused rather than cut to its low byte.
DebValue bank_value() {
  DebValue d = DebValue::InitInt(0, 1);
  d.SetSize(4);
  d.range_check = 1;
  d.range_min = 0;
  d.range_max = 255;
  return d;
}

}  // namespace

// ---- Debug areas ----

CSetupEnvDbgPage::CSetupEnvDbgPage() : DebPropertyPage(kTemplateEnvDebugArea), bank(bank_value()) {
  title = DebEnvText(kTitleDebugArea);
  BindCombo(kArea, areas);
  BindCombo(kAttribute, attributes);
  BindReport(kList, list);
}

bool CSetupEnvDbgPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kBank, bank);
  if (!save) {
    // Shown as the list shows it: two hexadecimal digits, with the radix
    // the field is read back in.
    char text[8];
    std::snprintf(text, sizeof text, "H'%02X", bank.GetInt() & 0xFF);
    Controls().text[kBank] = text;
  }
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvDbgPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  modified = false;
  const int32_t m = CallWvdiEnvGetMonitorID();
  fixed_pair_ = m == kModel328 || m == kModel320;
  count = brkmap_count();
  areas.ResetContent();
  for (int i = fixed_pair_ ? 3 : 1; i <= count; ++i) areas.AddString(number_text(i));
  attributes.ResetContent();
  attributes.AddString(DebEnvText(kTextCode));
  // Data accesses break only in the normal run mode.
  if (run_is_normal() == 1) {
    attributes.AddString(DebEnvText(kTextRead));
    attributes.AddString(DebEnvText(kTextWrite));
    attributes.AddString(DebEnvText(kTextRead) + " " + DebEnvText(kTextWrite));
  }
  Controls().show(kAttribute, !fixed_pair_);
  Controls().show(kAttributeLabel, !fixed_pair_);
  char header[kLineSize] = "";
  brkmap_header(header, sizeof header);
  reset_list(list, *core, header);
  table.assign(static_cast<size_t>(count), std::nullopt);
  for (int i = 1; i <= count; ++i) {
    WvdiMapRecord r{};
    if (brkmap_get(&r, i) == 0) table[static_cast<size_t>(i - 1)] = r;
    else err_clear();
  }
  RefreshAreaList(1);
  return true;
}

void CSetupEnvDbgPage::RefreshAreaList(int area) {
  list.DeleteAllItems();
  const int chosen = fixed_pair_ ? area + 2 : area;
  for (int i = 1; i <= count; ++i) {
    const std::optional<WvdiMapRecord>& r = table[static_cast<size_t>(i - 1)];
    if (!r) continue;
    char line[kLineSize] = "";
    brkmap_line(i, &*r, line, sizeof line);
    const int row = list.InsertItem(line);
    list.SetItemData(row, static_cast<uint32_t>(i));
    if (i == chosen) list.SetSelected(row, true);
  }
  const std::optional<WvdiMapRecord>* r =
      chosen >= 1 && chosen <= count ? &table[static_cast<size_t>(chosen - 1)] : nullptr;
  if (r && *r) {
    bank.SetInt(((*r)->start.address >> 16) & 0xFF);
    const int32_t a = (*r)->kind;
    attributes.SetCurSel((a & kCode) ? 0 : (a & kReadWrite) == kReadWrite ? 3 : (a & kRead) ? 1 : (a & kWrite) ? 2 : 0);
  } else {
    bank.SetInt(0);
    attributes.SetCurSel(0);
  }
  areas.SetCurSel(area - 1);
  exchange(false);
}

bool CSetupEnvDbgPage::ApplyPending() {
  if (!exchange(true)) return false;
  const uint32_t number = bank.GetInt() & 0xFFFF;
  if (number >= 256) {
    refuse_parameter();
    return false;
  }
  const int s = areas.GetCurSel();
  const int edited_area = fixed_pair_ ? s + 3 : s + 1;
  uint32_t start = 0, end = 0;
  if (fixed_pair_) {
    start = (number & 0xF0) << 16;
    end = start + 0xFFFFF;
    // The first area holding the new start must be the one edited: a
    // window may not begin inside another (the fixed ones among them).
    for (int i = 1; i <= count; ++i) {
      const std::optional<WvdiMapRecord>& r = table[static_cast<size_t>(i - 1)];
      if (!r || r->kind == 0) continue;
      if (r->start.address <= start && start <= r->end) {
        if (i == edited_area) break;
        refuse_parameter();
        return false;
      }
    }
  } else {
    start = (number & 0xF8) << 16;
    end = start + 0x7FFFF;
  }
  const int c = fixed_pair_ ? 0 : attributes.GetCurSel();
  const int32_t attribute = c >= 1 && c <= 3 ? c : kCode;
  if (s >= 0 && edited_area <= count) {
    WvdiMapRecord r{};
    r.start.address = start;
    r.end = end;
    r.kind = attribute;
    table[static_cast<size_t>(edited_area - 1)] = r;
  }
  SetModified(true);
  RefreshAreaList(s + 1);
  modified = false;
  return true;
}

void CSetupEnvDbgPage::edited() {
  modified = true;
  SetDefaultButton(kSet);
}

void CSetupEnvDbgPage::OnCommand(int id) {
  if (id == kSet) ApplyPending();
}

void CSetupEnvDbgPage::OnSelChange(int id) {
  if (id == kArea) {
    RefreshAreaList(areas.GetCurSel() + 1);
    edited();
  } else if (id == kAttribute) {
    edited();
  } else if (id == kList) {
    const std::vector<int> rows = list.GetSelectedItems();
    if (rows.empty()) return;
    const int area = static_cast<int>(list.GetItemData(rows.front()));
    if (fixed_pair_ && area <= 2) return;
    const std::optional<WvdiMapRecord>& r = table[static_cast<size_t>(area - 1)];
    if (!r) return;
    bank.SetInt((r->start.address >> 16) & 0xFF);
    attributes.SetCurSel((r->kind & kCode) ? 0 : r->kind & kReadWrite);
    areas.SetCurSel(fixed_pair_ ? area - 3 : area - 1);
    exchange(false);
    modified = false;
  }
}

void CSetupEnvDbgPage::OnEditChange(int id) {
  if (id == kBank) edited();
}

bool CSetupEnvDbgPage::OnKillActive() {
  if (!modified) return exchange(true);
  if (!may_leave([this] { return ApplyPending(); }, [this] { RefreshAreaList(areas.GetCurSel() + 1); })) return false;
  modified = false;
  return true;
}

bool CSetupEnvDbgPage::OnApply() {
  if (!exchange(true)) return false;
  for (int i = 1; i <= count; ++i) {
    const std::optional<WvdiMapRecord>& r = table[static_cast<size_t>(i - 1)];
    if (!r) continue;
    if (brkmap_set(&*r, i) != 0) {
      DebShowPendingMessages();
      return false;
    }
  }
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return DebPropertyPage::OnApply();
}

// ---- Real-time memory areas ----

CSetupEnvRMemPage::CSetupEnvRMemPage() : DebPropertyPage(kTemplateEnvRealtimeArea), start(start_value()) {
  title = DebEnvText(kTitleRealtimeArea);
  BindCombo(kArea, areas);
  BindReport(kList, list);
}

bool CSetupEnvRMemPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kStart, start);
  DDX_Check(dx, kCopy, copy);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvRMemPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  modified = false;
  count = rtmem_area_count();
  areas.ResetContent();
  for (int i = 1; i <= count; ++i) areas.AddString(number_text(i));
  copy = core->emulator_environment().realtime_copy();
  char header[kLineSize] = "";
  rtmem_header(header, sizeof header);
  reset_list(list, *core, header);
  table.assign(static_cast<size_t>(count), std::nullopt);
  for (int i = 0; i < count; ++i) {
    deb_addr a{};
    if (rtmem_map_read(&a, i) == 0) table[static_cast<size_t>(i)] = a;
    else err_clear();
  }
  RefreshAreaList(1);
  return true;
}

void CSetupEnvRMemPage::RefreshAreaList(int area) {
  list.DeleteAllItems();
  for (int i = 0; i < count; ++i) {
    const std::optional<deb_addr>& a = table[static_cast<size_t>(i)];
    if (!a) continue;
    char line[kLineSize] = "";
    rtmem_line(i + 1, &*a, line, sizeof line);
    const int row = list.InsertItem(line);
    list.SetItemData(row, static_cast<uint32_t>(i));
    if (i + 1 == area) list.SetSelected(row, true);
  }
  const std::optional<deb_addr>* a = area >= 1 && area <= count ? &table[static_cast<size_t>(area - 1)] : nullptr;
  start.SetInt(a && *a && (*a)->address != kNotSet ? (*a)->address : 0);
  areas.SetCurSel(area - 1);
  exchange(false);
}

bool CSetupEnvRMemPage::ApplyPending() {
  if (!exchange(true)) return false;
  if (start.GetInt() > kHighestAddress) {
    refuse_parameter();
    return false;
  }
  // An area is a 256-byte window: its start is kept on the window's edge.
  const deb_addr at{start.GetInt() & ~(kRealtimeAreaBytes - 1), 0, 0};
  const int s = areas.GetCurSel();
  if (s >= 0 && s + 1 <= count) table[static_cast<size_t>(s)] = at;
  SetModified(true);
  RefreshAreaList(s + 1);
  modified = false;
  return true;
}

void CSetupEnvRMemPage::edited() {
  modified = true;
  SetDefaultButton(kSet);
}

void CSetupEnvRMemPage::OnCommand(int id) {
  if (id == kSet) ApplyPending();
}

void CSetupEnvRMemPage::OnSelChange(int id) {
  if (id == kArea) {
    RefreshAreaList(areas.GetCurSel() + 1);
    edited();
  } else if (id == kList) {
    const std::vector<int> rows = list.GetSelectedItems();
    if (rows.empty()) return;
    const int i = static_cast<int>(list.GetItemData(rows.front()));
    const std::optional<deb_addr>& a = table[static_cast<size_t>(i)];
    start.SetInt(a && a->address != kNotSet ? a->address : 0);
    areas.SetCurSel(i);
    exchange(false);
    modified = false;
  }
}

void CSetupEnvRMemPage::OnEditChange(int id) {
  if (id == kStart) edited();
}

bool CSetupEnvRMemPage::OnKillActive() {
  if (!modified) return exchange(true);
  if (!may_leave([this] { return ApplyPending(); }, [this] { RefreshAreaList(areas.GetCurSel() + 1); })) return false;
  modified = false;
  return true;
}

bool CSetupEnvRMemPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  core->emulator_environment().SetRealtimeCopy(copy);
  CallWvdi16MemSetKeepFlag(copy);
  for (int i = 0; i < count; ++i) {
    const std::optional<deb_addr>& a = table[static_cast<size_t>(i)];
    if (!a || a->address == kNotSet) continue;
    if (rtmem_map_set(&*a, i) != 0) {
      DebShowPendingMessages();
      return false;
    }
    if (copy) {
      // Reading the area fills the monitor's copy of it.
      uint8_t bytes[kRealtimeAreaBytes];
      mem_read(&*a, 1, static_cast<uint16_t>(kRealtimeAreaBytes), bytes);
    }
  }
  CallWvdi16MemSetKeepFlag(copy);
  core->window_list().RefreshAll(kChangeRealtimeMemory);
  return DebPropertyPage::OnApply();
}
