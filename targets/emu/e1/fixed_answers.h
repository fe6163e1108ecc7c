// The answers of Wd513e1 that need no command: the operations its
// firmware does not offer (error 1, -1), beside those no member of the
// family offers, and the fixed values where it differs from the family.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace emu::e1 {

// Tells how a row of the table is to be read. For kNotOffered the result is -1 and there is no
// output; for kValue the result column is the return value, with an optional value written through
// a pointer parameter; for kNothing the result column carries no meaning, because the export
// returns void. The exports with kValue and kNothing rows are written out in fixed_answers.cpp,
// where answer() looks up the result by name during compilation.
enum class Answer : uint8_t {
  kNotOffered,  // error 1 pushed, -1
  kValue,       // result, and out_value written through parameter out_param
  kNothing,     // no result, nothing changed
};

// A plain aggregate, filled by position, so the order of the fields must stay the order of the
// columns in the table. All members are constant-expression types, which lets the consteval lookup
// read the rows while compiling.
struct FixedAnswer {
  // The exact name of the exported function; lookups compare the complete string. The view refers
  // to a string literal, which lives as long as the program.
  std::string_view name;
  Answer answer;
  // Returned as it stands. A kValue row may hold a negative result too: WvdiRamChkGetData answers
  // -1 although it is not a kNotOffered row.
  int32_t result;
  // Position of the pointer parameter, counted from 0. The one row that uses it is
  // WvdiRamChkGetData with 1, its length parameter.
  int8_t out_param;  // -1: none
  // Means something only when out_param is not -1. Changing it here does not change what the
  // export writes: WvdiRamChkGetData writes its 0 in its own body, so both places have to be
  // edited together.
  int32_t out_value;
};

// The 56 rows that are not offered come first, then the values and the two void exports, then the
// break and event limits. Order has no effect as long as names are unique; of two rows with one
// name, a lookup would see only the first. A new kValue row also needs an export that asks for it,
// and renaming a row without its export stops the build. Some numbers repeat limits kept
// elsewhere: 7 emulation units and 8 user areas in map.cpp, 8 code events in events.cpp.
inline constexpr FixedAnswer kFixedAnswers[] = {
    // Not offered by this firmware.
    {"Wvdi16CPUSetBank00Area", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvCheckProbConnection", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvReadUserVolt", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvSetWatchVolt", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvReadWatchVolt", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvSetTrigFindLogic", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvReadTrigFindLogic", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EnvSetPowerONDebugMode", Answer::kNotOffered, -1, -1, 0},
    {"WvdiEnvSetTrigMode", Answer::kNotOffered, -1, -1, 0},
    {"WvdiEnvReadTrigMode", Answer::kNotOffered, -1, -1, 0},
    {"WvdiEnvReadBuzzerStatus", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EvtSetDataEvent", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EvtReadDataEvent", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EvtCancelDataEvent", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EvtEnableDataEvent", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16EvtDisableDataEvent", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemInitRealtimeMonMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemSetRealtimeMonFlag", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemSetRealtimeMonMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemReadRealtimeMonMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemReadRealtimeMonMem", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemReadRealtimeMonValidFlag", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemReadRealtimeMonChangeFlag", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemSetKeepFlag", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemInitMirrorMemoryMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemSetMirrorMemoryMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemReadMirrorMemoryMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16MemCancelMirrorMemoryMap", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcReadMultiInstruction", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcReadMultiBlockFrameCount", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcSetTraceFilter", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcSetTraceEventMode", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcReadTraceEventMode", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcSetBufferFullTraceMode", Answer::kNotOffered, -1, -1, 0},
    {"Wvdi16TrcReadBufferFullTraceMode", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitReadConfig", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitComAbort", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitReadComQue", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitChangeMon", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitRestartMon", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitLoadMon", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitLoadFpga", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitLoadFlexInfo", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitGetFlexInfo", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitCancelFlashMem", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitCancelFlashMon", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitCancelFlashFlex", Answer::kNotOffered, -1, -1, 0},
    {"WvdiInitExeConfig", Answer::kNotOffered, -1, -1, 0},
    {"WvdiMemReadEIB", Answer::kNotOffered, -1, -1, 0},
    {"WvdiMemWriteEIB", Answer::kNotOffered, -1, -1, 0},
    {"WvdiBrkSetSoft", Answer::kNotOffered, -1, -1, 0},
    {"WvdiBrkSetWatch", Answer::kNotOffered, -1, -1, 0},
    {"WvdiBrkCancelWatch", Answer::kNotOffered, -1, -1, 0},
    {"WvdiTriggerSetPfm", Answer::kNotOffered, -1, -1, 0},
    {"WvdiTriggerCancelPfm", Answer::kNotOffered, -1, -1, 0},
    {"WvdiTriggerGetPfmMax", Answer::kNotOffered, -1, -1, 0},
    // Fixed values.
    {"Wvdi16EnvReadFPGAInfo", Answer::kValue, 0, -1, 0},
    {"Wvdi16EnvReportFPGAConfig", Answer::kValue, 0, -1, 0},
    {"Wvdi16EnvSetCovMemMode", Answer::kValue, 0, -1, 0},
    {"Wvdi16EvtGetDataEventMaxNumber", Answer::kValue, 0, -1, 0},
    {"Wvdi16ExecReadMode", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcReadIceData", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcSetMultiTraceMode", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcReadMultiTraceMode", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcSetMultiTraceSize", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcReadMultiTraceSize", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcReadTrcEffective", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcSetTrcCtrlMode", Answer::kValue, 0, -1, 0},
    {"Wvdi16TrcSetTrcDelay", Answer::kValue, 0, -1, 0},
    {"WvdiEnvSetBuzzerStatus", Answer::kValue, 0, -1, 0},
    {"WvdiExecChkStepOver", Answer::kValue, 0, -1, 0},
    {"WvdiInitReadMonEnvironment", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkInitialize", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkSetInterval", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkEnable", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkDisable", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkGetMaxChannel", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkSetAddr", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkGetAddr", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkCancelAddr", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkCallBack", Answer::kValue, 0, -1, 0},
    {"WvdiRamChkGetData", Answer::kValue, -1, 1, 0},
    {"Wvdi16EnvReadCovMemMode", Answer::kValue, 1, -1, 0},
    {"Wvdi16TrcReadTraceDataBufFlag", Answer::kValue, 1, -1, 0},
    {"WvdiMapReadEmlMaxCount", Answer::kValue, 7, -1, 0},
    {"WvdiMapReadUserMaxCount", Answer::kValue, 8, -1, 0},
    {"Wvdi16SeqReadLevelCount", Answer::kValue, 8, -1, 0},
    {"Wvdi16ExecSetMode", Answer::kNothing, 0, -1, 0},
    {"Wvdi16TrcInit", Answer::kNothing, 0, -1, 0},
    // From the break and event Parts.
    {"WvdiBrkCancelSoft", Answer::kValue, 0, -1, 0},
    {"WvdiBrkGetSoftBreakMax", Answer::kValue, 0, -1, 0},
    {"WvdiBrkGetHardBreakMax", Answer::kValue, 0xFFFF, -1, 0},
    {"WvdiBrkGetDBreakMax", Answer::kValue, 0xFFFF, -1, 0},
    {"Wvdi16EvtGetCodeMaxNumber", Answer::kValue, 8, -1, 0},
};
// Catches a row lost or added by accident: 56 not offered, 36 values and 2 without result make 94.
// It sees only the number of rows, not a misspelt or doubled name, so it has to be raised with
// each deliberate addition.
static_assert(std::size(kFixedAnswers) == 94);

}  // namespace emu::e1
