/*
 * Carries window and file settings between the debugger core and four property pages. When a
 * page's window is made, OnInitDialog copies the core's settings into members and shows them;
 * OnApply writes them back. On the watch, load and monitoring pages one exchange method serves
 * both directions, true from the controls and false towards them, and OnApply stores nothing if it
 * fails. The directory page edits a list of its own instead, with a pending entry that is
 * consulted before the page is left. The monitoring page also passes its real-time choice to the
 * emulator.
 */
#include "debugger/windows/sheets/environment/setup_pages.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/environment/env_pages.h"
#include "debugger/windows/sheets/environment/env_text.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int kTitleWatch = 8231, kTitleMonitor = 8236, kTitleDirectory = 8237, kTitleLoad = 8244;
inline constexpr int kTextSearchPath = 9042;
inline constexpr uint32_t kErrParameter = 6;
// The widths the watch page offers on a CPU level above 32 and below it.
inline constexpr int kWideSizes[] = {9004, 9008, 9074, 9009, 9011, 9012};
// Without the fourth wide entry the two after it move up: 9011 is entry 4 in the wide list and
// entry 3 here. A change to either list has to be carried into the switches of OnInitDialog and
// OnApply.
inline constexpr int kNarrowSizes[] = {9004, 9008, 9074, 9011, 9012};
inline constexpr int32_t kWideCpuLevel = 32;
inline constexpr int32_t kDefaultSampling = 1000, kFastSampling = 100;

DebValue decimal(uint32_t v, uint32_t min) {
  DebValue d = DebValue::InitInt(v, 1);
  d.SetSize(4);
  d.radix = 10;
  d.range_check = 1;
  d.range_min = min;
  // The typed number is signed, so the range ends where it turns negative.
  d.range_max = 0x7FFFFFFF;
  return d;
}

}  // namespace

// ---- Watch ----

CSetupEnvWatchPage::CSetupEnvWatchPage() : DebPropertyPage(kTemplateEnvWatch), limit(decimal(256, 1)) {
  title = DebEnvText(kTitleWatch);
  BindCombo(kSize, sizes);
}

// When saving, the check box has to be read before the limit, because limit_on decides whether the
// limit is read at all. When showing, the limit is filled in even if switched off.
bool CSetupEnvWatchPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kModeAuto, kModeC, kModeAsm}, mode);
  DDX_Radio(dx, {kBufferOn, kBufferOff}, buffering);
  DDX_Check(dx, kLimitCheck, limit_on);
  // A limit switched off is not read, so what it holds is not refused.
  if (!save || limit_on) DDX_DebValue(dx, kLimit, limit);
  return DebEnvExchangeDone(*this, dx);
}

void CSetupEnvWatchPage::enable_limit() {
  Controls().enable(kLimitLabel, limit_on != 0);
  Controls().enable(kLimit, limit_on != 0);
}

bool CSetupEnvWatchPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const SetupEnvironment& e = core->setup().environment();
  mode = e.watch_mode >= 0 && e.watch_mode <= 2 ? e.watch_mode : 0;
  limit_on = e.watch_check != 0;
  // A stored size of 0 leaves the 256 set by the constructor, which also stays when the limit is
  // off.
  if (limit_on && e.watch_check_size != 0) limit.SetInt(static_cast<uint32_t>(e.watch_check_size));
  wide_ = ArchInfoGetCpuLevel() > kWideCpuLevel;
  sizes.ResetContent();
  if (wide_) for (int id : kWideSizes) sizes.AddString(DebDialogText(id));
  else for (int id : kNarrowSizes) sizes.AddString(DebDialogText(id));
  // The stored size by the entries offered: a double word only on the
  // wider CPU, the floats after it.
  const int s = e.watch_size & 0xF;
  // Code 5 is entry 4 in the wide list and entry 3 in the narrow one; 6 is entry 5 or 4. A narrow
  // CPU with a stored 3, or a code not listed here, gets entry 0.
  int at = 0;
  switch (s) {
    case 1: at = 1; break;
    case 2: at = 2; break;
    case 3: at = wide_ ? 3 : 0; break;
    case 5: at = wide_ ? 4 : 3; break;
    case 6: at = wide_ ? 5 : 4; break;
    default: at = 0;
  }
  sizes.SetCurSel(at);
  buffering = e.watch_mbuf == 1 ? 1 : 0;
  enable_limit();
  return exchange(false);
}

