#include "debugger/windows/sheets/environment/access_page.h"

#include <cstdio>
#include <optional>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/bases/services/file_kinds.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/environment/env_pages.h"
#include "debugger/windows/sheets/environment/env_text.h"

namespace {

inline constexpr int kTitleAccessWidth = 8243;
inline constexpr uint32_t kErrAddress = 13, kErrParameter = 6;
inline constexpr uint32_t kHighestAddress = 0xFFFFFF;
inline constexpr int32_t kWidthCodes = 5;

uint32_t unit_of(int32_t width) { return width >= 0 && width < kWidthCodes ? 1u << width : 1u; }

// Puts an area into the new list once its ends sit on its unit's edges;
// what holds no whole unit is dropped. A left neighbour cut back keeps
// its start, which was on its edge already.
void finish(std::vector<DebAccessArea>& out, DebAccessArea a, bool end_only) {
  const uint32_t unit = unit_of(a.width);
  if (a.end < a.start || uint64_t{a.end} - a.start + 1 < unit) return;
  if (!end_only && a.start % unit != 0) {
    const uint64_t up = (uint64_t{a.start} / unit + 1) * unit;
    a.start = up > kHighestAddress ? kHighestAddress : static_cast<uint32_t>(up);
  }
  if ((a.end + 1) % unit != 0) a.end = a.end / unit == 0 ? 0 : (a.end / unit) * unit - 1;
  if (a.end < a.start) return;
  out.push_back(a);
}

std::string width_name(int32_t width) {
  const int id = DebAccessWidthNameId(width);
  return id ? DebDialogText(id) : std::string();
}

std::string area_line(const DebAccessArea& a) {
  char text[64];
  std::snprintf(text, sizeof text, "H'%06X .. H'%06X    ", a.start, a.end);
  return text + width_name(a.width);
}

}  // namespace

uint32_t DebAccessAreaInsert(std::vector<DebAccessArea>& list, uint32_t start, uint32_t end, int32_t width) {
  uint32_t s = start & kHighestAddress, e = end & kHighestAddress;
  if (e < s) return kErrAddress;
  const uint32_t unit = unit_of(width);
  s &= ~(unit - 1);
  e |= unit - 1;
  std::vector<DebAccessArea> out;
  const size_t n = list.size();
  size_t f = 0;
  // The areas wholly before the new one, not touching it.
  for (; f < n && uint64_t{list[f].end} + 1 < s; ++f) out.push_back(list[f]);
  // From f to l the areas overlap or touch the new one (none when l < f).
  size_t after = f;
  while (after < n && uint64_t{list[after].start} <= uint64_t{e} + 1) ++after;
  const std::optional<size_t> l = after > 0 ? std::optional<size_t>(after - 1) : std::nullopt;

  uint32_t merged_start = s;
  if (f < n && list[f].start < s) {
    if (list[f].width == width) merged_start = list[f].start;
    else finish(out, {list[f].start, s - 1, list[f].width}, true);
  }
  DebAccessArea merged{merged_start, e, width};
  if (l && *l >= f && e < list[*l].end) {
    const DebAccessArea& last = list[*l];
    if (last.width == width) {
      merged.end = last.end;
    } else {
      finish(out, merged, false);
      merged = {e + 1, last.end, last.width};
    }
  }
  finish(out, merged, false);
  for (size_t i = after; i < n; ++i) out.push_back(list[i]);
  if (out.size() >= kAccessAreaLimit) return kErrParameter;
  list = std::move(out);
  return 0;
}

CSetupEnvAccPage::CSetupEnvAccPage() : DebPropertyPage(kTemplateEnvAccessWidth), pending_(*this, kAdd) {
  title = DebEnvText(kTitleAccessWidth);
  BindCombo(kWidth, widths);
  list.one_column = true;
  BindListBox(kList, list);
}

