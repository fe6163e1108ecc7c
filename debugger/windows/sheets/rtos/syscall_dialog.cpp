/*
 * Lists the kernel calls that may be issued, relabels two parameter fields for the chosen one and,
 * on OK, has the stopped program make the call and shows what it returned. BuildRequest reads the
 * fields twice per OK: first as a check in OnOK that can keep the dialog open, then in Issue,
 * which sets the call up, runs the program and words the result. Which fields show comes from
 * kSysCallLabels, while which words are passed comes from rtos_syscall_params, so a value can be
 * shown without being passed and the other way round.
 */
#include "debugger/windows/sheets/rtos/syscall_dialog.h"

#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

struct LabelText {
  uint32_t id;
  const char* en;
  const char* ja;
};
inline constexpr LabelText kLabelTexts[] = {
    {8500, "System call:", "ｼｽﾃﾑｺｰﾙ:"},
    {8700, "Task ID:", "ﾀｽｸID:"},
    {8701, "Semaphore ID:", "ｾﾏﾌｫID:"},
    {8702, "Event flag ID:", "ｲﾍﾞﾝﾄﾌﾗｸﾞID:"},
    {8703, "Mailbox ID:", "ﾒｰﾙﾎﾞｯｸｽID:"},
    {8704, "Memory pool ID:", "ﾒﾓﾘﾌﾟｰﾙID:"},
    {8705, "Handler ID:", "ﾊﾝﾄﾞﾗID:"},
    {8707, "Task priority:", "ﾀｽｸ優先度:"},
    {8708, "Bit pattern:", "ﾋﾞｯﾄﾊﾟﾀｰﾝ:"},
    {8709, "Message address:", "ﾒｯｾｰｼﾞｱﾄﾞﾚｽ:"},
    {8710, "Block size:", "ﾌﾞﾛｯｸｻｲｽﾞ:"},
    {8711, "Block address:", "ﾌﾞﾛｯｸｱﾄﾞﾚｽ:"},
    {8712, "Activation state:", "起動状態:"},
};
inline constexpr uint32_t kCallLabel = 8500;

const SysCallLabels* labels_of(int16_t code) {
  for (const SysCallLabels& l : kSysCallLabels)
    if (l.code == code) return &l;
  // UpdateFields takes null as a call without labels and hides both fields.
  return nullptr;
}

DebValue parameter() {
  DebValue v = DebValue::InitInt(0, 1);
  return v;
}

}  // namespace

const char* DebSysCallLabelText(uint32_t id) {
  for (const LabelText& l : kLabelTexts)
    if (l.id == id) return ui::in_language(l.en, l.ja);
  return "";
}

CIssueSysCallDlg::CIssueSysCallDlg(int preselected_code)
    : first(parameter()), second(parameter()), preselected(preselected_code) {
  BindCombo(kCall, calls);
}

const ui::DialogSpec& CIssueSysCallDlg::Template() const { return DebTemplate(kTemplateIssueSysCall); }

void CIssueSysCallDlg::OnInitDialog() {
  CDebStateGuard guard;
  calls.ResetContent();
  int chosen = 0;
  for (unsigned i = 0; const char* name = rtos_syscall_name_at(i); ++i) {
    const int16_t code = rtos_syscall_by_name(name);
    if (!rtos_syscall_issuable(code)) continue;
    // The position returned here is kept because it falls behind i as soon as a call has been
    // skipped. A preselected 65509 becomes -27 as an int16_t and so matches CHG_PRI.
    const int at = calls.AddString(name);
    // The object window passes the code as its 16 bits.
    if (preselected != -1 && code == static_cast<int16_t>(preselected)) chosen = at;
  }
  calls.SetCurSel(calls.GetCount() > 0 ? chosen : -1);
  DialogControls& c = Controls();
  c.text[kNameLabel] = DebSysCallLabelText(kCallLabel);
  c.show(kWaitLabel, false);
  c.show(kWait, false);
  c.text[kFirst] = first.Format();
  c.text[kSecond] = second.Format();
  UpdateFields();
  FocusOn(kCall);
}

void CIssueSysCallDlg::UpdateFields() {
  const int at = calls.GetCurSel();
  const SysCallLabels* l = at >= 0 ? labels_of(rtos_syscall_by_name(calls.GetText(at).c_str())) : nullptr;
  DialogControls& c = Controls();
  const uint32_t one = l ? l->first : 0, two = l ? l->second : 0;
  c.text[kFirstLabel] = one ? DebSysCallLabelText(one) : "";
  c.show(kFirst, one != 0);
  c.text[kSecondLabel] = two ? DebSysCallLabelText(two) : "";
  c.show(kSecond, two != 0);
}

void CIssueSysCallDlg::OnSelChange(int id) {
  if (id == kCall) UpdateFields();
}

bool CIssueSysCallDlg::BuildRequest(int16_t& code, int32_t (&param)[3]) {
  CDataExchange dx(Controls(), true);
  // The second field is read even while hidden, because a call may pass it without showing it. The
  // first failure ends the reading, and the focus goes to the field that caused it.
  if (!DDX_DebValue(dx, kFirst, first) || !DDX_DebValue(dx, kSecond, second)) {
    FocusOn(dx.focus());
    return false;
  }
  const int at = calls.GetCurSel();
  code = at >= 0 ? rtos_syscall_by_name(calls.GetText(at).c_str()) : 0;
  const int32_t* kinds = rtos_syscall_params(code);
  param[0] = param[1] = param[2] = 0;
  // A first kind of 1 puts the first field in word 0, and a second kind of 1 adds the second field
  // in word 1: 7 and 9 typed for CHG_PRI give {7, 9, 0}. A first kind of 2 leaves word 0 at zero
  // and moves both fields one word up.
  if (kinds[0] == 1) {
    param[0] = static_cast<int32_t>(first.GetInt());
    if (kinds[1] == 1) param[1] = static_cast<int32_t>(second.GetInt());
  } else if (kinds[0] == 2) {
    param[1] = static_cast<int32_t>(first.GetInt());
    if (kinds[2] == 1) param[2] = static_cast<int32_t>(second.GetInt());
  }
  return true;
}

int CIssueSysCallDlg::Issue() {
  int16_t code = 0;
  syscall_record request{};
  if (!BuildRequest(code, request.params)) return 0;
  request.code = code;
  if (const int r = call_func_syscall(&request); r != 0) return r;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  const int run = core->RunAndWait(DebGoSetup());
  // Ended before the outcome is looked at, so that the failing path closes the progress display
  // too.
  core->EndProgress();
  if (run != 0) {
    // A run the target refused or that failed: the program gets its
    // registers back, as if the call had never been made.
    if (!core->IsTargetRunning() && call_func_active()) call_func_restore();
    return run;
  }
  // The kernel's answer as the engine words it: "E_OK", an error's name,
  // or what the call hands back.
  const char* text = call_func_result_text();
  result = text ? text : "";
  if (!result.empty()) DebMessageBox(result, 0);
  return 0;
}

bool CIssueSysCallDlg::OnOK() {
  CDebStateGuard guard;
  {
    // A parameter that cannot be read keeps the dialog open.
    int16_t code = 0;
    int32_t param[3];
    if (!BuildRequest(code, param)) {
      DebShowPendingMessages();
      return false;
    }
  }
  if (Issue() != 0) DebShowPendingMessages();
  // Runs after a failed call as well, once its messages have been shown.
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return true;
}
