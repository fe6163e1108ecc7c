/*
 * Turns menu commands and their requests into dialog calls and engine calls. Coverage loads and
 * saves take a name from the request or the chooser, complete its extension and, on success, store
 * it in the core's emulator environment, where a later save to the last file finds it. That
 * environment also carries the voltages from the power-voltage dialog to the power-on code, which
 * reads them once the dialog was confirmed. The flag commands write a register and then refresh
 * the windows.
 */
#include "debugger/core/menu/emulator_menu.h"

#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/text/paths.h"
#include "ide/shared/host_link.h"

namespace {

// Pushed in two cases: the engine refuses the watch voltages, or the user system's supply reads 0.
inline constexpr uint32_t kErrSupplyVoltage = 1036;
inline constexpr int kPathSize = 1040;

// Answers 0 even without a core, so a caller can return it as its own success.
int refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return 0;
}

// The runner's answer for the dialog.
int modal(const char* name, std::vector<int32_t> values = {}) {
  // Callers such as the power-on command already hold a guard when they come here, so guards have
  // to nest.
  CDebStateGuard guard;
  ide::DialogRequest d;
  d.name = name;
  d.values = std::move(values);
  return DebShowDialog(d);
}

// A dialog whose end the command does not look at.
int show(const char* name, std::vector<int32_t> values = {}) {
  modal(name, std::move(values));
  return 0;
}

// Null before there is a core; each caller checks for it and then does nothing or falls back to a
// default.
CEmuEnvironment* environment() {
  CDebCore* core = DebGetCore();
  return core ? &core->emulator_environment() : nullptr;
}

std::string with_extension(const std::string& name, const char* extension) {
  char out[kPathSize] = {};
  // Keeps 8 bytes of the buffer free for the extension and the terminator: a name of 1032
  // characters or more comes back unchanged, without an extension.
  if (name.size() + 8 >= sizeof out) return name;
  return path_add_default_ext(name.c_str(), out, extension);
}

// The file name of a request, or the chooser's; false when the user
// cancelled the chooser.
bool file_name(const DebCmdRequest* request, bool save, std::string& name) {
  // Only a missing request opens the chooser. An empty name from it counts as cancelled, which the
  // callers answer with -1.
  if (!request) {
    if (save) DebChooseCoverageFileToSave(name);
    else DebChooseCoverageFileToLoad(name);
    return !name.empty();
  }
  // A request without text gives an empty name but still true, so the callers answer 0 for nothing
  // to do and not -1.
  name = request_has(request, kRequestText) && request->text ? request->text : "";
  return true;
}

void remember(const std::string& name) {
  if (CEmuEnvironment* e = environment()) e->SetCoverageFileName(name);
}

// Any nonzero value becomes 0, and 0 becomes 1. A failed read returns before the write, and the
// windows are refreshed only after both succeeded.
int toggle_flag(uint16_t reg) {
  CDebStateGuard guard;
  uint32_t value = 0;
  if (reg_read_by_number(reg, &value) != 0) return -1;
  if (reg_write_by_number(reg, value ? 0 : 1) != 0) return -1;
  return refresh_all();
}

// The default watch voltages back, as a session starts with them.
void restore_default_voltages(bool pair) {
  if (pair) volt_watch_range_set(kVoltUpperDefault, kVoltLowerDefault);
  else volt_watch_set(kVoltLowerDefault);
}

int supply_failure() {
  err_push(kErrSupplyVoltage);
  DebShowPendingMessages();
  return -1;
}

// Switches power-on debugging on with the voltage the user gave; the mode
// stays off on any failure.
int power_on(bool pair) {
  CEmuEnvironment* e = environment();
  if (!e) return 0;
  double upper = 0, lower = 0;
  if (pair) e->GetVoltages(&upper, &lower);
  else lower = e->GetLowerVoltage();
  // The watch voltages go in before the mode is switched on. An upper and a lower limit of 3.0
  // each, for example, are refused for the pair, so 1036 is shown and the mode stays off.
  if ((pair ? volt_watch_range_set(upper, lower) : volt_watch_set(lower)) != 0) return supply_failure();
  int32_t supplied = 0;
  if (volt_user_read(&supplied) != 0) return -1;
  // With no supply there is nothing to watch, so the limits just set are taken back before the
  // failure is reported.
  if (supplied == 0) {
    restore_default_voltages(pair);
    return supply_failure();
  }
  pwron_dbg_set(1);
  return 0;
}

}  // namespace

