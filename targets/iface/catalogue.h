// The catalogue of the target interface: every name a target module may
// export, with its family, the module of a target that answers it, the
// targets that export it, its result and argument list, and the fixed
// reply of the fast simulator of the first core where it has one. The
// export list of each module, the typed prototypes the debugger binds
// and the fixed replies all come from this one table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "targets/iface/signature.h"

namespace wvdi {

// The families the interface groups its names in.
enum class Family : uint8_t {
  // Answered by Owner::kSession except for WvdiDllInitPeripheral and WvdiDllSetCommonHandle, which
  // kPlugin answers; the latter is exported by the fast simulators only. Three members answer
  // something other than i32: two information records and a handle.
  kDll,
  // The prefix does not settle the family: WvdiExit belongs here though its name lacks Init. Six
  // members are answered by the session module; the other seventeen are fixed replies, of which
  // only WvdiInitReadMonInf answers without pushing an error.
  kInit,
  // WvdiExecForbidToAccessTragetResource and WvdiExecPermitToAccessTargetResource are answered by
  // kCommonSettings, the rest by kRunControl. A lookup has to use the spelling of the table,
  // letter for letter.
  kExec,
  // Answered by one module, kRegisters. Wvdi_Read_Register and Wvdi_Write_Register are not counted
  // here: they are plug-in services, with another family and another owner.
  kRegister,
  kCheckpoint,
  // The names with an underscore right after Wvdi, exported by the fast simulators only. They are
  // eight of the nine names that the other targets lack; the ninth is WvdiDllSetCommonHandle.
  kPluginService,
  // Takes in the three Wvdi16BreakMap names as well. The hit counts of events are counted in
  // kEvent although the kBreaks module answers them, so family and owner have to be chosen
  // separately for a row.
  kBreak,
  // The two CovMemMode settings are not counted here: their family is kEnvironment, although
  // Owner::kCoverage answers them together with this family.
  kCoverage,
  // Holds the one row that depends on which fast core is asked: Wvdi16TrcReadIceData is absent
  // from Wv513f1 and Wv513f2.
  kTrace,
  // Gathers four groups of names: twelve Wvdi16Mem calls, the Wvdi16Pfm, the WvdiRamChk and the
  // WvdiTrigger calls. The RamChk rows have no fixed reply. The other three groups have one,
  // although Owner::kMonitoring answers them and not kFixedReplies.
  kMonitoring,
  // Answered wholly by kMemoryMap, with no fixed reply among the rows. That module also answers
  // Wvdi16CPUSetOutBusArea, which is counted in kCpu.
  kMap,
  // The three HighSpeed names are fixed replies, the rest belong to kMemoryAccess. The check
  // answers 0; the high-speed read and write answer -1 and set their i32* argument to 0, all
  // without pushing an error.
  kMemory,
  // All fifteen members take no arguments and return i32, so the set, get and clear of one item
  // differ in name alone, and a mix-up between them is not caught by the types.
  kChange,
  kDecode,
  // Split between three owners: kFixedReplies, kInterrupts and, for Wvdi16CPUSetOutBusArea,
  // kMemoryMap.
  kCpu,
  // The largest family, 90 names spread over six owners, so Env in a name says nothing about the
  // module that answers it; the owner column has to be read.
  kEnvironment,
  // WvdiOtherGetAnlError belongs to kCommonSettings, the three others to kRunControl.
  kOther,
  // Fixed replies but for the two hit count calls, which kBreaks answers. The two
  // GetMaxNumber-style calls, for code and for data events, answer 0 without an error; the
  // remaining fourteen push error 1.
  kEvent,
  // The one family that uses not_offered_answering. Wvdi16SeqRead pushes error 1 and still answers
  // 0, while Wvdi16SeqReadLatch pushes it and returns the push's answer, so the two kinds have to
  // be kept apart row by row.
  kSequencer,
  // Fixed replies that push nothing. The fast simulators answer as a single processor:
  // WvdiMPGetProcessorCount gives 1 and every other member 0.
  kMultiProcessor,
  // The three open calls and WvdiCommFrame are not offered. Close, the status and time-out calls
  // and WvdiDeviceSetMonitor answer 0 with no error, so closing a device that could not be opened
  // leaves nothing on the error stack.
  kDevice,
  // All seven are not offered by the fast simulators, the close call included, unlike
  // WvdiDeviceClose in the family before.
  kParallelPort,
};
// Written by hand and not derived from the enum, so it has to grow with a new enumerator. A new
// family also wants a count_family term of its own in the last assertion of this header, since
// nothing there sums the families.
inline constexpr int kFamilyCount = 22;

// The module of the fast simulator that answers an export; each module is
// one source file of the target, the fixed replies the one the build
// writes from this table.
enum class Owner : uint8_t {
  // Its rows come from two families, kDll and kInit, and none of them has a fixed reply.
  kSession,
  // A row with this owner must carry a reply other than kNone. When a call gets an answer written
  // in code, the owner and the reply change together: clearing just the reply leaves a row that
  // replies_belong refuses.
  kFixedReplies,
  // Answers most of kExec, and besides it the timer and cycle calls of kEnvironment and the abort
  // flag and cycle calls of kOther. Clearing a timer and reading a cycle count thus sit with the
  // code that runs the program.
  kRunControl,
  // Wider than its name: besides the interrupt calls it answers the chip, architecture file and
  // window check settings of kEnvironment, and the reset vector, in-RAM and I/O limit settings of
  // kCpu.
  kInterrupts,
  kRegisters,
  kCheckpoints,
  // Answers the eight kPluginService names, two from kDll and three port calls of kEnvironment.
  // The port calls and WvdiDllInitPeripheral are exported by every target, the other nine by the
  // fast simulators alone.
  kPlugin,
  kMemoryMap,
  // The Wvdi16Mem names are divided: compare and copy of user memory come here, the mirror and
  // real-time monitoring ones go to kMonitoring.
  kMemoryAccess,
  kBreaks,
  kCoverage,
  kTrace,
  // One of the two owners besides kFixedReplies whose rows may carry a fixed reply; replies_belong
  // names both and refuses a reply anywhere else.
  kMonitoring,
  // Five of its rows have fixed replies: the two CondExecJudge calls answer 1, while
  // WvdiEnvInstCondCheckC, WvdiEnvInitComNumber and WvdiEnvSetComNumber answer 0. Its other rows
  // have none, so this owner mixes both sorts.
  kCommonSettings,
  kDisassembler,
};

// The target modules, one bit each.
enum Target : uint16_t {
  // One bit for each module lets the targets field of a row name several at once. As the enum is
  // unscoped, its values combine with | into an integer without a cast. Nine bits are taken of the
  // sixteen the type has.
  kWv513f3 = 1 << 0,
  kWv513f1 = 1 << 1,
  kWv513f2 = 1 << 2,
  kWd513e1 = 1 << 3,
  kWd513e2 = 1 << 4,
  kWd513e3 = 1 << 5,
  kWd513e4 = 1 << 6,
  kWd513r1 = 1 << 7,
  // Exports the same number of names as an emulator, 424, yet is in neither kTargetsInGrowth nor
  // kCatalogueReplyTargets, so by these masks it gets no generated answers of either sort.
  kWd513s1 = 1 << 8,
};
// 0x007. The plug-in names and, through kCatalogueReplyTargets, the fixed replies both hang on
// this mask, so a core added here gains the Wvdi_ names, WvdiDllSetCommonHandle and the replies of
// the table together.
inline constexpr uint16_t kFastSimulators = kWv513f3 | kWv513f1 | kWv513f2;
// 0x1FF, the nine bits together. A new target has to be added to this list to export the common
// names; a new bit in the enum alone changes no row.
inline constexpr uint16_t kEveryTarget =
    kFastSimulators | kWd513e1 | kWd513e2 | kWd513e3 | kWd513e4 | kWd513r1 | kWd513s1;
// 0x1FF without bits 1 and 2, which is 0x1F9. One row uses it, Wvdi16TrcReadIceData.
inline constexpr uint16_t kAllButOtherFastCores = kEveryTarget & ~(kWv513f1 | kWv513f2);
// The fixed replies of this table are the fast simulators' answers; the
// interpretive simulator, the emulators and the monitor answer those
// exports in their own way, so their modules get no generated entries.
inline constexpr uint16_t kCatalogueReplyTargets = kFastSimulators;
// Modules whose exports are not all written yet: the build gives each
// missing one an answer of "not offered" (wvdi_gen).
inline constexpr uint16_t kTargetsInGrowth = kWd513e1 | kWd513e2 | kWd513e3 | kWd513e4 | kWd513r1;

// Ties a module's name to its bit. Nothing in this header checks that the list below covers each
// Target bit, so a new enumerator needs its row added by hand.
struct TargetName {
  std::string_view name;
  Target bit;
};
// In the order of the bits, which is not the order of the names: Wv513f3 comes first as bit 0. The
// entry at index i holds the bit 1 << i, so Wd513r1, bit 7, stands at index 7.
inline constexpr TargetName kTargetNames[] = {
    {"Wv513f3", kWv513f3}, {"Wv513f1", kWv513f1}, {"Wv513f2", kWv513f2}, {"Wd513e1", kWd513e1},
    {"Wd513e2", kWd513e2}, {"Wd513e3", kWd513e3}, {"Wd513e4", kWd513e4}, {"Wd513r1", kWd513r1},
    {"Wd513s1", kWd513s1},
};

// A fixed reply: what the export answers whatever it is given, the error
// it pushes, and the words it writes into the caller's records.
enum class ReplyKind : uint8_t {
  // What a row written with {} has. Its owner must then work the answer out in code, and
  // replies_belong tests for this value to tell such rows from fixed ones.
  kNone,             // not a fixed reply
  // The result field of the reply is not what the caller gets in this kind, since the answer is
  // taken from the push.
  kNotOffered,       // error 1 pushed, the push's answer returned
  // Used with result 0 by seven sequencer rows. The caller reads 0, so the error on the stack is
  // the one sign that the call is not offered.
  kNotOfferedAnswer, // error 1 pushed, result returned all the same
  // Not the same as success: WvdiMemReadHighSpeed and WvdiMemWriteHighSpeed answer -1 in this
  // kind. What sets it apart is that the error stack stays untouched.
  kAnswer,           // result returned, nothing pushed
};

// One value put into a record of the caller. In {2, 0, 4, 0}, from WvdiMemReadHighSpeed, the third
// argument, an i32*, gets a four-byte 0 at its start.
struct OutWrite {
  // Counted from 0 along params, with arguments passed by value taking a position too: in "const
  // deb_addr* i32 i32* u8[65536]*" the i32* is 2.
  uint8_t arg;
  // In bytes from the start of the record, whatever its element type: WvdiInitReadMonInf is given
  // an i32[2123] and has writes at 0, 4, 5, 6 and 8. As a uint8_t it cannot start a write beyond
  // byte 255.
  uint8_t offset;
  uint8_t width;  // 1, 2 or 4 bytes
  // Signed, so -1 with width 4 sets all 32 bits, as in the row of the external clock probe. The
  // one-byte writes that set all bits give 255 instead.
  int32_t value;
};

// Describes an answer completely as data, so that no code has to be written for the call. Built by
// default it is no reply at all.
struct FixedReply {
  ReplyKind kind = ReplyKind::kNone;
  // Meaningful for kAnswer and kNotOfferedAnswer. It may be negative: the high-speed memory rows
  // hold -1.
  int32_t result = 0;
  // How many entries of writes are in use. The unused ones are zero and would read as a write of
  // width 0 to argument 0, so a loop over writes must stop at this count, as replies_fit does.
  uint8_t write_count = 0;
  // Five is what the fullest row, WvdiInitReadMonInf, uses. A row with more writes needs a larger
  // array here.
  std::array<OutWrite, 5> writes{};
};

constexpr FixedReply not_offered() { return {ReplyKind::kNotOffered, -1, 0, {}}; }
// The result has no default, so a row has to state what its caller reads while error 1 is on the
// stack.
constexpr FixedReply not_offered_answering(int32_t result) { return {ReplyKind::kNotOfferedAnswer, result, 0, {}}; }
// Writes are optional. answers(0) alone leaves the caller's records as they were, as for
// Wvdi16CPUReadICESpeed, which is given an i32* and does not fill it. A row whose caller reads the
// record afterwards needs its writes spelt out.
constexpr FixedReply answers(int32_t result, std::initializer_list<OutWrite> writes = {}) {
  FixedReply r{ReplyKind::kAnswer, result, 0, {}};
  // Copies in order and counts as it goes. In a constant such as kRows an index past the fifth
  // entry is not a constant expression, so too many writes stop the build instead of overrunning
  // the array.
  for (const OutWrite& w : writes) r.writes[r.write_count++] = w;
  return r;
}

// One name of the interface and what is known about it. The types are held as text and parsed when
// asked for, so a row remains a plain aggregate that can be written on one line and checked at
// compile time.
struct ExportRow {
  // The export name byte for byte, and the key find_export searches by. It also decides where the
  // row stands in the table, so renaming an export can mean moving its row.
  std::string_view name;
  // Serves the counts in this header. It does not decide who answers the call; that is the owner's
  // part, and the two differ in many rows.
  Family family;
  Owner owner;
  // A mask of Target bits. Taking a bit out of a row removes the name from that module and lowers
  // the module's count_exports total, so the assertion below has to be changed with it.
  uint16_t targets;
  // Text read by parse_result. Besides i32 the rows use void, handle, text and pointers. A row
  // with a fixed reply must have an integer result.
  std::string_view result;
  // Types separated by spaces, read by parse_signature. A trailing * makes a pointer, [n] gives
  // the number of elements behind it, and const keeps a fixed reply from writing there; an empty
  // text means no arguments. In "i32 deb_addr i32" the middle argument is an address record passed
  // by value.
  std::string_view params;
  // Left as {} where the owner works the answer out in code. Where it is filled, the answer does
  // not depend on the arguments.
  FixedReply reply;