void CSetupEnvWatchPage::OnCommand(int id) {
  if (id == kLimitCheck) {
    CDataExchange dx(Controls(), true);
    DDX_Check(dx, kLimitCheck, limit_on);
    enable_limit();
  }
  if ((id >= kModeAuto && id <= kModeAsm) || id == kBufferOn || id == kBufferOff) SetModified(true);
}

void CSetupEnvWatchPage::OnSelChange(int id) {
  if (id == kSize) SetModified(true);
}

// Nothing is stored until both the exchange and the zero check have passed, so a refusal leaves
// the set-up as it was.
bool CSetupEnvWatchPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  SetupEnvironment& e = core->setup().environment();
  if (limit_on && limit.GetInt() == 0) {
    err_push(kErrParameter);
    DebShowPendingMessages();
    FocusControl(kLimit);
    return false;
  }
  e.watch_mode = mode >= 0 ? mode : 0;
  // Reverses the switch in OnInitDialog: entry 3 is code 3 on a wide CPU but 5 on a narrow one,
  // entry 4 is 5 or 6. The narrow list ends at entry 4.
  switch (sizes.GetCurSel()) {
    case 1: e.watch_size = 1; break;
    case 2: e.watch_size = 2; break;
    case 3: e.watch_size = wide_ ? 3 : 5; break;
    case 4: e.watch_size = wide_ ? 5 : 6; break;
    case 5: e.watch_size = wide_ ? 6 : 0; break;
    default: e.watch_size = 0;
  }
  e.watch_mbuf = buffering == 1 ? 1 : 0;
  e.watch_check = limit_on;
  if (limit_on) e.watch_check_size = static_cast<int32_t>(limit.GetInt());
  return DebPropertyPage::OnApply();
}

// ---- Directories ----

CSetupEnvDirPage::CSetupEnvDirPage() : DebPropertyPage(kTemplateEnvDirectory), pending_(*this, kAdd) {
  title = DebEnvText(kTitleDirectory);
  BindCombo(kKind, kinds);
  BindListBox(kList, list);
}

bool CSetupEnvDirPage::has_text() { return !Controls().text[kPath].empty(); }

// Rebuilding the lines loses the selection, so Delete stays off until OnSelChange sees a new
// choice.
void CSetupEnvDirPage::show_list() {
  list.ResetContent();
  for (const std::string& d : directories) list.AddString(d);
  Controls().enable(kDelete, false);
  FocusControl(kPath);
}

bool CSetupEnvDirPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  directories.clear();
  const std::string path = core->setup().source_path();
  size_t at = 0;
  // The last part has no semicolon after it, so find gives npos and min turns that into the
  // length. For "a;;b" the parts run 0 to 1, 2 to 2 (empty) and 3 to 4; then at becomes 5, past
  // the length of 4, and the loop ends.
  while (at <= path.size()) {
    const size_t end = std::min(path.find(';', at), path.size());
    // Empty parts between two semicolons are dropped.
    if (end > at) directories.push_back(path.substr(at, end - at));
    at = end + 1;
  }
  kinds.ResetContent();
  kinds.AddString(DebEnvText(kTextSearchPath));
  kinds.SetCurSel(0);
  Controls().text[kPath].clear();
  Controls().enable(kAdd, false);
  show_list();
  return true;
}

// An empty or already listed text adds nothing but still counts as dealt with: the pending mark is
// cleared either way.
void CSetupEnvDirPage::add() {
  const std::string text = Controls().text[kPath];
  // Linux paths differ by letter case: only the same text is the same
  // directory.
  if (!text.empty() && std::find(directories.begin(), directories.end(), text) == directories.end())
    directories.push_back(text);
  show_list();
  pending_.set(false);
}

