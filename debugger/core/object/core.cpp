#include "debugger/core/object/core.h"

#include "debugger/core/bindings/callback_services.h"
#include "debugger/core/dialogs/call_dialogs.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/exec/run_operations.h"
#include "debugger/core/object/engine_services.h"
#include "debugger/core/state/values.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/target/target_settings.h"
#include "platform/clock.h"
#include "platform/loaded_modules.h"
#include "platform/paths.h"

namespace {

CDebCore* g_core = nullptr;

// The module's clock: monotonic milliseconds from its load.
const int64_t g_loaded_ms = plat::monotonic_ms();
uint32_t now_ms() { return static_cast<uint32_t>(plat::monotonic_ms() - g_loaded_ms); }

// The texts of pane 1 by debug type.
inline constexpr uint32_t kKindTexts[] = {8060, 8061, 8062};
static_assert(std::size(kKindTexts) == 3);

inline constexpr uint32_t kRegPc = 0x0006, kRegPcb = 0x0008;


}  // namespace

CDebCore* DebGetCore() { return g_core; }
ide::MainWindowSink* DebGetMainWnd() { return ide::main_window(); }
CDebCore* DebCreateCore() {
  if (!g_core) g_core = new CDebCore;
  return g_core;
}
void DebDeleteCore() {
  delete g_core;
  g_core = nullptr;
}

std::string DebGetDebugKindText() {
  const int32_t type = DebInfoGetDebugType();
  return type >= 0 && type < 3 ? DebMessageText(kKindTexts[type], "") : "";
}

CDebCore::CDebCore() {
  DebInfoResetDebugType();
  emulator_state_.Reset();
  setup_.set_io_port(&io_port_);
  set_port_object(&io_port_);
  dbg::set_port_simulation(&CDebIOPort::forwarders());
  install_core_engine_services();
  install_core_run_operations(true);
  install_core_callback_services(true);
}

CDebCore::~CDebCore() {
  // The thread goes first: a run it ends still reaches the core's members.
  exec_control_.Destroy();
  remove_core_engine_services();
  dbg::set_port_simulation(nullptr);
  set_port_object(nullptr);
  install_core_run_operations(false);
  install_core_callback_services(false);
  WvdiWrapReset();
}

std::string CDebCore::ModuleDirectory() const {
  if (!module_dir_.empty()) return module_dir_;
  // The directory of the file that holds the core; a program that links
  // the core in finds the modules in the tool root's bin/.
  const std::string dir = plat::module_dir_of(reinterpret_cast<const void*>(&DebGetCore));
  if (dir.empty() || dir == plat::program_dir()) return plat::tool_root() + "bin/";
  return dir;
}

std::string CDebCore::ToolRoot() const {
  const std::string dir = ModuleDirectory();
  const std::string bin = "bin/";
  if (dir.size() >= bin.size() && dir.compare(dir.size() - bin.size(), bin.size(), bin) == 0)
    return dir.substr(0, dir.size() - bin.size());
  return dir;
}

int CDebCore::SaveSetupAs(const char* path, int force) {
  window_list_.StoreLayout();
  setup_.gather();
  if (BroadcastSave(path, force) != 0) DebShowPendingMessages();
  setup_.release_gathered();
  return 0;
}

int CDebCore::NotifyHostStatus(int32_t code, const char* text, int post) {
  ide::MainWindowSink* w = ide::main_window();
  if (!w) return 0;
  ide::HostNotice n;
  n.message = ide::kNoticeStatus;
  n.wparam = static_cast<uintptr_t>(code);
  if (text) n.text = std::string(text);
  return post ? (w->post(std::move(n)) ? 1 : 0) : static_cast<int>(w->send(std::move(n)));
}

