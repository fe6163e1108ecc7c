#include "debugger/windows/sheets/maps/guarded_page.h"

#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

inline constexpr int kTitleGuarded = 8264;
inline constexpr uint32_t kWholeSpace = 0xFFFFFF;
inline constexpr size_t kTextLength = 2048;

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

CSetupGuardedPage::CSetupGuardedPage() : DebPropertyPage(kTemplateGuardedPage) {
  DebRegisterBreakTexts();
  title = DebDialogText(kTitleGuarded);
  BindListBox(kList, list);
  start.address().address = 0;
  end.address().address = kWholeSpace;
}

bool CSetupGuardedPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  DDX_Check(dx, kCode, code);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CSetupGuardedPage::take(const GuardArea& a) {
  start.address() = a.start;
  start.SetEmpty(0);
  end.address().address = a.end;
  end.SetEmpty(0);
  read = a.access & 1;
  write = (a.access >> 1) & 1;
  code = (a.access >> 2) & 1;
}

bool CSetupGuardedPage::OnInitDialog() {
  RefreshGuardList();
  exchange(false);
  modified = false;
  return true;
}

void CSetupGuardedPage::RefreshGuardList() {
  const int count = static_cast<uint16_t>(guard_area_count());
  list.ResetContent();
  areas.clear();
  for (int i = 0; i < count && i < kCacheSize; ++i) {
    GuardArea a{};
    if (guard_area_get(i, &a) != 0) {
      err_clear();
      break;
    }
    char text[kTextLength];
    guard_area_text(&a, text, sizeof text);
    areas.push_back(a);
    list.AddString(text);
  }
  if (count == 0) read = write = code = 1;
  else if (!areas.empty()) take(areas.front());
  UpdateRemaining();
  Controls().enable(kDelete, false);
  // Enter closes nothing and adds nothing until an edit is pending.
  SetDefaultButton(2);
}

void CSetupGuardedPage::UpdateRemaining() {
  Controls().text[kRemaining] = std::to_string(kCacheSize - static_cast<uint16_t>(guard_area_count()));
}

bool CSetupGuardedPage::ApplyPending() {
  if (!exchange(true)) return false;
  GuardArea a{};
  a.start = start.address();
  a.end = end.address().address;
  a.access = static_cast<uint32_t>(read | write << 1 | code << 2);
  const int r = a.access ? guard_set_area(&a) : guard_cancel_area(&a);
  if (r != 0) {
    DebShowPendingMessages();
    return false;
  }
  RefreshGuardList();
  exchange(false);
  refresh_windows();
  modified = false;
  return true;
}

void CSetupGuardedPage::OnCommand(int id) {
  DialogControls& c = Controls();
  switch (id) {
    case kAdd:
      ApplyPending();
      modified = false;
      return;
    case kDelete: {
      for (int row : list.GetSelItems()) {
        if (row < 0 || row >= static_cast<int>(areas.size())) continue;
        if (guard_cancel_area(&areas[static_cast<size_t>(row)]) != 0) {
          DebShowPendingMessages();
          break;
        }
      }
      RefreshGuardList();
      exchange(false);
      refresh_windows();
      return;
    }
    case kRead:
    case kWrite:
    case kCode: {
      // The last of the three checks stays; putting it back is no edit.
      const bool before = modified;
      const int kept[] = {read, write, code};
      modified = true;
      SetDefaultButton(kAdd);
      if (!exchange(true)) return;
      if (!read && !write && !code) {
        read = kept[0], write = kept[1], code = kept[2];
        if (!before) modified = false;
      }
      c.text[kRead] = DebCheckText(read), c.text[kWrite] = DebCheckText(write), c.text[kCode] = DebCheckText(code);
      return;
    }
    default: return;
  }
}

void CSetupGuardedPage::OnSelChange(int id) {
  if (id != kList) return;
  const std::vector<int> rows = list.GetSelItems();
  Controls().enable(kDelete, !rows.empty());
  if (!rows.empty() && rows.front() < static_cast<int>(areas.size())) {
    take(areas[static_cast<size_t>(rows.front())]);
    exchange(false);
  }
  modified = false;
}

bool CSetupGuardedPage::LeavePending() {
  DebPendingEntry edit(*this, kAdd);
  edit.set(modified);
  if (!edit.Leave([this] { return ApplyPending(); })) return false;
  modified = false;
  return true;
}

void CSetupGuardedPage::OnEditChange(int id) {
  if (id != kStart && id != kEnd) return;
  modified = true;
  SetDefaultButton(kAdd);
}

bool CSetupGuardedPage::OnKillActive() {
  if (!exchange(true)) return false;
  return LeavePending();
}
