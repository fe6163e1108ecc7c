// The single settings of the environment that pages, commands and the
// engine read and change. The trace during a go lives in the emulators 328
// and 336 themselves; the frequency, the watch voltages and the coverage
// area mode are the engine's own words, which the environment names.
#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int kTraceDuringGo = 2;

bool keeps_trace_control() { return emu::model() == emu::kModel328 || emu::model() == emu::kModel336; }

}  // namespace

int CEmuEnvironment::SymbolToAddress(const std::string& text, deb_addr& out) {
  CDebCore* core = DebGetCore();
  if (text.empty() || !core) return -1;
  std::string expression = text;
  // "file$line": the file's name is quoted, so that a name of any
  // characters reads as one.
  if (const size_t dollar = text.rfind('$'); dollar != std::string::npos)
    expression = '"' + text.substr(0, dollar) + '"' + text.substr(dollar);
  const int r = core->var_table().ParseAddress(expression, out);
  err_clear();
  return r;
}

int CEmuEnvironment::GetGoTraceControl() const {
  if (!keeps_trace_control()) return trace_control_;
  int v = 0;
  // A target that cannot tell leaves the setting as the file kept it.
  if (trc_get_event_mode(&v) != 0) return trace_control_;
  return v == 1 ? kTraceDuringGo : 0;
}

void CEmuEnvironment::SetGoTraceControl(int mode) {
  if (keeps_trace_control())
    trc_set_event_mode((mode & kTraceDuringGo) != 0 ? 1 : 0);
  else
    trace_control_ = mode;
}

void CEmuEnvironment::SetOnTheFlyBreakAdmit(int admit) {
  on_the_fly_break_ = admit;
  brk_live_edit_set(admit);
}

int CEmuEnvironment::SyncOnTheFlyBreakAdmit() {
  on_the_fly_break_ = brk_live_edit_get();
  return on_the_fly_break_;
}

int CEmuEnvironment::GetFrequency(int* value) const {
  const int32_t f = target_settings_state().setup_clock;
  if (f == 0) return -1;
  *value = f;
  return 0;
}

void CEmuEnvironment::SetFrequency(int value) { target_settings_state().setup_clock = value; }

void CEmuEnvironment::SetCoverageFileName(const std::string& name) {
  if (CDebCore* core = DebGetCore()) core->setup().set_coverage_file(name);
}

void CEmuEnvironment::GetCoverageFileName(std::string& out) const {
  CDebCore* core = DebGetCore();
  out = core ? core->setup().coverage_file() : std::string();
}

std::string CEmuEnvironment::GetCoverageFolder() const {
  return coverage_folder_.empty() ? project_dir() : coverage_folder_;
}

void CEmuEnvironment::SetUpperVoltage(double volts) { volt_upper_set(volts); }
void CEmuEnvironment::SetLowerVoltage(double volts) { volt_lower_set(volts); }
double CEmuEnvironment::GetLowerVoltage() const { return volt_lower_get(); }
void CEmuEnvironment::GetVoltages(double* upper, double* lower) const { volt_limits_get(upper, lower); }
void CEmuEnvironment::SetCoverageAreaAuto(int on) { cov_area_auto_set(on); }
int CEmuEnvironment::GetCoverageAreaAuto() const { return cov_area_auto_get(); }