void CSetupEnvDirPage::OnCommand(int id) {
  switch (id) {
    case kAdd:
      if (has_text()) add();
      break;
    case kDelete:
      // Chosen lines are first blanked and then erased together. The empty string is free to serve
      // as the mark because neither OnInitDialog nor add puts one in the list.
      for (int i : list.GetSelItems()) {
        auto it = std::find(directories.begin(), directories.end(), list.GetText(i));
        if (it != directories.end()) *it = std::string();
      }
      directories.erase(std::remove(directories.begin(), directories.end(), std::string()), directories.end());
      show_list();
      break;
    case kBrowse: {
      std::string folder;
      DebChooseFolder(folder);
      if (!folder.empty()) {
        Controls().text[kPath] = folder;
        pending_.Edited(true);
        Controls().enable(kAdd, true);
      }
      FocusControl(kPath);
      break;
    }
    default: break;
  }
}

void CSetupEnvDirPage::OnSelChange(int id) {
  if (id != kList) return;
  // Of several chosen lines the first is copied to the field. Its text is already listed, so it is
  // not marked as pending.
  const std::vector<int> chosen = list.GetSelItems();
  if (chosen.empty()) return;
  Controls().text[kPath] = list.GetText(chosen.front());
  Controls().enable(kDelete, true);
  Controls().enable(kAdd, true);
  pending_.set(false);
}

// While the field holds text, Add is the default button, so that Enter adds the directory instead
// of closing the sheet; an emptied field gives that role back to OK. OnSetFocus and OnKillFocus
// keep this rule as the focus moves.
void CSetupEnvDirPage::OnEditChange(int id) {
  if (id != kPath) return;
  Controls().enable(kAdd, has_text());
  pending_.Edited(has_text());
  SetDefaultButton(has_text() ? kAdd : ui::kSheetOkId);
}

void CSetupEnvDirPage::OnSetFocus(int id) {
  if (id == kPath) SetDefaultButton(has_text() ? kAdd : ui::kSheetOkId);
}

void CSetupEnvDirPage::OnKillFocus(int id) {
  if (id == kPath) SetDefaultButton(ui::kSheetOkId);
}

bool CSetupEnvDirPage::OnKillActive() {
  return pending_.Leave([this] {
    add();
    return true;
  });
}

bool CSetupEnvDirPage::OnApply() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  std::string joined;
  // The last directory gets a semicolon too: two entries give "a;b;" and none gives an empty text.
  // OnInitDialog drops the empty part this leaves at the end.
  for (const std::string& d : directories) joined += d + ";";
  core->setup().set_source_path(joined);
  Controls().enable(kDelete, false);
  return DebPropertyPage::OnApply();
}

// ---- Load ----

CSetupEnvLoadPage::CSetupEnvLoadPage() : DebPropertyPage(kTemplateEnvLoad) { title = DebEnvText(kTitleLoad); }

bool CSetupEnvLoadPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebFileName(dx, kBefore, before);
  DDX_DebFileName(dx, kAfter, after);
  DDX_Check(dx, kDebugInfoOnly, debug_info_only);
  DDX_Check(dx, kAutomaticMap, automatic_map);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvLoadPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const SetupTarget& t = core->setup().target();
  before.required = after.required = 0;
  before.Assign(t.before_batch);
  after.Assign(t.after_batch);
  debug_info_only = t.debinfo_only != 0;
  const bool simulator = core->setup().debug_type() == kDebugSimulator;
  // The stored flag has the opposite sense to the check box: 0 shows as checked. For other targets
  // the box is hidden and OnApply leaves the flag alone.
  if (simulator) automatic_map = t.non_automap == 0;
  Controls().show(kAutomaticMap, simulator);
  Controls().enable(kAutomaticMap, simulator);
  Controls().show(kOnDemand, false);
  on_demand = 0;
  return exchange(false);
}

void CSetupEnvLoadPage::OnCommand(int id) {
  if (id != kBeforeBrowse && id != kAfterBrowse) return;
  std::string path;
  DebReferProcedureFile(path);
  // A cancelled chooser leaves the field as it was.
  if (!path.empty()) Controls().text[id == kBeforeBrowse ? kBefore : kAfter] = path;
}

bool CSetupEnvLoadPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  SetupTarget& t = core->setup().target();
  t.before_batch = before.text;
  t.after_batch = after.text;
  t.debinfo_only = debug_info_only;
  if (core->setup().debug_type() == kDebugSimulator) t.non_automap = automatic_map ? 0 : 1;
  // The on-demand control is hidden by OnInitDialog, so the condition is stored as 0 whatever it
  // held before.
  t.ondemand_condition = 0;
  return DebPropertyPage::OnApply();
}

