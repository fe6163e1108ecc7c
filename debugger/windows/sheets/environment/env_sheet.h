// The debug-environment sheet: one page a menu command, added while that
// command is available, and opened on the page of the command it was
// asked for. OK runs every shown page's OnApply; the sheet sends nothing
// itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "debugger/core/menu/setup_menu.h"
#include "debugger/windows/sheets/environment/access_page.h"
#include "debugger/windows/sheets/environment/area_pages.h"
#include "debugger/windows/sheets/environment/env_pages.h"
#include "debugger/windows/sheets/environment/hardware_pages.h"
#include "debugger/windows/sheets/environment/setup_pages.h"
#include "ide/shared/host_link.h"

inline constexpr char kEnvSheetName[] = "CSetupEnvSheet";
inline constexpr int kCaptionEnvSheet = 8146;

inline constexpr size_t kEnvPageCount = std::size(kEnvPages);

class CSetupEnvSheet : public DebPropertySheet {
 public:
  CSetupEnvSheet();
  // Makes the page of that command the one shown first; a command without
  // a page (or whose page was not added) leaves the first page.
  void SelectPageById(int32_t command);
  // The index of a command's page, -1 when it was not added.
  int PageIndexOf(int32_t command) const;

  CSetupEnvGoPage go;
  CSetupEnvStepPage step;
  CSetupEnvEvtPage event;
  CSetupEnvWatchPage watch;
  CSetupEnvRadixPage radix;
  CSetupEnvMonPage monitoring;
  CSetupEnvDirPage directories;
  CSetupEnvTabPage tab;
  CSetupEnvErrPage error_output;
  CSetupEnvAccPage access_width;
  CSetupEnvLoadPage load;
  CSetupEnvBreakPage break_kind;
  CSetupEnvEmuPage emulation;
  CSetupEnvEmuEQ7098Page emulation_336;
  CSetupEnvMcuPage chip;
  CSetupEnvDbgPage debug_area;
  CSetupEnvPortPage port;
  CSetupEnvRMemPage realtime_area;
  CSetupEnvClockPage clock;

 private:
  std::array<int, kEnvPageCount> index_{};
};

// The sheet of a request: its page is the command it was opened for.
std::unique_ptr<CSetupEnvSheet> DebEnvSheetOf(const ide::DialogRequest& request);
