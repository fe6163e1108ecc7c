// The emulator environment: the emulator-side settings of a session kept in
// the project's set-up file beside the debugger's own record (modes, map,
// breaks and events, trace switches and triggers, sequencer, performance
// events, coverage, real-time memory, RAM checker, window options), read
// back and sent to the engine and the target when a session starts, asked
// of them and written when it ends.
//
// Its operations are the core's broadcasts, called right after the set-up
// record's of the same role (the load after the target opened before it):
//   ReadChangeFlag    the set-up file made current
//   Load              "Debug Type", before the target opens
//   ReadInformation   the start's fix-ups: the default map after a change
//                     of MCU or debugger, the frequency of model 336
//   LoadAfterTarget   the whole environment
//   LoadExtra         the breaks and RAM-check points of a module just loaded
//   Save              the whole environment
//   BeginWriteIfFile  the breaks and RAM-check points of the module that goes
//   EmulatorRefresh   multi trace, breaks and RAM check into the image
//   EmulatorReload    and back from it
//   Reset             the debug-type mode forgotten
//   SetDefaults       the session's state cleared, the image emptied
// Breaks and RAM-check points belong to the load module "Debug File" names
// and are set when that module is loaded.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/setup_file.h"
#include "targets/iface/records.h"

// The coverage window's layout: its panes' first addresses and units and
// the row it is split at (0: one pane).
struct CoverageView {
  deb_addr first{};
  int32_t first_unit = 0;
  deb_addr second{};
  int32_t second_unit = 0;
  int32_t split_row = 0;
};

// The performance window's display: its mode and its scale's four words.
struct PerformanceDisplay {
  int32_t mode = 1;
  int32_t automatic = 1, scale = 0;
  double lower = 0.0, interval = 0.0;
};

inline constexpr uint32_t kRealtimeChangeColour = 255, kRealtimeInvalidColour = 8421504,
                          kTraceStartColour = 65280;

class CEmuEnvironment : public CDebSetupFile {
 public:
  CEmuEnvironment() = default;

  int ReadChangeFlag(const char* path);
  int Load(const char* path) override;
  int ReadInformation(const char* path);
  int LoadAfterTarget() override;
  int LoadExtra(const char* module) override;
  int Save(const char* path);
  int BeginWriteIfFile(const char* module);
  int EmulatorRefresh();
  int EmulatorReload();
  int Reset();
  int SetDefaults();
  int SessionEnd() { return 0; }
  // "Map" replaced by the chip's default map (a changed MCU or debugger).
  int WriteDefaultMap();

  // A record's symbol text as an address: 0, or the evaluator's failure.
  // The part before a text's last "$" is a source file's name.
  static int SymbolToAddress(const std::string& text, deb_addr& out);

  // The trace during a go: 2 it runs, 0 it does not. The emulators 328
  // and 336 keep it themselves.
  int GetGoTraceControl() const;
  void SetGoTraceControl(int mode);
  int on_the_fly_break() const { return on_the_fly_break_; }
  void SetOnTheFlyBreakAdmit(int admit);
  // The engine's break-while-running flag taken into the admit value, and
  // answered.
  int SyncOnTheFlyBreakAdmit();
  // -1 while no frequency is set (output untouched), else 0.
  int GetFrequency(int* value) const;
  void SetFrequency(int value);
  // The coverage file last loaded or saved: the core's set-up record
  // names it with the session's other files (none without a core).
  void SetCoverageFileName(const std::string& name);
  void GetCoverageFileName(std::string& out) const;
  void SetCoverageFolder(const std::string& folder) { coverage_folder_ = folder; }
  // The project's folder until a coverage file was chosen.
  std::string GetCoverageFolder() const;
  const CoverageView& GetCoverageView() const { return coverage_view_; }
  void SetCoverageView(const CoverageView& view) { coverage_view_ = view; }
  // The display the performance window and its range dialog keep for the
  // session (the core's one copy); what the Window step reads and writes.
  PerformanceDisplay performance_display() const;
  void SetPerformanceDisplay(const PerformanceDisplay& d);
  // The watch voltages (the engine's limits).
  void SetUpperVoltage(double volts);
  void SetLowerVoltage(double volts);
  double GetLowerVoltage() const;
  void GetVoltages(double* upper, double* lower) const;
  // 1 AUTO, 0 MANUAL.
  void SetCoverageAreaAuto(int on);
  int GetCoverageAreaAuto() const;
  // The window kinds the set-up's restore leaves to this record.
  int OpenWindowOfKind(int32_t, const std::string&) { return 1; }
  uint32_t realtime_change_colour() const { return realtime_change_colour_; }
  uint32_t realtime_invalid_colour() const { return realtime_invalid_colour_; }
  uint32_t trace_start_colour() const { return trace_start_colour_; }
  void SetRMemChangeColor(uint32_t colour) { realtime_change_colour_ = colour; }
  void SetRMemInvalidColor(uint32_t colour) { realtime_invalid_colour_ = colour; }
  void SetTraceTimeStartColor(uint32_t colour) { trace_start_colour_ = colour; }