bool CSetupEnvAccPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvAccPage::OnInitDialog() {
  if (!DebGetCore()) return false;
  DebUseFixedFont(Controls(), {kStart, kEnd, kList});
  pending_.set(false);
  areas.clear();
  const int32_t errors = err_count();
  // The target keeps at most 15; a target that reported more would find
  // the page's table full at the first addition.
  for (int32_t i = 0; areas.size() < kAccessAreaLimit; ++i) {
    deb_addr_range r{};
    int32_t w = 0;
    if (busw_get2(i, &r, &w) != 1) break;
    areas.push_back({r.start.address, r.end.address, w});
  }
  // A target without areas refuses the first index; that is no fault of
  // the page's.
  while (err_count() > errors) err_remove(errors);
  // The widths the target names, the byte first: a target without the
  // list has the byte alone.
  widths.ResetContent();
  width_codes.clear();
  for (int id = DebAccessWidthNextNameId(0); id != 0; id = DebAccessWidthNextNameId(id)) {
    for (int32_t code = 0; code < kWidthCodes; ++code)
      if (DebAccessWidthNameId(code) == id) {
        width_codes.push_back(code);
        widths.AddString(DebDialogText(id));
      }
  }
  ShowList(0);
  return true;
}

void CSetupEnvAccPage::ShowList(size_t current, bool chosen) {
  list.ResetContent();
  for (const DebAccessArea& a : areas) list.AddString(area_line(a));
  if (current >= areas.size()) current = 0;
  int choice = 0;
  if (areas.empty()) {
    start.Parse("0");
    end.Parse("0");
  } else {
    const DebAccessArea& a = areas[current];
    start.SetInt(a.start);
    end.SetInt(a.end);
    choice = -1;
    for (size_t i = 0; i < width_codes.size(); ++i)
      if (width_codes[i] == a.width) choice = static_cast<int>(i);
    if (chosen) list.SetSel(static_cast<int>(current), true);
  }
  widths.SetCurSel(choice);
  exchange(false);
}

bool CSetupEnvAccPage::AddPending() {
  if (!exchange(true)) return false;
  const int choice = widths.GetCurSel();
  const int32_t width = choice >= 0 && choice < static_cast<int>(width_codes.size()) ? width_codes[choice] : 0;
  if (const uint32_t refused = DebAccessAreaInsert(areas, start.GetInt(), end.GetInt(), width); refused != 0) {
    err_push(refused);
    DebShowPendingMessages();
    FocusControl(kStart);
    return false;
  }
  ShowList(0);
  Controls().enable(kDelete, false);
  pending_.set(false);
  SetDefaultButton(ui::kSheetOkId);
  return true;
}

void CSetupEnvAccPage::edited() { pending_.Edited(true); }

void CSetupEnvAccPage::OnCommand(int id) {
  if (id == kAdd) {
    AddPending();
  } else if (id == kDelete) {
    if (!exchange(true)) return;
    const std::vector<int> chosen = list.GetSelItems();
    if (!chosen.empty() && static_cast<size_t>(chosen.front()) < areas.size())
      areas.erase(areas.begin() + chosen.front());
    ShowList(0);
    Controls().enable(kDelete, false);
  }
}

void CSetupEnvAccPage::OnSelChange(int id) {
  if (id == kWidth) {
    edited();
  } else if (id == kList) {
    const std::vector<int> chosen = list.GetSelItems();
    if (chosen.empty()) return;
    ShowList(static_cast<size_t>(chosen.front()), true);
    Controls().enable(kDelete, true);
    pending_.set(false);
  }
}

void CSetupEnvAccPage::OnEditChange(int id) {
  if (id == kStart || id == kEnd) edited();
}

void CSetupEnvAccPage::OnSetFocus(int id) {
  if (id == kList) OnSelChange(kList);
}

bool CSetupEnvAccPage::OnKillActive() {
  return pending_.Leave([this] { return AddPending(); });
}

bool CSetupEnvAccPage::OnApply() {
  busw_init2();
  for (const DebAccessArea& a : areas) {
    const deb_addr_range r{{a.start, 0, 0}, {a.end, 0, 0}};
    if (busw_set2(&r, a.width) != 0) DebShowPendingMessages();
  }
  if (CallWvdiChangeInfGetMemory() != 0)
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return DebPropertyPage::OnApply();
}
