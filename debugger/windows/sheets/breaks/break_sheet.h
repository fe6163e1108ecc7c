// The break-point sheet: the pages the bound target and the debug state
// allow (the plain code and data pages on the simulators, the monitor and
// the other emulators, the emulator pages on models 328, 320 and 336), a
// Jump button that shows the selected break's
// place, and Close, which asks about each page's unset edit in page order.
// Every setting is made by the pages' own buttons.
#pragma once

#include <memory>
#include <string>

#include "debugger/windows/sheets/breaks/break_pages.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"
#include "debugger/windows/sheets/breaks/kernel_pages.h"
#include "ide/shared/host_link.h"

inline constexpr char kBreakSheetName[] = "CRunBrkSheet";
inline constexpr int kBreakSheetCaption = 8138, kJumpCaption = 9330;
// The commands that offer the pages, and the page a command opens on.
inline constexpr int kCommandCodeBreaks = 35562, kCommandDataBreaks = 35563, kCommandTaskBreaks = 35564,
                     kCommandSysCallBreaks = 35565;

class CRunBrkSheet : public DebPropertySheet {
 public:
  CRunBrkSheet();
  // The page a command asks for (0: the first added); false when the
  // sheet does not have it.
  bool NextPage(int command);
  bool OnInitDialog() override;
  bool OnClose() override;
  Result PressOther(int id) override;
  void EnableJump(bool on);

  std::string initial_address;
  CRunBrkCodePage code;
  CRunBrkDataPage data;
  CRunBrkNCCodePage emu_code;
  CRunBrkNCDataPage emu_data;
  CRunBrkTaskPage task;
  CRunBrkSysCallPage sys_call;

 private:
  // The pages Close asks about, in the order it asks.
  CRunBrkPage* asked_[4] = {&code, &data, &emu_code, &emu_data};
};

// The sheet a request opens: its texts are the caption and the initial
// address, its page the command; null when it has no page to show.
std::unique_ptr<CRunBrkSheet> DebBreakSheetOf(const ide::DialogRequest& request);