void CDebCore::RefreshStatusPanes() {
  ide::HostServicesLink* h = ide::host();
  if (!h) return;
  auto set = [&](int pane, const std::string& text) {
    if (status_panes_[pane] != -1) h->set_pane_text(status_panes_[pane], text);
  };
  set(kPaneKind, DebGetDebugKindText());
  set(kPaneStatus, session_open_ ? exec_control_.GetStatusText() : "");
  if (status_panes_[kPanePower] != -1) {
    // The engine's word is -1 where the target has no power-on debugging
    // (every simulator): its getter answers 0 there, an empty pane.
    const int32_t on = session_open_ ? power_on_debug_get() : 0;
    set(kPanePower, on == 1 ? "PON" : on != 0 ? "???" : "");
  }
  refresh_pointer_pane();
}

void CDebCore::refresh_pointer_pane() {
  ide::HostServicesLink* h = ide::host();
  if (!h || status_panes_[kPanePointer] == -1) return;
  auto set = [&](int pane, const std::string& text) { h->set_pane_text(status_panes_[pane], text); };
  if (!session_open_) {
    set(kPanePointer, "");
    return;
  }
  // A pane is no command: its read leaves no message, and takes none of
  // the caller's pending ones with it (before a memory map is set the
  // register read goes through the map and complains).
  const int32_t pending = err_count();
  uint32_t pc = 0, pcb = 0;
  const bool read = reg_read(kRegPc, &pc) == 0 && reg_read(kRegPcb, &pcb) == 0;
  while (err_count() > pending) err_remove(pending);
  if (!read) {
    set(kPanePointer, "IP=");
    return;
  }
  // The program counter as a debugger value: a 24-bit address.
  DebValue ip;
  ip.SetInt((pcb << 16) | (pc & 0xFFFF));
  set(kPanePointer, "IP=" + ip.Format());
}

int CDebCore::AfterWindowRefresh(uint32_t mask) {
  // The pointer pane shows the program counter, a register.
  if (mask & (kChangePc | kChangeRegisters)) {
    refresh_pointer_pane();
    // The flag bar shows the condition flags of the stopped program.
    UpdateFlagState();
  }
  const int accepted = workspace_pages_.Refresh(mask);
  if (mask & kChangeEvents) emulator_state_.ResetEventDisplay();
  time_measurement_.Notify(mask);
  DebDialogSet().RefreshOnChange(mask);
  return accepted;
}

void CDebCore::EnableToolBars(int invalidate_only) {
  if (!invalidate_only) toolbars_enabled_ = 1;
}
void CDebCore::DisableToolBars(int invalidate_only) {
  if (invalidate_only) return;
  toolbars_enabled_ = 0;
  trace_toolbar_.ClearTexts();
}

namespace {
inline constexpr int32_t kStepFollowsWindow = 3, kStepInstructions = 2;
inline constexpr uint32_t kTextAbort = 9035, kTextMonitorLoad = 9387, kTextLoadingMonitor = 9388, kTextPleaseWait = 9389;
inline constexpr int kOneButton = 1, kTwoButtons = 2;
inline constexpr int kBarSteps = 10;
}  // namespace

// The box is the GUI thread's: the execution thread neither shows it nor
// asks it (a target's progress call during a run sees no abort).
int CDebCore::CheckProgressAbort(int pump) {
  if (on_exec_thread()) return 0;
  // The main window's queue is drained here, not inside the box: a notice
  // handled may close the box.
  if (pump) pump_messages();
  if (abort_pressed_) {
    if (progress_box_) progress_box_->mark_aborted();
    abort_pressed_ = 0;
    return 1;
  }
  if (progress_box_) return progress_box_->poll(pump);
  progress_box_ = make_progress_box(kOneButton);
  progress_box_->set_title(DebMessageText(kTextAbort, ""));
  NotifyHostStatus(kNoticeCommands, nullptr, 1);
  return 0;
}

