#include "debugger/windows/analysis_setup/performance/performance_page.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kCommandSequencer = 35609, kEventCaption = 8140;
inline constexpr uint32_t kErrParameter = 6;

struct ColumnSpec {
  int header, width;
};
inline constexpr ColumnSpec kColumnSpecs[] = {{9311, 60}, {9054, 50}, {9060, 40}, {9056, 65},
                                              {9071, 20}, {9060, 40}, {9056, 65}};

void output() { DebShowPendingMessages(); }

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// The event of a number in the performance table: its kind (1 code, 2
// data), 0 when it holds none.
int read_event(int number, evt_record& out) {
  evt_record code{}, data{};
  int parts = 0;
  if (pfmevt_get(number, &code, &data, &parts) != 0) return 0;
  out = parts == kPartData ? data : code;
  return parts == kPartData ? 2 : 1;
}

void half_from_event(PfmHalf& h, int kind, const evt_record& r) {
  h.kind = kind;
  if (kind == 2) {
    h.data_address = r.address;
    h.mask = r.addr_mask;
    h.access = r.access;
    h.size = r.size;
    h.compare = r.data_cond;
    h.negate = r.negate;
    h.data = r.data;
    h.data_mask = r.data_mask;
  } else {
    h.code_address = r.address;
  }
}

// An area as the emulator holds it: its pair, or both its events; false
// when it has no END (or no START).
bool read_area(int n, PfmAreaRec& r) {
  if (CAnlPfmKIVEP2Page::trigger_pairs()) {
    int32_t state = 0;
    if (trg_pfm_get(n, &r.half[0].code_address, &r.half[1].code_address, &state) != 0) return false;
    r.state = state != 0;
    return true;
  }
  evt_record start{}, end{};
  const int sk = read_event(2 * n + 1, start), ek = read_event(2 * n + 2, end);
  if (!sk || !ek) return false;
  half_from_event(r.half[0], sk, start);
  half_from_event(r.half[1], ek, end);
  r.state = start.enable == 1 && end.enable != 0;
  return true;
}

const deb_addr& address_of(const PfmHalf& h) { return h.kind == 2 ? h.data_address : h.code_address; }

// An event record with the valid words the evaluation chip offers.
bool preset(evt_record& r) {
  r = evt_record{};
  EventCaps caps{};
  if (evt_chip_caps(&caps) != 0) {
    output();
    return false;
  }
  r.addr_valid = caps.address;
  r.mask_valid = caps.address_mask;
  r.data_valid = caps.data;
  r.dmask_valid = caps.data_mask;
  r.access_valid = caps.access;
  r.size = caps.data_size;
  r.ext_valid = caps.probe;
  return true;
}

}  // namespace

bool CAnlPfmKIVEP2Page::trigger_pairs() { return CallWvdiEnvGetMonitorID() == emu::kModel336; }

CAnlPfmKIVEP2Page::CAnlPfmKIVEP2Page() : DebPropertyPage(kTemplatePerformancePage) {
  DebRegisterAnalysisTexts();
  title = std::string(ui::translated("Sections"));
  BindReport(kList, list);
  BindCombo(kArea, areas);
  for (int h = 0; h < 2; ++h) {
    BindCombo(kKind[h], kind_combos[h]);
    addresses[h].empty_allowed = 1;
    addresses[h].empty = 1;
  }
  for (int n = 0; n < 4; ++n) {
    ResetArea(n);
    records[n].set_index = n;
  }
}

void CAnlPfmKIVEP2Page::ResetArea(int n) {
  records[n] = PfmAreaRec{};
  records[n].state = trigger_pairs() ? 1 : 0;
}

bool CAnlPfmKIVEP2Page::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  if (save) area = std::max(areas.GetCurSel(), 0);
  else areas.SetCurSel(area);
  DDX_Radio(dx, {kEnabled, kDisabled}, status);
  status = std::max(status, 0);
  for (int h = 0; h < 2; ++h) {
    DDX_DebAddress(dx, kAddress[h], addresses[h]);
    if (save) kinds[h] = std::max(kind_combos[h].GetCurSel(), 0);
    else kind_combos[h].SetCurSel(kinds[h]);
  }
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

