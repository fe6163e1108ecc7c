/*
 * Reads and writes the emulator part of a session's set-up file and holds the values in members
 * between the two. Each load or save helper first selects its section and then works on that
 * section's keys, so the selected section and the current path are state shared by all of them.
 * The debug type is loaded by Load, while the window, exec and monitor sections wait for
 * LoadAfterTarget. Save writes the same four groups back, deleting keys that do not apply. Some
 * values also go outside the object: the monitor combination version, the real-time flag and the
 * core's target information.
 */
#include "debugger/core/object/emulator_environment.h"

#include <strings.h>

#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int32_t kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kDefaultPerformanceMode = 1;
inline constexpr uint32_t kDefaultChange = 255, kDefaultInvalid = 8421504, kDefaultStartPoint = 65280;

// False as well when no core exists, in which case load_debug_type leaves the mode alone and
// save_debug_type deletes its key. The cast is there because setup() has no const form.
bool emulator_session() {
  const CDebCore* core = DebGetCore();
  return core && const_cast<CDebCore*>(core)->setup().debug_type() == kDebugEmulator;
}

std::string session_mcu_name() {
  const CDebCore* core = DebGetCore();
  return core ? core->mcu_info().GetMcuName() : std::string();
}

// A number in the debugger's expression syntax; false when it does not
// evaluate (its message dropped).
bool number_of(const std::string& text, uint32_t& out) {
  DebValue v = DebValue::InitInt(0, 1);
  const int r = v.ParseToInt(text, out);
  // Cleared on success too, so a bad number in the set-up file adds nothing to the messages
  // LoadAfterTarget shows at its end.
  err_clear();
  return r == 0;
}

// Text that does not parse yields a default address rather than an error, so the caller cannot
// tell the two apart.
deb_addr address_of(const std::string& text) {
  DebValue v;
  if (v.Parse(text) != 0) {
    err_clear();
    return {};
  }
  return v.address();
}

std::string address_text(const deb_addr& a) {
  DebValue v;
  v.address() = a;
  return v.Format();
}

// Formatted with the same InitInt arguments that number_of starts from, since load_window reads
// this text back through number_of.
std::string number_text(uint32_t n) {
  DebValue v = DebValue::InitInt(n, 1);
  return v.Format();
}

}  // namespace

int EmulatorEnvironment::ReadChangeFlag(const char* path) {
  if (path && *path) SetPath(path);
  return 0;
}

int EmulatorEnvironment::Load(const char*) { return load_debug_type(); }

// A path given here stays current for the later loads, unlike in Save; null or empty keeps the
// present one. The result is 0 unless deleting the key fails.
int EmulatorEnvironment::ReadInformation(const char* path) {
  if (path && *path) SetPath(path);
  // The frequency choice belongs to one emulator model; elsewhere the key
  // goes.
  SetSection("Emulation Environment");
  // Only a key that is there is deleted: the start writes no file of its
  // own accord (a read-only one would fail).
  std::string frequency;
  if (CallWvdiEnvGetMonitorID() != kModel336 && ReadString("Frequency", frequency) == 0) return DeleteKey("Frequency");
  return 0;
}

int EmulatorEnvironment::LoadAfterTarget() {
  load_window();
  if (int r = load_main_sections(); r != 0) return r;
  // The map, break, real-time map and RAM-check sections come with the
  // emulator's analysis settings.
  if (err_count() > 0) DebShowPendingMessages();
  return 0;
}

int EmulatorEnvironment::LoadExtra(const char*) {
  if (err_count() > 0) DebShowPendingMessages();
  return 0;
}

// Writes to another file if a path is given, then puts the former path back even after a failure.
// The groups are chained with ||, so the first that fails keeps the later ones from being written,
// and the result is -1.
int EmulatorEnvironment::Save(const char* path) {
  const std::string kept = GetPath();
  if (path && *path) SetPath(path);
  int r = 0;
  if (save_debug_type() != 0 || save_window() != 0 || save_exec() != 0 || save_monitor() != 0) r = -1;
  if (path && *path) SetPath(kept);
  return r;
}

int EmulatorEnvironment::BeginWriteIfFile(const char*) { return 0; }
int EmulatorEnvironment::EmulatorRefresh() { return 0; }
int EmulatorEnvironment::EmulatorReload() {
  if (err_count() > 0) DebShowPendingMessages();
  return 0;
}

int EmulatorEnvironment::Reset() {
  // Lies outside the 0 to 0xFFFF range load_debug_type stores, so it cannot be mistaken for a
  // loaded mode.
  debug_type_mode_ = -1;
  return 0;
}

