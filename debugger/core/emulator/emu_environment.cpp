// The environment's broadcasts with the order of their sections, and the
// small sections: "Debug Type", "IceMonitor Environment", "Exec
// Environment", "Monitor Environment" and "Window".
#include "debugger/core/emulator/emu_environment.h"

#include <strings.h>

#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/project_paths.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/menu_by_model.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"

using emu::format;

namespace {

inline constexpr uint32_t kErrMonitorMode = 9224;

// Empty without a core.
std::string session_mcu_name() {
  const CDebCore* core = DebGetCore();
  return core ? core->mcu_info().GetMcuName() : std::string();
}

// A number in the debugger's expression syntax; false when it does not
// evaluate (its message dropped).
bool number_of(const std::string& text, uint32_t& out) {
  DebValue v = DebValue::InitInt(0, 1);
  const int r = v.ParseToInt(text, out);
  err_clear();
  return r == 0;
}

// Text that does not parse gives a default address and no message, so a bad entry in the file does
// not stop a load.
deb_addr address_of_text(const std::string& text) {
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

std::string number_text(uint32_t n) { return DebValue::InitInt(n, 1).Format(); }

void show_pending() {
  if (err_count() > 0) DebShowPendingMessages();
}

}  // namespace

// Reads no flag: a path that is given becomes the current one, and null or empty leaves the
// current one in place.
int CEmuEnvironment::ReadChangeFlag(const char* path) {
  if (path && *path) SetPath(path);
  return 0;
}

// The argument is not used. Only the debug type is read at this point; the other sections follow
// in LoadAfterTarget.
int CEmuEnvironment::Load(const char*) { return load_debug_type(); }

int CEmuEnvironment::ReadInformation(const char* path) {
  if (path && *path) SetPath(path);
  if (CDebCore* core = DebGetCore())
    if (core->setup().GetMcuChangeFlag() != 0 || core->setup().GetDebChangeFlag() != 0) WriteDefaultMap();
  // Selected after WriteDefaultMap, so that the key below is looked up in this section whatever
  // that call selected.
  SetSection("Emulation Environment");
  // This model takes its frequency from the MCU information, or 0 without a core, and leaves the
  // stored key alone.
  if (emu::model() == emu::kModel336) {
    const CDebCore* core = DebGetCore();
    mcu_select(core ? core->mcu_info().default_frequency() : 0);
    return 0;
  }
  // Only a key that is there is deleted: the start writes no file of its
  // own accord (a read-only one would fail).
  std::string frequency;
  if (ReadString("Frequency", frequency) == 0) return DeleteKey("Frequency");
  return 0;
}

int CEmuEnvironment::LoadAfterTarget() {
  // A session without a set-up file has nothing to restore.
  if (GetPath().empty()) return 0;
  // Marks where this load's own messages begin, for drop_not_offered below.
  const int32_t before = err_count();
  load_window();
  // A failure here ends the load: the map, break, realtime map and RAM check sections are not
  // read.
  if (int r = load_main_sections(); r != 0) return r;
  load_map_section();
  load_break_section();
  load_realtime_map();
  load_ram_check();
  emu::drop_not_offered(before);
  show_pending();
  return 0;
}

// The sections name a module by its whole path, however the load named it.
std::string CEmuEnvironment::whole_module(const char* given) const {
  if (!given || !*given) return std::string();
  CDebCore* core = DebGetCore();
  // Only the name of the module loaded now can be turned into its path; any other name is returned
  // as given.
  if (core && core->var_table().GetLoadModuleName() == given) return core->var_table().GetLoadModulePath();
  return given;
}

int CEmuEnvironment::LoadExtra(const char* module) {
  const int32_t before = err_count();
  // After another module the image holds what was kept of the modules
  // loaded so far; a module none of them was still has its settings in
  // the file, as the session read it.
  const int on_image = real_file() == 0;
  const std::string arriving = whole_module(module);
  // A null module stays null instead of turning into the empty string.
  const char* whole = module ? arriving.c_str() : nullptr;
  // Breaks and RAM check points choose their source separately, since the image may hold them for
  // different modules. With A's breaks and B's points in the image, loading A takes the breaks
  // from the image and the points from the file.
  set_real_file(on_image && image_module("Break Environment") == arriving ? 0 : 1);
  reload_break_section(whole);
  set_real_file(on_image && image_module("Ram Check") == arriving ? 0 : 1);
  reload_ram_check(whole);
  // Puts back the source that was in use on entry, which the two steps above may have switched.
  set_real_file(on_image ? 0 : 1);
  emu::drop_not_offered(before);
  show_pending();
  return 0;
}

int CEmuEnvironment::Save(const char* path) {
  // Saving to another path is temporary: the session's own path is put back at the end, after a
  // failure too.
  const std::string kept = GetPath();
  if (path && *path) SetPath(path);
  const int32_t before = err_count();
  int r = 0;
  // The first section that fails stops the ones after it from being written.
  if (save_debug_type() != 0 || save_window() != 0 || save_main_sections() != 0 || save_map_section() != 0 ||
      save_break_section(true) != 0 || save_realtime_map() != 0 || save_ram_check() != 0)
    r = -1;
  emu::drop_not_offered(before);
  if (path && *path) SetPath(kept);
  return r;
}

int CEmuEnvironment::BeginWriteIfFile(const char* module) {
  // The image holds the state of one module. A module that goes without
  // breaks or channels leaves what another one kept there, so that loading
  // that one again brings its own back.
  const std::string leaving = whole_module(module);
  const int32_t messages = err_count();
  CDebProfileStore before;
  // A full copy, because saving rewrites the store in place and may have to be undone.
  before.CopyFrom(store());
  // Asked before the save, which may put the leaving module's name in its place.
  const std::string other_breaks = image_module("Break Environment");
  int kept = 0;
  const int breaks = save_break_section(true, &kept);
  // Rolled back only when the save succeeded, kept nothing and the section belonged to a different
  // module. If A's breaks are in the image and B leaves without any, A's stay; if A itself leaves
  // without any, its emptied section stands.
  if (breaks == 0 && !kept && !other_breaks.empty() && other_breaks != leaving) store().CopyFrom(before);
  // Copied again, so that undoing the RAM check step does not also undo the breaks just saved.
  before.CopyFrom(store());
  const std::string other_points = image_module("Ram Check");
  // The member goes back together with the store, or it could name another module than the
  // restored section does.
  const std::string member = ram_check_debug_file_;
  kept = 0;
  const int ram_check = save_ram_check(&kept);
  if (ram_check == 0 && !kept && !other_points.empty() && other_points != leaving) {
    store().CopyFrom(before);
    ram_check_debug_file_ = member;
  }
  emu::drop_not_offered(messages);
  return breaks != 0 || ram_check != 0 ? -1 : 0;
}

// The three saves run one after another whatever the earlier ones return; a failure shows only in
// the result.
int CEmuEnvironment::EmulatorRefresh() {
  const int32_t before = err_count();
  const int trace = save_multi_trace_state();
  const int breaks = save_break_section(false);
  const int ram_check = save_ram_check();
  emu::drop_not_offered(before);
  return trace != 0 || breaks != 0 || ram_check != 0 ? -1 : 0;
}

int CEmuEnvironment::EmulatorReload() {
  const int32_t before = err_count();
  int r = load_multi_trace_state();
  // Null names no particular module, unlike the path LoadExtra passes. The results are combined
  // with |=, so a failed step does not skip the next.
  r |= reload_break_section(nullptr);
  r |= reload_ram_check(nullptr);
  emu::drop_not_offered(before);
  show_pending();
  return r;
}

int CEmuEnvironment::Reset() {
  // Unset is -1, which save_debug_type writes as it is and load_debug_type reads back unchanged.
  debug_type_mode_ = -1;
  return 0;
}

// Any non-zero control becomes 1. The target information holds a copy of the flag, so change it
// through this method and not through the member alone.
void CEmuEnvironment::SetRealtimeMonitoring(int control) {
  realtime_monitor_ = control != 0 ? 1 : 0;
  if (CDebCore* core = DebGetCore()) core->target_info().monitoring_blocked = realtime_monitor_;
}

void CEmuEnvironment::SetRealtimeMemoryWindow(int on) {
  realtime_memory_window_ = on != 0 ? 1 : 0;
  rtmem_display_set(realtime_memory_window_);
  // Passes on the flag as the display reports it after the call above, not the member.
  if (CDebCore* core = DebGetCore()) core->exec_control().SetRealtimeDisplay(rtmem_display_flag());
}

int CEmuEnvironment::SetDefaults() {
  SetRealtimeMonitoring(0);
  realtime_copy_ = 0;
  SetRealtimeMemoryWindow(0);
  trace_start_colour_ = kTraceStartColour;
  // The store is emptied next, so later reads have to go to the real file and not to the image.
  set_real_file(1);
  store().RemoveAllSections();
  return 0;
}

std::string CEmuEnvironment::project_dir() const {
  CDebCore* core = DebGetCore();
  return core ? core->setup().GetProjectDirCopy() : std::string();
}

namespace {
// False without a core, in which case paths are stored and read back unchanged.
bool relative_paths() {
  CDebCore* core = DebGetCore();
  return core && core->setup().GetSupAbsRelPath() != 0;
}
}  // namespace

// The module a "Debug File" names may lie beside the project's folder
// as well as in it: kept relative it climbs with "..", and read back the
// steps fold away, or it would never equal the path the module loads by.
std::string CEmuEnvironment::stored_path(const std::string& full) const {
  if (!relative_paths()) return full;
  std::string out;
  DebMakeRelativePath(full, out, project_dir());
  return out;
}

// An empty entry stays empty and is not joined to the project folder, because callers take an
// empty name to mean that no module is recorded.
std::string CEmuEnvironment::full_path(const std::string& stored) const {
  if (!relative_paths() || stored.empty()) return stored;
  std::string out;
  DebMakeAbsolutePath(stored, out, project_dir());
  return out;
}

// Leaves the section selected, so a caller that reads or writes keys next must select its own.
// Without a "Debug File" key the result is empty.
std::string CEmuEnvironment::image_module(const char* section) {
  SetSection(section);
  std::string file;
  StoreReadString("Debug File", file);
  return full_path(file);
}

// ---- "Debug Type" and the monitor combinations ----

int CEmuEnvironment::load_debug_type() {
  // The MCU's name and the combination's version are the section's keys
  // for every kind of session.
  SetSection("Debug Type");
  // Other sessions leave the mode as it is. A stored mode is cut to its low 16 bits, so 0x12345 is
  // held as 0x2345.
  if (emu::emulator_session()) {
    int32_t mode = 0;
    // A mode never set is written as -1 and stays unset when read back,
    // or each session would turn it into another mode word.
    if (ReadHex("Mode", mode) == 0) debug_type_mode_ = mode == -1 ? -1 : mode & 0xFFFF;
  }
  // The monitor combination the file names holds for its own MCU only.
  std::string mcu;
  ReadString("Mcu Name", mcu);
  int32_t version = 0;
  const bool same = strcasecmp(mcu.c_str(), session_mcu_name().c_str()) == 0;
  // The name is compared without regard to case. Another MCU or a missing version gives 0, which
  // is still set below, so that no earlier version stays in force.
  if (!same || ReadHex("Monitor Combination Version", version) != 0) version = 0;
  mon_combination_version_set(static_cast<uint32_t>(version));
  return 0;
}

int CEmuEnvironment::save_debug_type() {
  SetSection("Debug Type");
  if (emu::emulator_session()) return WriteHex("Mode", debug_type_mode_);
  std::string present;
  // Looked up first, so that a file without the key is not written to.
  return ReadString("Mode", present) == 0 ? DeleteKey("Mode") : 0;
}

void CEmuEnvironment::load_monitor_combinations() {
  if (!emu::emulator_session()) {
    opt_table_init(-1);
    return;
  }
  SetSection("Debug Type");
  int32_t count = -1;
  // A missing count is passed on as -1, the same value that sessions without an emulator use.
  if (ReadHex("Monitor Select Count", count) != 0) count = -1;
  opt_table_init(count);
  // Rows are read until the first missing condition, not up to the count, so their numbers must
  // run from 0 without a gap: with 0, 1 and 3 in the file, row 3 is not read.
  for (int n = 0;; ++n) {
    int32_t condition = 0;
    if (ReadHex(format("Monitor Connect Condition%d", n).c_str(), condition) != 0) break;
    opt_row_set_value(n, condition);
    // New for each row, so a missing text cannot carry over the one from the row before.
    std::string text;
    ReadString(format("Monitor Combination%d", n).c_str(), text);
    opt_row_set_text(n, text.c_str());
  }
}

int CEmuEnvironment::load_ice_monitor() {
  if (!emu::emulator_session()) return 0;
  SetSection("IceMonitor Environment");
  int32_t mode = 0;
  // A missing mode and a stored -1 both mean that none was chosen; the current selection then
  // stays.
  if (ReadHex("Mode", mode) != 0 || mode == -1) return 0;
  const int choices = opt_feature_count();
  // The mode is an index, so with 3 choices 0 to 2 are accepted and 3 is refused. A refusal also
  // resets the table, and its -1 stops load_main_sections.
  if (choices < 1 || mode < 0 || mode >= choices) {
    opt_table_init(-1);
    err_push(kErrMonitorMode);
    return -1;
  }
  opt_feature_select(mode);
  return 0;
}

int CEmuEnvironment::save_ice_monitor() {
  if (!emu::emulator_session()) return 0;
  SetSection("IceMonitor Environment");
  // Without choices -1 is written, which load_ice_monitor takes as no selection.
  return WriteHex("Mode", opt_feature_count() < 1 ? -1 : opt_feature_selected());
}

// ---- The order of the sections ----

int CEmuEnvironment::load_main_sections() {
  if (GetPath().empty()) return 0;
  // Fills the option table before load_ice_monitor checks and selects a mode among the options.
  load_monitor_combinations();
  if (int r = load_ice_monitor(); r != 0) return r;
  load_exec();
  load_monitor();
  load_emulation();
  load_coverage_section();
  return load_trace();
}

int CEmuEnvironment::save_main_sections() {
  if (save_ice_monitor() != 0 || save_exec() != 0 || save_emulation() != 0 || save_coverage_section() != 0 ||
      save_monitor() != 0 || save_trace() != 0)
    return -1;
  return 0;
}

// ---- "Exec Environment" ----

void CEmuEnvironment::load_exec() {
  SetSection("Exec Environment");
  exec_flag_ = ReadBool("Flag", 1);
  // Set before the flag is tested, so a section that is switched off still returns both settings
  // to their defaults instead of keeping the last session's.
  trace_control_ = 2;
  on_the_fly_break_ = 0;
  if (!exec_flag_) return;
  int32_t v = 0;
  if (ReadHex("GoTrcCtrl", v) == 0) trace_control_ = v;
  if (ReadHex("OnTheFlyBreakAdmit", v) == 0) {
    // Only exactly 1 admits the break; any other number in the file means no.
    SetOnTheFlyBreakAdmit(v == 1 ? 1 : 0);
    menu_update_break_live();
  }
}

int CEmuEnvironment::save_exec() {
  SetSection("Exec Environment");
  if (WriteBool("Flag", exec_flag_) != 0) return -1;
  // The single | makes both calls run even when the first one fails.
  if (!exec_flag_) return DeleteKey("GoTrcCtrl") | DeleteKey("OnTheFlyBreakAdmit");
  return WriteHex("GoTrcCtrl", trace_control_) | WriteHex("OnTheFlyBreakAdmit", on_the_fly_break_);
}

// ---- "Monitor Environment" ----

void CEmuEnvironment::load_monitor() {
  SetSection("Monitor Environment");
  // Off first, so that another model, a cleared flag or a missing key does not leave monitoring on
  // from before.
  SetRealtimeMonitoring(0);
  monitor_flag_ = ReadBool("Flag", 1);
  int32_t v = 0;
  if (monitor_flag_ && emu::model() == emu::kModel328) {
    if (ReadHex("Mode", v) == 0) SetRealtimeMonitoring(v);
    // Sent even when the key is missing, so the engine is told about the off state as well.
    CallWvdi16MemSetRealtimeMonFlag(realtime_monitor_);
  }
  // On only when the section is enabled, the key can be read and its number is not 0.
  SetRealtimeMemoryWindow(monitor_flag_ && ReadHex("RealtimeMemoryWindow", v) == 0 && v != 0);
}

int CEmuEnvironment::save_monitor() {
  SetSection("Monitor Environment");
  if (WriteBool("Flag", monitor_flag_) != 0) return -1;
  if (!monitor_flag_) return DeleteKey("Mode") | DeleteKey("RealtimeMemoryWindow");
  // Other models write 0 whatever the member holds.
  const int mode = emu::model() == emu::kModel328 ? realtime_monitor_ : 0;
  return WriteHex("Mode", mode) | WriteHex("RealtimeMemoryWindow", realtime_memory_window_);
}

// ---- "Window" ----

PerformanceDisplay CEmuEnvironment::performance_display() const {
  PerformanceDisplay d;
  if (CDebCore* core = DebGetCore()) {
    // Start from the structure's defaults and serve as plain int targets for GetAll. Without a
    // core the defaults are returned.
    int mode = d.mode, automatic = d.automatic, scale = d.scale;
    core->target_info().performance.GetAll(&mode, &automatic, &scale, &d.lower, &d.interval);
    d.mode = mode, d.automatic = automatic, d.scale = scale;
  }
  return d;
}

void CEmuEnvironment::SetPerformanceDisplay(const PerformanceDisplay& d) {
  if (CDebCore* core = DebGetCore()) core->target_info().performance.SetAll(d.mode, d.automatic, d.scale, d.lower, d.interval);
}

void CEmuEnvironment::load_window() {
  SetSection("Window");
  window_flag_ = ReadBool("Flag", 1);
  PerformanceDisplay performance;
  coverage_view_ = CoverageView{};
  // Applied before the flag is tested, so a disabled section resets the display. The second call
  // below then applies what the file holds.
  SetPerformanceDisplay(performance);
  if (!window_flag_) return;
  std::string text;
  uint32_t n = 0;
  if (ReadString("Perfomance Mode", text) == 0 && number_of(text, n)) performance.mode = static_cast<int32_t>(n & 0xFFFF);
  if (ReadString("Perfomance Scale", text) == 0) {
    int a = 0, b = 0;
    double c = 0, d = 0;
    // All four numbers must be there, or the defaults stay. "1 2 0.5 10" gives automatic 1, scale
    // 2, lower 0.5 and interval 10; the mode read above is kept.
    if (std::sscanf(text.c_str(), "%d %d %lf %lf", &a, &b, &c, &d) == 4) performance = {performance.mode, a, b, c, d};
  }
  SetPerformanceDisplay(performance);
  // Member pointers let one loop fill both panes, each from its own pair of keys.
  const struct {
    const char* address_key;
    const char* unit_key;
    deb_addr CoverageView::*address;
    int32_t CoverageView::*unit;
  } panes[] = {{"Coverage Address", "Coverage Type", &CoverageView::first, &CoverageView::first_unit},
               {"Coverage Address2", "Coverage Type2", &CoverageView::second, &CoverageView::second_unit}};
  for (const auto& p : panes) {
    if (ReadString(p.address_key, text) == 0) coverage_view_.*p.address = address_of_text(text);
    // Only units 0 and 1 are accepted; anything else leaves the pane's default.
    if (ReadString(p.unit_key, text) == 0 && number_of(text, n) && n <= 1) coverage_view_.*p.unit = static_cast<int32_t>(n);
  }
  const int32_t row = ReadInt("Coverage SplitRow");
  // A row of -1 is held as 0, which save_window treats as no second pane.
  coverage_view_.split_row = row == -1 ? 0 : row;
  // A colour that cannot be read falls back to its default, so none is carried over from the
  // previous session.
  if (ReadColour("RMemory Change Color", realtime_change_colour_) != 0) realtime_change_colour_ = kRealtimeChangeColour;
  if (ReadColour("RMemory Invalid Color", realtime_invalid_colour_) != 0) realtime_invalid_colour_ = kRealtimeInvalidColour;
  if (ReadColour("Trace Time Start Point Color", trace_start_colour_) != 0) trace_start_colour_ = kTraceStartColour;
}

int CEmuEnvironment::save_window() {
  SetSection("Window");
  if (!window_flag_) {
    for (const char* key : {"Perfomance Mode", "Perfomance Scale", "Coverage Address", "Coverage Type",
                            "Coverage SplitRow", "Coverage Address2", "Coverage Type2"})
      if (DeleteKey(key) != 0) return -1;
    return 0;
  }
  // Taken from the target information, where SetPerformanceDisplay puts it; this class keeps no
  // copy of its own to save.
  const PerformanceDisplay p = performance_display();
  const CoverageView& c = coverage_view_;
  // The keys must be spelled exactly as in load_window, or the saved values would not be found
  // again.
  int r = WriteString("Perfomance Mode", number_text(static_cast<uint32_t>(p.mode)).c_str());
  // The order must match the sscanf in load_window: automatic 1, scale 2, lower 0.5 and interval
  // 10 become "1 2 0.500000 10.000000".
  r |= WriteString("Perfomance Scale", format("%d %d %f %f", p.automatic, p.scale, p.lower, p.interval).c_str());
  r |= WriteString("Coverage Address", address_text(c.first).c_str());
  r |= WriteString("Coverage Type", number_text(static_cast<uint32_t>(c.first_unit)).c_str());
  r |= WriteInt("Coverage SplitRow", c.split_row);
  if (c.split_row != 0) {
    r |= WriteString("Coverage Address2", address_text(c.second).c_str());
    r |= WriteString("Coverage Type2", number_text(static_cast<uint32_t>(c.second_unit)).c_str());
  } else {
    // Removes what an earlier split left behind, so the next load gives the second pane its
    // defaults.
    r |= DeleteKey("Coverage Address2") | DeleteKey("Coverage Type2");
  }
  r |= WriteColour("RMemory Change Color", realtime_change_colour_);
  r |= WriteColour("RMemory Invalid Color", realtime_invalid_colour_);
  // Several results are combined in r, so any failure is brought down to a plain -1.
  return r != 0 ? -1 : 0;
}
