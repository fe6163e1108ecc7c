// What the code-break and data-break commands share: the qualifier codes
// they test, the target's model, the refusals before a change, the
// numbers of a list, a pass count, the re-parse of an argument text and
// the listing of breaks by number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"

namespace brkcmd {

inline constexpr uint16_t kQualAll = 3, kQualBreak = 13, kQualDataWatch = 27, kQualNoBreak = 66, kQualRead = 84,
                          kQualWrite = 102, kQualHard = 127, kQualSoft = 128, kQualSizeFree = 130,
                          kQualCpuDetect = 131, kQualDmaDetect = 132, kQualDefault = 133;

inline constexpr uint32_t kErrQualifier = 2, kErrTooMany = 4, kErrTooFew = 5, kErrParameter = 6,
                          kErrKindOfTarget = 287, kErrRunning = 1028, kErrEventMode = 1034, kErrRunMode = 1041,
                          kErrOddWord = 1054, kErrBreakNotSet = 275;

// The list keywords "d" and "!d" as the parser records them.
inline constexpr uint16_t kKeyData = 0x4400, kKeyNotData = 0x4500;

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu;
// A listing asks whether to abort once this many lines are out.
inline constexpr int32_t kLinesBeforeAbortCheck = 32;
inline constexpr size_t kLineRoom = 2048;

int32_t debug_type();
int32_t model();
bool is_emulator();
bool emulator_of(int32_t model_word);
// Models 328 and 336 refuse a change while the program runs and the list
// holds no break: 0, or the pushed 1028.
int refuse_empty_while_running();
// The data-watch events of model 328 live in the event table of the
// event mode: 0, or a failure (1034 in the performance mode).
int event_mode_check();
bool has_fpga_bit();

// The qualifier of a slot, 0 when none was given; how many slots hold one.
uint16_t qual(const cmd_args* args, int slot);
bool has_qual(const cmd_args* args, uint16_t code);
int qual_count(const cmd_args* args);

// The break numbers the command names, in the order given.
std::vector<int32_t> numbers_of(const cmd_args* args);

// A pass count item: 1 to 65535 in *out, else the pushed 6.
int pass_count_of(const cmd_arg* item, int32_t* out);

// The first item of a kind at or after index from, or null.
const cmd_arg* item_of_kind(const cmd_args* args, uint16_t kind, uint16_t from = 0);

// The argument text of SET BREAK and SET DATABREAK parsed again by a
// syntax of the target; frees what it holds.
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

// The symbol text of an address, cut to the room left in a line.
std::string symbol_text(uint32_t address, size_t used);

// Appends printf-style text to a line, never beyond its room.
void append(std::string& line, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The breaks of a kind (0 code, 5 data) in number order, counts read back.
std::vector<BreakListing> listed(int32_t kind);

// Prints one break's lines.
using LinePrinter = void (*)(const BreakListing& entry);

// Every break of the kind from number 1 upward, asking for an abort
// before each number above 32: 0, or -2 when the user aborted.
int walk(int32_t kind, LinePrinter print);
// The breaks of the numbers given, in that order, the heading before the
// first; once 32 lines are out an abort is asked before each further
// number. "Not found" when none exists. 0 or -2.
int show_numbers(int32_t kind, const std::vector<int32_t>& numbers, const char* heading, LinePrinter print);

}  // namespace brkcmd
