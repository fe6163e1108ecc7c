// One run of a linked program on a simulator through simrun: the command
// text of the whole run (the chip code, map, load, a code break at the
// end label, a go with the instruction limit, the reads of the console
// and the status) and the reading of simrun's answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/ccrun/layout.h"

namespace ccrun {

inline constexpr uint32_t kConsoleBytes = 4096;

// The addresses of the run harness's names in the program.
struct ProgramSymbols {
  uint32_t exit_halt = 0;
  uint32_t exit_status = 0;
  uint32_t console_buf = 0;
  uint32_t console_len = 0;
  uint32_t aborted = 0;
  uint32_t trap_halt = 0;     // where an undefined instruction ends
  uint32_t trap_address = 0;  // the undefined instruction's address
  uint32_t console_bytes = kConsoleBytes;  // the buffer's size, as the harness was built
};

// The symbols from the absolute module's public labels; nullopt with
// *why naming the first one missing (or why the module cannot be read).
std::optional<ProgramSymbols> program_symbols(const std::string& abs_path, std::string* why);

// The simrun commands of the run, one a line; the target's chip is set to
// chip_code first unless it is negative.
std::vector<std::string> run_commands(const std::string& abs_path, const ProgramSymbols& symbols, uint64_t limit,
                                      int32_t chip_code = -1, FarCode far_code = FarCode::kOneBank);

struct RunOutcome {
  enum class End { kExited, kLimit, kStopped };
  End end = End::kStopped;
  std::string stop_text;  // for kStopped: the cause in words
  bool undefined_instruction = false;
  int status = 0;         // the 16-bit status passed to _exit, sign-extended
  bool aborted = false;
  unsigned console_len = 0;  // as the program counted it
  std::string console;       // the bytes kept in the buffer
};

// The outcome from simrun's output; nullopt with *why when the answers
// are not those of a whole run.
std::optional<RunOutcome> read_outcome(const std::string& simrun_output, const ProgramSymbols& symbols,
                                       std::string* why);

}  // namespace ccrun