// ---- Coverage files ----

int DebCoverageLoad(const DebCmdRequest* request) {
  CDebStateGuard guard;
  std::string name;
  if (!file_name(request, false, name)) return -1;
  if (name.empty()) return 0;
  // Completed before the load so that the remembered name is the full one: "run" is stored as
  // "run.cov", and DebCoverageSaveLast uses it as it stands.
  name = with_extension(name, ".cov");
  const int r = cov_file_load(name.c_str());
  if (r == 0) remember(name);
  // Runs after a failed load too. The messages of a failure stay pending for the caller here,
  // whereas DebCoverageSave shows them itself.
  refresh_all();
  return r;
}

int DebCoverageSave(const DebCmdRequest* request) {
  CDebStateGuard guard;
  std::string name;
  if (!file_name(request, true, name)) return -1;
  if (name.empty()) return 0;
  name = with_extension(name, ".cov");
  const int r = cov_file_save(name.c_str());
  if (r != 0) DebShowPendingMessages();
  else remember(name);
  return r;
}

int DebCoverageSaveCsv(const DebCmdRequest* request) {
  CDebStateGuard guard;
  // Unlike the load and the save, the report has no chooser: without a name it answers 0 and
  // writes nothing.
  if (!request || !request_has(request, kRequestText) || !request->text || !*request->text) return 0;
  const std::string name = with_extension(request->text, ".csv");
  // The record is an untyped pointer, so whoever sets its flag must point it at a terminated
  // string.
  const char* comment = request_has(request, kRequestRecord) ? static_cast<const char*>(request->record) : nullptr;
  const int r = cov_file_save_csv(name.c_str(), comment);
  if (r != 0) DebShowPendingMessages();
  return r;
}

int DebCoverageSaveLast() {
  CDebStateGuard guard;
  CEmuEnvironment* e = environment();
  if (!e) return 0;
  std::string name;
  e->GetCoverageFileName(name);
  if (name.empty()) return 0;
  // Shows no messages on failure; DebCmdCoverageSave does that for the menu.
  return cov_file_save(name.c_str());
}

// The request borrows the name's pointer just for this call. A null name becomes an empty one,
// which loads nothing and answers 0.
int DebCoverageLoadFile(const char* name) {
  DebCmdRequest r;
  r.flags = kRequestText;
  r.text = name ? name : "";
  return DebCoverageLoad(&r);
}

int DebCoverageSaveFile(const char* name) {
  DebCmdRequest r;
  r.flags = kRequestText;
  r.text = name ? name : "";
  return DebCoverageSave(&r);
}

int DebCoverageSaveCsvFile(const char* name, const char* text) {
  DebCmdRequest r;
  r.flags = kRequestText;
  r.text = name ? name : "";
  // The comma keeps both assignments under the condition, so an empty comment leaves the flag
  // unset and the report gets a null comment.
  if (text && *text) r.flags |= kRequestRecord, r.record = text;
  return DebCoverageSaveCsv(&r);
}

// The menus' forms: a cancelled chooser is no failure.
int DebCmdCoverageLoad(const DebCmdRequest*) {
  CDebStateGuard guard;
  std::string name;
  DebChooseCoverageFileToLoad(name);
  // The chooser runs here because DebCoverageLoad without a request would answer -1 on a cancel.
  return name.empty() ? 0 : DebCoverageLoadFile(name.c_str());
}

int DebCmdCoverageSave(const DebCmdRequest*) {
  CDebStateGuard guard;
  std::string name;
  if (CEmuEnvironment* e = environment()) e->GetCoverageFileName(name);
  // A successful save under a chosen name stores it, so the next menu save asks no more.
  if (name.empty()) return DebCmdCoverageSaveAs(nullptr);
  const int r = DebCoverageSaveLast();
  if (r != 0) DebShowPendingMessages();
  return r;
}

int DebCmdCoverageSaveAs(const DebCmdRequest*) {
  CDebStateGuard guard;
  std::string name;
  DebChooseCoverageFileToSave(name);
  return name.empty() ? 0 : DebCoverageSaveFile(name.c_str());
}

// ---- Dialogs ----

int DebCmdCoverageRatio(const DebCmdRequest*) { return show(kCovRatioDialog); }
int DebCmdCoverageSettings(const DebCmdRequest*) { return show(kCovSetDialog); }
int DebCmdPerformanceSettings(const DebCmdRequest*) { return show(kPfmControlDialog); }
int DebCmdPerformanceRange(const DebCmdRequest*) { return show(kPfmDisplayDialog); }

