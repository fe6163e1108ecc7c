// The break-point sheet's pages of the real-time kernel's two breaks,
// offered when the loaded program carries the kernel's break flag: the
// task-dispatch break (from one task, or any, to another, or any) and the
// system-call break (one call, issued by one task or any). Each holds one
// setting, enabled or disabled; Set stores it in the engine.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/windows/sheets/breaks/break_pages.h"

inline constexpr int kTemplateTaskBreakPage = 2211, kTemplateSysCallBreakPage = 2212;

// A task box: the ids 1 to 100 (and a stored id beyond them) as the
// value formatter writes them; its text, chosen or typed (any value
// expression), is the task id.
struct BrkTaskBox {
  CHistoryComboBox box;
  std::vector<uint16_t> ids;
  DebValue id = BrkTaskId(1);
  void Fill(uint16_t stored);
  uint16_t Chosen() const;
  // The task id from the box's text (false when it does not evaluate).
  bool Exchange(CDataExchange& dx, int control);
  // An entry chosen from the list becomes the box's text.
  void TakeChoice(DialogControls& c, int control) const;
  static DebValue BrkTaskId(uint16_t value);
};

class CRunBrkTaskPage : public CRunBrkPage {
 public:
  static constexpr int kAllSources = 3198, kSource = 3200, kAllDestinations = 3202, kDestination = 3204,
                       kEnabled = 3206, kDisabled = 3207, kSet = 3208;
  CRunBrkTaskPage();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void Set();

  BrkTaskBox source, destination;
  int all_sources = 0, all_destinations = 0;
  int state = -1;  // 0 enabled, 1 disabled

 private:
  bool exchange(bool save);
  void enable_boxes();
};

class CRunBrkSysCallPage : public CRunBrkPage {
 public:
  static constexpr int kAllCalls = 3210, kCall = 3212, kAllTasks = 3214, kTask = 3216, kEnabled = 3218,
                       kDisabled = 3219, kSet = 3220;
  CRunBrkSysCallPage();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void Set();

  CHistoryComboBox calls;
  BrkTaskBox task;
  int all_calls = 0, all_tasks = 0;
  int state = 0;

 private:
  bool exchange(bool save);
  void enable_boxes();
};
