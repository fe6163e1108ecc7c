/*
 * Lets the user view and store the kernel's task-dispatch break and system-call break, one page
 * for each. OnInitDialog reads the setting from the engine into the members and writes them to the
 * controls with exchange(false). Set goes the other way: exchange(true) reads the controls, the
 * setting is stored, then enabled or disabled, and the windows are refreshed. Task id 0 stands for
 * any task, shown as a checked box that disables the task's combo box. BrkTaskBox holds the task
 * list and the id evaluated from its text for both pages.
 */
#include "debugger/windows/sheets/breaks/kernel_pages.h"

#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

inline constexpr uint16_t kTaskIds = 100;
// These match the order of the buttons passed to DDX_Radio, so the radio index can be used as the
// state directly.
inline constexpr int kStateEnabled = 0, kStateDisabled = 1;

std::string task_text(uint16_t id) { return BrkTaskBox::BrkTaskId(id).Format(); }

// A state from the engine's setting: disabled also when there is none.
int state_of(int got, int (*is_enabled)(int32_t*)) {
  int32_t on = 0;
  return got == 0 && is_enabled(&on) == 0 && on ? kStateEnabled : kStateDisabled;
}

// Runs whether or not the engine took the setting, so a refused one still gets its messages shown.
void after_set() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  DebShowPendingMessages();
}

}  // namespace

// ids runs parallel to the box's rows. A stored 5 selects row 4, and a stored 150 is added after
// the first hundred and selects row 100. A stored 0 matches nothing and leaves the first row
// selected.
void BrkTaskBox::Fill(uint16_t stored) {
  box.ResetContent();
  ids.clear();
  for (uint16_t id = 1; id <= kTaskIds; ++id) {
    box.AddString(task_text(id));
    ids.push_back(id);
  }
  if (stored > kTaskIds) {
    box.AddString(task_text(stored));
    ids.push_back(stored);
  }
  int at = 0;
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == stored) at = static_cast<int>(i);
  box.SetCurSel(at);
}

// Reads the id left by the last Exchange, not the box, so a saving exchange has to come first.
// Only the low 16 bits count: 65537 gives 1.
uint16_t BrkTaskBox::Chosen() const { return static_cast<uint16_t>(id.GetInt() & 0xFFFF); }

DebValue BrkTaskBox::BrkTaskId(uint16_t value) {
  DebValue v = DebValue::InitInt(value, 1);
  // Fixes the id's own radix to decimal for formatting.
  v.radix = 10;
  return v;
}

bool BrkTaskBox::Exchange(CDataExchange& dx, int control) { return DDX_DebValue(dx, control, id); }

void BrkTaskBox::TakeChoice(DialogControls& c, int control) const {
  const int at = box.GetCurSel();
  if (at >= 0 && at < box.GetCount()) c.text[control] = box.GetText(at);
}

namespace {

// A box whose text does not evaluate is set back to the stored id of its
// side, or to the first task.
void brk_reset_side(BrkTaskBox& side, uint16_t stored) { side.id = BrkTaskBox::BrkTaskId(stored ? stored : 1); }

}  // namespace

// ---- Task dispatch ----

CRunBrkTaskPage::CRunBrkTaskPage() : CRunBrkPage(kTemplateTaskBreakPage) {
  DebRegisterBreakTexts();
  title = DebDialogText(8210);
  BindCombo(kSource, source.box);
  BindCombo(kDestination, destination.box);
}

// With save true the controls go into the members, otherwise the members into the controls. On
// failure the focus moves to the control that failed.
bool CRunBrkTaskPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Check(dx, kAllSources, all_sources);
  DDX_Check(dx, kAllDestinations, all_destinations);
  DDX_Radio(dx, {kEnabled, kDisabled}, state);
  source.Exchange(dx, kSource);
  destination.Exchange(dx, kDestination);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Works from the members, so they must be up to date before the call.
void CRunBrkTaskPage::enable_boxes() {
  Controls().enable(kSource, all_sources == 0);
  Controls().enable(kDestination, all_destinations == 0);
}

bool CRunBrkTaskPage::OnInitDialog() {
  uint16_t from = 0, to = 0;
  // This call also fills from and to, which the lines below depend on.
  state = state_of(xbrk_get(&from, &to), xbrk_is_enabled);
  source.Fill(from);
  destination.Fill(to);
  brk_reset_side(source, from);
  // A stored 0 puts task 1 into the text, so the box has a usable id once its check mark is
  // removed.
  brk_reset_side(destination, to);
  all_sources = from == 0;
  all_destinations = to == 0;
  enable_boxes();
  exchange(false);
  return true;
}

// Text that does not evaluate ends this before the engine is touched. The enabled state is applied
// only after the setting was stored.
void CRunBrkTaskPage::Set() {
  if (!exchange(true)) return;
  const uint16_t from = all_sources ? 0 : source.Chosen(), to = all_destinations ? 0 : destination.Chosen();
  if (xbrk_set(from, to) == 0) {
    if (state == kStateEnabled) xbrk_enable();
    else xbrk_disable();
  }
  after_set();
}

