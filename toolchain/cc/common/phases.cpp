/*
 * Translates phase names and codes, prints internal and arithmetic errors, and reads
 * floating-point faults from the exception flags. fpe_install clears the flags before the
 * arithmetic, fpe_check turns what was raised into arith_status, and arith_error_report prints the
 * text that status selects.
 */
#include "toolchain/cc/common/phases.h"

#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "common/msg/banner.h"

namespace cc {

int arith_status = 0;

uint32_t phase_code_by_name(const std::string& name) {
  for (const PhaseRow& r : kPhaseTable)
    if (name == r.name) return r.code;
  return 0;
}

const char* phase_name_by_code(uint32_t code) {
  for (const PhaseRow& r : kPhaseTable)
    if (r.code == code) return r.name;
  return "unknown";
}

void print_phase_name(const PhaseState& phase, std::FILE* out) { std::fprintf(out, "%s\n", phase.name); }

void print_in_phase(const PhaseState& phase, const char* text, std::FILE* out) {
  std::fprintf(out, "%s in phase \"%s\"\n", text, phase.name);
}

std::string internal_error_line(const std::string& program, uint32_t code) {
  char buf[128];
  // The high half is the phase and the low half the error number: 0x420005 prints as "0x42(5) in
  // mp".
  std::snprintf(buf, sizeof buf, ": failed for compiler internal error: 0x%x(%d) in %s", code >> 16,
                static_cast<int>(code & 0xFFFF), phase_name_by_code(code & 0xFFFF0000u));
  return program + buf;
}

void internal_error(const std::string& program, uint32_t code) {
  std::fputs((internal_error_line(program, code) + "\n").c_str(), stdout);
  // _exit does not flush stdio buffers, so without this the line could be lost.
  std::fflush(stdout);
  static const char kText[] = "abnormal program termination\n";
  (void)!write(2, kText, sizeof kText - 1);
#ifdef M513_FUZZ
  // A fuzzer keeps the input only of a run that dies of a signal.
  std::abort();
#endif
  _exit(3);
}

void arith_error_report(const std::string& program, const char* text, std::FILE* out) {
  if (arith_status >= 0 && arith_status <= 9)
    std::fprintf(out, "%s: %s\n", program.c_str(), kArithTexts[arith_status]);
  else
    std::fprintf(out, "%s: unknown error: %s\n", program.c_str(), text ? text : "call me");
}

void fpe_install() { std::feclearexcept(FE_ALL_EXCEPT); }

void fpe_check() {
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  // One operation can raise several flags, and an overflow normally raises inexact too, so inexact
  // is tested last. With no flag raised, arith_status keeps its earlier value.
  if (raised & FE_INVALID) arith_status = 4;
  else if (raised & FE_DIVBYZERO) arith_status = 5;
  else if (raised & FE_OVERFLOW) arith_status = 6;
  else if (raised & FE_UNDERFLOW) arith_status = 7;
  else if (raised & FE_INEXACT) arith_status = 8;
  std::feclearexcept(FE_ALL_EXCEPT);
}

long compile_clock() { return static_cast<long>(std::clock()); }

void print_banner(std::FILE* out) { std::fputs(msg::banner_lines(kCompilerTitle).c_str(), out); }

}  // namespace cc
