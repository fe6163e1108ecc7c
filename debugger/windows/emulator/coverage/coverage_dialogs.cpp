/*
 * Runs the coverage set-up and the coverage ratio dialogs on top of the engine's cov_ calls. The
 * set-up loads the state, the access kinds and the measured ranges when it opens; ranges are set
 * and deleted while it is open, but the state and access kinds are sent by Close. The changed flag
 * marks input that has not been applied, so that Close can ask about it. The ratio dialog only
 * reads, and works out its figures once, at opening.
 */
#include "debugger/windows/emulator/coverage/coverage_dialogs.h"

#include <algorithm>
#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/emulator_dialogs.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kAskApplyChanges = 8360;
inline constexpr int kErrBadRange = 13;
inline constexpr int kTextRange = 9068, kTextRatio = 9072;
inline constexpr int kAttrRead = 1, kAttrWrite = 2, kAttrCode = 4;
inline constexpr int kListWidth = 300;
inline constexpr int32_t kSetupSimulator = 1;

// Addresses are cut to 24 bits, six hexadecimal digits each: 0x1000 to 0x1FFF gives
// 001000..001FFF.
std::string range_text(const cov_area& a) {
  char b[32];
  std::snprintf(b, sizeof b, "%06lX..%06lX", static_cast<unsigned long>(a.start.address & 0xFFFFFF),
                static_cast<unsigned long>(a.end & 0xFFFFFF));
  return b;
}

int32_t setup_debug_type() {
  CDebCore* core = DebGetCore();
  return core ? core->setup().debug_type() : kDebugTypeUnset;
}

// Which access kinds the target lets the user choose: 1 all three, 2 and 3
// none (every access counts), 0 the template's boxes as they are.
int attribute_mode() {
  // The tests run in order. On an emulator, monitor 328 gives 2, 320 falls through to 0 and other
  // ids give 1.
  const int32_t kind = DebInfoGetDebugType();
  if (kind == 1 && CallWvdi16EnvReadCovMemMode() != 0) return 3;
  if (kind == kDebugEmulator) {
    const int32_t model = CallWvdiEnvGetMonitorID();
    if (model == 328) return 2;
    if (model != 320) return 1;
  }
  return 0;
}

}  // namespace

// ---- The set-up ----

CCovSetDlg::CCovSetDlg() {
  DebRegisterEmulatorTexts();
  BindReport(kList, list);
}

const ui::DialogSpec& CCovSetDlg::Template() const { return DebTemplate(kTemplateCovSet); }

// Serves both directions: true reads the controls into the fields, false writes them back. When it
// returns false the focus is on the refused control, and a caller that was reading must stop
// there.
bool CCovSetDlg::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_Check(dx, kCode, code);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  DDX_Radio(dx, {kEnable, kDisable}, state);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CCovSetDlg::OnInitDialog() {
  LoadState();
  FillList();
  changed = 0;
}

void CCovSetDlg::LoadState() {
  int32_t status = 0;
  if (cov_read_status(&status) != 0) {
    EmuShowMessages();
    status = 0;
  }
  DialogControls& c = Controls();
  simulator_ = setup_debug_type() == kSetupSimulator;
  if (simulator_) {
    c.enable(kDisable, false);
    state = 0;
  } else {
    // A status that could not be read counts as 0, hence as disabled; state is the radio's
    // position, 0 for Enable.
    state = status != 0 ? 0 : 1;
  }
  const int mode = attribute_mode();
  if (mode == 1) {
    // Relies on the ids from kAttrGroup to kWrite being consecutive, as does the hiding loop
    // below.
    for (int id = kAttrGroup; id <= kWrite; ++id) c.show(id, true);
    int attr = kAttrCode;
    if (run_is_normal() == 0) {
      c.show(kRead, false);
      c.show(kWrite, false);
    } else if (cov_read_attr(&attr) < 0) {
      // The read answers the attribute itself, or -1.
      EmuShowMessages();
      attr = kAttrCode;
    }
    code = (attr & kAttrCode) != 0;
    read = (attr & kAttrRead) != 0;
    write = (attr & kAttrWrite) != 0;
    // At least one access kind must count, a rule that OnAttrClick keeps as well.
    if (!code && !read && !write) code = 1;
  } else if (mode == 2 || mode == 3) {
    // With the boxes hidden all three kinds stay set, so Close sends 4 + 1 + 2 = 7.
    code = read = write = 1;
    for (int id = kAttrGroup; id <= kWrite; ++id) c.show(id, false);
  }
  Exchange(false);
}

