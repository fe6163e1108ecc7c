// The templates of the debug-environment sheet's pages.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/environment/colour_dialog.h"
#include "debugger/windows/sheets/environment/env_sheet.h"

namespace {

using K = ui::ControlKind;
using Go = CSetupEnvGoPage;
using Step = CSetupEnvStepPage;
using Brk = CSetupEnvBreakPage;
using Radix = CSetupEnvRadixPage;
using Tab = CSetupEnvTabPage;
using Err = CSetupEnvErrPage;
constexpr unsigned kGroup = ui::kGroupStart;

// Every page of the sheet is one size, so the sheet does not grow with
// the page shown.
inline constexpr int kPageWidth = 315, kPageHeight = 140;

constexpr ui::ControlSpec kGo[] = {
    {K::kGroupBox, Go::kMaskGroup, "Interrupt mask while running", 7, 4, 236, 30},
    {K::kRadio, Go::kMaskEnabled, "&Enabled", 16, 17, 80, 10, kGroup},
    {K::kRadio, Go::kMaskDisabled, "&Disabled", 110, 17, 80, 10},
    {K::kGroupBox, Go::kTraceGroup, "Trace control", 7, 40, 236, 30},
    {K::kRadio, Go::kTraceOn, "E&nabled", 16, 53, 80, 10, kGroup},
    {K::kRadio, Go::kTraceOff, "D&isabled", 110, 53, 80, 10},
    {K::kGroupBox, Go::kBreakGroup, "Break setting while running", 7, 76, 236, 30},
    {K::kRadio, Go::kBreakOn, "En&abled", 16, 89, 80, 10, kGroup},
    {K::kRadio, Go::kBreakOff, "Disa&bled", 110, 89, 80, 10},
};
constexpr ui::ControlSpec kStep[] = {
    {K::kGroupBox, -1, "Step unit", 7, 4, 236, 30},
    {K::kRadio, Step::kUnitAuto, "&Automatic", 16, 17, 64, 10, kGroup},
    {K::kRadio, Step::kUnitLine, "&Source line", 84, 17, 70, 10},
    {K::kRadio, Step::kUnitInstruction, "&Instruction", 160, 17, 76, 10},
    {K::kGroupBox, Step::kMaskGroup, "Interrupt mask while stepping", 7, 40, 236, 30},
    {K::kRadio, Step::kMaskEnabled, "&Enabled", 16, 53, 80, 10, kGroup},
    {K::kRadio, Step::kMaskDisabled, "&Disabled", 110, 53, 80, 10},
    {K::kGroupBox, Step::kCallGroup, "System-call debugging", 7, 76, 236, 30},
    {K::kRadio, Step::kCallOn, "E&nabled", 16, 89, 80, 10, kGroup},
    {K::kRadio, Step::kCallOff, "D&isabled", 110, 89, 80, 10},
};
constexpr ui::ControlSpec kEvent[] = {
    {K::kGroupBox, 3686, "Event mode", 7, 4, 301, 30},
    {K::kRadio, CSetupEnvEvtPage::kSingle, "&Single trace", 16, 17, 91, 10, kGroup},
    {K::kRadio, CSetupEnvEvtPage::kMulti, "&Multi trace", 111, 17, 83, 10},
    {K::kRadio, CSetupEnvEvtPage::kPerformance, "&Performance measurement", 198, 17, 107, 10},
};
constexpr ui::ControlSpec kBreak[] = {
    {K::kGroupBox, 3801, "Default break kind", 7, 4, 236, 30},
    {K::kRadio, Brk::kSoftware, "&Software break", 16, 17, 107, 10, kGroup},
    {K::kRadio, Brk::kHardware, "&Hardware break", 126, 17, 107, 10},
};
constexpr ui::ControlSpec kRadix[] = {
    {K::kGroupBox, -1, "Default radix", 7, 4, 236, 30},
    {K::kRadio, Radix::kHex, "&Hexadecimal", 16, 17, 60, 10, kGroup},
    {K::kRadio, Radix::kDecimal, "&Decimal", 79, 17, 50, 10},
    {K::kRadio, Radix::kOctal, "&Octal", 132, 17, 47, 10},
    {K::kRadio, Radix::kBinary, "&Binary", 182, 17, 50, 10},
    {K::kGroupBox, -1, "Source lines in the disassembly", 7, 40, 236, 30},
    {K::kRadio, Radix::kSourceShown, "&Show", 16, 53, 80, 10, kGroup},
    {K::kRadio, Radix::kSourceHidden, "H&ide", 110, 53, 80, 10},
};
constexpr ui::ControlSpec kTab[] = {
    {K::kLabel, -1, "&Tab width:", 7, 9, 60, 8},
    {K::kCombo, Tab::kWidths, nullptr, 70, 7, 60, 60},
};
constexpr ui::ControlSpec kErr[] = {
    {K::kLabel, -1, "Operation", 7, 6, 80, 8},
    {K::kLabel, -1, "Message box", 90, 6, 73, 8},
    {K::kLabel, -1, "Output window", 166, 6, 70, 8},
    {K::kLabel, -1, "GUI", 7, 20, 80, 8},
    {K::kCheck, Err::kGuiBox, "", 120, 19, 12, 10},
    {K::kCheck, Err::kGuiOutput, "", 196, 19, 12, 10},
    {K::kLabel, -1, "Command", 7, 34, 80, 8},
    {K::kCheck, Err::kCommandBox, "", 120, 33, 12, 10},
    {K::kCheck, Err::kCommandOutput, "", 196, 33, 12, 10},
    {K::kLabel, -1, "Batch file", 7, 48, 80, 8},
    {K::kCheck, Err::kBatchBox, "", 120, 47, 12, 10},
    {K::kCheck, Err::kBatchOutput, "", 196, 47, 12, 10},
    {K::kGroupBox, -1, "Error level", 7, 64, 236, 30},
    {K::kRadio, Err::kLevelAll, "&All messages", 16, 77, 70, 10, kGroup},
    {K::kRadio, Err::kLevelErrors, "&Errors only", 90, 77, 66, 10},
    {K::kRadio, Err::kLevelLast, "The &last error", 160, 77, 76, 10},
};

using Watch = CSetupEnvWatchPage;
using Dir = CSetupEnvDirPage;
using Load = CSetupEnvLoadPage;
using Mon = CSetupEnvMonPage;
constexpr ui::ControlSpec kWatch[] = {
    {K::kGroupBox, -1, "Watch mode", 7, 4, 236, 30},
    {K::kRadio, Watch::kModeAuto, "&Automatic", 16, 17, 64, 10, kGroup},
    {K::kRadio, Watch::kModeC, "&C language", 84, 17, 70, 10},
    {K::kRadio, Watch::kModeAsm, "A&ssembler", 160, 17, 76, 10},
    {K::kLabel, -1, "Data &size:", 7, 44, 65, 8},
    {K::kCombo, Watch::kSize, nullptr, 74, 42, 96, 80},
    {K::kGroupBox, -1, "Memory buffering", 7, 60, 236, 30},
    {K::kRadio, Watch::kBufferOn, "&Enabled", 16, 73, 80, 10, kGroup},
    {K::kRadio, Watch::kBufferOff, "&Disabled", 110, 73, 80, 10},
    {K::kCheck, Watch::kLimitCheck, "&Limit the array elements shown", 7, 98, 150, 10},
    {K::kLabel, Watch::kLimitLabel, "&Elements:", 20, 114, 50, 8},
    {K::kEdit, Watch::kLimit, nullptr, 70, 112, 60, 12},
};
constexpr ui::ControlSpec kDir[] = {
    {K::kLabel, -1, "&Kind:", 7, 8, 40, 8},
    {K::kCombo, Dir::kKind, nullptr, 74, 6, 116, 60},
    {K::kLabel, -1, "&Directory:", 7, 26, 65, 8},
    {K::kEdit, Dir::kPath, nullptr, 74, 24, 116, 12},
    {K::kButton, Dir::kBrowse, "&Browse...", 194, 23, 50, 14},
    {K::kCustom, Dir::kList, nullptr, 7, 42, 183, 90},
    {K::kButton, Dir::kAdd, "&Add", 194, 42, 50, 14},
    {K::kButton, Dir::kDelete, "&Delete", 194, 60, 50, 14},
};
using Acc = CSetupEnvAccPage;
constexpr ui::ControlSpec kAccess[] = {
    {K::kLabel, 3814, "&Start address:", 7, 8, 70, 8},
    {K::kEdit, Acc::kStart, nullptr, 80, 6, 70, 12},
    {K::kLabel, 3816, "&End address:", 7, 24, 70, 8},
    {K::kEdit, Acc::kEnd, nullptr, 80, 22, 70, 12},
    {K::kLabel, 3818, "&Width:", 7, 40, 70, 8},
    {K::kCombo, Acc::kWidth, nullptr, 80, 38, 70, 60},
    {K::kLabel, 3820, "A&reas:", 7, 56, 70, 8},
    {K::kCustom, Acc::kList, nullptr, 7, 66, 183, 68},
    {K::kButton, Acc::kAdd, "&Add", 194, 66, 50, 14},
    {K::kButton, Acc::kDelete, "&Delete", 194, 84, 50, 14},
};
constexpr ui::ControlSpec kLoad[] = {
    {K::kGroupBox, -1, "Batch files", 7, 4, 236, 50},
    {K::kLabel, -1, "&Before the load:", 14, 18, 64, 8},
    {K::kEdit, Load::kBefore, nullptr, 80, 16, 110, 12},
    {K::kButton, Load::kBeforeBrowse, "Br&owse...", 194, 15, 44, 14},
    {K::kLabel, -1, "A&fter the load:", 14, 36, 64, 8},
    {K::kEdit, Load::kAfter, nullptr, 80, 34, 110, 12},
    {K::kButton, Load::kAfterBrowse, "Bro&wse...", 194, 33, 44, 14},
    {K::kCheck, Load::kDebugInfoOnly, "&Debug information only", 7, 62, 150, 10},
    {K::kCheck, Load::kAutomaticMap, "Automatic &memory map setting", 7, 76, 150, 10},
    {K::kCheck, Load::kOnDemand, "&On-demand load", 7, 90, 150, 10, ui::kHidden},
};
constexpr ui::ControlSpec kMon[] = {
    {K::kGroupBox, Mon::kRealtimeGroup, "Real-time control", 7, 4, 280, 30},
    {K::kRadio, Mon::kMonitoring, "&Monitoring", 16, 17, 80, 10, kGroup},
    {K::kRadio, Mon::kRealtime, "&Real-time monitoring", 110, 17, 138, 10},
    {K::kGroupBox, 3739, "Windows refreshed while running", 7, 40, 280, 52},
    {K::kCheck, Mon::kMemoryWindow, "&Memory window", 16, 53, 100, 10},
    {K::kCheck, Mon::kWatchWindow, "&Watch window", 145, 53, 100, 10},
    {K::kCheck, Mon::kObjectWindow, "&Object window", 16, 67, 115, 10},
    {K::kCheck, Mon::kRealtimeWindow, "Real-time memory &window", 145, 67, 139, 10},
    {K::kGroupBox, 3740, "Sampling", 7, 98, 280, 30},
    {K::kLabel, 3757, "&Sampling time:", 16, 112, 81, 8},
    {K::kEdit, Mon::kSampling, nullptr, 99, 110, 56, 12},
    {K::kLabel, 3759, "ms", 159, 112, 25, 8},
};

using Emu = CSetupEnvEmuPage;
using Emu336 = CSetupEnvEmuEQ7098Page;
using Chip = CSetupEnvMcuPage;
using Clock = CSetupEnvClockPage;
using Port = CSetupEnvPortPage;
using Dbg = CSetupEnvDbgPage;
using RMem = CSetupEnvRMemPage;
// The trigger input and the MCU speed share their place: a model has one.
constexpr ui::ControlSpec kEmu[] = {
    {K::kGroupBox, Emu::kVerifyGroup, "Memory verify", 7, 4, 262, 28},
    {K::kRadio, Emu::kVerifyOn, "&Enabled", 16, 16, 80, 10, kGroup},
    {K::kRadio, Emu::kVerifyOff, "&Disabled", 110, 16, 93, 10},
    {K::kGroupBox, Emu::kTriggerGroup, "Trigger input", 7, 36, 262, 28},
    {K::kRadio, Emu::kTriggerOn, "E&nabled", 16, 48, 80, 10, kGroup},
    {K::kRadio, Emu::kTriggerOff, "D&isabled", 110, 48, 93, 10},
    {K::kGroupBox, Emu::kSpeedGroup, "MCU operating speed", 7, 36, 262, 28},
    {K::kRadio, Emu::kSpeedHigh, "&High", 16, 48, 80, 10, kGroup},
    {K::kRadio, Emu::kSpeedNormal, "N&ormal", 110, 48, 93, 10},
    {K::kGroupBox, Emu::kSamplingGroup, "External probe sampling", 7, 68, 262, 42},
    {K::kRadio, Emu::kSamplingMachine, "&Machine clock, rising edge", 16, 80, 123, 10, kGroup},
    {K::kRadio, Emu::kSamplingRising, "External clock, &rising edge", 143, 80, 123, 10},
    {K::kRadio, Emu::kSamplingFalling, "External clock, &falling edge", 16, 94, 140, 10},
    {K::kLabel, Emu::kTimerLabel, "&Timer unit:", 7, 118, 60, 8},
    {K::kCombo, Emu::kTimerUnit, nullptr, 70, 116, 83, 60},
};
constexpr ui::ControlSpec kEmu336[] = {
    {K::kGroupBox, Emu336::kModeGroup, "MCU operating mode", 7, 2, 236, 24},
    {K::kRadio, Emu336::kModeFullTrace, "&Full-trace mode", 16, 12, 99, 10, kGroup},
    {K::kRadio, Emu336::kModeRealtime, "&Real-time mode", 130, 12, 99, 10},
    {K::kGroupBox, Emu336::kTriggerGroup, "Trigger input", 7, 28, 236, 24},
    {K::kRadio, Emu336::kTriggerOn, "E&nabled", 16, 38, 80, 10, kGroup},
    {K::kRadio, Emu336::kTriggerOff, "D&isabled", 130, 38, 80, 10},
    {K::kGroupBox, Emu336::kVerifyGroup, "Memory verify", 7, 54, 236, 24},
    {K::kRadio, Emu336::kVerifyOn, "&Enabled", 16, 64, 80, 10, kGroup},
    {K::kRadio, Emu336::kVerifyOff, "&Disabled", 130, 64, 80, 10},
    {K::kGroupBox, Emu336::kWatchdogGroup, "Watchdog timer", 7, 80, 236, 24},
    {K::kRadio, Emu336::kWatchdogOn, "En&abled", 16, 90, 80, 10, kGroup},
    {K::kRadio, Emu336::kWatchdogOff, "Disa&bled", 130, 90, 80, 10},
    {K::kGroupBox, Emu336::kResourceGroup, "Peripheral resources at a break", 7, 106, 236, 24},
    {K::kRadio, Emu336::kResourceStop, "&Stop", 16, 116, 80, 10, kGroup},
    {K::kRadio, Emu336::kResourceKeep, "&Keep running", 130, 116, 80, 10},
    {K::kGroupBox, Emu336::kClockGroup, "External clock", 7, 132, 236, 6, ui::kHidden},
    {K::kCheck, Emu336::kClockControl, "External clock &control", 16, 132, 103, 6, ui::kHidden},
};
constexpr ui::ControlSpec kChip[] = {
    {K::kGroupBox, Chip::kWatchdogGroup, "Watchdog timer", 7, 4, 236, 30},
    {K::kRadio, Chip::kWatchdogOn, "&Enabled", 16, 17, 80, 10, kGroup},
    {K::kRadio, Chip::kWatchdogOff, "&Disabled", 110, 17, 80, 10},
    {K::kGroupBox, Chip::kModeGroup, "MCU operating mode", 7, 40, 236, 30},
    {K::kRadio, Chip::kModeDebug, "De&bug mode", 16, 53, 83, 10, kGroup},
    {K::kRadio, Chip::kModeNative, "N&ative mode", 110, 53, 91, 10},
    {K::kGroupBox, Chip::kCoverageGroup, "Coverage memory", 7, 76, 236, 30},
    {K::kRadio, Chip::kCoverageOn, "E&nabled", 16, 89, 80, 10, kGroup},
    {K::kRadio, Chip::kCoverageOff, "D&isabled", 110, 89, 80, 10},
};
constexpr ui::ControlSpec kClock[] = {
    {K::kGroupBox, 3827, "Operating frequency", 7, 4, 236, 78},
    {K::kLabel, 3828, "&Highest CPU frequency:", 16, 19, 96, 8},
    {K::kEdit, Clock::kFrequency, nullptr, 114, 17, 50, 12},
    {K::kLabel, 3830, "MHz", 168, 19, 20, 8},
    {K::kButton, Clock::kReset, "&Reset", 194, 16, 44, 14},
    {K::kLabel, 3859, "Set the highest CPU operating frequency in use.", 16, 38, 222, 10},
    {K::kLabel, -1, "It tunes the debugger's communication speed;", 16, 50, 222, 10},
    {K::kLabel, -1, "normally it needs no change.", 16, 62, 222, 10},
};
constexpr ui::ControlSpec kPort[] = {
    {K::kLabel, 3772, "&Parallel port:", 7, 9, 73, 8},
    {K::kCombo, Port::kPort, nullptr, 82, 7, 68, 60},
    {K::kGroupBox, Port::kStateGroup, "Port state", 7, 28, 236, 30},
    {K::kRadio, Port::kStateOn, "&Enabled", 16, 41, 80, 10, kGroup},
    {K::kRadio, Port::kStateOff, "&Disabled", 110, 41, 80, 10},
};
constexpr ui::ControlSpec kDebugArea[] = {
    {K::kLabel, 3712, "&Area no.:", 7, 8, 49, 8},
    {K::kCombo, Dbg::kArea, nullptr, 58, 6, 32, 60},
    {K::kLabel, 3713, "&Bank no.:", 96, 8, 60, 8},
    {K::kEdit, Dbg::kBank, nullptr, 158, 6, 30, 12},
    {K::kLabel, Dbg::kAttributeLabel, "A&ttribute:", 7, 26, 46, 8},
    {K::kCombo, Dbg::kAttribute, nullptr, 54, 24, 90, 60},
    {K::kDefaultButton, Dbg::kSet, "&Set", 194, 5, 50, 14},
    {K::kCustom, Dbg::kList, nullptr, 7, 42, 236, 92},
};
constexpr ui::ControlSpec kRealtimeArea[] = {
    {K::kLabel, 3890, "&Area no.:", 7, 8, 49, 8},
    {K::kCombo, RMem::kArea, nullptr, 58, 6, 32, 60},
    {K::kLabel, 3891, "S&tart address:", 94, 8, 65, 8},
    {K::kEdit, RMem::kStart, nullptr, 161, 6, 29, 12},
    {K::kDefaultButton, RMem::kSet, "&Set", 194, 5, 50, 14},
    {K::kCheck, RMem::kCopy, "&Copy the target's memory", 7, 25, 150, 10},
    {K::kCustom, RMem::kList, nullptr, 7, 42, 236, 92},
};

constexpr ui::ControlSpec kColour[] = {
    {K::kLabel, -1, "Colours:", 7, 6, 120, 8},
    {K::kCustom, CSetupColorDlg::kList, nullptr, 7, 17, 176, 170},
    {K::kButton, CSetupColorDlg::kChange, "C&hange...", 190, 17, 56, 14},
    {K::kDefaultButton, 1, "OK", 190, 155, 56, 14},
    {K::kButton, 2, "Cancel", 190, 173, 56, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateColourDialog, 0, "Colour Settings", nullptr, 9, 253, 194, kColour},
    {kTemplateEnvGo, 0, "Execution", nullptr, 9, kPageWidth, kPageHeight, kGo},
    {kTemplateEnvStep, 0, "Step Execution", nullptr, 9, kPageWidth, kPageHeight, kStep},
    {kTemplateEnvEvent, 0, "Event", nullptr, 9, kPageWidth, kPageHeight, kEvent},
    {kTemplateEnvBreak, 0, "Break", nullptr, 9, kPageWidth, kPageHeight, kBreak},
    {kTemplateEnvRadix, 0, "Radix", nullptr, 9, kPageWidth, kPageHeight, kRadix},
    {kTemplateEnvWatch, 0, "Watch", nullptr, 9, kPageWidth, kPageHeight, kWatch},
    {kTemplateEnvDirectory, 0, "Directories", nullptr, 9, kPageWidth, kPageHeight, kDir},
    {kTemplateEnvAccessWidth, 0, "Access Width", nullptr, 9, kPageWidth, kPageHeight, kAccess},
    {kTemplateEnvLoad, 0, "Load", nullptr, 9, kPageWidth, kPageHeight, kLoad},
    {kTemplateEnvMonitor, 0, "Monitoring", nullptr, 9, kPageWidth, kPageHeight, kMon},
    {kTemplateEnvTab, 0, "Tab", nullptr, 9, kPageWidth, kPageHeight, kTab},
    {kTemplateEnvError, 0, "Error Output", nullptr, 9, kPageWidth, kPageHeight, kErr},
    {kTemplateEnvEmulation, 0, "Emulation", nullptr, 9, kPageWidth, kPageHeight, kEmu},
    {kTemplateEnvEmulation336, 0, "Emulation", nullptr, 9, kPageWidth, kPageHeight, kEmu336},
    {kTemplateEnvChip, 0, "Chip", nullptr, 9, kPageWidth, kPageHeight, kChip},
    {kTemplateEnvClock, 0, "Operating Frequency", nullptr, 9, kPageWidth, kPageHeight, kClock},
    {kTemplateEnvPort, 0, "Parallel Port", nullptr, 9, kPageWidth, kPageHeight, kPort},
    {kTemplateEnvDebugArea, 0, "Debug Area", nullptr, 9, kPageWidth, kPageHeight, kDebugArea},
    {kTemplateEnvRealtimeArea, 0, "Real-time Area", nullptr, 9, kPageWidth, kPageHeight, kRealtimeArea},
};

}  // namespace

std::span<const ui::DialogSpec> DebEnvironmentTemplates() { return kTemplates; }
