// The trace on or off and what a full buffer does. The emulator families'
// page (models 320, 328, 336 and the emulators with the FPGA bit) has up
// to four choices by model; the plain page of the other targets two.
// While the program runs each choice is frozen at its current value.
#pragma once

#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateTrcNCSetPage = 2296, kTemplateTrcSetPage = 2235;

class CAnlTrcNCSetPage : public DebPropertyPage {
 public:
  static constexpr int kStateGroup = 4054, kOn = 4055, kOff = 4056, kBreakGroup = 4057, kBreak = 4058,
                       kNoBreak = 4059, kStopGroup = 4060, kStop = 4061, kNoStop = 4062, kBeforeGroup = 4063,
                       kAcquire = 4064, kNoAcquire = 4065;
  CAnlTrcNCSetPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  bool Exchange(bool save);
  void UpdateEnables();

  // The chosen button of each group, 0 the first.
  int state = 0, full_break = 0, full_stop = 0, before_trigger = 0;
};

class CAnlTrcSetPage : public DebPropertyPage {
 public:
  static constexpr int kStateGroup = 3350, kOn = 3351, kOff = 3352, kBreakGroup = 3353, kBreak = 3354,
                       kNoBreak = 3355;
  explicit CAnlTrcSetPage(int multi);
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return true; }
  void OnCommand(int id) override;
  bool Exchange(bool save);

  int state = -1, full_break = -1;
};