bool CAnlPfmKIVEP2Page::OnInitDialog() {
  const bool pairs = trigger_pairs();
  areas.ResetContent();
  for (int n = 1; n <= (pairs ? 2 : 4); ++n) areas.AddString("AREA" + std::to_string(n));
  for (CHistoryComboBox& k : kind_combos) {
    k.ResetContent();
    k.AddString(DebDialogText(9070));
    if (!pairs) k.AddString(DebDialogText(9310));
    k.SetCurSel(0);
  }
  area = 0;
  DialogControls& c = Controls();
  c.enable(kStartDetail, !pairs);
  c.enable(kEndDetail, !pairs);
  c.show(kEventList, false);
  LoadFromEngine();
  RefreshList();
  Exchange(false);
  return true;
}

void CAnlPfmKIVEP2Page::LoadFromEngine() {
  const auto empty_fields = [this](std::initializer_list<int> halves) {
    for (int h : halves) addresses[h].empty = 1, kinds[h] = 0;
  };
  if (trigger_pairs()) {
    for (int n = 0; n < 2; ++n) {
      deb_addr start{}, end{};
      int32_t state = 0;
      if (trg_pfm_get(n, &start, &end, &state) != 0) {
        ResetArea(n);
        if (n == area) empty_fields({0, 1});
        err_clear();
        continue;
      }
      PfmAreaRec& r = records[n];
      r.half[0].kind = r.half[1].kind = 1;
      r.half[0].code_address = start;
      r.half[1].code_address = end;
      r.state = state;
      if (n == area) {
        status = state == 0 ? 1 : 0;
        addresses[0].address() = start;
        addresses[1].address() = end;
        addresses[0].empty = addresses[1].empty = 0;
        kinds[0] = kinds[1] = 0;
      }
    }
    return;
  }
  for (int n = 0; n < 4; ++n) {
    PfmAreaRec& r = records[n];
    evt_record start{}, end{};
    const int start_kind = read_event(2 * n + 1, start);
    if (!start_kind) {
      ResetArea(n);
      if (n == area) empty_fields({0});
      err_clear();
      continue;
    }
    half_from_event(r.half[0], start_kind, start);
    r.state = start.enable;
    if (n == area) {
      status = start.enable == 1 ? 0 : 1;
      addresses[0].address() = start.address;
      addresses[0].empty = 0;
      kinds[0] = start_kind == 2 ? 1 : 0;
    }
    const int end_kind = read_event(2 * n + 2, end);
    if (!end_kind) {
      // An area without its END is no area.
      ResetArea(n);
      if (n == area) empty_fields({1});
      err_clear();
      continue;
    }
    half_from_event(r.half[1], end_kind, end);
    r.state = r.state && end.enable != 0 ? 1 : 0;
    if (n == area) {
      addresses[1].address() = end.address;
      addresses[1].empty = 0;
      kinds[1] = end_kind == 2 ? 1 : 0;
      status = status == 0 && end.enable != 0 ? 0 : 1;
    }
  }
}

void CAnlPfmKIVEP2Page::RefreshList() {
  const std::string face = list.font_face;
  list = CReportListCtrl{};
  list.font_face = face;
  for (const ColumnSpec& c : kColumnSpecs) list.InsertColumn(DebDialogText(c.header), AnlListWidth(c.width));
  row_areas.clear();
  const bool pairs = trigger_pairs();
  for (int n = 0; n < (pairs ? 2 : 4); ++n) {
    PfmAreaRec r{};
    if (!read_area(n, r)) continue;
    const int row = list.InsertItem("AREA" + std::to_string(n + 1));
    list.SetItemText(row, kState, r.state == 1 ? "enable" : "disable");
    for (int h = 0; h < 2; ++h) {
      DebValue v;
      uint32_t a = address_of(r.half[h]).address;
      list.SetItemText(row, h ? kEndKindColumn : kStartKindColumn, r.half[h].kind == 2 ? "Data" : "Code");
      list.SetItemText(row, h ? kEndAddressColumn : kStartAddressColumn, v.SetIntAndFormat(&a));
    }
    list.SetItemText(row, kDash, "-");
    list.SetItemData(row, static_cast<uint32_t>(n + 1));
    row_areas.push_back(n);
  }
  err_clear();
  Controls().enable(kDelete, list.GetSelectedCount() > 0);
}

