// What the emulator's analysis commands share: their qualifier and error
// codes, the emulator's model and capability bit as they test them, the
// re-parsed argument items they read and the lines they compose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/handler.h"

namespace anlcmd {

inline constexpr uint16_t kQualAll = 3, kQualBreak = 13, kQualCode = 16, kQualCount = 20, kQualCsv = 117,
                          kQualCurrent = 22, kQualCycle = 24, kQualData = 25, kQualDataWatch = 27,
                          kQualDisableTrace = 31, kQualEnableTrace = 35, kQualEvent = 36, kQualGlobal = 43,
                          kQualInstruction = 48, kQualLatch = 53, kQualLevel = 54, kQualLogName = 118,
                          kQualMeridax = 119, kQualModify = 61, kQualMultiTrace = 63, kQualNext = 65,
                          kQualNoBreak = 66, kQualOneFrame = 78, kQualRead = 84, kQualSampling = 120,
                          kQualSource = 90, kQualStatus = 91, kQualTimer = 93, kQualWrite = 102, kQualFile = 103,
                          kQualTime = 109, kQualLocal = 110, kQualStop = 111, kQualNoStop = 112, kQualSize = 123,
                          kQualEndTrace = 122, kQualSizeFree = 130, kQualCpuDetect = 131, kQualDmaDetect = 132,
                          kQualArea = 137, kQualRestart = 138, kQualAppend = 6;

inline constexpr uint32_t kErrCommandName = 1, kErrQualifier = 2, kErrSyntax = 3, kErrTooMany = 4, kErrTooFew = 5,
                          kErrParameter = 6, kErrAddress = 13, kErrOutOfMemory = 264, kErrKindOfTarget = 287,
                          kErrDebugFunction = 288, kErrSetCount = 295, kErrNotSupported = 299,
                          kErrRunning = 1028, kErrEventNumber = 1032, kErrLevelNumber = 1033,
                          kErrEventMode = 1034, kErrLatchNumber = 1035, kErrJumpLevel = 1040, kErrRunMode = 1041,
                          kErrModeNotUsable = 1050, kErrTraceRunning = 1053, kErrOddWord = 1054;

// The list keywords as the parser records them.
inline constexpr uint16_t kKeyB = 0x4200, kKeyJ = 0x4300, kKeyD = 0x4400, kKeyNotD = 0x4500, kKeyE = 0x4600,
                          kKeyF = 0x4700, kKeyP = 0x4800, kKeyR = 0x4C00;

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu;
inline constexpr size_t kLineRoom = 2048;

int32_t model();
bool is_emulator();
// Models 320, 328 and 336; every other word is the base family.
bool known_model();
bool has_fpga_bit();
bool running();

// The refusal of a known model without the capability bit: 288 with 4
// when the MCU's trace enhancement is on, else 299 with 2.
int feature_refusal();

uint16_t qual(const cmd_args* args, int slot);
bool has_qual(const cmd_args* args, uint16_t code);
bool no_quals(const cmd_args* args);

// The numbers of the command's own items, in order.
std::vector<int32_t> numbers_of(const cmd_args* args);
uint32_t num_of(const cmd_arg* item);
// The item after a list keyword, or null when the keyword is absent.
const cmd_arg* keyword_value(const cmd_args* args, uint16_t key);
bool has_keyword(const cmd_args* args, uint16_t key);
// Items that hold something (the parser records empty list entries too).
int filled_count(const cmd_args* args);
// The argument text of a command whose syntax is the rest of the line, or
// "" when none was given.
const char* rest_text(const cmd_args* args);

// The argument text parsed again by a syntax of the handler's own.
class Reparsed {
 public:
  Reparsed() = default;
  Reparsed(const Reparsed&) = delete;
  Reparsed& operator=(const Reparsed&) = delete;
  ~Reparsed() { cmd_args_free(&args_); }
  // 0; the pushed 5 without an argument text; the parser's result.
  int parse(const cmd_args* command, const uint32_t* descriptor);
  const cmd_args* args() const { return &args_; }

 private:
  cmd_args args_;
};

// Appends printf-style text to a line, never beyond its room.
void append(std::string& line, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The symbol text of an address, cut to the room left in a line.
std::string symbol_text(uint32_t address, size_t used);
void print(const std::string& line);

}  // namespace anlcmd
