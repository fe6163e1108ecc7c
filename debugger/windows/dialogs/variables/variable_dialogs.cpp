/*
 * Moves values between the dialogs' public fields and their controls, with OnInitDialog writing
 * the controls and OnOK reading them back through the DDX helpers. An OnOK that returns false has
 * put the focus on a refused field or set end_with. The array range also samples the target's run
 * state at opening and compares it at OK. The boot-ROM question has two answer buttons in place of
 * OK, so OnCommand stores its result and ends it.
 */
#include "debugger/windows/dialogs/variables/variable_dialogs.h"

#include <cstdio>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr int kTextAutomatic = 9032, kTextC = 9028, kTextAssembler = 9030;
inline constexpr int kWatchWindows = 4, kModes = 3;
inline constexpr int kIndexRadix = 10;
inline constexpr uint32_t kIndexBytes = 4;
// The logging label's caption, to which the file's name is added.
inline constexpr char kLogCaption[] = "Logging file:";

DebValue index_value() {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = kIndexRadix;
  v.SetSize(kIndexBytes);
  return v;
}

// Without a core the target counts as stopped.
bool target_running() {
  CDebCore* core = DebGetCore();
  return core && core->IsTargetRunning() != 0;
}

}  // namespace

CEditVariableDlg::CEditVariableDlg() : value(DebValue::InitInt(0, 1)) { value.SetSize(1); }

void CEditVariableDlg::SetCurrentValue(uint32_t number) {
  value.SetInt(number);
  // A number drops any text refused earlier, so OnInitDialog shows the value again.
  has_unread_ = false;
}

void CEditVariableDlg::SetCurrentText(const std::string& text) {
  has_unread_ = value.Parse(text) != 0;
  if (!has_unread_) return;
  unread_ = text;
  DebShowPendingMessages();
}

void CEditVariableDlg::OnInitDialog() {
  Controls().text[kNameLabel] = name + " :";
  if (has_unread_) {
    Controls().text[kValueEdit] = unread_;
  } else {
    CDataExchange dx(Controls(), false);
    DDX_DebValue(dx, kValueEdit, value);
  }
  FocusOn(kValueEdit);
}

bool CEditVariableDlg::OnOK() {
  CDataExchange dx(Controls(), true);
  // The typed text must parse even for a floating value, although DebGiveRequest then hands back
  // the control's text and not this record.
  if (DDX_DebValue(dx, kValueEdit, value)) return true;
  FocusOn(dx.focus());
  return false;
}

CViewArrayRangeDlg::CViewArrayRangeDlg() : first(index_value()), last(index_value()) {}

void CViewArrayRangeDlg::set_range(DebValue& v, uint32_t high) {
  v.range_check = 1;
  v.range_min = 0;
  v.range_max = high;
}

void CViewArrayRangeDlg::OnInitDialog() {
  // Indexes run from 0, so 10 elements allow 0 to 9; a count of 0 or less leaves only index 0.
  const uint32_t top = count > 0 ? static_cast<uint32_t>(count - 1) : 0;
  set_range(first, top);
  set_range(last, top);
  running = target_running() ? 1 : 0;
  Controls().text[kDescription] = description;
  CDataExchange dx(Controls(), false);
  DDX_DebValue(dx, kFirstEdit, first);
  DDX_DebValue(dx, kLastEdit, last);
  FocusOn(kFirstEdit);
}