// Any non-zero control becomes 1. The member and the core's monitoring_blocked must agree, so
// changes go through here; without a core only the member is set.
void EmulatorEnvironment::SetRealtimeMonitoring(int control) {
  realtime_monitor_ = control != 0 ? 1 : 0;
  if (CDebCore* core = DebGetCore()) core->target_info().monitoring_blocked = realtime_monitor_;
}

int EmulatorEnvironment::SetDefaults() {
  SetRealtimeMonitoring(0);
  realtime_copy_ = 0;
  realtime_memory_window_ = 0;
  trace_start_colour_ = kDefaultStartPoint;
  set_real_file(1);
  store().RemoveAllSections();
  return 0;
}

int EmulatorEnvironment::load_debug_type() {
  SetSection("Debug Type");
  if (emulator_session()) {
    int32_t mode = 0;
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345. A failed read keeps the earlier mode.
    if (ReadHex("Mode", mode) == 0) debug_type_mode_ = mode & 0xFFFF;
  }
  // The monitor combination the file names holds for its own MCU only.
  std::string mcu;
  ReadString("Mcu Name", mcu);
  int32_t version = 0;
  // Compared without regard to case. On a mismatch the version is not even read, and 0 is set
  // below, so a version from an earlier session does not linger.
  const bool same = strcasecmp(mcu.c_str(), session_mcu_name().c_str()) == 0;
  if (!same || ReadHex("Monitor Combination Version", version) != 0) version = 0;
  mon_combination_version_set(static_cast<uint32_t>(version));
  return 0;
}

int EmulatorEnvironment::load_main_sections() {
  // With no set-up file the exec and monitor members keep their values, and this still counts as
  // success.
  if (GetPath().empty()) return 0;
  load_exec();
  load_monitor();
  return 0;
}

void EmulatorEnvironment::load_exec() {
  SetSection("Exec Environment");
  exec_flag_ = ReadBool("Flag", 1);
  // Defaults go in before the flag is tested, so a section switched off or a missing key leaves 2
  // and 0.
  trace_control_ = 2;
  on_the_fly_break_ = 0;
  if (!exec_flag_) return;
  int32_t v = 0;
  if (ReadHex("GoTrcCtrl", v) == 0) trace_control_ = v;
  // Only exactly 1 switches it on; a stored 2 gives 0.
  if (ReadHex("OnTheFlyBreakAdmit", v) == 0) on_the_fly_break_ = v == 1 ? 1 : 0;
}

void EmulatorEnvironment::load_monitor() {
  SetSection("Monitor Environment");
  // Cleared first, so that a model other than 328, or a section switched off, ends with monitoring
  // off in the target information too.
  SetRealtimeMonitoring(0);
  monitor_flag_ = ReadBool("Flag", 1);
  int32_t v = 0;
  if (monitor_flag_ && CallWvdiEnvGetMonitorID() == kModel328) {
    if (ReadHex("Mode", v) == 0) SetRealtimeMonitoring(v);
    // Sent even when Mode could not be read, and taken from the member, which is already reduced
    // to 0 or 1.
    CallWvdi16MemSetRealtimeMonFlag(realtime_monitor_);
  }
  realtime_memory_window_ = 0;
  if (monitor_flag_ && ReadHex("RealtimeMemoryWindow", v) == 0) realtime_memory_window_ = v != 0 ? 1 : 0;
}