void CRunBrkTaskPage::OnCommand(int id) {
  if (id == kSet) return Set();
  if (id != kAllSources && id != kAllDestinations) return;
  // When the text does not evaluate, the side whose check box was clicked goes back to its stored
  // id and the members are written out again.
  if (!exchange(true)) {
    uint16_t from = 0, to = 0;
    xbrk_get(&from, &to);
    if (id == kAllSources) brk_reset_side(source, from);
    else brk_reset_side(destination, to);
    exchange(false);
  }
  enable_boxes();
}

void CRunBrkTaskPage::OnSelChange(int id) {
  if (id == kSource) source.TakeChoice(Controls(), kSource);
  if (id == kDestination) destination.TakeChoice(Controls(), kDestination);
}

bool CRunBrkTaskPage::OnSetActive() {
  if (CRunBrkSheet* s = brk_sheet()) s->EnableJump(false);
  return true;
}

// Only the active page stores its setting. It then returns false whether or not the engine
// accepted it; an inactive page returns true and does nothing.
bool CRunBrkTaskPage::OnApply() {
  CRunBrkSheet* s = brk_sheet();
  if (!s || s->GetActivePage() != this) return true;
  Set();
  return false;
}

// ---- System call ----

CRunBrkSysCallPage::CRunBrkSysCallPage() : CRunBrkPage(kTemplateSysCallBreakPage) {
  DebRegisterBreakTexts();
  title = DebDialogText(8211);
  BindCombo(kCall, calls);
  BindCombo(kTask, task.box);
}

bool CRunBrkSysCallPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  task.Exchange(dx, kTask);
  DDX_Check(dx, kAllCalls, all_calls);
  DDX_Check(dx, kAllTasks, all_tasks);
  DDX_Radio(dx, {kEnabled, kDisabled}, state);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CRunBrkSysCallPage::enable_boxes() {
  Controls().enable(kCall, all_calls == 0);
  Controls().enable(kTask, all_tasks == 0);
}

bool CRunBrkSysCallPage::OnInitDialog() {
  uint16_t code = 0, stored_task = 0;
  state = state_of(sbrk_get(&code, &stored_task), sbrk_is_enabled);
  calls.ResetContent();
  // The call names end at the first null name.
  for (unsigned i = 0; const char* name = rtos_break_call_name(i); ++i) calls.AddString(name);
  int at = 0;
  // Negative call numbers are held as unsigned 16-bit values and cast back here: 65531 becomes -5.
  // Code 0 skips the lookup, and without a matching name the first call is selected.
  if (const char* name = code ? rtos_syscall_name(static_cast<int16_t>(code)) : nullptr)
    for (int i = 0; i < calls.GetCount(); ++i)
      if (calls.GetText(i) == name) at = i;
  calls.SetCurSel(calls.GetCount() > 0 ? at : -1);
  // A system-call break always names its call.
  Controls().show(kAllCalls, false);
  all_calls = 0;
  task.Fill(stored_task);
  brk_reset_side(task, stored_task);
  all_tasks = stored_task == 0;
  enable_boxes();
  exchange(false);
  return true;
}

void CRunBrkSysCallPage::Set() {
  if (!exchange(true)) return;
  const int at = calls.GetCurSel();
  // The call is taken from the list's selection, not through exchange; with nothing selected the
  // code is 0.
  const uint16_t code =
      all_calls || at < 0 ? 0 : static_cast<uint16_t>(rtos_syscall_by_name(calls.GetText(at).c_str()));
  const uint16_t who = all_tasks ? 0 : task.Chosen();
  if (sbrk_set(code, who) == 0) {
    if (state == kStateEnabled) sbrk_enable();
    else sbrk_disable();
  }
  after_set();
}

void CRunBrkSysCallPage::OnCommand(int id) {
  if (id == kSet) return Set();
  if (id != kAllCalls && id != kAllTasks) return;
  if (!exchange(true)) {
    uint16_t code = 0, stored_task = 0;
    sbrk_get(&code, &stored_task);
    // The task is the only typed field on this page, so it is reset whichever check box was
    // clicked.
    brk_reset_side(task, stored_task);
    exchange(false);
  }
  enable_boxes();
}

void CRunBrkSysCallPage::OnSelChange(int id) {
  // A newly selected call needs no handling here, because Set reads the selection itself.
  if (id == kTask) task.TakeChoice(Controls(), kTask);
}

bool CRunBrkSysCallPage::OnSetActive() {
  if (CRunBrkSheet* s = brk_sheet()) s->EnableJump(false);
  return true;
}

bool CRunBrkSysCallPage::OnApply() {
  CRunBrkSheet* s = brk_sheet();
  if (!s || s->GetActivePage() != this) return true;
  Set();
  return false;
}
