// The emulator environment record: the emulator-side settings of a
// session kept in the debug set-up file beside the debugger's own record,
// read back at session start and written at its end. Its operations are
// called by the core's broadcasts, each right after (or, for the load
// after the target opened, before) the set-up record's of the same role.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/setup_file.h"
#include "debugger/engine/records.h"

class EmulatorEnvironment : public CDebSetupFile {
 public:
  EmulatorEnvironment() = default;

  // The broadcasts' operations.
  int ReadChangeFlag(const char* path);          // the set-up file made current
  int Load(const char* path) override;           // "Debug Type", before the target
  int ReadInformation(const char* path);         // session-start fix-ups
  int LoadAfterTarget() override;                // the whole environment
  int LoadExtra(const char* module) override;    // a module's own settings again
  int Save(const char* path);                    // the whole environment
  int BeginWriteIfFile(const char* module);      // a module's own settings kept
  int EmulatorRefresh();                         // kept in the store
  int EmulatorReload();                          // read back from the store
  int Reset();                                   // the debug-type mode forgotten
  int SetDefaults();                             // the session's state cleared
  int SessionEnd() { return 0; }

  int debug_type_mode() const { return debug_type_mode_; }
  int32_t trace_control() const { return trace_control_; }
  int on_the_fly_break() const { return on_the_fly_break_; }
  int realtime_monitor() const { return realtime_monitor_; }
  // The real-time monitoring choice (0 or 1), also the core's
  // monitoring-blocked word while a core exists.
  void SetRealtimeMonitoring(int control);
  int realtime_memory_window() const { return realtime_memory_window_; }
  int32_t performance_mode() const { return performance_mode_; }
  const deb_addr& coverage_address(int pane) const { return coverage_address_[pane != 0]; }
  int32_t coverage_type(int pane) const { return coverage_type_[pane != 0]; }
  int32_t coverage_split_row() const { return coverage_split_row_; }
  uint32_t realtime_change_colour() const { return realtime_change_colour_; }

  // Set while a module's settings wait in the store across a reload.
  int busy = 0;

 private:
  int load_debug_type();
  int load_main_sections();
  void load_exec();
  void load_monitor();
  void load_window();
  int save_debug_type();
  int save_exec();
  int save_monitor();
  int save_window();

  // Set where the file holds no "Flag": the section's keys are present.
  int emulation_flag_ = 1, map_flag_ = 1, break_flag_ = 1;
  int debug_type_mode_ = -1;
  int exec_flag_ = 1;
  int32_t trace_control_ = 2;
  int on_the_fly_break_ = 0;
  int monitor_flag_ = 1;
  int realtime_monitor_ = 0;
  int realtime_copy_ = 0;
  int realtime_memory_window_ = 0;
  int32_t frequency_ = 0;
  std::string break_debug_file_, ram_check_debug_file_;
  int window_flag_ = 1;
  int32_t performance_mode_ = 1;
  int32_t scale_first_ = 1, scale_second_ = 0;
  double scale_third_ = 0.0, scale_fourth_ = 0.0;
  deb_addr coverage_address_[2] = {};
  int32_t coverage_type_[2] = {};
  int32_t coverage_split_row_ = 0;
  uint32_t realtime_change_colour_ = 255, realtime_invalid_colour_ = 8421504, trace_start_colour_ = 65280;
};