  // Drops the ok flag of the parse. For the rows of kExports that is covered by every_row_reads,
  // which has checked each text at compile time; a row built elsewhere has had no such check.
  constexpr Signature signature() const { return parse_signature(params).sig; }
  // Unlike signature this hands back the whole parse result, ok flag included, so a caller picks
  // the kind out itself, as replies_belong does.
  constexpr ParsedResult result_type() const { return parse_result(result); }
  // Tests for a shared bit. For Wvdi16TrcReadIceData the mask is 0x1F9: with kWv513f1, which is 2,
  // nothing is shared and the answer is false; with kWv513f3, which is 1, it is true.
  constexpr bool exported_by(Target t) const { return (targets & t) != 0; }
};

namespace catalogue_rows {
using F = Family;
using O = Owner;

// In ascending byte order of the names, which is the order of the
// module's export table.
inline constexpr ExportRow kRows[] = {
    {"Wvdi16BreakMapInitialize", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"Wvdi16BreakMapRead", F::kBreak, O::kBreaks, kEveryTarget, "i32", "map_record[4]*", {}},
    {"Wvdi16BreakMapSet", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const deb_addr_range* u16", {}},
    {"Wvdi16CPUCheckSingleLimit", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16CPUReadClockExternalProbe", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0, {{0, 0, 4, -1}})},
    {"Wvdi16CPUReadDataExternalProbe", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "u8*", answers(0, {{0, 0, 1, 255}})},
    {"Wvdi16CPUReadICESpeed", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16CPUReadResetVector", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "i32* u32*", {}},
    {"Wvdi16CPUSetBank00Area", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr_range[32]*", not_offered()},
    {"Wvdi16CPUSetBusWidth", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16CPUSetClockExternalProbe", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16CPUSetDynamicBusWidth", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32 i32 i32", answers(0)},
    {"Wvdi16CPUSetExeRam", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr* const deb_addr* i32 u8", not_offered()},
    {"Wvdi16CPUSetExtBusType", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16CPUSetICESpeed", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16CPUSetIIOS", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16CPUSetIOMax", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "const deb_addr*", {}},
    {"Wvdi16CPUSetInRam", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "const deb_addr*", {}},
    {"Wvdi16CPUSetInRamTrap", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16CPUSetInRom", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32 const deb_addr_range[32]* i32 i32", answers(0)},
    {"Wvdi16CPUSetNativeCheck", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16CPUSetOutBusArea", F::kCpu, O::kMemoryMap, kEveryTarget, "i32", "const deb_addr_range*", {}},
    {"Wvdi16CPUSetResetVector", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "i32 const u32*", {}},
    {"Wvdi16CPUSetRomImage", F::kCpu, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr_range* i32", not_offered()},
    {"Wvdi16CPUSetStbycAddress", F::kCpu, O::kInterrupts, kEveryTarget, "i32", "const u32*", {}},
    {"Wvdi16CovCheckArea", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "const deb_addr_range*", {}},
    {"Wvdi16CovClearData", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "const deb_addr_range*", {}},
    {"Wvdi16CovDisable", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "", {}},
    {"Wvdi16CovEnable", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "", {}},
    {"Wvdi16CovInitArea", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "", {}},
    {"Wvdi16CovInitMap", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "", {}},
    {"Wvdi16CovReadCount", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "const deb_addr_range* i32[2]*", {}},
    {"Wvdi16CovReadData", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "const deb_addr_range* u8[32768]*", {}},
    {"Wvdi16CovReadMapAttr", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "u16*", {}},
    {"Wvdi16CovReadStatus", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16CovSetArea", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "i32 const deb_addr_range[32]*", {}},
    {"Wvdi16CovSetMapAttr", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "u16", {}},
    {"Wvdi16CovWriteData", F::kCoverage, O::kCoverage, kEveryTarget, "i32", "const deb_addr_range* const u8[32768]*", {}},
    {"Wvdi16EnvCheckProbConnection", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32* i32*", not_offered()},
    {"Wvdi16EnvCheckResource", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16EnvReadAutoWait", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16EnvReadCovMemMode", F::kEnvironment, O::kCoverage, kEveryTarget, "i32", "", {}},
    {"Wvdi16EnvReadExtPin", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16EnvReadFPGAInfo", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16EnvReadInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32*", {}},
    {"Wvdi16EnvReadResource", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0, {{0, 0, 4, 0}})},
    {"Wvdi16EnvReadRunMode", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0, {{0, 0, 4, 0}})},
    {"Wvdi16EnvReadTrigFindLogic", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16EnvReadUserVolt", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"Wvdi16EnvReadWatchVolt", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "u8*", not_offered()},
    {"Wvdi16EnvReadWatchVoltEQ7098", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "u8* u8*", answers(0)},
    {"Wvdi16EnvReportFPGAConfig", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetAutoWait", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetCovMemMode", F::kEnvironment, O::kCoverage, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16EnvSetDefaultAutoWait", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetExtPin", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32", {}},
    {"Wvdi16EnvSetPowerONDebugMode", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetResource", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetRunMode", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16EnvSetSkipINTP", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16EnvSetTrigFindLogic", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16EnvSetWatchVolt", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "u8", not_offered()},
    {"Wvdi16EnvSetWatchVoltEQ7098", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "u8 u8", answers(0)},
    {"Wvdi16EvtCancel", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtCancelDataEvent", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtDisable", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtDisableDataEvent", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtEnable", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtEnableDataEvent", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 const i32[16]*", not_offered()},
    {"Wvdi16EvtGetCodeMaxNumber", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16EvtGetDataEventMaxNumber", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16EvtGetHitCountOfCodeEvent", F::kEvent, O::kBreaks, kEveryTarget, "i32", "const u32[32]* hit_count*", {}},
    {"Wvdi16EvtGetHitCountOfDataEvent", F::kEvent, O::kBreaks, kEveryTarget, "i32", "const u32[32]* hit_count*", {}},
    {"Wvdi16EvtRead", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 u32[40]*", not_offered()},
    {"Wvdi16EvtReadBreakMode", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"Wvdi16EvtReadDataEvent", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32 u32[40]*", not_offered()},
    {"Wvdi16EvtReadMode", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"Wvdi16EvtSet", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "const u32[40]*", not_offered()},
    {"Wvdi16EvtSetBreakMode", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16EvtSetDataEvent", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "const u32[40]*", not_offered()},
    {"Wvdi16EvtSetMode", F::kEvent, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16ExecReadMode", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"Wvdi16ExecSetMode", F::kExec, O::kRunControl, kEveryTarget, "void", "i32", {}},
    {"Wvdi16MapCheckAccessInRom", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"Wvdi16MapCheckEnableRomImage", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"Wvdi16MapClearInRomMap", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"Wvdi16MapEnableRomImage", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16MapInitMapInfo", F::kMap, O::kMemoryMap, kEveryTarget, "void", "", {}},
    {"Wvdi16MapIsSetMap", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "const map_record*", {}},
    {"Wvdi16MapReadAccessInRam", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"Wvdi16MapReadAccessInRom", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"Wvdi16MapSetAccessInRam", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16MapSetAccessInRom", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16MemCancelMirrorMemoryMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "deb_addr", not_offered()},
    {"Wvdi16MemCompareUserMemory", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "compare_record* i32", {}},
    {"Wvdi16MemCopyUserMemory", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* const deb_addr* i32", {}},
    {"Wvdi16MemInitMirrorMemoryMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", not_offered()},
    {"Wvdi16MemInitRealtimeMonMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", not_offered()},
    {"Wvdi16MemReadMirrorMemoryMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32* deb_addr[64]*", not_offered()},
    {"Wvdi16MemReadRealtimeMonChangeFlag", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 u8[32]*", not_offered()},
    {"Wvdi16MemReadRealtimeMonMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 deb_addr* i32*", not_offered()},
    {"Wvdi16MemReadRealtimeMonMem", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 u8[256]*", not_offered()},
    {"Wvdi16MemReadRealtimeMonValidFlag", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 u8[32]*", not_offered()},
    {"Wvdi16MemSetKeepFlag", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16MemSetMirrorMemoryMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "deb_addr", not_offered()},
    {"Wvdi16MemSetRealtimeMonFlag", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16MemSetRealtimeMonMap", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 deb_addr i32", not_offered()},
    {"Wvdi16PfmClear", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16PfmReadCount", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 u32*", answers(0)},
    {"Wvdi16PfmReadEnable", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16PfmReadMode", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16PfmReadStatus", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32*", answers(0)},
    {"Wvdi16PfmReadTime", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 u32[16]*", answers(0)},
    {"Wvdi16PfmSearchTime", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 const u32[2]* const u32[2]* u16*", answers(0)},
    {"Wvdi16PfmSetEnable", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16PfmSetMode", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", answers(0)},
    {"Wvdi16SeqCancel", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 i32 i32", not_offered()},
    {"Wvdi16SeqCancelLatch", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16SeqGetDelay", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "u16*", not_offered_answering(0)},
    {"Wvdi16SeqRead", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 i32* u32[72]*", not_offered_answering(0)},
    {"Wvdi16SeqReadHitCount", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 u32[8]*", not_offered_answering(0)},
    {"Wvdi16SeqReadLatch", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 u32[2]*", not_offered()},
    {"Wvdi16SeqReadLatchTime", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 u32[2]*", not_offered_answering(0)},
    {"Wvdi16SeqReadLevelCount", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"Wvdi16SeqReadStatus", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"Wvdi16SeqSet", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 i32 const u32[9]*", not_offered_answering(0)},
    {"Wvdi16SeqSetDelay", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "u16", not_offered_answering(0)},
    {"Wvdi16SeqSetLatch", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32 const u32[2]*", not_offered_answering(0)},
    {"Wvdi16SeqSetStatus", F::kSequencer, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"Wvdi16TrcClear", F::kTrace, O::kTrace, kEveryTarget, "i32", "", {}},
    {"Wvdi16TrcInit", F::kTrace, O::kTrace, kEveryTarget, "void", "", {}},
    {"Wvdi16TrcRead", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32* i32* trace_frame*", {}},
    {"Wvdi16TrcReadBufferFullMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadBufferFullTraceMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadControl", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadIceData", F::kTrace, O::kTrace, kAllButOtherFastCores, "i32", "i32* i32 u8[16]* i32*", {}},
    {"Wvdi16TrcReadInstruction", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32* i32* trace_insn*", {}},
    {"Wvdi16TrcReadMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadMulti", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32* i32* trace_frame*", {}},
    {"Wvdi16TrcReadMultiBlockFrameCount", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcReadMultiInstruction", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32 i32 trace_frame*", {}},
    {"Wvdi16TrcReadMultiTraceMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadMultiTraceSize", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadStatus", F::kTrace, O::kTrace, kEveryTarget, "i32", "u32[16]* i32*", {}},
    {"Wvdi16TrcReadTraceDataBufFlag", F::kTrace, O::kTrace, kEveryTarget, "i32", "", {}},
    {"Wvdi16TrcReadTraceEventMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32*", {}},
    {"Wvdi16TrcReadTrcEffective", F::kTrace, O::kTrace, kEveryTarget, "i32", "", {}},
    {"Wvdi16TrcSearch", F::kTrace, O::kTrace, kEveryTarget, "i32", "const trace_search* i32[64]* i32", {}},
    {"Wvdi16TrcSearchInstruction", F::kTrace, O::kTrace, kEveryTarget, "i32", "const trace_search* i32[64]* i32", {}},
    {"Wvdi16TrcSetBufferFullMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetBufferFullTraceMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetControl", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetMultiTraceMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetMultiTraceSize", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetStartControl", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetTraceEventMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetTraceFilter", F::kTrace, O::kTrace, kEveryTarget, "i32", "const u32[16]*", {}},
    {"Wvdi16TrcSetTrcCtrlMode", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32", {}},
    {"Wvdi16TrcSetTrcDelay", F::kTrace, O::kTrace, kEveryTarget, "i32", "i32 i32", {}},
    {"Wvdi16TrcSortStatus", F::kTrace, O::kTrace, kEveryTarget, "i32", "u32[16]*", {}},
    {"WvdiBrkCancelData", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* i32", {}},
    {"WvdiBrkCancelHard", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* i32", {}},
    {"WvdiBrkCancelSoft", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* i32", {}},
    {"WvdiBrkCancelWatch", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetDBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetDTrgBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetHardBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetHardTrgBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetHitCountOfDataBreak", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* hit_count*", {}},
    {"WvdiBrkGetHitCountOfHardBreak", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* hit_count*", {}},
    {"WvdiBrkGetHitCountOfSoftBreak", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record* hit_count*", {}},
    {"WvdiBrkGetSoftBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkGetWatchBreakMax", F::kBreak, O::kBreaks, kEveryTarget, "i32", "", {}},
    {"WvdiBrkSetData", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record*", {}},
    {"WvdiBrkSetHard", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record*", {}},
    {"WvdiBrkSetSoft", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record*", {}},
    {"WvdiBrkSetWatch", F::kBreak, O::kBreaks, kEveryTarget, "i32", "const break_record*", {}},
    {"WvdiCPGetStatus", F::kCheckpoint, O::kCheckpoints, kEveryTarget, "i32", "", {}},
    {"WvdiCPRestore", F::kCheckpoint, O::kCheckpoints, kEveryTarget, "i32", "text", {}},
    {"WvdiCPSave", F::kCheckpoint, O::kCheckpoints, kEveryTarget, "i32", "text", {}},
    {"WvdiChangeClearBusStatus", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeGetBusStatus", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfClearMemory", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfClearPC", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfClearRegister", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfClearSelReg", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfGetMemory", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfGetPC", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfGetRegister", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfGetSelReg", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfSetMemory", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfSetPC", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfSetRegister", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeInfSetSelReg", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiChangeSetBusStatus", F::kChange, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiCommFrame", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "u8[65536]* i32*", not_offered()},
    {"WvdiDecodeDisasm", F::kDecode, O::kDisassembler, kEveryTarget, "i32", "const u32* u16 const u8[8]* i32* i32 char[2049]* i32", {}},
    {"WvdiDecodeInsLen", F::kDecode, O::kDisassembler, kEveryTarget, "i32", "const u8[8]*", {}},
    {"WvdiDecodeTable_fix", F::kDecode, O::kDisassembler, kEveryTarget, "i32", "", {}},
    {"WvdiDecodeTable_free", F::kDecode, O::kDisassembler, kEveryTarget, "void", "", {}},
    {"WvdiDeviceClose", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiDeviceGetTimeOut", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiDeviceOpenLAN", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "text", not_offered()},
    {"WvdiDeviceOpenRS", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "text i32 i32", not_offered()},
    {"WvdiDeviceOpenUSB", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "text", not_offered()},
    {"WvdiDeviceReportStatus", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiDeviceSetMonitor", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiDeviceSetTimeOut", F::kDevice, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiDllExit", F::kDll, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiDllGetArchInformation", F::kDll, O::kSession, kEveryTarget, "arch_info*", "arch_info*", {}},
    {"WvdiDllGetDebInformation", F::kDll, O::kSession, kEveryTarget, "deb_info*", "deb_info*", {}},
    {"WvdiDllInitPeripheral", F::kDll, O::kPlugin, kEveryTarget, "i32", "handle", {}},
    {"WvdiDllInitialize", F::kDll, O::kSession, kEveryTarget, "i32", "const callback_tables*", {}},
    {"WvdiDllSetCommonHandle", F::kDll, O::kPlugin, kFastSimulators, "handle", "handle", {}},
    {"WvdiEnvCancelExternalInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvChangeMonitorProtocol", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvCheckExternalInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvCheckILM", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvClearTimer", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiEnvClrPortAddr", F::kEnvironment, O::kPlugin, kEveryTarget, "i32", "const deb_addr* i32 i32", {}},
    {"WvdiEnvCondExecJudgeA", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "const deb_addr* i32*", answers(1)},
    {"WvdiEnvCondExecJudgeCC", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "const deb_addr* i32*", answers(1)},
    {"WvdiEnvDisableWatchDog", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiEnvEnableWatchDog", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiEnvFlushCache", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiEnvGetAdrIcr", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "deb_addr*", {}},
    {"WvdiEnvGetChip", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "", {}},
    {"WvdiEnvGetCycleEnable", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiEnvGetExternalInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32* i64*", {}},
    {"WvdiEnvGetInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32*", {}},
    {"WvdiEnvGetModePin", F::kEnvironment, O::kCommonSettings, kEveryTarget, "handle", "", {}},
    {"WvdiEnvGetMonitorCommFormat", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiEnvGetMonitorID", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "", {}},
    {"WvdiEnvGetMonitorProtocol", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiEnvGetReceiveLength", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiEnvGetResetAfterMode", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "deb_addr* i32*", {}},
    {"WvdiEnvGetSendLength", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiEnvGetStatus", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32 i32* i32*", {}},
    {"WvdiEnvGetVLIWTop", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "deb_addr* const u8[64]* i32 i32", {}},
    {"WvdiEnvInitComNumber", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiEnvInitPort", F::kEnvironment, O::kPlugin, kEveryTarget, "i32", "", {}},
    {"WvdiEnvInstCondCheckC", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "const deb_addr* i32*", answers(0)},
    {"WvdiEnvReadArchFileName", F::kEnvironment, O::kInterrupts, kEveryTarget, "text", "", {}},
    {"WvdiEnvReadBuzzerStatus", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"WvdiEnvReadComNumber", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32* i32*", {}},
    {"WvdiEnvReadILMSft", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "", {}},
    {"WvdiEnvReadILMax", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "", {}},
    {"WvdiEnvReadMCUFreq", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "u32*", not_offered()},
    {"WvdiEnvReadTimer", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "timer_record*", {}},
    {"WvdiEnvReadTimerScale", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "i32*", {}},
    {"WvdiEnvReadTrigMode", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"WvdiEnvReadVerify", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", not_offered()},
    {"WvdiEnvReadWatchDog", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32*", answers(0, {{0, 0, 4, 0}})},
    {"WvdiEnvReadWindowCheck", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "", {}},
    {"WvdiEnvSendCommand", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32 value value", {}},
    {"WvdiEnvSetArchFileName", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "text", {}},
    {"WvdiEnvSetBuzzerStatus", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvSetChip", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetComNumber", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32 i32", answers(0)},
    {"WvdiEnvSetCycleEnable", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetDIRAddr", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "const deb_addr*", {}},
    {"WvdiEnvSetDirInf", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetExternalInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32 const i64*", {}},
    {"WvdiEnvSetHitInterrupt", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetICRStartAddr", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "const deb_addr*", {}},
    {"WvdiEnvSetIrqIcr", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32 i32", {}},
    {"WvdiEnvSetMaxINT", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetModePin", F::kEnvironment, O::kCommonSettings, kEveryTarget, "handle", "handle", {}},
    {"WvdiEnvSetMonitorCommFormat", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvSetMonitorProtocol", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvSetPortAddr", F::kEnvironment, O::kPlugin, kEveryTarget, "i32", "const deb_addr* i32 i32", {}},
    {"WvdiEnvSetReceiveLength", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetResetAfterMode", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32 const deb_addr* i32", {}},
    {"WvdiEnvSetSendLength", F::kEnvironment, O::kCommonSettings, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetTimerScale", F::kEnvironment, O::kRunControl, kEveryTarget, "i32", "i32", {}},
    {"WvdiEnvSetTrigMode", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvSetVerify", F::kEnvironment, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiEnvSetWindowCheck", F::kEnvironment, O::kInterrupts, kEveryTarget, "i32", "i32", {}},
    {"WvdiExecAbortMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecChkStepGo", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecChkStepOver", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecForbidToAccessTragetResource", F::kExec, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiExecGetStepRange", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecGoMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecInit", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecOneMCU", F::kExec, O::kRunControl, kEveryTarget, "void", "", {}},
    {"WvdiExecPermitToAccessTargetResource", F::kExec, O::kCommonSettings, kEveryTarget, "i32", "", {}},
    {"WvdiExecReadStatusMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "exec_status*", {}},
    {"WvdiExecResetMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "i32", {}},
    {"WvdiExecSetStepRange", F::kExec, O::kRunControl, kEveryTarget, "void", "i32", {}},
    {"WvdiExecStepMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExecStepOverMCU", F::kExec, O::kRunControl, kEveryTarget, "i32", "", {}},
    {"WvdiExit", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiInitCancelFlashFlex", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32 const char[64]*", not_offered()},
    {"WvdiInitCancelFlashMem", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiInitCancelFlashMon", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32 const i16[32]*", not_offered()},
    {"WvdiInitChangeMon", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i16*", not_offered()},
    {"WvdiInitClose", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiInitComAbort", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8 i32 char[256]*", not_offered()},
    {"WvdiInitExeConfig", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32 const u8[256]*", not_offered()},
    {"WvdiInitGetEvaChipID", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u32*", not_offered()},
    {"WvdiInitGetFlexInfo", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8[74728]*", not_offered()},
    {"WvdiInitInfoMCU", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiInitIsDebugSession", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiInitLoadFlexInfo", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8[74728]*", not_offered()},
    {"WvdiInitLoadFpga", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8 i32 u16 const u8[65536]*", not_offered()},
    {"WvdiInitLoadMon", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8 i32 const deb_addr* u16 const u8[65536]*", not_offered()},
    {"WvdiInitOpen", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiInitReadComQue", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32* char[1024]*", not_offered()},
    {"WvdiInitReadConfig", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32* i16* i32* i32*", not_offered()},
    {"WvdiInitReadMonEnvironment", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u8[256]*", not_offered()},
    {"WvdiInitReadMonID", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "u16[2]*", not_offered()},
    {"WvdiInitReadMonInf", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "i32[2123]*", answers(0, {{0, 0, 4, -1}, {0, 4, 1, 255}, {0, 5, 1, 255}, {0, 6, 2, 0}, {0, 8, 2, 0}})},
    {"WvdiInitRestartMon", F::kInit, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiInitialize", F::kInit, O::kSession, kEveryTarget, "i32", "", {}},
    {"WvdiMPAttachID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPCheckAttachID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPDetachID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPGetAnalyzeID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiMPGetID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiMPGetLinkAndBreak", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiMPGetLinkAndExecute", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiMPGetProcessorCount", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "", answers(1)},
    {"WvdiMPGetProcessorStatus", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPSelectAnalyzeID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPSelectID", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPSetLinkAndBreak", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMPSetLinkAndExecute", F::kMultiProcessor, O::kFixedReplies, kEveryTarget, "i32", "i32", answers(0)},
    {"WvdiMapChkAccessGuard", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapChkGuard", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapChkSetInfo", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapClear", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32 const deb_addr_range*", {}},
    {"WvdiMapMemChk", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "const deb_addr*", {}},
    {"WvdiMapRead", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32* map_record[32]*", {}},
    {"WvdiMapReadEmlCount", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapReadEmlMaxCount", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapReadUserCount", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapReadUserMaxCount", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "", {}},
    {"WvdiMapSch", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "map_record*", {}},
    {"WvdiMapSet", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "const map_record*", {}},
    {"WvdiMapSetGuard", F::kMap, O::kMemoryMap, kEveryTarget, "i32", "i32", {}},
    {"WvdiMemCheckAccessMap", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* u32 i32", {}},
    {"WvdiMemCheckHighSpeedAccess", F::kMemory, O::kFixedReplies, kEveryTarget, "i32", "", answers(0)},
    {"WvdiMemChkAccessRangeB", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* const deb_addr* u32* i32", {}},
    {"WvdiMemChkAccessRangeF", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* const deb_addr* u32* i32", {}},
    {"WvdiMemClearWatchInf", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemClrAccessBusWidth2", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32", {}},
    {"WvdiMemClrInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32", {}},
    {"WvdiMemCompare", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "compare_record* i32", {}},
    {"WvdiMemDisableInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32", {}},
    {"WvdiMemEnableInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32", {}},
    {"WvdiMemFill", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* i32 u16 const u8[65536]*", {}},
    {"WvdiMemFuncAccessBusWidth", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetAccessBusWidth2", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32 deb_addr_range* i32*", {}},
    {"WvdiMemGetAccessWidthTbl", F::kMemory, O::kMemoryAccess, kEveryTarget, "const u32*", "", {}},
    {"WvdiMemGetCompareCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetFillCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "i32 deb_addr_range* i32*", {}},
    {"WvdiMemGetMoveCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetReadCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetReadMonCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetSearchCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetWatchInf", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetWriteCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemGetWriteMonCnt", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemInitAccessArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemInitAccessBusWidth", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemInitAccessBusWidth2", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemInitInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemInitModeRegister", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemMove", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* const deb_addr* i32", {}},
    {"WvdiMemRead", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* i32 u16* u8[32000]*", {}},
    {"WvdiMemReadEIB", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* u8*", {}},
    {"WvdiMemReadHighSpeed", F::kMemory, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr* i32 i32* u8[65536]*", answers(-1, {{2, 0, 4, 0}})},
    {"WvdiMemReadMon", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "u32 i32 u16* u8[32000]* i32", {}},
    {"WvdiMemSearch", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "deb_addr_range* i32 const u8[65536]* u16 u16", {}},
    {"WvdiMemSetAccessArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const u32* const u32*", {}},
    {"WvdiMemSetAccessBusWidth", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* i32", {}},
    {"WvdiMemSetAccessBusWidth2", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* i32", {}},
    {"WvdiMemSetInaccessibleArea", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr_range* i32", {}},
    {"WvdiMemSetModeRegister", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* i32 i32", {}},
    {"WvdiMemSetWatchInf", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemWrite", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* i32 u16 const u8[32000]*", {}},
    {"WvdiMemWriteEIB", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "const deb_addr* u8", {}},
    {"WvdiMemWriteHighSpeed", F::kMemory, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr* i32 i32* const u8[65536]*", answers(-1, {{2, 0, 4, 0}})},
    {"WvdiMemWriteModeRegister", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "", {}},
    {"WvdiMemWriteMon", F::kMemory, O::kMemoryAccess, kEveryTarget, "i32", "u32 i32 u16 const u8[32000]* i32", {}},
    {"WvdiOtherClearAbortFlag", F::kOther, O::kRunControl, kEveryTarget, "void", "", {}},
    {"WvdiOtherGetAnlError", F::kOther, O::kCommonSettings, kEveryTarget, "i32", "i32 text", {}},
    {"WvdiOtherGetCycle", F::kOther, O::kRunControl, kEveryTarget, "i32", "timer_record*", {}},
    {"WvdiOtherSetAbortFlag", F::kOther, O::kRunControl, kEveryTarget, "void", "", {}},
    {"WvdiPrlCheckAdapter", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiPrlClose", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiPrlGetPort", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "", not_offered()},
    {"WvdiPrlInit", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiPrlSetFrameMax", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "u8", not_offered()},
    {"WvdiPrlSetPort", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "i32", not_offered()},
    {"WvdiPrlWriteMem", F::kParallelPort, O::kFixedReplies, kEveryTarget, "i32", "const deb_addr* i32 i32 const u8[65536]* i32", not_offered()},
    {"WvdiRamChkCallBack", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "handle", {}},
    {"WvdiRamChkCancelAddr", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", {}},
    {"WvdiRamChkDisable", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", {}},
    {"WvdiRamChkEnable", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", {}},
    {"WvdiRamChkGetAddr", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 deb_addr* i32*", {}},
    {"WvdiRamChkGetData", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "u8[64516]* i32*", {}},
    {"WvdiRamChkGetMaxChannel", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", {}},
    {"WvdiRamChkInitialize", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", {}},
    {"WvdiRamChkSetAddr", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32 const deb_addr* i32", {}},
    {"WvdiRamChkSetInterval", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "i32", {}},
    {"WvdiRegInit", F::kRegister, O::kRegisters, kEveryTarget, "void", "", {}},
    {"WvdiRegIsAccess", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32 i32", {}},
    {"WvdiRegIsConstRead", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32", {}},
    {"WvdiRegRead", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32 u32*", {}},
    {"WvdiRegReadAll", F::kRegister, O::kRegisters, kEveryTarget, "i32", "u32[38]*", {}},
    {"WvdiRegReadEx", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32 u16 u32*", {}},
    {"WvdiRegReadPS", F::kRegister, O::kRegisters, kEveryTarget, "i32", "u32*", {}},
    {"WvdiRegRegist", F::kRegister, O::kRegisters, kEveryTarget, "i32", "u8[256]*", {}},
    {"WvdiRegWrite", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32 u32", {}},
    {"WvdiRegWriteAll", F::kRegister, O::kRegisters, kEveryTarget, "i32", "const u32[38]*", {}},
    {"WvdiRegWriteEx", F::kRegister, O::kRegisters, kEveryTarget, "i32", "i32 u16 u32", {}},
    {"WvdiTrcGetExtTraceBoard", F::kTrace, O::kTrace, kEveryTarget, "i32", "", {}},
    {"WvdiTriggerCancelPfm", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "const u32[32]* i32", not_offered()},
    {"WvdiTriggerGetPfmMax", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "", not_offered()},
    {"WvdiTriggerSetPfm", F::kMonitoring, O::kMonitoring, kEveryTarget, "i32", "const u32[32]*", not_offered()},
    {"Wvdi_Clear_Cycle", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "", {}},
    {"Wvdi_Occur_Interrupt", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "i32 const i32[256]*", {}},
    {"Wvdi_Read_Memory", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "const deb_addr* i32 u16* u8[32000]*", {}},
    {"Wvdi_Read_Register", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "i32 u32*", {}},
    {"Wvdi_Request_Abort", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "i32", {}},
    {"Wvdi_Reset_MCU", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "i32", {}},
    {"Wvdi_Write_Memory", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "const deb_addr* i32 u16 const u8[32000]*", {}},
    {"Wvdi_Write_Register", F::kPluginService, O::kPlugin, kFastSimulators, "i32", "i32 u32", {}},
};
}  // namespace catalogue_rows

// A reference to the rows and not a copy, so std::size and the iterators still see an array with
// its length.
inline constexpr auto& kExports = catalogue_rows::kRows;
// Follows the table by itself. It is also the "not found" answer of find_export, as it lies one
// past the last valid position. kCallers is declared with this size and is indexed by the same
// positions, so the two have to stay in step.
inline constexpr size_t kExportCount = std::size(kExports);

// Position of a name in the catalogue, or kExportCount.
constexpr size_t find_export(std::string_view name) {
  // A binary search, about nine comparisons for 433 rows, which works only while the names ascend.
  // The order is by bytes: Wvdi16 names come before WvdiBrk names since '1' is below 'B',
  // WvdiCPSave before WvdiChangeClearBusStatus since 'P' is below 'h', and the Wvdi_ names come
  // last since '_' is above the capitals.
  const ExportRow* it = std::lower_bound(std::begin(kExports), std::end(kExports), name,
                                          [](const ExportRow& e, std::string_view n) { return e.name < n; });
  // The search gives the first name not below the one asked for, which may be a neighbour:
  // WvdiMemReadX lands on WvdiMemSearch, the names differ and the answer is 433. A name above the
  // last row gives the end, which has to be ruled out before the row is read.
  return it != std::end(kExports) && it->name == name ? static_cast<size_t>(it - std::begin(kExports)) : kExportCount;
}

// Position of a name that must be in the catalogue.
consteval size_t export_index(std::string_view name) {
  // Evaluated during compilation only, so a position used in code is worked out anew from the
  // table and follows it when rows are added before it.
  size_t i = find_export(name);
  // Reaching a throw makes a consteval call invalid, so a misspelt name stops the build where it
  // is used, instead of passing on 433 as an index one past the end of kExports.
  if (i == kExportCount) throw "not a name of the target interface";
  return i;
}

// A row counts once for each target whose bit it carries, so the totals of different targets
// overlap and do not add up to the size of the table. The cast is there because std::count_if
// answers the iterator's wider difference type.
constexpr int count_exports(Target t) {
  return static_cast<int>(std::count_if(std::begin(kExports), std::end(kExports),
                                        [t](const ExportRow& e) { return e.exported_by(t); }));
}

// A row has exactly one family, so unlike the target totals these do add up to the table: the 22
// counts asserted below sum to 433.
constexpr int count_family(Family f) {
  return static_cast<int>(std::count_if(std::begin(kExports), std::end(kExports),
                                        [f](const ExportRow& e) { return e.family == f; }));
}

namespace detail {

// Comparing neighbours from the second row on is enough, since the order is transitive. Asking for
// strictly less also refuses a name entered twice; with a duplicate the search would find just the
// first of the two rows.
constexpr bool names_ascend() {
  for (size_t i = 1; i < kExportCount; ++i)
    if (!(kExports[i - 1].name < kExports[i].name)) return false;
  return true;
}

// Tries both parsers on each row during compilation, so a slip in a type text fails the build
// here, and later users of signature() and result_type() on these rows need not test ok.
constexpr bool every_row_reads() {
  for (const ExportRow& e : kExports)
    if (!parse_signature(e.params).ok || !parse_result(e.result).ok) return false;
  return true;
}

// Every write of a fixed reply lands inside a record the export is given.
constexpr bool replies_fit() {
  // Rows without writes pass unchecked, as their write_count of 0 skips the inner loop; that holds
  // for rows with no fixed reply too.
  for (const ExportRow& e : kExports) {
    // Kept in a local variable because p below refers into it and must stay valid for the whole
    // check of a write. Parsing once here also serves all writes of the row.
    Signature s = e.signature();
    for (int i = 0; i < e.reply.write_count; ++i) {
      const OutWrite& w = e.reply.writes[i];
      // Has to come before params is indexed: an argument number equal to the count already names
      // no parameter. A row without arguments thus cannot have a write.
      if (w.arg >= s.count) return false;
      const Param& p = s.params[w.arg];
      // A write needs memory of the caller, so an argument passed by value is refused. So is a
      // record the signature promises not to change, such as the const u8[65536]* of
      // WvdiMemWriteHighSpeed; that row writes to its i32* instead.
      if (p.kind != ParamKind::kPointer || p.is_const) return false;
      // Refuses a width of 0 too, which catches an OutWrite whose width was left out.
      if (w.width != 1 && w.width != 2 && w.width != 4) return false;
      // Compares the end of the write, not its start, and the sum is formed as int, so 255 + 4
      // does not wrap. The last write of WvdiInitReadMonInf ends at 8 + 2 = 10, well inside its
      // 2123 * 4 = 8492 bytes. In a single i32 a four-byte write fits at offset 0 only.
      if (w.offset + w.width > p.size()) return false;
    }
  }
  return true;
}

// The fixed-reply module answers only fixed replies, and only the modules
// whose answers are all settled here carry any.
constexpr bool replies_belong() {
  // Holds the owner, reply and result columns of a row against each other, since each is typed in
  // separately and the parsers look at none of these combinations.
  for (const ExportRow& e : kExports) {
    bool fixed = e.reply.kind != ReplyKind::kNone;
    // A row given to the fixed-reply module needs something to answer; with kNone there would be
    // nothing to write for it.
    if (e.owner == Owner::kFixedReplies && !fixed) return false;
    // kMonitoring and kCommonSettings may mix fixed replies with answers worked out in code. With
    // any other owner a reply is refused, which catches one left behind when a row was moved to a
    // module that now answers for itself.
    if (fixed && e.owner != Owner::kFixedReplies && e.owner != Owner::kMonitoring &&
        e.owner != Owner::kCommonSettings)
      return false;
    // A FixedReply holds an int32_t as its result, which cannot stand for a void, handle, text or
    // pointer answer.
    if (fixed && e.result_type().kind != ResultKind::kInt) return false;
  }
  return true;
}

}  // namespace detail

// Pins the size, so a row lost or added by accident is noticed. Adding one on purpose means
// raising this number, the totals of the targets that export it and the count of its family.
static_assert(kExportCount == 433);
static_assert(detail::names_ascend(), "the catalogue is kept in byte order of the names");
static_assert(detail::every_row_reads());
static_assert(detail::replies_fit());
static_assert(detail::replies_belong());
// Wv513f3 is the one target that exports the whole table; the others fall short of it by the rows
// with a narrower mask.
static_assert(count_exports(kWv513f3) == 433);
// One less than the table, because of the single row marked kAllButOtherFastCores.
static_assert(count_exports(kWv513f1) == 432 && count_exports(kWv513f2) == 432);
// 433 less the nine rows marked kFastSimulators, which are the eight plug-in services and
// WvdiDllSetCommonHandle, gives 424. A new row for the fast simulators alone therefore leaves
// these totals as they are.
static_assert(count_exports(kWd513e1) == 424 && count_exports(kWd513e2) == 424 && count_exports(kWd513e3) == 424 &&
              count_exports(kWd513e4) == 424 && count_exports(kWd513r1) == 424);
static_assert(count_exports(kWd513s1) == 424, "the interpretive simulator exports what the emulators do");
// Each enumerator of Family appears once here. Moving a row to another family changes two of these
// numbers while the totals above stay the same, so this is the check that notices it.
static_assert(count_family(Family::kDll) == 6 && count_family(Family::kInit) == 23 &&
              count_family(Family::kExec) == 16 && count_family(Family::kRegister) == 11 &&
              count_family(Family::kCheckpoint) == 3 && count_family(Family::kPluginService) == 8 &&
              count_family(Family::kBreak) == 20 && count_family(Family::kCoverage) == 13 &&
              count_family(Family::kTrace) == 33 && count_family(Family::kMonitoring) == 34 &&
              count_family(Family::kMap) == 23 && count_family(Family::kMemory) == 48 &&
              count_family(Family::kChange) == 15 && count_family(Family::kDecode) == 4 &&
              count_family(Family::kCpu) == 22 && count_family(Family::kEnvironment) == 90 &&
              count_family(Family::kOther) == 4 && count_family(Family::kEvent) == 18 &&
              count_family(Family::kSequencer) == 13 && count_family(Family::kMultiProcessor) == 13 &&
              count_family(Family::kDevice) == 9 && count_family(Family::kParallelPort) == 7);

}  // namespace wvdi