void EmulatorEnvironment::load_window() {
  SetSection("Window");
  window_flag_ = ReadBool("Flag", 1);
  performance_mode_ = kDefaultPerformanceMode;
  scale_first_ = 1, scale_second_ = 0, scale_third_ = 0.0, scale_fourth_ = 0.0;
  coverage_address_[0] = coverage_address_[1] = deb_addr{};
  coverage_type_[0] = coverage_type_[1] = 0;
  coverage_split_row_ = 0;
  if (!window_flag_) return;
  std::string text;
  uint32_t n = 0;
  // The key's spelling matches the one save_window writes; changing it on one side alone would
  // lose the setting.
  if (ReadString("Perfomance Mode", text) == 0 && number_of(text, n)) performance_mode_ = static_cast<int32_t>(n & 0xFFFF);
  if (ReadString("Perfomance Scale", text) == 0) {
    int a = 0, b = 0;
    double c = 0, d = 0;
    // Parsed into locals and taken only when all four convert: "2 1 0.5" gives three, so the
    // defaults 1, 0, 0.0, 0.0 stay.
    if (std::sscanf(text.c_str(), "%d %d %lf %lf", &a, &b, &c, &d) == 4)
      scale_first_ = a, scale_second_ = b, scale_third_ = c, scale_fourth_ = d;
  }
  const char* address_keys[] = {"Coverage Address", "Coverage Address2"};
  const char* type_keys[] = {"Coverage Type", "Coverage Type2"};
  for (int pane = 0; pane < 2; ++pane) {
    if (ReadString(address_keys[pane], text) == 0) coverage_address_[pane] = address_of(text);
    // A type above 1 is ignored and the pane keeps 0.
    if (ReadString(type_keys[pane], text) == 0 && number_of(text, n) && n <= 1) coverage_type_[pane] = static_cast<int32_t>(n);
  }
  const int32_t row = ReadInt("Coverage SplitRow");
  coverage_split_row_ = row == -1 ? 0 : row;
  if (ReadColour("RMemory Change Color", realtime_change_colour_) != 0) realtime_change_colour_ = kDefaultChange;
  if (ReadColour("RMemory Invalid Color", realtime_invalid_colour_) != 0) realtime_invalid_colour_ = kDefaultInvalid;
  if (ReadColour("Trace Time Start Point Color", trace_start_colour_) != 0) trace_start_colour_ = kDefaultStartPoint;
}

int EmulatorEnvironment::save_debug_type() {
  SetSection("Debug Type");
  if (emulator_session()) return WriteHex("Mode", debug_type_mode_);
  return DeleteKey("Mode");
}

int EmulatorEnvironment::save_exec() {
  SetSection("Exec Environment");
  if (WriteBool("Flag", exec_flag_) != 0) return -1;
  // The single | runs both deletions even if one fails, where || would stop at the first failure.
  if (!exec_flag_) return DeleteKey("GoTrcCtrl") | DeleteKey("OnTheFlyBreakAdmit");
  return WriteHex("GoTrcCtrl", trace_control_) | WriteHex("OnTheFlyBreakAdmit", on_the_fly_break_);
}

int EmulatorEnvironment::save_monitor() {
  SetSection("Monitor Environment");
  if (WriteBool("Flag", monitor_flag_) != 0) return -1;
  if (!monitor_flag_) return DeleteKey("Mode") | DeleteKey("RealtimeMemoryWindow");
  // Other models store 0, matching load_monitor, which reads Mode for model 328 only.
  const int mode = CallWvdiEnvGetMonitorID() == kModel328 ? realtime_monitor_ : 0;
  return WriteHex("Mode", mode) | WriteHex("RealtimeMemoryWindow", realtime_memory_window_);
}

int EmulatorEnvironment::save_window() {
  SetSection("Window");
  if (!window_flag_) {
    for (const char* key : {"Perfomance Mode", "Perfomance Scale", "Coverage Address", "Coverage Type",
                            "Coverage SplitRow", "Coverage Address2", "Coverage Type2"})
      if (DeleteKey(key) != 0) return -1;
    return 0;
  }
  char scale[128];
  // %f keeps six decimals, so 0.1234567 comes back as 0.123457.
  std::snprintf(scale, sizeof scale, "%d %d %f %f", scale_first_, scale_second_, scale_third_, scale_fourth_);
  int r = WriteString("Perfomance Mode", number_text(static_cast<uint32_t>(performance_mode_)).c_str());
  r |= WriteString("Perfomance Scale", scale);
  r |= WriteString("Coverage Address", address_text(coverage_address_[0]).c_str());
  r |= WriteString("Coverage Type", number_text(static_cast<uint32_t>(coverage_type_[0])).c_str());
  r |= WriteInt("Coverage SplitRow", coverage_split_row_);
  // Row 0 means no split: the second pane's keys are removed, and the next load gives that pane
  // its defaults.
  if (coverage_split_row_ != 0) {
    r |= WriteString("Coverage Address2", address_text(coverage_address_[1]).c_str());
    r |= WriteString("Coverage Type2", number_text(static_cast<uint32_t>(coverage_type_[1])).c_str());
  } else {
    r |= DeleteKey("Coverage Address2") | DeleteKey("Coverage Type2");
  }
  r |= WriteColour("RMemory Change Color", realtime_change_colour_);
  r |= WriteColour("RMemory Invalid Color", realtime_invalid_colour_);
  // Every write above is attempted whatever failed before it; the combined codes are reduced to -1
  // here.
  return r != 0 ? -1 : 0;
}
