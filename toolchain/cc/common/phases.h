// Phase names and codes, the internal error, the arithmetic status, the
// floating-point faults, the clock and the banner.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace cc {

struct PhaseRow {
  const char* name;
  uint32_t code;
};
inline constexpr PhaseRow kPhaseTable[] = {
    {"cfe", 0x110000}, {"mp", 0x420000}, {"mpa2", 0x440000}, {"mpb", 0x460000}, {"ra", 0x810000},
    {"gs", 0x880000},  {"alo", 0x820000}, {"co", 0x8A0000},   {"ie", 0x840000},  {"do", 0x8C0000},
};
static_assert(sizeof kPhaseTable / sizeof kPhaseTable[0] == 10);

// The phases the compiler main runs.
inline constexpr PhaseRow kInitPhase{"compiler init", 0};
inline constexpr PhaseRow kParserPhase{"parser", 0x110000};
inline constexpr PhaseRow kMpPhase{"mp", 0x420000};
inline constexpr PhaseRow kCoPhase{"co", 0x8A0000};

// 0 for a name the table does not hold (exact, byte for byte).
uint32_t phase_code_by_name(const std::string& name);
// "unknown" for a code the table does not hold.
const char* phase_name_by_code(uint32_t code);

// The phase state of a run.
struct PhaseState {
  const char* name = kInitPhase.name;
  uint32_t code = 0;
  uint32_t dump_code = 0;
  bool timing = false;
  long last_clock = 0;
  long start_clock = 0;
  long elapsed_parser = 0, elapsed_mp = 0, elapsed_co = 0;  // in clock ticks
};

void print_phase_name(const PhaseState& phase, std::FILE* out);
void print_in_phase(const PhaseState& phase, const char* text, std::FILE* out);

// The line of an internal error for a code.
std::string internal_error_line(const std::string& program, uint32_t code);
// Prints it, then the abnormal-termination text on standard error, and
// ends the process with 3 (no abort signal: it would give 134 and a core).
[[noreturn]] void internal_error(const std::string& program, uint32_t code);

// The arithmetic status and its texts.
inline constexpr const char* kArithTexts[] = {
    "Error 0",
    "division by 0",
    "overflow",
    "underflow",
    "floating point exception",
    "floating point division by 0",
    "floating point overflow",
    "floating point underflow",
    "floating point inexact",
    "floating point out of range",
};
extern int arith_status;
void arith_error_report(const std::string& program, const char* text, std::FILE* out);
// Floating faults are read from the <cfenv> flags, not trapped: install
// clears them; check maps raised flags to the status (as the trap handler
// mapped its sub-codes) and clears them again.
void fpe_install();
void fpe_check();

// Processor time used so far, in clock ticks of CLOCKS_PER_SEC.
long compile_clock();

inline constexpr const char* kCompilerTitle = "Z4QN-16 Family MERIDAX C Compiler V30L17";
void print_banner(std::FILE* out);

}  // namespace cc