int CDebCore::ShowProgressText(int pump, const std::string& text) {
  if (on_exec_thread()) return 0;
  if (progress_box_) {
    if (int r = progress_box_->poll(pump); r != 0) return r;
    progress_box_->set_text(text, 0);
    return 0;
  }
  progress_box_ = make_progress_box(kTwoButtons);
  progress_box_->set_title(DebMessageText(kTextAbort, ""));
  NotifyHostStatus(kNoticeCommands, nullptr, 1);
  return 0;
}

void CDebCore::EndProgress() {
  if (on_exec_thread()) return;
  if (!progress_box_) return;
  progress_box_->hide();
  progress_box_.reset();
  NotifyHostStatus(kNoticeCommands, nullptr, 1);
}

void CDebCore::SetProgressRange(int total) {
  progress_total_ = total == 0 ? 1 : total;
  progress_position_ = 0;
}

int CDebCore::StepProgress(int count) {
  if (on_exec_thread()) return 0;
  if (CheckProgressAbort(1) != 0) return 1;
  progress_position_ += count;
  if (progress_box_) {
    progress_box_->set_range(std::min(progress_total_, kBarSteps));
    progress_box_->set_position(progress_total_ > 9 ? progress_position_ / (progress_total_ / kBarSteps)
                                                    : progress_position_);
  }
  return 0;
}

int CDebCore::StepMonitorLoad(int count, int wait, const std::string& name) {
  if (StepProgress(count) != 0) return 1;
  if (progress_box_) {
    progress_box_->set_title(DebMessageText(kTextMonitorLoad, ""));
    std::string text = DebMessageText(wait ? kTextPleaseWait : kTextLoadingMonitor, "");
    if (!wait)
      if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    progress_box_->set_text(text, 1);
  }
  return 0;
}

int CDebCore::SetProgressMessage(const std::string& text, int progress) {
  if (on_exec_thread()) return 0;
  if (CheckProgressAbort(0) != 0) return 1;
  if (progress_box_) progress_box_->set_text(text, progress);
  return 0;
}

int CDebCore::GetStepUnit() const {
  // SET STEP changes the session's word, which the set-up file saves.
  const int32_t unit = DebGetStepMode();
  if (unit != kStepFollowsWindow) return unit;
  ide::ViewRequest request{ide::kViewAskStepUnit, 0};
  if (ide::ActiveViewQuery* view = ide::active_view(); view && view->query(request) == 1) return request.value;
  return kStepInstructions;
}

void CDebCore::ShowCallResult(int returned) {
  if (returned != 1 || !call_func_by_command()) return;
  if (CallEndCallback callback = call_func_get_callback()) {
    call_func_set_callback(nullptr);
    callback(call_func_name(), call_func_result_text());
    return;
  }
  const bool shows = call_func_get_mode() == 1;
  if (!batch_runner_.IsRunning() && !interpreter_.IsBusy()) {
    EndProgress();
    if (shows) CFuncResultDlg().DoModal();
    return;
  }
  if (const char* result = call_func_result_text(); shows && result)
    DebPrintText((std::string("return value is ") + result).c_str());
}

int CDebCore::IsManagerExecuting() const { return CallUviManDLLCheckExecute(); }

int CDebCore::GetSessionTargetKind() const {
  if (!target_dll_) return -1;
  return CallWvdiInitIsDebugSession() == 1 ? DebInfoGetDebugType() : -1;
}

void CDebCore::SetRefreshInterval(uint32_t milliseconds) {
  last_refresh_tick_ = 0;
  refresh_interval_ = milliseconds;
}

int CDebCore::IsRefreshDue() {
  const uint32_t now = now_ms();
  if (refresh_interval_.load() >= now - last_refresh_tick_.load()) return 0;
  last_refresh_tick_ = now;
  return 1;
}

void CDebCore::pump_messages() {
  if (on_exec_thread()) return;
  if (ide::MainWindowSink* w = ide::main_window()) w->pump();
}

bool CDebCore::pump_host_events() {
  if (on_exec_thread()) return false;
  ide::MainWindowSink* w = ide::main_window();
  return w && w->pump_events();
}