int DebCmdIssueSystemCall(const DebCmdRequest* request) {
  // Without a value the dialog gets -1, meaning no call is chosen beforehand; request_has also
  // accepts a null request.
  return show(kIssueSysCallDialog, {request_has(request, kRequestValue) ? request->value : -1});
}

int DebCmdRealtimeMemoryDisplay(const DebCmdRequest*) { return show(kRMemDispDialog); }

int DebCmdSequenceLevel(const DebCmdRequest* request) {
  const int32_t level = request_has(request, kRequestValue) ? request->value : 1;
  const int32_t event = request_has(request, kRequestValue2) ? request->value2 : 1;
  // The third value is 1 just for event 0, the timer: level 3 with event 0 gives {3, 0, 1}, and no
  // request gives {1, 1, 0}.
  return show(kSeqLevelDialog, {level, event, event == 0 ? 1 : 0});
}

int DebCmdSequenceControl(const DebCmdRequest*) { return show(kSeqControlDialog); }
int DebCmdSequenceDelay(const DebCmdRequest*) { return show(kSeqDelayDialog); }
int DebCmdSequenceLatch(const DebCmdRequest*) { return show(kSeqLatchDialog); }
int DebCmdSequenceLatchView(const DebCmdRequest*) { return show(kSeqLatchViewDialog); }

int DebCmdTimeMeasurement(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebDialogSet& set = DebDialogSet();
  // The set must exist before its member is asked for; before the first session the command does
  // nothing and answers 0.
  if (!set.created() || !set.member(CDebDialogSet::kTimeMeasurement)) return 0;
  set.Show(CDebDialogSet::kTimeMeasurement, false);
  return 0;
}

// ---- Power-on debugging and the debug function ----

double DebPowerLowerVoltage() {
  CEmuEnvironment* e = environment();
  return e ? e->GetLowerVoltage() : kVoltLowerDefault;
}

void DebSetPowerLowerVoltage(double volts) {
  if (CEmuEnvironment* e = environment()) e->SetLowerVoltage(volts);
}

int DebCmdPowerOnDebug(const DebCmdRequest*) {
  CDebStateGuard guard;
  // Only the emulator models that have it switch power-on debugging; on
  // any other target (the simulators among them) the engine keeps it
  // unavailable, and a voltage asked for would change nothing.
  if (!pwron_dbg_available()) return -1;
  // Model 336 watches an upper and a lower voltage, the others only a lower one; switching on and
  // off must use the same form.
  const bool pair = CallWvdiEnvGetMonitorID() == emu::kModel336;
  int r = 0;
  switch (power_on_debug_get()) {
    case 1:
      pwron_dbg_set(0);
      restore_default_voltages(pair);
      break;
    case 0:
      // A cancel returns before any voltage is set, and the panes need no refresh. The voltages
      // themselves come from the environment, not from the dialog's answer.
      if (modal(kPowerVoltageDialog) != ide::kAnswerOk) return 0;
      r = power_on(pair);
      break;
    default: break;
  }
  // Reached after a failed switch-on as well, so the panes show the mode the engine really has.
  if (CDebCore* core = DebGetCore()) core->RefreshStatusPanes();
  return r;
}

int DebCmdDebugFunction(const DebCmdRequest*) { return show(kDebugFunctionDialog); }

// ---- The flag bar ----

int DebCmdFlagT(const DebCmdRequest*) { return toggle_flag(kFlagRegisterT); }
int DebCmdFlagS(const DebCmdRequest*) { return toggle_flag(kFlagRegisterS); }
int DebCmdFlagI(const DebCmdRequest*) { return toggle_flag(kFlagRegisterI); }
int DebCmdFlagN(const DebCmdRequest*) { return toggle_flag(kFlagRegisterN); }
int DebCmdFlagZ(const DebCmdRequest*) { return toggle_flag(kFlagRegisterZ); }
int DebCmdFlagV(const DebCmdRequest*) { return toggle_flag(kFlagRegisterV); }
int DebCmdFlagC(const DebCmdRequest*) { return toggle_flag(kFlagRegisterC); }

// ---- Nothing to do ----

int DebCmdEmulatorNothing(const DebCmdRequest*) {
  CDebStateGuard guard;
  return 0;
}

int DebFlashErase() {
  CDebStateGuard guard;
  return 0;
}
