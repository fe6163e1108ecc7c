// The tables of the stop report: the MCU states with the access class the
// window refresh reads, the stop causes with the form of their report,
// and the emulator's trace states. Lookups take the first row with the
// code, else the end row.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

struct McuStateRow {
  int32_t code;
  int32_t access_class;  // -1 the target cannot be read, 0 stopped at a break, 1 executing
  std::string_view name;
};
inline constexpr McuStateRow kMcuStates[] = {
    {0, -1, "Reset"}, {1, -1, "Hardware standby"}, {2, 0, "Break"}, {3, -1, "Hold"},    {4, 1, "Ready"},
    {5, -1, "Sleep"}, {6, -1, "Stop"},             {7, -1, "Stop"}, {10, 1, "Execute"},
    {-1, -1, "Unknown"},  // the end row
};
static_assert(std::size(kMcuStates) == 10 && kMcuStates[2].code == 2 && kMcuStates[8].code == 10);
// The states emulator 336 names otherwise.
inline constexpr McuStateRow kMcuStates336[] = {{7, -1, "Timer"}, {11, -1, "DMA Transfer"}};

enum class ReportForm : uint8_t { kNone, kPlain, kGuardedAccess, kSequential, kDataBreak, kDispatch, kSystemCall };

struct StopCauseRow {
  int32_t code;
  ReportForm form;
  std::string_view text;
};
inline constexpr StopCauseRow kStopCauses[] = {
    {0, ReportForm::kNone, ""},
    {1, ReportForm::kPlain, "command abort request"},
    {2, ReportForm::kGuardedAccess, "guarded access"},
    {3, ReportForm::kSequential, "sequential break"},
    {5, ReportForm::kPlain, "breakpoint"},
    {6, ReportForm::kPlain, "hardware breakpoint"},
    {7, ReportForm::kDataBreak, "databreak"},
    {8, ReportForm::kPlain, "trace buffer full"},
    {16, ReportForm::kPlain, "performance buffer full"},
    {11, ReportForm::kPlain, "step execution"},
    {22, ReportForm::kPlain, "register break"},
    {23, ReportForm::kPlain, "que flash break"},
    {15, ReportForm::kPlain, "output file overflow"},
    {17, ReportForm::kPlain, "stop abnormal action"},
    {18, ReportForm::kPlain, "invalid call termination"},
    {19, ReportForm::kPlain, "EIT"},
    {20, ReportForm::kDispatch, "dispatch task"},
    {21, ReportForm::kSystemCall, "system call"},
    {254, ReportForm::kPlain, "step command"},
    {253, ReportForm::kPlain, "call command"},
    {13, ReportForm::kPlain, "external trigger break"},
    {255, ReportForm::kPlain, "unknown break factor"},  // the end row
};
static_assert(std::size(kStopCauses) == 22 && kStopCauses[21].code == 255);

constexpr bool stop_codes_unique() {
  for (size_t i = 0; i < std::size(kStopCauses); ++i)
    for (size_t k = i + 1; k < std::size(kStopCauses); ++k)
      if (kStopCauses[i].code == kStopCauses[k].code) return false;
  return true;
}
static_assert(stop_codes_unique());

struct TraceTextRow {
  int32_t code;
  std::string_view text;
};
inline constexpr TraceTextRow kTraceStates[] = {{2, "End"}, {0, "Tracing"}, {1, "Pause"}, {-1, "Unknown"}};
inline constexpr TraceTextRow kTraceData[] = {{0, "no data"}, {1, "data exist"}, {2, "buffer full"}, {-1, "Unknown"}};
static_assert(std::size(kTraceStates) == 4 && std::size(kTraceData) == 4);