void CCovSetDlg::FillList() {
  list = CReportListCtrl{};
  list.InsertColumn(DebDialogText(kTextRange), kListWidth);
  std::vector<cov_area> areas(static_cast<size_t>(cov_max_areas()));
  int count = 0;
  if (cov_get_areas(&count, areas.data()) != 0) {
    EmuShowMessages();
    count = 0;
  }
  // The count is used as an index, so it is held to the size of the buffer.
  count = std::clamp(count, 0, static_cast<int>(areas.size()));
  for (int i = 0; i < count; ++i) list.InsertItem(range_text(areas[static_cast<size_t>(i)]));
  Controls().text[kFree] = std::to_string(kCovMaxAreas - count);
  // Writes the fields over the controls; ApplyPending and OnAutoSet read the controls first, so
  // that typed addresses survive.
  Exchange(false);
}

void CCovSetDlg::MakeSetDefault() {
  changed = 1;
  default_button = kSet;
}

void CCovSetDlg::OnAttrClick() {
  const int was[3] = {code, read, write};
  DialogControls& c = Controls();
  // The controls already show the click while the fields still hold the state before it. With only
  // code set, unticking it finds no box at 1, and the old 1, 0, 0 goes back.
  const bool ticked = c.text[kCode] == "1" || c.text[kRead] == "1" || c.text[kWrite] == "1";
  if (ticked) {
    CDataExchange dx(c, true);
    DDX_Check(dx, kCode, code);
    DDX_Check(dx, kRead, read);
    DDX_Check(dx, kWrite, write);
    MakeSetDefault();
    return;
  }
  // One access kind always counts: the box unticked last is ticked again.
  if (beep) beep();
  code = was[0], read = was[1], write = was[2];
  CDataExchange dx(c, false);
  DDX_Check(dx, kCode, code);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
}

void CCovSetDlg::OnEditChange(int id) {
  if (id == kStart || id == kEnd) MakeSetDefault();
}

bool CCovSetDlg::ApplyPending() {
  if (!Exchange(true)) return false;
  cov_area range{start.address(), end.address().address};
  if (range.end < range.start.address) {
    EmuShowError(kErrBadRange);
    FocusOn(kStart);
    return false;
  }
  cov_set_area(&range);
  EmuShowMessages();
  FillList();
  changed = 0;
  return true;
}

void CCovSetDlg::OnDelete() {
  std::vector<cov_area> areas(static_cast<size_t>(cov_max_areas()));
  int count = 0;
  if (cov_get_areas(&count, areas.data()) != 0) {
    EmuShowMessages();
    count = 0;
  }
  // Rows and areas are matched by position, as FillList adds them in the engine's order. The areas
  // were copied before the loop, so cancelling one does not shift those that follow.
  count = std::min({count, list.GetItemCount(), static_cast<int>(areas.size())});
  for (int i = 0; i < count; ++i) {
    if (!list.rows()[static_cast<size_t>(i)].selected) continue;
    if (cov_cancel(0, &areas[static_cast<size_t>(i)]) != 0) {
      EmuShowMessages();
      break;
    }
  }
  FillList();
  changed = 0;
}

void CCovSetDlg::OnAutoSet() {
  if (!Exchange(true)) return;
  if (cov_set_auto() != 0) EmuShowMessages();
  FillList();
}