// ---- Monitoring ----

CSetupEnvMonPage::CSetupEnvMonPage() : DebPropertyPage(kTemplateEnvMonitor), sampling(decimal(kDefaultSampling, 1)) {
  title = DebEnvText(kTitleMonitor);
}

bool CSetupEnvMonPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Check(dx, kMemoryWindow, memory_window);
  DDX_Check(dx, kWatchWindow, watch_window);
  DDX_Check(dx, kObjectWindow, object_window);
  DDX_Check(dx, kRealtimeWindow, realtime_window);
  DDX_Radio(dx, {kMonitoring, kRealtime}, control);
  DDX_DebValue(dx, kSampling, sampling);
  return DebEnvExchangeDone(*this, dx);
}

void CSetupEnvMonPage::enable_checks() {
  // Under the real-time monitor the two checks keep their values but are
  // not for the user to change.
  Controls().enable(kMemoryWindow, control != 1);
  Controls().enable(kObjectWindow, control != 1);
}

bool CSetupEnvMonPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const SetupEnvironment& e = core->setup().environment();
  CEmuEnvironment& env = core->emulator_environment();
  control = env.realtime_monitor();
  memory_window = e.monitor_memory != 0, object_window = e.monitor_object != 0, watch_window = e.monitor_watch != 0;
  sampling.SetInt(static_cast<uint32_t>(e.elapse_time == 0 ? kDefaultSampling : e.elapse_time));
  emulator_ = DebInfoGetDebugType() == kDebugEmulator;
  // The model is asked for only on an emulator. The real-time controls are shown for model 328
  // alone; elsewhere control is put back to 0 before enable_checks uses it.
  const bool realtime = emulator_ && CallWvdiEnvGetMonitorID() == kModel328;
  for (int id : {kRealtimeGroup, kMonitoring, kRealtime, kRealtimeWindow}) {
    Controls().show(id, realtime);
    Controls().enable(id, realtime);
  }
  if (realtime) realtime_window = env.realtime_memory_window();
  else control = 0;
  if (emulator_) enable_checks();
  return exchange(false);
}

// Reads just the radio buttons, so the two checks follow the choice at once while a half-typed
// sampling time is left unread.
void CSetupEnvMonPage::OnCommand(int id) {
  if (id != kMonitoring && id != kRealtime) return;
  CDataExchange dx(Controls(), true);
  DDX_Radio(dx, {kMonitoring, kRealtime}, control);
  enable_checks();
}

bool CSetupEnvMonPage::StoreSettings() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  if (!exchange(true)) return false;
  CEmuEnvironment& env = core->emulator_environment();
  const int32_t model = CallWvdiEnvGetMonitorID();
  // Real-time monitoring is switched off for anything but an emulator of model 328, where the
  // choice goes to the environment and to the emulator as well. emulator_ is what OnInitDialog
  // found, so that has to have run first.
  if (!emulator_ || model != kModel328) {
    env.SetRealtimeMonitoring(0);
  } else {
    env.SetRealtimeMonitoring(control == 1 ? 1 : 0);
    CallWvdi16MemSetRealtimeMonFlag(control == 1 ? 1 : 0);
  }
  SetupEnvironment& e = core->setup().environment();
  e.monitor_memory = memory_window, e.monitor_object = object_window, e.monitor_watch = watch_window;
  env.SetRealtimeMemoryWindow(realtime_window);
  // The emulators that sample fast take 100 ms; every other target 1000.
  const bool fast = emulator_ && (model == kModel328 || model == kModel320 || model == kModel336);
  const int32_t least = fast ? kFastSampling : kDefaultSampling;
  // The unsigned value is capped before the cast, so it cannot turn negative, and then raised to
  // the least time: 50 becomes 100 on model 328, and 500 becomes 1000 on the simulator.
  e.elapse_time = std::max(static_cast<int32_t>(std::min<uint32_t>(sampling.GetInt(), 0x7FFFFFFF)), least);
  core->window_list().RefreshAll(0);
  return true;
}

bool CSetupEnvMonPage::OnApply() { return StoreSettings() && DebPropertyPage::OnApply(); }
