// The pages of the debug-environment sheet that set how the program runs
// (go, step, break) and how the windows show it (radix, tab width, error
// output). Each reads its settings when its window is made and stores or
// sends them in OnApply; a radio click changes nothing until OK.
#pragma once

#include <vector>

#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateEnvGo = 2262, kTemplateEnvStep = 2264, kTemplateEnvEvent = 2265,
                     kTemplateEnvBreak = 2268, kTemplateEnvRadix = 2272, kTemplateEnvTab = 2275,
                     kTemplateEnvError = 2276;

class CDataExchange;
// The end of a page's exchange: a failed one puts the focus on its field.
bool DebEnvExchangeDone(DebPropertyPage& page, CDataExchange& dx);

// Interrupt mask, trace control and breaks set while running; each choice
// 0 enabled, 1 disabled.
class CSetupEnvGoPage : public DebPropertyPage {
 public:
  static constexpr int kMaskGroup = 3660, kMaskEnabled = 3661, kMaskDisabled = 3662, kTraceGroup = 3663, kTraceOn = 3664,
                       kTraceOff = 3665, kBreakGroup = 3666, kBreakOn = 3667, kBreakOff = 3668;
  CSetupEnvGoPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int interrupt_mask = -1, trace_control = -1, break_while_running = -1;

 private:
  bool exchange(bool save);
};

// Step unit (0 automatic, 1 source line, 2 instruction), interrupt mask
// and system-call debugging while stepping (0 enabled, 1 disabled).
class CSetupEnvStepPage : public DebPropertyPage {
 public:
  static constexpr int kUnitAuto = 3677, kUnitLine = 3678, kUnitInstruction = 3679, kMaskGroup = 3680,
                       kMaskEnabled = 3681, kMaskDisabled = 3682, kCallGroup = 3683, kCallOn = 3684, kCallOff = 3685;
  CSetupEnvStepPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int unit = -1, interrupt_mask = -1, system_calls = -1;

 private:
  bool exchange(bool save);
};

// What the emulator's event hardware serves: 0 single trace, 1 multi
// trace, 2 performance measurement. The emulator is switched at OK, and
// at once when it is in multi trace without the hardware for it.
class CSetupEnvEvtPage : public DebPropertyPage {
 public:
  static constexpr int kSingle = 3687, kMulti = 3688, kPerformance = 3689;
  CSetupEnvEvtPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int choice = -1, current = -1;

 private:
  bool exchange(bool save);
};

// The kind new code breaks get: 0 software, 1 hardware.
class CSetupEnvBreakPage : public DebPropertyPage {
 public:
  static constexpr int kSoftware = 3802, kHardware = 3803;
  CSetupEnvBreakPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int kind = 0;

 private:
  bool exchange(bool save);
};

// The default radix (0 hexadecimal, 1 decimal, 2 octal, 3 binary) and
// whether source lines are shown among the disassembly (0 shown).
class CSetupEnvRadixPage : public DebPropertyPage {
 public:
  static constexpr int kHex = 3731, kDecimal = 3732, kOctal = 3733, kBinary = 3734, kSourceShown = 3736,
                       kSourceHidden = 3737;
  CSetupEnvRadixPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  void OnCommand(int id) override;
  int radix = 0, source = 0;

 private:
  bool exchange(bool save);
};

class CSetupEnvTabPage : public DebPropertyPage {
 public:
  static constexpr int kWidths = 3755;
  CSetupEnvTabPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  CHistoryComboBox widths;
};

// For the GUI's, the commands' and the batch files' operations: a message
// box and the output window; and which errors are told (0 all, 1 errors
// only, 2 the last).
class CSetupEnvErrPage : public DebPropertyPage {
 public:
  static constexpr int kGuiBox = 3757, kGuiOutput = 3758, kCommandBox = 3760, kCommandOutput = 3761,
                       kBatchBox = 3763, kBatchOutput = 3764, kLevelAll = 3766, kLevelErrors = 3767,
                       kLevelLast = 3768;
  CSetupEnvErrPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return exchange(true); }
  int gui_box = 0, gui_output = 0, command_box = 0, command_output = 0, batch_box = 0, batch_output = 0,
      level = 0;

 private:
  bool exchange(bool save);
};
