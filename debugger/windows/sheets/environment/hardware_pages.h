// The pages of the debug-environment sheet over the emulator's hardware
// options: the emulation page (and model 336's own), the chip page, the
// clock page of model 336 and the parallel-port page. Each reads the
// target when its window is made and sends at OK; a choice still -1 could
// not be read and is not sent, so a failed read never changes the
// emulator behind the user's back.
#pragma once

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateEnvChip = 2266, kTemplateEnvEmulation = 2267, kTemplateEnvPort = 2277,
                     kTemplateEnvClock = 2286, kTemplateEnvEmulation336 = 2326;

// Memory verify, trigger input (models 328 and 336), or the MCU speed,
// the probe's sampling edge and the timer unit (the older models). Each
// choice 0 enabled (high, machine clock), 1 disabled.
class CSetupEnvEmuPage : public DebPropertyPage {
 public:
  static constexpr int kSpeedGroup = 3702, kSpeedHigh = 3703, kSpeedNormal = 3704, kSamplingGroup = 3705,
                       kSamplingMachine = 3706, kSamplingRising = 3707, kSamplingFalling = 3708, kTimerLabel = 3710,
                       kTimerUnit = 3711, kVerifyGroup = 3774, kVerifyOn = 3775, kVerifyOff = 3776,
                       kTriggerGroup = 3777, kTriggerOn = 3778, kTriggerOff = 3779;
  CSetupEnvEmuPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnCommand(int id) override;
  CHistoryComboBox timer_unit;
  int verify = -1, trigger = -1, speed = -1, sampling = -1;

 private:
  bool exchange(bool save);
  bool newer_ = false;
};

// Model 336: verify, trigger input, the operating mode (0 full trace, 1
// real time), the watchdog, the peripheral resources at a break (0 stop,
// 1 keep running), and the external clock control, which is not shown but
// written back as it was read.
class CSetupEnvEmuEQ7098Page : public DebPropertyPage {
 public:
  static constexpr int kWatchdogGroup = 3673, kWatchdogOn = 3674, kWatchdogOff = 3675, kVerifyGroup = 3774,
                       kVerifyOn = 3775, kVerifyOff = 3776, kTriggerGroup = 3777, kTriggerOn = 3778,
                       kTriggerOff = 3779, kModeGroup = 3780, kModeFullTrace = 3781, kModeRealtime = 3782,
                       kResourceGroup = 3791, kResourceKeep = 3792, kResourceStop = 3793, kClockGroup = 5098,
                       kClockControl = 5099;
  CSetupEnvEmuEQ7098Page();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  bool OnSetActive() override { return exchange(true); }
  void OnCommand(int id) override;
  int mode = -1, trigger = -1, verify = -1, watchdog = -1, clock_control = -1, resources = -1;

 private:
  bool exchange(bool save);
};

// The watchdog, the operating mode (0 debug, 1 native) and, on model 328,
// the coverage memory.
class CSetupEnvMcuPage : public DebPropertyPage {
 public:
  static constexpr int kWatchdogGroup = 3690, kWatchdogOn = 3691, kWatchdogOff = 3692, kModeGroup = 3693,
                       kModeDebug = 3694, kModeNative = 3695, kCoverageGroup = 3696, kCoverageOn = 3697,
                       kCoverageOff = 3698;
  CSetupEnvMcuPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int watchdog = -1, mode = -1, coverage = -1, initial_mode = -1;

 private:
  bool exchange(bool save);
};

// The highest CPU frequency in use, in MHz, from which the emulator's
// communication wait is chosen.
class CSetupEnvClockPage : public DebPropertyPage {
 public:
  static constexpr int kFrequency = 3829, kReset = 5130;
  CSetupEnvClockPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  // The frequency a chip kind runs at when none is stored.
  static int32_t DefaultFrequency(int32_t kind);
  DebValue frequency;

 private:
  bool exchange(bool save);
  bool shown_ = false;
};

// The host's parallel port the target uses ("NONE", LPT1, LPT2) and
// whether it is enabled (0) or not (1).
class CSetupEnvPortPage : public DebPropertyPage {
 public:
  static constexpr int kStateGroup = 3769, kStateOn = 3770, kStateOff = 3771, kPort = 3773;
  CSetupEnvPortPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnSelChange(int id) override;
  CHistoryComboBox ports;
  int state = -1;

 private:
  bool exchange(bool save);
  void enable_state();
};
