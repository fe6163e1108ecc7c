// The pages of the debug-environment sheet over the set-up's window and
// file settings: watch defaults, the source search path, the load
// options, and which windows refresh while the program runs.
#pragma once

#include <string>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateEnvWatch = 2271, kTemplateEnvMonitor = 2273, kTemplateEnvDirectory = 2274,
                     kTemplateEnvLoad = 2280;

// Watch mode (0 automatic, 1 C, 2 assembler), the data size of new
// entries, memory buffering (0 on) and the limit of array elements shown.
class CSetupEnvWatchPage : public DebPropertyPage {
 public:
  static constexpr int kModeAuto = 3721, kModeC = 3722, kModeAsm = 3723, kSize = 3812, kBufferOn = 3825,
                       kBufferOff = 3826, kLimitCheck = 5002, kLimitLabel = 5003, kLimit = 5004;
  CSetupEnvWatchPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  CHistoryComboBox sizes;
  int mode = 0, buffering = 0, limit_on = 1;
  DebValue limit;

 private:
  bool exchange(bool save);
  void enable_limit();
  bool wide_ = false;
};

// The directories searched for source files, kept with ";" after each.
class CSetupEnvDirPage : public DebPropertyPage {
 public:
  static constexpr int kKind = 3746, kPath = 3748, kBrowse = 3749, kList = 3751, kAdd = 3752, kDelete = 3753;
  CSetupEnvDirPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  void OnSetFocus(int id) override;
  void OnKillFocus(int id) override;
  CHistoryComboBox kinds;
  CDebListBox list;
  std::vector<std::string> directories;

 private:
  void show_list();
  void add();
  bool has_text();
  DebPendingEntry pending_;
};

// The batch files run around a load and the load's options.
class CSetupEnvLoadPage : public DebPropertyPage {
 public:
  static constexpr int kAfter = 3831, kAfterBrowse = 3833, kBefore = 3836, kBeforeBrowse = 3837,
                       kDebugInfoOnly = 3838, kAutomaticMap = 3839, kOnDemand = 3840;
  CSetupEnvLoadPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnCommand(int id) override;
  CDebFileName before, after;
  int debug_info_only = 0, automatic_map = 0, on_demand = 0;

 private:
  bool exchange(bool save);
};

// Which windows refresh while the program runs and how often; on model
// 328 also the real-time monitor (control 1) and its memory window.
class CSetupEnvMonPage : public DebPropertyPage {
 public:
  static constexpr int kRealtimeGroup = 3738, kRealtimeWindow = 3750, kRealtime = 3752, kMonitoring = 3753,
                       kMemoryWindow = 3754, kObjectWindow = 3755, kWatchWindow = 3756, kSampling = 3758;
  CSetupEnvMonPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnCommand(int id) override;
  // 1 stored, 0 refused (the sampling time out of its range).
  bool StoreSettings();
  int memory_window = 0, watch_window = 0, object_window = 0, realtime_window = 0, control = -1;
  DebValue sampling;

 private:
  bool exchange(bool save);
  void enable_checks();
  bool emulator_ = false;
};
