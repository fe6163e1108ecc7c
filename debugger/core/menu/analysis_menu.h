// The emulator menu's analysis windows: the coverage window (opened as it
// was left, its unit, its clearing), the performance window (opening,
// clearing, the copy the module exports) and the real-time kernel's
// object window. Each command answers 0 when done or with nothing to do.
#pragma once

#include <cstdint>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/windows/window_kind.h"

// The coverage window's requests: show an address (value), a line of the
// current source file (value), and the unit of the active pane (value 0:
// 16 addresses a cell, 1: one).
inline constexpr int32_t kCovRequestAddress = 3, kCovRequestLine = 4, kCovRequestUnit = 30;
// The performance window's copy of its results to the clipboard.
inline constexpr int32_t kPfmRequestCopy = 35540;

// The state a coverage window opens with, as its open argument carries
// it: which fields hold, both panes' unit and top address, and where the
// second pane begins (its first pane's height; 0: one pane).
inline constexpr int32_t kCovOpenArgument = 0x100B;
inline constexpr int32_t kCovHasUnit = 0x01, kCovHasAddress = 0x04, kCovHasSecond = 0x40;
struct CovOpenState {
  int32_t flags = 0;
  int32_t unit = 0;
  uint32_t address = 0;
  int32_t second_unit = 0;
  uint32_t second_address = 0;
  int32_t split_row = 0;
};
DebWindowRequest DebCovOpenRequest(const CovOpenState& state);
// False when the request is no coverage open argument.
bool DebCovOpenStateOf(const DebWindowRequest& request, CovOpenState& out);

// The performance window's state between openings, in the same way.
inline constexpr int32_t kPfmOpenArgument = 0x100C;
inline constexpr int32_t kPfmHasDisplay = 0x01, kPfmHasRanges = 0x20;
struct PfmOpenState {
  int32_t flags = 0;
  int32_t display = 1, range_mode = 1, section = 0;
  double lower = 0, width = 0;
};
DebWindowRequest DebPfmOpenRequest(const PfmOpenState& state);
bool DebPfmOpenStateOf(const DebWindowRequest& request, PfmOpenState& out);

int DebCmdOpenCoverageWindow(const DebCmdRequest* request);
int DebCmdCoverageUnit16(const DebCmdRequest* request);
int DebCmdCoverageUnit1(const DebCmdRequest* request);
int DebCmdCoverageClear(const DebCmdRequest* request);
int DebCmdOpenPerformanceWindow(const DebCmdRequest* request);
int DebCmdPerformanceClear(const DebCmdRequest* request);
int DebCmdOpenObjectWindow(const DebCmdRequest* request);
// 1 while the active window is the performance window.
int DebIsPerformanceWindowActive();
// Copies the open performance window's results; 0 when none is open.
int DebPerformanceCopy();
