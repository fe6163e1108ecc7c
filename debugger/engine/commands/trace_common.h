// What the trace commands share: their qualifier codes (READ, WRITE and
// CODE are the helpers'), the target's
// model as they test it, the test a command passes while the program
// runs, and the positions the listing goes on from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/i64/i64.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "targets/iface/records.h"

struct cmd_args;

namespace trccmd {

inline constexpr uint16_t kQualAll = 3, kQualAppend = 6, kQualBreak = 13, kQualCycle = 24,
                          kQualData = 25, kQualFile = 103, kQualFull = 41, kQualInstruction = 48, kQualLevel = 54,
                          kQualNext = 65, kQualNoBreak = 66, kQualOneFrame = 78, kQualSource = 90,
                          kQualStatus = 91, kQualTrigger = 96, kQualVerbose = 100, kQualTime = 109,
                          kQualStop = 111, kQualNoStop = 112, kQualMeridax = 119, kQualLoop = 126,
                          kQualCompress = 134, kQualRawData = 139;

inline constexpr uint32_t kErrCommandName = 1, kErrQualifier = 2, kErrSyntax = 3, kErrTooFew = 5,
                          kErrParameter = 6, kErrFrameOrder = 25, kErrKindOfTarget = 287, kErrRunning = 1028,
                          kErrRunMode = 1041, kErrTraceRunning = 1053;

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int kTraceLineRoom = 2048;

bool is_emulator();
// The emulator's model code; 0 (the base family) on the other kinds.
int32_t model();
bool known_model();

// While the program runs: the emulator must have its FPGA bit (else 1028)
// and let the trace be read (else 1053). 0 when stopped.
int running_test();

// The condition a trace search hands the target, as its record lays it
// out (copied into the search's record).
struct TraceSearchCondition {
  int32_t from = 0;  // set past each hit
  int32_t reserved0 = 0;
  int32_t to = 0;
  deb_addr address{};
  uint32_t address_mask = 0;  // 0: no address
  i64_value data{};
  i64_value data_mask{};  // 0: no data
  uint8_t reserved1[2] = {};
  uint8_t access = 0;  // bit 0 read, 1 write, 2 code fetch
  uint8_t reserved2 = 0;
  int32_t level = 0;  // 1: frames are found by their level
};
static_assert(sizeof(TraceSearchCondition) == sizeof(WvdiTraceSearch) &&
              offsetof(TraceSearchCondition, address_mask) == 24 && offsetof(TraceSearchCondition, data) == 28 &&
              offsetof(TraceSearchCondition, data_mask) == 40 && offsetof(TraceSearchCondition, access) == 54 &&
              offsetof(TraceSearchCondition, level) == 56);

// The listing's position between commands.
struct ListPosition {
  int32_t next_frame = 0x7FFFFFFF;
  int32_t lines_shown = 0;  // model 336: 1 + the lines of next_frame already shown
};
ListPosition& list_position();

}  // namespace trccmd