  int debug_type_mode() const { return debug_type_mode_; }
  int32_t stored_trace_control() const { return trace_control_; }
  int realtime_monitor() const { return realtime_monitor_; }
  // The real-time monitoring choice (0 or 1), also the core's
  // monitoring-blocked word while a core exists.
  void SetRealtimeMonitoring(int control);
  int realtime_memory_window() const { return realtime_memory_window_; }
  // The monitoring set-up's choice that the real-time memory window follow
  // the runs: kept by the engine too, and taken by the execution thread
  // of a session at once.
  void SetRealtimeMemoryWindow(int on);
  int realtime_copy() const { return realtime_copy_; }
  void SetRealtimeCopy(int on) { realtime_copy_ = on != 0 ? 1 : 0; }
  const std::string& break_debug_file() const { return break_debug_file_; }
  const std::string& ram_check_debug_file() const { return ram_check_debug_file_; }

  // Set while a module's settings wait in the image across a reload.
  int busy = 0;

 private:
  // The small sections.
  int load_debug_type();
  int load_main_sections();
  void load_monitor_combinations();
  int load_ice_monitor();
  void load_exec();
  void load_monitor();
  void load_window();
  int save_debug_type();
  int save_window();
  int save_main_sections();
  int save_ice_monitor();
  int save_exec();
  int save_monitor();
  // "Emulation Environment" and "Coverage Environment".
  void load_emulation();
  int save_emulation();
  void load_limit_voltages();
  void load_debug_areas();
  void load_parallel_port();
  void load_sequence_family1();
  int save_debug_areas();
  int save_sequence_family1();
  void load_coverage_section();
  int save_coverage_section();
  // "Trace Environment" without its triggers.
  int load_trace();
  int save_trace();
  int save_multi_trace_state();
  int load_multi_trace_state();
  // "Map", "Target" and "Realtime Memory Map".
  int load_map_section();
  int save_map_section();
  int read_map_area(const std::string& key);
  int load_realtime_map();
  int save_realtime_map();
  // "Break Environment".
  int load_break_section();
  int reload_break_section(const char* module);
  // kept: set when the section holds something of the module.
  int save_break_section(bool with_debug_file, int* kept = nullptr);
  void set_breaks();
  void clear_break_keys();
  int read_code_break(int n);
  int read_data_break(int n);
  void load_code_events();
  int load_watch_breaks();
  void load_events_336(bool sequence);
  void load_performance_triggers();
  int save_code_breaks(int& written);
  int save_data_breaks(int& written);
  int save_watch_breaks(int& written);
  int save_events_336(int& written);
  // The analysis keys of model 328: trace triggers, delays, the
  // sequencer and the performance events.
  int save_analysis_328(int& written);
  void load_analysis_328(bool reload);
  void load_sequencer(bool multi);
  void load_performance_events();
  // "Ram Check".
  int load_ram_check();
  int save_ram_check(int* kept = nullptr);
  int reload_ram_check(const char* module);
  void apply_ram_check_points();
  void apply_ram_check_switches();

  std::string project_dir() const;
  std::string stored_path(const std::string& full) const;
  std::string full_path(const std::string& stored) const;
  std::string whole_module(const char* given) const;
  // The module whose state the image holds in the section, or empty.
  std::string image_module(const char* section);

  int emulation_flag_ = 1, map_flag_ = 1, break_flag_ = 1;
  int debug_type_mode_ = -1;
  int exec_flag_ = 1;
  int32_t trace_control_ = 2;
  int on_the_fly_break_ = 0;
  // The sequencer of each trace (single, multi) that its set-up file kept
  // switched off (state 0): the engine forgets a sequence it switches to
  // 0, so it is held disabled instead and written back with the file's 0.
  bool sequencer_off_[2] = {false, false};
  int monitor_flag_ = 1;
  int realtime_monitor_ = 0;
  int realtime_copy_ = 0;
  int realtime_memory_window_ = 0;
  // No module loaded, nothing set, and what is stored waits for its module.
  bool waiting_for_module() const;
  bool points_wait_for_module() const;
  std::string break_debug_file_, ram_check_debug_file_;
  int window_flag_ = 1;
  CoverageView coverage_view_;
  uint32_t realtime_change_colour_ = kRealtimeChangeColour, realtime_invalid_colour_ = kRealtimeInvalidColour,
           trace_start_colour_ = kTraceStartColour;
  std::string coverage_folder_;
};