bool CViewArrayRangeDlg::exchange() {
  CDataExchange dx(Controls(), true);
  DDX_DebValue(dx, kFirstEdit, first);
  DDX_DebValue(dx, kLastEdit, last);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Reads the fields twice: the first pass holds both indexes to the array, the second holds the
// first index to the last one just read. With 10 elements, 5 and 3 pass at first; the limit of the
// first index then drops from 9 to 3 and the 5 is refused. The run state is compared on entry and
// after each failed pass.
bool CViewArrayRangeDlg::OnOK() {
  auto changed = [this] { return (target_running() ? 1 : 0) != running; };
  if (changed()) {
    end_with = ui::kCancel;
    return false;
  }
  if (!exchange()) {
    if (changed()) end_with = ui::kCancel;
    return false;
  }
  // The first index may not lie after the last.
  set_range(first, last.GetInt());
  if (exchange()) return true;
  if (changed()) {
    end_with = ui::kCancel;
    return false;
  }
  // Puts the full limit back, so that the user can also correct the pair by raising the last
  // index.
  set_range(first, static_cast<uint32_t>(count > 0 ? count - 1 : 0));
  return false;
}

CViewWatchDlg::CViewWatchDlg() {
  BindCombo(kModeCombo, modes);
  BindCombo(kWatchCombo, watches);
}

void CViewWatchDlg::OnInitDialog() {
  modes.ResetContent();
  // The order of the strings gives mode its meaning, as the selected position is stored as the
  // number.
  for (int id : {kTextAutomatic, kTextC, kTextAssembler}) modes.AddString(DebDialogText(id));
  // A stored mode the combo does not have shows no selection.
  modes.SetCurSel(mode >= 0 && mode < kModes ? mode : -1);
  watches.ResetContent();
  for (int n = 1; n <= kWatchWindows; ++n) watches.AddString(std::to_string(n));
  watches.SetCurSel(index);
  CDataExchange dx(Controls(), false);
  DDX_DebRequiredText(dx, kNameEdit, name);
  FocusOn(kNameEdit);
}

bool CViewWatchDlg::OnOK() {
  CDataExchange dx(Controls(), true);
  bool ok = DDX_DebRequiredText(dx, kNameEdit, name);
  if (!ok) {
    FocusOn(kNameEdit);
  } else if (modes.GetCurSel() < 0 || watches.GetCurSel() < 0) {
    // Only queues the error; DebShowPendingMessages below runs on every path and shows it.
    err_push(kErrParameter);
    FocusOn(modes.GetCurSel() < 0 ? kModeCombo : kWatchCombo);
    ok = false;
  } else {
    mode = modes.GetCurSel();
    index = watches.GetCurSel();
  }
  DebShowPendingMessages();
  return ok;
}

CCmdLogSettingDlg::CCmdLogSettingDlg(const std::string& f) : file(f), has_name(f.empty() ? 0 : 1) {}

void CCmdLogSettingDlg::OnInitDialog() {
  DialogControls& c = Controls();
  c.enable(kEnabled, has_name != 0);
  c.text[kNameLabel] = std::string(ui::translated(kLogCaption)) + (file.empty() ? "" : " " + file);
  int enabled = state == 0, disabled = state != 0, shown = message == 0, hidden = message != 0;
  CDataExchange dx(c, false);
  DDX_Check(dx, kEnabled, enabled);
  DDX_Check(dx, kDisabled, disabled);
  DDX_Check(dx, kShow, shown);
  DDX_Check(dx, kHide, hidden);
}

bool CCmdLogSettingDlg::OnOK() {
  // One radio of each pair is enough, the other being its opposite: Enabled ticked gives state 0,
  // unticked gives 1.
  int enabled = 0, shown = 0;
  CDataExchange dx(Controls(), true);
  DDX_Check(dx, kEnabled, enabled);
  DDX_Check(dx, kShow, shown);
  state = enabled ? 0 : 1;
  message = shown ? 0 : 1;
  return true;
}

void CRunBootRomDlg::OnInitDialog() {
  CDataExchange dx(Controls(), false);
  DDX_Check(dx, kDoNotAsk, do_not_ask);
  default_button = kYes;
}

// Both buttons keep the check box's setting and end with OK; the choice itself is in answer, which
// other commands leave alone.
void CRunBootRomDlg::OnCommand(int id) {
  if (id != kYes && id != kNo) return;
  CDataExchange dx(Controls(), true);
  DDX_Check(dx, kDoNotAsk, do_not_ask);
  answer = id == kYes ? 0 : 1;
  end_with = ui::kOk;
}