void CCovSetDlg::OnListKeyDown(int key) {
  if (key == kKeyDelete) OnDelete();
}

void CCovSetDlg::OnCommand(int id) {
  switch (id) {
    case kCode:
    case kRead:
    case kWrite: OnAttrClick(); break;
    case kSet: OnSet(); break;
    case kDelete: OnDelete(); break;
    case kAutoSet: OnAutoSet(); break;
    default: break;
  }
}

// Reads the controls, asks about pending input, then sends. No drops only the pending range: the
// state and access kinds still go. An answer other than Yes or No keeps the dialog open, as does a
// refused range.
bool CCovSetDlg::Close() {
  if (!Exchange(true)) return false;
  if (changed) {
    switch (DebMessageBoxYesNoCancel(kAskApplyChanges, 0)) {
      case ide::kAnswerYes:
        if (!ApplyPending()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  // Cleared before the calls below, so that another try after a failure does not ask again.
  changed = 0;
  // A simulator always measures.
  const int on = state == 0 || simulator_ ? 1 : 0;
  // The access kinds go whether or not the state was taken.
  const int state_result = cov_enable(on);
  const int attr_result = cov_set_attr((code ? kAttrCode : 0) | (read ? kAttrRead : 0) | (write ? kAttrWrite : 0));
  if (state_result != 0 || attr_result != 0) {
    EmuShowMessages();
    return false;
  }
  EmuRefreshWindows();
  return true;
}

// Cancel applies the settings too, through Close, and is refused when Close returns false.
void CCovSetDlg::OnCancel() { cancel_refused = !Close(); }

// ---- The ratios ----

CCovRatioDlg::CCovRatioDlg() {
  DebRegisterEmulatorTexts();
  BindReport(kList, list);
}

const ui::DialogSpec& CCovRatioDlg::Template() const { return DebTemplate(kTemplateCovRatio); }

void CCovRatioDlg::OnInitDialog() {
  list = CReportListCtrl{};
  list.InsertColumn(DebDialogText(kTextRange), kListWidth / 2);
  list.InsertColumn(DebDialogText(kTextRatio), kListWidth / 2);
  std::vector<cov_area> areas(static_cast<size_t>(cov_max_areas()));
  int count = 0;
  if (cov_get_areas(&count, areas.data()) != 0) {
    EmuShowMessages();
    count = 0;
  }
  count = std::clamp(count, 0, static_cast<int>(areas.size()));
  CDebCore* core = DebGetCore();
  // Counting by cells needs a core, a stopped target and a link other than kCommRs.
  const bool by_cells = core && core->setup().target().communication != kCommRs && exec_is_running() == 0;
  uint32_t total_hit = 0, total_measured = 0;
  char text[64];
  for (int i = 0; i < count; ++i) {
    const cov_area& a = areas[static_cast<size_t>(i)];
    uint32_t hit = 0, measured = 0;
    if (cov_count_range(&a, by_cells ? 1 : 0, &hit, &measured) != 0) {
      EmuShowMessages();
      // Ends the list here; the total then covers the ranges counted so far.
      break;
    }
    // A range with nothing measured shows 0 and avoids a division by zero; 30 of 40 gives 75.0.
    const double ratio = measured == 0 ? 0.0 : static_cast<double>(hit) / measured;
    total_hit += hit;
    total_measured += measured;
    cov_rate_text(ratio * 100.0, text, sizeof text, 0);
    const int row = list.InsertItem(range_text(a));
    list.SetItemText(row, 1, text);
  }
  // Weighted by what was measured: 10 of 10 and 0 of 90 give 10 percent, not the mean of 50.
  const double ratio = total_measured == 0 ? 0.0 : static_cast<double>(total_hit) / total_measured;
  cov_rate_text(ratio * 100.0, text, sizeof text, 1);
  total = text;
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kTotal, total);
}
