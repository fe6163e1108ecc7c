// The memory-map sheet's only page on model 336: the guarded-access areas,
// in whose range the emulator stops the program on a read, write or code
// access. One area at a time is edited in the fields and set with Add (an
// area with no attribute is cancelled); its edit stays pending until set.
#pragma once

#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateGuardedPage = 2345;

class CSetupGuardedPage : public DebPropertyPage {
 public:
  static constexpr int kStart = 4582, kEnd = 4584, kRead = 4586, kWrite = 4587, kCode = 4588, kAdd = 4589,
                       kRemaining = 4591, kList = 4594, kDelete = 4595;
  static constexpr int kCacheSize = 8;
  CSetupGuardedPage();
  bool OnInitDialog() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  void RefreshGuardList();
  // Sets the fields' area: true when the engine took it.
  bool ApplyPending();
  void UpdateRemaining();
  // An edit not yet added: 8360, Yes adds it. False keeps the page.
  bool LeavePending();

  CDebListBox list;
  std::vector<GuardArea> areas;  // what the list shows, at most kCacheSize
  DebValue start, end;
  int read = 1, write = 1, code = 1;
  bool modified = false;

 private:
  bool exchange(bool save);
  void take(const GuardArea& a);
};