void CAnlPfmKIVEP2Page::MarkModified() {
  modified = true;
  SetDefaultButton(kSet);
}

void CAnlPfmKIVEP2Page::OnEditChange(int id) {
  (void)id;
  MarkModified();
}

// ---- The detail dialogs ----

bool CAnlPfmKIVEP2Page::RunDetail(int h) {
  if (!Exchange(true)) return false;
  PfmHalf& half = records[area].half[h];
  CAnlEvtDetailDlg d;
  d.address = addresses[h];
  d.address.empty_allowed = 0;
  d.data_event = kinds[h] == 1;
  char text[32];
  std::snprintf(text, sizeof text, h ? "AREA%d : END" : "AREA%d : START", area + 1);
  d.title = text;
  d.PutCondition(half.mask, half.size, half.access, half.compare, half.negate, half.data, half.data_mask);
  ide::DialogRequest request;
  request.name = CAnlEvtDetailDlg::kName;
  if (DebShowDialog(request, d) != ide::kAnswerOk) return false;
  addresses[h].address() = d.address.address();
  addresses[h].empty = 0;
  if (kinds[h] == 1)
    d.TakeCondition(half.mask, half.size, half.access, half.compare, half.negate, half.data, half.data_mask);
  Exchange(false);
  MarkModified();
  return true;
}

// ---- Set ----

bool CAnlPfmKIVEP2Page::SetArea() {
  if (!Exchange(true)) return false;
  if (err_count() > 0) {
    output();
    return false;
  }
  if (addresses[0].empty || addresses[1].empty) {
    err_push(kErrParameter);
    output();
    return false;
  }
  PfmAreaRec& rec = records[area];
  for (int h = 0; h < 2; ++h) {
    rec.half[h].kind = kinds[h] + 1;
    (rec.half[h].kind == 2 ? rec.half[h].data_address : rec.half[h].code_address) = addresses[h].address();
  }
  rec.state = status == 0 ? 1 : 0;
  const int n = rec.set_index < 0 ? area : rec.set_index;
  if (trigger_pairs()) {
    if (trg_pfm_cancel(n) != 0) output();
    err_clear();
    if (trg_pfm_set(n, &rec.half[0].code_address, &rec.half[1].code_address) != 0) output();
    if ((status == 0 ? trg_pfm_enable(n) : trg_pfm_disable(n)) != 0) output();
  } else {
    for (int h = 0; h < 2; ++h) {
      const PfmHalf& half = rec.half[h];
      evt_record r{};
      if (!preset(r)) return false;
      r.enable = status == 0 ? 1 : 0;
      r.number = 2 * n + 1 + h;
      // Whatever the number held goes first.
      pfmevt_cancel_rec(&r, &r);
      err_clear();
      r.pass_count = half.pass_count;
      if (half.kind == 2) {
        r.data_valid = 1;
        r.address = half.data_address;
        r.addr_mask = half.mask & 0xFFFFFF;
        r.access = half.access;
        r.size = half.size;
        r.data_cond = half.compare;
        r.negate = half.compare ? half.negate : 0;
        r.data = half.data;
        r.data_mask = half.compare ? half.data_mask : i64_from_int(0);
        if (pfmevt_set(nullptr, &r) != 0) output();
      } else {
        r.addr_valid = 1;
        r.mask_valid = 0;
        r.data_valid = 0;
        r.address = half.code_address;
        r.addr_mask = 0;
        if (pfmevt_set(&r, nullptr) != 0) output();
      }
    }
  }
  rec.set_index = n;
  refresh_windows();
  RefreshList();
  Exchange(false);
  return true;
}

bool CAnlPfmKIVEP2Page::OnApply() {
  if (sheet() && sheet()->GetActivePage() != this) return true;
  if (SetArea()) modified = false;
  return false;
}

bool CAnlPfmKIVEP2Page::OnKillActive() {
  if (modified) {
    switch (DebMessageBoxYesNoCancel(kAskApply, 0)) {
      case ide::kAnswerYes:
        if (!SetArea()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  modified = false;
  return true;
}

// ---- Delete and the choices ----

void CAnlPfmKIVEP2Page::DeleteRow(int row) {
  const int n = static_cast<int>(list.GetItemData(row)) - 1;
  list.SetSelected(row, false);
  if (n < 0) return;
  list.SetItemData(row, 0);
  if (trigger_pairs()) {
    if (trg_pfm_cancel(n) != 0) output();
  } else {
    evt_record r{};
    if (preset(r)) {
      for (int h = 0; h < 2; ++h) {
        evt_record held{};
        const int kind = read_event(2 * n + 1 + h, held);
        r.number = 2 * n + 1 + h;
        if (kind && (kind == 2 ? pfmevt_cancel_rec(nullptr, &r) : pfmevt_cancel_rec(&r, nullptr)) != 0) output();
      }
    }
  }
  err_clear();
  ResetArea(n);
}

void CAnlPfmKIVEP2Page::RowChosen() {
  const std::vector<int> rows = list.GetSelectedItems();
  Controls().enable(kDelete, !rows.empty());
  if (rows.empty()) return;
  const int n = static_cast<int>(list.GetItemData(rows.front())) - 1;
  if (n < 0 || n > 3) return;
  // The row as the emulator holds it.
  PfmAreaRec r{};
  if (!read_area(n, r)) return;
  area = n;
  for (int h = 0; h < 2; ++h) {
    kinds[h] = r.half[h].kind == 2 ? 1 : 0;
    addresses[h].address() = address_of(r.half[h]);
    addresses[h].empty = 0;
  }
  status = r.state == 1 ? 0 : 1;
  Exchange(false);
  modified = false;
}

void CAnlPfmKIVEP2Page::AreaChosen() {
  if (!Exchange(true)) return;
  MarkModified();
  const PfmAreaRec& r = records[area];
  // An area never set keeps the fields for the user to set it.
  if (r.set_index < 0) return;
  evt_record probe{};
  const bool held = trigger_pairs() || read_event(2 * area + 1, probe);
  if (!held) return;
  for (int h = 0; h < 2; ++h) {
    kinds[h] = r.half[h].kind == 2 ? 1 : 0;
    addresses[h].address() = address_of(r.half[h]);
    addresses[h].empty = 0;
  }
  status = r.state == 1 ? 0 : 1;
  Exchange(false);
}

void CAnlPfmKIVEP2Page::OnSelChange(int id) {
  if (id == kList) RowChosen();
  else if (id == kArea) AreaChosen();
  else MarkModified();
}

void CAnlPfmKIVEP2Page::OnCommand(int id) {
  if (id == kSet) {
    if (SetArea()) modified = false;
  } else if (id == kStartDetail || id == kEndDetail) {
    RunDetail(id == kEndDetail ? 1 : 0);
  } else if (id == kDelete) {
    while (list.GetSelectedCount() > 0) DeleteRow(list.GetSelectedItems().front());
    refresh_windows();
    RefreshList();
    Exchange(false);
  } else if (id == kEventList) {
    if (DebCmdEmuDialogByKind(nullptr) == 0) RefreshList();
  } else if (id == kEnabled || id == kDisabled) {
    if (AnlStatusClicked(Controls(), kEnabled, kDisabled, status)) MarkModified();
  }
}

// ---- The sheet ----

CAnlPfmSheet::CAnlPfmSheet() : DebPropertySheet(kEventCaption, Layout::kCloseButton) {
  if (DebIsCommandEnabled(kCommandSequencer)) AddPage(page);
}

bool CAnlPfmSheet::OnClose() {
  if (page.modified) {
    switch (DebMessageBoxYesNoCancel(CAnlPfmKIVEP2Page::kAskApply, 0)) {
      case ide::kAnswerYes:
        if (!page.SetArea()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  page.modified = false;
  return true;
}
